#!/bin/sh
# test.sh - builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh --tests
sh scripts/python-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_TESTS=ON -DTAV_BUILD_PYTHON=AUTO >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 2)"
ctest --test-dir build --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
# The installed library, header and package files, used by two clients outside the tree.
sh scripts/install-test.sh
sh scripts/web-test.sh
# tav-dump's MusicXML engraved by MuseScore, LilyPond and verovio.
sh scripts/musicxml-test.sh
# The language server and the VS Code extension (nlohmann-json, Neovim, npm packages).
sh scripts/lsp-test.sh
