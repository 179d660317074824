# The harnesses and their libFuzzer options; sourced by replay.sh and
# scripts/fuzz.sh.
#
# The memory limits hold each reader to what its input can claim: the BMP
# reader, the secondary decoder and the font may take no more than 64 MiB
# for any input (a picture must be in the file before its memory is taken,
# glyphs are bounded); pictures by content may, as a PNG of 64 KiB can
# rightly hold the largest picture accepted (256 MiB of pixels).
FUZZ_HARNESSES="pictures bmp stb ogg font data_fields frame_script frame_run settings"

fuzz_options() {
    case "$1" in
        pictures) echo "-max_len=65536 -malloc_limit_mb=320" ;;
        bmp | stb) echo "-max_len=65536 -malloc_limit_mb=64" ;;
        ogg) echo "-max_len=16384" ;;
        font) echo "-max_len=65536 -malloc_limit_mb=64" ;;
        data_fields) echo "-max_len=65536" ;;
        frame_script) echo "-max_len=4096" ;;
        frame_run) echo "-max_len=4096" ;;
        settings) echo "-max_len=1024" ;;
    esac
}

# Makes the seeds of every harness under $2 from a fresh data folder,
# unless they are newer than the data tool. $1 is the fuzzing build.
fuzz_make_seeds() {
    build=$1
    seeds=$2
    tool=$build/tools/make_data
    if [ -f "$seeds/made" ] && [ "$seeds/made" -nt "$tool" ] && [ "$seeds/made" -nt "$build/fuzz/fuzz_make_seeds" ]; then
        return 0
    fi
    rm -rf "$seeds"
    mkdir -p "$seeds"
    ASAN_OPTIONS=detect_leaks=0 "$tool" "$seeds/data" > /dev/null &&
        ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_make_seeds" "$seeds/data" "$seeds" 2> /dev/null &&
        rm -rf "$seeds/data" && touch "$seeds/made"
}
