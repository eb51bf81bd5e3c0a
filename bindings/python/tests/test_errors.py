"""test_errors.py - errors: what the reader reports, and what raises.

Reported errors are Error events and results on the document, with the reader's counters (the
line from 1; characters read so far on the line, from 0 on the first line and from 1 on later
ones) and the offending token's byte offset, line and column as people count them. A file
that cannot be opened or read raises the matching OSError, a file object's own exception
propagates, and bad arguments raise TypeError or ValueError.
"""

import errno
import io
import os
import subprocess
import sys

import pytest

import tavreader as tav
from tavreader import ErrorCode as C
from tavreader import Result as R

UNKNOWN_CHARACTER = "Unknown character"
SYNTAX = "parse error"

# source, result, errors as (code, message, line, char, offset, token line, token column)
REPORTED = {
    # X is column 5 of line 1 (char 4); Y column 3 of line 2 (char 3, the line end counted).
    "unknown characters": (b"[ c X\n  Y d ]", R.OK, [
        (C.UNKNOWN_CHARACTER, UNKNOWN_CHARACTER, 1, 4, 4, 1, 5),
        (C.UNKNOWN_CHARACTER, UNKNOWN_CHARACTER, 2, 3, 8, 2, 3)]),
    # Carriage returns are dropped before anything is counted.
    "crlf": (b"[ c\r\n X ]", R.OK, [
        (C.UNKNOWN_CHARACTER, UNKNOWN_CHARACTER, 2, 2, 5, 2, 2)]),
    # A string's line end is not counted by the reader's counters, but is by the token's line.
    "string over two lines": (b'[ \\text<"two\nlines"> X ]', R.OK, [
        (C.UNKNOWN_CHARACTER, UNKNOWN_CHARACTER, 1, 21, 21, 2, 9)]),
    # Byte 0x01 in a block comment, column 8.
    "comment marker": (b"[ c (* \x01 *) d ]", R.OK, [
        (C.COMMENT_MARKER, "'*)' missing.", 1, 7, 7, 1, 8)]),
    # Found when the note is complete, after the ']' that follows it has been read.
    "unknown note name": (b"[ c*500 ms ]", R.OK, [
        (C.UNKNOWN_NOTE_NAME, "Unknown notename, replaced by rest.", 1, 12, 8, 1, 9)]),
    # A unit word cannot be a name: the parse stops after 'in' (columns 9 and 10).
    "syntax": (b"[ \\page<in=3> ]", R.SYNTAX_ERROR, [
        (C.SYNTAX, SYNTAX, 1, 10, 8, 1, 9)]),
    # The end of an empty input is the token that cannot be taken.
    "empty input": (b"", R.SYNTAX_ERROR, [(C.SYNTAX, SYNTAX, 1, 0, 0, 1, 1)]),
    # ')' closes nothing: column 4 of line 2.
    "syntax on line 2": (b"[ c d\n  e ) ]", R.SYNTAX_ERROR, [
        (C.SYNTAX, SYNTAX, 2, 6, 10, 2, 5)]),
    # The token starts after "[ " and does not fit the scanner's buffer.
    "token too long": (b"[ " + b"c" * 16382 + b" ]", R.TOKEN_TOO_LONG, [
        (C.TOKEN_TOO_LONG, "fatal error - scanner input buffer overflow", 1, 2, 2, 1, 3)]),
}


def error_tuple(e):
    return (e.code, e.message, e.line, e.char, e.offset, e.token_line, e.token_column)


@pytest.mark.parametrize("name", list(REPORTED))
def test_reported(name):
    source, result, errors = REPORTED[name]
    doc = tav.parse(source)
    assert doc.result is result
    assert doc.ok == (result is R.OK)
    assert [error_tuple(e) for e in doc.errors] == errors
    assert all(type(e.code) is C and e.os_error == 0 for e in doc.errors)
    # Each error stands in the stream where it was found; a stopping one is the last event.
    assert [e for e in doc.events if isinstance(e, tav.Error)] == doc.errors
    if result is not R.OK:
        assert doc.events[-1] == doc.errors[-1]


def test_error_before_the_note_it_follows():
    # The note 'c' is complete only once the token after it has been read.
    doc = tav.parse(b"[ c X d ]")
    kinds = [type(e).__name__ for e in doc.events]
    assert kinds == ["SegmentBegin", "SequenceBegin", "Error", "Note", "Note", "SequenceEnd",
                     "SegmentEnd"]


def test_too_deep():
    # More than 35 ranges one inside the other.
    depth = 36
    doc = tav.parse(b"[ " + b"\\a( " * depth + b"c" + b" )" * depth + b" ]")
    assert doc.result is R.TOO_DEEP and not doc.ok
    assert [(e.code, e.message) for e in doc.errors] == [
        (C.STACK_OVERFLOW, "parser stack overflow")]
    assert doc.events[-1] == doc.errors[0]
    assert tav.parse(b"[ " + b"\\a( " * 35 + b"c" + b" )" * 35 + b" ]").ok


# --- Opening and reading ------------------------------------------------------------------


@pytest.mark.parametrize("call", [tav.parse, tav.iter_events], ids=["parse", "iter_events"])
def test_missing_file(tmp_path, call):
    path = tmp_path / "missing.tav"
    with pytest.raises(FileNotFoundError) as info:
        call(path)
    assert info.value.errno == errno.ENOENT
    assert info.value.filename == str(path)


@pytest.mark.parametrize("call", [tav.parse, tav.iter_events], ids=["parse", "iter_events"])
def test_directory(tmp_path, call):
    with pytest.raises(IsADirectoryError) as info:
        call(tmp_path)
    assert info.value.errno == errno.EISDIR and info.value.filename == str(tmp_path)


def test_not_a_directory(tmp_path):
    (tmp_path / "f.tav").write_bytes(b"[c]")
    with pytest.raises(NotADirectoryError):
        tav.parse(tmp_path / "f.tav" / "x.tav")


def test_permission_denied(tmp_path):
    path = tmp_path / "secret.tav"
    path.write_bytes(b"[c]")
    path.chmod(0)
    if os.geteuid() != 0:
        with pytest.raises(PermissionError):
            tav.parse(path)
        return
    # root reads every file: ask as another user, in a process of its own.
    code = ("import tavreader, sys\n"
            "try:\n tavreader.parse(sys.argv[1])\n"
            "except PermissionError as e:\n print(type(e).__name__, e.errno, e.filename)\n")
    env = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.dirname(tav.__file__)))
    try:
        p = subprocess.run([sys.executable, "-c", code, str(path)], user=65534, env=env,
                           capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.SubprocessError) as e:
        pytest.skip("cannot run as another user: %s" % e)
    if "No module named" in p.stderr:
        pytest.skip("the package is not readable by another user")
    assert p.stdout == "PermissionError %d %s\n" % (errno.EACCES, path)


@pytest.mark.skipif(not os.path.exists("/proc/self/mem"), reason="needs /proc/self/mem")
def test_read_error_of_a_path():
    # /proc/self/mem opens, but reading it at offset 0 fails with EIO.
    with pytest.raises(OSError) as info:
        tav.parse("/proc/self/mem")
    assert info.value.errno == errno.EIO and info.value.filename == "/proc/self/mem"


class Failing(io.RawIOBase):
    """Gives its data, then raises the given exception."""

    def __init__(self, data, exc):
        self.data, self.exc = data, exc

    def readable(self):
        return True

    def readinto(self, b):
        if not self.data:
            raise self.exc
        n = min(len(b), len(self.data))
        b[:n] = self.data[:n]
        self.data = self.data[n:]
        return n


def test_file_object_exception_propagates():
    exc = ConnectionResetError(errno.ECONNRESET, "gone")
    with pytest.raises(ConnectionResetError) as info:
        tav.parse(Failing(b"[ c d e", exc))
    assert info.value is exc

    # The stream gives what was read before the failure, then raises.
    stream = tav.iter_events(Failing(b"[ c d e", exc))
    got = []
    with pytest.raises(ConnectionResetError):
        for e in stream:
            got.append(e)
    assert got == tav.parse(b"[ c d e").events[:len(got)]
    assert got[:3] == [tav.SegmentBegin(), tav.SequenceBegin(),
                       tav.Note(0, 1, 0, 1, 4, 0, 0, 1, False)]
    assert stream.closed and stream.result is R.STOPPED
    assert list(stream) == []


class Reads:
    """A file object whose read() gives the given values, then b''."""

    def __init__(self, *values):
        self.values = list(values)

    def read(self, n=-1):
        return self.values.pop(0) if self.values else b""


@pytest.mark.parametrize("source, exc, text", [
    (Reads("[ c ]"), TypeError, "binary mode"),
    (Reads(42), TypeError, "must return bytes"),
    (Reads(None), BlockingIOError, "non-blocking"),
    (Reads(b"x" * (1 << 20)), ValueError, "returned"),
])
def test_bad_file_objects(source, exc, text):
    with pytest.raises(exc, match=text):
        tav.parse(source)


@pytest.mark.parametrize("source, mode, exc, text", [
    (42, 0, TypeError, "source must be a path"),
    (None, 0, TypeError, "source must be a path"),
    (io.StringIO("[c]"), 0, TypeError, "binary mode"),
    (b"[c]", "0", TypeError, "mode must be an int"),
    (b"[c]", 1.0, TypeError, "mode must be an int"),
    (b"[c]", True, TypeError, "mode must be an int"),
    (b"[c]", 32768, ValueError, "mode must be between -32768 and 32767"),
    (b"[c]", -32769, ValueError, "mode must be between"),
    (b"[c]", 1 << 100, ValueError, "mode must be between"),
    ("a\0b.tav", 0, ValueError, "null"),
    (memoryview(b"[ c d ]")[::2], 0, ValueError, "contiguous"),
])
@pytest.mark.parametrize("call", [tav.parse, tav.iter_events], ids=["parse", "iter_events"])
def test_bad_arguments(call, source, mode, exc, text):
    with pytest.raises(exc, match=text):
        call(source, mode)


def test_text_file_opened_by_name(tmp_path):
    path = tmp_path / "t.tav"
    path.write_text("[c]")
    with open(path) as f, pytest.raises(TypeError, match="binary mode"):
        tav.parse(f)
