"""Reads the running program as a screen reader does, through AT-SPI, and drives its steps with
real keys (xdotool): the window is a frame, the drop-down is labelled by the step-1 heading, the
step buttons keep their plain names with their caption's shortcut letter as their key binding, and
each step tells its outcome through a description change of its button. On the page Your Puzzle the
words are described by their rules and labelled by their check, and the table of the dice reads
whole after Count Solutions, still after a blank typed, and empty once typed letters spoil the
puzzle. Exits non-zero on the first fault."""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# get_action_name is what Debian 12's AT-SPI offers for an action's name; later versions deprecate it.
warnings.filterwarnings("ignore", category=DeprecationWarning)

HEADING = "1. Select a word for initial dice assignment (quickest listed first)"
# The key, the button's caption and key binding, and what the step tells.
OUTCOMES = [
    ("alt+c", "Combinations", "Alt+C", "Candidate sets for dice 1 to 4: 462, 1287, 1287 and 56"),
    ("alt+l", "Clean", "Alt+L", "Sets left after cleaning for dice 1 to 4: 20, 62, 97 and 9"),
    ("alt+f", "Find Solution", "Alt+F",
     "Solution for dice 1 to 4: AHJTWZ (Combo #6), CFIMRS (Combo #41), BGKLOU (Combo #47), "
     "DENPQY (Combo #8)"),
]


def fail(message):
    print("screen reader check:", message)
    sys.exit(1)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)


def application(name):
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.1)
    fail(f"no application {name!r} on the accessibility bus")


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name=None):
    for node in nodes(root):
        if node.get_role_name() == role and (name is None or node.get_name() == name):
            return node
    fail(f"no {role} {name or ''} in the window")


def table_texts(table):
    """The names of all the table's children, asked one by one as a reader walks it."""
    return [table.get_child_at_index(i).get_name() for i in range(table.get_child_count())]


def key_binding(button):
    for i in range(Atspi.Action.get_n_actions(button)):
        if Atspi.Action.get_action_name(button, i) == "Press":
            return Atspi.Action.get_key_binding(button, i)
    return None


def main():
    Atspi.init()
    window = application("Quillor").get_child_at_index(0)
    if window.get_role_name() != "frame":
        fail(f"the window is a {window.get_role_name()}, not a frame")
    if window.get_name() != "Quillor Version 2.0":
        fail(f"the window is called {window.get_name()!r}")

    told = []
    listener = Atspi.EventListener.new(
        lambda event: told.append((event.source.get_name(), event.source.get_description())))
    listener.register("object:property-change:accessible-description")

    page = find(window, "page tab", "  The Solver")
    Atspi.Action.do_action(page, 0)
    pump(0.5)
    dropDown = find(window, "combo box")
    labels = [relation.get_target(t).get_name()
              for relation in dropDown.get_relation_set()
              if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
              for t in range(relation.get_n_targets())]
    if labels != [HEADING]:
        fail(f"the drop-down is labelled by {labels}")
    # From the page selector, Shift+Tab goes to the last control of the page, then to the drop-down.
    subprocess.run(["xdotool", "key", "shift+Tab", "shift+Tab"], check=True)
    pump(0.3)
    if not dropDown.get_state_set().contains(Atspi.StateType.FOCUSED):
        fail("Shift+Tab twice from the page selector does not reach the drop-down")
    subprocess.run(["xdotool", "key", "Down"], check=True)  # picks the first word, TILE
    pump(0.5)
    if dropDown.get_name() != "TILE":
        fail(f"the drop-down shows {dropDown.get_name()!r} after Down")

    for key, caption, expected, outcome in OUTCOMES:
        button = find(window, "push button", caption)
        binding = key_binding(button)
        if binding != expected:
            fail(f"{caption} has the key binding {binding!r}, not {expected!r}")
        told.clear()
        subprocess.run(["xdotool", "key", key], check=True)
        for _ in range(100):
            pump(0.05)
            if (caption, outcome) in told:
                break
        else:
            fail(f"after {key} a screen reader heard {told}, not {outcome!r}")
        print(f"{key}: {caption} told {outcome!r}")

    page = find(window, "page tab", "  Your Puzzle")
    Atspi.Action.do_action(page, 0)
    pump(0.5)
    words = find(window, "text", "Puzzle words")
    if not words.get_description().startswith("Words of up to four different letters A to Z"):
        fail(f"the puzzle words are described as {words.get_description()!r}")
    labels = [relation.get_target(t).get_name()
              for relation in words.get_relation_set()
              if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
              for t in range(relation.get_n_targets())]
    if "Puzzle words" not in labels or "16 words, 24 letters" not in labels:
        fail(f"the puzzle words are labelled by {labels}")
    count = find(window, "push button", "Count Solutions")
    if key_binding(count) != "Alt+N":
        fail(f"Count Solutions has the key binding {key_binding(count)!r}")
    table = find(window, "table", "The die that shows each letter of each word")
    subprocess.run(["xdotool", "key", "alt+n"], check=True)
    pump(0.5)
    rows = Atspi.Table.get_n_rows(table)
    texts = table_texts(table)
    if rows != 16 or texts[5:10] != ["BITE", "T", "I", "B", "E"]:
        fail(f"after alt+n the table has {rows} rows, beginning {texts[:10]}")
    # Alt+W, the heading's letter, goes to the words; the dice follow what is typed there: a
    # blank changes no word, a letter twice makes no word.
    subprocess.run(["xdotool", "key", "alt+w", "End", "space"], check=True)
    pump(0.5)
    if Atspi.Table.get_n_rows(table) != 16:
        fail(f"after a blank the table reads {table_texts(table)}")
    subprocess.run(["xdotool", "key", "q", "q"], check=True)
    pump(0.5)
    if Atspi.Table.get_n_rows(table) != 0 or len(table_texts(table)) != 5:
        fail(f"after an edit the table reads {table_texts(table)}")
    print("Your Puzzle: words described and labelled, the dice table read whole and emptied")
    print("screen reader check passed")


main()
