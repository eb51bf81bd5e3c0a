#!/usr/bin/env bash
# wasm.sh - the reader compiled to WebAssembly against the native one: events/s of the null
# client (bench-null.cpp, built both ways; the WebAssembly one run by Node) on a generated file,
# the JavaScript module's parse with no output, with the trace and with the JSON lines, and the
# page's time to parse and draw a 1 MB file again after an edit (when Chromium is there).
#
# Usage: bench/wasm.sh [SIZE]       SIZE of the file for the null clients, default 64M
# Environment: BUILD (native build, default build-bench), BUILD_WASM (default build-wasm),
# RUNS (default 3), SEED (default 1), MODULE_SIZE (the file for the module's outputs, whose
# trace is 40 times its size, default 8M), EDITS (edits timed on the page, default 10).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
wasm=${BUILD_WASM:-$root/build-wasm}
size=${1:-64M}
module_size=${MODULE_SIZE:-8M}
runs=${RUNS:-3}
seed=${SEED:-1}
edits=${EDITS:-10}

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_BENCH=ON \
    -DTAV_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target tav-gen tav-bench-null >/dev/null
BUILD_WASM=$wasm sh "$root/scripts/build-wasm.sh" >/dev/null
BUILD_WASM=$wasm sh "$root/scripts/build-wasm.sh" --target tav-bench-null-wasm >/dev/null

data=$build/bench-data
mkdir -p "$data"
file=$data/score-$size-$seed.tav
small=$data/score-$module_size-$seed.tav
page=$data/score-1M-$seed.tav
"$build/bench/tav-gen" "$size" "$seed" >"$file"
"$build/bench/tav-gen" "$module_size" "$seed" >"$small"
"$build/bench/tav-gen" 1M "$seed" >"$page"

# best CMD...: the report line of the fastest of RUNS runs.
best() {
  local line best_line="" best_s=""
  for ((i = 0; i < runs; i++)); do
    line=$("$@")
    s=$(sed -n 's/.*seconds=\([^ ]*\).*/\1/p' <<<"$line")
    if [[ -z $best_s ]] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then
      best_s=$s best_line=$line
    fi
  done
  echo "$best_line"
}

echo "file: $file"
echo "native null client:      $(best "$build/bench/tav-bench-null" "$file")"
echo "WebAssembly null client: $(best node "$wasm/tav-bench-null-wasm.js" "$file")"
node "$root/bench/wasm-module.mjs" "$wasm/site" "$file" "$runs" none
echo "file: $small"
node "$root/bench/wasm-module.mjs" "$wasm/site" "$small" "$runs" trace,jsonl
if [[ -x ${CHROMIUM:-/usr/bin/chromium} ]]; then
  node "$root/bench/web-page.mjs" "$wasm/site" "$page" "$edits"
else
  echo "page: no Chromium at ${CHROMIUM:-/usr/bin/chromium}; not timed"
fi
