#!/bin/sh
# musicxml-test.sh - tav-dump's MusicXML read by three engravers: MuseScore 3 (headless)
# engraves every example, the guide's piece and generated music (tav-gen --metered) to PNG with
# no error in its log, and its MIDI export agrees with ours; LilyPond (musicxml2ly, lilypond)
# engraves the examples and the piece; verovio in Node loads them all and its timemap agrees on
# the onsets. Our own checks (tests/musicxml/check.py) come first. musescore3, lilypond, Node
# and python3-mido are installed when run as root on Debian or Ubuntu, verovio by npm ci;
# where they cannot be, the test is skipped with the reason.
#
#   sh scripts/musicxml-test.sh [--gallery]
#
# --gallery also copies the examples' engravings into docs/gallery/. MUSICXML_FILES (500) is
# how many generated files; TAV_BUILD (build) the native build.
set -eu
cd "$(dirname "$0")/.."
native=${TAV_BUILD:-build}
count=${MUSICXML_FILES:-500}
out=$native/musicxml-test
gallery=false
[ "${1:-}" = --gallery ] && gallery=true
started=$(date +%s)

skip() {
  echo "musicxml-test.sh: SKIPPED, $1"
  exit 0
}

missing=""
command -v mscore3 >/dev/null 2>&1 || missing="$missing musescore3"
command -v musicxml2ly >/dev/null 2>&1 || missing="$missing lilypond"
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v npm >/dev/null 2>&1 || missing="$missing npm"
/usr/bin/python3 -c 'import mido' >/dev/null 2>&1 || missing="$missing python3-mido"
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "musicxml-test.sh: installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1 || true
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null 2>&1 ||
      skip "could not install:$missing"
  else
    skip "missing:$missing (install them, e.g. sudo apt-get install$missing)"
  fi
fi
node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 18 ? 0 : 1)' ||
  skip "Node $(node --version) is older than 18"
(cd tests/musicxml && npm ci --no-audit --no-fund --loglevel=error >/dev/null) ||
  skip "npm ci could not install verovio"

# tav-dump and the Python package (check.py reads the events through it).
built() {
  [ -x "$native/tools/tav-dump/tav-dump" ] &&
    ls "$native"/bindings/python/tavreader/_core* >/dev/null 2>&1
}
if ! built; then
  sh scripts/deps.sh
  sh scripts/python-deps.sh || true
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_PYTHON=AUTO >/dev/null
  cmake --build "$native" -j"$(nproc 2>/dev/null || echo 2)" --target tav-dump
  cmake --build "$native" -j"$(nproc 2>/dev/null || echo 2)" --target tavreader_python \
    >/dev/null 2>&1 || true
fi
built || skip "the Python package (its events tell notes in milliseconds) could not be built"
tav_dump=$(cd "$native/tools/tav-dump" && pwd)/tav-dump
export PYTHONPATH="$(cd "$native/bindings/python" && pwd)"

rm -rf "$out"
mkdir -p "$out/gen" "$out/xml" "$out/ly" "$out/png"
c++ -std=c++17 -O2 bench/tav-gen.cpp -o "$out/tav-gen"
i=1
while [ "$i" -le "$count" ]; do
  # 600 to 2600 bytes: pieces of one to three parts, four to twelve bars.
  "$out/tav-gen" --metered $((600 + (i * 397) % 2000)) "$i" >"$out/gen/g$i.tav"
  i=$((i + 1))
done
pieces="examples/*.tav tests/musicxml/must-hold.tav"

echo "musicxml-test.sh: our checks of $count generated files and the examples"
# shellcheck disable=SC2086
/usr/bin/python3 tests/musicxml/check.py --tav-dump "$tav_dump" --out "$out/xml" \
  $pieces "$out"/gen/*.tav >"$out/check.log" || { cat "$out/check.log"; exit 1; }
tail -1 "$out/check.log"

echo "musicxml-test.sh: MuseScore 3 engraves them and exports MIDI"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$out/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Jobs for MuseScore's -j: the examples at the gallery's size, trimmed to the music, and the
# generated files in two halves, one MuseScore each, at a small resolution.
/usr/bin/python3 - "$out" $pieces <<'PY'
import json, os, sys
out, pieces = sys.argv[1], sys.argv[2:]
def job(name, png):
    return {"in": os.path.join(out, "xml", name + ".musicxml"),
            "out": [os.path.join(out, png, name + ".png"),
                    os.path.join(out, "xml", name + ".ms.mid")]}
names = [os.path.splitext(os.path.basename(p))[0] for p in pieces]
json.dump([job(n, "png") for n in names], open(os.path.join(out, "job-pieces.json"), "w"))
gen = sorted(os.path.splitext(f)[0] for f in os.listdir(os.path.join(out, "gen")))
for k in (0, 1):
    json.dump([job(n, "gen") for n in gen[k::2]], open(os.path.join(out, "job-%d.json" % k), "w"))
PY
mkdir -p "$out/gen"
mscore3 -r 110 -T 12 -j "$out/job-pieces.json" >"$out/musescore-pieces.log" 2>&1 &
p0=$!
mscore3 -r 20 -j "$out/job-0.json" >"$out/musescore-0.log" 2>&1 &
p1=$!
mscore3 -r 20 -j "$out/job-1.json" >"$out/musescore-1.log" 2>&1 &
p2=$!
status=0
wait "$p0" || status=1
wait "$p1" || status=1
wait "$p2" || status=1
# An error line: "Error at line ...", a failed conversion or import, or a crash.
if grep -i -E 'error|fail|cannot|can.t|abort|segmentation' "$out"/musescore-*.log; then
  echo "musicxml-test.sh: MuseScore reported errors (logs in $out)"
  exit 1
fi
[ "$status" = 0 ] || { echo "musicxml-test.sh: MuseScore failed"; exit 1; }
# shellcheck disable=SC2086
/usr/bin/python3 tests/musicxml/check.py --tav-dump "$tav_dump" --out "$out/xml" --musescore-midi \
  $pieces "$out"/gen/*.tav >"$out/midi.log" || { cat "$out/midi.log"; exit 1; }
echo "MIDI of MuseScore against ours: $(tail -1 "$out/midi.log")"
png=$(ls "$out"/gen/*.png "$out"/png/*.png 2>/dev/null | wc -l)
echo "MuseScore: $png pages of PNG"

echo "musicxml-test.sh: LilyPond engraves the examples and the piece"
for p in $pieces; do
  name=$(basename "$p" .tav)
  if ! musicxml2ly --no-beaming -o "$out/ly/$name.ly" "$out/xml/$name.musicxml" \
      >"$out/ly/$name.musicxml2ly.log" 2>&1; then
    cat "$out/ly/$name.musicxml2ly.log"
    echo "musicxml-test.sh: musicxml2ly failed on $name"
    exit 1
  fi
  if ! (cd "$out/ly" && lilypond --png -dresolution=80 -o "$name" "$name.ly") \
      >"$out/ly/$name.lilypond.log" 2>&1 ||
      grep -i -E 'error|programming error' "$out/ly/$name.musicxml2ly.log" "$out/ly/$name.lilypond.log"; then
    cat "$out/ly/$name.lilypond.log"
    echo "musicxml-test.sh: LilyPond failed on $name"
    exit 1
  fi
done
echo "LilyPond: $(ls "$out"/ly/*.png | wc -l) pages of PNG"

echo "musicxml-test.sh: verovio loads them and plays the onsets"
names=""
for p in $pieces "$out"/gen/*.tav; do names="$names $(basename "$p" .tav)"; done
# shellcheck disable=SC2086
(cd tests/musicxml && node verovio.mjs "$(cd "$OLDPWD" && cd "$out/xml" && pwd)" $names) \
  >"$out/verovio.log" || { cat "$out/verovio.log"; exit 1; }
echo "verovio: $(tail -1 "$out/verovio.log")"

if $gallery; then
  mkdir -p docs/gallery
  rm -f docs/gallery/*.png
  for p in examples/*.tav; do
    name=$(basename "$p" .tav)
    for page in "$out/png/$name"*.png; do cp "$page" docs/gallery/; done
  done
  /usr/bin/python3 tests/musicxml/gallery.py .
  echo "musicxml-test.sh: docs/gallery/ and docs/gallery.md have the examples' engravings again"
fi
echo "musicxml-test.sh: passed in $(($(date +%s) - started)) s"
