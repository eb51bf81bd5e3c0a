"""test_diagnostics.py - where events stand (span), the full account of every error, and
strict parsing that raises ParseError with the place of the error that stopped the parse.
"""

import pickle

import pytest

import tavreader as tav

# Each event's span, worked out from the text: (type, the bytes it covers, line, column).
SPANS = [
    (b"[ c4 d*8. e/2.. f*500ms ]", [
        (tav.SegmentBegin, b"[", 1, 1),
        (tav.SequenceBegin, b"[", 1, 1),
        (tav.Note, b"c4", 1, 3),
        (tav.Note, b"d*8.", 1, 6),
        (tav.Note, b"e/2..", 1, 11),
        (tav.Note, b"f*500ms", 1, 17),
        (tav.SequenceEnd, b"[ c4 d*8. e/2.. f*500ms ]", 1, 1),
        (tav.SegmentEnd, b"[ c4 d*8. e/2.. f*500ms ]", 1, 1),
    ]),
    # Tags: the head, the head with its arguments, a range's ")"; a chord "{" to "}"; a
    # note on the next line after a comment.
    (b"[ \\s:2( c ) \\t<1, \"x\"> {c, e}\n (* x *) g ]", [
        (tav.SegmentBegin, b"[", 1, 1),
        (tav.SequenceBegin, b"[", 1, 1),
        (tav.TagStart, b"\\s:2", 1, 3),
        (tav.TagAdd, b"\\s:2", 1, 3),
        (tav.Note, b"c", 1, 9),
        (tav.TagEnd, b")", 1, 11),
        (tav.TagStart, b"\\t", 1, 13),
        (tav.TagAdd, b"\\t<1, \"x\">", 1, 13),
        (tav.TagEnd, b"\\t<1, \"x\">", 1, 13),
        (tav.ChordBegin, b"{", 1, 24),
        (tav.ChordVoice, b"{", 1, 24),
        (tav.Note, b"c", 1, 25),
        (tav.ChordVoice, b"{c,", 1, 24),
        (tav.Note, b"e", 1, 28),
        (tav.ChordEnd, b"{c, e}", 1, 24),
        (tav.Note, b"g", 2, 10),
    ]),
]


@pytest.mark.parametrize("text,want", SPANS)
def test_every_event_has_its_span(text, want):
    events = tav.parse(text).events
    for event, (cls, covered, line, column) in zip(events, want):
        assert type(event) is cls
        s = event.span
        assert text[s.offset:s.offset + s.length] == covered, event
        assert (s.line, s.column) == (line, column), event
    assert isinstance(events[0].span, tav.Span)


def test_events_made_by_constructors_have_no_span():
    assert tav.Note(0, 1, 0, 1, 4, 0, 0, 1, False).span is None
    # The span is no field: an event read equals the one made with the same fields.
    read = tav.parse(b"[c]").events[2]
    assert read == tav.Note(*[getattr(read, n) for n in tav.Note.__match_args__])


# The five mistakes of the guide: where, what is expected, what is named.
def test_the_common_mistakes():
    e = tav.parse(b"[ c d e").errors[0]
    assert (e.token_line, e.token_column, e.span.length) == (1, 8, 0)
    assert "']'" in e.expected and e.text.startswith("expected ")
    assert [(r.line, r.column, r.message) for r in e.related] == [
        (1, 1, "'[' opened at 1:1 is not closed")]

    e = tav.parse(b"{ [ c d ], [ e f }").errors[0]
    assert (e.token_line, e.token_column) == (1, 18) and "']'" in e.expected
    assert e.related[0][:2] == (1, 12)

    e = tav.parse(b"[ \\meter<3/4> c ]").errors[0]
    assert (e.token_column, e.expected) == (12, ("','", "'>'", "a unit"))

    e = tav.parse(b"[ c (* note\n d ]").errors[0]
    assert e.related[0].message == "'(*' opened at 1:5 is not closed"

    e = tav.parse(b"[ bes c ]").errors[0]
    assert "'bes'" in e.text and "'b&'" in e.hint and e.message == \
        "Unknown notename, replaced by rest."


def test_strict_raises_the_error_that_stopped_the_parse():
    with pytest.raises(tav.ParseError) as info:
        tav.parse(b"[ X c, d ]", strict=True)  # X goes on; the comma stops
    x = info.value
    assert isinstance(x, ValueError)
    assert (x.lineno, x.colno, x.offset, x.code) == (1, 6, 5, tav.ErrorCode.SYNTAX)
    assert "']'" in x.expected and x.msg == x.error.text
    assert str(x) == "%s: line 1 column 6 (char 5)" % x.msg
    again = pickle.loads(pickle.dumps(x.error))
    assert again == x.error
    # Errors the parse goes on from, and a clean input, do not raise.
    assert tav.parse(b"[ bes X ]", strict=True).ok
    assert tav.parse(b"[ c ]", strict=True).errors == []


def test_strict_with_a_handler():
    class Count:
        notes = 0

        def note(self, event):
            self.notes += 1

    h = Count()
    with pytest.raises(tav.ParseError):
        tav.parse(b"[ c d ) ]", strict=True, handler=h)
    assert h.notes == 2
