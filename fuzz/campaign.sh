#!/bin/sh
# One harness's part of scripts/fuzz.sh, which sets the environment:
#   FUZZ_ROOT FUZZ_BUILD FUZZ_SECONDS FUZZ_WORKERS; campaign.sh HARNESS
set -u
h=$1
. "$FUZZ_ROOT/fuzz/harnesses.sh"
dir=$FUZZ_BUILD/campaign/$h
mkdir -p "$dir/corpus" "$dir/findings"
fork=""
[ "$FUZZ_WORKERS" -gt 1 ] && fork="-fork=$FUZZ_WORKERS"
cd "$dir" || exit 1
# New inputs go to the first folder; the others are only read.
seeds=""
for folder in "$FUZZ_ROOT/fuzz/corpus/$h" "$FUZZ_BUILD/seeds/$h"; do
    [ -d "$folder" ] && seeds="$seeds $folder"
done
# shellcheck disable=SC2046,SC2086
"$FUZZ_BUILD/fuzz/fuzz_$h" $(fuzz_options "$h") $fork -max_total_time="$FUZZ_SECONDS" -timeout=20 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$dir/findings/" \
    "$dir/corpus" $seeds > "$dir/log" 2>&1
exit 0
