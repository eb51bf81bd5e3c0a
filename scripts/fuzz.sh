#!/bin/sh
# fuzz.sh - builds the libFuzzer target in build-fuzz and runs it for a bounded time from the
# seed corpus (examples and golden inputs). Exits non-zero on any finding (crash, sanitizer
# report, broken callback order, hang, memory blow-up) after printing each offending input as
# a hex dump together with the fuzzer's report.
#
#   sh scripts/fuzz.sh [seconds] [workers] [libFuzzer options...]
#
# seconds: total fuzzing time, default 120. workers: parallel fuzzing processes, default 1.
# Further arguments go to libFuzzer as they are, e.g. -len_control=0 to try long inputs
# (across the reader's 8 KB blocks) from the start.
# The grown corpus stays in build-fuzz/fuzz/corpus (outside version control) and is reused by
# the next run; findings go to build-fuzz/fuzz/findings.
set -eu
cd "$(dirname "$0")/.."
secs=${1:-120}
workers=${2:-1}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
extra="$*"
build=build-fuzz
out=$build/fuzz

sh scripts/deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_FUZZ=ON \
  >/dev/null
cmake --build "$build" --target tav_fuzz -j"$(nproc 2>/dev/null || echo 2)" >/dev/null

corpus=$out/corpus
findings=$out/findings
log=$out/fuzz.log
mkdir -p "$corpus"
rm -rf "$findings"
mkdir -p "$findings"

# Inputs of 16382 bytes and more are skipped by the target (the scanner's buffer limit ends
# the process by design), so none is generated. A parse of a 16 KB input takes milliseconds:
# ten seconds is a hang.
set -- -max_total_time="$secs" -max_len=16381 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/tav.dict -artifact_prefix="$findings/" -print_final_stats=1
if [ "$workers" -gt 1 ]; then
  set -- "$@" -fork="$workers"
fi
# shellcheck disable=SC2086
set -- "$@" $extra

echo "fuzzing for ${secs}s with $workers worker(s); log in $log"
status=0
"$out/tav_fuzz" "$@" "$corpus" "$out/seeds" >"$log" 2>&1 || status=$?

# The figures of the run: the last status line and the final statistics.
grep -E '^#[0-9]+' "$log" | tail -n 1 || true
grep -E '^stat::' "$log" || true
echo "corpus: $(find "$corpus" -type f | wc -l) inputs"

found=$(find "$findings" -type f | wc -l)
if [ "$status" -eq 0 ] && [ "$found" -eq 0 ]; then
  echo "no findings"
  exit 0
fi

echo "FUZZING FOUND A PROBLEM (exit status $status, $found input(s) saved)" >&2
echo "---- report ----" >&2
# The sanitizer or checker report, and what libFuzzer says about the input.
grep -n -E 'ERROR|WARNING|SUMMARY|violation|mode [0-9]+:|behind blanks:|Test unit written' \
  "$log" >&2 || true
echo "---- end of log ----" >&2
tail -n 60 "$log" >&2
for f in "$findings"/*; do
  [ -f "$f" ] || continue
  echo "---- input $f ($(wc -c <"$f") bytes) ----" >&2
  if command -v hexdump >/dev/null 2>&1; then
    hexdump -C "$f" | head -n 256 >&2
  else
    od -A x -t x1z -v "$f" | head -n 256 >&2
  fi
done
exit 1
