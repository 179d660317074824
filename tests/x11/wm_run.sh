#!/bin/sh
# Runs a command with openbox managing the windows of DISPLAY (a virtual
# server of xvfb_run.sh):
#   wm_run.sh <command> [arguments...]
# openbox reads only the system's settings, never a user's rules or keys.
# The command waits for the window manager itself before it opens a window
# (x11_test::wait_for_window_manager). The command's status is the
# script's.
set -u
folder=$(mktemp -d /tmp/dezuzi_wm_XXXXXX) || exit 1
XDG_CONFIG_HOME="$folder" openbox --sm-disable 2>"$folder/openbox.log" &
wm=$!
stop_wm() {
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    rm -rf "$folder"
}
trap 'stop_wm; exit 129' HUP
trap 'stop_wm; exit 130' INT
trap 'stop_wm; exit 143' TERM
"$@"
status=$?
if [ "$status" -ne 0 ]; then
    echo "wm_run: openbox said:" >&2
    cat "$folder/openbox.log" >&2
fi
stop_wm
exit "$status"
