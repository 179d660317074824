#!/bin/sh
# Runs a command on a virtual X server of its own:
#   xvfb_run.sh [--openbox] <screen, such as 1280x1024x24> <command> [arguments...]
# Xvfb picks a free display number itself and tells it through a pipe
# (-displayfd), so test runs started at the same time never share or fight
# over a display. The server is a bare one, reset whenever its last client
# leaves, as a player's may be. With --openbox, openbox manages its windows,
# with the system's settings only (never a user's rules or keys); the
# command waits for it before it opens a window. The command's status is
# the script's.
set -u
openbox=""
if [ "$1" = "--openbox" ]; then
    openbox=yes
    shift
fi
screen=$1
shift
folder=$(mktemp -d /tmp/dezuzi_xvfb_XXXXXX) || exit 1
mkfifo "$folder/display" || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
wm=""
stop_server() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$folder"
}
trap 'stop_server; exit 129' HUP
trap 'stop_server; exit 130' INT
trap 'stop_server; exit 143' TERM
# The server writes its number once it takes connections; a server that
# could not start closes the pipe without one.
read -r number <"$folder/display"
if [ -z "${number:-}" ]; then
    echo "xvfb_run: Xvfb did not start:" >&2
    cat "$folder/xvfb.log" >&2
    stop_server
    exit 1
fi
if [ -n "$openbox" ]; then
    DISPLAY=":$number" XDG_CONFIG_HOME="$folder" openbox --sm-disable 2>"$folder/openbox.log" &
    wm=$!
fi
DISPLAY=":$number" "$@"
status=$?
if [ "$status" -ne 0 ] && [ -n "$openbox" ]; then
    echo "xvfb_run: openbox said:" >&2
    cat "$folder/openbox.log" >&2
fi
stop_server
exit "$status"
