"""test_tables.py - notes, tags and errors as tables: every note of every golden input and
example as tav-dump's JSON lines give it, the tags with their ranges and arguments, a corpus
read on several threads the same as on one, files that cannot be read as rows of the errors
table; and the document's tree and attributes, which never raise.
"""

import math
import os
import pathlib
from fractions import Fraction

import pytest

import tavjson
import tavreader as tav
from conftest import SOURCE_DIR

pd = pytest.importorskip("pandas")
np = pytest.importorskip("numpy")

FILES = sorted((SOURCE_DIR / "tests" / "golden").rglob("*.tav"))
FILES += sorted((SOURCE_DIR / "examples").glob("*.tav"))
FILES += sorted((SOURCE_DIR / "tests" / "dump" / "inputs").glob("*.tav"))


def case_id(path):
    return str(path.relative_to(SOURCE_DIR))


def expected_tables(objects):
    """The rows of the notes and tags tables, worked out from the JSON lines by the rules:
    sequences and chords counted from 0 in the file, voices from 0 in their chord, the MIDI
    key 12 (octave + 4) + pitch class + accidentals clamped to 0 ... 127, onsets in quarters."""
    notes, tags, open_tags = [], [], {}
    sequence, chords, chord, voice = -1, 0, -1, -1
    for o in objects:
        event = o["event"]
        if event == "sequence":
            sequence += 1
            chord = voice = -1
        elif event == "chord":
            chord, voice = chords, -1
            chords += 1
        elif event == "voice":
            voice += 1
        elif event == "chordEnd":
            chord = voice = -1
        elif event == "note":
            pc, octave, acc = o["pc"], o["oct"], o["acc"]
            key = -1 if pc < 0 else min(127, max(0, 12 * (octave + 4) + pc + acc))
            (pn, pd_), (dn, dd) = o["pos"], o["dur"]
            notes.append((sequence, chord, voice, pc, octave, acc, key, pn, pd_, dn, dd,
                          o["dots"], 4 * pn / pd_))
        elif event == "tagStart":
            pn, pd_ = o["pos"]
            row = [sequence, o["tagno"], o["name"], o["no"], pn, pd_, pn, pd_, ()]
            open_tags[o["tagno"]] = row
            tags.append(row)
        elif event == "tagAdd" and o["tagno"] in open_tags:
            open_tags[o["tagno"]][8] = tuple(a["value"] for a in o["args"])
        elif event == "tagEnd" and o["tagno"] in open_tags:
            open_tags.pop(o["tagno"])[6:8] = o["pos"]
    return notes, [tuple(t) for t in tags]


NOTE_CHECKED = ["sequence", "chord", "voice", "pitch_class", "octave", "accidentals",
                "midi_key", "position_num", "position_den", "duration_num", "duration_den",
                "dots", "onset"]
TAG_CHECKED = ["sequence", "tagno", "name", "number", "position_num", "position_den",
               "end_num", "end_den", "args"]


def same_value(a, b):
    if isinstance(a, float) and isinstance(b, (float, str)):
        return tavjson.real(a) == b or (isinstance(b, float) and math.isclose(a, b))
    return a == b


@pytest.mark.parametrize("path", FILES, ids=case_id)
def test_tables_as_dump(path, tav_dump):
    _, objects = tavjson.dump_jsonl(tav_dump, path)
    notes, tags = expected_tables(objects)
    frame = tav.notes_frame(path)
    assert list(frame.columns) == list(tav.NOTE_COLUMNS)
    assert [tuple(r) for r in frame[NOTE_CHECKED].itertuples(index=False)] == notes
    got = [tuple(r) for r in tav.tags_frame(path)[TAG_CHECKED].itertuples(index=False)]
    assert len(got) == len(tags)
    for g, t in zip(got, tags):
        assert g[:8] == t[:8] and len(g[8]) == len(t[8])
        assert all(same_value(a, b) for a, b in zip(g[8], t[8]))


def quarters_by_rule(num, den, dots):
    """A note's time in quarters: the written duration times 1, 3/2 or 7/4 for 0, 1 or 2 dots
    (any other count as none), in lowest terms with a positive denominator, each term then
    narrowed modulo 2**32 as the reader keeps them; a zero denominator takes none."""
    k = dots if 0 <= dots <= 2 else 0
    n, d = (1, 3, 7)[k] * num, (1, 2, 4)[k] * den
    if d == 0:
        return 0.0
    f = Fraction(n, d)
    n, d = ((v + 2**31) % 2**32 - 2**31 for v in (f.numerator, f.denominator))
    return 0.0 if d == 0 else 4 * n / d


# Durations whose dotted terms stay in 32 bits, leave them (a denominator of 2**32 - 1 is
# -1 as written; 7 / (4 * 1000000007) and 3 / (2 * (2**31 - 1)) are narrowed; 7 / 2**32 has
# the denominator 0), a zero over a negative denominator, and milliseconds, which take none.
DURATIONS = ("c d/8 e.. {c/2, e&, g.} h-1 _ empty f##2*500ms g/3. a/4294967295 "
             "b/1000000007.. c/0 d0/4294967295 e3/2147483647. c/1073741824.. f*0/4294967295")
ABSOLUTE_PER_LINE = 1


def test_quarters_by_rule():
    arrays = tav.notes_arrays(("[ %s ]" % DURATIONS).encode())
    got = list(zip(arrays["duration_num"].tolist(), arrays["duration_den"].tolist(),
                   arrays["dots"].tolist(), arrays["absolute"].tolist(),
                   arrays["quarters"].tolist()))
    assert sum(a for _, _, _, a, _ in got) == ABSOLUTE_PER_LINE
    for num, den, dots, absolute, quarters in got:
        assert quarters == (0.0 if absolute else quarters_by_rule(num, den, dots))
        assert math.copysign(1, quarters) == 1 or quarters != 0  # never -0.0
    assert [q for *_, q in got][-5:] == [0.0, -4.0, -6.0, 0.0, 0.0]


def test_large_table_as_dump(tmp_path, tav_dump):
    """Enough notes for the columns to grow many times, into pages mapped for them, and to be
    derived in many blocks: every row as the dump has it."""
    lines = 15000  # 270,000 notes: the 4-byte columns pass 1 MB (2**18 rows)
    path = tmp_path / "large.tav"
    path.write_text("{ %s }\n" % ",\n".join(["[ %s ]" % DURATIONS] * lines))
    _, objects = tavjson.dump_jsonl(tav_dump, path)
    notes, _ = expected_tables(objects)
    frame = tav.notes_frame(path)
    assert len(frame) == len(notes) > 2**18
    assert [tuple(r) for r in frame[NOTE_CHECKED].itertuples(index=False)] == notes
    duration = [(o["dur"][0], o["dur"][1], o["dots"]) for o in objects if o["event"] == "note"]
    absolute = frame["absolute"].tolist()
    assert sum(absolute) == lines * ABSOLUTE_PER_LINE
    assert frame["quarters"].tolist() == [0.0 if a else quarters_by_rule(*d)
                                          for a, d in zip(absolute, duration)]


def test_columns_and_sources():
    text = b"[ c d/8 e. {c/2, e&, g} h-1 _ empty f##2*500ms c/0 ]"
    arrays = tav.notes_arrays(text)
    assert set(arrays) == set(tav.NOTE_COLUMNS)
    assert arrays["midi_key"].tolist() == [60, 62, 64, 60, 63, 67, 47, -1, -1, 79, 72]
    assert arrays["chord"].tolist() == [-1, -1, -1, 0, 0, 0, -1, -1, -1, -1, -1]
    assert arrays["voice"].tolist() == [-1, -1, -1, 0, 1, 2, -1, -1, -1, -1, -1]
    # Quarters: dots applied; a duration in milliseconds and a zero denominator take none.
    assert arrays["quarters"].tolist() == [1, .5, .75, 2, 2, 2, 2, 2, 2, 0, 0]
    assert arrays["absolute"].tolist() == [0] * 9 + [1, 0]
    assert arrays["onset"].dtype == np.float64 and arrays["pitch_class"].dtype == np.int8
    assert arrays["midi_key"].dtype == np.int8 and arrays["octave"].dtype == np.int16
    # Every kind of source gives the same table.
    frame = tav.notes_frame(text)
    for source in (bytearray(text), memoryview(text), __import__("io").BytesIO(text)):
        pd.testing.assert_frame_equal(tav.notes_frame(source), frame)
    assert len(tav.notes_frame(b"")) == 0 and len(tav.tags_frame(b"[ c")) == 0
    with pytest.raises(TypeError):
        tav.notes_frame(12)
    for tables in (0, 4, -1):  # the notes (1), the tags (2) or both (3)
        with pytest.raises((ValueError, OverflowError)):
            tav._core._columns([text], 0, 1, tables)
    with pytest.raises(FileNotFoundError):
        tav.notes_frame("/no/such/file.tav")
    with pytest.raises(IsADirectoryError):
        tav.tags_frame(SOURCE_DIR)


def test_mode_and_tags():
    text = b'[ \\clef<"treble"> \\meter<3,4> c \\slur<dir="up", 1.5mm>( d e ) ]'
    tags = tav.tags_frame(text)
    assert tags["name"].tolist() == ["\\clef", "\\meter", "\\slur"]
    assert tags["args"].tolist() == [("treble",), (3, 4), ("up", 1.5)]
    assert tags[["onset", "end_onset"]].values.tolist() == [[0, 0], [0, 0], [1, 3]]
    assert tav.tags_frame(text, tav.Mode.CLEF_KEY)["name"].tolist() == ["\\clef"]
    # Argument lists of one length stay one tuple per tag.
    assert tav.tags_frame(b"[ \\a<1,2> \\b<3,4> ]")["args"].tolist() == [(1, 2), (3, 4)]
    assert len(tav.notes_frame(text, tav.Mode.LAYOUT)) == 0


@pytest.fixture(scope="module")
def corpus(tmp_path_factory):
    folder = tmp_path_factory.mktemp("corpus")
    paths = []
    for i, path in enumerate(FILES):
        copy = folder / ("%03d-%s" % (i, path.name))
        copy.write_bytes(path.read_bytes())
        paths.append(str(copy))
    return folder, paths


def test_corpus_on_threads_as_on_one(corpus):
    folder, paths = corpus
    one = tav.read_corpus(paths, jobs=1)
    for jobs in (4, None):
        many = tav.read_corpus(paths, jobs=jobs)
        for a, b in zip(one, many):
            pd.testing.assert_frame_equal(a, b)
    # A glob and a folder give the same files, sorted.
    for source in (str(folder / "*.tav"), folder):
        pd.testing.assert_frame_equal(tav.read_corpus(source, jobs=2).notes, one.notes)
    # Each file's rows are its own table with a file column.
    for path in paths[:: max(1, len(paths) // 7)]:
        rows = one.notes[one.notes["file"] == path].drop(columns="file").reset_index(drop=True)
        pd.testing.assert_frame_equal(rows, tav.notes_frame(path))
    # A corpus of one file (its columns handed over as they are, no file column made) has
    # that file's rows of the whole corpus, in all three tables.
    for path in (paths[0], paths[-1]):
        alone = tav.read_corpus([path], jobs=2)
        for a, b in zip(one, alone):
            rows = a[a["file"] == path].reset_index(drop=True)
            rows["file"] = rows["file"].astype(object)
            got = b.assign(file=b["file"].astype(object))
            pd.testing.assert_frame_equal(rows, got)
    errors = one.errors
    assert list(errors.columns) == list(tav._tables.ERROR_COLUMNS)
    assert len(errors) == sum(tav.parse(p).error_count for p in paths)


def test_corpus_errors_are_rows(corpus, tmp_path):
    _, paths = corpus
    missing = str(tmp_path / "missing.tav")
    got = tav.read_corpus([paths[0], missing, str(tmp_path)], jobs=3)
    errors = got.errors[got.errors["file"] != paths[0]]
    assert errors["file"].tolist() == [missing, str(tmp_path)]
    assert errors["code"].tolist() == [tav.ErrorCode.NOT_OPENED, tav.ErrorCode.READ]
    assert errors["os_error"].tolist()[0] == 2 and set(got.notes["file"]) <= {paths[0]}
    assert len(tav.read_corpus([]).notes) == 0
    with pytest.raises(ValueError):
        tav.read_corpus(paths, jobs=0)


# --- The document ----------------------------------------------------------------------------

def test_document_sequence_and_tree():
    doc = tav.loads("{ [ \\clef<1> c {c/2, e& \\st, g} \\slur( a h ) ], [ d ] }")
    assert len(doc) == len(doc.events) and list(doc) == doc.events and doc[-1] == tav.SegmentEnd()
    assert repr(tav.loads("[ c X ]")) == "<tavreader.Document OK: 6 events, 1 error>"
    assert repr(tav.loads(b"")).endswith(": 1 event, 1 error>") or not tav.loads(b"").ok
    first, second = doc.sequences
    kinds = [type(i).__name__ for i in first]
    assert kinds == ["Tag", "Note", "Chord", "Tag", "Note", "Note"]
    clef, c, chord, slur, a, h = first.items
    assert clef.name == "\\clef" and clef.args[0].value == 1 and clef.items == []
    assert [[getattr(n, "name", None) for n in v] for v in chord.voices] == [
        ["c1"], ["e&1", "\\st"], ["g1"]]
    assert chord.voices[1][1].name == "\\st" and chord.end.voices == 3
    assert slur.items == [a, h] and slur.end.position == a.position + a.effective_duration * 2
    assert [n.name for n in second.notes] == ["d1"] and len(doc.notes) == 7
    # Text and bytes, never a file name.
    assert tav.loads("[ c ]").events == tav.parse(b"[ c ]").events
    assert tav.loads("[ \\t<\"\udcff\"> ]").events[3].args[0].value_bytes == b"\xff"
    with pytest.raises(TypeError):
        tav.loads(pathlib.Path("x.tav"))


@pytest.mark.parametrize("text, name, key", [
    ("c", "c1", 60), ("a1", "a1", 69), ("c2", "c2", 72), ("h0", "h0", 59), ("c&1", "c&1", 59),
    ("c-4", "c-4", 0), ("g6", "g6", 127), ("c-9", "c-9", 0), ("h20", "h20", 127),
    ("f#2", "f#2", 78), ("cis&&", "cis&&1", 59), ("_", "_", None), ("empty", "empty", None),
    ("c" + "#" * 12, "c############1", 72),
])
def test_note_name_and_key(text, name, key):
    (note,) = tav.loads("[ %s ]" % text).notes
    assert (note.name, note.midi_key) == (name, key)


HOSTILE_NOTES = [
    tav.Note(0, 1, 0, 1, 0, 0, 0, 1, False),  # zero denominators
    tav.Note(0, 1, 0, 1, 4, 0, 0, 0, False),
    tav.Note(11, 32767, 32767, -2**31, -1, 32767, 2**31 - 1, -1, True),
    tav.Note(-32768, -32768, -32768, 0, 0, -32768, -2**31, 0, False),
    tav.Note(12, 0, 0, 1, 4, 2, 0, 1, False),
]


def test_no_attribute_raises():
    events = [e for path in FILES for e in tav.parse(path).events]
    events += HOSTILE_NOTES + [tav.ChordEnd(2, 1, 0, 0, 0, 0), tav.ChordBegin(1, 0),
                               tav.TagStart("\\x", 0, 1, 0, 0), tav.TagEnd(1, 0, 0, 0, 0)]
    events += [a for e in events if isinstance(e, tav.TagAdd) for a in e.args]
    seen = set()
    for e in events:
        for name in dir(e):
            if not name.startswith("_"):
                getattr(e, name)
                seen.add(name)
        repr(e)
        hash(e)
    assert {"midi_key", "name", "end", "duration", "before", "value_bytes"} <= seen
    zero = HOSTILE_NOTES[0]
    assert zero.duration is None and zero.effective_duration == 0 and zero.end == 0
    assert HOSTILE_NOTES[1].position is None and HOSTILE_NOTES[1].end is None


def test_sqlite_has_the_same_rows(corpus, tmp_path, tav_dump):
    import sqlite3
    import subprocess

    _, paths = corpus
    db = tmp_path / "corpus.db"
    run = subprocess.run([tav_dump, "--format", "sqlite", "--output", str(db)] + paths,
                         capture_output=True, text=True)
    if "without SQLite" in run.stderr:
        pytest.skip("tav-dump was built without SQLite")
    assert run.returncode in (0, 1) and db.exists(), run.stderr
    got = tav.read_corpus(paths, jobs=4)
    with sqlite3.connect(str(db)) as con:
        notes = pd.read_sql("SELECT * FROM notes ORDER BY rowid", con)
        files = pd.read_sql("SELECT * FROM files ORDER BY file", con)
        tags = pd.read_sql("SELECT * FROM tags ORDER BY rowid", con)
        nerrors = con.execute("SELECT count(*) FROM errors").fetchone()[0]
        nargs = con.execute("SELECT count(*) FROM args").fetchone()[0]
    assert files["path"].tolist() == paths
    expected = got.notes.copy()
    expected["file"] = expected["file"].cat.codes.astype("int64")
    for column in expected.columns:
        assert notes[column].tolist() == expected[column].tolist(), column
    for column in ("sequence", "tagno", "name", "number", "position_num", "position_den",
                   "end_num", "end_den"):
        assert tags[column].tolist() == got.tags[column].tolist(), column
    assert nerrors == len(got.errors) and nargs == sum(len(a) for a in got.tags["args"])


def test_document_warnings(tmp_path, tav_dump):
    import subprocess

    text = b"[ \\meter<3,4> c d e f | \\tempo<0> c ]"
    doc = tav.loads(text)
    assert [(w.code, w.sequence, w.line, w.column) for w in doc.warnings] == [
        ("bar-length", 0, 1, 23), ("tag-argument", 0, 1, 25)]
    assert doc.warnings[1].position == 1 and "bpm" in doc.warnings[1].message
    # The same as tav-dump --check reports, and for a path too.
    path = tmp_path / "w.tav"
    path.write_bytes(text)
    check = subprocess.run([tav_dump, "--check", str(path)], capture_output=True, text=True)
    for w in doc.warnings:
        assert "%s:%d:%d: warning: %s [%s]" % (path, w.line, w.column, w.message,
                                                  w.code) in check.stderr
    assert tav.parse(path).warnings == doc.warnings == tav.parse(path, tav.Mode.NONE).warnings
    assert tav.parse(SOURCE_DIR / "examples" / "intro.tav").warnings == []
    assert tav.parse(__import__("io").BytesIO(text)).warnings is None
    # loads shares parse's strict.
    with pytest.raises(tav.ParseError):
        tav.loads("[ c", strict=True)
    assert tav.loads("[ c X ]", strict=True).error_count == 1
