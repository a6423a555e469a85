#!/usr/bin/env bash
# on_xvfb.sh PROGRAM [ARGS...]: runs a test program on a fresh Xvfb server with the X11 platform,
# for what the offscreen platform lacks (the selection clipboard), and passes on its exit code.
set -uo pipefail

command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
[ -s "$fdfile" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"
export QT_QPA_PLATFORM=xcb
"$@"
