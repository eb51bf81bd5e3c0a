#!/bin/sh
# format-check.sh - fails when a C or C++ source of the tree is not as clang-format (.clang-format)
# writes it; the generated parser is left out. Prints the files that differ.
set -eu
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null 2>&1 || { echo "format-check.sh: clang-format is missing" >&2; exit 1; }
git ls-files '*.c' '*.cpp' '*.h' '*.hpp' | grep -v '^reader/parser_t.cpp$' |
  xargs clang-format --dry-run --Werror
