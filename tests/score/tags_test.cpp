// tags_test.cpp - the tag vocabulary and the musical warnings on real parses: every name of
// the reader's mode lists is known, arguments are read and checked as the table says, near
// names are found, and tables of small files give exactly the warnings expected.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "score/document.h"
#include "score/vocabulary.h"
#include "score/warnings.h"

using tav::score::ArgProblem;
using tav::score::Document;
using tav::score::TagValues;

namespace {

// The first tag of a one-sequence file.
tav::score::Tag firstTag(const std::string& source) {
  tav::reader r;
  Document d = tav::score::read_buffer(r, source);
  EXPECT_FALSE(d.sequences.empty() || d.sequences[0].tags.empty()) << source;
  if (d.sequences.empty() || d.sequences[0].tags.empty()) return {};
  return d.sequences[0].tags[0];
}

std::vector<std::string> codesOf(const std::string& source) {
  tav::reader r;
  std::vector<std::string> codes;
  for (const auto& w : tav::score::check_buffer(r, source)) codes.push_back(w.code);
  return codes;
}

}  // namespace

TEST(TagVocabulary, KnowsEveryNameOfTheModeLists) {
  for (int16_t mode : {TAV_MODE_LAYOUT, TAV_MODE_CLEF_KEY, TAV_MODE_NOTES}) {
    std::size_t n = 0;
    const char* const* names = tav_mode_tags(mode, &n);
    ASSERT_GT(n, 0u);
    for (std::size_t i = 0; i < n; ++i) {
      const tav::score::TagInfo* info = tav::score::find_tag(names[i]);
      ASSERT_NE(info, nullptr) << names[i];
      EXPECT_EQ(info->list, mode) << names[i];
    }
  }
  for (const char* name : {"\\tempo", "\\intens"}) {
    ASSERT_NE(tav::score::find_tag(name), nullptr) << name;
    EXPECT_EQ(tav::score::find_tag(name)->list, 0) << name;
  }
  EXPECT_EQ(tav::score::find_tag("\\Slur"), nullptr);  // names are exact
  EXPECT_EQ(tav::score::find_tag("slur"), nullptr);
  std::size_t count = 0;
  const tav::score::TagInfo* all = tav::score::known_tags(&count);
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_TRUE(all[i].meaning && *all[i].meaning) << all[i].name;
    EXPECT_TRUE(all[i].example && *all[i].example) << all[i].name;
    EXPECT_TRUE(all[i].midi && *all[i].midi) << all[i].name;
    EXPECT_EQ(tav::score::find_tag(all[i].name), &all[i]) << "twice: " << all[i].name;
    if (all[i].alias_of) {
      EXPECT_NE(tav::score::find_tag(all[i].alias_of), nullptr);
    }
  }
  EXPECT_STREQ(tav::score::canonical(*tav::score::find_tag("\\sl")).name, "\\slur");
}

TEST(TagVocabulary, ReadsArgumentsAndSaysWhatIsWrong) {
  using K = ArgProblem::Kind;
  struct Case {
    const char* source;
    const char* slot;  // the slot looked at
    bool given;
    double number;     // its number when given
    const char* text;  // its text when given, nullptr: not compared
    std::vector<K> problems;
  } cases[] = {
      {"[ \\tempo<96> ]", "bpm", true, 96, nullptr, {}},
      {"[ \\tempo<92.5> ]", "bpm", true, 92.5, nullptr, {}},
      {"[ \\tempo<0> ]", "bpm", false, 0, nullptr, {K::out_of_range}},
      {"[ \\tempo<\"fast\"> ]", "bpm", false, 0, nullptr, {K::wrong_type}},
      {"[ \\tempo ]", "bpm", false, 0, nullptr, {K::missing}},
      {"[ \\tempo<96, 2> ]", "bpm", true, 96, nullptr, {K::too_many}},
      {"[ \\tempo<96mm> ]", "bpm", false, 0, nullptr, {K::bad_unit}},
      {"[ \\key<9> ]", "fifths", false, 0, nullptr, {K::out_of_range}},
      {"[ \\key<-3, \"minor\"> ]", "mode", true, 0, "minor", {}},
      {"[ \\key<2, 1> ]", "mode", true, 0, "minor", {}},
      {"[ \\key<1.5> ]", "fifths", false, 0, nullptr, {K::wrong_type}},
      {"[ \\meter<3,0> ]", "unit", false, 0, nullptr, {K::out_of_range}},
      {"[ \\meter<3,6> ]", "unit", false, 0, nullptr, {K::out_of_range}},  // no power of two
      {"[ \\meter<\"6/8\"> ]", "beats", true, 6, nullptr, {}},
      {"[ \\meter<\"C/\"> ]", "unit", true, 2, nullptr, {}},
      {"[ \\meter<\"6-8\"> ]", "beats", false, 0, nullptr, {K::wrong_type}},
      {"[ \\i<\"mf\"> ]", "level", true, 0.625, "mf", {}},
      {"[ \\i<1.5> ]", "level", false, 0, nullptr, {K::out_of_range}},
      {"[ \\i<\"loud\"> ]", "level", false, 0, nullptr, {K::bad_choice}},
      {"[ \\instr<\"Flute\"> ]", "instrument", true, 74, nullptr, {}},
      {"[ \\instr<\"acoustic_guitar (NYLON)\"> ]", "instrument", true, 25, nullptr, {}},
      {"[ \\instr<\"kazoo\"> ]", "instrument", false, 0, nullptr, {K::bad_choice}},
      {"[ \\instr<129> ]", "instrument", false, 0, nullptr, {K::out_of_range}},
      // Named arguments find their slot; unnamed ones fill the rest in order.
      {"[ \\slur<dir=\"up\", 1.5mm>( c ) ]", "height", true, 1.5, nullptr, {}},
      {"[ \\slur<2, dir=\"down\">( c ) ]", "dir", true, 0, "down", {}},
      {"[ \\slur<2>( c ) ]", "height", true, 2, nullptr, {}},  // the first slot it fits
      {"[ \\key<\"minor\", 2> ]", "mode", true, 0, "minor", {}},
      {"[ \\slur<dri=\"up\">( c ) ]", "dir", false, 0, nullptr, {K::unknown_name}},
      {"[ \\clef<\"trebel\"> ]", "kind", false, 0, nullptr, {K::bad_choice}},
      {"[ \\clef ]", "kind", false, 0, nullptr, {}},  // treble by default
      {"[ \\fermata<3> c ]", "by", true, 3, nullptr, {}},
      {"[ \\repeatEnd<1> ]", "times", false, 0, nullptr, {K::out_of_range}},
      {"[ \\staffFormat<lines=1> ]", "lines", true, 1, nullptr, {}},
  };
  for (const Case& c : cases) {
    TagValues v = tav::score::read_args(firstTag(c.source));
    ASSERT_NE(v.info, nullptr) << c.source;
    const tav::score::Value* slot = v.get(c.slot);
    ASSERT_NE(slot, nullptr) << c.source;
    EXPECT_EQ(slot->given, c.given) << c.source;
    if (c.given && !c.text) {
      EXPECT_DOUBLE_EQ(slot->number, c.number) << c.source;
    }
    if (c.given && c.text) {
      EXPECT_EQ(slot->text, c.text) << c.source;
    }
    std::vector<K> kinds;
    for (const ArgProblem& p : v.problems) {
      kinds.push_back(p.kind);
      EXPECT_FALSE(p.message.empty()) << c.source;
      EXPECT_FALSE(p.hint.empty()) << c.source;
    }
    EXPECT_EQ(kinds, c.problems) << c.source;
  }
  // A value with a problem keeps the default.
  TagValues t = tav::score::read_args(firstTag("[ \\tempo<0> ]"));
  EXPECT_EQ(t.number("bpm", -1), -1);  // required: no default
  TagValues f = tav::score::read_args(firstTag("[ \\fermata<99> c ]"));
  EXPECT_EQ(f.number("by"), 2);
  // Unknown tags have no entry and nothing is read.
  EXPECT_EQ(tav::score::read_args(firstTag("[ \\whatever<1> ]")).info, nullptr);
}

// What MIDI, MusicXML and the timeline take from a tag: the typed readings. -1 says none.
TEST(TagVocabulary, TypedReadingsForTheTools) {
  struct Case {
    const char* source;
    double a, b;  // meter beats and unit; key fifths and minor (1); tempo bpm; program
  } cases[] = {
      {"[ \\meter<3,4> ]", 3, 4},
      {"[ \\meter<unit=8, beats=6> ]", 6, 8},
      {"[ \\meter<\"C/\"> ]", 2, 2},
      {"[ \\meter<\"12/128\"> ]", 12, 128},
      {"[ \\meter<3,256> ]", -1, -1},
      {"[ \\meter<\"3/6\"> ]", -1, -1},
      {"[ \\meter<0,4> ]", -1, -1},
      {"[ \\key<-3, \"minor\"> ]", -3, 1},
      {"[ \\key<mode=1, fifths=7> ]", 7, 1},
      {"[ \\key<2, \"dorian\"> ]", 2, 0},
      {"[ \\key<-8> ]", -1, -1},
      {"[ \\tempo<96.5> ]", 96.5, -1},
      {"[ \\tempo<bpm=60> ]", 60, -1},
      {"[ \\tempo<2000> ]", 2000, -1},  // warned about, and still a tempo
      {"[ \\tempo<0.25> ]", 0.25, -1},
      {"[ \\tempo<0> ]", -1, -1},
      {"[ \\tempo<-60> ]", -1, -1},
      {"[ \\tempo<60mm> ]", -1, -1},
      {"[ \\tempo<\"fast\"> ]", -1, -1},
      {"[ \\instr<\"Flute\"> ]", 74, -1},
      {"[ \\instr<instrument=41> ]", 41, -1},
      {"[ \\instr<129> ]", -1, -1},
      {"[ \\instr<\"kazoo\"> ]", -1, -1},
  };
  for (const Case& c : cases) {
    tav::score::Tag t = firstTag(c.source);
    double a = -1, b = -1;
    if (auto m = tav::score::time_signature(t)) a = m->beats, b = m->unit;
    if (auto k = tav::score::key_signature(t)) a = k->fifths, b = k->minor ? 1 : 0;
    if (auto bpm = tav::score::tempo_bpm(t)) a = *bpm;
    if (auto p = tav::score::instrument_program(t)) a = *p;
    EXPECT_EQ(a, c.a) << c.source;
    EXPECT_EQ(b, c.b) << c.source;
  }
}

TEST(TagVocabulary, FindsNearNames) {
  struct Case {
    const char* name;
    const char* near;  // nullptr: none
  } cases[] = {
      {"\\slru", "\\slur"},
      {"\\Slur", "\\slur"},
      {"\\fermatta", "\\fermata"},
      {"\\stac", "\\stacc"},
      {"\\crescbegin", "\\crescBegin"},
      {"\\tmepo", "\\tempo"},
      {"\\repeatBgein", "\\repeatBegin"},
      {"\\slur", nullptr},  // known
      {"\\x", nullptr},     // too short to guess at
      {"\\ab", nullptr},
      {"\\zebra", nullptr},
      {"\\myOwnTag", nullptr},
      {"slru", nullptr},  // no backslash: no tag name
  };
  for (const Case& c : cases) {
    const tav::score::TagInfo* n = tav::score::near_tag(c.name);
    if (c.near) {
      ASSERT_NE(n, nullptr) << c.name;
      EXPECT_STREQ(n->name, c.near) << c.name;
    } else {
      EXPECT_EQ(n, nullptr) << c.name << " -> " << (n ? n->name : "");
    }
  }
}

TEST(TagVocabulary, MidiActions) {
  using tav::score::midi_action;
  using tav::score::MidiAction;
  struct Case {
    const char* name;
    MidiAction action;
  } cases[] = {
      {"\\tempo", MidiAction::tempo},
      {"\\meter", MidiAction::meter},
      {"\\key", MidiAction::key},
      {"\\instr", MidiAction::instrument},
      {"\\title", MidiAction::title},
      {"\\composer", MidiAction::composer},
      {"\\mark", MidiAction::mark},
      {"\\text", MidiAction::text},
      {"\\t", MidiAction::text},  // an alias acts as its tag
      {"\\i", MidiAction::intensity},
      {"\\intens", MidiAction::intensity},
      {"\\intes", MidiAction::intensity},
      {"\\cresc", MidiAction::crescendo},
      {"\\dimBegin", MidiAction::diminuendoBegin},
      {"\\crescEnd", MidiAction::crescendoEnd},
      {"\\rit", MidiAction::ritardando},
      {"\\accelBegin", MidiAction::accelerandoBegin},
      {"\\ritEnd", MidiAction::ritardandoEnd},
      {"\\stacc", MidiAction::staccato},
      {"\\oct", MidiAction::octave},
      {"\\fermata", MidiAction::fermata},
      {"\\cue", MidiAction::cue},
      {"\\tie", MidiAction::tie},
      {"\\repeatBegin", MidiAction::repeatBegin},
      {"\\repeatEnd", MidiAction::repeatEnd},
      {"\\slur", MidiAction::none},
      {"\\sl", MidiAction::none},
      {"\\ten", MidiAction::none},  // sounds as every note does
      {"\\trill", MidiAction::none},
      {"\\bar", MidiAction::none},
      {"\\Tempo", MidiAction::none},  // names are exact
      {"\\zebra", MidiAction::none},
      {"tempo", MidiAction::none},
      {"", MidiAction::none},
  };
  for (const Case& c : cases) EXPECT_EQ(midi_action(c.name), c.action) << c.name;
  // What the table says for people agrees: "nothing" for exactly the entries without an
  // action (\ten says how it sounds), and "as \x" for an alias acting as its tag.
  std::size_t count = 0;
  const tav::score::TagInfo* all = tav::score::known_tags(&count);
  for (std::size_t i = 0; i < count; ++i) {
    const tav::score::TagInfo& t = all[i];
    std::string midi = t.midi;
    EXPECT_EQ(midi_action(t), midi_action(t.name)) << t.name;
    if (midi.rfind("nothing", 0) == 0) {
      EXPECT_EQ(midi_action(t), MidiAction::none) << t.name;
    } else if (std::string(t.name) != "\\ten") {
      EXPECT_NE(midi_action(t), MidiAction::none) << t.name;
    }
    if (t.alias_of) {
      EXPECT_EQ(midi_action(t), midi_action(tav::score::canonical(t))) << t.name;
      if (midi_action(t) != MidiAction::none) {
        EXPECT_EQ(midi, std::string("as ") + t.alias_of) << t.name;
      }
    }
  }
  tav::score::TagInfo own = *tav::score::find_tag("\\tempo");  // not an entry of the table
  EXPECT_EQ(midi_action(own), MidiAction::none);
}

TEST(TagVocabulary, GeneralMidiPrograms) {
  EXPECT_EQ(tav::score::gm_program("flute"), 74);
  EXPECT_EQ(tav::score::gm_program("piano"), 1);
  EXPECT_EQ(tav::score::gm_program("Violin"), 41);
  EXPECT_EQ(tav::score::gm_program("church-organ"), 20);
  EXPECT_EQ(tav::score::gm_program("gunshot"), 128);
  EXPECT_EQ(tav::score::gm_program(""), 0);
  EXPECT_EQ(tav::score::gm_program("kazoo"), 0);
  for (int p = 1; p <= 128; ++p)
    EXPECT_EQ(tav::score::gm_program(tav::score::gm_program_name(p)), p) << p;
  EXPECT_EQ(tav::score::gm_program_name(0), nullptr);
  EXPECT_EQ(tav::score::gm_program_name(129), nullptr);
}

TEST(MusicalWarnings, TableOfFiles) {
  using V = std::vector<std::string>;
  struct Case {
    const char* source;
    V codes;  // in the order reported
  } cases[] = {
      // The file: the first bar, the tempo, the key, the misspelt slur, the tie, and
      // the last bar (5/4 in 3/4).
      {"[ \\meter<3,4> c d e f | g a h | \\tempo<0> c \\key<9> d \\slru( e ) f \\tie g ]",
       {"bar-length", "tag-argument", "tag-argument", "unknown-tag", "tie", "bar-length"}},
      // Bars: a pickup, full bars, a short last bar: nothing; a short middle bar warns.
      {"[ \\meter<3,4> c | d e f | g a h | c ]", {}},
      {"[ \\meter<3,4> c d e | f g | a h c ]", {"bar-length"}},
      {"[ \\meter<\"6/8\"> c/8 d e f g a | h c d e f g ]", {}},
      {"[ \\meter<2,4> {c, e} d | e/2 \\doubleBar f/4 g ]", {}},
      // A meter change after a bar line holds for the bar after it.
      {"[ \\meter<3,4> c d e | \\meter<2,4> f g | a h ]", {}},
      // No meter, no bar check; bar lines without a meter are just lines.
      {"[ c d e | f ]", {}},
      // The meter holds on into the next sequence.
      {"{ [ \\meter<2,4> c d | e f ], [ c d e | f ] }", {"bar-length"}},
      // An unreadable meter stops the bar checks, and is warned about itself.
      {"[ \\meter<3,0> c d e f | g ]", {"tag-argument"}},
      // Ties: same pitch through a chord; a rest; no note before or after.
      {"[ c/2 \\tie c/4 {c, e} \\tie {c, g} ]", {}},
      {"[ c \\tie _ ]", {"tie"}},
      {"[ \\tie c ]", {"tie"}},
      {"[ c \\tie ]", {"tie"}},
      {"[ \\tie( c c d ) ]", {"tie"}},
      // Durations and keys.
      {"[ c/0 d/4 ]", {"zero-denominator"}},
      {"[ c/0 d ]", {"zero-denominator", "zero-denominator"}},  // d inherits /0
      {"[ c-5 g6 a6 ]", {"note-range", "note-range"}},
      // Begin and end tags.
      {"[ \\crescBegin c d \\crescEnd e \\ritBegin f \\ritEnd ]", {}},
      {"[ \\dimBegin c d ]", {"unpaired"}},
      {"[ c \\accelEnd d ]", {"unpaired"}},
      {"[ c d \\repeatEnd e ]", {}},  // a repeat from the start
      {"[ \\repeatBegin c d ]", {"unpaired"}},
      // Forms: a range tag around nothing, a point tag around notes.
      {"[ \\cresc c d ]", {"tag-form"}},
      {"[ \\meter<3,4>( c d e ) ]", {"tag-form"}},
      {"[ \\stacc c \\stacc( d ) ]", {}},
      // Unknown names: silent unless close to a known one.
      {"[ \\myOwnTag<1> c \\x d ]", {}},
      {"[ \\fermatta c ]", {"unknown-tag"}},
      // Positions beyond 32 bits: once, at the note where it happens.
      {"[ c*2147483647/2147483646 d*2147483647/2147483645 e*2147483647/2147483643 f ]",
       {"position-overflow"}},
  };
  for (const Case& c : cases) EXPECT_EQ(codesOf(c.source), c.codes) << c.source;
}

TEST(MusicalWarnings, SayWhereAndWhat) {
  tav::reader r;
  auto w = tav::score::check_buffer(
      r, "{ [ c d ], [ \\meter<3,4> c d e f | g a h | \\slru( c ) d \\tie e ] }");
  ASSERT_EQ(w.size(), 3u);
  EXPECT_STREQ(w[0].code, "bar-length");
  EXPECT_EQ(w[0].sequence, 1);
  EXPECT_EQ(w[0].position, tav::score::Fraction());
  EXPECT_EQ(w[0].message, "bar 1 holds 4/4, more than the meter 3/4");
  EXPECT_STREQ(w[1].code, "unknown-tag");
  EXPECT_EQ(w[1].position, tav::score::Fraction::of(7, 4));
  EXPECT_EQ(w[1].message, "unknown tag \\slru");
  EXPECT_NE(w[1].hint.find("did you mean \\slur?"), std::string::npos) << w[1].hint;
  EXPECT_STREQ(w[2].code, "tie");
  EXPECT_EQ(w[2].message, "\\tie between different pitches, d1 and e1");
  EXPECT_EQ(tav::score::warning_line(w[2]),
            "warning: \\tie between different pitches, d1 and e1 [tie]");
  EXPECT_EQ(w[0].span.line, 0);  // no place is known without a locator

  // A locator is asked at each event for the place of the one being reported.
  tav::score::Span at{5, 4, 2, 3};
  tav::score::WarningChecker c([&] { return at; });
  r.parse_buffer("[ \\tempo<0> c ]", c);
  c.finish();
  ASSERT_EQ(c.warnings().size(), 1u);
  EXPECT_EQ(c.warnings()[0].span.offset, 5u);
  EXPECT_EQ(c.warnings()[0].span.line, 2);

  std::size_t n = 0;
  const tav::score::WarningCode* codes = tav::score::warning_codes(&n);
  EXPECT_EQ(n, 9u);
  for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(tav::score::is_warning_code(codes[i].code));
  EXPECT_FALSE(tav::score::is_warning_code("no-tie"));
}

// Asked lazily, a note's place is asked only where its bar may run over; a meter changed
// after the last note of a sequence is what such a guess cannot see, and it says so.
TEST(MusicalWarnings, AskNotesPlacesLazily) {
  struct Case {
    const char* source;
    bool missed;            // the lazy checker says it lacked a place
    const char* last_text;  // the warning at the last note ("" none)
  };
  const Case cases[] = {
      {"[ \\meter<2,4> c | c c c ]", false,
       "the last bar (bar 2) holds 3/4, more than the meter 2/4"},
      {"[ \\meter<4,4> c | c c c \\meter<2,4> ]", true,
       "the last bar (bar 2) holds 3/4, more than the meter 2/4"},
      {"[ \\meter<4,4> c | c c c ]", false, ""},
      {"[ c c c \\meter<2,4> ]", false, ""},  // no bar line: no last bar to check
  };
  tav::reader r;
  struct Locator {
    tav::reader* r;
    int asked = 0;
  };
  auto locate = [](void* p) {
    auto* l = static_cast<Locator*>(p);
    ++l->asked;
    tav_span s = l->r->current_span();
    return tav::score::Span{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length),
                            s.line, s.column};
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.source);
    Locator lazyAt{&r}, eagerAt{&r};
    tav::score::WarningChecker lazy(+locate, &lazyAt), eager(+locate, &eagerAt);
    lazy.set_lazy_places(true);
    r.parse_buffer(k.source, lazy);
    lazy.finish();
    r.parse_buffer(k.source, eager);
    eager.finish();
    EXPECT_EQ(lazy.missed_place(), k.missed);
    EXPECT_FALSE(eager.missed_place());
    EXPECT_LT(lazyAt.asked, eagerAt.asked);
    if (!*k.last_text) {
      for (const auto& w : eager.warnings()) EXPECT_NE(w.message.rfind("the last bar", 0), 0u);
      continue;
    }
    ASSERT_FALSE(eager.warnings().empty());
    const tav::score::Warning& last = eager.warnings().back();
    EXPECT_EQ(last.message, k.last_text);
    EXPECT_EQ(last.span.column, 23);  // at the last note, the third c after the bar line
    ASSERT_EQ(lazy.warnings().size(), eager.warnings().size());
    if (!k.missed) {
      EXPECT_EQ(lazy.warnings().back().span.offset, last.span.offset);
    }
  }
}

TEST(MusicalWarnings, KeepAtMostTheirLimit) {
  std::string many = "[ ";
  for (std::size_t i = 0; i < tav::score::WarningChecker::kMaxWarnings + 5; ++i)
    many += "\\tempo<0> ";
  many += "]";
  tav::reader r;
  tav::score::WarningChecker c;
  r.parse_buffer(many, c);
  c.finish();
  EXPECT_EQ(c.warnings().size(), tav::score::WarningChecker::kMaxWarnings);
  EXPECT_EQ(c.dropped(), 5u);

  // Silenced codes are neither kept nor counted.
  tav::score::WarningChecker quiet;
  quiet.silence("tag-argument");
  r.parse_buffer(many.substr(0, many.size() - 1) + "c \\tie d ]", quiet);
  quiet.finish();
  ASSERT_EQ(quiet.warnings().size(), 1u);
  EXPECT_STREQ(quiet.warnings()[0].code, "tie");
  EXPECT_EQ(quiet.dropped(), 0u);

  // A lower limit keeps the first ones, the same as without it, and counts the rest.
  tav::score::WarningChecker few;
  few.set_limit(3);
  r.parse_buffer("[ \\meter<2,4> c \\tempo<0> c c | c | \\tempo<0> c c c | c c c ]", few);
  few.finish();
  tav::score::WarningChecker all;
  r.parse_buffer("[ \\meter<2,4> c \\tempo<0> c c | c | \\tempo<0> c c c | c c c ]", all);
  all.finish();
  // The tempo, bar 1 (long), bar 2 (short), the tempo, bar 3 (long), the last bar.
  ASSERT_EQ(all.warnings().size(), 6u);
  ASSERT_EQ(few.warnings().size(), 3u);
  EXPECT_EQ(few.dropped(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(few.warnings()[i].code, all.warnings()[i].code);
    EXPECT_EQ(few.warnings()[i].message, all.warnings()[i].message);
  }
  few.set_limit(tav::score::WarningChecker::kMaxWarnings + 1);  // no more than kMaxWarnings
  r.parse_buffer(many, few);
  few.finish();
  EXPECT_EQ(few.warnings().size(), tav::score::WarningChecker::kMaxWarnings);
}

// The guide's section "What the tags mean" has a row for every known tag, with the table's
// form and what MIDI makes of it, and a row for every warning code.
TEST(TagVocabulary, TheGuideSaysWhatTheTableSays) {
  std::ifstream in(TAV_SOURCE_DIR "/docs/notation.md", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string guide = ss.str();
  std::size_t from = guide.find("\n## What the tags mean\n");
  ASSERT_NE(from, std::string::npos);
  std::size_t to = guide.find("\n## ", from + 1);
  std::string section = guide.substr(from, to - from);
  auto cell = [](std::string s) {  // as a table cell writes it
    std::string r;
    for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
    return r;
  };
  std::size_t count = 0;
  const tav::score::TagInfo* all = tav::score::known_tags(&count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string row =
        "\n| `" + cell(all[i].name) + "` | " + tav::score::form_name(all[i].form) + " | ";
    std::size_t at = section.find(row);
    ASSERT_NE(at, std::string::npos) << all[i].name;
    std::size_t end = section.find('\n', at + 1);
    std::string line = section.substr(at, end - at);
    EXPECT_NE(line.find("| " + cell(all[i].midi) + " |"), std::string::npos) << line;
  }
  std::size_t n = 0;
  const tav::score::WarningCode* codes = tav::score::warning_codes(&n);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_NE(section.find(std::string("\n| `") + codes[i].code + "` | "), std::string::npos)
        << codes[i].code;
}

// Every tag's example, as a sequence of its own, parses without an error or a warning.
TEST(TagVocabulary, ExamplesAreClean) {
  std::size_t count = 0;
  const tav::score::TagInfo* all = tav::score::known_tags(&count);
  tav::reader r;
  for (std::size_t i = 0; i < count; ++i) {
    std::string source = std::string("[ ") + all[i].example + " ]";
    Document d = tav::score::read_buffer(r, source);
    EXPECT_TRUE(d.errors.empty() && d.result == tav::result::ok) << source;
    EXPECT_EQ(codesOf(source), std::vector<std::string>()) << source;
  }
}
