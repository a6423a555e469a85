#!/usr/bin/env bash
# real_window.sh PROGRAM CLOSER: starts PROGRAM on a fresh Xvfb server, waits for its main window,
# middle-clicks into both memos, closes the window with CLOSER as a window manager would, and
# passes when PROGRAM is still running before the close and exits with code 0 after it.
set -uo pipefail
program=$1
closer=$2

source "$(dirname "$0")/start_xvfb.sh"
start_xvfb 1366x768
unset QT_QPA_PLATFORM

"$program" &
app=$!

# Real input through XTEST: a middle click into each memo while the selection is empty (a fresh
# server has no selection owner). The program must go on running.
command -v xdotool >/dev/null || { kill $app; echo "xdotool is not installed"; exit 1; }
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Quillor Version 2.0$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { kill $app; echo "no window appeared"; exit 1; }
sleep 0.5

# The window opens whole on the laptop-sized screen, though its stored place lies partly off it.
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y size ${WIDTH}x$HEIGHT on 1366x768"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1366 ] || [ $((Y + HEIGHT)) -gt 768 ]; then
  echo "the window does not lie on the screen"
  kill $app
  exit 1
fi

click() {  # click X Y BUTTON, relative to the window
  xdotool mousemove --window "$window" "$1" "$2" click "$3"
  sleep 0.3
}
click 600 300 2   # the introduction memo
click 165 12 1    # the page selector "The Solver"
click 1075 560 2  # the timing memo
if ! kill -0 $app 2>/dev/null; then
  wait $app
  echo "the program ended on a middle click into a memo (exit code $?)"
  exit 1
fi
if ! "$closer" "Quillor Version 2.0" 30; then
  kill $app 2>/dev/null
  exit 1
fi
for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
  echo "the program did not end after its window was closed"
  kill $app
  exit 1
fi
wait $app
rc=$?
echo "exit code $rc"
[ "$rc" -eq 0 ]
