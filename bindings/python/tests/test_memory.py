"""test_memory.py - repeated parses leave nothing behind: neither Python objects (tracemalloc,
reference counts) nor memory of the reader and its blocks (resident size), on the main paths
and on the paths that end in an exception or early.
"""

import gc
import io
import os
import sys
import tracemalloc

import pytest

import tavreader as tav
from conftest import SOURCE_DIR

INTRO = SOURCE_DIR / "examples" / "intro.tav"
SAMPLE = INTRO.read_bytes() + b'\n[ c X \\t<"\xe9", 1.5mm>(d) ; ] ]'  # errors and strings too


class Failing(io.RawIOBase):
    def readable(self):
        return True

    def readinto(self, b):
        raise OSError(5, "failed")


class StopAtFirstNote:
    def note(self, e):
        return False


def parse_paths(tmp):
    tav.parse(INTRO)
    tav.parse(SAMPLE)
    tav.parse(io.BytesIO(SAMPLE))
    list(tav.iter_events(SAMPLE))
    stream = tav.iter_events(INTRO)
    next(stream)
    stream.close()
    tav.parse(SAMPLE, handler=StopAtFirstNote())
    for source, exc in ((tmp / "missing.tav", FileNotFoundError), (Failing(), OSError),
                        (42, TypeError)):
        with pytest.raises(exc):
            tav.parse(source)


def traced_after(runs, tmp):
    for _ in range(runs):
        parse_paths(tmp)
    gc.collect()
    return tracemalloc.get_traced_memory()[0]


def test_no_python_objects_left(tmp_path):
    singleton = tav.SequenceBegin()
    refs = sys.getrefcount(singleton)
    tracemalloc.start()
    try:
        traced_after(20, tmp_path)  # warm-up: caches, interned names, free lists
        before = traced_after(1, tmp_path)
        after = traced_after(200, tmp_path)
    finally:
        tracemalloc.stop()
    # A single event object left per parse would be 200 objects of 48 bytes or more.
    assert after - before < 8 * 1024
    assert sys.getrefcount(singleton) == refs


def resident():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def test_resident_size_flat():
    # Long enough for the parse thread and a dozen blocks of 300 KB.
    data = b"{ " + b"[ c d/8 {e, g.} \\t<\"x\", 1.5mm> ]," * 32_000 + b"[ c ] }"
    assert len(data) > 1 << 20

    def run(n):
        for _ in range(n):
            for event in tav.iter_events(data):
                pass
            stream = tav.iter_events(io.BytesIO(data))
            next(stream)
            stream.close()

    run(5)
    before = resident()
    run(25)
    # One block of 300 KB lost per parse would be 50 of them: 15 MB.
    assert resident() - before < 8 << 20
