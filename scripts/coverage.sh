#!/bin/sh
# coverage.sh - line coverage of the reader's core (reader/, the generated driver included) by
# the unit tests, the golden traces, the by-name interface's tests and the driver comparison,
# built with Clang's source-based coverage and read with llvm-cov. Prints the figure per file
# and in total, and fails when the total is below the floor.
#
# Usage: sh scripts/coverage.sh   Environment: BUILD_COVERAGE (default build-coverage),
# COVERAGE_FLOOR (per cent of lines, default below).
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_COVERAGE:-build-coverage}
# The core's lines the tests ran when the floor was set: 93.1 %. A change that leaves code
# untested falls below it.
floor=${COVERAGE_FLOOR:-92}

sh scripts/deps.sh --tests
sh scripts/deps.sh --fuzz  # clang
# llvm-cov and llvm-profdata of the same LLVM as clang.
llvm=$(dirname "$(readlink -f "$(command -v clang)")")
[ -x "$llvm/llvm-cov" ] || llvm=$(dirname "$(command -v llvm-cov)")

flags="-fprofile-instr-generate -fcoverage-mapping"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAV_BUILD_TESTS=ON \
  -DTAV_BUILD_PYTHON=OFF "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate" >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build "$build" -j"$jobs" >/dev/null

profiles=$(pwd)/$build/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
# The tests of the core: not the score library's, the dump tool's or the Python package's.
LLVM_PROFILE_FILE="$profiles/%p-%m.profraw" ctest --test-dir "$build" -j"$jobs" \
  -E '^(dump|score|python|docs)/|ProgramsOutOfMemory|DumpMemory' \
  >"$build/coverage-tests.log" 2>&1 ||
  { tail -30 "$build/coverage-tests.log"; echo "coverage.sh: a test failed" >&2; exit 1; }

"$llvm/llvm-profdata" merge -sparse "$profiles"/*.profraw -o "$build/core.profdata"
report=$build/coverage.txt
# Every program the tests ran, the core's sources but its tests.
objects=$(find "$build" -type f -perm -u+x \( -name 'tav_*' -o -name tv-na \) ! -name '*.so' |
  sort | sed -n '2,$s/^/-object=/p')
first=$(find "$build" -type f -perm -u+x \( -name 'tav_*' -o -name tv-na \) ! -name '*.so' |
  sort | head -1)
# shellcheck disable=SC2086
"$llvm/llvm-cov" report "$first" $objects -instr-profile="$build/core.profdata" \
  -ignore-filename-regex='reader/tests/' "$(pwd)/reader" >"$report" 2>"$build/coverage-cov.log" ||
  { cat "$build/coverage-cov.log" >&2; exit 1; }
# The columns of llvm-cov's report: name, regions (3), functions (3), lines (3), branches (3).
awk 'NR == 1 { print "file", "lines", "missed", "covered"; next }
     /^-/ || NF < 10 { next }
     { print $1, $8, $9, $10 }' "$report" | column -t
total=$(awk '/^TOTAL/ { print $10 }' "$report" | tr -d '%')
[ -n "$total" ] || { echo "coverage.sh: no coverage figures (see $report)" >&2; exit 1; }
echo "core line coverage: $total % (floor $floor %)"
awk -v t="$total" -v f="$floor" 'BEGIN { exit !(t + 0 >= f + 0) }' ||
  { echo "coverage.sh: line coverage $total % is below the floor of $floor %" >&2; exit 1; }
