#!/usr/bin/env bash
# callgrind.sh - instructions per input byte of the null client, tv-na and tav-dump, and where they go.
#
# Usage: bench/callgrind.sh [SIZE]  SIZE of the generated file, default 2M
# Environment: BUILD (build directory, default build-bench), SEED (default 1), TOP (default 12),
# SHAPE (a tav-gen shape instead of the typical file, see tav-gen --shapes).
# Instruction counts are stable from run to run where seconds are not. The counts cover
# the whole process, start-up included; the profiles stay in BUILD/bench-data.
#
# The build carries debug information, so callgrind charges the code that the compiler
# inlined into yyparse (the scanner's fast path, the reader operations) to the source file
# it comes from: the shares below are by source file, not by function.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
size=${1:-2M}
seed=${SEED:-1}
top=${TOP:-12}
shape=${SHAPE:-typical}
# shellcheck source=bench/lib.sh
. "$root/bench/lib.sh"

bench_build tav-gen tav-bench-null tv-na tav-dump

data=$build/bench-data
mkdir -p "$data"
file=$data/$shape-$size-$seed.tav
"$build/bench/tav-gen" --shape "$shape" "$size" "$seed" >"$file"
bytes=$(stat -c %s "$file")

profile() {
  local label=$1 out=$2
  shift 2
  bench_profile "$out" "$@" || { echo "callgrind.sh: $label failed, see $out.log" >&2; exit 1; }
  local total
  total=$(bench_total "$out")
  echo "== $label: $total instructions, $(awk -v t="$total" -v b="$bytes" \
    'BEGIN { printf "%.1f", t / b }') per input byte"
  echo "-- shares (of all instructions, and per input byte)"
  bench_shares "$out" "$total" "$bytes"
  echo "-- top $top source files by self cost"
  bench_files "$out" "$total" "$bytes" "$top"
  echo "-- top $top functions by inclusive cost"
  bench_functions "$out" "$total" "$bytes" "$top" --inclusive=yes
  echo "-- top $top functions by self cost (inlined code included)"
  bench_functions "$out" "$total" "$bytes" "$top"
  echo
}

echo "file: $bytes bytes (tav-gen --shape $shape $size $seed)"
echo
profile "null client" "$data/callgrind.null.out" "$build/bench/tav-bench-null" "$file"
profile "tv-na > /dev/null" "$data/callgrind.tv-na.out" "$build/tools/tv-na/tv-na" "$file"
profile "tav-dump --format trace" "$data/callgrind.dump-trace.out" \
  "$build/tools/tav-dump/tav-dump" --format trace "$file"
profile "tav-dump --format jsonl" "$data/callgrind.dump-jsonl.out" \
  "$build/tools/tav-dump/tav-dump" --format jsonl "$file"
