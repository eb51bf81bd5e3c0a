// script.cpp - the event script of the score tests: reads the commands and makes the events
// a parse would make, positions, tag numbers and before positions included.
#include "script.h"

#include <cctype>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace scoretest {

using tav::score::Collector;
using tav::score::Document;
using tav::score::Fraction;

namespace {

// Plays a text script as a stream of parse events and returns the document collected from them.
// from_script cuts the text into lines and commands, words cuts a command into pieces, and Feeder
// turns these into events, which Tee hands to the Collector and to the handlers in Also. Between
// commands Feeder keeps the running position, the octave and duration to repeat, the chord being
// read and the open tags. begin has to come before the other events and finish after them, since
// finish closes the segment, passes on the result and takes the document.
struct PitchName {
  const char* name;
  int16_t pc;
};
// Semitones above c, with h and b both 11; the negative values mark what does not sound, -1 a rest
// and -2 an empty event.
constexpr PitchName kPitches[] = {{"c", 0},   {"cis", 1},   {"d", 2},    {"dis", 3},
                                  {"e", 4},   {"f", 5},     {"fis", 6},  {"g", 7},
                                  {"gis", 8}, {"a", 9},     {"ais", 10}, {"h", 11},
                                  {"b", 11},  {"rest", -1}, {"_", -1},   {"empty", -2}};

// Events carry 32-bit fractions while positions are summed in a wider type, so a sum that no
// longer fits throws instead of being cut.
tav_frac narrow(Fraction f) {
  if (f.num() < INT32_MIN || f.num() > INT32_MAX || f.den() > INT32_MAX)
    throw std::runtime_error("position beyond 32 bits: " + f.str());
  return tav_frac{static_cast<int32_t>(f.num()), static_cast<int32_t>(f.den())};
}

int32_t toInt32(const std::string& s) {
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // strtoll stops at the first character it cannot use, so "12x" fails the end test. It reads an
  // empty string as 0, hence the separate test, and it clamps on overflow to values that the range
  // test rejects.
  if (s.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX)
    throw std::runtime_error("not a 32-bit number: " + s);
  return static_cast<int32_t>(v);
}

Fraction fractionOf(const std::string& s) {
  std::size_t slash = s.find('/');
  if (slash == std::string::npos) return Fraction(toInt32(s));
  return Fraction::of(toInt32(s.substr(0, slash)), toInt32(s.substr(slash + 1)));
}

// Splits a line at blanks; a double-quoted run (after "s:") is one piece without its quotes.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string cur;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
      // The run joins the piece around it: s:"two words" becomes the single piece s:two words, and
      // a pair of quotes alone still makes an empty piece.
      if (line[i] == '"') {
        std::size_t close = line.find('"', i + 1);
        if (close == std::string::npos) throw std::runtime_error("unclosed quote");
        cur += line.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        cur += line[i++];
      }
    }
    w.push_back(cur);
  }
  return w;
}

// The collector, and the handlers that hear the same events.
struct Tee {
  Collector collector;
  Also also;

  template <class Event>
  void operator()(const Event& e) {
    collector(e);
    // StatsCounter need not have an overload for each event type; events it cannot take are
    // skipped at compile time. CompactCollector gets no such check, so it must accept every event
    // sent here.
    if constexpr (std::is_invocable_v<tav::score::StatsCounter&, const Event&>)
      if (also.stats) (*also.stats)(e);
    if (also.compact) (*also.compact)(e);
  }
  void finish(tav::result r) {
    collector.finish(r);
    if (also.stats) also.stats->finish(r);
    if (also.compact) also.compact->finish(r);
  }
  Document take() { return collector.take(); }
};

class Feeder {
 public:
  explicit Feeder(Also also) { c_.also = also; }
  void command(const std::vector<std::string>& w);
  Document finish() {
    // After "stop" no segment_end is sent, but finish still runs, so the collector has to cope
    // with whatever is open.
    if (!stopped_) c_(tav::segment_end{});
    c_.finish(result_);
    return c_.take();
  }
  bool stopped() const { return stopped_; }

 private:
  void note(const std::vector<std::string>& w);
  void tag(const std::vector<std::string>& w, bool range);
  void endTag();
  Fraction here() const { return pos_ + offset_; }

  Tee c_;
  // pos_ is where the next note or chord starts and stays at the chord's start while one is read.
  // last_ is the start of the latest note outside a chord, or of the latest finished chord.
  // offset_ is the length of the latest note in the current voice, and chordLength_ the longest in
  // the chord so far.
  Fraction pos_, last_, offset_, chordLength_;
  int16_t octave_ = 1, dots_ = 0;
  // Kept as written, without the dots, because the note event carries duration and dots apart.
  tav_frac written_{1, 4};
  bool absolute_ = false, inChord_ = false, stopped_ = false;
  int16_t chordNotes_ = 0;
  int32_t tagno_ = 0;
  // A stack of the numbers of tags not yet ended, innermost last.
  std::vector<int32_t> open_;
  tav::result result_ = tav::result::ok;
  bool began_ = false;

 public:
  // Safe to repeat: from_script calls it first, so that even a script without commands gets its
  // segment, and the later calls from command send nothing.
  void begin() {
    if (!began_) c_(tav::segment_begin{});
    began_ = true;
  }
};

void Feeder::note(const std::vector<std::string>& w) {
  if (w.size() < 2) throw std::runtime_error("n needs a pitch");
  const std::string& p = w[1];
  std::size_t i = 0;
  while (i < p.size() && (std::islower(static_cast<unsigned char>(p[i])) || p[i] == '_')) ++i;
  std::string name = p.substr(0, i);
  // 99 lies outside the table's -2 to 11 and so marks a name that was not found.
  int16_t pc = 99;
  for (const PitchName& k : kPitches)
    if (name == k.name) pc = k.pc;
  if (pc == 99) throw std::runtime_error("unknown pitch " + p);
  int16_t acc = 0;
  for (; i < p.size() && (p[i] == '#' || p[i] == '&'); ++i) acc += p[i] == '#' ? 1 : -1;
  if (i < p.size()) octave_ = static_cast<int16_t>(toInt32(p.substr(i)));

  if (w.size() > 2) {
    std::string d = w[2];
    int16_t dots = 0;
    while (!d.empty() && d.back() == '.') {
      ++dots;
      d.pop_back();
    }
    // A DUR of dots alone keeps the earlier duration. Any DUR replaces the earlier dots, so "1/8"
    // after "1/4." has none.
    if (!d.empty()) {
      if (d.size() > 2 && d.compare(d.size() - 2, 2, "ms") == 0) {
        // "500ms" becomes 500/1000, and the positions below advance by that fraction like any
        // other, here 1/2.
        written_ = tav_frac{toInt32(d.substr(0, d.size() - 2)), 1000};
        absolute_ = true;
      } else {
        std::size_t slash = d.find('/');
        written_ = slash == std::string::npos
                       ? tav_frac{toInt32(d), 1}
                       : tav_frac{toInt32(d.substr(0, slash)), toInt32(d.substr(slash + 1))};
        absolute_ = false;
      }
    }
    dots_ = dots;
  }
  tav::note n{};
  n.pitch_class = pc;
  n.octave = octave_;
  n.accidentals = acc;
  n.dots = dots_;
  n.duration = written_;
  n.absolute = absolute_ ? 1 : 0;
  n.position = narrow(pos_);
  c_(n);
  // The factors for none, one and two dots are 1, 3/2 and 7/4: "1/2." lasts 3/4 and "2/3.." lasts
  // 14/12, or 7/6. The 64-bit type keeps the products with 32-bit values from overflowing.
  static constexpr int64_t kNum[3] = {1, 3, 7}, kDen[3] = {1, 2, 4};
  Fraction eff = Fraction::of(kNum[dots_ % 3] * written_.num, kDen[dots_ % 3] * written_.den);
  if (inChord_) {
    // The chord's length starts at zero, so a note of negative length cannot shorten it.
    if (eff > chordLength_ && written_.den != 0) chordLength_ = eff;
    offset_ = eff;
    ++chordNotes_;
  } else {
    last_ = pos_;
    pos_ += eff;
  }
}

void Feeder::tag(const std::vector<std::string>& w, bool range) {
  if (w.size() < 2) throw std::runtime_error("t needs a name");
  std::string name = w[1];
  int32_t number = 0;
  if (std::size_t colon = name.find(':'); colon != std::string::npos) {
    number = toInt32(name.substr(colon + 1));
    name = name.substr(0, colon);
  }
  ++tagno_;
  c_(tav::tag_start{name, number, tagno_, narrow(here())});
  // The arguments hold pointers into these strings. A deque leaves its elements in place when it
  // grows at the end; in a vector they could move and the pointers would dangle before tag_add is
  // sent.
  std::deque<std::string> keep;
  std::vector<tav_arg> args;
  for (std::size_t k = 2; k < w.size(); ++k) {
    std::string a = w[k];
    tav_arg r{};
    keep.push_back("");
    // An '=' names the argument only if it stands before the first ':', so "dx=f:1" has the name
    // dx while the '=' in "s:a=b" is text.
    if (std::size_t eq = a.find('='); eq != std::string::npos && eq < a.find(':')) {
      keep.back() = a.substr(0, eq);
      a = a.substr(eq + 1);
    }
    r.name = keep.back().c_str();
    keep.push_back("");
    r.unit = keep.back().c_str();
    if (a.size() < 2 || a[1] != ':') throw std::runtime_error("bad argument " + a);
    std::string v = a.substr(2);
    if (a[0] == 's') {
      r.type = TAV_ARG_STRING;
      keep.push_back(v);
      r.string_value = keep.back().c_str();
    } else {
      // "f:2.5@cm" splits into 2.5 and the unit cm; in a string argument '@' stays part of the
      // text.
      if (std::size_t at = v.find('@'); at != std::string::npos) {
        keep.push_back(v.substr(at + 1));
        r.unit = keep.back().c_str();
        v = v.substr(0, at);
      }
      if (a[0] == 'i') {
        r.type = TAV_ARG_INT;
        r.int_value = toInt32(v);
      } else if (a[0] == 'f') {
        r.type = TAV_ARG_FLOAT;
        r.float_value = std::strtod(v.c_str(), nullptr);
      } else {
        throw std::runtime_error("bad argument " + a);
      }
    }
    args.push_back(r);
  }
  c_(tav::tag_add{tagno_, args.data(), static_cast<int16_t>(args.size())});
  open_.push_back(tagno_);
  // A point tag ends at once, at the position where it started.
  if (!range) endTag();
}

void Feeder::endTag() {
  if (open_.empty()) throw std::runtime_error("')' without an open range");
  int32_t t = open_.back();
  open_.pop_back();
  // After "n c1 1/4;n d1 1/4" a range ends at 1/2 with 1/4, the start of d1, as its before
  // position. Behind a chord note it is the chord's start, which pos_ still holds.
  Fraction before = offset_.is_zero() ? last_ : pos_;
  c_(tav::tag_end{t, narrow(here()), narrow(before)});
}

void Feeder::command(const std::vector<std::string>& w) {
  const std::string& k = w[0];
  begin();
  if (k == "seq") {
    c_(tav::sequence_begin{});
    pos_ = offset_ = Fraction();
    octave_ = 1;
    written_ = tav_frac{1, 4};
    dots_ = 0;
    absolute_ = false;
  } else if (k == "endseq") {
    c_(tav::sequence_end{});
  } else if (k == "n") {
    note(w);
  } else if (k == "{") {
    c_(tav::chord_begin{narrow(pos_)});
    // "{" also opens the first voice, so "," is needed just for the later ones, each starting
    // again at the chord's start.
    c_(tav::chord_voice{});
    inChord_ = true;
    chordLength_ = offset_ = Fraction();
    chordNotes_ = 0;
  } else if (k == ",") {
    c_(tav::chord_voice{});
    offset_ = Fraction();
  } else if (k == "}") {
    // Sent before pos_ moves, since the event carries the chord's start; the length of the longest
    // note is added afterwards.
    c_(tav::chord_end{chordNotes_, dots_, written_, narrow(pos_)});
    inChord_ = false;
    offset_ = Fraction();
    last_ = pos_;
    pos_ += chordLength_;
  } else if (k == "t" || k == "t(") {
    tag(w, k == "t(");
  } else if (k == ")") {
    endTag();
  } else if (k == "|") {
    tag({"t", "\\bar"}, false);
  } else if (k == "at" && w.size() == 2) {
    pos_ = fractionOf(w[1]);
  } else if (k == "err" && w.size() >= 4) {
    std::string msg;
    for (std::size_t i = 4; i < w.size(); ++i) msg += (i > 4 ? " " : "") + w[i];
    int32_t line = toInt32(w[2]), col = toInt32(w[3]);
    c_(tav::error{static_cast<tav::error_code>(toInt32(w[1])), msg, line, col, 0, line, col, 0,
                  nullptr});
  } else if (k == "result" && w.size() == 2) {
    result_ = static_cast<tav::result>(toInt32(w[1]));
  } else if (k == "stop") {
    stopped_ = true;
  } else {
    throw std::runtime_error("unknown command " + k);
  }
}

}  // namespace

Document from_script(std::string_view script, Also also) {
  Feeder f(also);
  f.begin();
  std::size_t lineNo = 0;
  std::size_t i = 0;
  // With <= the last line is read even without a newline; a final newline just gives one more
  // empty line.
  while (i <= script.size() && !f.stopped()) {
    std::size_t e = script.find('\n', i);
    if (e == std::string_view::npos) e = script.size();
    std::string line(script.substr(i, e - i));
    i = e + 1;
    ++lineNo;
    // Commands end at ';' and comments begin at '#' after a blank, both outside quotes.
    std::vector<std::string> commands(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
      char ch = line[k];
      if (ch == '"') quoted = !quoted;
      // The test for a blank keeps "n c#1" an accidental, while "n c1 # text" ends after the note.
      if (!quoted && ch == '#' && (k == 0 || line[k - 1] == ' ')) break;
      if (!quoted && ch == ';') {
        commands.emplace_back();
        continue;
      }
      commands.back() += ch;
    }
    for (const std::string& command : commands) {
      if (f.stopped()) break;
      std::vector<std::string> w = words(command);
      if (w.empty()) continue;
      try {
        f.command(w);
      } catch (const std::runtime_error& err) {
        throw std::runtime_error("script line " + std::to_string(lineNo) + ": " + err.what());
      }
    }
  }
  return f.finish();
}

}  // namespace scoretest
