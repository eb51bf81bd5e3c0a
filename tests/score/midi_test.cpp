// midi_test.cpp - the MIDI writer's bytes, read back by the strict reader of smf.h: chunk
// structure, notes and their ticks, rounding, velocities, channels,
// meta events, notes in milliseconds under tempo changes, times at the limits; and the
// stream of one sequence at a time, which makes the same bytes.
#include <gtest/gtest.h>

#include "score/midi.h"
#include "script.h"
#include "smf.h"

using tav::score::MidiReport;

namespace {

constexpr int64_t kQuarter = 960;  // the writer's default ticks per quarter note

using smf::Event;
using smf::metas;
using smf::notes;
using smf::Played;
using smf::read;
using smf::Smf;

Smf write(const std::string& script, MidiReport* r = nullptr,
          const tav::score::MidiOptions& o = {}) {
  return read(tav::score::midi_file(scoretest::from_script(script), o, r));
}

std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int c : v) s += static_cast<char>(c);
  return s;
}

}  // namespace

TEST(ScoreMidi, FileStructureOfIntro) {
  MidiReport r;
  Smf f = write(R"(seq
t \clef s:treble ; t \meter i:3 i:4
n c 1/16 ; n d ; n e ; n f#2 3/8. ; |
{ ; n c 1/4 ; , ; n e& ; , ; n g ; }
t( \slur dir=s:up f:1.5@mm ; n a 1/8 ; n h ; )
n rest 1/4
endseq)",
                &r);
  EXPECT_EQ(f.format, 1);
  EXPECT_EQ(f.division, 960);
  ASSERT_EQ(f.tracks.size(), 2u);
  // Track 0: 3/4 (clocks per click 24, 8 32nds), the default tempo 500000 us, ending with
  // the longest track at 3/2 whole notes.
  auto ts = metas(f.tracks[0], 0x58);
  ASSERT_EQ(ts.size(), 1u);
  EXPECT_EQ(ts[0].tick, 0);
  EXPECT_EQ(ts[0].data, bytes({3, 2, 24, 8}));
  auto tempo = metas(f.tracks[0], 0x51);
  ASSERT_EQ(tempo.size(), 1u);
  EXPECT_EQ(tempo[0].data, bytes({0x07, 0xA1, 0x20}));
  EXPECT_EQ(f.tracks[0].back().tick, 24 * 240);
  EXPECT_EQ(f.tracks[1].back().tick, 24 * 240);
  EXPECT_EQ(r.end_tick, 24 * 240);

  // 1/16 whole note is 240 ticks; f#2 3/8 dotted lasts 9/16, to the bar line at 3/4.
  std::vector<Played> expected = {
      {0, 60, 100, 0, 240},     {0, 62, 100, 240, 480},   {0, 64, 100, 480, 720},
      {0, 78, 100, 720, 2880},  {0, 72, 100, 2880, 3840}, {0, 75, 100, 2880, 3840},
      {0, 79, 100, 2880, 3840}, {0, 81, 100, 3840, 4320}, {0, 83, 100, 4320, 4800},
  };
  EXPECT_EQ(notes(f.tracks[1]), expected);
  EXPECT_EQ(r.notes, 9u);
}

TEST(ScoreMidi, RoundingKeepsNotesApart) {
  MidiReport r;
  // Sevenths of a whole note (548 4/7 ticks); then half a tick, 0.48 ticks and a quarter.
  Smf f = write("seq;n c1 1/7;n d1;n e1;endseq;seq;n f1 1/7680;n g1 1/8000;n a1 1/4;endseq", &r);
  EXPECT_EQ(notes(f.tracks[1]),
            (std::vector<Played>{
                {0, 60, 100, 0, 549}, {0, 62, 100, 549, 1097}, {0, 64, 100, 1097, 1646}}));
  // f1 ends at half a tick, rounded up; g1 from 0.5 to 0.98 rounds to 1 at both ends and is
  // left out; a1 starts at 0.98, from tick 1.
  EXPECT_EQ(notes(f.tracks[2]), (std::vector<Played>{{1, 65, 100, 0, 1}, {1, 69, 100, 1, 961}}));
  EXPECT_EQ(r.zero_length, 1u);
}

TEST(ScoreMidi, UnisonsAndRepeatedKeys) {
  MidiReport r;
  Smf f = write("seq;{;n c1 1/2;,;n c1 1/4;,;n e1 1/4;};n c1 1/4;n c1;endseq", &r);
  // The two c1 of the chord sound as one; a repeated key is struck again at the same tick
  // its previous note ends (note-offs come first).
  std::vector<Played> expected = {{0, 60, 100, 0, 1920},
                                  {0, 64, 100, 0, 960},
                                  {0, 60, 100, 1920, 2880},
                                  {0, 60, 100, 2880, 3840}};
  EXPECT_EQ(notes(f.tracks[1]), expected);
  EXPECT_EQ(r.merged_unisons, 1u);
  const auto& t = f.tracks[1];
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (t[i].tick == t[i - 1].tick && t[i].meta < 0 && t[i - 1].meta < 0) {
      EXPECT_FALSE((t[i - 1].status & 0xF0) == 0x90 && (t[i].status & 0xF0) == 0x80)
          << "note-on before note-off at tick " << t[i].tick;
    }
  }
}

TEST(ScoreMidi, Velocities) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<int> velocity;  // of the notes in order
    uint64_t ignored;
  } cases[] = {
      {"default", "n c1;n d1", {100, 100}, 0},
      {"a point tag holds for what follows", "n c1;t \\i f:0.5;n d1;n e1", {100, 64, 64}, 0},
      {"a range holds for its notes only",
       "t \\i f:0.5;n c1;t( \\i f:0.25;n d1;n e1;);n f1",
       {64, 32, 32, 64},
       0},
      {"the innermost range wins",
       "t( \\intens f:1;n c1;t( \\i f:0.1;n d1;);n e1;)",
       {127, 13, 127},
       0},
      {"an empty range acts as a point", "t( \\i f:0.5;);n c1", {64}, 0},
      {"integers, clamping, silence kept audible",
       "t \\i i:1;n c1;t \\i f:2;n d1;t \\i f:0;n e1;t \\i f:-3;n f1",
       {127, 127, 1, 1},
       0},
      {"\\intes too", "t \\intes f:0.5;n c1", {64}, 0},
      {"no number: ignored", "t \\i f:0.5;n c1;t \\i s:loud;n d1;t \\i;n e1", {64, 64, 64}, 2},
      {"inside a chord voice", "{;n c1;,;t \\i f:0.5;n e1;};n g1", {100, 64, 64}, 0},
  };
  for (const Case& c : cases) {
    MidiReport r;
    Smf f = write(std::string("seq;") + c.script + ";endseq", &r);
    std::vector<int> got;
    for (const Played& p : notes(f.tracks[1])) got.push_back(p.velocity);
    EXPECT_EQ(got, c.velocity) << c.name;
    EXPECT_EQ(r.ignored_tags, c.ignored) << c.name;
  }
}

TEST(ScoreMidi, KeysAndChannels) {
  MidiReport r;
  Smf f = write("seq;n c-10;n h20;n c1;endseq", &r);
  std::vector<int> keys;
  for (const Played& p : notes(f.tracks[1])) keys.push_back(p.key);
  EXPECT_EQ(keys, (std::vector<int>{0, 127, 60}));
  EXPECT_EQ(r.clamped_keys, 2u);

  std::string s;
  for (int i = 0; i < 17; ++i) s += "seq;n c1;endseq;";
  f = write(s);
  ASSERT_EQ(f.tracks.size(), 18u);
  std::vector<int> channels;
  for (std::size_t t = 1; t < f.tracks.size(); ++t)
    channels.push_back(notes(f.tracks[t])[0].channel);
  EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 0, 1}));
}

TEST(ScoreMidi, Signatures) {
  MidiReport r;
  Smf f = write(R"(seq
t \meter i:3 i:4 ; t \key i:-3 ; t \instr s:Piano
n c1 3/4
t \meter s:6/8 ; t \key i:2 s:minor ; t \instr s:Organ
n c1 3/4
t \meter i:3 i:5 ; t \key i:8 ; t \meter s:C
endseq
seq
t \meter i:3 i:4 ; t \key i:-3
endseq)",
                &r);
  EXPECT_EQ(r.ignored_tags, 2u);
  const auto& c = f.tracks[0];
  auto ts = metas(c, 0x58), ks = metas(c, 0x59);
  // The second sequence's 3/4 and three flats at tick 0 are the first one's: written once.
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(ts[0].tick, 0);
  EXPECT_EQ(ts[0].data, bytes({3, 2, 24, 8}));
  EXPECT_EQ(ts[1].tick, 3 * kQuarter);
  EXPECT_EQ(ts[1].data, bytes({6, 3, 12, 8}));
  EXPECT_EQ(ts[2].tick, 6 * kQuarter);
  EXPECT_EQ(ts[2].data, bytes({4, 2, 24, 8}));
  ASSERT_EQ(ks.size(), 2u);
  EXPECT_EQ(ks[0].data, bytes({0xFD, 0}));
  EXPECT_EQ(ks[1].tick, 3 * kQuarter);
  EXPECT_EQ(ks[1].data, bytes({2, 1}));
  // "Piano" and "Organ" are General MIDI programs 1 and 20: 0 and 19 in the file.
  std::vector<std::pair<int64_t, int>> programs;
  for (const auto& e : f.tracks[1])
    if ((e.status & 0xF0) == 0xC0) programs.push_back({e.tick, static_cast<uint8_t>(e.data[0])});
  EXPECT_EQ(programs, (std::vector<std::pair<int64_t, int>>{{0, 0}, {3 * kQuarter, 19}}));
  auto name = metas(f.tracks[1], 0x03), instrument = metas(f.tracks[1], 0x04);
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].tick, 0);
  EXPECT_EQ(name[0].data, "Piano");
  ASSERT_EQ(instrument.size(), 1u);
  EXPECT_EQ(instrument[0].tick, 3 * kQuarter);
  EXPECT_EQ(instrument[0].data, "Organ");
  EXPECT_TRUE(metas(f.tracks[2], 0x03).empty());
}

// The signature and tempo events are the vocabulary's reading of the tags: named arguments
// count, a value the vocabulary does not take is left out, and a tempo beyond the usual 1 to
// 1000 bpm is warned about but still played.
TEST(ScoreMidi, TagsReadByTheVocabulary) {
  struct Case {
    const char* name;
    const char* tag;
    int type;          // meta event type in track 0
    std::string data;  // its data; empty: no such event but the default tempo
  } cases[] = {
      {"named meter", "t \\meter unit=i:8 beats=i:6", 0x58, bytes({6, 3, 12, 8})},
      {"a third meter argument is too many", "t \\meter i:3 i:4 i:5", 0x58, bytes({3, 2, 24, 8})},
      {"meter unit beyond 128", "t \\meter i:3 i:256", 0x58, ""},
      {"meter unit of a power of two", "t \\meter i:3 i:6", 0x58, ""},
      {"meter with a unit", "t \\meter i:4 i:4@mm", 0x58, ""},
      {"named key", "t \\key mode=s:minor fifths=i:-3", 0x59, bytes({0xFD, 1})},
      {"key mode 1", "t \\key i:2 i:1", 0x59, bytes({2, 1})},
      {"key mode not a mode", "t \\key i:2 s:dorian", 0x59, bytes({2, 0})},
      {"key with a unit", "t \\key i:2@mm", 0x59, ""},
      {"named tempo", "t \\tempo bpm=i:60", 0x51, bytes({0x0F, 0x42, 0x40})},
      {"tempo above 1000", "t \\tempo i:2000", 0x51, bytes({0x00, 0x75, 0x30})},  // 30000
      {"tempo below 1", "t \\tempo f:0.5", 0x51, bytes({0xFF, 0xFF, 0xFF})},      // the slowest
      {"tempo with a unit", "t \\tempo i:60@mm", 0x51, bytes({0x07, 0xA1, 0x20})},
      {"tempo 0", "t \\tempo i:0", 0x51, bytes({0x07, 0xA1, 0x20})},
  };
  for (const Case& c : cases) {
    Smf f = write(std::string("seq;") + c.tag + ";n c1 1/4;endseq");
    auto m = metas(f.tracks[0], c.type);
    if (c.data.empty()) {
      EXPECT_TRUE(m.empty()) << c.name;
    } else {
      ASSERT_EQ(m.size(), 1u) << c.name;
      EXPECT_EQ(m[0].tick, 0) << c.name;
      EXPECT_EQ(m[0].data, c.data) << c.name;
    }
  }
}

TEST(ScoreMidi, Tempos) {
  MidiReport r;
  Smf f = write("seq;n c1 1/2;t \\tempo i:60;n d1;t \\tempo f:92.5;t \\tempo i:0;endseq", &r);
  auto t = metas(f.tracks[0], 0x51);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].tick, 0);
  EXPECT_EQ(t[0].data, bytes({0x07, 0xA1, 0x20}));  // 500000: 120 when none is given
  EXPECT_EQ(t[1].tick, 1920);
  EXPECT_EQ(t[1].data, bytes({0x0F, 0x42, 0x40}));  // 1000000
  EXPECT_EQ(t[2].tick, 3840);
  EXPECT_EQ(t[2].data, bytes({0x09, 0xE5, 0xC9}));  // 60e6 / 92.5 = 648648.6 -> 648649
  EXPECT_EQ(r.ignored_tags, 1u);
  // A tempo at the very start replaces the default; options give another default.
  f = write("seq;t \\tempo i:240;n c1;endseq");
  t = metas(f.tracks[0], 0x51);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].data, bytes({0x03, 0xD0, 0x90}));  // 250000
  tav::score::MidiOptions o;
  o.tempo = 60;
  o.ppqn = 480;
  o.velocity = 90;
  f = write("seq;n c1;endseq", nullptr, o);
  EXPECT_EQ(f.division, 480);
  EXPECT_EQ(metas(f.tracks[0], 0x51)[0].data, bytes({0x0F, 0x42, 0x40}));
  EXPECT_EQ(notes(f.tracks[1]), (std::vector<Played>{{0, 60, 90, 0, 480}}));
}

TEST(ScoreMidi, MillisecondsFollowTheTempo) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<Played> notes;  // of track 1
  } cases[] = {
      {"500 ms at 120 are a quarter",
       "seq;n c1 500ms;n d1 1/4;endseq",
       {{0, 60, 100, 0, 960}, {0, 62, 100, 960, 1920}}},
      {"at 60 an eighth",
       "seq;t \\tempo i:60;n c1 500ms;n d1 1/4;endseq",
       {{0, 60, 100, 0, 480}, {0, 62, 100, 480, 1440}}},
      {"dots apply",
       "seq;n c1 500ms.;n d1 1/4;endseq",
       {{0, 60, 100, 0, 1440}, {0, 62, 100, 1440, 2400}}},
      {"inherited",
       "seq;n c1 250ms;n d1;n e1 1/4;endseq",
       {{0, 60, 100, 0, 480}, {0, 62, 100, 480, 960}, {0, 64, 100, 960, 1920}}},
      // 1 s from tick 0: 960 ticks at 500000 us (0.5 s), then 0.5 s at 1000000 us: 480.
      {"a tempo change from another track during the note",
       "seq;n c1 1000ms;n d1 1/4;endseq;seq;n rest 1/4;t \\tempo i:60;endseq",
       {{0, 60, 100, 0, 1440}, {0, 62, 100, 1440, 2400}}},
      {"in a chord: the chord lasts its longest voice in real time",
       "seq;{;n c1 1/4;,;n e1 1000ms;};n g1 1/4;endseq",
       {{0, 60, 100, 0, 960}, {0, 64, 100, 0, 1920}, {0, 67, 100, 1920, 2880}}},
      {"a tempo in the chord's own voice counts",
       "seq;{;t \\tempo i:60;n c1 1000ms;};n d1 1/4;endseq",
       {{0, 60, 100, 0, 960}, {0, 62, 100, 960, 1920}}},
  };
  for (const Case& c : cases) {
    Smf f = write(c.script);
    EXPECT_EQ(notes(f.tracks[1]), c.notes) << c.name;
  }
}

TEST(ScoreMidi, LimitsOfTime) {
  // The latest position a reader can report: 2^31 - 1 whole notes, 8246337204480 ticks, far
  // beyond one delta (0x0FFFFFFF), bridged by empty text events.
  MidiReport r;
  Smf f = write("seq;at 2147483647;n c1 1/4;endseq", &r);
  auto n = notes(f.tracks[1]);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].on, int64_t{2147483647} * 3840);
  EXPECT_EQ(n[0].off, int64_t{2147483647} * 3840 + 960);
  auto fillers = metas(f.tracks[1], 0x01);
  EXPECT_EQ(fillers.size(), static_cast<std::size_t>(n[0].on / 0x0FFFFFFF));
  for (const Event& e : fillers) EXPECT_TRUE(e.data.empty());

  // Milliseconds at the fastest tempo reach past the limit: cut there, and what follows is
  // left out.
  r = MidiReport();
  f = write("seq;t \\tempo f:60000000;n c1 2147483647ms;n d1 1/4;endseq", &r);
  n = notes(f.tracks[1]);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].off, tav::score::kMidiMaxTick);
  EXPECT_EQ(r.beyond_limit, 2u);
  EXPECT_EQ(f.tracks[1].back().tick, tav::score::kMidiMaxTick);

  // Time running backwards: what falls before tick 0 is moved there.
  r = MidiReport();
  f = write("seq;n c1 1/4;n d1 -1/2;n e1 1/8;n f1 1/2;endseq", &r);
  n = notes(f.tracks[1]);
  // d1 lasts less than nothing; e1 from -960 to -480 falls before the start; f1 from -480.
  EXPECT_EQ(n, (std::vector<Played>{{0, 60, 100, 0, 960}, {0, 65, 100, 0, 1440}}));
  EXPECT_EQ(r.zero_length, 2u);
  EXPECT_GE(r.before_start, 1u);
}

TEST(ScoreMidi, EventsInOrderAndDeltasOfEveryLength) {
  // A chord of 72 half notes of different keys and a 16th, the last note written, whose end
  // comes first: its note-off lies further from its place than a chord's few notes do.
  std::string chord = "seq;{";
  const char* names[] = {"c", "c#", "d", "e", "f", "f#", "g", "a", "h"};
  int count = 0;
  for (int octave = -3; octave <= 4; ++octave)
    for (const char* name : names) {
      chord += ";n " + std::string(name) + std::to_string(octave) + " 1/2;,";
      ++count;
    }
  chord += ";n d-4 1/16;};endseq";
  ASSERT_EQ(count, 72);
  Smf f = write(chord);
  std::vector<Played> n = notes(f.tracks[1]);
  ASSERT_EQ(n.size(), 73u);
  int short_ = 0, half = 0;
  for (const Played& p : n) {
    EXPECT_EQ(p.on, 0);
    if (p.key == 2 && p.off == 240) ++short_;
    if (p.key != 2 && p.off == 1920) ++half;
  }
  EXPECT_EQ(short_, 1);
  EXPECT_EQ(half, 72);
  const auto& t = f.tracks[1];
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LE(t[i - 1].tick, t[i].tick);

  // Deltas of one to four bytes: 2,688,000 ticks (700 whole notes), 153,600, 1,920 and 0.
  f = write("seq;n rest 700;n c1 1/4;n rest 40;n d1 1/4;n rest 1/2;n e1 1/4;n g1 0;endseq");
  n = notes(f.tracks[1]);
  EXPECT_EQ(n, (std::vector<Played>{{0, 60, 100, 2688000, 2688960},
                                    {0, 62, 100, 2842560, 2843520},
                                    {0, 64, 100, 2845440, 2846400}}));
  // 2,688,000 = 1 * 2^21 + 36 * 2^14 + 8 * 2^7 + 0, then c1's note-on.
  std::string file =
      tav::score::midi_file(scoretest::from_script("seq;n rest 700;n c1 1/4;endseq"));
  EXPECT_NE(file.find(bytes({0x81, 0xA4, 0x88, 0x00, 0x90, 60, 100})), std::string::npos);
}

TEST(ScoreMidi, EmptyDocuments) {
  Smf f = write("");
  ASSERT_EQ(f.tracks.size(), 1u);
  EXPECT_EQ(metas(f.tracks[0], 0x51).size(), 1u);
  f = write("seq;n rest 1/2;n empty 1/4;endseq");
  ASSERT_EQ(f.tracks.size(), 2u);
  ASSERT_EQ(f.tracks[1].size(), 1u);  // the end of the track, after the silence
  EXPECT_EQ(f.tracks[1][0].tick, 3 * kQuarter);
}

// --- The stream: one sequence at a time, the same bytes as the whole document.

namespace {

struct Streamed {
  bool stood = false;  // finish() said the tracks stand on their own
  std::string bytes;   // head() and the tracks, when they do
};

Streamed stream(std::string_view notation, const tav::score::MidiOptions& options = {}) {
  Streamed s;
  std::string tracks;
  tav::score::MidiStream m([&](std::string_view t) { tracks.append(t.data(), t.size()); }, options);
  tav::reader r;
  r.parse_buffer(notation, m);
  s.stood = m.finish();
  if (s.stood) s.bytes = m.head() + tracks;
  return s;
}

std::string whole(std::string_view notation, const tav::score::MidiOptions& options = {}) {
  tav::reader r;
  return tav::score::midi_file(tav::score::read_buffer(r, notation), options);
}

}  // namespace

TEST(ScoreMidiStream, SameBytesAsTheWholeDocument) {
  struct Case {
    const char* what;
    const char* notation;
    bool stood;  // the tracks independent of each other
  };
  const Case cases[] = {
      {"one sequence", "[c/4 d e \\meter<3,4> f g a]", true},
      {"no sequence at all", "", true},
      {"signatures of several sequences at the same ticks, one kept",
       "{[\\meter<3,4> \\key<2> c/4 d | \\mark<\"A\"> e],[\\meter<3,4> \\key<2> g/2 \\mark<\"A\">],"
       "[\\title<\"T\"> \\composer<\"C\"> \\text<\"x\"> c/8]}",
       true},
      {"a tempo, no note in milliseconds",
       "{[c/4 \\tempo<90> d e],[\\tempo<60> g/2 \\fermata(a) \\rit(h c)]}", true},
      {"notes in milliseconds, no tempo", "{[c*250ms d*500ms \\meter<2,4> e/4],[f*1s g]}", true},
      {"a tempo in one sequence, milliseconds in another", "{[\\tempo<90> c/4],[d*500ms e]}",
       false},
      {"a repeated passage", "[\\repeatBegin c/4 d \\repeatEnd e]", false},
      {"time running backwards under signatures",
       "{[c/2 d*4294967295/2 \\key<2> e/1],[\\key<-1> f/4 \\meter<3,4>]}", true},
      {"the last sequence not closed", "{[c/4 d],[e \\meter<3,4> f", true},
      {"instruments and velocities",
       "{[\\instr<\"Flute\"> \\i<0.5> c/4 \\cresc(d e) \\stacc(f)],[\\instr<\"Cello\"> \\tie c/2]}",
       true},
      // A sequence without ties, articulations and the like is made from its events; one
      // with them from a Document of its own: each beside the other.
      {"chords lasting real time, tags inside chords",
       "{[c/4 {d,e*250ms,f} \\text<\"in\"> g {a*500ms,\\mark<\"M\"> h*750ms.} c],"
       "[{c,e}/8 \\meter<6,8> d \\instr<\"Oboe\"> e]}",
       true},
      {"hairpins: with and without a target, nested, over rests, holding no note",
       "[c/4 \\cresc(d _ e) f \\dim<to=0.2>(g \\cresc(a h) c) \\cresc() d \\dim(\\slur()) e "
       "\\cresc<\"f\">(c) d]",
       true},
      {"a hairpin over notes in milliseconds", "[c*250ms \\cresc(d e*500ms f) g {a,c*1s}]", true},
      {"milliseconds ending between positions of whole ticks",
       "{[c*1ms d/4 e*3ms. f/8 {g*7ms,a/4} h \\text<\"t\"> c],[d*2ms \\cresc(e/4 f) g]}", true},
      {"unisons, and chords whose notes end apart", "[{c/4,c/2,e/8} c/8 {g,g} g/16 {g/4,g/2}]",
       true},
      {"positions that are no whole number of ticks beside ones that are",
       "{[c/7 d/11 \\meter<3,4> e],[f/4 g \\key<1>],[a/3 h/5]}", true},
      {"the Document's writer between made tracks",
       "{[\\stacc c/4 d],[d/4 \\meter<2,4> e \\key<1>],[f*250ms g \\tie a a]}", true},
      {"arguments that are no signature, a tag of no meaning with arguments",
       "[\\meter<0,4> \\key<9> \\meter<\"x\"> c/4 \\clef<\"bass\"> d \\meter<0,4>]", true},
      {"notes of no length, time running backwards, milliseconds of no time",
       "[c/2 d*4294967295/4 e/4 f*0/4 g c*0ms d/4 e*4294967295/2 f/8]", true},
      {"a tempo in a made sequence, milliseconds in one after it",
       "{[c/4 \\tempo<90> d],[e*250ms f]}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Streamed s = stream(c.notation);
    EXPECT_EQ(s.stood, c.stood);
    if (s.stood) {
      EXPECT_EQ(s.bytes, whole(c.notation));
    }
  }
}

// At 70 quarter notes per minute (857,143 microseconds each) and 480 ticks per quarter, 25
// ms are 13.99999 ticks: the ends of notes in milliseconds, and every tick after them, are
// rounded from fractions; velocities start from 90.
TEST(ScoreMidiStream, SameBytesUnderOtherOptions) {
  tav::score::MidiOptions o;
  o.ppqn = 480;
  o.tempo = 70;
  o.velocity = 90;
  const char* const cases[] = {
      "{[c*25ms d/4 e*75ms. f/8 {g*250ms,a/4,c*50ms..} h \\text<\"t\"> c],"
      "[d*125ms \\cresc(e/4 f*25ms) g \\meter<3,4> a]}",
      "[c/4 \\dim(d e*500ms) f \\cresc<to=0.9>(g {a,h*75ms}) c]",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    Streamed s = stream(c, o);
    EXPECT_TRUE(s.stood);
    EXPECT_EQ(s.bytes, whole(c, o));
  }
}

TEST(ScoreMidiStream, SignaturesInTheTimeOrderOfAllTracks) {
  // Track 1 reaches half a whole note before its \key<2> at tick 0 (the next note runs back);
  // track 2's \key<-1> at tick 0 comes first in time order, so it comes first in track 0.
  const char* notation = "{[c/2 d*4294967295/2 \\key<2> e/1],[\\key<-1> f/4]}";
  Streamed s = stream(notation);
  ASSERT_TRUE(s.stood);
  Smf f = read(s.bytes);
  auto keys = metas(f.tracks[0], 0x59);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].tick, 0);
  EXPECT_EQ(keys[0].data, bytes({0xFF, 0}));
  EXPECT_EQ(keys[1].tick, 0);
  EXPECT_EQ(keys[1].data, bytes({2, 0}));
}
