# Sourced by the scripts that need a real X server.
# start_xvfb WIDTHxHEIGHT: starts a fresh Xvfb server with one screen of that size on a free
# display, points DISPLAY at it and stops it when the calling script exits (a caller that sets
# an exit trap of its own afterwards calls stop_xvfb in it).
stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$xvfb_fdfile"
}
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
  xvfb_fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$xvfb_fdfile" 2>/dev/null &
  xvfb_pid=$!
  trap stop_xvfb EXIT
  for _ in $(seq 100); do [ -s "$xvfb_fdfile" ] && break; sleep 0.1; done
  [ -s "$xvfb_fdfile" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$xvfb_fdfile")"
}
