"""tavreader: read .tav notation files into Python objects.

``parse(source)`` reads a whole source into a :class:`Document`; ``iter_events(source)``
gives the events one at a time in bounded memory, for files of any size; ``parse(source,
handler=obj)`` calls ``obj``'s methods for each event. A source is a path (``str`` or
``os.PathLike``), bytes-like data (``bytes``, ``bytearray``, ``memoryview``, ``mmap``), or a
binary file object (anything with ``readinto`` or ``read`` returning bytes).

The events are small immutable objects with their values as attributes: ``SegmentBegin``,
``SegmentEnd``, ``SequenceBegin``, ``SequenceEnd``, ``Note``, ``ChordBegin``, ``ChordVoice``,
``ChordEnd``, ``TagStart``, ``TagAdd`` (with a tuple of ``Arg``), ``TagEnd``, ``Error`` and
``Stray``. Strings of the notation are bytes in no particular encoding; they come as ``str``
decoded from UTF-8 with the ``surrogateescape`` error handler (each byte that is not part of
valid UTF-8 becomes a lone surrogate U+DC80 to U+DCFF), so that
``s.encode("utf-8", "surrogateescape")`` gives the exact bytes back; ``Arg.value_bytes`` and
``Stray.text_bytes`` do that.

The reader runs without the interpreter lock, so threads parse files in parallel.
"""

from __future__ import annotations

import enum as _enum
import os as _os
from typing import Any as _Any
from typing import List as _List
from typing import Optional as _Optional
from typing import Union as _Union

from . import _core
from ._core import (
    Arg,
    ChordBegin,
    ChordEnd,
    ChordVoice,
    Error,
    EventStream,
    Note,
    SegmentBegin,
    SegmentEnd,
    SequenceBegin,
    SequenceEnd,
    Stray,
    TagAdd,
    TagEnd,
    TagStart,
)

__all__ = [
    "Arg",
    "ChordBegin",
    "ChordEnd",
    "ChordVoice",
    "Document",
    "Error",
    "ErrorCode",
    "Event",
    "ERRORS_KEPT",
    "EventStream",
    "Mode",
    "Note",
    "PC_EMPTY",
    "PC_REST",
    "PITCH_NAMES",
    "Result",
    "SegmentBegin",
    "SegmentEnd",
    "SequenceBegin",
    "SequenceEnd",
    "Source",
    "Stray",
    "TagAdd",
    "TagEnd",
    "TagStart",
    "iter_events",
    "library_version",
    "mode_reports_notes",
    "mode_reports_tag",
    "mode_tags",
    "parse",
]

__version__ = _core.version()  #: the version of the package and of its reader library
#: How many Error events an EventStream (and a parse with a handler) keeps: the first ones.
ERRORS_KEPT = _core.ERRORS_KEPT


#: Any event object.
Event = _Union[SegmentBegin, SegmentEnd, SequenceBegin, SequenceEnd, Note, ChordBegin,
               ChordVoice, ChordEnd, TagStart, TagAdd, TagEnd, Error, Stray]
#: What the functions read: a path, bytes-like data, or a binary file object.
Source = _Union[str, "_os.PathLike[str]", "_os.PathLike[bytes]", bytes, bytearray, memoryview,
                _Any]


class Result(_enum.IntEnum):
    """How a parse ended (the reader's ``tav_result``)."""

    NOT_OPENED = -1  #: the file could not be opened (raised as OSError by this package)
    OK = 0  #: read to its end and accepted; lexical errors may have been reported
    SYNTAX_ERROR = 1  #: stopped at the first syntax error
    TOO_DEEP = 2  #: stopped: the input nests deeper than the parser's stack
    TOKEN_TOO_LONG = 3  #: stopped: one token does not fit the scanner's 16 KB buffer
    OUT_OF_MEMORY = 4  #: stopped: an allocation failed (raised as MemoryError)
    STOPPED = 5  #: stopped early: a handler returned False, or the stream was closed
    BUSY = 6  #: refused: the reader was already parsing (does not happen here)
    INVALID_ARGUMENT = 7  #: refused: a bad argument (does not happen here)
    READ_ERROR = 8  #: stopped: reading failed (raised as OSError by this package)


class ErrorCode(_enum.IntEnum):
    """What an :class:`Error` is about (the reader's ``tav_error_code``)."""

    NOT_OPENED = 1  #: "Could not open file"
    UNKNOWN_CHARACTER = 2  #: "Unknown character" (the parse goes on)
    COMMENT_MARKER = 3  #: "'*)' missing.": byte 0x01 in a comment (goes on)
    UNKNOWN_NOTE_NAME = 4  #: "Unknown notename, replaced by rest." (goes on)
    SYNTAX = 5  #: "parse error" (the parse stops)
    STACK_OVERFLOW = 6  #: "parser stack overflow" (stops)
    TOKEN_TOO_LONG = 7  #: "fatal error - scanner input buffer overflow" (stops)
    OUT_OF_MEMORY = 8  #: "out of dynamic memory in ..." (stops)
    READ = 9  #: "Could not read input" (raised as OSError for files and file objects)


class Mode(_enum.IntEnum):
    """Parse modes: which events are reported. Any other int reports no notes, chords or tags."""

    ALL = 0  #: every note, chord and tag
    NOTES = 2  #: notes, chords, and the articulation and expression tags
    LAYOUT = 11  #: no notes or chords; page, system, staff, meter and bar tags
    CLEF_KEY = 13  #: no notes or chords; clef and key tags
    NONE = 5  #: no notes, chords or tags


PC_REST = -1  #: pitch class of a rest
PC_EMPTY = -2  #: pitch class of an empty event
#: Names of the pitch classes 0 to 11.
PITCH_NAMES = ("c", "cis", "d", "dis", "e", "f", "fis", "g", "gis", "a", "ais", "h")

_core._register(Result, ErrorCode)

library_version = _core.version
mode_reports_notes = _core.mode_reports_notes
mode_reports_tag = _core.mode_reports_tag
mode_tags = _core.mode_tags


class Document:
    """The outcome of :func:`parse`: ``result``, ``ok``, ``errors``, ``error_count`` and
    ``events``."""

    __slots__ = ("result", "events", "errors", "error_count")

    def __init__(self, result: Result, events: _List[Event], errors: _List[Error],
                 error_count: _Optional[int] = None):
        self.result = result  #: a Result
        self.events = events  #: the events in order, errors included (list)
        #: the Error events (list); with a handler, the first ``ERRORS_KEPT`` of them
        self.errors = errors
        #: how many Error events the parse gave, all of them
        self.error_count = len(errors) if error_count is None else error_count

    @property
    def ok(self) -> bool:
        """True when the input was read to its end and accepted (errors on the way or not)."""
        return self.result == Result.OK

    def __repr__(self) -> str:
        return "<tavreader.Document %s: %d events, %d errors>" % (
            self.result.name,
            len(self.events),
            self.error_count,
        )


# The handler method for each event type.
_HANDLER_METHODS = {
    SegmentBegin: "segment_begin",
    SegmentEnd: "segment_end",
    SequenceBegin: "sequence_begin",
    SequenceEnd: "sequence_end",
    Note: "note",
    ChordBegin: "chord_begin",
    ChordVoice: "chord_voice",
    ChordEnd: "chord_end",
    TagStart: "tag_start",
    TagAdd: "tag_add",
    TagEnd: "tag_end",
    Error: "error",
    Stray: "stray",
}


def parse(source: Source, mode: int = 0, *, handler: _Optional[_Any] = None) -> Document:
    """Parses a source and returns a :class:`Document`.

    ``source`` is a path (``str`` or ``os.PathLike``), bytes-like data, or a binary file
    object; ``mode`` a parse mode (:class:`Mode` or any int from -32768 to 32767).

    Without ``handler`` the document holds every event. With ``handler=obj``, each event is
    passed to the method of ``obj`` named after it as it comes (``segment_begin``,
    ``segment_end``, ``sequence_begin``, ``sequence_end``, ``note``, ``chord_begin``,
    ``chord_voice``, ``chord_end``, ``tag_start``, ``tag_add``, ``tag_end``, ``error``,
    ``stray``; a missing method skips that event), the document's ``events`` stays empty and
    its ``errors`` holds the first ``ERRORS_KEPT`` (1000) errors, so that memory stays bounded.
    A method that returns ``False`` stops the parse (result ``Result.STOPPED``); an exception
    it raises stops the parse and propagates.

    Syntax errors and too deep nesting are results on the document, not exceptions. A file
    that cannot be opened or read raises the matching OSError (FileNotFoundError,
    PermissionError, IsADirectoryError, ...); an exception of a file object's read
    propagates; MemoryError when memory runs out; TypeError or ValueError for bad arguments.
    """
    if handler is None:
        result, events, errors = _core.parse(source, mode)
        return Document(result, events, errors)
    methods = {cls: getattr(handler, name, None) for cls, name in _HANDLER_METHODS.items()}
    with EventStream(source, mode) as stream:
        for event in stream:
            method = methods[type(event)]
            if method is not None and method(event) is False:
                stream.close()
                break
    return Document(stream.result, [], stream.errors, stream.error_count)


def iter_events(source: Source, mode: int = 0) -> EventStream:
    """The events of a source one at a time, as an :class:`EventStream`.

    Memory stays bounded whatever the size of the input: the parse runs on a thread of its
    own at most a few blocks of events ahead of the consumer. Once the stream is exhausted,
    its ``result`` is the :class:`Result`, its ``errors`` the first ``ERRORS_KEPT`` (1000)
    Error events it gave and its ``error_count`` the number of all of them.
    ``close()``, or leaving a ``with`` block, stops the parse early. Opening errors raise
    here at once; a read error raises where it happened in the stream.
    """
    return EventStream(source, mode)
