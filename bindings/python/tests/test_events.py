"""test_events.py - the event objects: their values, derived fractions, strings as bytes, and
their behaviour as values (immutable, equal, hashable, picklable, matchable).
"""

import copy
import io
import pickle
from fractions import Fraction as F

import pytest

import tavreader as tav


def notes(source):
    return [e for e in tav.parse(source).events if isinstance(e, tav.Note)]


def test_durations_as_written_and_derived():
    # 2/8 stays 2 and 8 but moves by 1/4; /0 takes no time; a lone dot keeps the inherited
    # 1/4; 500ms is 500/1000, and the next note inherits it, absolute too.
    got = [(n.pitch_class, n.duration_num, n.duration_den, n.dots, n.absolute, n.position,
            n.effective_duration, n.end)
           for n in notes(b"[ c*2/8 d/0 e/4 f. g*500ms a ]")]
    assert got == [
        (0, 2, 8, 0, False, F(0), F(1, 4), F(1, 4)),
        (2, 1, 0, 0, False, F(1, 4), F(0), F(1, 4)),
        (4, 1, 4, 0, False, F(1, 4), F(1, 4), F(1, 2)),
        (5, 1, 4, 1, False, F(1, 2), F(3, 8), F(7, 8)),
        (7, 500, 1000, 0, True, F(7, 8), F(1, 2), F(11, 8)),
        (9, 500, 1000, 0, True, F(11, 8), F(1, 2), F(15, 8)),
    ]
    c, d = notes(b"[ c*2/8 d/0 ]")
    assert c.duration == F(1, 4) and type(c.duration) is F
    # A written denominator of 0: no duration, no time taken; reading it does not raise.
    assert d.duration is None and d.effective_duration == 0 and d.end == d.position


def test_two_dots():
    (n,) = notes(b"[ c/2.. ]")
    assert (n.dots, n.effective_duration, n.end) == (2, F(7, 8), F(7, 8))


def test_end_is_the_next_position():
    ns = notes(b"[ c*3/8 d*2 e/8 f*3/16 g. a.. h*7/12 ]")
    assert [a.end for a in ns[:-1]] == [b.position for b in ns[1:]]


def test_pitches_rests_and_empty():
    ns = notes(b"[ c cis d dis e f fis g gis a ais h b g# _ rest empty ]")
    assert [n.pitch_class for n in ns] == [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 7, -1, -1,
                                           -2]
    assert ns[13].accidentals == 1
    assert [(n.is_rest, n.is_empty) for n in ns[-3:]] == [(True, False), (True, False),
                                                          (False, True)]
    assert [tav.PITCH_NAMES[n.pitch_class] for n in ns[:12]] == list(tav.PITCH_NAMES)


def test_chord():
    # The chord lasts as long as its longest note (1/2); it reports its last note's 3/8.
    events = tav.parse(b"[ c {c/2, e2, g*3/8} d ]").events
    begin = events[3]
    end = events[10]
    assert begin == tav.ChordBegin(1, 4) and begin.position == F(1, 4)
    assert [type(e) for e in events[4:10]] == [tav.ChordVoice, tav.Note] * 3
    assert end == tav.ChordEnd(3, 3, 8, 0, 1, 4)
    assert (end.duration, end.position) == (F(3, 8), F(1, 4))
    assert events[11] == tav.Note(2, 2, 0, 3, 8, 0, 3, 4, False)


def test_tags_and_arguments():
    events = tav.parse(b'[ \\text<"say \\"hi\\"", size=12pt, -3, +2.5cm, dy=-0.5, x=7> '
                       b"\\staff:2 d ]").events
    start, add, end, staff = events[2], events[3], events[4], events[5]
    assert start == tav.TagStart("\\text", 0, 1, 0, 1) and start.position == F(0)
    assert add.tagno == 1
    assert add.args == (
        tav.Arg("s", "", 'say \\"hi\\"', ""),
        tav.Arg("i", "size", 12, "pt"),
        tav.Arg("i", "", -3, ""),
        tav.Arg("f", "", 2.5, "cm"),
        tav.Arg("f", "dy", -0.5, ""),
        tav.Arg("i", "x", 7, ""),
    )
    assert [type(a.value) for a in add.args] == [str, int, int, float, float, int]
    assert add.args[0].value_bytes == b'say \\"hi\\"' and add.args[1].value_bytes is None
    assert end == tav.TagEnd(1, 0, 1, 0, 1)
    assert (staff.name, staff.number, staff.tagno) == ("\\staff", 2, 2)


def test_ranges():
    events = tav.parse(b'[ c \\slur<"up">( d \\cresc( e f ) g ) \\fermata() ]').events
    ends = [e for e in events if isinstance(e, tav.TagEnd)]
    assert [(e.tagno, e.position, e.before) for e in ends] == [
        (2, F(1), F(3, 4)), (1, F(5, 4), F(1)), (3, F(5, 4), F(1))]


def test_strings_are_bytes():
    # Bytes outside valid UTF-8 become lone surrogates; valid UTF-8 stays as it is.
    raw = b"\xe9\xff caf\xc3\xa9 \xed\xa0\x80"
    (add,) = [e for e in tav.parse(b'[ \\t<"' + raw + b'"> ]').events
              if isinstance(e, tav.TagAdd)]
    (arg,) = add.args
    assert arg.value == "\udce9\udcff caf\u00e9 \udced\udca0\udc80"
    assert arg.value_bytes == raw
    assert arg.value.encode("utf-8", "surrogateescape") == raw


def test_stray_bytes():
    # A point and a byte 0xE9 in an argument list belong to no token: one Stray of two bytes.
    events = tav.parse(b"[ \\tempo<.\xe95> ]").events
    strays = [e for e in events if isinstance(e, tav.Stray)]
    assert strays == [tav.Stray(".\udce9")]
    assert strays[0].text_bytes == b".\xe9"
    (add,) = [e for e in events if isinstance(e, tav.TagAdd)]
    assert add.args == (tav.Arg("i", "", 5, ""),)


def test_segments_and_sequences():
    events = tav.parse(b"{ [ c ], [ d ] }").events
    assert [type(e) for e in events] == [
        tav.SegmentBegin, tav.SequenceBegin, tav.Note, tav.SequenceEnd,
        tav.SequenceBegin, tav.Note, tav.SequenceEnd, tav.SegmentEnd]
    # Each sequence starts at 0 again; a single sequence is a segment of its own.
    assert events[5].position == 0
    assert tav.parse(b"[ c ]").events == tav.parse(b"{ [ c ] }").events


SAMPLES = [
    tav.Note(0, 1, 0, 2, 8, 1, 3, 8, True),
    tav.ChordBegin(1, 4),
    tav.ChordEnd(3, 1, 2, 0, 17, 16),
    tav.TagStart("\\slur", 0, 4, 25, 16),
    tav.TagAdd(4, (tav.Arg("s", "dir", "up", ""), tav.Arg("f", "", 1.5, "mm"))),
    tav.TagEnd(4, 41, 16, 33, 16),
    tav.Error(tav.ErrorCode.SYNTAX, "parse error", 1, 10, 8, 1, 9, 0),
    tav.Stray(";"),
    tav.SegmentBegin(),
    tav.ChordVoice(),
]


@pytest.mark.parametrize("event", SAMPLES, ids=lambda e: type(e).__name__)
def test_value_behaviour(event):
    cls = type(event)
    values = tuple(getattr(event, name) for name in cls.__match_args__)
    again = cls(*values)
    assert again == event and not (again != event) and hash(again) == hash(event)
    assert cls(**dict(zip(cls.__match_args__, values))) == event
    assert pickle.loads(pickle.dumps(event)) == event
    assert copy.deepcopy(event) == event
    if cls is not tav.Error:  # its code shows as <ErrorCode.SYNTAX: 5>
        assert eval(repr(event), vars(tav)) == event
    for name in cls.__match_args__ + ("x",):
        with pytest.raises(AttributeError):
            setattr(event, name, 1)
    assert not hasattr(event, "__dict__")


def test_fields_tell_events_apart():
    note = SAMPLES[0]
    for i, name in enumerate(tav.Note.__match_args__):
        values = [getattr(note, n) for n in tav.Note.__match_args__]
        values[i] = not values[i] if name == "absolute" else values[i] + 1
        assert tav.Note(*values) != note, name
    assert tav.ChordBegin(1, 4) != tav.TagEnd(1, 4, 1, 4, 1)
    assert len({tav.Stray("a"), tav.Stray("a"), tav.Stray("b")}) == 2


def test_empty_events_are_single():
    # Made by their constructors, events without fields are one object; read from an input
    # each has its own span, and equals that object.
    assert tav.SegmentBegin() is tav.SegmentBegin()
    first = tav.parse(b"[c]").events[0]
    assert first == tav.SegmentBegin() and hash(first) == hash(tav.SegmentBegin())
    assert first.span == (0, 1, 1, 1) and tav.SegmentBegin().span is None


def test_pattern_matching():
    def describe(event):
        match event:
            case tav.Note(pitch_class=-1):
                return "rest"
            case tav.Note(pc, octave):
                return "note %s%d" % (tav.PITCH_NAMES[pc], octave)
            case tav.TagStart(name):
                return name
        return None
    got = [describe(e) for e in tav.parse(b"[ \\clef<1> c2 _ ]").events]
    assert [g for g in got if g] == ["\\clef", "note c2", "rest"]


@pytest.mark.parametrize("args, kwargs, exc", [
    ((0, 1, 0, 1, 4, 0, 0, 1), {}, TypeError),  # one missing
    ((0, 1, 0, 1, 4, 0, 0, 1, False, 9), {}, TypeError),  # one too many
    ((0, 1, 0, 1, 4, 0, 0, 1), {"absolute": False, "x": 1}, TypeError),
    ((0, 1, 0, 1, 4, 0, 0, 1), {"pitch_class": 0}, TypeError),
    ((1 << 15, 1, 0, 1, 4, 0, 0, 1, False), {}, OverflowError),
    ((0, 1, 0, 1 << 31, 4, 0, 0, 1, False), {}, OverflowError),
    (("c", 1, 0, 1, 4, 0, 0, 1, False), {}, TypeError),
])
def test_constructor_errors(args, kwargs, exc):
    with pytest.raises(exc):
        tav.Note(*args, **kwargs)
    with pytest.raises(TypeError):
        tav.SegmentBegin(1)


def test_long_stray_run():
    # 150 000 stray bytes in one argument list: pieces of exactly 65 536 bytes, the same from
    # every source, however the input is read.
    junk = b";." * 75_000
    source = b"[ \\t<" + junk + b"1> ]"

    class Small(io.RawIOBase):
        def __init__(self):
            self.f = io.BytesIO(source)

        def readable(self):
            return True

        def readinto(self, b):
            return self.f.readinto(memoryview(b)[:7])

    for events in (tav.parse(source).events, tav.parse(Small()).events,
                   list(tav.iter_events(io.BytesIO(source)))):
        strays = [e.text_bytes for e in events if isinstance(e, tav.Stray)]
        assert [len(s) for s in strays] == [65_536, 65_536, 150_000 - 2 * 65_536]
        assert b"".join(strays) == junk


def test_spans_of_every_kind():
    # Each event read from an input keeps its span beside its fields, whatever its kind; the
    # same event made again (by its constructor, by pickle) has none and equals it.
    src = b"[ c4 {d8, e} \\slur<2cm, \"x\">(f g) ]"
    events = tav.parse(src).events
    kinds = {type(e) for e in events}
    assert {tav.Note, tav.ChordBegin, tav.ChordVoice, tav.ChordEnd, tav.TagStart, tav.TagAdd,
            tav.TagEnd, tav.SequenceBegin, tav.SegmentEnd} <= kinds
    for e in events:
        s = e.span
        assert type(s) is tav.Span and 0 <= s.offset and s.offset + s.length <= len(src)
        fields = {n: getattr(e, n) for n in type(e).__match_args__}
        for again in (type(e)(**fields), pickle.loads(pickle.dumps(e))):
            assert again == e and hash(again) == hash(e) and again.span is None
    notes = [e for e in events if type(e) is tav.Note]
    assert [src[n.span.offset:n.span.offset + n.span.length] for n in notes] == [
        b"c4", b"d8", b"e", b"f", b"g"]
    assert all(not hasattr(a, "span") for e in events if type(e) is tav.TagAdd for a in e.args)
