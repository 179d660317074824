#!/bin/sh
# Installs what is missing, builds everything and runs every test.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/packages.sh"
install_missing $BUILD_PACKAGES $TEST_PACKAGES

cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZUZI_TESTS=ON -DDEZUZI_WERROR=ON > /dev/null
cmake --build "$ROOT/build" -j"$(nproc)"
ctest --test-dir "$ROOT/build" --output-on-failure -j"$(nproc)"
