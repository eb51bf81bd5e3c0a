#!/bin/sh
# lsp.sh - tav-lsp on a generated file (1 MB by default): change-to-diagnostics latency and
# memory against the document's size (bench/lsp.mjs). Builds tav-gen and tav-lsp in build/;
# the Node client comes from tests/lsp (npm ci there).
set -eu
cd "$(dirname "$0")/.."
size=${1:-1M}
build=${TAV_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target tav-gen tav-lsp >/dev/null
[ -d tests/lsp/node_modules ] ||
  (cd tests/lsp && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
file=$(mktemp /tmp/tav-lsp-bench.XXXXXX)
trap 'rm -f "$file"' EXIT
"$build/bench/tav-gen" "$size" > "$file"
TAV_LSP="$build/tools/tav-lsp/tav-lsp" node bench/lsp.mjs "$file"
