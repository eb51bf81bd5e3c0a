#!/bin/sh
# deps.sh - makes sure the build tools are present; installs missing ones when run as root
# on Debian or Ubuntu, and says what to install otherwise.
# A build needs CMake and a C++ compiler only: the parser's driver is checked in. The tests
# and the fuzz targets generate drivers from the grammar, with bison and a Python script.
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v c++ >/dev/null 2>&1 || command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v make >/dev/null 2>&1 || command -v ninja >/dev/null 2>&1 || missing="$missing make"
generator() {
  command -v bison >/dev/null 2>&1 || missing="$missing bison"
  command -v python3 >/dev/null 2>&1 || missing="$missing python3"
}
case "${1:-}" in
  --tests)
    generator
    [ -f /usr/include/gtest/gtest.h ] || [ -f /usr/local/include/gtest/gtest.h ] ||
      missing="$missing libgtest-dev"
    # The MIDI files of the tests are read back by mido, with the system's Python.
    /usr/bin/python3 -c 'import mido' >/dev/null 2>&1 || missing="$missing python3-mido"
    # tav-dump writes compressed MusicXML (.mxl) through libzip, found by pkg-config.
    [ -f /usr/include/zip.h ] || missing="$missing libzip-dev"
    command -v pkg-config >/dev/null 2>&1 || missing="$missing pkg-config"
    # tav-dump --format sqlite and its tests: the library and the sqlite3 shell.
    [ -f /usr/include/sqlite3.h ] || missing="$missing libsqlite3-dev"
    command -v sqlite3 >/dev/null 2>&1 || missing="$missing sqlite3"
    ;;
  --fuzz)  # clang with its libFuzzer and sanitizer runtimes
    generator
    command -v clang++ >/dev/null 2>&1 || missing="$missing clang"
    ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
      ls /usr/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
      missing="$missing libclang-rt-dev"
    ;;
esac
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null 2>&1
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing >/dev/null 2>&1 || { echo "could not install:$missing" >&2; exit 1; }
  exit 0
fi
echo "missing build tools:$missing" >&2
echo "install them first, for example: sudo apt-get install$missing" >&2
exit 1
