#!/bin/sh
# web-test.sh - the tests of the reader in WebAssembly: its JavaScript module under Node and the
# page in headless Chromium, each against tv-na and tav-dump of the native build (build/, or
# $TAV_BUILD). Emscripten and Chromium are installed when run as root on Debian or Ubuntu;
# where they cannot be, or Node is missing, the tests are skipped with the reason.
set -eu
cd "$(dirname "$0")/.."
native=${TAV_BUILD:-build}
wasm=${BUILD_WASM:-build-wasm}
chromium=${CHROMIUM:-/usr/bin/chromium}

skip() {
  echo "web-test.sh: SKIPPED, $1"
  exit 0
}

missing=""
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v emcmake >/dev/null 2>&1 || missing="$missing emscripten"
[ -x "$chromium" ] || missing="$missing chromium"
# The page's MIDI download is read back with mido.
/usr/bin/python3 -c 'import mido' >/dev/null 2>&1 || missing="$missing python3-mido"
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "web-test.sh: installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1 || true
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing >/dev/null 2>&1 || skip "could not install:$missing"
  else
    skip "missing:$missing (install them, e.g. sudo apt-get install$missing)"
  fi
fi
# The test runner and the module's syntax need Node 18 or later.
node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 18 ? 0 : 1)' ||
  skip "Node $(node --version) is older than 18"

# The native programs that give the expected output.
if [ ! -x "$native/tools/tv-na/tv-na" ] || [ ! -x "$native/tools/tav-dump/tav-dump" ]; then
  sh scripts/deps.sh
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_TESTS=OFF >/dev/null
  cmake --build "$native" -j"$(nproc 2>/dev/null || echo 2)" --target tv-na tav-dump
fi

BUILD_WASM=$wasm sh scripts/build-wasm.sh >/dev/null

# The stand-in for std::to_chars of doubles that the WebAssembly build uses, against the
# native library's own.
mkdir -p "$wasm/tests"
c++ -std=c++17 -O2 -Ibindings/web tests/web/charconv_check.cpp -o "$wasm/tests/charconv_check"
"$wasm/tests/charconv_check"

TAV_BUILD=$native BUILD_WASM=$wasm CHROMIUM=$chromium \
  node --test tests/web/module.test.mjs tests/web/page.test.mjs
