// compact_test.cpp - the compact document: its records, the items of a sequence in order,
// chords and voices, tags with their ranges and typed arguments, interned strings, errors
// (kept and counted), and the same picture as the full document gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score/compact.h"
#include "score/svg.h"
#include "script.h"

using tav::score::CompactCollector;
using tav::score::CompactDocument;
using tav::score::Fraction;
using tav::score::Item;
using tav::score::kNone;

namespace {

CompactDocument of(const std::string& script, tav::score::CompactOptions options = {}) {
  CompactCollector c(options);
  scoretest::from_script(script, {nullptr, &c});
  return c.take();
}

// The items of a sequence as text: n:KEY, {, }, <NAME, >NAME.
std::string items(const CompactDocument& d, std::size_t seq) {
  std::string out;
  d.sequence(seq).for_each_item([&](const Item& it) {
    if (!out.empty()) out += ' ';
    switch (it.kind) {
      case Item::note: {
        const auto& n = d.notes()[it.index];
        out += n.sounding() ? "n" + std::to_string(n.key()) : "r";
        break;
      }
      case Item::chord_begin: out += '{'; break;
      case Item::chord_end: out += '}'; break;
      case Item::tag_start: out += '<' + std::string(d.text(d.tags()[it.index].name)); break;
      case Item::tag_end: out += '>' + std::string(d.text(d.tags()[it.index].name)); break;
    }
  });
  return out;
}

}  // namespace

TEST(ScoreCompact, RecordSizes) {
  EXPECT_LE(sizeof(tav::score::CompactNote), 24u);  // the budget of a note
  EXPECT_LE(sizeof(tav::score::Mark), 8u);
  EXPECT_LE(sizeof(tav::score::CompactArg), 24u);
}

TEST(ScoreCompact, ItemsInOrder) {
  struct Case {
    const char* name;
    const char* script;
    const char* items;  // of the first sequence
  } cases[] = {
      {"plain notes", "seq;n c1;n rest;n d1;endseq", "n60 r n62"},
      {"a point tag between notes", "seq;n c1;|;n d1;endseq", "n60 <\\bar >\\bar n62"},
      {"a range around notes", "seq;t( \\slur;n c1;n d1;);n e1;endseq",
       "<\\slur n60 n62 >\\slur n64"},
      {"nested ranges", "seq;t( \\a;t( \\b;n c1;);n d1;);endseq", "<\\a <\\b n60 >\\b n62 >\\a"},
      {"a chord with a tag inside", "seq;{;n c1;,;t \\ten;n e1;};n g1;endseq",
       "{ n60 <\\ten >\\ten n64 } n67"},
      {"a tag at the very start and end", "seq;t \\clef;n c1;t \\fine;endseq",
       "<\\clef >\\clef n60 <\\fine >\\fine"},
      {"an empty sequence", "seq;endseq", ""},
      {"a chord left open", "seq;n c1;{;n d1;stop", "n60 { n62"},
  };
  for (const Case& c : cases) {
    CompactDocument d = of(c.script);
    ASSERT_GE(d.sequence_count(), 1u) << c.name;
    EXPECT_EQ(items(d, 0), c.items) << c.name;
  }
  // Items stay within their sequence.
  CompactDocument two = of("seq;n c1;|;endseq;seq;t \\clef;n d1;endseq");
  ASSERT_EQ(two.sequence_count(), 2u);
  EXPECT_EQ(items(two, 0), "n60 <\\bar >\\bar");
  EXPECT_EQ(items(two, 1), "<\\clef >\\clef n62");
  EXPECT_TRUE(two.sequence(1).closed());
  EXPECT_EQ(two.sequence(1).first_note(), 1u);
  EXPECT_EQ(two.sequence(1).end_note(), 2u);
}

TEST(ScoreCompact, NotesChordsAndVoices) {
  CompactDocument d = of("seq;n c1 1/4.;n d1 500ms;{;n e1 1/2;,;n g1 1/4;,;n h1;};n c2;endseq");
  ASSERT_EQ(d.notes().size(), 6u);
  const auto& n0 = d.notes()[0];
  EXPECT_EQ(n0.key(), 60);
  EXPECT_EQ(n0.dots, 1);
  EXPECT_EQ(n0.length(), Fraction::of(3, 8));
  EXPECT_EQ(n0.end(), Fraction::of(3, 8));
  EXPECT_TRUE(d.notes()[1].absolute());
  EXPECT_EQ(d.notes()[1].start(), Fraction::of(3, 8));
  ASSERT_EQ(d.chords().size(), 1u);
  const auto& ch = d.chords()[0];
  EXPECT_EQ(ch.first_note, 2u);
  EXPECT_EQ(ch.note_count, 3u);
  EXPECT_EQ(ch.voices, 3);
  EXPECT_TRUE(ch.closed);
  EXPECT_EQ(d.chord_end(0), ch.start() + Fraction::of(1, 2));  // its longest note
  for (uint32_t k = 2; k < 5; ++k) {
    EXPECT_EQ(d.chord_of(k), 0u);
    EXPECT_EQ(d.voice_of(k), static_cast<int32_t>(k - 2));
  }
  EXPECT_EQ(d.chord_of(1), kNone);
  EXPECT_EQ(d.voice_of(5), -1);
  EXPECT_EQ(d.notes()[5].start(), ch.start() + Fraction::of(1, 2));  // after the chord
}

TEST(ScoreCompact, TagsRangesAndArguments) {
  CompactDocument d =
      of("seq;t \\meter i:3 i:4;t( \\text s:\"p\" dy=f:1.5@mm;n c1;);t( \\empty;);"
         "t \\staff:2 x=s:\"p\";endseq");
  ASSERT_EQ(d.tags().size(), 4u);
  const auto& meter = d.tags()[0];
  EXPECT_EQ(d.text(meter.name), "\\meter");
  ASSERT_EQ(meter.arg_count, 2u);
  EXPECT_EQ(d.args()[meter.first_arg].type, TAV_ARG_INT);
  EXPECT_EQ(d.args()[meter.first_arg + 1].int_value, 4);
  EXPECT_FALSE(meter.holds_events);  // a point tag

  const auto& text = d.tags()[1];
  EXPECT_TRUE(text.closed);
  EXPECT_TRUE(text.holds_events);
  EXPECT_EQ(text.start_position(), Fraction());
  EXPECT_EQ(text.end_position(), Fraction::of(1, 4));
  ASSERT_EQ(text.arg_count, 2u);
  const auto& p = d.args()[text.first_arg];
  const auto& dy = d.args()[text.first_arg + 1];
  EXPECT_EQ(p.type, TAV_ARG_STRING);
  EXPECT_EQ(d.text(p.string_value), "p");
  EXPECT_EQ(d.text(p.name), "");
  EXPECT_EQ(dy.type, TAV_ARG_FLOAT);
  EXPECT_EQ(dy.float_value, 1.5);
  EXPECT_EQ(d.text(dy.name), "dy");
  EXPECT_EQ(d.text(dy.unit), "mm");

  EXPECT_FALSE(d.tags()[2].holds_events);  // an empty range
  const auto& staff = d.tags()[3];
  EXPECT_EQ(staff.number, 2);
  // The same text is stored once.
  EXPECT_EQ(d.args()[staff.first_arg].string_value, p.string_value);
  EXPECT_EQ(d.text(d.args()[staff.first_arg].name), "x");
  EXPECT_EQ(staff.tagno, 4);
}

TEST(ScoreCompact, ErrorsKeptAndCounted) {
  const char* script =
      "err 2 1 1 Unknown character;err 2 1 2 Unknown character;err 2 1 3 Unknown character;"
      "seq;n c1 1/2;err 4 2 5 Unknown notename, replaced by rest.;n d1;endseq;"
      "err 5 3 1 parse error;result 1";
  CompactDocument all = of(script);
  EXPECT_EQ(all.error_count(), 5u);
  EXPECT_EQ(all.outside_error_count(), 4u);
  ASSERT_EQ(all.errors().size(), 5u);
  const auto& inside = all.errors()[3];
  EXPECT_EQ(inside.sequence, 0u);
  EXPECT_EQ(inside.position, Fraction::of(1, 2));  // where the sequence stood
  EXPECT_EQ(inside.token_line, 2);
  EXPECT_EQ(inside.token_column, 5);
  EXPECT_EQ(all.text(inside.message), "Unknown notename, replaced by rest.");
  EXPECT_EQ(all.result(), tav::result::syntax_error);

  // Outside sequences only the first ones are kept; every one is counted; the picture
  // is the same as long as the ones it lists are kept.
  tav::score::CompactOptions two;
  two.outside_errors = 2;
  CompactDocument some = of(script, two);
  EXPECT_EQ(some.error_count(), 5u);
  EXPECT_EQ(some.outside_error_count(), 4u);
  EXPECT_EQ(some.errors().size(), 3u);  // two outside, the one inside
  std::string many;
  for (int i = 0; i < 20; ++i) many += "err 2 1 " + std::to_string(i + 1) + " Unknown character;";
  many += "seq;n c1;endseq";
  tav::score::CompactOptions listed;
  listed.outside_errors = tav::score::kSvgListedErrors;
  EXPECT_EQ(tav::score::svg_timeline(of(many, listed)), tav::score::svg_timeline(of(many)));
  EXPECT_EQ(tav::score::svg_timeline(of(many)),
            tav::score::svg_timeline(scoretest::from_script(many)));
}

// The compact document recorded from the events draws what the full document draws, and
// compact_of gives the same document as recording the events does.
TEST(ScoreCompact, SamePictureAsTheDocument) {
  const char* scripts[] = {
      "seq;t \\meter i:3 i:4;n c1;n d1;|;n e1 1/2.;|;{;n c1;,;n e1;,;n g1;};endseq",
      "seq;t \\instr s:Flute;t( \\slur;n c2;n d2 1/8;n e2 1/8;);t \\text s:\"p\";n f2 1;endseq;"
      "seq;n c-1 2;n rest 1;n g0 500ms;endseq",
      "seq;n c1 1/2;err 2 1 5 Unknown character;n d1 -1/4;n e1 1/0;{;n c1;stop",
      "n c1;t \\bar;endseq;err 2 3 1 x;n d1 1/8",
      "seq;at 1000/1;n c1;endseq;seq;t \\meter s:C/;n c1 4;n d1 4;n e1 4;endseq",
  };
  for (const char* script : scripts) {
    CompactCollector c;
    tav::score::Document doc = scoretest::from_script(script, {nullptr, &c});
    CompactDocument direct = c.take();
    EXPECT_EQ(tav::score::svg_timeline(direct), tav::score::svg_timeline(doc)) << script;
    CompactDocument replayed = tav::score::compact_of(doc);
    ASSERT_EQ(replayed.sequence_count(), direct.sequence_count()) << script;
    for (std::size_t s = 0; s < direct.sequence_count(); ++s)
      EXPECT_EQ(items(replayed, s), items(direct, s)) << script;
    EXPECT_EQ(replayed.error_count(), direct.error_count()) << script;
    std::string streamed;
    tav::score::write_svg_timeline(direct, {}, [&](std::string_view t) { streamed += t; });
    EXPECT_EQ(streamed, tav::score::svg_timeline(direct)) << script;
  }
}

// Notes spilled to a temporary file read back as they were kept in memory: across block
// boundaries (a chord on one, read back while the collector still writes), in any order,
// with the chords, voices and error positions they give; without the marks the picture is
// the same and the items are the notes alone.
TEST(ScoreCompact, NotesSpilledAndMarksLeftOut) {
  constexpr std::size_t kBlock = tav::score::NoteStore::kBlock;
  std::string script = "seq;t \\meter i:3 i:4;";
  for (std::size_t i = 0; i + 2 < kBlock; ++i) script += i % 3 ? "n d1 1/8;" : "n c1 1/16.;";
  script += "{;n c1;,;n e1 1/2;n f1;,;n g1 1/4;};";  // notes kBlock - 2 to kBlock + 1
  script += "err 2 1 1 Unknown character;|;";
  for (std::size_t i = 0; i < kBlock + 10; ++i) script += i % 2 ? "n rest 1/8;" : "n a1 1/8..;";
  script += "endseq;seq;n c2 1/2;err 3 1 4 x;t( \\slur;n d2;);endseq";

  CompactDocument memory = of(script);
  tav::score::CompactOptions spill;
  spill.spill_notes = true;
  CompactDocument spilled = of(script, spill);
  ASSERT_TRUE(spilled.notes().spilled());  // a temporary file could be made here
  EXPECT_FALSE(memory.notes().spilled());
  ASSERT_EQ(spilled.notes().size(), memory.notes().size());
  ASSERT_GT(spilled.notes().size(), 2 * kBlock);

  auto same = [&](uint32_t i) {
    tav::score::CompactNote a = memory.notes()[i], b = spilled.notes()[i];
    return a.start() == b.start() && a.length() == b.length() && a.key() == b.key() &&
           a.pitch_class == b.pitch_class && a.flags == b.flags && a.dots == b.dots &&
           memory.chord_of(i) == spilled.chord_of(i) && memory.voice_of(i) == spilled.voice_of(i);
  };
  const uint32_t n = static_cast<uint32_t>(memory.notes().size());
  for (uint32_t i = 0; i < n; ++i) ASSERT_TRUE(same(i)) << i;  // in order
  for (uint32_t i : {n - 1, 0u, uint32_t(kBlock), 5u, n - 2, uint32_t(kBlock - 1), 1u})
    EXPECT_TRUE(same(i)) << i;  // jumping between the blocks
  uint32_t straddling = memory.chord_of(uint32_t(kBlock));
  ASSERT_NE(straddling, kNone);
  EXPECT_EQ(spilled.voice_of(uint32_t(kBlock)), 1);  // f1, the second note of voice 1
  EXPECT_EQ(spilled.chord_end(straddling), memory.chord_end(straddling));
  ASSERT_EQ(spilled.errors().size(), 2u);
  EXPECT_EQ(spilled.errors()[0].position, memory.errors()[0].position);
  EXPECT_EQ(spilled.errors()[1].position, Fraction::of(1, 2));  // the end of c2

  tav::score::CompactOptions lean = spill;
  lean.keep_order = false;
  CompactDocument noMarks = of(script, lean);
  EXPECT_TRUE(noMarks.marks().empty());
  EXPECT_EQ(items(noMarks, 1), "n72 n74");  // the slur's start and end are not there
  EXPECT_EQ(items(memory, 1), "n72 <\\slur n74 >\\slur");
  std::string picture = tav::score::svg_timeline(memory);
  EXPECT_EQ(tav::score::svg_timeline(spilled), picture);
  EXPECT_EQ(tav::score::svg_timeline(noMarks), picture);

  CompactDocument moved = std::move(spilled);  // the file goes with the notes
  EXPECT_EQ(moved.notes()[n - 1].key(), memory.notes()[n - 1].key());
  EXPECT_EQ(tav::score::svg_timeline(moved), picture);
}
