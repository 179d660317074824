#!/bin/sh
# A fuzzing campaign: every harness (or those named) for SECONDS each, all
# at once, on all cores (FUZZ_JOBS to use fewer). Builds the fuzzing build
# in build-fuzz/ with clang first. New inputs that widen coverage collect in
# build-fuzz/campaign/<harness>/corpus; failing inputs in
# build-fuzz/campaign/<harness>/findings, to be fixed and then copied to
# fuzz/corpus/<harness>/.
#   scripts/fuzz.sh SECONDS [HARNESS...]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/packages.sh"
. "$ROOT/fuzz/harnesses.sh"

if [ $# -lt 1 ] || ! [ "$1" -gt 0 ] 2> /dev/null; then
    echo "usage: scripts/fuzz.sh SECONDS [HARNESS...]  (harnesses: $FUZZ_HARNESSES)" >&2
    exit 2
fi
SECONDS_EACH=$1
shift
HARNESSES=${*:-$FUZZ_HARNESSES}
JOBS=${FUZZ_JOBS:-$(nproc)}
BUILD=$ROOT/build-fuzz

install_missing $BUILD_PACKAGES $TEST_PACKAGES
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZUZI_FUZZ=ON > /dev/null
cmake --build "$BUILD" -j"$JOBS" > /dev/null
fuzz_make_seeds "$BUILD" "$BUILD/seeds"

# Harnesses run side by side; with more cores than harnesses, each gets
# a share of them as forked workers.
count=$(echo $HARNESSES | wc -w)
workers=$((JOBS / count))
[ "$workers" -lt 1 ] && workers=1
at_once=$((JOBS < count ? JOBS : count))

echo "fuzzing $HARNESSES for $SECONDS_EACH s each, $at_once at once, $workers worker(s) each"
export FUZZ_ROOT=$ROOT FUZZ_BUILD=$BUILD FUZZ_SECONDS=$SECONDS_EACH FUZZ_WORKERS=$workers
printf '%s\n' $HARNESSES | xargs -P "$at_once" -n 1 sh "$ROOT/fuzz/campaign.sh"

status=0
for h in $HARNESSES; do
    dir=$BUILD/campaign/$h
    runs=$(grep -o '^#[0-9]*' "$dir/log" | tail -1 | tr -d '#')
    finals=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" | tail -1 | grep -o '[0-9]*$' || true)
    found=$(find "$dir/findings" -type f | wc -l)
    printf '%-13s %12s executions  %s finding(s)\n' "$h" "${finals:-${runs:-0}}" "$found"
    [ "$found" -eq 0 ] || status=1
done
exit $status
