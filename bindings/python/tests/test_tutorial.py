"""test_tutorial.py - the tutorial of docs/python.md runs on a corpus of the project's example
and test files, and its answers agree with what the event objects of each file give.
"""

import collections
import os
import re
import shutil

import pytest

import tavreader as tav
from conftest import SOURCE_DIR

pd = pytest.importorskip("pandas")


def tutorial_blocks():
    text = (SOURCE_DIR / "docs" / "python.md").read_text()
    section = text[text.index("## Tutorial"):]
    section = section[:section.index("\n## ", 1)]
    return re.findall(r"```python\n(.*?)```", section, re.S)


@pytest.fixture(scope="module")
def answers(tmp_path_factory):
    root = tmp_path_factory.mktemp("tutorial")
    sources = sorted((SOURCE_DIR / "examples").glob("*.tav"))
    sources += sorted((SOURCE_DIR / "tests" / "golden").rglob("*.tav"))
    for i, path in enumerate(sources):
        folder = root / "scores" / ("part%d" % (i % 3))
        folder.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, folder / ("%03d-%s" % (i, path.name)))
    blocks = tutorial_blocks()
    assert len(blocks) == 11  # the corpus, then the ten questions
    names = {}
    old = os.getcwd()
    os.chdir(root)
    try:
        for block in blocks:
            exec(compile(block, "docs/python.md", "exec"), names)
    finally:
        os.chdir(old)
    docs = {str(p.relative_to(root)): tav.parse(p) for p in sorted(root.rglob("*.tav"))}
    return names, docs


def pitched_notes(doc):
    return [n for n in doc.notes if n.midi_key is not None]


def test_counts_and_histograms(answers):
    a, docs = answers
    assert set(a["notes"].file.unique()) <= set(docs) and len(docs) > 50
    for name, doc in docs.items():
        row = a["counts"].loc[name] if name in a["counts"].index else None
        expected = len(pitched_notes(doc))
        assert (row["notes"] if row is not None else 0) == expected, name
        chords = sum(1 for s in doc.sequences for i in s.items
                     if isinstance(i, tav.Chord) and i.notes)  # a chord of no notes has no row
        assert (row["chords"] if row is not None else 0) == chords, name
    sounding = collections.Counter(tav.PITCH_NAMES[(n.pitch_class + n.accidentals) % 12]
                                   for d in docs.values() for n in pitched_notes(d))
    assert dict(a["histogram"]) == dict(sounding)
    keys = collections.Counter(n.midi_key for d in docs.values() for n in pitched_notes(d))
    assert list(a["top_keys"].values) == sorted(keys.values(), reverse=True)[:10]


def test_ranges_intervals_lengths(answers):
    a, docs = answers
    intervals = collections.Counter()
    for name, doc in docs.items():
        for i, seq in enumerate(doc.sequences):
            keys = [n.midi_key for n in seq.notes if n.midi_key is not None]
            if keys:
                assert tuple(a["ranges"].loc[(name, i)][["min", "max"]]) == (min(keys),
                                                                            max(keys))
            line = [n.midi_key for n in seq.items
                    if isinstance(n, tav.Note) and n.midi_key is not None]
            intervals.update(abs(y - x) for x, y in zip(line, line[1:]))
        # A duration in milliseconds takes no quarters.
        ends = [4 * float(n.position if n.absolute else n.end) for n in doc.notes]
        if ends:
            assert a["lengths"][name] == pytest.approx(max(ends)), name
    assert dict(a["interval_histogram"]) == dict(intervals)


def test_durations_tags_errors(answers):
    a, docs = answers
    durations = collections.Counter(4 * float(n.effective_duration) for d in docs.values()
                                    for n in d.notes if not n.absolute)
    assert dict(a["durations"]) == pytest.approx(dict(durations))
    meters = collections.Counter()
    for doc in docs.values():
        found = [t for s in doc.sequences for t in s.tags if t.name == "\\meter"]
        if found:
            meters["/".join(str(x.value) for x in found[0].args)] += 1
    assert dict(a["meter_files"]) == dict(meters)
    for name, doc in docs.items():
        assert a["by_file"].get(name, 0) == doc.error_count, name
    stopped = {n for n, d in docs.items() if not d.ok}
    assert set(a["fatal"]) == stopped
