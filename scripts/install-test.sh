#!/bin/sh
# install-test.sh - installs tavreader into a temporary prefix and uses the installed copy the
# way other projects do: a C program built with pkg-config, a C++ program built with CMake's
# find_package(tavreader), both outside the source tree, run on examples/intro.tav and
# compared with tests/install/*.out; the installed programs and manual pages are checked too.
# Exit status 0 when everything matches. Set KEEP=1 to keep the temporary folder.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
work=$(mktemp -d "${TMPDIR:-/tmp}/tav-install.XXXXXX")
if [ "${KEEP:-0}" = 1 ]; then
  echo "keeping $work"
else
  trap 'rm -rf "$work"' EXIT
fi

step() { echo "== $*"; }
fail() { echo "install-test: $*" >&2; exit 1; }

command -v pkg-config >/dev/null 2>&1 || {
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    step "installing pkg-config"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq pkg-config >/dev/null 2>&1 ||
      { apt-get update -qq >/dev/null 2>&1 &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq pkg-config >/dev/null 2>&1; } ||
      fail "pkg-config is missing and could not be installed"
  else
    fail "pkg-config is missing"
  fi
}

step "configure, build and install into $work/prefix"
cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/build" -j"$jobs" >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
prefix=$work/prefix

# Only copies of the clients are built: nothing of the source tree is on their include paths.
mkdir "$work/src"
cp "$root/tests/install/client.c" "$root/tests/install/client.cpp" \
  "$root/tests/install/CMakeLists.txt" "$work/src/"
intro=$work/intro.tav
cp "$root/examples/intro.tav" "$intro"

step "C client with pkg-config"
pcdir=$(dirname "$(find "$prefix" -name tavreader.pc | head -n 1)")
[ -f "$pcdir/tavreader.pc" ] || fail "no tavreader.pc under $prefix"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Werror -o "$work/client-c" "$work/src/client.c" \
  $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavreader)

step "C++ client with find_package(tavreader)"
cmake -S "$work/src" -B "$work/client-build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/client-build" >/dev/null

check() {  # name, expected file, command...
  name=$1 expected=$2
  shift 2
  "$@" >"$work/$name.out" || fail "$name exited with status $?"
  cmp -s "$expected" "$work/$name.out" || {
    diff -u "$expected" "$work/$name.out" || true
    fail "$name: output differs from $expected"
  }
  echo "$name: ok"
}

step "run them on examples/intro.tav"
check client-c "$root/tests/install/client-c.out" "$work/client-c" "$intro"
check client-cxx "$root/tests/install/client-cxx.out" "$work/client-build/client-cxx" "$intro"

step "installed programs and manual pages"
"$prefix/bin/tv-na" "$intro" >"$work/trace.out"
"$prefix/bin/tav-dump" "$intro" >"$work/dump.out" || fail "tav-dump exited with status $?"
cmp -s "$work/trace.out" "$work/dump.out" || fail "installed tav-dump and tv-na differ"
"$prefix/bin/tav-dump" --version | grep -q '^tav-dump (tavreader) ' || fail "tav-dump --version"
for page in tv-na tav-dump; do
  file=$(find "$prefix" -path "*/man1/$page.1" | head -n 1)
  [ -n "$file" ] || fail "no manual page $page.1"
  if command -v groff >/dev/null 2>&1; then
    warnings=$(groff -man -Tutf8 -ww -z "$file" 2>&1) || fail "$page.1: groff failed"
    [ -z "$warnings" ] || fail "$page.1: $warnings"
  fi
done
[ -f "$prefix/include/tav/natavro.h" ] || fail "no include/tav/natavro.h"
echo "programs and manual pages: ok"
echo "install test passed"
