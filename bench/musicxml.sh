#!/usr/bin/env bash
# musicxml.sh - the speed and peak memory of tav-dump --format musicxml on generated files of
# 5 MB: music whose bars fit their meter (tav-gen --metered) and the typical benchmark score
# (tav-gen, bars of any length and hundreds of sequences side by side), each run three times,
# the best wall time kept; MB/s is input megabytes per second. Writes to a file beside the
# input, so that the time includes handing the score to the file system.
#
#   bash bench/musicxml.sh [SIZE]     (SIZE as tav-gen takes it; 5M by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
size=${1:-5M}
# shellcheck source=bench/lib.sh
source "$root/bench/lib.sh"
bench_build tav-gen tav-dump tav-bench-rss
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/tav-gen" --metered "$size" 1 >"$dir/metered.tav"
"$build/bench/tav-gen" "$size" 1 >"$dir/typical.tav"
printf '%-10s %10s %10s %8s %12s %12s\n' file input output MB/s "peak RSS" "RSS/output"
for f in metered typical; do
  best=
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$build/tools/tav-dump/tav-dump" --format musicxml --output "$dir/$f.musicxml" "$dir/$f.tav"
    t=$(($(date +%s%N) - start))
    if [[ -z $best || $t -lt $best ]]; then best=$t; fi
  done
  rss=$("$build/bench/tav-bench-rss" "$build/tools/tav-dump/tav-dump" --format musicxml \
    --output "$dir/$f.musicxml" "$dir/$f.tav" 2>&1 >/dev/null |
    sed -n 's/.*maxrss_kb=\([0-9]*\).*/\1/p')
  in=$(stat -c %s "$dir/$f.tav")
  out=$(stat -c %s "$dir/$f.musicxml")
  awk -v f="$f" -v bytes_in="$in" -v bytes_out="$out" -v ns="$best" -v rss="$rss" 'BEGIN {
    printf "%-10s %8.1fMB %8.1fMB %8.2f %10sKB %12s\n", f, bytes_in / 1e6, bytes_out / 1e6,
      bytes_in / 1e6 / (ns / 1e9), rss, (rss ? sprintf("%.2f", rss * 1024 / bytes_out) : "-") }'
done
