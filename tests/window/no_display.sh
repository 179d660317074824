#!/bin/sh
# A program on the real backend started without a display says so and
# ends with status 1.
out=$(env -u DISPLAY "$1" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 1 ] && echo "$out" | grep -q "needs a graphical display"
