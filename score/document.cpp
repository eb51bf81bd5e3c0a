// score/document.cpp - the collector that records a parse, and the readers of tag arguments.
#include "document.h"

#include <utility>

namespace tav::score {

// Turns the events of one parse into a Document, then reads meaning back out of the recorded tags.
// Notes, chords and tags go into the last sequence and refer to each other by index, since their
// vectors move as they grow. While a sequence is open, open_ lists its unended tags with the
// innermost last, chord_ and voice_ tell where a note belongs, and position_ carries the running
// time that errors are stamped with. The shared counter doc_.events supplies the order numbers.
// The result is stored by finish once the parse has returned, before take moves the document out.
Arg copy_arg(const tav_arg& a) {
  Arg r;
  r.type = a.type;
  if (a.name) r.name = a.name;
  if (a.unit) r.unit = a.unit;
  r.int_value = a.int_value;
  r.float_value = a.float_value;
  if (a.string_value) r.string_value = a.string_value;
  return r;
}

// Only the duration and dots of a zeroed note are filled in, so the library applies its own dot
// rule: 1/4 with one dot gives 3/8.
Fraction effective_length(tav_frac written, int16_t dots) noexcept {
  tav_note n{};
  n.duration = written;
  n.dots = dots;
  return Fraction::of(tav_effective_duration(&n));
}

double Arg::number() const noexcept {
  if (type == TAV_ARG_INT) return int_value;
  if (type == TAV_ARG_FLOAT) return float_value;
  return 0.0;
}

// The effective length is scaled by 1000: a written 500/1000 with one dot has length 3/4 and gives
// 750.
Fraction Note::milliseconds() const noexcept {
  return Fraction::mul(effective_length(written, dots), Fraction(1000));
}

// --- The collector ---------------------------------------------------------------------------

Sequence& Collector::current() {
  if (!inSequence_) {  // events outside a sequence: only a hand-made stream has them
    (*this)(tav::sequence_begin{});
  }
  // The reference holds only until another sequence is added, so handlers fetch it again at each
  // event.
  return doc_.sequences.back();
}

// Searches from the innermost tag outwards, so the inner one wins if a number is open twice. The
// pointer leads into the tags vector and must not be kept past the next tag start.
Tag* Collector::openTag(int32_t tagno) {
  if (!inSequence_) return nullptr;
  Sequence& s = doc_.sequences.back();
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (s.tags[static_cast<std::size_t>(*it)].tagno == tagno)
      return &s.tags[static_cast<std::size_t>(*it)];
  return nullptr;
}

void Collector::operator()(const tav::segment_begin&) { doc_.segment_begun = true; }

void Collector::operator()(const tav::segment_end&) { doc_.segment_ended = true; }

// Resets all state tied to a sequence. The cached note length survives, as it depends on nothing
// but duration and dots.
void Collector::operator()(const tav::sequence_begin&) {
  doc_.sequences.emplace_back();
  doc_.sequences.back().order = doc_.events++;
  inSequence_ = true;
  chord_ = voice_ = -1;
  open_.clear();
  position_ = Fraction();
}

void Collector::operator()(const tav::sequence_end&) {
  // Without an open sequence the end is dropped: the last recorded one may be closed already, or
  // there may be none.
  if (!inSequence_) return;
  Sequence& s = doc_.sequences.back();
  s.closed = true;
  s.end_order = doc_.events++;
  // A complete sequence grows no more: the room its arrays kept for growth is given back.
  s.notes.shrink_to_fit();
  s.chords.shrink_to_fit();
  s.tags.shrink_to_fit();
  s.bars.shrink_to_fit();
  inSequence_ = false;
  chord_ = voice_ = -1;
  open_.clear();
}

void Collector::operator()(const tav::note& n) {
  Sequence& s = current();
  Note r;
  r.pitch_class = n.pitch_class;
  r.octave = n.octave;
  r.accidentals = n.accidentals;
  r.dots = n.dots;
  r.written = n.duration;
  r.absolute = n.absolute != 0;
  r.start = Fraction::of(n.position);
  // Compares the terms as written, so 2/8 after 1/4 is worked out again, with an equal result. The
  // initial dot count of -1 keeps a first undotted note from matching.
  if (n.duration.num != lastWritten_.num || n.duration.den != lastWritten_.den ||
      n.dots != lastDots_) {
    lastWritten_ = n.duration;
    lastDots_ = n.dots;
    lastLength_ = effective_length(n.duration, n.dots);
  }
  r.length = lastLength_;
  // The flag starts true and add only ever clears it, when the sum has to be rounded.
  r.end = Fraction::add(r.start, r.length, &r.end_exact);
  r.tag = open_.empty() ? -1 : open_.back();
  r.order = doc_.events++;
  if (spans_) r.offset = spans_->current_span().offset;
  if (chord_ >= 0) {
    Chord& c = s.chords[static_cast<std::size_t>(chord_)];
    r.chord = chord_;
    // A note that comes before any voice event of its chord counts as voice 0.
    r.voice = voice_ < 0 ? 0 : voice_;
    ++c.note_count;
    // The chord lasts as long as its longest note; a note of no or negative length never
    // shortens it.
    if (r.length > Fraction()) c.end = max(c.end, Fraction::add(c.start, r.length));
  } else {
    // Inside a chord the time stands still until the chord ends: notes of 1/4 and 1/2 starting at
    // 0 move it once, to 1/2.
    position_ = r.end;
  }
  s.notes.push_back(r);
}

void Collector::operator()(const tav::chord_begin& b) {
  Sequence& s = current();
  Chord c;
  // Starting with end equal to start lets a chord without notes take no time.
  c.start = c.end = Fraction::of(b.position);
  c.first_note = static_cast<int32_t>(s.notes.size());
  c.tag = open_.empty() ? -1 : open_.back();
  c.order = doc_.events++;
  s.chords.push_back(c);
  chord_ = static_cast<int32_t>(s.chords.size() - 1);
  voice_ = -1;
}

void Collector::operator()(const tav::chord_voice&) {
  if (chord_ >= 0) ++voice_;
}

void Collector::operator()(const tav::chord_end& e) {
  Sequence& s = current();
  if (chord_ < 0) return;
  Chord& c = s.chords[static_cast<std::size_t>(chord_)];
  c.voices = e.voices;
  c.dots = e.dots;
  c.written = e.duration;
  c.closed = true;
  c.end_order = doc_.events++;
  position_ = c.end;
  chord_ = voice_ = -1;
}

void Collector::operator()(const tav::tag_start& t) {
  Sequence& s = current();
  Tag g;
  g.name = std::string(t.name);
  g.number = t.number;
  g.tagno = t.tagno;
  // A tag whose end never arrives keeps all three positions at its start.
  g.start = g.end = g.before = Fraction::of(t.position);
  g.parent = open_.empty() ? -1 : open_.back();
  g.depth = static_cast<int32_t>(open_.size());
  g.chord = chord_;
  g.order = doc_.events++;
  if (chord_ < 0) position_ = g.start;
  s.tags.push_back(std::move(g));
  open_.push_back(static_cast<int32_t>(s.tags.size() - 1));
}

void Collector::operator()(const tav::tag_add& a) {
  Tag* t = openTag(a.tagno);
  if (!t) return;
  // A later argument list for the same tag replaces the earlier one instead of adding to it.
  t->args.clear();
  for (int16_t i = 0; i < a.count; ++i) t->args.push_back(copy_arg(a.args[i]));
}

void Collector::operator()(const tav::tag_end& e) {
  if (!inSequence_) {
    ++doc_.unmatched_tag_ends;
    return;
  }
  Sequence& s = doc_.sequences.back();
  // Tags end innermost first; an end for a tag further down closes that one, and the tags
  // above it stay open (the reader never makes such a stream).
  for (std::size_t k = open_.size(); k-- > 0;) {
    Tag& t = s.tags[static_cast<std::size_t>(open_[k])];
    if (t.tagno != e.tagno) continue;
    t.end = Fraction::of(e.position);
    t.before = Fraction::of(e.before);
    t.closed = true;
    t.end_order = doc_.events++;
    if (is_bar(t)) s.bars.push_back(Bar{t.start, open_[k]});
    if (t.chord < 0) position_ = t.end;
    // Removed last, because the bar recorded above still needs the index in open_[k].
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
    return;
  }
  ++doc_.unmatched_tag_ends;
}

void Collector::operator()(const tav::error& e) {
  Error r;
  r.code = e.code;
  r.message = std::string(e.message);
  r.line = e.line;
  r.character = e.character;
  r.offset = e.offset;
  r.token_line = e.token_line;
  r.token_column = e.token_column;
  r.os_error = e.os_error;
  if (const tav_error* x = e.record) {
    r.text = x->text ? x->text : "";
    r.length = x->span.length;
    for (std::size_t i = 0; i < x->expected_count; ++i) r.expected.emplace_back(x->expected[i]);
    for (std::size_t i = 0; i < x->related_count; ++i) {
      const tav_related& q = x->related[i];
      r.related.push_back(Related{q.span.line, q.span.column, static_cast<uint64_t>(q.span.offset),
                                  q.span.length, q.message});
    }
    if (x->hint) r.hint = x->hint;
  }
  // Without a record, or with an empty text in it, the fixed message stands in.
  if (r.text.empty()) r.text = r.message;
  if (inSequence_) {
    r.sequence = static_cast<int32_t>(doc_.sequences.size() - 1);
    const Sequence& s = doc_.sequences.back();
    r.position = chord_ >= 0 ? s.chords[static_cast<std::size_t>(chord_)].start : position_;
  }
  // The counter is read but not advanced: an error after a sequence start and two notes gets 3,
  // and so does the next event.
  r.order = doc_.events;
  doc_.errors.push_back(std::move(r));
}

void Collector::operator()(const tav::stray& s) { doc_.stray.append(s.bytes); }

void Collector::finish(tav::result r) {
  doc_.result = r;
  doc_.has_result = true;
}

// --- Tags ------------------------------------------------------------------------------------

std::optional<Meter> meter_text(std::string_view s) {
  if (s == "C") return Meter{4, 4};
  if (s == "C/") return Meter{2, 2};
  // 64-bit terms leave room for one more digit past the 32-bit limit, so the check after each
  // digit comes before any overflow.
  int64_t part[2] = {0, 0};
  int which = 0;
  bool digits = false;
  for (char c : s) {
    if (c == '/' && which == 0 && digits) {
      which = 1;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      part[which] = part[which] * 10 + (c - '0');
      if (part[which] > INT32_MAX) return std::nullopt;
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  // Turns away "12" (no slash), "4/" (no digits after it) and "0/4" (a zero term).
  if (which != 1 || !digits || part[0] <= 0 || part[1] <= 0) return std::nullopt;
  return Meter{static_cast<int32_t>(part[0]), static_cast<int32_t>(part[1])};
}

bool is_bar(const Tag& t) noexcept { return t.name == "\\bar"; }

// A text argument must stand alone, while the numeric form needs exactly two positive integers; a
// real number in either place gives no meter.
std::optional<Meter> meter_of(const Tag& t) {
  if (t.name != "\\meter" || t.args.empty()) return std::nullopt;
  const Arg& a = t.args[0];
  if (a.type == TAV_ARG_STRING)
    return t.args.size() == 1 ? meter_text(a.string_value) : std::nullopt;
  if (t.args.size() != 2 || a.type != TAV_ARG_INT || t.args[1].type != TAV_ARG_INT)
    return std::nullopt;
  if (a.int_value <= 0 || t.args[1].int_value <= 0) return std::nullopt;
  return Meter{a.int_value, t.args[1].int_value};
}

const char* pitch_class_name(int pc) noexcept {
  static const char* const kNames[12] = {"c",   "cis", "d",   "dis", "e",   "f",
                                         "fis", "g",   "gis", "a",   "ais", "h"};
  return pc >= 0 && pc < 12 ? kNames[pc] : "?";
}

std::string key_name(int64_t key) {
  // Floor division, so that keys below 0 fall into the octaves below as well.
  int64_t octave = key / 12, pc = key % 12;
  // C++ division truncates towards zero: key -1 first gives octave 0 and class -1, corrected here
  // to class 11 and octave -1, hence "h-5".
  if (pc < 0) {
    pc += 12;
    --octave;
  }
  return std::string(pitch_class_name(static_cast<int>(pc))) + std::to_string(octave - 4);
}

}  // namespace tav::score
