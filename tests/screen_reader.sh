#!/usr/bin/env bash
# screen_reader.sh PROGRAM: starts PROGRAM on a fresh Xvfb server inside its own D-Bus session,
# with the accessibility bridge on as when a screen reader runs, and checks it through AT-SPI
# with screen_reader_probe.py. Fails as well when the program warned of an accessible it could not
# make (such as a table cell that is gone).
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUILLOR_IN_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is not installed"; exit 1; }
  QUILLOR_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

source "$here/start_xvfb.sh"
start_xvfb 1366x768
unset QT_QPA_PLATFORM
export LC_ALL=C
said=$(mktemp)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$said" &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb_pid 2>/dev/null; rm -f "$xvfb_fdfile" "$said"' EXIT
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Quillor Version 2.0$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
# Without a window manager the keyboard goes to the window once it is given the focus.
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$here/screen_reader_probe.py" || { cat "$said" >&2; exit 1; }
cat "$said" >&2
if grep -q 'Invalid index\|Cannot create accessible' "$said"; then
  echo "the program could not make accessibles it was asked for"
  exit 1
fi
