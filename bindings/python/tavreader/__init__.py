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

import collections as _collections
import enum as _enum
from fractions import Fraction as _Fraction
import os as _os
from typing import Any as _Any
from typing import Dict as _Dict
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
    Related,
    SegmentBegin,
    SegmentEnd,
    SequenceBegin,
    SequenceEnd,
    Span,
    Stray,
    TagAdd,
    TagEnd,
    TagStart,
)

__all__ = [
    "Arg",
    "ChordBegin",
    "ChordEnd",
    "Chord",
    "ChordVoice",
    "Document",
    "Error",
    "ErrorCode",
    "Event",
    "ERRORS_KEPT",
    "EventStream",
    "Mode",
    "Note",
    "ParseError",
    "PC_EMPTY",
    "PC_REST",
    "PITCH_NAMES",
    "Related",
    "Result",
    "SegmentBegin",
    "SegmentEnd",
    "SequenceBegin",
    "Sequence",
    "SequenceEnd",
    "Source",
    "Span",
    "Stray",
    "Tag",
    "Warning",
    "TagAdd",
    "TagEnd",
    "TagStart",
    "Corpus",
    "NOTE_COLUMNS",
    "TAG_COLUMNS",
    "dump",
    "iter_events",
    "loads",
    "notes_arrays",
    "notes_frame",
    "read_corpus",
    "tags_frame",
    "library_version",
    "mode_reports_notes",
    "mode_reports_tag",
    "mode_tags",
    "parse",
    "to_musicxml",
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

from ._tables import (  # noqa: E402  (after the enums, which they do not need)
    NOTE_COLUMNS,
    TAG_COLUMNS,
    Corpus,
    notes_arrays,
    notes_frame,
    read_corpus,
    tags_frame,
)

library_version = _core.version
mode_reports_notes = _core.mode_reports_notes
mode_reports_tag = _core.mode_reports_tag
mode_tags = _core.mode_tags


class Sequence:
    """One sequence of a document: its ``items`` in the order written (``Note``, ``Chord``,
    ``Tag``) and its ``events``, from its SequenceBegin to its SequenceEnd."""

    __slots__ = ("items", "events", "tags")

    def __init__(self):
        self.items: _List[_Any] = []  #: notes, chords and tags, in the order written
        self.events: _List[Event] = []  #: every event of the sequence, in order
        self.tags: _List["Tag"] = []  #: the tags of the sequence, in order, those in chords too

    @property
    def notes(self) -> _List[Note]:
        """Every note of the sequence in order, the notes of chords included."""
        return [e for e in self.events if type(e) is Note]

    def __len__(self) -> int:
        return len(self.items)

    def __iter__(self):
        return iter(self.items)

    def __getitem__(self, index):
        return self.items[index]

    def __repr__(self) -> str:
        return "<tavreader.Sequence: %d items>" % len(self.items)


class Chord:
    """A chord: its ``voices``, each a list of the notes and tags written in it, ``begin``
    and ``end`` (the ChordBegin and ChordEnd events)."""

    __slots__ = ("begin", "end", "voices")

    def __init__(self, begin: ChordBegin):
        self.begin = begin  #: the ChordBegin
        self.end: _Optional[ChordEnd] = None  #: the ChordEnd (None when the parse stopped in it)
        self.voices: _List[_List[_Any]] = []  #: per voice, its notes and tags in order

    @property
    def notes(self) -> _List[Note]:
        """The notes of every voice, in order."""
        return [n for voice in self.voices for n in voice if type(n) is Note]

    @property
    def position(self):
        return self.begin.position

    def __repr__(self) -> str:
        return "<tavreader.Chord at %s: %d voices>" % (self.begin.position, len(self.voices))


class Tag:
    """A tag: ``name``, ``number``, ``tagno``, ``args`` (a tuple of Arg), its ``start`` and
    ``end`` (TagStart and TagEnd) and ``items``, the notes, chords and tags its range covers."""

    __slots__ = ("start", "add", "end", "items")

    def __init__(self, start: TagStart):
        self.start = start  #: the TagStart
        self.add: _Optional[TagAdd] = None  #: the TagAdd with its arguments, None when none
        self.end: _Optional[TagEnd] = None  #: the TagEnd (None when the parse stopped first)
        self.items: _List[_Any] = []  #: what its range covers, in order

    name = property(lambda self: self.start.name, doc="The name, with its backslash.")
    number = property(lambda self: self.start.number, doc="Written after a colon, else 0.")
    tagno = property(lambda self: self.start.tagno, doc="The running number, from 1.")
    position = property(lambda self: self.start.position, doc="Where the tag starts.")
    args = property(lambda self: self.add.args if self.add is not None else (),
                    doc="The arguments, a tuple of Arg.")

    def __repr__(self) -> str:
        return "<tavreader.Tag %s: %d args, %d items>" % (self.name, len(self.args),
                                                          len(self.items))


def _tree(events) -> _List[Sequence]:
    """The sequences of a stream of events, with their chords and the ranges of their tags."""
    sequences: _List[Sequence] = []
    seq = None
    chord = None
    ranges: _Dict[int, Tag] = {}  # open tags by tagno

    def place(item):
        if chord is not None and chord.voices:
            chord.voices[-1].append(item)
        else:
            seq.items.append(item)
        for tag in ranges.values():
            if tag is not item:
                tag.items.append(item)

    for e in events:
        kind = type(e)
        if kind is SequenceBegin:
            seq = Sequence()
            sequences.append(seq)
            chord = None
            ranges = {}
        if seq is None:
            continue
        seq.events.append(e)
        if kind is Note:
            place(e)
        elif kind is ChordBegin:
            chord = Chord(e)
            place(chord)
        elif kind is ChordVoice:
            if chord is not None:
                chord.voices.append([])
        elif kind is ChordEnd:
            if chord is not None:
                chord.end = e
            chord = None
        elif kind is TagStart:
            tag = Tag(e)
            place(tag)
            seq.tags.append(tag)
            ranges[e.tagno] = tag
        elif kind is TagAdd:
            tag = ranges.get(e.tagno)
            if tag is not None:
                tag.add = e
        elif kind is TagEnd:
            tag = ranges.pop(e.tagno, None)
            if tag is not None:
                tag.end = e
        elif kind is SequenceEnd:
            seq = None
    return sequences


class Warning(_collections.namedtuple("Warning", [
        "code", "message", "hint", "sequence", "position", "offset", "length", "line",
        "column"])):
    """A musical warning: what parses but is likely not what was meant (a bar longer than its
    meter, a tempo of 0, a misspelt tag, ...). ``code`` ("bar-length", "tag-argument", ...),
    ``message``, ``hint`` (may be ''), ``sequence`` (from 0, -1 outside one), ``position`` (a
    Fraction, in whole notes) and the bytes it points at: ``offset``, ``length``, ``line`` and
    ``column`` from 1 (0 when the place is not known)."""

    __slots__ = ()


def _warnings(data) -> _List[Warning]:
    return [Warning(code, message, hint, sequence, _Fraction(num, den or 1), offset, length,
                    line, column)
            for code, message, hint, sequence, num, den, offset, length, line, column
            in _core._warnings(data)]


class Document:
    """The outcome of :func:`parse` and :func:`loads`: a sequence of its events (``len``,
    iteration, indexing) with ``result``, ``ok``, ``errors``, ``error_count``, ``events`` and
    ``sequences``, the tree of sequences, chords and tags."""

    __slots__ = ("result", "events", "errors", "error_count", "_sequences", "_source",
                 "_warnings")

    def __init__(self, result: Result, events: _List[Event], errors: _List[Error],
                 error_count: _Optional[int] = None):
        self.result = result  #: a Result
        self.events = events  #: the events in order, errors included (list)
        #: the Error events (list); with a handler, the first ``ERRORS_KEPT`` of them
        self.errors = errors
        #: how many Error events the parse gave, all of them
        self.error_count = len(errors) if error_count is None else error_count
        self._sequences = None
        self._source = None  # a path or the bytes, for the warnings
        self._warnings = None

    @property
    def ok(self) -> bool:
        """True when the input was read to its end and accepted (errors on the way or not)."""
        return self.result == Result.OK

    @property
    def sequences(self) -> _List[Sequence]:
        """The sequences in order, each with its items: notes, chords (with their voices) and
        tags (with the items of their ranges). Made when first asked for."""
        if self._sequences is None:
            self._sequences = _tree(self.events)
        return self._sequences

    @property
    def warnings(self) -> _Optional[_List[Warning]]:
        """The musical warnings of the input (the score library's checker, over the whole
        input whatever the mode), worked out when first asked for: the input is parsed again
        (a file is read again). None for a document read from a file object or through a
        handler, whose input is gone."""
        if self._warnings is None and self._source is not None:
            source = self._source
            if isinstance(source, str):
                with open(source, "rb") as f:
                    source = f.read()
            self._warnings = _warnings(source)
        return self._warnings

    @property
    def notes(self) -> _List[Note]:
        """Every Note event in order (chord notes included)."""
        return [e for e in self.events if type(e) is Note]

    def __len__(self) -> int:
        return len(self.events)

    def __iter__(self):
        return iter(self.events)

    def __getitem__(self, index):
        return self.events[index]

    def __repr__(self) -> str:
        return "<tavreader.Document %s: %s, %s>" % (
            self.result.name, _count(len(self.events), "event"), _count(self.error_count, "error"))


def _count(n: int, noun: str) -> str:
    return "%d %s%s" % (n, noun, "" if n == 1 else "s")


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


class ParseError(ValueError):
    """The error that stopped a parse with ``strict=True``, carrying its place the way
    :class:`json.JSONDecodeError` does.

    ``msg`` is the full message, ``lineno`` and ``colno`` the line and column of the
    offending token (from 1, a column is a byte), ``offset`` its byte offset, ``code`` the
    :class:`ErrorCode`, ``expected`` the tokens the grammar would have taken (a tuple of
    strings), ``related`` the places it names (a tuple of :class:`Related`), ``hint`` advice
    or None, and ``error`` the :class:`Error` event itself.
    """

    def __init__(self, error: Error):
        self.error = error
        self.msg = error.text
        self.lineno = error.token_line
        self.colno = error.token_column
        self.offset = error.offset
        self.code = error.code
        self.expected = error.expected
        self.related = error.related
        self.hint = error.hint
        super().__init__("%s: line %d column %d (char %d)" % (self.msg, self.lineno,
                                                               self.colno, self.offset))

    def __reduce__(self):
        return ParseError, (self.error,)


# The errors that stop a parse.
_STOPPING = (ErrorCode.SYNTAX, ErrorCode.STACK_OVERFLOW, ErrorCode.TOKEN_TOO_LONG)


def _strict(doc: "Document") -> "Document":
    for e in doc.errors:
        if e.code in _STOPPING:
            raise ParseError(e)
    return doc


def parse(source: Source, mode: int = 0, strict: bool = False, *,
          handler: _Optional[_Any] = None) -> Document:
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

    Every event has ``span``, a :class:`Span` (offset, length, line, column) of what it
    stands for in the input; every :class:`Error` has besides its fields ``text`` (the full
    message), ``expected``, ``related`` and ``hint``.

    Syntax errors, too deep nesting and a token too long are results on the document, not
    exceptions, unless ``strict`` is true: then the first of them raises :class:`ParseError`
    (a ValueError) once the parse has stopped; the errors the parse goes on from do not. A file
    that cannot be opened or read raises the matching OSError (FileNotFoundError,
    PermissionError, IsADirectoryError, ...); an exception of a file object's read
    propagates; MemoryError when memory runs out; TypeError or ValueError for bad arguments.
    """
    if handler is None:
        result, events, errors = _core.parse(source, mode)
        doc = Document(result, events, errors)
        if isinstance(source, (str, bytes, bytearray, memoryview)) or hasattr(
                type(source), "__fspath__"):
            doc._source = (_os.fsdecode(_os.fspath(source))
                           if isinstance(source, str) or hasattr(type(source), "__fspath__")
                           else source)
        return _strict(doc) if strict else doc
    methods = {cls: getattr(handler, name, None) for cls, name in _HANDLER_METHODS.items()}
    with EventStream(source, mode) as stream:
        for event in stream:
            method = methods[type(event)]
            if method is not None and method(event) is False:
                stream.close()
                break
    doc = Document(stream.result, [], stream.errors, stream.error_count)
    return _strict(doc) if strict else doc


def loads(text: _Union[str, bytes, bytearray, memoryview], mode: int = 0,
          strict: bool = False) -> Document:
    """Parses notation given as text (``str``, encoded as UTF-8 with ``surrogateescape``, so
    that strings read from a Document give back the same text) or as bytes, never as a file
    name, and returns a :class:`Document`; ``strict`` as for :func:`parse`."""
    if isinstance(text, str):
        text = text.encode("utf-8", "surrogateescape")
    elif not isinstance(text, (bytes, bytearray, memoryview)):
        raise TypeError("loads() takes str or bytes, not %s" % type(text).__name__)
    return parse(text, mode, strict)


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


def dump(source: Source, mode: int = 0, *, format: str = "jsonl",
         name: _Optional[str] = None) -> bytes:
    """The events of a source as the bytes ``tav-dump --format FORMAT`` writes for it.

    ``format`` is ``"jsonl"`` (one JSON object per event between a ``begin`` and an ``end``
    object that name the file: ``name``, by default the path, or ``"-"`` for data) or
    ``"trace"`` (tv-na's lines). ``source`` is as for :func:`parse`; a file object is read
    to its end first. A file that cannot be opened or read raises the matching OSError;
    MemoryError when memory runs out; TypeError or ValueError for bad arguments.
    """
    if not isinstance(source, (str, bytes, bytearray, memoryview)) and \
            not hasattr(type(source), "__fspath__") and hasattr(source, "read"):
        source = source.read()
    return _core.dump(source, mode, format, name)


def to_musicxml(source: Source, mode: int = 0) -> str:
    """The notation of a source as a MusicXML 4.0 partwise score, the text that ``tav-dump
    --format musicxml`` writes (what each tag becomes is in the guide, docs/notation.md).

    ``source`` is a path, bytes-like data or a binary file object, as for :func:`parse`. The
    score holds what was read, errors or not; :func:`parse` tells the errors. A file that
    cannot be opened raises the matching OSError.
    """
    if isinstance(source, (str, _os.PathLike)):
        with open(source, "rb") as f:
            data = f.read()
    elif isinstance(source, (bytes, bytearray, memoryview)) or not hasattr(source, "read"):
        data = source
    else:
        data = source.read()
    return _core.to_musicxml(data, int(mode))
