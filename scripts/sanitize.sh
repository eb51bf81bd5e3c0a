#!/bin/sh
# sanitize.sh - builds the library, tv-na and every test with AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer in build-asan, and runs the whole test suite under them. Any
# sanitizer report ends the process that made it with a failure, so the test fails; the
# script exits non-zero when any test does. It builds with Clang (the README's test command
# builds with GCC), so that every commit is built by both compilers.
#
#   sh scripts/sanitize.sh
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh --tests
sh scripts/deps.sh --fuzz  # clang and its sanitizer runtimes
jobs=$(nproc 2>/dev/null || echo 2)
build=build-asan

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_SANITIZE=ON \
  -DTAV_BUILD_TESTS=ON -DTAV_BUILD_PYTHON=OFF >/dev/null
cmake --build "$build" -j"$jobs"

# Leaks are reported at every process exit (tests, and tv-na run by the golden and unit tests);
# a report of any kind is an error exit. halt_on_error makes UBSan stop at its first report too.
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1"
ASAN_OPTIONS="$ASAN_OPTIONS:detect_stack_use_after_return=1:check_initialization_order=1:exitcode=23"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24"
LSAN_OPTIONS="exitcode=23"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

# LeakSanitizer must really be on: a program that leaks on purpose has to fail.
leaker=$build/leak-check
printf 'int main() { char* volatile p = new char[16]; p = nullptr; return p != nullptr; }\n' |
  clang++ -fsanitize=address -x c++ - -o "$leaker"
if "$leaker" 2>/dev/null; then
  echo "sanitize.sh: LeakSanitizer does not report leaks here; refusing to run" >&2
  exit 1
fi

ctest --test-dir "$build" --output-on-failure -j"$jobs"
