#!/usr/bin/env bash
# shapes.sh - instructions per input byte and peak memory of the reader's programs on each input shape.
#
# Usage: bench/shapes.sh [SIZE]  SIZE of each shape's file under callgrind, default 2M
# Environment: BUILD (build directory, default build-bench), SEED (default 1),
#   SHAPES (names, default all of tav-gen --shapes), RSS_SIZE (a second, larger size for the
#   memory runs, default 16M: memory that does not grow with the file is the same at both),
#   JOBS (callgrind runs at once, default the number of CPUs), TOP (default 8),
#   LIMIT (the goal, default 3), DETAIL (the ratio above which the breakdown is printed,
#   default LIMIT).
#
# For every shape, tav-gen writes one file (each parses with result 0 and no error: the
# null client and tv-na check it). The null client, tv-na and tav-dump --format jsonl run
# under callgrind on it; the table gives instructions per input byte and the ratio to the
# typical file. Peak resident memory comes from runs outside callgrind, each program run
# by tav-bench-rss (address-space randomisation off, so that the figure is the same every
# time). Then, for every program on every shape that costs more than DETAIL times the
# typical file per byte, where its instructions go. The files and profiles stay in
# BUILD/bench-data/shapes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
size=${1:-2M}
seed=${SEED:-1}
rss_size=${RSS_SIZE:-16M}
jobs=${JOBS:-$(nproc)}
top=${TOP:-8}
limit=${LIMIT:-3}
detail=${DETAIL:-$limit}
rss_limit_kb=2048  # the goal: at most 2 MB resident, whatever the input
growth_kb=256      # more than this from the smaller file to the larger is growth
# shellcheck source=bench/lib.sh
. "$root/bench/lib.sh"

bench_build tav-gen tav-bench-null tav-bench-rss tv-na tav-dump

gen=$build/bench/tav-gen
null=$build/bench/tav-bench-null
rss=$build/bench/tav-bench-rss
tvna=$build/tools/tv-na/tv-na
dump=$build/tools/tav-dump/tav-dump
data=$build/bench-data/shapes
mkdir -p "$data"
read -r -a shapes <<<"${SHAPES:-$("$gen" --shapes | tr '\n' ' ')}"
[[ " ${shapes[*]} " == *" typical "* ]] || shapes=(typical "${shapes[@]}")
programs=(null tv-na jsonl)

# run PROGRAM FILE: the program's command line on the file.
command_of() {
  case $1 in
    null) echo "$null $2" ;;
    tv-na) echo "$tvna $2" ;;
    jsonl) echo "$dump --format jsonl $2" ;;
  esac
}

# value KEY LINE: the value of KEY=... in a report line.
value() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }

# peak PROGRAM FILE: the program's peak resident memory on the file, in KB, as the system
# gives it to the parent when the program has ended (a process that asks for its own
# while it runs may be told up to 256 KB less: the counts of recent page faults are
# still held per thread).
peak() {
  local line
  # shellcheck disable=SC2046
  line=$("$rss" $(command_of "$1" "$2") 2>&1 >/dev/null)
  value maxrss_kb "$line"
}

# The files, each checked; events per byte from the null client.
declare -A events
for s in "${shapes[@]}"; do
  for z in "$size" "$rss_size"; do
    f=$data/$s-$z-$seed.tav
    "$gen" --shape "$s" "$z" "$seed" >"$f"
  done
  f=$data/$s-$size-$seed.tav
  line=$("$null" "$f") || { echo "shapes.sh: $s does not parse cleanly: $line" >&2; exit 1; }
  if "$tvna" "$f" | grep -q '^ERROR'; then
    echo "shapes.sh: tv-na reports errors on $s" >&2
    exit 1
  fi
  events[$s]=$(value events "$line")
done
bytes=$(stat -c %s "$data/typical-$size-$seed.tav")

# Every profile, JOBS at a time.
running=0
for s in "${shapes[@]}"; do
  for p in "${programs[@]}"; do
    # shellcheck disable=SC2046
    bench_profile "$data/$s.$p.out" $(command_of "$p" "$data/$s-$size-$seed.tav") &
    if ((++running >= jobs)); then
      wait -n
      ((running--))
    fi
  done
done
wait

declare -A ipb
for s in "${shapes[@]}"; do
  for p in "${programs[@]}"; do
    out=$data/$s.$p.out
    [[ -s $out ]] || { echo "shapes.sh: no profile of $p on $s, see $out.log" >&2; exit 1; }
    ipb[$s.$p]=$(awk -v t="$(bench_total "$out")" -v b="$bytes" 'BEGIN { printf "%.1f", t / b }')
  done
done

echo "shapes: $bytes bytes each (tav-gen --shape NAME $size $seed), instructions per input byte"
echo "under callgrind, x = ratio to the typical file; goal: at most ${limit}x"
printf '%-12s %9s %8s %6s %8s %6s %8s %6s\n' shape bytes/ev null x tv-na x jsonl x
over=() detailed=()
for s in "${shapes[@]}"; do
  row=$(printf '%-12s %9.2f' "$s" "$(awk -v b="$bytes" -v e="${events[$s]}" \
    'BEGIN { printf "%.2f", e ? b / e : 0 }')")
  for p in "${programs[@]}"; do
    x=$(awk -v a="${ipb[$s.$p]}" -v t="${ipb[typical.$p]}" 'BEGIN { printf "%.2f", a / t }')
    row+=$(printf ' %8.1f %6s' "${ipb[$s.$p]}" "$x")
    awk -v x="$x" -v l="$limit" 'BEGIN { exit !(x > l) }' && over+=("$s.$p:$x")
    awk -v x="$x" -v l="$detail" 'BEGIN { exit !(x > l) }' && detailed+=("$s.$p:$x")
  done
  echo "$row"
done
echo

echo "peak resident memory in KB, files of $size and of $rss_size; goal: flat, at most $rss_limit_kb KB"
printf '%-12s %8s %8s %8s   %8s %8s %8s\n' shape null tv-na jsonl null tv-na jsonl
heavy=()
for s in "${shapes[@]}"; do
  row=$(printf '%-12s' "$s")
  declare -A kb=()
  for z in "$size" "$rss_size"; do
    for p in "${programs[@]}"; do
      kb[$z.$p]=$(peak "$p" "$data/$s-$z-$seed.tav")
      row+=$(printf ' %8s' "${kb[$z.$p]}")
    done
    [[ $z == "$size" ]] && row+="  "
  done
  for p in "${programs[@]}"; do
    k=${kb[$rss_size.$p]}
    ((k > rss_limit_kb)) && heavy+=("$s.$p:${k}KB")
    # Memory that grows with the file. Less than growth_kb is code and tables that only the
    # larger file happened to reach, faulted in 64 KB at a time.
    ((k - kb[$size.$p] > growth_kb)) && heavy+=("$s.$p:grows-$((k - kb[$size.$p]))KB")
  done
  echo "$row"
done
echo

echo "over ${limit}x the typical file per byte: ${over[*]:-none}"
echo "over $rss_limit_kb KB or growing with the file: ${heavy[*]:-none}"

# Where the instructions go for every program and shape over DETAIL.
for o in "${detailed[@]}"; do
  sp=${o%%:*}
  s=${sp%%.*}
  p=${sp#*.}
  out=$data/$s.$p.out
  total=$(bench_total "$out")
  echo
  echo "== $s, $p: ${ipb[$s.$p]} per input byte (${o#*:}x), typical ${ipb[typical.$p]}"
  echo "-- shares"
  bench_shares "$out" "$total" "$bytes"
  echo "-- top $top source files by self cost"
  bench_files "$out" "$total" "$bytes" "$top"
  echo "-- top $top functions by self cost"
  bench_functions "$out" "$total" "$bytes" "$top"
done
