"""test_threads.py - parses on eight threads at once give the events of one thread.

Every parse has a reader of its own and runs without the interpreter lock, so parses of all
source kinds, and streams, interleave freely.
"""

import io
from concurrent.futures import ThreadPoolExecutor

import tavreader as tav
from conftest import SOURCE_DIR

THREADS = 8
FILES = sorted((SOURCE_DIR / "tests" / "golden").rglob("*.tav")) + \
    sorted((SOURCE_DIR / "examples").glob("*.tav"))
# Long enough for a thread of its own and several blocks of events.
LONG = b"{ " + b"[ c d/8 {e, g.} \\slur( f*3/8 ) \\t<\"x\", 1.5mm> ]," * 25_000 + b"[ c ] }"


def outcome(doc):
    return doc.result, doc.events, doc.errors


def test_files_on_eight_threads():
    reference = {p: outcome(tav.parse(p)) for p in FILES}
    work = FILES * 4
    with ThreadPoolExecutor(THREADS) as pool:
        got = list(pool.map(lambda p: outcome(tav.parse(p)), work))
    assert got == [reference[p] for p in work]


def test_sources_and_streams_on_eight_threads():
    reference = outcome(tav.parse(LONG))
    assert reference[0] is tav.Result.OK and len(reference[1]) > 300_000 and len(LONG) > 1 << 20

    def one(i):
        kind = i % 4
        if kind == 0:
            return outcome(tav.parse(LONG))
        if kind == 1:
            return outcome(tav.parse(io.BytesIO(LONG)))
        stream = tav.iter_events(LONG if kind == 2 else io.BytesIO(LONG))
        events = list(stream)
        return stream.result, events, stream.errors

    with ThreadPoolExecutor(THREADS) as pool:
        for got in pool.map(one, range(2 * THREADS)):
            assert got == reference
