"""_tables.py - notes, tags and errors as tables: numpy arrays or pandas DataFrames built from
the columns the compiled module fills without a Python object per event, for one input or
for a corpus of files parsed on threads.
"""

from __future__ import annotations

import collections
import glob as _glob
import os
from typing import Any, Dict, List, Optional, Sequence, Union

from . import _core

#: The columns of a notes table, in order (``file`` first in a corpus's).
NOTE_COLUMNS = ("sequence", "chord", "voice", "pitch_class", "octave", "accidentals",
                "midi_key", "position_num", "position_den", "duration_num", "duration_den",
                "dots", "absolute", "onset", "quarters")
#: The columns of a tags table (``file`` first in a corpus's).
TAG_COLUMNS = ("sequence", "tagno", "name", "number", "position_num", "position_den",
               "end_num", "end_den", "onset", "end_onset", "args")
#: The columns of an errors table.
ERROR_COLUMNS = ("file", "code", "message", "line", "column", "offset", "os_error")

_MEMORYVIEW_FORMATS = {"<i4": "i", "<i2": "h", "i1": "b", "<f8": "d"}
_STRING_COLUMNS = {"name", "message", "unit", "value_str"}

_NOT_OPENED, _READ_ERROR = -1, 8  # the results that stand for an OSError
_ERR_NOT_OPENED, _ERR_READ = 1, 9

Corpus = collections.namedtuple("Corpus", ["notes", "tags", "errors"])
Corpus.__doc__ = "What read_corpus gives: the notes, tags and errors tables of every file."


def _numpy():
    try:
        import numpy
    except ImportError:  # pragma: no cover - numpy is a dependency of pandas
        return None
    return numpy


def _inputs(source) -> List[Any]:
    """One source as the compiled module takes it: a str path, or the bytes themselves."""
    if isinstance(source, str) or hasattr(type(source), "__fspath__"):
        return [os.fsdecode(os.fspath(source))]
    if isinstance(source, (bytes, bytearray, memoryview)):
        return [source]
    try:
        memoryview(source).release()
        return [source]
    except TypeError:
        pass
    read = getattr(source, "read", None)
    if read is None:
        raise TypeError("source must be a path (str or os.PathLike), bytes-like data or a "
                        "binary file object, not %s" % type(source).__name__)
    data = read()
    if isinstance(data, str):
        raise TypeError("source is a text file: open it in binary mode ('rb') or pass its path")
    return [bytes(data)]


def _corpus_paths(paths_or_glob) -> List[str]:
    """A glob pattern (``"scores/**/*.tav"``), a folder (every .tav file under it) or paths."""
    if isinstance(paths_or_glob, str) or hasattr(type(paths_or_glob), "__fspath__"):
        pattern = os.fsdecode(os.fspath(paths_or_glob))
        if os.path.isdir(pattern):
            pattern = os.path.join(pattern, "**", "*.tav")
        if _glob.has_magic(pattern):
            return sorted(_glob.glob(pattern, recursive=True))
        return [pattern]
    return [os.fsdecode(os.fspath(p)) for p in paths_or_glob]


def _jobs(jobs: Optional[int]) -> int:
    if jobs is None:
        return len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (
            os.cpu_count() or 1)
    if not isinstance(jobs, int) or isinstance(jobs, bool) or jobs < 1:
        raise ValueError("jobs must be a positive int or None")
    return jobs


# Which tables _core._columns fills; the reader is asked only for their events.
_NOTES, _TAGS, _ALL = 1, 2, 3


def _columns(inputs, mode, jobs, tables=_ALL) -> Dict[str, Any]:
    return _core._columns(inputs, mode, jobs, tables)


def _raise_for(raw, name):
    """The OSError of a single input that could not be opened or read."""
    result = raw["results"][0]
    if result not in (_NOT_OPENED, _READ_ERROR):
        return
    codes = _array(raw["errors"]["code"])
    errnos = _array(raw["errors"]["os_error"])
    for code, err in zip(codes, errnos):
        if code in (_ERR_NOT_OPENED, _ERR_READ):
            err = int(err) or 5  # EIO when the reader gave no errno
            raise OSError(err, os.strerror(err), name)
    raise OSError(5, os.strerror(5), name)


def _array(column):
    """A column as a numpy array over the bytearray (no copy), or a memoryview without numpy."""
    data, dtype = column
    np = _numpy()
    if np is not None:
        return np.frombuffer(data, dtype=dtype)
    return memoryview(data).cast(_MEMORYVIEW_FORMATS[dtype])


def _strings(raw, codes):
    np = _numpy()
    table = raw["strings"]
    if np is None:
        return [table[i] for i in codes]
    objects = np.empty(len(table), dtype=object)
    objects[:] = table
    return objects[np.asarray(codes)]


def _table(raw, part, names, files=None):
    out = {}
    columns = raw[part]
    if files is not None:
        codes = columns["file"]  # no column for a single input: every row is of file 0
        if codes[0] is None:
            rows = len(_array(columns["code" if part == "errors" else "sequence"]))
            np = _numpy()
            codes = np.zeros(rows, dtype="<i4") if np is not None else [0] * rows
        else:
            codes = _array(codes)
        out["file"] = _file_column(codes, files)
    for name in names:
        if name == "file":
            continue
        if name == "args":
            out["args"] = _tag_args(raw)
        elif name in _STRING_COLUMNS:
            out[name] = _strings(raw, _array(columns[name]))
        else:
            out[name] = _array(columns[name])
    return out


def _file_column(codes, files):
    try:
        import pandas
    except ImportError:
        return _strings({"strings": list(files)}, codes)
    return pandas.Categorical.from_codes(codes, categories=pandas.Index(files, dtype=object))


def _tag_args(raw):
    """Each tag's argument values as a tuple, in the order written (made in C)."""
    tuples = raw["tag_args"]
    np = _numpy()
    if np is None:
        return tuples
    # One element per tuple, whatever their lengths (assigning a list of them would broadcast).
    return np.fromiter(tuples, dtype=object, count=len(tuples))


def _frame(columns):
    import pandas

    return pandas.DataFrame(columns, copy=False)


def notes_arrays(source, mode: int = 0) -> Dict[str, Any]:
    """The notes of a source as a dict of numpy arrays, one per column of ``NOTE_COLUMNS``
    (memoryviews when numpy is missing). No Python object is made per note."""
    inputs = _inputs(source)
    raw = _columns(inputs, mode, 1, _NOTES)
    _raise_for(raw, inputs[0] if isinstance(inputs[0], str) else None)
    return _table(raw, "notes", NOTE_COLUMNS)


def notes_frame(source, mode: int = 0):
    """The notes of a source as a pandas DataFrame with the columns of ``NOTE_COLUMNS``."""
    return _frame(notes_arrays(source, mode))


def tags_frame(source, mode: int = 0):
    """The tags of a source as a pandas DataFrame with the columns of ``TAG_COLUMNS``: where
    each starts and ends, and its argument values as a tuple."""
    inputs = _inputs(source)
    raw = _columns(inputs, mode, 1, _TAGS)
    _raise_for(raw, inputs[0] if isinstance(inputs[0], str) else None)
    return _frame(_table(raw, "tags", TAG_COLUMNS))


def read_corpus(paths_or_glob: Union[str, "os.PathLike[str]", Sequence[Any]],
                jobs: Optional[int] = None, mode: int = 0) -> Corpus:
    """Reads many files on ``jobs`` threads (default: every core this process may use),
    without the interpreter lock, into one notes, one tags and one errors DataFrame, each with
    a ``file`` column (categorical, the path as given). Files come in the order given (a glob
    pattern's matches sorted); a file that cannot be opened or read is a row of the errors
    table, not an exception."""
    files = _corpus_paths(paths_or_glob)
    raw = _columns(files, mode, _jobs(jobs))
    return Corpus(_frame(_table(raw, "notes", NOTE_COLUMNS, files)),
                  _frame(_table(raw, "tags", TAG_COLUMNS, files)),
                  _frame(_table(raw, "errors", ERROR_COLUMNS, files)))


def corpus_notes(files: Sequence[str], jobs: int = 1, mode: int = 0):
    """The notes table of read_corpus alone, for files given by name: the reader reports no
    tag, and no tags table is made."""
    files = [os.fsdecode(os.fspath(p)) for p in files]
    raw = _columns(files, mode, _jobs(jobs), _NOTES)
    return _frame(_table(raw, "notes", NOTE_COLUMNS, files))
