// stats_test.cpp - statistics of documents: a table of small cases for the counts, lengths
// and pitch ranges, totals over files, and the exact text table and JSON object.
#include <gtest/gtest.h>

#include "score/stats.h"
#include "script.h"

using tav::score::Fraction;
using tav::score::Stats;

namespace {

// Checks score statistics on documents made from short scripts, which this helper turns into
// Stats. The tests go from single counts and lengths over totals of several files to the exact
// text of the table and the JSON object, so a changed column width or key order fails here. The
// last test feeds StatsCounter the same events that build a document and requires the results of
// compute_stats, with the sequences held in the counter or in a log.
Stats of(const std::string& script) {
  return tav::score::compute_stats(scoretest::from_script(script));
}

}  // namespace

// A key is 12 * (octave + 4) plus pitch class and accidentals: c1 is 60 and e1 is 64. Accidentals
// may leave the octave, so h#1 gives 60 + 11 + 1 = 72 and c&1 gives 59.
TEST(ScoreStats, Cases) {
  struct Case {
    const char* name;
    const char* script;
    // Bar lines count twice, as bars and as tags: two bars and one slur make 3 tags. Rests and
    // empty events have their own counts and are not notes.
    uint64_t notes, rests, empty, chords, tags, bars;
    // The furthest point reached, not the final position: 1/2 followed by -1/4 runs back to 1/4
    // but the length stays 1/2. Over several sequences it is the longest one, so 1 and 3/2 give
    // 3/2.
    Fraction length;
    // The extreme octaves reach from -393168 to 393263, which shows that the range is not clamped
    // to MIDI keys.
    int64_t lowest, highest;  // lowest > highest: no range
  } cases[] = {
      {"empty sequence", "seq;endseq", 0, 0, 0, 0, 0, 0, Fraction(), 1, 0},
      {"rests and empty events sound not", "seq;n rest 1/2;n empty 1/4;endseq", 0, 1, 1, 0, 0, 0,
       Fraction::of(3, 4), 1, 0},
      {"a chord lasts its longest note", "seq;{;n c1 1;,;n e1 1/4;};endseq", 2, 0, 0, 1, 0, 0,
       Fraction(1), 60, 64},
      {"a note of negative length does not end the sequence", "seq;n c1 1/2;n d1 -1/4;endseq", 2, 0,
       0, 0, 0, 0, Fraction::of(1, 2), 60, 62},
      {"accidentals cross octaves", "seq;n h#1;n c&1;endseq", 2, 0, 0, 0, 0, 0, Fraction::of(1, 2),
       59, 72},
      {"a zero denominator takes no time", "seq;n c1 1/0;endseq", 1, 0, 0, 0, 0, 0, Fraction(), 60,
       60},
      {"the longest sequence", "seq;n c1 1;endseq;seq;n c2 3/2;endseq", 2, 0, 0, 0, 0, 0,
       Fraction::of(3, 2), 60, 72},
      {"a trailing rest counts", "seq;n c1 1/4;n rest 1/4;endseq", 1, 1, 0, 0, 0, 0,
       Fraction::of(1, 2), 60, 60},
      {"bar lines are tags", "seq;|;n c1;|;t \\slur;endseq", 1, 0, 0, 0, 3, 2, Fraction::of(1, 4),
       60, 60},
      {"extreme octaves", "seq;n c-32768 1;n h32767 1;endseq", 2, 0, 0, 0, 0, 0, Fraction(2),
       12 * (-32768 + 4), 12 * (32767 + 4) + 11},
  };
  for (const Case& c : cases) {
    Stats s = of(c.script);
    EXPECT_EQ(s.counts.notes, c.notes) << c.name;
    EXPECT_EQ(s.counts.rests, c.rests) << c.name;
    EXPECT_EQ(s.counts.empty, c.empty) << c.name;
    EXPECT_EQ(s.counts.chords, c.chords) << c.name;
    EXPECT_EQ(s.counts.tags, c.tags) << c.name;
    EXPECT_EQ(s.counts.bars, c.bars) << c.name;
    EXPECT_EQ(s.length, c.length) << c.name;
    if (c.lowest > c.highest) {
      EXPECT_FALSE(s.counts.range) << c.name;
    } else {
      // ASSERT leaves the test when there is no range, before the lines below would dereference
      // it.
      ASSERT_TRUE(s.counts.range) << c.name;
      EXPECT_EQ(s.counts.range->lowest, c.lowest) << c.name;
      EXPECT_EQ(s.counts.range->highest, c.highest) << c.name;
    }
  }
}

TEST(ScoreStats, PerSequenceAndTotals) {
  Stats a = of("seq;n c1 1/2;endseq;seq;n g2 1/4;{;n c1;,;n e1 1/2;};endseq");
  // Has to hold before the elements are indexed, hence ASSERT.
  ASSERT_EQ(a.sequences.size(), 2u);
  EXPECT_EQ(a.sequences[0].length, Fraction::of(1, 2));
  // The chord adds its longest note: 1/4 + 1/2 = 3/4. Its c1 has no duration of its own and
  // repeats the 1/4 of g2.
  EXPECT_EQ(a.sequences[1].length, Fraction::of(3, 4));
  EXPECT_EQ(a.sequences[1].counts.range->lowest, 60);
  EXPECT_EQ(a.sequences[1].counts.range->highest, 79);
  EXPECT_EQ(a.sequence_count, 2u);
  Stats b = of("err 2 1 1 Unknown character;seq;n c-1 1;endseq;result 1");
  Stats t = tav::score::total({a, b});
  EXPECT_EQ(t.files, 2u);
  EXPECT_EQ(t.sequence_count, 3u);
  // A total keeps the number of sequences but drops the single entries.
  EXPECT_TRUE(t.sequences.empty());
  EXPECT_EQ(t.counts.notes, 5u);
  // Lengths of files are added, although within a file just the longest sequence counts; the first
  // file brings 3/4, not 1/2 + 3/4.
  EXPECT_EQ(t.length, Fraction::of(7, 4));  // 3/4 + 1
  // From the c-1 of the second file, 12 * (-1 + 4) = 36, while the highest key, g2 at 79, comes
  // from the first.
  EXPECT_EQ(t.counts.range->lowest, 36);
  EXPECT_EQ(t.counts.range->highest, 79);
  EXPECT_EQ(t.error_count, 1u);
  EXPECT_EQ(t.errors.at(tav::error_code::unknown_character), 1u);
  EXPECT_EQ(t.result, tav::result::syntax_error);  // the first file that was not ok
}

TEST(ScoreStats, TextTable) {
  // The length is 1/4 + 1/8 = 3/8, as the bar line takes no time. With the dotted rest of the
  // other file, 3/4, the total becomes 9/8.
  tav::score::NamedStats a{"a.tav", of("seq;n c1;n e1 1/8;|;endseq")};
  tav::score::NamedStats b{"b.tav",
                           of("err 2 1 3 Unknown character;seq;n rest 1/2.;endseq;seq;endseq;"
                              "result 1")};
  // Four blocks: files, sequences, tags and errors. The empty second sequence of b.tav still gets
  // its row, with length 0, and "-" stands where no note gives a range.
  const char* expected =
      "file   result        sequences  notes  rests  empty  chords  tags  bars  errors  length"
      "  range   keys\n"
      "a.tav  ok                    1      2      0      0       0     1     1       0     3/8"
      "  c1..e1  60..64\n"
      "b.tav  syntax_error          2      0      1      0       0     0     0       1     3/4"
      "  -       -\n"
      "total  2 files               3      2      1      0       0     1     1       1     9/8"
      "  c1..e1  60..64\n"
      "\n"
      "file   sequence  notes  rests  empty  chords  tags  bars  length  range   keys\n"
      "a.tav         1      2      0      0       0     1     1     3/8  c1..e1  60..64\n"
      "b.tav         1      0      1      0       0     0     0     3/4  -       -\n"
      "b.tav         2      0      0      0       0     0     0       0  -       -\n"
      "\n"
      "tag   a.tav  b.tav  total\n"
      "\\bar      1      0      1\n"
      "\n"
      "error              a.tav  b.tav  total\n"
      "unknown_character      0      1      1\n";
  EXPECT_EQ(tav::score::stats_table({a, b}), expected);

  // One file: no total row and no total column; names with invalid UTF-8 stay aligned.
  tav::score::NamedStats c{"\xff.tav", of("seq;t \\clef;endseq")};
  // The error block is absent because nothing was counted for it. The bad byte is shown as U+FFFD,
  // three bytes but one column wide, so padding by bytes would shift the row.
  const char* single =
      "file   result  sequences  notes  rests  empty  chords  tags  bars  errors  length  range"
      "  keys\n"
      "\xEF\xBF\xBD.tav  ok              1      0      0      0       0     1     0       0"
      "       0  -      -\n"
      "\n"
      "file   sequence  notes  rests  empty  chords  tags  bars  length  range  keys\n"
      "\xEF\xBF\xBD.tav         1      0      0      0       0     1     0       0  -      -\n"
      "\n"
      "tag    count\n"
      "\\clef      1\n";
  EXPECT_EQ(tav::score::stats_table({c}), single);
}

TEST(ScoreStats, Json) {
  tav::score::NamedStats a{"a.tav", of("seq;n c1;n e1 1/8;|;endseq")};
  // Lengths are written as a pair of numerator and denominator, which keeps 3/8 exact. The
  // backslash of the tag name is doubled by JSON and once more by the C++ literal.
  EXPECT_EQ(tav::score::stats_json(a),
            "{\"file\":\"a.tav\",\"result\":0,\"result_name\":\"ok\",\"sequences\":1,"
            "\"notes\":2,\"rests\":0,\"empty\":0,\"chords\":0,\"tags\":1,\"bars\":1,"
            "\"length\":[3,8],\"range\":{\"lowest\":60,\"lowest_name\":\"c1\",\"highest\":64,"
            "\"highest_name\":\"e1\"},\"tag_counts\":{\"\\\\bar\":1},\"errors\":0,"
            "\"error_counts\":{},\"sequence_stats\":[{\"length\":[3,8],\"notes\":2,\"rests\":0,"
            "\"empty\":0,\"chords\":0,\"tags\":1,\"bars\":1,\"range\":{\"lowest\":60,"
            "\"lowest_name\":\"c1\",\"highest\":64,\"highest_name\":\"e1\"}}]}\n");

  Stats none;  // no result, no sequences, a name of raw bytes
  EXPECT_EQ(tav::score::stats_json({"x\xff\"\n", none}),
            "{\"file\":\"x\\udcff\\\"\\n\",\"result\":null,\"result_name\":null,"
            "\"sequences\":0,\"notes\":0,\"rests\":0,\"empty\":0,\"chords\":0,\"tags\":0,"
            "\"bars\":0,\"length\":[0,1],\"range\":null,\"tag_counts\":{},\"errors\":0,"
            "\"error_counts\":{},\"sequence_stats\":[]}\n");
  // Codes 2, 4 and 2 make three errors under two names, so the counts go by code and not by
  // position or message.
  Stats b = of("err 2 1 3 Unknown character;err 4 1 5 x;err 2 2 1 y;seq;endseq;result 1");
  std::string j = tav::score::stats_json({"b", b});
  EXPECT_NE(j.find("\"result\":1,\"result_name\":\"syntax_error\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"errors\":3,\"error_counts\":{\"unknown_character\":2,"
                   "\"unknown_note_name\":1}"),
            std::string::npos)
      << j;
}

// The counter that sees the events as they arrive gives what compute_stats gives for the
// document of the same events, and the writers over its log write the same bytes.
TEST(ScoreStats, CounterAgreesWithTheDocument) {
  // Besides plain music these hold zero and negative lengths, open or nested ranges, errors, a
  // chord cut off by "stop" and notes outside a sequence, where counting on the run could most
  // easily part from a finished document.
  const char* scripts[] = {
      "seq;endseq",
      "seq;n rest 1/2;n empty 1/4;n c1 1/2.;n d1 1/4..;n e1 -1/4;n f1 1/0;endseq",
      "seq;{;n c1 1;,;n e1 1/4;};n g1 -1/2;{;n c2 -1;,;n d2 0/1;};endseq",
      "seq;|;n c1;|;t( \\slur;n d1;n e1;);t \\clef;endseq;seq;t( \\cresc;n c2 3/2;endseq",
      "seq;n c-32768 1;n h32767 1;endseq;seq;n c2 3/2;endseq",
      "err 2 1 1 Unknown character;seq;n c1;err 4 1 5 x;endseq;err 5 2 1 parse error;result 1",
      "seq;{;n c1 1/2;,;n e1 1;stop",         // a chord left open
      "n c1;t \\bar;endseq;n d1 1/8;endseq",  // events outside a sequence
      "seq;n c1 500ms;n d1 2/3..;t( \\a;t( \\b;n e1;);n f1;);endseq",
      "",
  };
  for (const char* script : scripts) {
    tav::score::StatsCounter direct;
    tav::score::MemorySequenceLog log;
    tav::score::StatsCounter logged(&log);
    // One run both builds the document and feeds the counter, so the two sides see identical
    // events.
    Stats expected = tav::score::compute_stats(scoretest::from_script(script, {&direct}));
    // Also has room for one StatsCounter, so the counter with a log needs its own run of the
    // script.
    scoretest::from_script(script, {&logged});
    const Stats& got = direct.stats();
    EXPECT_EQ(got.sequence_count, expected.sequence_count) << script;
    EXPECT_EQ(got.error_count, expected.error_count) << script;
    EXPECT_EQ(got.errors, expected.errors) << script;
    EXPECT_EQ(got.tags, expected.tags) << script;
    EXPECT_EQ(got.length, expected.length) << script;
    EXPECT_EQ(got.result, expected.result) << script;
    EXPECT_EQ(got.has_result, expected.has_result) << script;
    tav::score::NamedStats a{"a.tav", expected}, b{"b.tav", got};
    // The file name is part of the output, so the expected statistics are also needed under the
    // name b.tav for the texts to be equal.
    tav::score::NamedStats a2{"b.tav", expected};
    // Every count, range and sequence, through the exact text of both writers.
    EXPECT_EQ(tav::score::stats_json(b), tav::score::stats_json(a2)) << script;
    EXPECT_EQ(tav::score::stats_table({a2}), tav::score::stats_table({b})) << script;
    // With a log the counter keeps no sequences of its own; the writers below must take them from
    // the log.
    EXPECT_TRUE(logged.stats().sequences.empty()) << script;

    std::string json, table;
    // The writer hands its text to the callback, which joins it into one string for the
    // comparison.
    tav::score::write_stats_json({"b.tav", logged.stats()}, log,
                                 [&](std::string_view t) { json += t; });
    EXPECT_EQ(json, tav::score::stats_json(a2)) << script;
    // Two files over one log: each takes its own sequences.
    tav::score::MemorySequenceLog twice;
    tav::score::StatsCounter first(&twice), second(&twice);
    scoretest::from_script(script, {&first});
    // The second counter writes to a log that already holds the first one's sequences, so its rows
    // are right only if the writer finds where they begin.
    scoretest::from_script("seq;n c1;endseq", {&second});
    Stats other = tav::score::compute_stats(scoretest::from_script("seq;n c1;endseq"));
    tav::score::write_stats_table({{"a.tav", first.stats()}, {"o.tav", second.stats()}}, twice,
                                  [&](std::string_view t) { table += t; });
    EXPECT_EQ(table, tav::score::stats_table({a, {"o.tav", other}})) << script;
  }
}
