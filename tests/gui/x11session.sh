#!/bin/sh
# Runs a test in a private X server with a window manager, as on an X11 desktop: Xvfb picks a
# free display of its own, and openbox frames the windows with a caption bar.
set -eu
dir=$(mktemp -d)
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait
    rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
read -r number <"$dir/display" || { cat "$dir/xvfb.log" >&2; exit 1; }
DISPLAY=":$number"
export DISPLAY
openbox --sm-disable >"$dir/wm.log" 2>&1 &
wm=$!
status=0
"$@" || status=$?
exit "$status"
