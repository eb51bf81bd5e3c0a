"""test_stream.py - iter_events and the handler form: the same events as parse, results and
errors once the stream ends, early ends, bounded memory on long inputs, and inputs long enough
to be parsed on a thread of their own.
"""

import io
import os
import subprocess
import sys
import threading
import time
import tracemalloc

import pytest

import tavreader as tav
from tavreader import Result as R

# One sequence of the generated inputs and the events it gives: a quarter, then three
# eighths, each starting where the one before it ends.
SEQUENCE = b"[ c d/8 e f ],"
SEQUENCE_EVENTS = [
    tav.SequenceBegin(),
    tav.Note(0, 1, 0, 1, 4, 0, 0, 1, False),
    tav.Note(2, 1, 0, 1, 8, 0, 1, 4, False),
    tav.Note(4, 1, 0, 1, 8, 0, 3, 8, False),
    tav.Note(5, 1, 0, 1, 8, 0, 1, 2, False),
    tav.SequenceEnd(),
]


class Generated(io.RawIOBase):
    """A segment of `count` sequences, made as it is read: the input is never held whole."""

    def __init__(self, count):
        self.count = count  # sequences still to make
        self.left = b"{ "
        self.ended = False

    def readable(self):
        return True

    def readinto(self, b):
        if len(self.left) < len(b) and not self.ended:
            k = min(self.count, len(b) // len(SEQUENCE) + 1)
            self.left += SEQUENCE * k
            self.count -= k
            if self.count == 0:
                self.left += b"[ c ] }"
                self.ended = True
        n = min(len(b), len(self.left))
        b[:n] = self.left[:n]
        self.left = self.left[n:]
        return n


def generated_events(count):
    return ([tav.SegmentBegin()] + SEQUENCE_EVENTS * count
            + [tav.SequenceBegin(), tav.Note(0, 1, 0, 1, 4, 0, 0, 1, False),
               tav.SequenceEnd(), tav.SegmentEnd()])


def generated_bytes(count):
    return b"{ " + SEQUENCE * count + b"[ c ] }"


def threads():
    """The process's threads, Python's or not."""
    return len(os.listdir("/proc/self/task"))


def resident():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


SMALL = b"[ c X d ] [ e ]"  # an error, then a syntax error after a complete segment


def test_stream_gives_the_parse():
    stream = tav.iter_events(SMALL)
    assert stream.result is None and not stream.closed
    got = list(stream)
    doc = tav.parse(SMALL)
    assert got == doc.events
    assert stream.result is doc.result is R.SYNTAX_ERROR
    assert stream.errors == doc.errors and len(doc.errors) == 2
    assert stream.closed and list(stream) == []


@pytest.mark.parametrize("count", [200_000])
def test_long_inputs_on_a_thread(count):
    # Over a megabyte, as bytes and as a file object: parsed on a thread of their own.
    data = generated_bytes(count)
    assert len(data) > 1 << 20
    expected = generated_events(count)
    doc = tav.parse(data)
    assert doc.result is R.OK and doc.events == expected
    assert tav.parse(Generated(count)).events == expected
    stream = tav.iter_events(memoryview(data))
    assert all(a == b for a, b in zip(stream, expected))
    assert stream.result is R.OK


def test_bounded_memory(tmp_path):
    # 400 000 sequences, 2.4 million events: kept whole, their objects alone would take
    # over 100 MB, and their records 80 MB. Read from a file, the parse would run far ahead.
    count = 400_000
    path = tmp_path / "long.tav"
    with open(path, "wb") as f:
        f.write(generated_bytes(count))
    before = resident()
    stream = tav.iter_events(path)
    next(stream)
    time.sleep(0.5)  # time enough for the parse to run to the end if nothing held it back
    highest = resident()
    seen = 1
    for i, event in enumerate(stream):
        seen += 1
        if i % 100_000 == 0:
            highest = max(highest, resident())
    assert seen == len(generated_events(count)) and stream.result is R.OK
    assert highest - before < 24 << 20

    tracemalloc.start()
    try:
        stream = tav.iter_events(Generated(50_000))
        for event in stream:
            pass
        peak = tracemalloc.get_traced_memory()[1]
    finally:
        tracemalloc.stop()
    assert stream.result is R.OK
    assert peak < 8 << 20


def test_bounded_memory_on_errors():
    # 300 000 unknown characters: each is an Error event, and a stream keeps the first
    # ERRORS_KEPT of them, counting the others. All of them kept would be over 40 MB.
    count = 300_000
    data = b"[ c " + b"X" * count + b" d ]"
    tracemalloc.start()
    try:
        stream = tav.iter_events(data)
        seen = sum(1 for event in stream if isinstance(event, tav.Error))
        peak = tracemalloc.get_traced_memory()[1]
    finally:
        tracemalloc.stop()
    assert seen == count and stream.result is R.OK
    assert stream.error_count == count and len(stream.errors) == tav.ERRORS_KEPT == 1000
    assert stream.errors == tav.parse(data[:4 + 1000] + b" ]").errors
    assert peak < 8 << 20
    # The same with a handler: the document keeps the first ones and counts them all.
    doc = tav.parse(data, handler=object())
    assert doc.result is R.OK and doc.error_count == count and doc.errors == stream.errors
    assert repr(doc) == "<tavreader.Document OK: 0 events, 300000 errors>"


@pytest.mark.parametrize("how", ["close", "with", "del"])
def test_early_end(how):
    start = threads()
    stream = tav.iter_events(Generated(400_000))
    first = [next(stream) for _ in range(10)]
    assert first == generated_events(2)[:10]
    if how == "close":
        stream.close()
        assert stream.closed and stream.result is R.STOPPED
        assert list(stream) == []
        stream.close()  # a second time does nothing
    elif how == "with":
        with stream as s:
            assert next(s) == generated_events(2)[10]
        assert stream.result is R.STOPPED
    else:
        del stream
    assert threads() == start


def test_close_after_the_end_keeps_the_result():
    stream = tav.iter_events(b"[ c ]")
    list(stream)
    stream.close()
    assert stream.result is R.OK


class Recorder:
    """Keeps the events of some methods; stops at the given note."""

    def __init__(self, stop_at=None):
        self.calls = []
        self.stop_at = stop_at

    def sequence_begin(self, e):
        self.calls.append(("sequence_begin", e))

    def note(self, e):
        self.calls.append(("note", e))
        if self.stop_at is not None and e.pitch_class == self.stop_at:
            return False
        return None

    def error(self, e):
        self.calls.append(("error", e))

    def tag_add(self, e):
        self.calls.append(("tag_add", e))
        return True


HANDLED = b"[ c \\t<1> X d ] "


def test_handler_methods():
    h = Recorder()
    doc = tav.parse(HANDLED, handler=h)
    events = tav.parse(HANDLED).events
    names = {tav.SequenceBegin: "sequence_begin", tav.Note: "note", tav.Error: "error",
             tav.TagAdd: "tag_add"}
    assert h.calls == [(names[type(e)], e) for e in events if type(e) in names]
    assert doc.result is R.OK and doc.events == [] and len(doc.errors) == 1


def test_handler_stops():
    h = Recorder(stop_at=0)
    doc = tav.parse(HANDLED, handler=h)
    assert [c[0] for c in h.calls] == ["sequence_begin", "note"]
    assert doc.result is R.STOPPED and doc.errors == []


def test_handler_exception_stops_the_parse():
    class Boom(Exception):
        pass

    class Failing:
        def note(self, e):
            raise Boom()

    start = threads()
    with pytest.raises(Boom):
        tav.parse(Generated(400_000), handler=Failing())
    assert threads() == start


class Recording(Generated):
    """Notes the thread of every read."""

    def __init__(self, count):
        super().__init__(count)
        self.threads = set()

    def readinto(self, b):
        self.threads.add(threading.get_ident())
        return super().readinto(b)


def test_file_object_read_on_the_consuming_thread():
    source = Recording(100_000)
    consumer = []

    def consume():
        consumer.append(threading.get_ident())
        consumer.append(sum(1 for _ in tav.iter_events(source)))

    t = threading.Thread(target=consume)
    t.start()
    t.join()
    assert consumer[1] == len(generated_events(100_000))
    assert source.threads == {consumer[0]}


EXIT_WITH_STREAMS_OPEN = """
import io, threading, tavreader as tav
data = b"{ " + b"[ c d ]," * 400000 + b"[ c ] }"
a = tav.iter_events(data); next(a)
b = tav.iter_events(io.BytesIO(data)); next(b)
def more():
    for e in tav.iter_events(io.BytesIO(data)):
        pass
threading.Thread(target=more, daemon=True).start()
"""


def test_exit_with_streams_open():
    # Parse threads, a stream on a daemon thread among them, at the interpreter's exit.
    for _ in range(10):
        p = subprocess.run([sys.executable, "-c", EXIT_WITH_STREAMS_OPEN], capture_output=True,
                           timeout=60)
        assert (p.returncode, p.stderr) == (0, b"")


def test_pipe_by_name(tmp_path):
    # A FIFO is read as its writer writes; a stream on it stops while the writer still
    # holds it open with nothing more to say.
    fifo = tmp_path / "pipe.tav"
    os.mkfifo(fifo)
    done = threading.Event()

    def writer(data, wait):
        with open(fifo, "wb", buffering=0) as f:
            f.write(data)
            if wait:
                done.wait(30)

    t = threading.Thread(target=writer, args=(b"[ c d e f ]", False))
    t.start()
    assert tav.parse(fifo).events == tav.parse(b"[ c d e f ]").events
    t.join()

    t = threading.Thread(target=writer, args=(b"[ c d e", True))
    t.start()
    stream = tav.iter_events(fifo)
    assert [next(stream) for _ in range(3)] == tav.parse(b"[ c d e").events[:3]
    stream.close()
    assert stream.result is R.STOPPED
    done.set()
    t.join()
