#!/bin/sh
# tsan.sh - builds the library and its unit tests with ThreadSanitizer in build-tsan and runs
# the tests in which several threads parse at once: readers of their own on separate threads,
# and the existing interface called from many threads. Any report is a failure.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh --tests
build=build-tsan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_TSAN=ON -DTAV_BUILD_TESTS=ON \
  >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target tav_unit tav_na_unit
export TSAN_OPTIONS="halt_on_error=1:exitcode=66"
"$build/tests/tav_unit" --gtest_filter='Threads.*:ParseRun.AReaderParsesOneInputAtATime'
"$build/tests/tav_na_unit" --gtest_filter='ExistingInterface.ConcurrentCallsAreRefused'
echo "no data races"
