#!/bin/sh
# The real game on a virtual X server: its own start-up (loading to the
# title's first frame, as it logs when DEZUZI_VERBOSE is set) and its peak
# resident memory after two seconds on the title. Run by hand after a
# build, from the project folder:
#   bench/window_start_up.sh [build folder] [game|game_hw] [runs]
# Targets: start-up under 0.15 s, peak resident memory under 140 MiB.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
PROGRAM=${2:-game}
RUNS=${3:-5}
if [ -z "${DISPLAY_RUN:-}" ]; then
    DISPLAY_RUN=1 exec "$ROOT/tests/x11/xvfb_run.sh" 1280x1024x24 "$0" "$BUILD" "$PROGRAM" "$RUNS"
fi
DATA=$(mktemp -d /tmp/dezuzi_window_bench_XXXXXX)
trap 'rm -rf "$DATA"' EXIT
"$BUILD/tools/make_data" "$DATA" > /dev/null

# One run: the game in the background, its log line awaited, its memory
# read, then stopped.
one_run() {
    cd "$DATA"
    DEZUZI_VERBOSE=1 "$BUILD/$PROGRAM" 2> "$DATA/log" &
    game=$!
    sleep 2
    hwm=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")
    kill "$game"
    wait "$game" 2> /dev/null || true
    start=$(sed -n 's/.*first frame \([0-9]*\) ms.*/\1/p' "$DATA/log")
    echo "start-up ${start:-?} ms, peak resident ${hwm:-?} MiB"
}

i=0
while [ "$i" -lt "$RUNS" ]; do
    one_run
    i=$((i + 1))
done
