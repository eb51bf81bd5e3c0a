#!/bin/sh
# fuzz.sh - builds the libFuzzer targets in build-fuzz and runs them for a bounded time from the
# seed corpus (examples and golden inputs): tav_fuzz, the checking client of the reader object
# and the existing interface, for two thirds of the time, and tav_driver_fuzz, which compares
# the shipped parser driver with bison's own, for the rest. Exits non-zero on any finding
# (crash, sanitizer report, broken event order, a difference, hang, memory blow-up) after
# printing each offending input as a hex dump together with the fuzzer's report.
#
#   sh scripts/fuzz.sh [seconds] [workers] [libFuzzer options...]
#
# seconds: total fuzzing time, default 120. workers: parallel fuzzing processes, default 1.
# Further arguments go to libFuzzer as they are, e.g. -len_control=0 to try long inputs
# (across the reader's 8 KB blocks) from the start.
# The grown corpora stay in build-fuzz/fuzz/corpus and build-fuzz/fuzz/driver-corpus (outside
# version control) and are reused by the next run; findings go to build-fuzz/fuzz/findings.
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
cmake --build "$build" --target tav_fuzz tav_driver_fuzz -j"$(nproc 2>/dev/null || echo 2)" \
  >/dev/null

findings=$out/findings
rm -rf "$findings"
mkdir -p "$findings"

# fuzz NAME PROGRAM SECONDS CORPUS: one bounded run; its status in $status.
# Inputs of 16382 bytes and more are skipped by the targets (the existing interface ends the
# process on a token that long), so none is generated. A parse of a 16 KB input takes
# milliseconds: ten seconds is a hang.
fuzz() {
  name=$1 program=$2 time=$3 corpus=$4
  log=$out/$name.log
  mkdir -p "$corpus"
  set -- -max_total_time="$time" -max_len=16381 -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/tav.dict -artifact_prefix="$findings/$name-" -print_final_stats=1
  if [ "$workers" -gt 1 ]; then
    set -- "$@" -fork="$workers"
  fi
  # shellcheck disable=SC2086
  set -- "$@" $extra
  echo "$name: fuzzing for ${time}s with $workers worker(s); log in $log"
  status=0
  "$program" "$@" "$corpus" "$out/seeds" >"$log" 2>&1 || status=$?
  # The figures of the run: the last status line and the final statistics.
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  grep -E '^stat::' "$log" || true
  echo "corpus: $(find "$corpus" -type f | wc -l) inputs"
  if [ "$status" -ne 0 ]; then
    echo "---- report of $name ----" >&2
    # The sanitizer or checker report, and what libFuzzer says about the input.
    grep -n -E 'ERROR|WARNING|SUMMARY|violation|mode [0-9]+:|behind blanks:|differ|Test unit written' \
      "$log" >&2 || true
    echo "---- end of its log ----" >&2
    tail -n 60 "$log" >&2
  fi
  return 0
}

main_secs=$((secs * 2 / 3))
fuzz reader "$out/tav_fuzz" "$main_secs" "$out/corpus"
failed=$status
fuzz driver "$build/reader/tests/driver/tav_driver_fuzz" "$((secs - main_secs))" \
  "$out/driver-corpus"
[ "$status" -ne 0 ] && failed=$status

found=$(find "$findings" -type f | wc -l)
if [ "$failed" -eq 0 ] && [ "$found" -eq 0 ]; then
  echo "no findings"
  exit 0
fi

echo "FUZZING FOUND A PROBLEM (exit status $failed, $found input(s) saved)" >&2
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
