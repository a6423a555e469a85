#!/usr/bin/env bash
# real_window.sh PROGRAM CLOSER LISTENER DESKTOP-ENTRY SCREEN SCALE GRABBER: starts PROGRAM with a
# puzzle file under a window manager (openbox) on a fresh Xvfb server with one screen of SCREEN
# (WIDTHxHEIGHT) at Qt scale SCALE, as a launcher would: with a start-up ID that LISTENER waits to
# see completed. Checks that the window's class is the desktop entry's StartupWMClass and that the
# window with its title bar lies on the screen; counts the puzzle's solutions on the page in
# front and saves a screenshot with GRABBER (real_window_SCREEN_scale_SCALE.png in the working
# folder); at scale 1 middle-clicks into both memos. Then closes the window with CLOSER as the
# window manager's close button does, and passes when PROGRAM is still running before the close
# and exits with code 0 after it.
set -uo pipefail
program=$1
closer=$2
listener=$3
entry=$4
screen=$5
scale=$6
grabber=$7
screen_width=${screen%x*}
screen_height=${screen#*x}

source "$(dirname "$0")/start_xvfb.sh"
start_xvfb "$screen"
unset QT_QPA_PLATFORM
for tool in xdotool xprop xwininfo openbox; do
  command -v $tool >/dev/null || { echo "$tool is not installed"; exit 1; }
done

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; stop_xvfb' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

startup_id=quillor_real_window_$$_TIME0
listened=$(mktemp)
"$listener" "$startup_id" 30 >"$listened" &
listener_pid=$!
for _ in $(seq 100); do grep -q listening "$listened" && break; sleep 0.05; done

# The puzzle file and the pictures stay in the working folder, to look at afterwards.
puzzle=$PWD/real_window_puzzle.txt
printf '# six words, no letter shared\nABCD EFGH IJKL\nMNOP QRST UVWX\n' >"$puzzle"
shot=$PWD/real_window_${screen}_scale_$scale
DESKTOP_STARTUP_ID=$startup_id QT_SCALE_FACTOR=$scale "$program" "$puzzle" &
app=$!

fail() {
  echo "$*"
  kill $app $listener_pid 2>/dev/null
  rm -f "$listened"
  exit 1
}

window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Quillor Version 2.0$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
sleep 0.5

# The launcher learns that the program has started, and links the window to its entry by class.
wait $listener_pid || fail "the start-up notification was not completed"
rm -f "$listened"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$class" = "$wanted" ] || fail "the window's class is \"$class\", the desktop entry names \"$wanted\""

# The window opens whole, title bar and frame included, on the screen, though its stored place
# lies partly off a laptop-sized screen.
left=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
width=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
read -r frame_left frame_right frame_top frame_bottom < <(
  xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
outer_left=$((left - frame_left))
outer_top=$((top - frame_top))
outer_right=$((left + width + frame_right))
outer_bottom=$((top + height + frame_bottom))
echo "window frame from $outer_left,$outer_top to $outer_right,$outer_bottom (title bar" \
  "$frame_top px) on $screen at scale $scale"
if [ "$outer_left" -lt 0 ] || [ "$outer_top" -lt 0 ] || [ "$outer_right" -gt "$screen_width" ] ||
  [ "$outer_bottom" -gt "$screen_height" ]; then
  fail "the window does not lie on the screen"
fi

click() {  # click X Y BUTTON, relative to the window
  xdotool mousemove --window "$window" "$1" "$2" click "$3"
  sleep 0.3
}

# The page "  Your Puzzle" is in front with the file's words. A click into the memo (inside it at
# every scale), then Tab through "Use These Words", "Built-in Words", "Open..." and "Save..." to
# "Count Solutions", which Space presses: the dice of a solution are drawn.
"$grabber" "$shot.before_count.png" || fail "no screenshot"
click 200 400 1
xdotool key --delay 50 Tab Tab Tab Tab Tab space
sleep 0.5
"$grabber" "$shot.png" || fail "no screenshot"
echo "screenshot: $shot.png"
cmp -s "$shot.before_count.png" "$shot.png" && fail "counting changed nothing on the screen"

# Real input through XTEST at the layout's own scale: a middle click into each memo while the
# selection is empty (a fresh server has no selection owner). The program must go on running.
if [ "$scale" = 1 ]; then
  click 50 12 1     # the page selector "Introduction"
  click 600 300 2   # the introduction memo
  click 165 12 1    # the page selector "The Solver"
  click 1075 560 2  # the timing memo
fi
if ! kill -0 $app 2>/dev/null; then
  wait $app
  echo "the program ended on real input (exit code $?)"
  exit 1
fi
"$closer" "Quillor Version 2.0" 30 || fail "the window could not be closed"
for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "the program did not end after its window was closed"
wait $app
rc=$?
echo "exit code $rc"
[ "$rc" -eq 0 ]
