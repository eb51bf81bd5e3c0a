"""test_dump.py - the events of the package against tav-dump's JSON lines.

Every golden input, every example and the dump tool's own inputs give, through tavreader.parse,
the same stream field for field and the same result as `tav-dump --format jsonl`; the examples
also in every parse mode. Every other kind of source gives the same events as the path.
"""

import io
import os
import pathlib
import subprocess

import pytest

import tavjson
import tavreader as tav
from conftest import SOURCE_DIR

# The longest token the scanner takes is 16381 bytes; one more is a token too long.
TOKEN_TOO_LONG = "[ " + "c" * 16382 + " ]\n"


def inputs():
    files = sorted((SOURCE_DIR / "tests" / "golden").rglob("*.tav"))
    files += sorted((SOURCE_DIR / "examples").glob("*.tav"))
    files += sorted((SOURCE_DIR / "tests" / "dump" / "inputs").glob("*.tav"))
    return files


FILES = inputs()
EXAMPLES = sorted((SOURCE_DIR / "examples").glob("*.tav"))


def case_id(path):
    return str(path.relative_to(SOURCE_DIR))


def test_inputs_found():
    assert len(FILES) > 50 and EXAMPLES


@pytest.mark.parametrize("path", FILES, ids=case_id)
def test_same_stream_as_dump(path, tav_dump):
    result, expected = tavjson.dump_jsonl(tav_dump, path)
    doc = tav.parse(path)
    assert tavjson.events_json(doc.events) == expected
    assert doc.result == result
    assert doc.errors == [e for e in doc.events if isinstance(e, tav.Error)]


@pytest.mark.parametrize("mode", [2, 11, 13, 5, -32768, 32767])
@pytest.mark.parametrize("path", EXAMPLES, ids=case_id)
def test_modes_as_dump(path, mode, tav_dump):
    result, expected = tavjson.dump_jsonl(tav_dump, path, mode)
    doc = tav.parse(path, mode)
    assert tavjson.events_json(doc.events) == expected
    assert doc.result == result


def test_token_too_long_as_dump(tmp_path, tav_dump):
    path = tmp_path / "long.tav"
    path.write_text(TOKEN_TOO_LONG)
    result, expected = tavjson.dump_jsonl(tav_dump, path)
    doc = tav.parse(path)
    assert doc.result == tav.Result.TOKEN_TOO_LONG == result
    assert tavjson.events_json(doc.events) == expected


class Chunks(io.RawIOBase):
    """A raw stream that gives at most `size` bytes per read, like a pipe."""

    def __init__(self, data, size):
        self.data, self.pos, self.size = data, 0, size

    def readable(self):
        return True

    def readinto(self, b):
        n = min(len(b), self.size, len(self.data) - self.pos)
        b[:n] = self.data[self.pos:self.pos + n]
        self.pos += n
        return n


class ReadOnly:
    """A file object with read() only."""

    def __init__(self, data):
        self.f = io.BytesIO(data)

    def read(self, n=-1):
        return self.f.read(n)


class BytesPath:
    """An os.PathLike whose path is bytes."""

    def __init__(self, path):
        self.path = os.fsencode(path)

    def __fspath__(self):
        return self.path


SOURCES = {
    "str": lambda p, data: str(p),
    "pathlib": lambda p, data: pathlib.Path(p),
    "PathLike bytes": lambda p, data: BytesPath(p),
    "bytes": lambda p, data: data,
    "bytearray": lambda p, data: bytearray(data),
    "memoryview": lambda p, data: memoryview(data),
    "BytesIO": lambda p, data: io.BytesIO(data),
    "open rb": lambda p, data: open(p, "rb"),
    "unbuffered": lambda p, data: open(p, "rb", buffering=0),
    "3-byte reads": lambda p, data: Chunks(data, 3),
    "read only": lambda p, data: ReadOnly(data),
}


@pytest.mark.parametrize("kind", list(SOURCES))
def test_every_source_kind(kind):
    make = SOURCES[kind]
    for path in FILES:
        data = path.read_bytes()
        sources = [make(path, data), make(path, data)]
        try:
            doc = tav.parse(sources[0])
            stream = tav.iter_events(sources[1])
            streamed = list(stream)
        finally:
            for s in sources:
                if hasattr(s, "close"):
                    s.close()
        reference = tav.parse(path)
        assert doc.events == reference.events, path
        assert doc.result == reference.result, path
        assert streamed == reference.events, path
        assert stream.result == reference.result and stream.errors == reference.errors, path


def dump_output(tav_dump, path, fmt, mode=0):
    run = subprocess.run([tav_dump, "--mode", str(mode), "--format", fmt, str(path)],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    return run.stdout


@pytest.mark.parametrize("fmt", ["jsonl", "trace"])
@pytest.mark.parametrize("path", FILES, ids=case_id)
def test_dump_bytes_as_dump(path, fmt, tav_dump):
    # The same writers as tav-dump's: the same bytes, the file named as it was given.
    assert tav.dump(str(path), format=fmt) == dump_output(tav_dump, path, fmt)


@pytest.mark.parametrize("mode", [2, 11, 13, 5])
@pytest.mark.parametrize("path", EXAMPLES, ids=case_id)
def test_dump_modes_as_dump(path, mode, tav_dump):
    for fmt in ("jsonl", "trace"):
        assert tav.dump(path, mode, format=fmt, name=str(path)) == \
            dump_output(tav_dump, path, fmt, mode)


def test_dump_sources_and_arguments(tmp_path):
    data = (SOURCE_DIR / "examples" / "intro.tav").read_bytes()
    whole = tav.dump(data)
    assert whole.startswith(b'{"event":"begin","file":"-"}\n')
    assert whole.endswith(b'{"event":"end","file":"-","result":0}\n')
    assert tav.dump(bytearray(data)) == tav.dump(memoryview(data)) == whole
    assert tav.dump(io.BytesIO(data)) == whole
    assert tav.dump(data, name="x.tav").startswith(b'{"event":"begin","file":"x.tav"}\n')
    # A token too long ends the stream with its error object; the trace has no line for it.
    assert b'"code":"token_too_long"' in tav.dump(TOKEN_TOO_LONG.encode())
    assert b"ERROR" not in tav.dump(TOKEN_TOO_LONG.encode(), format="trace")
    with pytest.raises(FileNotFoundError):
        tav.dump(tmp_path / "missing.tav")
    with pytest.raises(ValueError):
        tav.dump(data, format="svg")
    with pytest.raises(ValueError):
        tav.dump(data, 40000)
    with pytest.raises(TypeError):
        tav.dump(42)
