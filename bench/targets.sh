#!/usr/bin/env bash
# targets.sh - every figure of the speed targets in one table: instructions per input byte
# under callgrind and peak resident memory of the reader and of the tools that count or draw
# a whole file (--stats, MIDI, SVG), with the ratios the targets are stated in.
#
# Usage: bench/targets.sh [SIZE]  SIZE of the files under callgrind, default 2M
# Environment: BUILD (build directory, default build-bench), SEED (default 1),
#   FLAT_SIZE (the size for the memory of the streaming programs, default 64M),
#   DOC_SIZE (the size for the memory of the programs that hold a document, default 16M:
#   today's SVG needs about 4 GB there), JOBS (callgrind runs at once, default 4),
#   PYTHON (1: also the Python package's events per second, bench/python_bench.py).
#
# Instructions: the null client and tv-na on the typical file, the null client on every
# shape (the worst ratio to the typical file is the figure), tav-dump --check, --stats,
# --format midi and --format svg on the typical file. Peak memory: tav-bench-rss (address
# space randomisation off) on the typical file at FLAT_SIZE for --check and --stats and at
# DOC_SIZE for MIDI and SVG; "bytes per note" is (peak - 4 MB) / sounding notes, the
# notes as --stats counts them. The files and profiles stay in BUILD/bench-data/targets.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
size=${1:-2M}
seed=${SEED:-1}
flat_size=${FLAT_SIZE:-64M}
doc_size=${DOC_SIZE:-16M}
jobs=${JOBS:-4}
# shellcheck source=bench/lib.sh
. "$root/bench/lib.sh"

bench_build tav-gen tav-bench-null tav-bench-rss tv-na tav-dump

gen=$build/bench/tav-gen
null=$build/bench/tav-bench-null
rss=$build/bench/tav-bench-rss
tvna=$build/tools/tv-na/tv-na
dump=$build/tools/tav-dump/tav-dump
data=$build/bench-data/targets
mkdir -p "$data"
read -r -a shapes <<<"$("$gen" --shapes | tr '\n' ' ')"

for shape in "${shapes[@]}"; do
  "$gen" --shape "$shape" "$size" "$seed" >"$data/$shape.tav"
done
typical=$data/typical.tav
bytes=$(stat -c %s "$typical")

# The callgrind runs: NAME and the command on its file, JOBS at a time.
declare -A command=(
  [null]="$null $typical"
  [tv-na]="$tvna $typical"
  [check]="$dump --check $typical"
  [stats]="$dump --stats $typical"
  [stats-json]="$dump --stats --format json $typical"
  [midi]="$dump --format midi --output /dev/null $typical"
  [svg]="$dump --format svg --output /dev/null $typical"
)
for shape in "${shapes[@]}"; do command[shape-$shape]="$null $data/$shape.tav"; done
running=0
for name in "${!command[@]}"; do
  # shellcheck disable=SC2086  # the command is split into its words on purpose
  bench_profile "$data/callgrind.$name.out" ${command[$name]} || true &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

perbyte() {  # perbyte NAME [FILE]: instructions per input byte
  local file=${2:-$typical}
  awk -v t="$(bench_total "$data/callgrind.$1.out")" -v b="$(stat -c %s "$file")" \
    'BEGIN { printf "%.1f", t / b }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

null_ib=$(perbyte null)
worst=0 worst_shape=typical
typical_ib=$(perbyte shape-typical "$data/typical.tav")
for shape in "${shapes[@]}"; do
  r=$(ratio "$(perbyte "shape-$shape" "$data/$shape.tav")" "$typical_ib")
  if awk -v r="$r" -v w="$worst" 'BEGIN { exit !(r > w) }'; then worst=$r worst_shape=$shape; fi
done

# Peak memory: tav-bench-rss's report of one run.
peak_kb() { "$rss" "$@" 2>&1 >/dev/null | sed -n 's/.*maxrss_kb=\([0-9]*\).*/\1/p' | tail -1; }
"$gen" "$flat_size" "$seed" >"$data/flat.tav"
"$gen" "$doc_size" "$seed" >"$data/doc.tav"
flat_mb=$(awk -v b="$(stat -c %s "$data/flat.tav")" 'BEGIN { printf "%.1f", b / 1048576 }')
doc_mb=$(awk -v b="$(stat -c %s "$data/doc.tav")" 'BEGIN { printf "%.1f", b / 1048576 }')
notes=$("$dump" --stats --format json "$data/doc.tav" |
  sed -n 's/.*"sequences":[0-9]*,"notes":\([0-9]*\).*/\1/p')
check_kb=$(peak_kb "$dump" --check "$data/flat.tav")
stats_kb=$(peak_kb "$dump" --stats "$data/flat.tav")
stats_json_kb=$(peak_kb "$dump" --stats --format json "$data/flat.tav")
midi_kb=$(peak_kb "$dump" --format midi --output /dev/null "$data/doc.tav")
svg_kb=$(peak_kb "$dump" --format svg --output /dev/null "$data/doc.tav")
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
permb() { awk -v k="$1" -v m="$2" 'BEGIN { printf "%.1f MB", k / 1024 / m }'; }
pernote() { awk -v k="$1" -v n="$notes" 'BEGIN { printf "%.1f", (k - 4096) * 1024 / n }'; }

check_ib=$(perbyte check)
echo "typical file: $bytes bytes (tav-gen $size $seed) under callgrind;" \
  "memory at $flat_mb MB (streaming) and $doc_mb MB ($notes sounding notes, documents)"
echo
echo "| program | instructions per byte | ratio | peak RSS | per input MB |" \
  "bytes per note beyond 4 MB |"
echo "|---|---:|---:|---:|---:|---:|"
echo "| null client | $null_ib | 1 | - | - | - |"
echo "| tv-na | $(perbyte tv-na) | $(ratio "$(perbyte tv-na)" "$null_ib") x null | - | - | - |"
echo "| every shape, null client (worst: $worst_shape) | - | $worst x typical | - | - | - |"
echo "| \`--check\` | $check_ib | $(ratio "$check_ib" "$null_ib") x null |" \
  "$(mb "$check_kb") at $flat_mb MB | $(permb "$check_kb" "$flat_mb") | - |"
echo "| \`--stats\` | $(perbyte stats) | $(ratio "$(perbyte stats)" "$check_ib") x --check |" \
  "$(mb "$stats_kb") at $flat_mb MB | $(permb "$stats_kb" "$flat_mb") | - |"
echo "| \`--stats --format json\` | $(perbyte stats-json) |" \
  "$(ratio "$(perbyte stats-json)" "$check_ib") x --check |" \
  "$(mb "$stats_json_kb") at $flat_mb MB | $(permb "$stats_json_kb" "$flat_mb") | - |"
echo "| MIDI | $(perbyte midi) | $(ratio "$(perbyte midi)" "$null_ib") x null |" \
  "$(mb "$midi_kb") at $doc_mb MB | $(permb "$midi_kb" "$doc_mb") | $(pernote "$midi_kb") |"
echo "| SVG | $(perbyte svg) | $(ratio "$(perbyte svg)" "$null_ib") x null |" \
  "$(mb "$svg_kb") at $doc_mb MB | $(permb "$svg_kb" "$doc_mb") | $(pernote "$svg_kb") |"

if [[ ${PYTHON:-0} == 1 ]]; then
  echo
  /usr/bin/python3 "$root/bench/python_bench.py" "$flat_size"
fi
