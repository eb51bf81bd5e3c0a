#!/usr/bin/env bash
# run.sh - speed and peak memory of the reader (null client), the trace tool and a read floor.
#
# Usage: bench/run.sh [SIZE]        SIZE of the generated file, default 64M
# Environment: BUILD (build directory, default build-bench), RUNS (default 3), SEED (default 1).
# Times are the best of RUNS runs; peak memory is the highest of them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
size=${1:-64M}
runs=${RUNS:-3}
seed=${SEED:-1}

# shellcheck source=bench/lib.sh
. "$root/bench/lib.sh"
bench_build tav-gen tav-bench-null tav-bench-floor tav-bench-rss tv-na tav-dump

bin=$build/bench
tvna=$build/tools/tv-na/tv-na
dump=$build/tools/tav-dump/tav-dump
data=$build/bench-data
mkdir -p "$data"
file=$data/score-$size-$seed.tav
"$bin/tav-gen" "$size" "$seed" >"$file"

# A sample must give a clean trace; the null client checks the whole file itself.
"$bin/tav-gen" 256K "$seed" >"$data/sample.tav"
if "$tvna" "$data/sample.tav" | grep -q ERROR; then
  echo "run.sh: the generated sample gives ERROR lines" >&2
  exit 1
fi

# value KEY LINE: the value of KEY=... in a report line.
value() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }

best_floor=0 best_null=0 best_tvna=0 rss_floor=0 rss_null=0 rss_tvna=0
best_trace=0 best_jsonl=0 rss_trace=0 rss_jsonl=0
faster() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(b == 0 || a < b) }'; }
for ((i = 0; i < runs; i++)); do
  # The floor and the null client time themselves; the peak of every program comes from
  # tav-bench-rss, which the system tells once the program has ended (a running process
  # asking for its own may be told up to 256 KB less).
  line=$("$bin/tav-bench-rss" "$bin/tav-bench-floor" "$file" 2>"$data/rss.txt")
  s=$(value seconds "$line"); k=$(value maxrss_kb "$(cat "$data/rss.txt")")
  faster "$s" "$best_floor" && best_floor=$s
  ((k > rss_floor)) && rss_floor=$k

  line=$("$bin/tav-bench-rss" "$bin/tav-bench-null" "$file" 2>"$data/rss.txt")
  s=$(value seconds "$line"); k=$(value maxrss_kb "$(cat "$data/rss.txt")")
  events=$(value events "$line")
  faster "$s" "$best_null" && best_null=$s
  ((k > rss_null)) && rss_null=$k

  line=$("$bin/tav-bench-rss" "$tvna" "$file" 2>&1 >/dev/null)
  s=$(value seconds "$line"); k=$(value maxrss_kb "$line")
  faster "$s" "$best_tvna" && best_tvna=$s
  ((k > rss_tvna)) && rss_tvna=$k

  line=$("$bin/tav-bench-rss" "$dump" --format trace "$file" 2>&1 >/dev/null)
  s=$(value seconds "$line"); k=$(value maxrss_kb "$line")
  faster "$s" "$best_trace" && best_trace=$s
  ((k > rss_trace)) && rss_trace=$k

  line=$("$bin/tav-bench-rss" "$dump" --format jsonl "$file" 2>&1 >/dev/null)
  s=$(value seconds "$line"); k=$(value maxrss_kb "$line")
  faster "$s" "$best_jsonl" && best_jsonl=$s
  ((k > rss_jsonl)) && rss_jsonl=$k
done
lines=$("$tvna" "$file" | wc -l)
bytes=$(stat -c %s "$file")

awk -v bytes="$bytes" -v events="$events" -v lines="$lines" -v runs="$runs" \
  -v f="$best_floor" -v n="$best_null" -v t="$best_tvna" \
  -v rf="$rss_floor" -v rn="$rss_null" -v rt="$rss_tvna" \
  -v d="$best_trace" -v j="$best_jsonl" -v rd="$rss_trace" -v rj="$rss_jsonl" 'BEGIN {
  printf "file: %d bytes, %d events (%.2f bytes/event), trace %d lines; best of %d\n",
         bytes, events, bytes / events, lines, runs
  printf "%-18s %9s %8s %11s %11s %9s\n", "program", "seconds", "MB/s", "events/s", "lines/s", "peak RSS"
  printf "%-18s %9.3f %8.1f %11s %11s %6d KB\n", "floor (read+sum)", f, bytes / f / 1e6, "-", "-", rf
  printf "%-18s %9.3f %8.1f %11.0f %11s %6d KB\n", "null client", n, bytes / n / 1e6, events / n, "-", rn
  printf "%-18s %9.3f %8.1f %11.0f %11.0f %6d KB\n", "tv-na > /dev/null", t, bytes / t / 1e6,
         events / t, lines / t, rt
  printf "%-18s %9.3f %8.1f %11.0f %11s %6d KB\n", "tav-dump trace", d, bytes / d / 1e6,
         events / d, "-", rd
  printf "%-18s %9.3f %8.1f %11.0f %11s %6d KB\n", "tav-dump jsonl", j, bytes / j / 1e6,
         events / j, "-", rj
}'
