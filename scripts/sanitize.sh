#!/bin/sh
# Builds the unit tests with the address and undefined-behaviour sanitizers
# in build-sanitize/ and runs them.
#   scripts/sanitize.sh [gtest-filter]
# e.g. scripts/sanitize.sh 'BehaviourSoak*'. JOBS sets the build's
# parallelism (4 by default). Any sanitizer report fails the run.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/packages.sh"
install_missing $BUILD_PACKAGES $TEST_PACKAGES

BUILD="$ROOT/build-sanitize"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZUZI_TESTS=ON \
    -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build "$BUILD" -j"${JOBS:-4}" --target unit_tests make_data

export TEST_DATA_TOOL="$BUILD/tools/make_data"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ -n "$1" ]; then
    exec "$BUILD/tests/unit_tests" --gtest_filter="$1"
fi
exec "$BUILD/tests/unit_tests"
