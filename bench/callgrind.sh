#!/usr/bin/env bash
# callgrind.sh - instructions per input byte of the null client and of tv-na, and where they go.
#
# Usage: bench/callgrind.sh [SIZE]  SIZE of the generated file, default 2M
# Environment: BUILD (build directory, default build-bench), SEED (default 1), TOP (default 15).
# Instruction counts are stable from run to run where seconds are not. The counts cover
# the whole process, start-up included; the profiles stay in BUILD/bench-data.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
size=${1:-2M}
seed=${SEED:-1}
top=${TOP:-15}

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_BENCH=ON \
    -DTAV_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target tav-gen tav-bench-null tv-na >/dev/null

data=$build/bench-data
mkdir -p "$data"
file=$data/score-$size-$seed.tav
"$build/bench/tav-gen" "$size" "$seed" >"$file"
bytes=$(stat -c %s "$file")

# functions OUT [--inclusive=yes]: "cost (share)  function [object]", costliest first,
# without the start-up frames that enclose everything.
functions() {
  callgrind_annotate --threshold=100 "${@:2}" "$1" |
    awk 'listing && NF { print } /file:function/ { getline; listing = 1 }' |
    sed -e 's/)  [^: ]*:/)  /' -e 's| \[.*/\([^]/]*\)\]$| [\1]|' |
    grep -Ev '\)  (0x[0-9a-f]+|\(below main\)|__libc_start_main[^ ]*|main) '
}

# Where the instructions go: the scanner and the client callbacks with everything they
# call (inclusive cost), the parser with the reader operations as the rest, and across
# all of these the heap and libc's formatted output (self cost of their functions).
shares() {
  { functions "$1" --inclusive=yes | sed 's/^/I /'; functions "$1" | sed 's/^/S /'; } |
    tr -d ',' | awk -v total="$2" '
    { kind = $1; cost = $2; name = $0; sub(/^[^)]*\)  /, "", name)
      if (kind == "I") {
        if (name ~ /^tav::yylex\(/ && cost > scan) scan = cost
        if (name ~ /^na_/ && name !~ /^na_(parseTAVFile|getTagArg)/ && !(name in seen)) {
          seen[name] = 1; calls += cost
        }
      } else if (name ~ /^tav::yyparse\(/) {
        parse += cost
      } else if (name ~ /^(malloc|free|realloc|calloc|_int_|tcache|unlink_chunk|malloc_consolidate)/) {
        heap += cost
      } else if (name ~ /printf|^_IO_|_itoa|^__mpn_|hack_digit|outstring|strchrnul|write|puts|putc/) {
        out += cost
      } }
    END {
      printf "  %5.1f%%  scanner: yylex and what it calls\n", 100 * scan / total
      printf "  %5.1f%%  client callbacks and what they call\n", 100 * calls / total
      printf "  %5.1f%%  parser, reader operations, start-up: the rest\n", 100 * (total - scan - calls) / total
      printf "  %5.1f%%    of which yyparse itself, with what the compiler inlined\n", 100 * parse / total
      printf "  %5.1f%%  of all: heap (malloc, free and their helpers)\n", 100 * heap / total
      printf "  %5.1f%%  of all: libc formatted output (printf, stdio buffers)\n", 100 * out / total
    }'
}

profile() {
  local label=$1 out=$2
  shift 2
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.log" ||
    { echo "callgrind.sh: $label failed, see $out.log" >&2; exit 1; }
  local total
  total=$(awk '/^totals:/ { print $2 }' "$out")
  echo "== $label: $total instructions, $(awk -v t="$total" -v b="$bytes" \
    'BEGIN { printf "%.1f", t / b }') per input byte"
  echo "-- shares"
  shares "$out" "$total"
  echo "-- top $top by inclusive cost"
  functions "$out" --inclusive=yes | sed -n "1,${top}p"
  echo "-- top $top by self cost"
  functions "$out" | sed -n "1,${top}p"
  echo
}

echo "file: $bytes bytes (tav-gen $size $seed)"
echo
profile "null client" "$data/callgrind.null.out" "$build/bench/tav-bench-null" "$file"
profile "tv-na > /dev/null" "$data/callgrind.tv-na.out" "$build/client/tv-na" "$file"
