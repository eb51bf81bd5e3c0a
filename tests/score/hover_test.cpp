// hover_test.cpp - the hover text of score/hover.h on real parses: a table of places in one
// file, each with the paragraphs its text must hold; the note's name when a space or comment
// stands before its octave; and the places that have none.
#include <gtest/gtest.h>
#include <tav/reader.h>

#include <string>
#include <string_view>

#include "score/hover.h"

namespace {

// Two bars of 3/4, a dotted note, a sharp, a range tag, a point tag, a misspelt tag.
constexpr std::string_view kText =
    "[ \\meter<3,4> c/4 d/8. e/16 g/4 | \\tempo<96>( f#/2 ) \\slru<0> _/4 ]";

// Byte offset of the first place `what` occurs in kText, moved `into` bytes further: at("c/4") is
// 14, at("d/8.", 2) points at the 8. A search text must therefore be long enough that its first
// match is the intended one.
uint64_t at(std::string_view what, uint64_t into = 0) { return kText.find(what) + into; }

// Splits the markdown at blank lines and compares only the start of each paragraph, so a case may
// give just the opening words; text found in the middle of a paragraph does not count.
bool holds(const std::string& markdown, std::string_view paragraph) {
  std::size_t from = 0;
  // The last paragraph sets end to the size, so from becomes size + 2 and the loop stops before
  // substr could throw for a start beyond the end.
  while (from <= markdown.size()) {
    std::size_t end = markdown.find("\n\n", from);
    if (end == std::string::npos) end = markdown.size();
    if (std::string_view(markdown).substr(from, end - from).substr(0, paragraph.size()) ==
        paragraph)
      return true;
    from = end + 2;
  }
  return false;
}

}  // namespace

TEST(Hover, SaysWhatANoteOrTagIs) {
  struct Case {
    const char* what;
    uint64_t offset;
    std::string_view span;  // the bytes it is about
    std::vector<std::string_view> paragraphs;
  };
  // Positions add up the durations before a note: e/16 follows 1/4 and 3/16, so it starts at 7/16.
  // Beats count from 1 in quarters, which makes that 7/4 + 1 = 11/4.
  const Case cases[] = {
      {"a note",
       at("c/4"),
       "c/4",
       {"**c**: note c, octave 1, MIDI key 60",
        "written duration 1/4, effective 1/4 of a whole note",
        "position 0 of a whole note; bar 1, beat 1 in 3/4"}},
      {"a dotted note, hovered on its duration",
       at("d/8.", 2),
       "d/8.",
       {"**d**: note d, octave 1, MIDI key 62",
        "written duration 1/8., effective 3/16 of a whole note",
        "position 1/4 of a whole note; bar 1, beat 2 in 3/4"}},
      {"the cursor just after a note",
       at("e/16") + 4,
       "e/16",
       {"position 7/16 of a whole note; bar 1, beat 11/4 in 3/4"}},
      {"a sharp in the second bar",
       at("f#"),
       "f#/2",
       {"**f#**: note f#, octave 1, MIDI key 66",
        "position 3/4 of a whole note; bar 2, beat 1 in 3/4"}},
      {"a range tag at its start",
       at("\\tempo", 3),
       "\\tempo<96>",
       {"**\\tempo** (tag 3): The tempo", "arguments: 96; read as bpm = 96",
        "range from 3/4 to 5/4 of a whole note"}},
      {"a tag's argument", at("96", 1), "\\tempo<96>", {"arguments: 96; read as bpm = 96"}},
      {"a range tag at its end",
       at(") \\slru"),
       ")",
       {"**\\tempo** (tag 3)", "range from 3/4 to 5/4 of a whole note"}},
      {"a point tag",
       at("\\meter"),
       "\\meter<3,4>",
       {"**\\meter** (tag 1)", "arguments: 3, 4", "at 0 of a whole note"}},
      {"a misspelt tag",
       at("\\slru"),
       "\\slru<0>",
       {"**\\slru** (tag 4): not a known tag; did you mean \\slur?", "arguments: 0"}},
      {"a rest", at("_/4"), "_/4", {"**_**: rest"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto h = tav::score::hover_at(kText, c.offset, 0);
    // Must be an ASSERT: the lines below dereference h. A failure ends the whole test, so later
    // rows are not tried, and the trace names the row.
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(kText.substr(h->offset, h->length), c.span);
    for (std::string_view p : c.paragraphs)
      EXPECT_TRUE(holds(h->markdown, p)) << p << " in\n" << h->markdown;
  }
}

TEST(Hover, NamesTheNoteAsWrittenWhateverStandsBeforeItsOctave) {
  struct Case {
    std::string_view text;
    uint64_t offset;
    std::string_view paragraph;
  };
  // Each note starts at byte 2, but the second row hovers on the octave digit at byte 10, beyond
  // the comment. The 2/8 inside the last comment must not be read as octave or duration. Octave 1
  // has c at key 60, so c3 is 60 + 24 = 84.
  const Case cases[] = {
      {"[ c 3 ]", 2, "**c**: note c, octave 3, MIDI key 84"},
      {"[ c (*x*) 3 ]", 10, "**c**: note c, octave 3, MIDI key 84"},
      {"[ f# (* 2/8 *)\n 2 ]", 2, "**f#**: note f#, octave 2, MIDI key 78"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto h = tav::score::hover_at(c.text, c.offset, TAV_MODE_ALL);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->offset, 2u);
    EXPECT_TRUE(holds(h->markdown, c.paragraph)) << c.paragraph << " in\n" << h->markdown;
  }
}

TEST(Hover, NothingWhereNoNoteOrTagStands) {
  // The opening bracket, the space after it, the end of the text just behind the closing bracket,
  // and an offset far outside the text.
  for (uint64_t offset : {uint64_t{0}, uint64_t{1}, uint64_t{kText.size()}, uint64_t{1} << 40}) {
    SCOPED_TRACE(offset);
    EXPECT_FALSE(tav::score::hover_at(kText, offset, 0).has_value());
  }
  EXPECT_FALSE(tav::score::hover_at("", 0, 0).has_value());
  // After a syntax error the reader stops: what follows is not read.
  EXPECT_FALSE(tav::score::hover_at("[ c { ] d ]", 9, 0).has_value());
}
