#!/bin/sh
# Replays the regression corpus (fuzz/corpus/<harness>/: every input that
# ever failed, and small seeds) and the seeds made from the stand-in data
# through every harness, each input once. Fails when any input crashes,
# breaks a sanitizer, leaks, or runs past its memory limit or 30 seconds.
#   replay.sh FUZZ_BUILD
# FUZZ_BUILD is the fuzzing build (DEZUZI_FUZZ=ON), with fuzz/fuzz_* and
# tools/make_data in it.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "$1" && pwd)
. "$HERE/harnesses.sh"

if ! fuzz_make_seeds "$BUILD" "$BUILD/seeds"; then
    echo "replay: the seeds could not be made" >&2
    exit 1
fi
failed=""
for h in $FUZZ_HARNESSES; do
    log="$BUILD/replay-$h.log"
    # shellcheck disable=SC2046
    find "$HERE/corpus/$h" "$BUILD/seeds/$h" -type f 2> /dev/null | sort |
        xargs -r "$BUILD/fuzz/fuzz_$h" $(fuzz_options "$h") -timeout=30 > "$log" 2>&1
    status=$?
    count=$(grep -c '^Executed ' "$log")
    if [ "$status" -ne 0 ]; then
        failed="$failed $h"
        echo "replay: $h FAILED after $count inputs; the end of $log:"
        grep -v '^Running: \|^Executed ' "$log" | tail -40
    else
        echo "replay: $h: $count inputs"
    fi
done
if [ -n "$failed" ]; then
    echo "replay: failed:$failed"
    exit 1
fi
