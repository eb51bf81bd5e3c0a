#!/bin/sh
# lsp-test.sh - the tests of the language server and the VS Code extension: tav-lsp driven by
# the protocol's Node client and by Neovim's, the TextMate grammar against the reader's
# spans, and the extension packaged as a .vsix with vsce. Installs what they need when run as
# root on Debian or Ubuntu (nlohmann-json3-dev, neovim; the npm packages with npm ci from the
# committed package-lock.json files); where that cannot be done, says so and skips.
set -eu
cd "$(dirname "$0")/.."
build=${TAV_BUILD:-build}

skip() {
  echo "lsp-test.sh: SKIPPED, $1"
  exit 0
}

missing=""
[ -f /usr/include/nlohmann/json.hpp ] || missing="$missing nlohmann-json3-dev"
command -v nvim >/dev/null 2>&1 || missing="$missing neovim"
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "lsp-test.sh: installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1 || true
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing >/dev/null 2>&1 || skip "could not install:$missing"
  else
    skip "missing:$missing (install them, e.g. sudo apt-get install$missing)"
  fi
fi
# The test runner and vsce need Node 20 or later.
node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' ||
  skip "Node $(node --version) is older than 20"

# The server, configured again so that a build made before nlohmann-json was there has it.
sh scripts/deps.sh
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target tav-lsp tav-lsp-spans
[ -x "$build/tools/tav-lsp/tav-lsp" ] || { echo "lsp-test.sh: tav-lsp was not built" >&2; exit 1; }
# The benchmarks' file generator, for the grammar test's generated files.
mkdir -p "$build/lsp"
c++ -std=c++17 -O2 bench/tav-gen.cpp -o "$build/lsp/tav-gen"

(cd tests/lsp && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
(cd editors/vscode && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

TAV_LSP="$build/tools/tav-lsp/tav-lsp" TAV_LSP_SPANS="$build/tools/tav-lsp/tav-lsp-spans" \
  TAV_GEN="$build/lsp/tav-gen" node --test tests/lsp/*.test.mjs

# The extension as users install it; vsce checks the manifest on the way.
version=$(node -p 'require("./editors/vscode/package.json").version')
case $build in /*) out=$build/lsp ;; *) out=$(pwd)/$build/lsp ;; esac
vsix="$out/tav-notation-$version.vsix"
(cd editors/vscode &&
  npx --no-install vsce package --skip-license --allow-missing-repository --out "$vsix" >/dev/null)
python3 -m zipfile -l "$vsix" | grep 'extension/syntaxes/tav.tmLanguage.json' >/dev/null
python3 -m zipfile -l "$vsix" | grep 'extension/node_modules/vscode-languageclient/' >/dev/null
echo "lsp-test.sh: packaged $vsix"
