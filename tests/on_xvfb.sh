#!/usr/bin/env bash
# on_xvfb.sh PROGRAM [ARGS...]: runs a test program on a fresh Xvfb server with the X11 platform,
# for what the offscreen platform lacks (the selection clipboard), and passes on its exit code.
set -uo pipefail

source "$(dirname "$0")/start_xvfb.sh"
start_xvfb 1280x800
export QT_QPA_PLATFORM=xcb
"$@"
