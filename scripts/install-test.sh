#!/bin/sh
# install-test.sh - installs tavreader into temporary prefixes, once as a static and once as a
# shared library, and uses each installed copy the way other projects do: C programs built with
# pkg-config (one of the existing interface, one of the reader object), a C-only CMake project
# and a C++ program built with find_package(tavreader), all outside the source tree, run on
# examples/intro.tav and compared with tests/install/*.out. The shared library must export
# nothing but the interface; the installed programs (with tav-dump's modules) and manual pages
# are checked too.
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

# Only copies of the clients are built: nothing of the source tree is on their include paths.
mkdir "$work/src"
cp "$root/tests/install/client.c" "$root/tests/install/client.cpp" "$root/tests/install/reader.c" \
  "$root/tests/install/CMakeLists.txt" "$work/src/"
cp -r "$root/tests/install/c-project" "$work/src/"
intro=$work/intro.tav
cp "$root/examples/intro.tav" "$intro"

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

# The library exports its interface and nothing else.
symbols() {  # library
  nm -D --defined-only "$1" | awk '$2 ~ /^[TDBRVW]$/ { print $3 }' |
    grep -v -E '^(_init|_fini|_edata|_end|__bss_start)$' | sort
}

for kind in static shared; do
  shared=OFF
  [ "$kind" = shared ] && shared=ON
  prefix=$work/prefix-$kind
  step "$kind: configure, build and install into $prefix"
  cmake -S "$root" -B "$work/build-$kind" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_TESTS=OFF \
    -DBUILD_SHARED_LIBS=$shared >/dev/null
  cmake --build "$work/build-$kind" -j"$jobs" >/dev/null
  cmake --install "$work/build-$kind" --prefix "$prefix" >/dev/null
  libdir=$(dirname "$(find "$prefix" -name tavreader.pc | head -n 1)")/..
  pcdir=$libdir/pkgconfig
  [ -f "$pcdir/tavreader.pc" ] || fail "no tavreader.pc under $prefix"
  export LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

  if [ "$kind" = shared ]; then
    step "shared: exported symbols"
    lib=$(find "$prefix" -name 'libtavreader.so.*.*' | head -n 1)
    [ -n "$lib" ] || fail "no libtavreader.so under $prefix"
    symbols "$lib" >"$work/symbols"
    cat "$work/symbols"
    other=$(grep -v -E '^(tav_|na_)' "$work/symbols" || true)
    [ -z "$other" ] || fail "the shared library exports more than its interface: $other"
    grep -q '^tav_reader_create$' "$work/symbols" || fail "tav_reader_create is not exported"
    grep -q '^na_parseTAVFile$' "$work/symbols" || fail "na_parseTAVFile is not exported"
    # The library needs the C and C++ runtimes and nothing else (no maths library either:
    # loading one costs every program about 0.4 MB of resident memory).
    needed=$(readelf -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    echo "needs: $needed"
    for so in $needed; do
      case $so in libc.so.* | libstdc++.so.* | libgcc_s.so.* | ld-linux*) ;;
      *) fail "the shared library needs $so" ;;
      esac
    done
    for declared in $(sed -n 's/^TAV_API [^(]* \**\([a-z_A-Z]*\)(.*/\1/p' \
        "$root/include/tav/reader.h" "$root/include/tav/natavro.h"); do
      grep -q "^$declared\$" "$work/symbols" || fail "$declared is declared but not exported"
    done
  fi

  step "$kind: C clients with pkg-config"
  # shellcheck disable=SC2046
  cc -std=c99 -Wall -Wextra -Werror -o "$work/client-c-$kind" "$work/src/client.c" \
    $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavreader)
  # shellcheck disable=SC2046
  cc -std=c99 -Wall -Wextra -Werror -o "$work/reader-c-$kind" "$work/src/reader.c" \
    $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavreader)

  step "$kind: a C-only CMake project and a C++ one with find_package(tavreader)"
  cmake -S "$work/src/c-project" -B "$work/c-build-$kind" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="-Wall -Wextra -Werror" >/dev/null
  cmake --build "$work/c-build-$kind" >/dev/null
  cmake -S "$work/src" -B "$work/client-build-$kind" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/client-build-$kind" >/dev/null

  step "$kind: run them on examples/intro.tav"
  check client-c-$kind "$root/tests/install/client-c.out" "$work/client-c-$kind" "$intro"
  check reader-c-$kind "$root/tests/install/reader.out" "$work/reader-c-$kind" "$intro"
  check c-project-$kind "$root/tests/install/reader.out" "$work/c-build-$kind/client-reader" "$intro"
  check client-cxx-$kind "$root/tests/install/client-cxx.out" \
    "$work/client-build-$kind/client-cxx" "$intro"
  # The README's example, as a new user would copy it.
  awk '/^## The interface in a few lines/ { on = 1 } on && /^```c$/ { code = 1; next }
       code && /^```$/ { exit } code { print }' "$root/README.md" >"$work/src/notes.c"
  [ -s "$work/src/notes.c" ] || fail "no C example in the README"
  # shellcheck disable=SC2046
  cc -Wall -Wextra -Werror -o "$work/notes-$kind" "$work/src/notes.c" \
    $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavreader)
  [ "$("$work/notes-$kind" "$intro")" = "9 notes, ok" ] || fail "the README's example"
  echo "readme-example-$kind: ok"
  if [ "$kind" = shared ]; then
    ldd "$work/reader-c-$kind" | grep -q "libtavreader.so" || fail "not linked with the shared library"
  fi

  step "$kind: installed programs and manual pages"
  "$prefix/bin/tv-na" "$intro" >"$work/trace.out"
  "$prefix/bin/tav-dump" "$intro" >"$work/dump.out" || fail "tav-dump exited with status $?"
  cmp -s "$work/trace.out" "$work/dump.out" || fail "installed tav-dump and tv-na differ"
  "$prefix/bin/tav-dump" --version | grep -q '^tav-dump (tavreader) ' || fail "tav-dump --version"
  # The formats in modules, where the build has their libraries: the installed program finds
  # its installed modules.
  if "$prefix/bin/tav-dump" --format sqlite --output "$work/corpus.db" "$intro" 2>"$work/err"; then
    [ "$(head -c 15 "$work/corpus.db")" = "SQLite format 3" ] || fail "tav-dump --format sqlite"
    echo "sqlite module: ok"
  else
    grep -q "without SQLite" "$work/err" || { cat "$work/err"; fail "tav-dump --format sqlite"; }
  fi
  if "$prefix/bin/tav-dump" --format musicxml --output "$work/score.mxl" "$intro" 2>"$work/err"; then
    [ "$(head -c 2 "$work/score.mxl")" = "PK" ] || fail "tav-dump .mxl"
    echo "mxl module: ok"
  else
    grep -q "without libzip" "$work/err" || { cat "$work/err"; fail "tav-dump .mxl"; }
  fi
  for page in tv-na tav-dump; do
    file=$(find "$prefix" -path "*/man1/$page.1" | head -n 1)
    [ -n "$file" ] || fail "no manual page $page.1"
    if command -v groff >/dev/null 2>&1; then
      warnings=$(groff -man -Tutf8 -ww -z "$file" 2>&1) || fail "$page.1: groff failed"
      [ -z "$warnings" ] || fail "$page.1: $warnings"
    fi
  done
  for header in reader.h reader.hpp natavro.h export.h; do
    [ -f "$prefix/include/tav/$header" ] || fail "no include/tav/$header"
  done
  echo "$kind: programs, headers and manual pages: ok"
done
echo "install test passed"
