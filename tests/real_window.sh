#!/usr/bin/env bash
# real_window.sh PROGRAM CLOSER: starts PROGRAM on a fresh Xvfb server, waits for its main window,
# closes it with CLOSER as a window manager would, and passes when PROGRAM exits with code 0.
set -uo pipefail
program=$1
closer=$2

command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
[ -s "$fdfile" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"
unset QT_QPA_PLATFORM

"$program" &
app=$!
# The window opens whole on the laptop-sized screen, though its stored place lies partly off it.
if command -v xdotool >/dev/null; then
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "Quillor Version 2.0" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "window at $X,$Y size ${WIDTH}x$HEIGHT on 1366x768"
  if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1366 ] || [ $((Y + HEIGHT)) -gt 768 ]; then
    echo "the window does not lie on the screen"
    kill $app
    exit 1
  fi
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
