#!/bin/sh
# format-check.sh - fails when a C or C++ source of the tree is not as clang-format (.clang-format)
# writes it; the generated parser is left out. Prints the files that differ.
set -eu
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing: clang-format"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1
    apt-get install -y -qq clang-format >/dev/null 2>&1 ||
      { echo "format-check.sh: could not install clang-format" >&2; exit 1; }
  else
    echo "format-check.sh: clang-format is missing; install it first, for example:" >&2
    echo "  sudo apt-get install clang-format" >&2
    exit 1
  fi
fi
git ls-files '*.c' '*.cpp' '*.h' '*.hpp' | grep -v '^reader/parser_t.cpp$' |
  xargs clang-format --dry-run --Werror
