#!/usr/bin/env python3
"""check_svg.py - SVG timelines of the score writer read by Python's XML parser: every
picture well-formed, its size as declared, every drawn shape inside it, and the notes,
chords, bar lines, tags and errors found by their classes and data attributes, for a table
of small documents, some of them with hostile bytes in names and arguments.

    check_svg.py SCORE_WRITE OUTDIR
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from score_files import INTRO_SCRIPT, classes, report, svg_root  # noqa: E402

FRACTION = re.compile(r"^-?\d+(/\d+)?$")

# Every byte a string argument can hold in the script: all but the line end and '"'.
HOSTILE = bytes(b for b in range(1, 256) if b not in (10, 34))

# name, script (bytes), expected: {"notes": set of (seq, key, start, end) of first pieces,
# "count": {class: number of elements}, "text": texts that must appear}
CASES = [
    ("intro", INTRO_SCRIPT.encode(),
     {"notes": {("0", "60", "0", "1/16"), ("0", "62", "1/16", "1/8"), ("0", "64", "1/8", "3/16"),
                ("0", "78", "3/16", "3/4"), ("0", "72", "3/4", "1"),
                ("0", "75", "3/4", "1"), ("0", "79", "3/4", "1"),
                ("0", "81", "1", "9/8"), ("0", "83", "9/8", "5/4")},
      "count": {"row": 1, "lane": 1, "chord": 1, "bar": 1, "tag": 3, "error": 0},
      "text": ['\\slur<dir="up", 1.5mm>', '\\clef<"treble">', "c1\u2013h2"]}),

    ("rows, lanes and errors", b"""err 2 1 1 Unknown character
seq
t \\instr s:Violin ; n g1 3 ; n a1 3 ; err 4 3 7 Unknown notename, replaced by rest.
endseq
seq
n c-1 6 ; |
endseq""",
     {"notes": {("0", "67", "0", "3"), ("0", "69", "3", "6"), ("1", "36", "0", "6")},
      "count": {"row": 2, "lane": 4, "note-cont": 2, "bar": 1, "error": 2},
      "text": ["Violin", "sequence 2", "line 1:1: Unknown character"]}),

    ("hostile bytes", b"seq\nt \\text s:\"" + HOSTILE + b"\" n=s:\"\xff\xfe<!--\"\n"
     b"t( \\x" + b" s:\"]]>&#0;\" ; n c1 ; )\nendseq",
     {"notes": {("0", "60", "0", "1/4")},
      "count": {"tag": 2},
      "text": []}),
]



def check(name, path, want):
    root, problems = svg_root(open(path, "rb").read())
    if root is None:
        return problems
    width, height = float(root.get("width")), float(root.get("height"))
    if root.get("viewBox") != "0 0 %s %s" % (root.get("width"), root.get("height")):
        problems.append("viewBox %s" % root.get("viewBox"))
    for el in root.iter():
        for a, limit in (("x", width), ("x1", width), ("x2", width), ("y", height),
                         ("y1", height), ("y2", height)):
            v = el.get(a)
            if v is not None and not v.endswith("%") and not -0.01 <= float(v) <= limit + 0.01:
                problems.append("%s %s=%s outside %gx%g" % (el.tag, a, v, width, height))
    found = classes(root)
    notes = set()
    for el in found.get("note", []):
        attrs = [el.get(k) for k in ("data-seq", "data-key", "data-start", "data-end")]
        if None in attrs or not all(FRACTION.match(v) for v in attrs):
            problems.append("note attributes %s" % attrs)
        notes.add(tuple(attrs))
        if float(el.get("width")) <= 0 or float(el.get("height")) <= 0:
            problems.append("empty note rectangle %s" % attrs)
    if notes != want["notes"]:
        problems.append("notes %s, expected %s" % (sorted(notes), sorted(want["notes"])))
    for c, n in want["count"].items():
        if len(found.get(c, [])) != n:
            problems.append("%d elements of class %s, expected %d" % (len(found.get(c, [])), c, n))
    texts = "\n".join(t for t in root.itertext())
    for t in want["text"]:
        if t not in texts:
            problems.append("no text %r" % t)
    return problems


def main():
    writer, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    failures = 0
    for i, (name, script, want) in enumerate(CASES):
        path = os.path.join(outdir, "case%d.svg" % i)
        title = "case \xff %d <&>" % i
        subprocess.run([writer, "svg", "-", path, title.encode("latin-1")], input=script,
                       check=True)
        problems = check(name, path, want)
        failures += report(name, problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
