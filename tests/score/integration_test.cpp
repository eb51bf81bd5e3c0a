// integration_test.cpp - the score tools on real parses through tav::reader: examples/intro.tav
// must become the document its event script describes, and every golden input must pass
// through every writer. Built and run only once the reader implements its object interface
// (see CMakeLists.txt); until then it is compiled, so that it keeps up with the headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "score/midi.h"
#include "score/stats.h"
#include "score/svg.h"
#include "score/warnings.h"
#include "script.h"
#include "smf.h"

using tav::score::Document;

namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void expectSame(const Document& a, const Document& b) {
  ASSERT_EQ(a.sequences.size(), b.sequences.size());
  for (std::size_t i = 0; i < a.sequences.size(); ++i) {
    const auto &s = a.sequences[i], &t = b.sequences[i];
    EXPECT_EQ(s.closed, t.closed);
    ASSERT_EQ(s.notes.size(), t.notes.size());
    for (std::size_t k = 0; k < s.notes.size(); ++k) {
      const auto &n = s.notes[k], &m = t.notes[k];
      EXPECT_EQ(n.pitch_class, m.pitch_class) << k;
      EXPECT_EQ(n.octave, m.octave) << k;
      EXPECT_EQ(n.accidentals, m.accidentals) << k;
      EXPECT_EQ(n.dots, m.dots) << k;
      EXPECT_EQ(n.written.num, m.written.num) << k;
      EXPECT_EQ(n.written.den, m.written.den) << k;
      EXPECT_EQ(n.absolute, m.absolute) << k;
      EXPECT_EQ(n.start, m.start) << k;
      EXPECT_EQ(n.end, m.end) << k;
      EXPECT_EQ(n.chord, m.chord) << k;
      EXPECT_EQ(n.voice, m.voice) << k;
      EXPECT_EQ(n.tag, m.tag) << k;
    }
    ASSERT_EQ(s.chords.size(), t.chords.size());
    for (std::size_t k = 0; k < s.chords.size(); ++k) {
      EXPECT_EQ(s.chords[k].start, t.chords[k].start);
      EXPECT_EQ(s.chords[k].end, t.chords[k].end);
      EXPECT_EQ(s.chords[k].voices, t.chords[k].voices);
    }
    ASSERT_EQ(s.tags.size(), t.tags.size());
    for (std::size_t k = 0; k < s.tags.size(); ++k) {
      const auto &g = s.tags[k], &h = t.tags[k];
      EXPECT_EQ(g.name, h.name);
      EXPECT_EQ(g.number, h.number);
      EXPECT_EQ(g.tagno, h.tagno);
      EXPECT_EQ(g.start, h.start);
      EXPECT_EQ(g.end, h.end);
      EXPECT_EQ(g.before, h.before);
      EXPECT_EQ(g.parent, h.parent);
      EXPECT_EQ(g.holds_events(), h.holds_events());
      ASSERT_EQ(g.args.size(), h.args.size());
      for (std::size_t j = 0; j < g.args.size(); ++j) {
        EXPECT_EQ(g.args[j].type, h.args[j].type);
        EXPECT_EQ(g.args[j].name, h.args[j].name);
        EXPECT_EQ(g.args[j].unit, h.args[j].unit);
        EXPECT_EQ(g.args[j].int_value, h.args[j].int_value);
        EXPECT_EQ(g.args[j].float_value, h.args[j].float_value);
        EXPECT_EQ(g.args[j].string_value, h.args[j].string_value);
      }
    }
    EXPECT_EQ(s.bars.size(), t.bars.size());
  }
  EXPECT_EQ(a.errors.size(), b.errors.size());
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.segment_ended, b.segment_ended);
}

}  // namespace

TEST(ScoreIntegration, IntroBecomesItsScript) {
  tav::reader r;
  Document parsed = tav::score::read_file(r, TAV_SOURCE_DIR "/examples/intro.tav");
  Document scripted =
      scoretest::from_script(slurp(TAV_SOURCE_DIR "/tests/score/scripts/intro.script"));
  EXPECT_TRUE(parsed.has_result);
  expectSame(parsed, scripted);

  // In the layout mode the same positions come without notes.
  Document layout = tav::score::read_file(r, TAV_SOURCE_DIR "/examples/intro.tav", TAV_MODE_LAYOUT);
  ASSERT_EQ(layout.sequences.size(), 1u);
  EXPECT_TRUE(layout.sequences[0].notes.empty());
  ASSERT_EQ(layout.sequences[0].bars.size(), 1u);
  EXPECT_EQ(layout.sequences[0].bars[0].position, tav::score::Fraction::of(3, 4));
}

TEST(ScoreIntegration, EveryGoldenInputThroughEveryWriter) {
  tav::reader r;
  int files = 0;
  std::vector<std::filesystem::path> inputs;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(TAV_SOURCE_DIR "/tests/golden"))
    inputs.push_back(e.path());
  for (const auto& e : std::filesystem::directory_iterator(TAV_SOURCE_DIR "/examples"))
    inputs.push_back(e.path());
  for (const auto& path : inputs) {
    const std::filesystem::directory_entry e(path);
    if (e.path().extension() != ".tav") continue;
    ++files;
    std::string name = e.path().string();
    Document d = tav::score::read_buffer(r, slurp(e.path()));
    tav::score::MidiReport rep;
    std::string midi = tav::score::midi_file(d, {}, &rep);
    smf::Smf f;
    ASSERT_NO_THROW(f = smf::read(midi)) << name;
    EXPECT_EQ(f.tracks.size(), d.sequences.size() + 1) << name;
    uint64_t sounding = 0, played = 0;
    for (const auto& s : d.sequences)
      for (const auto& n : s.notes) sounding += n.sounding();
    for (std::size_t t = 1; t < f.tracks.size(); ++t) played += smf::notes(f.tracks[t]).size();
    EXPECT_EQ(played, rep.notes) << name;
    // Every sounding note is played, left out for its length, merged into a unison, joined
    // to the note before by a tie or silent in a cue (a repeat plays notes again).
    if (rep.beyond_limit == 0 && rep.repeated == 0) {
      EXPECT_EQ(sounding, rep.notes + rep.zero_length + rep.merged_unisons + rep.tied + rep.cued)
          << name;
    }
    EXPECT_LE(tav::score::check_buffer(r, slurp(e.path())).size(),
              tav::score::WarningChecker::kMaxWarnings)
        << name;

    std::string svg = tav::score::svg_timeline(d);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << name;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n") << name;
    EXPECT_FALSE(tav::score::stats_table({{name, tav::score::compute_stats(d)}}).empty());

    // The compact document of the same parse draws the same picture, and the counter that
    // sees the events counts what the document holds.
    EXPECT_EQ(tav::score::svg_timeline(tav::score::read_compact_buffer(r, slurp(e.path()))), svg)
        << name;
    tav::score::StatsCounter counter;
    counter.finish(r.parse_buffer(slurp(e.path()), counter));
    EXPECT_EQ(tav::score::stats_json({name, counter.stats()}),
              tav::score::stats_json({name, tav::score::compute_stats(d)}))
        << name;
  }
  EXPECT_GE(files, 50);  // the golden inputs were found
}
