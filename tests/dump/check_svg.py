#!/usr/bin/env python3
"""check_svg.py - SVG timelines written by tav-dump from real notation files, read by Python's
XML parser: every picture well-formed UTF-8 with an svg root, the notes found by their
classes and data attributes where the files put them, chords, bar lines, tags and error marks
counted, the title; the same bytes to standard output and to --output; standard input; the
exit status and error lines of a file with errors.

    check_svg.py TAV_DUMP EXAMPLES_DIR INPUTS_DIR OUTDIR
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from score_files import classes, svg_root  # noqa: E402


# folder ("examples" or "inputs"), file, exit status, error stream, expected:
# notes: {(seq, key, start, end, chord, voice, absolute)} of the notes' first pieces,
# count: {class: number of elements}, text: texts the picture must hold,
# errors: [(line, column, code)] of the error marks, in order.
CASES = [
    # c/16, d and e of 1/16, f#2 3/8 dotted (9/16: to 3/4), the chord c2 e&2 g2 of 1/4, a/8
    # and b (= h) in octave 2; the rest at the end is a gap. One bar line, three other tags.
    ("examples", "intro.tav", 0, "",
     {"notes": {("0", "60", "0", "1/16", None, None, None),
                ("0", "62", "1/16", "1/8", None, None, None),
                ("0", "64", "1/8", "3/16", None, None, None),
                ("0", "78", "3/16", "3/4", None, None, None),
                ("0", "72", "3/4", "1", "0", "0", None),
                ("0", "75", "3/4", "1", "0", "1", None),
                ("0", "79", "3/4", "1", "0", "2", None),
                ("0", "81", "1", "9/8", None, None, None),
                ("0", "83", "9/8", "5/4", None, None, None)},
      "count": {"lane": 1, "chord": 1, "bar": 1, "tag": 3, "error": 0},
      "text": ["intro.tav"],
      "errors": []}),

    # Two sequences. The chord at 5/8 holds c (inheriting d's 1/4 dotted: 3/8), e/2 and
    # g*3/8 double-dotted (21/32: to 41/32); e*500ms after it is an absolute 1/2.
    # f# and g& of the second sequence are both key 66. Six tags, no bar line.
    ("inputs", "c-segments.tav", 0, "",
     {"notes": {("0", "60", "0", "1/4", None, None, None),
                ("0", "62", "1/4", "5/8", None, None, None),
                ("0", "60", "5/8", "1", "0", "0", None),
                ("0", "64", "5/8", "9/8", "0", "1", None),
                ("0", "67", "5/8", "41/32", "0", "2", None),
                ("0", "64", "41/32", "57/32", None, None, "1"),
                ("1", "66", "0", "1/4", None, None, None),
                ("1", "66", "1/4", "1/2", None, None, None)},
      "count": {"lane": 2, "chord": 1, "bar": 0, "tag": 6, "error": 0},
      "text": ["c-segments.tav"],
      "errors": []}),

    # The errors of check-lexical.tav (their columns are worked out in CMakeLists.txt):
    # es and bes are rests, so only c, d and f are drawn, at 0, 1/4 and 3/4.
    ("inputs", "check-lexical.tav", 1,
     "check-lexical.tav:2:5: Unknown character [unknown_character]\n"
     "check-lexical.tav:3:9: '*)' missing. [comment_marker]\n"
     "check-lexical.tav:3:3: Unknown notename, replaced by rest. [unknown_note_name]\n"
     "check-lexical.tav:4:2: Unknown character [unknown_character]\n"
     "check-lexical.tav:4:4: Unknown notename, replaced by rest. [unknown_note_name]\n",
     {"notes": {("0", "60", "0", "1/4", None, None, None),
                ("0", "62", "1/4", "1/2", None, None, None),
                ("0", "65", "3/4", "1", None, None, None)},
      "count": {"lane": 1, "error": 5},
      "text": [],
      "errors": [("2", "5", "unknown_character"), ("3", "9", "comment_marker"),
                 ("3", "3", "unknown_note_name"), ("4", "2", "unknown_character"),
                 ("4", "4", "unknown_note_name")]}),
]



def check_picture(data, want):
    root, problems = svg_root(data)
    if root is None:
        return problems
    found = classes(root)
    notes = set()
    for el in found.get("note", []):
        notes.add(tuple(el.get(k) for k in ("data-seq", "data-key", "data-start", "data-end",
                                            "data-chord", "data-voice", "data-absolute")))
    if notes != want["notes"]:
        problems.append("notes %s, expected %s" % (sorted(notes, key=str),
                                                   sorted(want["notes"], key=str)))
    for c, n in want["count"].items():
        if len(found.get(c, [])) != n:
            problems.append("%d elements of class %s, expected %d"
                            % (len(found.get(c, [])), c, n))
    errors = [(el.get("data-line"), el.get("data-column"), el.get("data-code"))
              for el in found.get("error", [])]
    if errors != want["errors"]:
        problems.append("error marks %s, expected %s" % (errors, want["errors"]))
    texts = "\n".join(root.itertext())
    for t in want["text"]:
        if t not in texts:
            problems.append("no text %r" % t)
    return problems


def run(cmd, cwd, stdin=None):
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
        return subprocess.run(cmd, cwd=cwd, stdin=f, capture_output=True, timeout=60)


def main():
    dump, examples, inputs, outdir = (os.path.abspath(a) for a in sys.argv[1:5])
    folders = {"examples": examples, "inputs": inputs}
    os.makedirs(outdir, exist_ok=True)
    failures = 0
    for folder, name, status, err, want in CASES:
        cwd = folders[folder]
        out = os.path.join(outdir, name + ".svg")
        problems = []
        to_stdout = run([dump, "--format", "svg", name], cwd)
        to_file = run([dump, "--format=svg", "--output", out, name], cwd)
        to_dash = run([dump, "--output=-", "--format", "svg", name], cwd)
        for how, p in (("standard output", to_stdout), ("--output", to_file),
                       ("--output -", to_dash)):
            if p.returncode != status:
                problems.append("%s: exit status %d, expected %d" % (how, p.returncode, status))
            if p.stderr.decode() != err:
                problems.append("%s: error stream %r" % (how, p.stderr.decode()))
        if to_file.stdout:
            problems.append("--output: %d bytes on standard output" % len(to_file.stdout))
        with open(out, "rb") as f:
            written = f.read()
        if written != to_stdout.stdout or to_dash.stdout != to_stdout.stdout:
            problems.append("the file, standard output and --output - differ")
        problems += check_picture(written, want)
        for q in problems:
            print("FAIL %s: %s" % (name, q))
        failures += bool(problems)
        if not problems:
            print("ok   %s" % name)

    # Standard input is drawn like the file, under the title "standard input".
    p = run([dump, "--format", "svg"], outdir, stdin=os.path.join(examples, "intro.tav"))
    want = dict(CASES[0][4], text=["standard input"])
    problems = ["exit status %d" % p.returncode] if p.returncode else []
    problems += check_picture(p.stdout, want)
    if b"intro.tav" in p.stdout:
        problems.append("the file's name in a picture of standard input")
    for q in problems:
        print("FAIL standard input: %s" % q)
    failures += bool(problems)
    if not problems:
        print("ok   standard input")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
