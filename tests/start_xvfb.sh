# Sourced by the scripts that need a real X server.
# start_xvfb WIDTHxHEIGHT: starts a fresh Xvfb server with one screen of that size on a free
# display, points DISPLAY at it and stops it when the calling script exits.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
  xvfb_fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$xvfb_fdfile" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null; rm -f "$xvfb_fdfile"' EXIT
  for _ in $(seq 100); do [ -s "$xvfb_fdfile" ] && break; sleep 0.1; done
  [ -s "$xvfb_fdfile" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$xvfb_fdfile")"
}
