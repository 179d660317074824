#!/bin/sh
# The game as the X server's only client, started again and again: the
# server resets whenever its last client leaves, at each of these ends and
# after any connection the game opens and closes itself, and the window
# must open all the same. Run under xvfb_run.sh.
#   alone_starts.sh <make_data> <game> <starts>
# A start counts when the game is still running 1.5 s later: a window that
# could not be opened ends the program at once with status 1.
set -u
make_data=$1
game=$2
starts=$3
folder=$(mktemp -d /tmp/dezuzi_alone_XXXXXX) || exit 1
trap 'rm -rf "$folder"' EXIT
"$make_data" "$folder/data" >/dev/null || { echo "alone_starts: make_data failed" >&2; exit 1; }
cd "$folder/data" || exit 1
failed=0
i=0
while [ "$i" -lt "$starts" ]; do
    i=$((i + 1))
    timeout 1.5 "$game" >/dev/null 2>"$folder/stderr.txt"
    status=$?
    if [ "$status" -ne 124 ] || grep -q "could not open" "$folder/stderr.txt"; then
        echo "start $i ended by itself with status $status:" >&2
        cat "$folder/stderr.txt" >&2
        failed=$((failed + 1))
    fi
done
echo "alone_starts: $((starts - failed)) of $starts starts opened the window"
[ "$failed" -eq 0 ]
