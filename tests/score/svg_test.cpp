// svg_test.cpp - the timeline picture: the elements a page or a test finds by class and data
// attributes, rows and their span, pieces of notes across rows, escaping of any bytes, and
// the bound on the picture's size.
#include <gtest/gtest.h>

#include "score/svg.h"
#include "script.h"

namespace {

std::string svg(const std::string& script, const std::string& title = "t") {
  tav::score::SvgOptions o;
  o.title = title;
  return tav::score::svg_timeline(scoretest::from_script(script), o);
}

std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

bool has(const std::string& s, const std::string& what) {
  return s.find(what) != std::string::npos;
}

constexpr const char* kIntro = R"(seq
t \clef s:treble ; t \meter i:3 i:4
n c 1/16 ; n d ; n e ; n f#2 3/8. ; |
{ ; n c 1/4 ; , ; n e& ; , ; n g ; }
t( \slur dir=s:up f:1.5@mm ; n a 1/8 ; n h ; )
n rest 1/4
endseq)";

}  // namespace

TEST(ScoreSvg, ElementsOfIntro) {
  std::string s = svg(kIntro, "intro.tav");
  EXPECT_EQ(s.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_EQ(count(s, "<rect class=\"note\""), 9u);  // the rest is a gap
  EXPECT_EQ(count(s, "class=\"note-cont\""), 0u);
  EXPECT_TRUE(has(s, "data-key=\"78\" data-start=\"3/16\" data-end=\"3/4\""));
  EXPECT_TRUE(has(s,
                  "data-key=\"75\" data-start=\"3/4\" data-end=\"1\" data-chord=\"0\" "
                  "data-voice=\"1\""));
  EXPECT_EQ(count(s, "<line class=\"chord\" data-seq=\"0\" data-start=\"3/4\""), 1u);
  EXPECT_EQ(count(s, "<line class=\"bar\" data-seq=\"0\" data-pos=\"3/4\""), 1u);
  EXPECT_EQ(count(s, "class=\"meter-bar\""), 0u);  // written bar lines win
  EXPECT_TRUE(has(s,
                  "<g class=\"tag\" data-seq=\"0\" data-name=\"\\slur\" data-tagno=\"4\" "
                  "data-start=\"1\" data-end=\"5/4\">"));
  EXPECT_TRUE(has(s, ">\\slur&lt;dir=&quot;up&quot;, 1.5mm&gt;</text>"));
  EXPECT_TRUE(has(s, "data-name=\"\\clef\""));
  EXPECT_FALSE(has(s, "data-name=\"\\bar\""));  // bar lines are lines, not brackets
  // 3/4: five bars fit in the four whole notes of a row.
  EXPECT_EQ(count(s, "<g class=\"row\""), 1u);
  EXPECT_TRUE(has(s, "<g class=\"row\" data-start=\"0\" data-end=\"15/4\">"));
  EXPECT_TRUE(has(s, ">c1\xE2\x80\x93h2</text>"));  // the lane's range
  EXPECT_TRUE(has(s, ">1 sequence, 9 notes, 1 chord, 0 errors, ok</text>"));
}

TEST(ScoreSvg, RowsWrapAndNotesContinue) {
  // No meter: rows of 4 whole notes. The note from 3 to 5 is drawn in two pieces.
  std::string s = svg("seq;n c1 3;n d1 2;n e1 5;endseq");
  EXPECT_EQ(count(s, "<g class=\"row\""), 3u);
  EXPECT_TRUE(has(s, "<g class=\"row\" data-start=\"8\" data-end=\"12\">"));
  EXPECT_EQ(count(s, "<rect class=\"note\""), 3u);
  // d1 (3 to 5) continues in row 2; e1 (5 to 10) in row 3; a note ending where a row begins
  // has no piece there.
  EXPECT_EQ(count(s, "<rect class=\"note-cont\""), 2u);
  EXPECT_EQ(count(s, "class=\"note-cont\" data-seq=\"0\" data-key=\"62\""), 1u);
  EXPECT_EQ(count(s, "class=\"note-cont\" data-seq=\"0\" data-key=\"64\""), 1u);

  // A range across rows: its later pieces are "tag-cont" and carry no label.
  s = svg("seq;t( \\cresc;n c1 6;);endseq");
  EXPECT_EQ(count(s, "<g class=\"tag\""), 1u);
  EXPECT_EQ(count(s, "<g class=\"tag-cont\""), 1u);
  EXPECT_EQ(count(s, ">\\cresc</text>"), 1u);
}

TEST(ScoreSvg, MeterBarLinesWhereNoneAreWritten) {
  std::string s = svg("seq;t \\meter i:3 i:4;n c1 3/2;endseq;seq;n c2 1;|;endseq");
  // Lane 0 takes the grid of its meter through the row (15/4): 0, 3/4, 3/2, 9/4, 3.
  EXPECT_EQ(count(s, "class=\"meter-bar\" data-seq=\"0\""), 5u);
  EXPECT_EQ(count(s, "class=\"meter-bar\" data-seq=\"0\" data-pos=\"9/4\""), 1u);
  // Lane 1 has a bar line of its own and no grid.
  EXPECT_EQ(count(s, "class=\"meter-bar\" data-seq=\"1\""), 0u);
  EXPECT_EQ(count(s, "<line class=\"bar\" data-seq=\"1\" data-pos=\"1\""), 1u);
}

// The meter is the vocabulary's reading of the tag: by names as well, and none where the
// vocabulary takes none (a unit of no power of two, or beyond 128).
TEST(ScoreSvg, MeterAsTheVocabularyReadsIt) {
  struct Case {
    const char* meter;
    std::size_t bars;  // meter bar lines of lane 0
  } cases[] = {
      {"t \\meter i:3 i:4", 5}, {"t \\meter unit=i:4 beats=i:3", 5}, {"t \\meter s:3/4", 5},
      {"t \\meter i:3 i:5", 0}, {"t \\meter i:3 i:256", 0},          {"t \\meter s:3/6", 0},
  };
  for (const Case& c : cases) {
    std::string s = svg(std::string("seq;") + c.meter + ";n c1 3/2;endseq;seq;n c2 1;|;endseq");
    EXPECT_EQ(count(s, "class=\"meter-bar\" data-seq=\"0\""), c.bars) << c.meter;
  }
}

TEST(ScoreSvg, ErrorsNamesAndNotesInMilliseconds) {
  std::string s = svg(R"(err 2 1 1 Unknown character
seq
t \instr s:Flute
n c1 1/2
err 4 2 5 Unknown notename, replaced by rest.
n g1 500ms
endseq)");
  EXPECT_TRUE(has(s,
                  "<g class=\"error\" data-seq=\"0\" data-pos=\"1/2\" data-line=\"2\" "
                  "data-column=\"5\" data-code=\"unknown_note_name\">"));
  EXPECT_TRUE(has(s,
                  "<g class=\"error\" data-seq=\"-1\" data-line=\"1\" data-column=\"1\" "
                  "data-code=\"unknown_character\">"));
  EXPECT_TRUE(has(s, ">line 1:1: Unknown character</text>"));  // listed under the title
  EXPECT_TRUE(has(s, ">Flute</text>"));
  EXPECT_TRUE(has(s, "data-key=\"67\" data-start=\"1/2\" data-end=\"1\" data-absolute=\"1\""));
}

TEST(ScoreSvg, AnyBytesBecomeWellFormedText) {
  std::string s =
      svg("seq;t \\text s:\"<&>'\xff\x01\xed\xa0\x80\xef\xbf\xbf\";endseq", "a\xc3\x28<b>");
  // &, <, >, ' escaped; a lone byte, a control byte, an encoded surrogate (three bytes
  // outside every valid sequence) and U+FFFF each become U+FFFD.
  EXPECT_TRUE(has(s,
                  ">\\text&lt;&quot;&lt;&amp;&gt;&apos;\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                  "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD&quot;&gt;</text>"))
      << s;
  EXPECT_TRUE(has(s, ">a\xEF\xBF\xBD(&lt;b&gt;</text>"));
  // Long labels are cut, with an ellipsis.
  s = svg("seq;t \\text s:" + std::string(100, 'x') + ";endseq");
  EXPECT_TRUE(has(s, ">\\text&lt;&quot;" + std::string(24, 'x') + "\xE2\x80\xA6</text>"));
}

TEST(ScoreSvg, SizeStaysBounded) {
  // A note at the latest position a reader can report: the span grows instead of the rows.
  std::string s = svg("seq;t \\meter i:4 i:4;n c1;at 2147483647;n d1 1/4;endseq");
  EXPECT_LE(count(s, "<g class=\"row\""), 200u);
  EXPECT_LT(s.size(), 400000u);
  EXPECT_EQ(count(s, "<rect class=\"note\""), 2u);
  // Many sequences: rows times lanes at most 4000.
  std::string many;
  for (int i = 0; i < 300; ++i) many += "seq;n c1 100;endseq;";
  s = svg(many);
  EXPECT_EQ(count(s, "<g class=\"row\""), 13u);  // 4000 / 300
  EXPECT_EQ(count(s, "<g class=\"lane\""), 13u * 300);
}
