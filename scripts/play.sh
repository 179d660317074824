#!/bin/sh
# Installs what is missing, builds the game and starts it.
#   scripts/play.sh [data-folder] [game|game_hw]
# Without a data folder the game runs from ./gamedata, which is filled with
# the generated stand-in data set the first time. A folder given without a
# data set is named by the game itself, with what it lacks.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PROGRAM=${2:-game}
case "$PROGRAM" in
    game | game_hw) ;;
    *)
        echo "scripts/play.sh: there is no program \"$PROGRAM\"; choose game or game_hw:" >&2
        echo "    scripts/play.sh [data-folder] [game|game_hw]" >&2
        exit 1
        ;;
esac
. "$ROOT/scripts/packages.sh"
install_missing $BUILD_PACKAGES

cmake -S "$ROOT" -B "$ROOT/build-play" -DCMAKE_BUILD_TYPE=Release -DDEZUZI_TESTS=OFF > /dev/null
cmake --build "$ROOT/build-play" -j"$(nproc)"

DATA=${1:-$ROOT/gamedata}
if [ -z "$1" ] && [ ! -f "$DATA/data/vizedo1.ani" ]; then
    "$ROOT/build-play/tools/make_data" "$DATA"
fi
if [ ! -d "$DATA" ]; then
    echo "No data folder at $DATA" >&2
    exit 1
fi
if [ -z "$DISPLAY" ]; then
    echo "DEZUZI RAR needs a graphical display, and DISPLAY is not set." >&2
    echo "Run this from a desktop session (or set DISPLAY)." >&2
    exit 1
fi
cd "$DATA"
exec "$ROOT/build-play/$PROGRAM"
