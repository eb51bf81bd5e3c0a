"""check_musicxml.py - tav-dump --format musicxml: the piece the guide's MusicXML section
promises, small cases of splitting, tuplets, tempo, voices and grace notes, the .mxl container,
and well-formed scores for every notation file of the tests.

    check_musicxml.py TAV_DUMP TV_NA OUT_DIR FILE_OR_DIR...   (tv-na is not used)
"""

import glob
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile
from fractions import Fraction

PIECE = (b"[ \\meter<3,4> \\key<-1> c d/8 e f#2/4 | {c/2,e,g} g/4 | "
         b"\\slur( a/12 h c2 ) d2/4 \\tie d2/8 e2 ]\n")

# What the piece is, note by note, worked out from the notation: (step, alter, octave,
# start and length in quarter notes, chord member). The key of one flat (F major) makes the
# F sharp and the B natural show their accidentals; c1 is C4, and the octave 2 of f#2 holds.
EXPECTED = [
    ("C", 0, 4, 0, 1, False), ("D", 0, 4, 1, Fraction(1, 2), False),
    ("E", 0, 4, Fraction(3, 2), Fraction(1, 2), False), ("F", 1, 5, 2, 1, False),
    ("C", 0, 5, 3, 2, False), ("E", 0, 5, 3, 2, True), ("G", 0, 5, 3, 2, True),
    ("G", 0, 5, 5, 1, False),
    ("A", 0, 5, 6, Fraction(1, 3), False), ("B", 0, 5, Fraction(19, 3), Fraction(1, 3), False),
    ("C", 0, 5, Fraction(20, 3), Fraction(1, 3), False),
    ("D", 0, 5, 7, 1, False), ("D", 0, 5, 8, Fraction(1, 2), False),
    ("E", 0, 5, Fraction(17, 2), Fraction(1, 2), False),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(tav_dump, *args, stdin=None):
    return subprocess.run([tav_dump, *args], input=stdin, capture_output=True)


def notes_of(root):
    """(element, step, alter, octave, start, length, member, measure number) in quarters."""
    out = []
    for part in root.findall("part"):
        divisions = None
        at = Fraction(0)
        for m in part.findall("measure"):
            start = Fraction(0)
            for el in m:
                if el.tag == "attributes" and el.find("divisions") is not None:
                    divisions = int(el.find("divisions").text)
                elif el.tag == "note":
                    d = Fraction(int(el.find("duration").text), divisions)
                    member = el.find("chord") is not None
                    if member:
                        here = start
                    else:
                        here = at
                        start = at
                        at += d
                    p = el.find("pitch")
                    alter = int(p.findtext("alter", "0"))
                    out.append((el, p.findtext("step"), alter, int(p.findtext("octave")), here, d,
                                member, m.get("number")))
                elif el.tag == "backup":
                    at -= Fraction(int(el.find("duration").text), divisions)
                elif el.tag == "forward":
                    at += Fraction(int(el.find("duration").text), divisions)
    return out


def check_piece(tav_dump, out):
    r = run(tav_dump, "--format", "musicxml", "-", stdin=PIECE)
    if r.returncode != 0:
        fail("the piece: exit %d %s" % (r.returncode, r.stderr))
        return None
    root = ET.fromstring(r.stdout)
    if root.tag != "score-partwise" or root.get("version") != "4.0":
        fail("the piece: root %s version %s" % (root.tag, root.get("version")))
    measures = root.findall("part/measure")
    if len(measures) != 3:
        fail("the piece: %d measures, not 3" % len(measures))
    first = measures[0].find("attributes")
    if first.findtext("key/fifths") != "-1":
        fail("the piece: fifths %s, not -1" % first.findtext("key/fifths"))
    if (first.findtext("time/beats"), first.findtext("time/beat-type")) != ("3", "4"):
        fail("the piece: no time signature of 3/4")
    if first.findtext("divisions") != "6":
        fail("the piece: %s divisions, not 6 (thirds and halves of a quarter)" %
             first.findtext("divisions"))
    for m in measures[1:]:
        if m.find("attributes/time") is not None:
            fail("the piece: measure %s writes a time signature again" % m.get("number"))
    notes = notes_of(root)
    got = [(n[1], n[2], n[3], n[4], n[5], n[6]) for n in notes]
    if got != EXPECTED:
        fail("the piece: notes %s, not %s" % (got, EXPECTED))
        return root
    # Every measure lasts 3 quarters.
    for number in ("1", "2", "3"):
        total = sum(n[5] for n in notes if n[7] == number and not n[6])
        if total != 3:
            fail("the piece: measure %s lasts %s quarters" % (number, total))
    el = [n[0] for n in notes]
    accidentals = [e.findtext("accidental") for e in el]
    if accidentals != [None, None, None, "sharp", None, None, None, None, None, "natural", None,
                       None, None, None]:
        fail("the piece: accidentals %s" % accidentals)
    for k in (8, 9, 10):
        tm = el[k].find("time-modification")
        if tm is None or (tm.findtext("actual-notes"), tm.findtext("normal-notes")) != ("3", "2") \
                or el[k].findtext("type") != "eighth":
            fail("the piece: note %d is no eighth of a triplet" % k)
    tuplets = [[t.get("type") for t in e.findall("notations/tuplet")] for e in el[8:11]]
    slurs = [[t.get("type") for t in e.findall("notations/slur")] for e in el[8:11]]
    if tuplets != [["start"], [], ["stop"]] or slurs != [["start"], [], ["stop"]]:
        fail("the piece: triplet bracket %s and slur %s over the triplet" % (tuplets, slurs))
    ties = [sorted(t.get("type") for t in e.findall("tie")) for e in el]
    want = [[]] * 11 + [["start"], ["stop"], []]
    if ties != want:
        fail("the piece: ties %s" % ties)
    if el[4].find("chord") is not None or el[5].find("chord") is None:
        fail("the piece: the chord is not one")
    return root


# Small cases, each worked out from the notation: (source, measures, notes), a note as (step,
# octave, start and length in quarter notes, type, dots, voice, ties, tuplet ratio or None,
# grace). A grace note has no length; times are those of the part's cursor.
CASES = [
    # A note longer than the bar: split at the bar line and tied; the last bar is short.
    (b"[ \\meter<2,4> c*3/4 ]", 2,
     [("C", 4, 0, 2, "half", 0, 1, ["start"], None, False),
      ("C", 4, 2, 1, "quarter", 0, 1, ["stop"], None, False)]),
    # Fifths of a whole: quarter notes of a quintuplet, 5 in the time of 4.
    (b"[ c/5 d ]", 1,
     [("C", 4, 0, Fraction(4, 5), "quarter", 0, 1, [], (5, 4), False),
      ("D", 4, Fraction(4, 5), Fraction(4, 5), "quarter", 0, 1, [], (5, 4), False)]),
    # 3/20 of a whole: a dotted eighth of the quintuplet (3/20 * 5/4 = 3/16).
    (b"[ c*3/20 ]", 1, [("C", 4, 0, Fraction(3, 5), "eighth", 1, 1, [], (5, 4), False)]),
    # 5/16: no dotted note has it, so a quarter tied to a sixteenth.
    (b"[ c*5/16 ]", 1,
     [("C", 4, 0, 1, "quarter", 0, 1, ["start"], None, False),
      ("C", 4, 1, Fraction(1, 4), "16th", 0, 1, ["stop"], None, False)]),
    # Half a second at 60 quarters a minute is an eighth; the quarter after it follows it.
    (b"[ \\tempo<60> c*500ms d/4 ]", 1,
     [("C", 4, 0, Fraction(1, 2), "eighth", 0, 1, [], None, False),
      ("D", 4, Fraction(1, 2), 1, "quarter", 0, 1, [], None, False)]),
    # A chord of two lengths: the longer in the line, the shorter in a second voice.
    (b"[ {c/2, e/4} ]", 1,
     [("C", 4, 0, 2, "half", 0, 1, [], None, False),
      ("E", 4, 0, 1, "quarter", 0, 2, [], None, False)]),
    # A grace note takes no time: the note after it (a 16th too, which it inherits) starts at 0.
    (b"[ \\grace( d/16 ) c ]", 1,
     [("D", 4, 0, 0, "16th", 0, 1, [], None, True),
      ("C", 4, 0, Fraction(1, 4), "16th", 0, 1, [], None, False)]),
    # An octave line: the note sounds, and is written at, an octave above c1.
    (b"[ \\oct( c ) ]", 1, [("C", 5, 0, 1, "quarter", 0, 1, [], None, False)]),
]


def check_cases(tav_dump):
    for source, measures, expected in CASES:
        r = run(tav_dump, "--format", "musicxml", "-", stdin=source)
        root = ET.fromstring(r.stdout)
        got_measures = len(root.findall("part/measure"))
        if got_measures != measures:
            fail("%s: %d measures, not %d" % (source, got_measures, measures))
        got = []
        divisions = int(root.findtext("part/measure/attributes/divisions"))
        at = Fraction(0)
        for m in root.findall("part/measure"):
            for el in m:
                if el.tag in ("backup", "forward"):
                    d = Fraction(int(el.findtext("duration")), divisions)
                    at += -d if el.tag == "backup" else d
                if el.tag != "note" or el.find("rest") is not None:
                    continue
                grace = el.find("grace") is not None
                d = Fraction(0) if grace else Fraction(int(el.findtext("duration")), divisions)
                tm = el.find("time-modification")
                ratio = None if tm is None else (int(tm.findtext("actual-notes")),
                                                 int(tm.findtext("normal-notes")))
                got.append((el.findtext("pitch/step"), int(el.findtext("pitch/octave")), at, d,
                            el.findtext("type"), len(el.findall("dot")),
                            int(el.findtext("voice")),
                            sorted(t.get("type") for t in el.findall("tie")), ratio, grace))
                at += d
        if got != expected:
            fail("%s: notes %s, not %s" % (source, got, expected))


# The ids of the <note> elements in the order written: n and the byte offset of the note's name
# in the source; a later piece of a split note adds how many divisions after the note's start
# it lies; a rest that only fills a measure has none.
ID_CASES = [
    # The guide's piece: the chord's notes by their own names, "{" at 39 being none.
    (PIECE, ["n23", "n25", "n29", "n31", "n40", "n44", "n46", "n49", "n62", "n67", "n69",
             "n74", "n84", "n89"]),
    # Whole notes in 2/4 (one division a quarter): each is split at the bar line, its second
    # half two divisions on.
    (b"[ \\meter<2,4> c/2 d/1 e ]", ["n14", "n18", "n18-2", "n22", "n22-2"]),
    # 5/8 is a half tied to an eighth (two divisions a quarter), four divisions on.
    (b"[ c*5/8 d*3/8 ]", ["n2", "n2-4", "n8"]),
    # The second part ends a measure early: the whole-measure rest that fills it has no id.
    (b"{ [ c/1 d/1 ], [ e/1 ] }", ["n4", "n8", "n17", None]),
    # A written rest has its id; the chord's quarter goes to voice 2 after the line.
    (b"[ c _/4 {e/2,g/4} ]", ["n2", "n4", "n9", "n13"]),
]


def check_ids(tav_dump):
    for source, expected in ID_CASES:
        r = run(tav_dump, "--format", "musicxml", "-", stdin=source)
        got = [el.get("id") for el in ET.fromstring(r.stdout).iter("note")]
        if got != expected:
            fail("%s: note ids %s, not %s" % (source, got, expected))


def check_note_ids(path, root):
    """Every sounding note has an id, unique in the score, at a note's name in the source."""
    with open(path, "rb") as f:
        source = f.read().replace(b"\r", b"")
    seen = set()
    for el in root.iter("note"):
        i = el.get("id")
        if i is None:
            if el.find("pitch") is not None:
                fail("%s: a note without an id" % path)
                return
            continue
        if i in seen:
            fail("%s: the note id %s twice" % (path, i))
            return
        seen.add(i)
        offset = int(i[1:].split("-")[0])
        if not i.startswith("n") or not source[offset:offset + 1].isalpha() and \
                source[offset:offset + 1] != b"_":
            fail("%s: the note id %s names no note" % (path, i))
            return


def check_mxl(tav_dump, out):
    src = os.path.join(out, "piece.tav")
    with open(src, "wb") as f:
        f.write(PIECE)
    text = run(tav_dump, "--format", "musicxml", src).stdout
    path = os.path.join(out, "piece.mxl")
    r = run(tav_dump, "--format", "musicxml", "--output", path, src)
    if r.returncode != 0:
        if b"without libzip" in r.stderr:
            print("SKIP: .mxl, this tav-dump was built without libzip")
            return
        fail(".mxl: exit %d %s" % (r.returncode, r.stderr))
        return
    with zipfile.ZipFile(path) as z:
        infos = z.infolist()
        if infos[0].filename != "mimetype" or infos[0].compress_type != zipfile.ZIP_STORED or \
                z.read("mimetype") != b"application/vnd.recordare.musicxml":
            fail(".mxl: the mimetype entry does not come first, stored")
        container = ET.fromstring(z.read("META-INF/container.xml"))
        rootfile = container.find("rootfiles/rootfile")
        if rootfile is None or rootfile.get("full-path") != "score.musicxml":
            fail(".mxl: the container names no score.musicxml")
        elif z.read("score.musicxml") != text:
            fail(".mxl: the score in the archive is not the uncompressed one")
        if z.getinfo("score.musicxml").compress_type != zipfile.ZIP_DEFLATED:
            fail(".mxl: the score is not deflated")
    again = os.path.join(out, "again.mxl")
    run(tav_dump, "--format", "musicxml", "--output", again, src)
    if open(again, "rb").read() != open(path, "rb").read():
        fail(".mxl: two runs give different bytes")


def check_side_by_side(tav_dump, out):
    """A score of many parts streamed (its parts written by several threads, in runs of a few
    hundred parts) is the score made whole for the .mxl: the same bytes, the parts in their
    order, and each part's own tremolo strokes."""
    parts = 1200
    seqs = []
    for k in range(parts):
        if k % 97 == 0:
            seqs.append(b"[ \\trem<%d>( c d ) e f | g/2 a ]" % (1 + k // 97 % 4))
        elif k % 5 == 0:
            seqs.append(b"[ \\trem c d/8 e f*3/8 | {c/2,e} g ]")
        else:
            seqs.append(b"[ c%d d e f | g/%d a ]" % (k % 3, 2 + k % 3))
    src = os.path.join(out, "parts.tav")
    with open(src, "wb") as f:
        f.write(b"{ " + b",\n".join(seqs) + b" }\n")
    text = run(tav_dump, "--format", "musicxml", src).stdout
    root = ET.fromstring(text)
    if [p.get("id") for p in root.findall("part")] != ["P%d" % (k + 1) for k in range(parts)]:
        fail("side by side: the parts are not P1 to P%d in order" % parts)
    # Each part's tremolo strokes are its own: \trem<n>'s, or 3.
    for k in (0, 5, 97, 200, 1164, 1195):
        got = {t.text for t in root.findall("part[%d]//tremolo" % (k + 1))}
        want = {str(1 + k // 97 % 4) if k % 97 == 0 else "3"}
        if got != want:
            fail("side by side: part %d has tremolo strokes %s, not %s" % (k + 1, got, want))
    path = os.path.join(out, "parts.mxl")
    r = run(tav_dump, "--format", "musicxml", "--output", path, src)
    if r.returncode != 0:
        if b"without libzip" not in r.stderr:
            fail("side by side: .mxl exit %d %s" % (r.returncode, r.stderr))
        return
    with zipfile.ZipFile(path) as z:
        if z.read("score.musicxml") != text:
            fail("side by side: the streamed score is not the one made whole")


def check_usage(tav_dump, out):
    src = os.path.join(out, "piece.tav")
    for args, why in ((["--format", "musicxml", src, src], "two files"),
                      (["--format", "musicxml", "--output", os.path.join(out, "x.tav"), src],
                       "a notation file as the output"),
                      (["--check", "--format", "musicxml", src], "--check")):
        r = run(tav_dump, *args)
        if r.returncode != 2:
            fail("usage with %s: exit %d, not 2" % (why, r.returncode))


def check_every_file(tav_dump, paths):
    count = 0
    for path in paths:
        r = run(tav_dump, "--format", "musicxml", path)
        if r.returncode not in (0, 1):
            fail("%s: exit %d %s" % (path, r.returncode, r.stderr[-200:]))
            continue
        if r.returncode == 1 and not r.stderr:
            fail("%s: exit 1 without a message" % path)
        try:
            root = ET.fromstring(r.stdout)
        except ET.ParseError as e:
            fail("%s: not well-formed: %s" % (path, e))
            continue
        counts = {len(p.findall("measure")) for p in root.findall("part")}
        if len(counts) != 1 or 0 in counts:
            fail("%s: parts of %s measures" % (path, sorted(counts)))
        check_note_ids(path, root)
        ids = [p.get("id") for p in root.findall("part-list/score-part")]
        if ids != [p.get("id") for p in root.findall("part")]:
            fail("%s: the part list does not name the parts" % path)
        count += 1
    return count


def main():
    tav_dump, out = sys.argv[1], sys.argv[3]
    os.makedirs(out, exist_ok=True)
    paths = []
    for a in sys.argv[4:]:
        paths += sorted(glob.glob(os.path.join(a, "**", "*.tav"), recursive=True)) \
            if os.path.isdir(a) else [a]
    check_piece(tav_dump, out)
    check_cases(tav_dump)
    check_ids(tav_dump)
    check_mxl(tav_dump, out)
    check_side_by_side(tav_dump, out)
    check_usage(tav_dump, out)
    n = check_every_file(tav_dump, paths)
    print("%d files written as MusicXML" % n)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
