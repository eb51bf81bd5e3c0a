// score_glue.cpp - the score of a parse for the page: the MIDI file of the score library and a
// table of the notes (time, key, written duration, bar and beat, source span), for the
// player, the timeline and the events table of bindings/web, and the MusicXML score for
// the engraving; the musical warnings of score/warnings.h, for the editor's diagnostics; and
// the tag vocabulary and the hover text of score/hover.h, for the editor's hover.
//
// It reads the bytes that tavweb_input() holds (glue.cpp), so a page that has just parsed a
// text for its trace asks for its score without copying the text again. One score at a time:
// its outputs stay valid until the next tavweb_score().
#include <tav/reader.hpp>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "score/document.h"
#include "score/hover.h"
#include "score/midi.h"
#include "score/musicxml.h"
#include "score/text.h"
#include "score/vocabulary.h"
#include "score/warnings.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#define TAVWEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define TAVWEB_EXPORT extern "C"
#endif

namespace {

// The columns of one note's row in the table, read by tavreader.js as doubles.
enum Column {
  kSeq,    // the sequence, from 0
  kStart,  // in whole notes
  kEnd,
  kKey,         // 12 * (octave + 4) + pitch class + accidentals; not clamped
  kPitchClass,  // 0 to 11, negative for a rest or an empty event
  kOctave,
  kAccidentals,
  kWrittenNum,  // the duration as written
  kWrittenDen,
  kDots,
  kAbsolute,    // 1 for a duration in milliseconds
  kChord,       // the chord's index in its sequence, -1 outside chords
  kBar,         // the bar it starts in, from 1
  kBeat,        // its beat in that bar, from 1, in beats of the meter
  kSpanOffset,  // the bytes of the source it was written in; -1 when the reader gave none
  kSpanLength,
  kColumns
};

// The bar lines and meter of a sequence: bar n (from 1) starts at bars[n - 2] for n > 1.
struct Bars {
  std::vector<tav::score::Fraction> lines;
  tav::score::Meter meter;
};

// What tavweb_score makes besides the notes: bits of its `want`.
enum ScoreOutput : unsigned {
  kScoreMidi = 1u << 0,
  kScoreMusicXml = 1u << 1,
};

struct ScoreState {
  std::string midi;
  std::string musicxml;
  std::string warnings;       // a JSON array, as tav-dump --check --format json has them
  std::vector<double> notes;  // kColumns per note
  std::vector<double> bars;   // [sequence, position] per bar line, in whole notes
} score;

// A Collector that also keeps where in the source each note was written, and hands every
// event to the warning checker, which asks the reader where the event stands.
class SpanCollector {
 public:
  explicit SpanCollector(const tav::reader& r)
      : reader_(r), collector_(&r), checker_([this] {
          const tav_span s = tav_reader_span(reader_.get());
          return tav::score::Span{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length),
                                  s.line, s.column};
        }) {}

  template <class Event>
  void operator()(const Event& e) {
    collector_(e);
    checker_(e);
  }
  void operator()(const tav::note& n) {
    const tav_span s = tav_reader_span(reader_.get());
    spans_.push_back({collector_.document().events, s.offset, s.length});
    collector_(n);
    checker_(n);
  }

  tav::score::Collector& collector() { return collector_; }
  tav::score::WarningChecker& checker() { return checker_; }

  // The span of the note recorded with event number order; {-1, -1} when none.
  std::pair<double, double> span(uint64_t order) const {
    auto it = std::lower_bound(spans_.begin(), spans_.end(), order,
                               [](const Span& s, uint64_t o) { return s.order < o; });
    if (it == spans_.end() || it->order != order) return {-1, -1};
    return {static_cast<double>(it->offset), static_cast<double>(it->length)};
  }

 private:
  struct Span {
    uint64_t order;
    int64_t offset, length;
  };
  const tav::reader& reader_;
  tav::score::Collector collector_;
  tav::score::WarningChecker checker_;
  std::vector<Span> spans_;  // in event order
};

Bars barsOf(const tav::score::Sequence& s) {
  Bars b;
  for (const auto& t : s.tags) {
    if (auto m = tav::score::time_signature(t)) {
      b.meter = tav::score::Meter{m->beats, m->unit};
      break;
    }
  }
  for (const auto& bar : s.bars) {
    if (!(bar.position > 0)) continue;  // a bar line at the start opens bar 1
    if (b.lines.empty() || b.lines.back() < bar.position) b.lines.push_back(bar.position);
  }
  return b;
}

// Bar and beat of a time: counted from the bar lines where there are any, else from the meter.
void barAndBeat(const Bars& b, tav::score::Fraction at, double* bar, double* beat) {
  using tav::score::Fraction;
  const Fraction beatLength = Fraction::of(1, b.meter.den);
  const Fraction barLength = Fraction::of(b.meter.num, b.meter.den);
  Fraction barStart = 0;
  int64_t n = 1;
  if (!b.lines.empty()) {
    auto it = std::upper_bound(b.lines.begin(), b.lines.end(), at);
    n = 1 + (it - b.lines.begin());
    if (it != b.lines.begin()) barStart = *(it - 1);
  } else if (at > 0) {
    const int64_t whole = (at / barLength).floor();
    n = 1 + whole;
    barStart = barLength * Fraction(whole);
  }
  *bar = static_cast<double>(n);
  *beat = 1 + ((at - barStart) / beatLength).to_double();
}

// The warnings as tav-dump --check --format json gives them (the file name left out): a
// warning without a place names its sequence and position in its message, and those beyond
// the checker's limit are counted in one more.
void appendWarnings(std::string& out, const tav::score::WarningChecker& c) {
  using tav::score::text::append_json_string;
  auto one = [&out](const tav::score::Warning& w, const std::string& message) {
    if (out.size() > 1) out += ',';
    out += "{\"line\":" + std::to_string(w.span.line);
    out += ",\"column\":" + std::to_string(w.span.column);
    out += ",\"offset\":" + std::to_string(w.span.offset);
    out += ",\"length\":" + std::to_string(w.span.length);
    out += ",\"severity\":\"warning\",\"code\":";
    append_json_string(out, w.code);
    out += ",\"message\":";
    append_json_string(out, message);
    out += ",\"hint\":";
    if (w.hint.empty()) out += "null";
    else append_json_string(out, w.hint);
    out += '}';
  };
  out = "[";
  for (const tav::score::Warning& w : c.warnings()) {
    std::string message = w.message;
    if (w.span.line <= 0 && w.sequence >= 0)
      message += " (sequence " + std::to_string(w.sequence + 1) + ", at " + w.position.str() + ")";
    one(w, message);
  }
  if (c.dropped()) {
    tav::score::Warning more;
    more.code = "more";
    one(more, std::to_string(c.dropped()) + " more warnings not shown");
  }
  out += ']';
}

}  // namespace

// Parses the n bytes at data in the mode into a score: the notes, the bar lines, and the MIDI
// file and the MusicXML as want (ScoreOutput bits) asks, and the musical warnings. Returns the
// reader's result (tav_result), or -2 when memory ran out.
TAVWEB_EXPORT int tavweb_score(const char* data, std::size_t n, int mode, unsigned want) {
  score.midi.clear();
  score.musicxml.clear();
  score.warnings.clear();
  score.notes.clear();
  score.bars.clear();
  try {
    static tav::reader reader;
    SpanCollector c(reader);
    const tav::result r =
        reader.parse_buffer(std::string_view(data, n), c, static_cast<int16_t>(mode));
    c.collector().finish(r);
    c.checker().finish();
    appendWarnings(score.warnings, c.checker());
    const tav::score::Document& doc = c.collector().document();
    if (want & kScoreMidi) score.midi = tav::score::midi_file(doc);
    if (want & kScoreMusicXml) {
      tav::score::MusicXmlOptions options;
      options.software = std::string("tavreader ") + tav_version();
      score.musicxml = tav::score::musicxml(doc, options);
    }
    for (std::size_t s = 0; s < doc.sequences.size(); ++s) {
      const auto& seq = doc.sequences[s];
      const Bars bars = barsOf(seq);
      for (const auto& line : bars.lines) {
        score.bars.push_back(static_cast<double>(s));
        score.bars.push_back(line.to_double());
      }
      for (const auto& note : seq.notes) {
        double row[kColumns];
        row[kSeq] = static_cast<double>(s);
        row[kStart] = note.start.to_double();
        row[kEnd] = note.end.to_double();
        row[kKey] = static_cast<double>(note.key());
        row[kPitchClass] = note.pitch_class;
        row[kOctave] = note.octave;
        row[kAccidentals] = note.accidentals;
        row[kWrittenNum] = note.written.num;
        row[kWrittenDen] = note.written.den;
        row[kDots] = note.dots;
        row[kAbsolute] = note.absolute ? 1 : 0;
        row[kChord] = note.chord;
        barAndBeat(bars, note.start, &row[kBar], &row[kBeat]);
        const auto span = c.span(note.order);
        row[kSpanOffset] = span.first;
        row[kSpanLength] = span.second;
        score.notes.insert(score.notes.end(), row, row + kColumns);
      }
    }
    return static_cast<int>(r);
  } catch (const std::bad_alloc&) {
    score.midi.clear();
    score.musicxml.clear();
    score.warnings.clear();
    score.notes.clear();
    score.bars.clear();
    return -2;
  }
}

// The outputs of the last score: 0 the MIDI bytes, 1 the notes (doubles), 2 the bar lines
// (doubles), 3 the MusicXML, 4 the warnings (JSON); their sizes in bytes.
TAVWEB_EXPORT const void* tavweb_score_data(int which) {
  switch (which) {
    case 0: return score.midi.data();
    case 1: return score.notes.data();
    case 2: return score.bars.data();
    case 3: return score.musicxml.data();
    case 4: return score.warnings.data();
    default: return nullptr;
  }
}
TAVWEB_EXPORT std::size_t tavweb_score_size(int which) {
  switch (which) {
    case 0: return score.midi.size();
    case 1: return score.notes.size() * sizeof(double);
    case 2: return score.bars.size() * sizeof(double);
    case 3: return score.musicxml.size();
    case 4: return score.warnings.size();
    default: return 0;
  }
}
TAVWEB_EXPORT int tavweb_score_columns() { return kColumns; }

// The tag vocabulary as one JSON object: name -> {form, signature, meaning, example, midi,
// aliasOf, args: [{name, type, meaning}]}. Made once; NULL when memory ran out.
TAVWEB_EXPORT const char* tavweb_vocabulary() {
  static std::string json;
  if (!json.empty()) return json.c_str();
  try {
    std::size_t count = 0;
    const tav::score::TagInfo* tags = tav::score::known_tags(&count);
    auto field = [](std::string& out, const char* key, const char* value) {
      out += '"';
      out += key;
      out += "\":";
      tav::score::text::append_json_string(out, value ? value : "");
    };
    json = "{";
    for (std::size_t i = 0; i < count; ++i) {
      const auto& t = tags[i];
      if (i) json += ',';
      tav::score::text::append_json_string(json, t.name);
      json += ":{";
      field(json, "form", tav::score::form_name(t.form));
      json += ',';
      field(json, "signature", t.signature);
      json += ',';
      field(json, "meaning", t.meaning);
      json += ',';
      field(json, "example", t.example);
      json += ',';
      field(json, "midi", t.midi);
      json += ',';
      field(json, "aliasOf", t.alias_of);
      json += ",\"args\":[";
      for (std::size_t a = 0; a < t.arg_count; ++a) {
        if (a) json += ',';
        json += '{';
        field(json, "name", t.args[a].name);
        json += ',';
        field(json, "type", tav::score::arg_type_name(t.args[a].type));
        json += ',';
        field(json, "meaning", t.args[a].meaning);
        json += '}';
      }
      json += "]}";
    }
    json += '}';
    return json.c_str();
  } catch (const std::bad_alloc&) {
    json.clear();
    return nullptr;
  }
}

// The hover of the note or tag at byte `at` of the n bytes at data, parsed in the mode, as one
// JSON object {markdown, offset, length} (score/hover.h); "null" when none stands there.
// Valid until the next call; NULL when memory ran out.
TAVWEB_EXPORT const char* tavweb_hover(const char* data, std::size_t n, int mode, double at) {
  static std::string json;
  try {
    json = "null";
    if (!(at >= 0)) return json.c_str();
    const auto h = tav::score::hover_at(std::string_view(data, n), static_cast<uint64_t>(at),
                                        static_cast<int16_t>(mode));
    if (!h) return json.c_str();
    json = "{\"markdown\":";
    tav::score::text::append_json_string(json, h->markdown);
    json += ",\"offset\":" + std::to_string(h->offset);
    json += ",\"length\":" + std::to_string(h->length) + "}";
    return json.c_str();
  } catch (const std::bad_alloc&) {
    json.clear();
    return nullptr;
  }
}
