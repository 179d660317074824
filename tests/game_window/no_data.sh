#!/bin/sh
# The game started in a folder without a data set: one message naming the
# folder and the missing files, status 1, before it looks for a display.
#   no_data.sh <game>
set -u
folder=$(mktemp -d /tmp/dezuzi_no_data_XXXXXX) || exit 1
trap 'rm -rf "$folder"' EXIT
out=$(cd "$folder" && env -u DISPLAY "$1" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "no_data: status $status, not 1"; exit 1; }
for part in "no game data in $folder:" data/vizedo1.dat data/vizedo1.ani "dezuzirar/" "make_data <folder>"; do
    echo "$out" | grep -qF "$part" || { echo "no_data: the message lacks \"$part\""; exit 1; }
done
# One message, and nothing of start-up: no error report, no display check.
if echo "$out" | grep -q "Error #\|graphical display"; then
    echo "no_data: more than the one message"
    exit 1
fi
# Nothing was written in the folder.
[ -z "$(ls -A "$folder")" ] || { echo "no_data: the game wrote in the folder"; exit 1; }
