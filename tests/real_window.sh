#!/usr/bin/env bash
# real_window.sh PROGRAM CLOSER: starts PROGRAM on a fresh Xvfb server, waits for its main window,
# closes it with CLOSER as a window manager would, and passes when PROGRAM exits with code 0.
set -uo pipefail
program=$1
closer=$2

command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
[ -s "$fdfile" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"
unset QT_QPA_PLATFORM

"$program" &
app=$!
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
