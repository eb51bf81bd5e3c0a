// document_test.cpp - the collector: what a stream of events becomes in a Document (notes,
// chords, tags and their nesting, bar lines, errors and where they stand, streams that stop
// early), and the readers of the tags the writers act on.
#include <gtest/gtest.h>

#include "score/document.h"
#include "script.h"

using tav::score::Collector;
using tav::score::Document;
using tav::score::Fraction;
using tav::score::Note;
using tav::score::Tag;

namespace {

// The default denominator lets whole positions be written F(0) or F(1), beside fractions such as
// F(3, 4).
Fraction F(int64_t n, int64_t d = 1) { return Fraction::of(n, d); }

// The script of examples/intro.tav, as tests/score/scripts/intro.script has it.
constexpr const char* kIntro = R"(
seq
t \clef s:treble
t \meter i:3 i:4
n c 1/16 ; n d ; n e ; n f#2 3/8.
|
{ ; n c 1/4 ; , ; n e& ; , ; n g ; }
t( \slur dir=s:up f:1.5@mm
n a 1/8 ; n h
)
n rest 1/4
endseq
)";

}  // namespace

// The script leaves out octaves and durations on purpose, so the table also checks what carries
// over: d and e take 1/16 from c, the chord's c takes octave 2 from f#2, and h takes 1/8 from a.
// The accidental does not carry.
TEST(ScoreDocument, RecordsNotesChordsAndTagsOfIntro) {
  Document d = scoretest::from_script(kIntro);
  ASSERT_EQ(d.sequences.size(), 1u);
  const auto& s = d.sequences[0];
  EXPECT_TRUE(s.closed);
  EXPECT_TRUE(d.segment_begun && d.segment_ended && d.has_result);

  // Pitch class -1 marks a rest, which still has the running octave 2. In chord, voice and tag, -1
  // means none; other values are indexes counted from 0.
  struct Expect {
    int pc, oct, acc, dots;
    Fraction start, end;
    int chord, voice, tag;
  } notes[] = {
      {0, 1, 0, 0, F(0), F(1, 16), -1, -1, -1},
      {2, 1, 0, 0, F(1, 16), F(1, 8), -1, -1, -1},
      {4, 1, 0, 0, F(1, 8), F(3, 16), -1, -1, -1},
      {5, 2, 1, 1, F(3, 16), F(3, 4), -1, -1, -1},  // 3/8 dotted: 9/16
      {0, 2, 0, 0, F(3, 4), F(1), 0, 0, -1},
      {4, 2, -1, 0, F(3, 4), F(1), 0, 1, -1},
      {7, 2, 0, 0, F(3, 4), F(1), 0, 2, -1},
      {9, 2, 0, 0, F(1), F(9, 8), -1, -1, 3},
      {11, 2, 0, 0, F(9, 8), F(5, 4), -1, -1, 3},
      {-1, 2, 0, 0, F(5, 4), F(3, 2), -1, -1, -1},
  };
  // Must stop the test on a mismatch, since the loop below indexes the table with the document's
  // note count.
  ASSERT_EQ(s.notes.size(), std::size(notes));
  for (std::size_t i = 0; i < s.notes.size(); ++i) {
    const Note& n = s.notes[i];
    const Expect& e = notes[i];
    EXPECT_EQ(n.pitch_class, e.pc) << i;
    EXPECT_EQ(n.octave, e.oct) << i;
    EXPECT_EQ(n.accidentals, e.acc) << i;
    EXPECT_EQ(n.dots, e.dots) << i;
    EXPECT_EQ(n.start, e.start) << i;
    EXPECT_EQ(n.end, e.end) << i;
    EXPECT_EQ(n.chord, e.chord) << i;
    EXPECT_EQ(n.voice, e.voice) << i;
    EXPECT_EQ(n.tag, e.tag) << i;
  }
  // The written duration stays 3/8 without its dot; only start and end show the dotted 9/16.
  EXPECT_EQ(s.notes[3].written.num, 3);
  EXPECT_EQ(s.notes[3].written.den, 8);
  // c1 is key 60, so c2 is 72. The e flat adds 4 for its pitch class and takes 1 off for the flat:
  // 72 + 4 - 1 = 75.
  EXPECT_EQ(s.notes[4].key(), 72);
  EXPECT_EQ(s.notes[5].key(), 75);

  ASSERT_EQ(s.chords.size(), 1u);
  EXPECT_EQ(s.chords[0].start, F(3, 4));
  EXPECT_EQ(s.chords[0].end, F(1));
  EXPECT_EQ(s.chords[0].voices, 3);
  EXPECT_EQ(s.chords[0].first_note, 4);
  EXPECT_EQ(s.chords[0].note_count, 3);
  EXPECT_TRUE(s.chords[0].closed);

  // The bar line counts as a tag of its own, between \meter and \slur, and takes a number like the
  // others. Numbers start at 1 while indexes start at 0.
  ASSERT_EQ(s.tags.size(), 4u);
  const char* names[] = {"\\clef", "\\meter", "\\bar", "\\slur"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.tags[i].name, names[i]);
    EXPECT_EQ(s.tags[i].tagno, i + 1);
    EXPECT_TRUE(s.tags[i].closed);
    EXPECT_EQ(s.tags[i].parent, -1);
  }
  ASSERT_EQ(s.tags[0].args.size(), 1u);
  EXPECT_EQ(s.tags[0].args[0].type, TAV_ARG_STRING);
  EXPECT_EQ(s.tags[0].args[0].string_value, "treble");
  EXPECT_EQ(s.tags[1].args[1].int_value, 4);
  const Tag& slur = s.tags[3];
  EXPECT_EQ(slur.start, F(1));
  EXPECT_EQ(slur.end, F(5, 4));
  // Before is the start of the last event ahead of the tag's end, here h at 9/8, and not the end
  // position 5/4.
  EXPECT_EQ(slur.before, F(9, 8));
  EXPECT_TRUE(slur.holds_events());
  EXPECT_FALSE(s.tags[1].holds_events());
  ASSERT_EQ(slur.args.size(), 2u);
  EXPECT_EQ(slur.args[0].name, "dir");
  EXPECT_EQ(slur.args[0].string_value, "up");
  EXPECT_EQ(slur.args[1].type, TAV_ARG_FLOAT);
  EXPECT_EQ(slur.args[1].float_value, 1.5);
  EXPECT_EQ(slur.args[1].unit, "mm");
  ASSERT_EQ(s.bars.size(), 1u);
  EXPECT_EQ(s.bars[0].position, F(3, 4));
  // This is the index into tags, so it is one less than the bar's tagno of 3.
  EXPECT_EQ(s.bars[0].tag, 2);
}

// Positions to follow: c fills 0 to 1/2, d runs to 3/4, and the chord starts there. Each voice
// begins again at 3/4, so tags in the second voice do not continue from the end of the first.
TEST(ScoreDocument, NestingAndTagsInChordVoices) {
  Document d = scoretest::from_script(R"(
seq
n c 1/2
t( \outer
t( \inner ; n d 1/4 ; )
{ ; t \before ; n e 1/4 ; t \after ; , ; t( \voice ; n g 1/8 ; ) ; }
)
endseq)");
  const auto& s = d.sequences[0];
  ASSERT_EQ(s.tags.size(), 5u);
  const Tag &outer = s.tags[0], &inner = s.tags[1], &before = s.tags[2], &after = s.tags[3],
            &voice = s.tags[4];
  EXPECT_EQ(inner.parent, 0);
  EXPECT_EQ(inner.depth, 1);
  EXPECT_EQ(before.parent, 0);
  EXPECT_EQ(before.chord, 0);
  // A tag belongs to a chord only when it starts inside one; \outer merely encloses the chord.
  EXPECT_EQ(outer.chord, -1);
  // In a voice: before its note at the chord's start, after it at start + its duration.
  EXPECT_EQ(before.start, F(3, 4));
  EXPECT_EQ(before.before, F(1, 2));  // the start of the event before the chord
  EXPECT_EQ(after.start, F(1));
  // The last event ahead of \after is e, which starts at 3/4 together with the chord.
  EXPECT_EQ(after.before, F(3, 4));
  EXPECT_EQ(voice.start, F(3, 4));
  // The voice's own time counts here: 3/4 + 1/8 = 7/8, although the chord goes on to 1.
  EXPECT_EQ(voice.end, F(7, 8));
  EXPECT_TRUE(voice.holds_events());
  EXPECT_EQ(outer.end, F(1));  // the chord lasts its longest note
  // The whole chord is the last event before \outer ends, so its start is taken.
  EXPECT_EQ(outer.before, F(3, 4));
  EXPECT_EQ(s.notes[1].tag, 1);  // d inside \inner
  EXPECT_EQ(s.notes[2].tag, 0);  // e: \before has ended, \outer holds it
  EXPECT_EQ(s.notes[3].tag, 4);  // g inside \voice
  EXPECT_EQ(s.notes[3].voice, 1);
  EXPECT_EQ(s.chords[0].end, F(1));
}

// Each note starts where the one before ended, so one wrong length would shift all later starts.
// The sum runs 0, then 7/16, then 7/16 + 12/16 = 19/16, and the last note steps back to 15/16.
TEST(ScoreDocument, DurationsAtTheEdges) {
  Document d = scoretest::from_script(R"(
seq
n c 1/0      # a zero denominator: no time
n d 1/4..    # 7/16
n e 500ms.   # 750 ms, counted as 3/4
n f -1/4     # back in time
endseq)");
  const auto& n = d.sequences[0].notes;
  EXPECT_EQ(n[0].length, F(0));
  EXPECT_EQ(n[0].end, F(0));
  EXPECT_EQ(n[1].start, F(0));
  EXPECT_EQ(n[1].length, F(7, 16));
  EXPECT_TRUE(n[2].absolute);
  // The dot lengthens absolute durations too: 500 + 250 = 750. One second counts as a whole note,
  // which gives the length 3/4 below.
  EXPECT_EQ(n[2].milliseconds(), F(750));
  EXPECT_EQ(n[2].length, F(3, 4));
  EXPECT_EQ(n[3].start, F(19, 16));
  EXPECT_EQ(n[3].end, F(15, 16));
  EXPECT_EQ(n[3].length, F(-1, 4));
}

TEST(ScoreDocument, ErrorsKeepWhereTheyHappened) {
  Document d = scoretest::from_script(R"(
err 2 1 0 Unknown character
seq
n c 1/2
err 4 2 5 Unknown notename, replaced by rest.
{ ; n d ; err 2 2 9 Unknown character ; }
endseq)");
  ASSERT_EQ(d.errors.size(), 3u);
  // An error ahead of any sequence has no sequence index, so it gets -1.
  EXPECT_EQ(d.errors[0].sequence, -1);
  EXPECT_EQ(d.errors[1].sequence, 0);
  EXPECT_EQ(d.errors[1].position, F(1, 2));
  EXPECT_EQ(d.errors[1].code, tav::error_code::unknown_note_name);
  EXPECT_EQ(d.errors[1].message, "Unknown notename, replaced by rest.");
  EXPECT_EQ(d.errors[1].token_line, 2);
  EXPECT_EQ(d.errors[1].token_column, 5);
  EXPECT_EQ(d.errors[2].position, F(1, 2));  // inside a chord: the chord's start
  // Notes and errors share one running order. The error comes directly after d in the stream,
  // hence exactly one more, and this tells it apart from other events at the same position.
  EXPECT_EQ(d.errors[2].order, d.sequences[0].notes[1].order + 1);
}

TEST(ScoreDocument, AStoppedParseLeavesWhatIsOpen) {
  Document d = scoretest::from_script(R"(
seq
t( \slur ; n c ; { ; n d
err 5 3 1 parse error
result 1
stop)");
  const auto& s = d.sequences[0];
  EXPECT_FALSE(s.closed);
  EXPECT_FALSE(s.tags[0].closed);
  EXPECT_FALSE(s.tags[0].holds_events());  // its range is not complete
  EXPECT_FALSE(s.chords[0].closed);
  // An open chord already has the end of its notes so far: c takes 0 to 1/4 by the default
  // duration, and d runs from there to 1/2.
  EXPECT_EQ(s.chords[0].end, F(1, 2));
  EXPECT_FALSE(d.segment_ended);
  EXPECT_EQ(d.result, tav::result::syntax_error);
}

// Events go straight to the collector here, as the test needs an order that a well-formed sequence
// would not give.
TEST(ScoreDocument, EventsOutsideTheGrammar) {
  // A tag end for a number that is not open, as a reader whose stack ran out of memory
  // would send it, and events before any sequence.
  Collector c;
  c(tav::segment_begin{});
  tav_frac zero{0, 1};
  c(tav::tag_end{0, zero, zero});
  tav::note n{};
  n.duration = tav_frac{1, 4};
  n.position = zero;
  c(n);  // opens a sequence of its own
  c(tav::tag_start{"\\x", 0, 7, zero});
  c(tav::tag_end{3, zero, zero});
  c(tav::stray{";."});
  c(tav::stray{"!"});
  Document d = c.take();
  // One end came before any tag was open, the other had number 3 while only 7 was open. Both are
  // counted, and neither closes \x.
  EXPECT_EQ(d.unmatched_tag_ends, 2u);
  ASSERT_EQ(d.sequences.size(), 1u);
  EXPECT_EQ(d.sequences[0].notes.size(), 1u);
  EXPECT_FALSE(d.sequences[0].tags[0].closed);
  // Stray texts are joined in order of arrival, with nothing put between them.
  EXPECT_EQ(d.stray, ";.!");
  EXPECT_FALSE(d.has_result);
}

TEST(ScoreDocument, ArgumentBytesAreKept) {
  // The space after \x01 is needed: a hex escape takes in every hex digit that follows, so a b
  // directly behind it would become part of the number.
  Document d = scoretest::from_script("seq\nt \\text s:\"a \xff\x01 b\"\nendseq");
  EXPECT_EQ(d.sequences[0].tags[0].args[0].string_value, "a \xff\x01 b");
}

// The integer form needs exactly two positive integers, and the string form a number on both sides
// of the slash or one of the C signs. The tag name is matched by case. The last two rows mark the
// limit: 2147483647 still fits an int, 99999999999 does not and gives no meter rather than a
// wrapped one.
TEST(ScoreDocument, Meters) {
  struct Case {
    const char* script;
    int num, den;  // 0: none
  } cases[] = {
      {"t \\meter i:3 i:4", 3, 4},
      {"t \\meter s:6/8", 6, 8},
      {"t \\meter s:C", 4, 4},
      {"t \\meter s:C/", 2, 2},
      {"t \\meter i:0 i:4", 0, 0},
      {"t \\meter i:3 i:-4", 0, 0},
      {"t \\meter s:3/", 0, 0},
      {"t \\meter s:/4", 0, 0},
      {"t \\meter s:x", 0, 0},
      {"t \\meter i:3", 0, 0},
      {"t \\meter i:3 i:4 i:5", 0, 0},
      {"t \\meter f:3 i:4", 0, 0},
      {"t \\Meter i:3 i:4", 0, 0},
      {"t \\meter s:99999999999/4", 0, 0},
      {"t \\meter s:2147483647/1", 2147483647, 1},
  };
  for (const Case& c : cases) {
    Document d = scoretest::from_script(std::string("seq\n") + c.script + "\nendseq");
    auto m = tav::score::meter_of(d.sequences[0].tags[0]);
    if (c.num == 0) {
      EXPECT_FALSE(m) << c.script;
    } else {
      // Stops before the result is dereferenced when no meter was read.
      ASSERT_TRUE(m) << c.script;
      EXPECT_EQ(m->num, c.num) << c.script;
      EXPECT_EQ(m->den, c.den) << c.script;
    }
  }
}

// The octave is key / 12 rounded down, minus 4, and the remainder picks the name. For 60 that is 5
// - 4 = 1 with remainder 0, c1. Rounding down matters below zero: -1 gives -1 - 4 = -5 with
// remainder 11, h-5, where division towards zero would leave a negative remainder. The two extreme
// keys check that nothing overflows on the way.
TEST(ScoreDocument, KeyNames) {
  struct Case {
    int64_t key;
    const char* name;
  } cases[] = {{60, "c1"},
               {61, "cis1"},
               {59, "h0"},
               {72, "c2"},
               {83, "h2"},
               {36, "c-1"},
               {0, "c-4"},
               {-1, "h-5"},
               {-12, "c-5"},
               {127, "g6"},
               {INT64_MAX, "g768614336404564646"},
               {INT64_MIN, "e-768614336404564655"}};
  for (const Case& c : cases) EXPECT_EQ(tav::score::key_name(c.key), c.name) << c.key;
}
