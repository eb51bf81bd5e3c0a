#!/bin/sh
# build-wasm.sh - builds the reader for WebAssembly and the page of bindings/web/ into build-wasm/site
# (BUILD_WASM names another folder), with Debian's Emscripten, which it installs when run as
# root on Debian or Ubuntu. Serve the folder with any static server, for example
#   python3 -m http.server -d build-wasm/site 8000
# Extra arguments go to the build: --target tav-bench-null-wasm builds the benchmark client.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_WASM:-build-wasm}

sh scripts/deps.sh
if ! command -v emcmake >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing: emscripten"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1
    apt-get install -y -qq emscripten >/dev/null 2>&1 ||
      { echo "build-wasm.sh: could not install emscripten" >&2; exit 1; }
  else
    echo "build-wasm.sh: Emscripten is missing; install it first, for example:" >&2
    echo "  sudo apt-get install emscripten" >&2
    exit 1
  fi
fi

# The page's npm packages (CodeMirror, verovio, esbuild), as package-lock.json locks them.
web=bindings/web
if ! command -v npm >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing: npm"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1
    apt-get install -y -qq npm >/dev/null 2>&1 ||
      { echo "build-wasm.sh: could not install npm" >&2; exit 1; }
  else
    echo "build-wasm.sh: npm is missing; install it first, for example: sudo apt-get install npm" >&2
    exit 1
  fi
fi
if [ ! -f "$web/node_modules/.package-lock.json" ] ||
   [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) ||
    { echo "build-wasm.sh: npm ci failed in $web" >&2; exit 1; }
fi

# Debian's Emscripten comes with its system libraries built (a frozen cache). Any other keeps
# the libraries it builds on its first run with this build, instead of rebuilding them.
if [ "$(em-config FROZEN_CACHE 2>/dev/null)" != True ]; then
  case $build in
    /*) EM_CACHE=$build/emscripten-cache ;;
    *) EM_CACHE=$(pwd)/$build/emscripten-cache ;;
  esac
  export EM_CACHE
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S bindings/web -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" "$@"
