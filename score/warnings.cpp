// score/warnings.cpp - the musical warnings, found event by event: bars against the meter,
// tag arguments against the vocabulary, near names, ties, durations, keys, unpaired
// begin/end tags and positions beyond 32 bits.
#include "warnings.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "document.h"
#include "vocabulary.h"

namespace tav::score {

namespace {

const WarningCode kCodes[] = {
    {"bar-length",
     "a bar longer or shorter than the meter in force (a first bar may be "
     "shorter: a pickup; the last may be short)"},
    {"tag-argument",
     "a tag argument of the wrong type, unit or word, out of range, missing "
     "or one too many"},
    {"unknown-tag", "an unknown tag name close to a known one (\\slru: \\slur)"},
    {"tag-form",
     "a range tag around nothing (\\cresc without notes in parentheses), or a "
     "point tag around notes"},
    {"tie", "a tie between notes of different pitch, or with no note before or after it"},
    {"zero-denominator", "a duration with a zero denominator (c/0): the note takes no time"},
    {"note-range", "a note outside the MIDI range, c-4 (key 0) to g6 (key 127)"},
    {"unpaired", "\\crescBegin without \\crescEnd, an end without its begin, and the like"},
    {"position-overflow", "a time position beyond the reader's 32-bit fractions"},
};

struct BeginEnd {
  const char* begin;
  const char* end;
  bool endAlone;  // the end may stand without a begin (a repeat from the start)
};
const BeginEnd kPairs[] = {
    {"\\crescBegin", "\\crescEnd", false},  {"\\dimBegin", "\\dimEnd", false},
    {"\\accelBegin", "\\accelEnd", false},  {"\\ritBegin", "\\ritEnd", false},
    {"\\repeatBegin", "\\repeatEnd", true},
};

int64_t keyOf(const tav_note& n) {
  return 12 * (int64_t{n.octave} + 4) + n.pitch_class + n.accidentals;
}

// The effective duration, exact in 64 bits (tav_effective_duration narrows it to the
// reader's 32-bit terms), so that a position the reader cannot hold shows as one.
Fraction effectiveLength(const tav_note& n, bool* exact) {
  static constexpr int64_t kNum[3] = {1, 3, 7}, kDen[3] = {1, 2, 4};
  int k = n.dots >= 0 && n.dots <= 2 ? n.dots : 0;
  return Fraction::of(kNum[k] * n.duration.num, kDen[k] * int64_t{n.duration.den}, exact);
}

std::string keysText(const std::vector<int64_t>& keys) {
  std::string r;
  for (int64_t k : keys) r += (r.empty() ? "" : " ") + key_name(k);
  return keys.size() > 1 ? "{" + r + "}" : r;
}

// A length in beats of the meter's unit when it is a whole number of them ("4/4"), else in
// whole notes ("7/8").
std::string lengthText(Fraction len, int32_t unit) {
  Fraction beats = len * Fraction(unit);
  if (beats.is_integer()) return std::to_string(beats.num()) + "/" + std::to_string(unit);
  return len.str();
}

// Whether a tag has an argument that must be written.
bool requiresArgs(const TagInfo& info) {
  const TagInfo& c = canonical(info);
  for (std::size_t k = 0; k < c.arg_count; ++k)
    if (c.args[k].required) return true;
  return false;
}

bool commonKey(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  for (int64_t x : a)
    if (std::find(b.begin(), b.end(), x) != b.end()) return true;
  return false;
}

}  // namespace

const WarningCode* warning_codes(std::size_t* count) noexcept {
  *count = sizeof kCodes / sizeof *kCodes;
  return kCodes;
}

bool is_warning_code(std::string_view code) noexcept {
  for (const WarningCode& c : kCodes)
    if (code == c.code) return true;
  return false;
}

WarningChecker::Role WarningChecker::roleOf(std::string_view name) noexcept {
  if (name == "\\tie") return Role::tie;
  if (name == "\\meter") return Role::meter;
  if (name == "\\bar" || name == "\\doubleBar") return Role::bar;
  for (const BeginEnd& p : kPairs) {
    if (name == p.begin) return Role::pairBegin;
    if (name == p.end) return Role::pairEnd;
  }
  return Role::none;
}

WarningChecker::WarningChecker(Locate locate) : locate_(std::move(locate)) {}

WarningChecker::WarningChecker(LocateFn locate, void* context) noexcept
    : locateFn_(locate), locateContext_(context) {}

Span WarningChecker::here() const {
  if (full()) return Span{};  // no place is shown
  if (locateFn_) return locateFn_(locateContext_);
  return locate_ ? locate_() : Span{};
}

void WarningChecker::add(Code code, const Span& span, Fraction position, std::string message,
                         std::string hint) {
  Warning w;
  w.code = kCodes[code].code;
  w.span = span;
  w.message = std::move(message);
  w.hint = std::move(hint);
  w.sequence = inSequence_ ? sequence_ : -1;
  w.position = position;
  warnings_.push_back(std::move(w));
}

void WarningChecker::set_limit(std::size_t n) noexcept { limit_ = std::min(n, kMaxWarnings); }

void WarningChecker::silence(std::string_view code) {
  static_assert(std::size(kCodes) == kPositionOverflow + 1, "a Code for every code, in order");
  for (std::size_t i = 0; i < std::size(kCodes); ++i)
    if (code == kCodes[i].code) silenced_ |= 1u << i;
}

void WarningChecker::operator()(const tav::sequence_begin&) {
  ++sequence_;
  inSequence_ = true;
  position_ = Fraction();
  barStartAt_ = tav_frac{0, 1};
  fast_ = false;
  barsChanged();
  exact_ = true;
  overflowWarned_ = false;
  bars_ = 0;
  events_ = 0;
  chord_ = -1;
  chords_ = 0;
  haveLast_ = false;
  lastSpan_ = Span();
  lastSpanKnown_ = true;
  lastKeys_.clear();
  ties_.clear();
  open_.clear();
  openTies_ = 0;
  tieKeys_.clear();
  tieKeysFree_.clear();
  pairs_.clear();
  // The meter holds on from one sequence to the next (voices of one piece).
}

void WarningChecker::operator()(const tav::sequence_end&) {
  if (!inSequence_) return;
  endSequence(here());
  inSequence_ = false;
}

void WarningChecker::finish() {
  // A sequence left open was stopped by an error, which is reported: nothing more of it.
  inSequence_ = false;
}

void WarningChecker::endSequence(const Span& span) {
  for (const Tie& t : ties_)
    if (wants(kTie))
      add(kTie, t.span, t.position, "\\tie with no note after it",
          "a tie joins a note to the next note of the same pitch");
  ties_.clear();
  for (const Pair& p : pairs_)
    if (wants(kUnpaired))
      add(kUnpaired, p.span, p.position,
          std::string(p.begin) + " without " + p.end + " in its sequence",
          std::string("end it with ") + p.end + ", or write the range form around the notes");
  pairs_.clear();
  if (bars_ > 0 && barLength_.sign() > 0 && position() - barStart() > barLength_) {
    Fraction len = position() - barStart();
    // At the last note or chord of the bar, where it runs over.
    if (wants(kBarLength)) {
      if (!lastSpanKnown_) missedPlace_ = true;
      add(kBarLength, lastSpan_.line > 0 ? lastSpan_ : span, barStart(),
          "the last bar (bar " + std::to_string(bars_ + 1) + ") holds " +
              lengthText(len, meterUnit_) + ", more than the meter " + std::to_string(meterBeats_) +
              "/" + std::to_string(meterUnit_),
          "the last bar may be shorter than the meter, never longer; it is " +
              lengthText(len - barLength_, meterUnit_) + " too long");
    }
  }
}

void WarningChecker::event(const std::vector<int64_t>& keys, bool rest, tav_frac at) {
  ++events_;
  for (std::size_t i = 0; i < ties_.size();) {
    Tie& t = ties_[i];
    if (t.chord >= 0 && t.chord == chord_) {  // the chord it stands in is ending
      t.chord = -1;
      ++i;
      continue;
    }
    if (rest) {
      if (wants(kTie))
        add(kTie, t.span, t.position, "\\tie to a rest",
            "a tie joins a note to the next note of the same pitch; leave it out before a rest");
    } else if (!t.keys.empty() && !commonKey(t.keys, keys)) {
      if (wants(kTie))
        add(kTie, t.span, t.position,
            "\\tie between different pitches, " + keysText(t.keys) + " and " + keysText(keys),
            "a tie joins notes of the same pitch; for different pitches write a slur: "
            "\\slur( " +
                keysText(t.keys) + " " + keysText(keys) + " )");
    }
    ties_.erase(ties_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A \tie around notes ties each of them to the next.
  for (OpenTag& o : open_) {
    if (o.role != Role::tie || o.chord >= 0) continue;
    std::vector<int64_t>& before = tieKeys_[static_cast<std::size_t>(o.keys)];
    if (!before.empty() && !rest && !commonKey(before, keys))
      if (wants(kTie))
        add(kTie, o.span, Fraction::of(at),
            "\\tie( ) between different pitches, " + keysText(before) + " and " + keysText(keys),
            "a tie joins notes of the same pitch; for different pitches write a slur");
    if (rest) before.clear();
    else before = keys;
  }
}

void WarningChecker::barsChanged() noexcept {
  Fraction start = barStart();
  barsFast_ = inFastTerms(start.num(), start.den(), &barStartFast_) &&
              inFastTerms(barLength_.num(), barLength_.den(), &barLengthFast_);
}

void WarningChecker::lastNote(Place& place) {
  // A sequence's last note is where a last bar too long is warned about. The place of one
  // whose bar does not run over (yet) is not asked for when places are asked lazily; should
  // the bar end up too long without another note (a meter changed after it), missed_place()
  // says so. Once no more warnings are kept, none is.
  if (full()) return;
  if (!lazyPlaces_ || mayRunOver()) {
    lastSpan_ = place.get();
    lastSpanKnown_ = true;
  } else {
    lastSpanKnown_ = false;
  }
}

void WarningChecker::set_lazy_places(bool lazy) noexcept { lazyPlaces_ = lazy; }

Fraction WarningChecker::position() const noexcept {
  return fast_ ? Fraction::of(fastPosition_, kFastDen) : position_;
}

void WarningChecker::overflow(const tav_note& n, const Span& span) {
  overflowWarned_ = true;
  if (wants(kPositionOverflow)) {
    Fraction at = position();
    add(kPositionOverflow, span, at, "position overflows the 32-bit range",
        "the reader reports this note at " + std::to_string(n.position.num) + "/" +
            std::to_string(n.position.den) + " where it starts at " + at.str() +
            "; use durations with smaller denominators");
  }
}

bool WarningChecker::quickNote(const tav_note& n) noexcept {
  // In a sequence, outside chords, the position held in the fine terms; no tie waiting.
  if (!inSequence_ || chord_ >= 0 || !fast_ || !ties_.empty() || openTies_ != 0) return false;
  int64_t start = 0, length = 0;
  if (n.duration.den == 0 || !inFastTerms(n.position.num, n.position.den, &start) ||
      !fastLength(n, &length))
    return false;
  if (exact_ && !overflowWarned_ && start != fastPosition_) return false;  // to be warned about
  bool sounding = n.pitch_class >= 0;
  int64_t key = keyOf(n);
  if (sounding && static_cast<uint64_t>(key) > 127) return false;
  int64_t after = start + length;
  // Its place, where it would be asked for (lastNote).
  bool keep = !full();
  if (keep && !lazyPlaces_) return false;
  if (keep && bars_ != 0) {  // mayRunOver() once the note is taken
    if (!barsFast_) {
      if (barLength_.sign() > 0) return false;
    } else if (barLengthFast_ > 0 && after - barStartFast_ > barLengthFast_) {
      return false;
    }
  }
  ++events_;
  fastPosition_ = after;
  exact_ = !n.absolute;
  if (keep) lastSpanKnown_ = false;
  if (lastKeys_.size() == 1) lastKeys_[0] = key;
  else lastKeys_.assign(1, key);
  lastRest_ = !sounding;
  haveLast_ = true;
  return true;
}

void WarningChecker::operator()(const tav::note& n) {
  if (quickNote(n)) return;
  if (!inSequence_) (*this)(tav::sequence_begin{});
  Place place(this);
  if (n.duration.den == 0)
    if (wants(kZeroDenominator))
      add(kZeroDenominator, place.get(), Fraction::of(n.position),
          "duration " + std::to_string(n.duration.num) + "/0 has a zero denominator",
          "the note takes no time; write a duration such as /4 or *3/8");
  bool sounding = n.pitch_class >= 0;
  int64_t key = keyOf(n);
  if (sounding && static_cast<uint64_t>(key) > 127)
    if (wants(kNoteRange))
      add(kNoteRange, place.get(), Fraction::of(n.position),
          key_name(key) + " (key " + std::to_string(key) +
              ") is outside the MIDI range, c-4 (0) to g6 (127)",
          "the MIDI file plays it at the nearer end of the range");
  bool exact = true;
  int64_t startFast = 0, lenFast = 0;
  if (chord_ < 0 && inFastTerms(n.position.num, n.position.den, &startFast) &&
      fastLength(n, &lenFast)) {
    // The usual note: its start and its length in the fine terms, no fraction reduced.
    if (exact_ && !overflowWarned_ &&
        (fast_ ? startFast != fastPosition_ : Fraction::of(n.position) != position_))
      overflow(n, place.get());
    noteEvent(key, sounding, n.position);
    fastPosition_ = startFast + lenFast;
    fast_ = true;
    exact_ = !n.absolute;
    lastNote(place);
  } else if (chord_ >= 0) {
    if (sounding) chordKeys_.push_back(key);
    chordSounds_ = chordSounds_ || sounding;
    if (chordFast_ && fastLength(n, &lenFast)) {
      if (lenFast > 0) chordEndFast_ = std::max(chordEndFast_, chordStartFast_ + lenFast);
    } else {
      if (chordFast_) {  // from here on as fractions
        chordStart_ = Fraction::of(chordAt_);
        chordEnd_ = Fraction::of(chordEndFast_, kFastDen);
        chordFast_ = false;
      }
      Fraction len = effectiveLength(n, &exact);
      if (len.sign() > 0) chordEnd_ = max(chordEnd_, Fraction::add(chordStart_, len));
    }
  } else {
    Fraction len = effectiveLength(n, &exact);
    Fraction start = Fraction::of(n.position);
    if (exact_ && !overflowWarned_ && (n.position.den <= 0 || start != position()))
      overflow(n, place.get());
    noteEvent(key, sounding, n.position);
    position_ = Fraction::add(start, len, &exact);
    fast_ = false;
    exact_ = exact && !n.absolute && n.position.den > 0;
    lastNote(place);
  }
  if (lastKeys_.size() == 1) lastKeys_[0] = key;
  else lastKeys_.assign(1, key);
  lastRest_ = !sounding;
  haveLast_ = true;
}

void WarningChecker::operator()(const tav::chord_begin& c) {
  if (!inSequence_) (*this)(tav::sequence_begin{});
  chord_ = chords_++;
  chordAt_ = c.position;
  chordFast_ = inFastTerms(c.position.num, c.position.den, &chordStartFast_);
  if (chordFast_) chordEndFast_ = chordStartFast_;
  else chordStart_ = chordEnd_ = Fraction::of(c.position);
  chordKeys_.clear();
  chordSounds_ = false;
  // Its place is asked at its end; here only when that may not be known (set_lazy_places).
  chordSpan_ = lazyPlaces_ ? Span{} : here();
}

void WarningChecker::operator()(const tav::chord_end&) {
  if (chord_ < 0) return;
  event(chordKeys_, !chordSounds_, chordAt_);
  chord_ = -1;
  if (chordFast_) {
    fastPosition_ = chordEndFast_;
    fast_ = true;
  } else {
    position_ = chordEnd_;
    fast_ = false;
  }
  // The whole chord, now that it has ended; asked lazily as a note's place is.
  if (full()) {
  } else if (!lazyPlaces_ || mayRunOver()) {
    Span span = here();
    if (span.line > 0) chordSpan_ = span;
    lastSpan_ = chordSpan_;
    lastSpanKnown_ = lastSpan_.line > 0 || !lazyPlaces_;
  } else {
    lastSpanKnown_ = false;
  }
  exact_ = false;  // how the reader ends a chord is its own; the next note is taken as it is
  lastKeys_ = chordKeys_;
  lastRest_ = !chordSounds_;
  haveLast_ = true;
}

void WarningChecker::barWarning(const Span& span, Fraction at) {
  Fraction len = at - barStart();
  bool first = bars_ == 1;
  std::string meter = std::to_string(meterBeats_) + "/" + std::to_string(meterUnit_);
  std::string held = lengthText(len, meterUnit_), wanted = lengthText(barLength_, meterUnit_);
  if (first)
    add(kBarLength, span, barStart(), "bar 1 holds " + held + ", more than the meter " + meter,
        "a first bar may be shorter than the meter (a pickup), never longer; it is " +
            lengthText(len - barLength_, meterUnit_) + " too long");
  else
    add(kBarLength, span, barStart(),
        "bar " + std::to_string(bars_) + " holds " + held + " where the meter " + meter +
            " asks for " + wanted,
        len > barLength_ ? "it is " + lengthText(len - barLength_, meterUnit_) + " too long"
                         : "it is " + lengthText(barLength_ - len, meterUnit_) + " short");
}

inline void WarningChecker::barLine(Place& place, tav_frac pos) {
  ++bars_;
  int64_t atFast = 0;
  if (barsFast_ && inFastTerms(pos.num, pos.den, &atFast)) {
    // The usual bar line: the bar's length in the fine terms, no fraction made.
    int64_t len = atFast - barStartFast_;
    bool over = bars_ == 1 ? len > barLengthFast_ : len != barLengthFast_;
    if (barLengthFast_ > 0 && len != 0 && over && wants(kBarLength))
      barWarning(place.get(), Fraction::of(pos));
    barStartAt_ = pos;
    barStartFast_ = atFast;
    return;
  }
  slowBarLine(place, pos);
}

void WarningChecker::slowBarLine(Place& place, tav_frac pos) {
  Fraction at = Fraction::of(pos);
  Fraction len = at - barStart();
  bool first = bars_ == 1 && len > barLength_, later = bars_ > 1 && len != barLength_;
  if (barLength_.sign() > 0 && !len.is_zero() && (first || later) && wants(kBarLength))
    barWarning(place.get(), at);
  barStartAt_ = pos;
  barsChanged();
}

void WarningChecker::operator()(const tav::tag_start& t) {
  if (!inSequence_) (*this)(tav::sequence_begin{});
  // A file repeats its tags (bar lines, slurs): what is known of the last few names is kept.
  KnownName* known = nullptr;
  std::size_t length = t.name.size();
  for (KnownName& k : names_) {
    if (k.length != length || length == 0) continue;
    std::size_t i = length;  // short names: compared here, from their last byte
    while (i > 0 && k.name[i - 1] == t.name[i - 1]) --i;
    if (i == 0) {
      known = &k;
      break;
    }
  }
  KnownName looked;
  if (!known) {
    known = length - 1 < kNameKeptMax ? &names_[nextName_] : &looked;
    if (known != &looked) {
      nextName_ = (nextName_ + 1) % kNamesKept;
      std::memcpy(known->name, t.name.data(), length);
    }
    known->length = length;
    known->info = find_tag(t.name);
    known->role = roleOf(t.name);
    known->needsArgs = known->info && requiresArgs(*known->info);
  }
  const TagInfo* info = known->info;
  Role role = known->role;
  // A bar line's place is asked only for a warning about its bar when places are asked
  // lazily; what else may be said of it later (a range around notes) says so if it is not
  // known.
  Place place(this);
  if (!lazyPlaces_ || role != Role::bar) place.get();
  if (!info) {
    if (const TagInfo* near = near_tag(t.name))
      if (wants(kUnknownTag))
        add(kUnknownTag, place.get(), Fraction::of(t.position),
            "unknown tag " + std::string(t.name),
            std::string("did you mean ") + near->name + "? (" + near->signature + ")");
  }
  std::string_view name = t.name;
  if (role == Role::pairBegin || role == Role::pairEnd) {
    Fraction at = Fraction::of(t.position);
    for (const BeginEnd& p : kPairs) {
      if (name == p.begin) pairs_.push_back({p.begin, p.end, place.get(), at});
      if (name == p.end) {
        auto it = std::find_if(pairs_.rbegin(), pairs_.rend(),
                               [&](const Pair& q) { return name == q.end; });
        if (it != pairs_.rend()) pairs_.erase(std::next(it).base());
        else if (!p.endAlone)
          if (wants(kUnpaired))
            add(kUnpaired, place.get(), at,
                std::string(name) + " without " + p.begin + " before it",
                std::string("start the passage with ") + p.begin);
      }
    }
  }
  if (role == Role::bar && chord_ < 0) barLine(place, t.position);
  int32_t keys = -1;
  if (role == Role::tie) {
    ++openTies_;
    if (tieKeysFree_.empty()) {
      keys = static_cast<int32_t>(tieKeys_.size());
      tieKeys_.emplace_back();
    } else {
      keys = tieKeysFree_.back();
      tieKeysFree_.pop_back();
      tieKeys_[static_cast<std::size_t>(keys)].clear();
    }
  }
  // Only a known tag is looked at after its start: its name is the vocabulary's.
  OpenTag& o = open_.emplace_back();
  o.name = info ? info->name : "";
  o.info = info;
  o.role = role;
  o.needsArgs = known->needsArgs;
  o.tagno = t.tagno;
  o.spanKnown = place.known();
  o.span = place.known() ? place.get() : Span{};
  o.at = t.position;
  o.events_at_start = events_;
  o.chord = chord_;
  o.keys = keys;
}

namespace {

// An argument list written out field by field, so that two lists that read the same are equal
// (a null string as an empty one, as the vocabulary reads it; no field holds a NUL).
void argsKey(std::string& key, const tav_arg* args, std::size_t count) {
  key.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const tav_arg& a = args[i];
    char fixed[1 + sizeof a.int_value + sizeof a.float_value];
    fixed[0] = a.type;
    std::memcpy(fixed + 1, &a.int_value, sizeof a.int_value);
    std::memcpy(fixed + 1 + sizeof a.int_value, &a.float_value, sizeof a.float_value);
    key.append(fixed, sizeof fixed);
    for (const char* s : {a.name, a.unit, a.string_value}) {
      if (s) key.append(s);
      key.push_back('\0');
    }
  }
}

}  // namespace

const WarningChecker::ArgsRead& WarningChecker::readArgs(const char* name, const tav_arg* args,
                                                         std::size_t count) {
  argsKey(argsKey_, args, count);
  uint32_t h = 2166136261u;  // FNV-1a, of the name's place and the list
  for (std::size_t i = 0; i < sizeof name; ++i)
    h = (h ^ static_cast<unsigned char>(reinterpret_cast<uintptr_t>(name) >> (8 * i))) * 16777619u;
  for (char c : argsKey_) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  if (argsRead_.empty()) argsRead_.resize(kArgsKept);
  ArgsRead& r = argsRead_[h & (kArgsKept - 1)];
  if (r.name == name && r.key == argsKey_) return r;
  TagValues v = read_args(name, args, count);
  r.name = name;
  r.key.swap(argsKey_);
  r.problems.clear();
  for (ArgProblem& p : v.problems) r.problems.emplace_back(std::move(p.message), std::move(p.hint));
  r.meterRead = v.values.size() >= 2 && v.values[0].given && v.values[1].given;
  r.beats = r.meterRead ? v.values[0].integer : 0;
  r.unit = r.meterRead ? v.values[1].integer : 0;
  return r;
}

void WarningChecker::operator()(const tav::tag_add& a) {
  // The tag with arguments is nearly always the last one started.
  auto it = open_.rbegin();
  while (it != open_.rend() && it->tagno != a.tagno) ++it;
  if (it == open_.rend() || !it->info) return;
  // Nothing written where nothing is required: nothing to read, nothing can be wrong.
  if (a.count <= 0 && it->role != Role::meter && !it->needsArgs) return;
  const ArgsRead& v =
      readArgs(it->name, a.args, static_cast<std::size_t>(a.count < 0 ? 0 : a.count));
  // The tag with its arguments, now that they have been read.
  Span span = v.problems.empty() ? it->span : here();
  if (span.line == 0) span = it->span;
  for (const auto& [message, hint] : v.problems)
    if (wants(kTagArgument)) {
      if (span.line == 0 && !it->spanKnown) missedPlace_ = true;
      add(kTagArgument, span, it->start(), message, hint);
    }
  if (it->role == Role::meter) {
    if (v.meterRead) {
      meterBeats_ = v.beats;
      meterUnit_ = v.unit;
      barLength_ = Fraction::of(meterBeats_, meterUnit_);
    } else {
      barLength_ = Fraction();  // no bars are checked against a meter that cannot be read
    }
    barsChanged();
  }
}

void WarningChecker::operator()(const tav::tag_end& e) {
  auto it = open_.rbegin();
  while (it != open_.rend() && it->tagno != e.tagno) ++it;
  if (it == open_.rend()) return;
  // The tag ended is nearly always the last one opened: looked at where it is, then dropped.
  auto at = std::next(it).base();
  struct Drop {
    std::vector<OpenTag>& open;
    std::vector<OpenTag>::iterator at;
    WarningChecker& c;
    ~Drop() {
      if (at->role == Role::tie) {
        --c.openTies_;
        c.tieKeysFree_.push_back(at->keys);
      }
      if (at + 1 == open.end()) open.pop_back();
      else open.erase(at);
    }
  } drop{open_, at, *this};
  const OpenTag& o = *at;
  const TagInfo* info = o.info;
  if (!info) return;
  // A bar line's place, when it was not asked for and a warning wants it.
  bool unknownPlace = !o.spanKnown && !full();
  // Events it holds: notes and chords of the sequence, or notes of the chord it stands in.
  bool holds = events_ > o.events_at_start;
  if (o.chord >= 0) holds = false;  // inside a chord a range holds at most a voice's note
  if (info->form == TagForm::range && !holds && o.chord < 0) {
    if (wants(kTagForm)) {
      if (unknownPlace) missedPlace_ = true;
      add(kTagForm, o.span, o.start(), std::string(o.name) + " holds no notes",
          std::string("it means something for the notes around which it is written: ") +
              info->example);
    }
  } else if (info->form == TagForm::point && holds && wants(kTagForm)) {
    if (unknownPlace) missedPlace_ = true;
    add(kTagForm, o.span, o.start(),
        std::string(o.name) +
            " stands at a point; the notes in its range "
            "get nothing from it",
        std::string("write it without the parentheses: ") + info->example);
  }
  if (o.role == Role::tie && !holds) {
    if (!haveLast_ || lastRest_) {
      if (wants(kTie))
        add(kTie, o.span, o.start(),
            haveLast_ ? "\\tie after a rest" : "\\tie with no note before it",
            "a tie joins a note to the next note of the same pitch: c/2 \\tie c/4");
    } else {
      ties_.push_back({lastKeys_, false, o.span, o.start(), o.chord});
    }
  }
}

std::vector<Warning> check_buffer(tav::reader& r, std::string_view data) {
  WarningChecker c;
  r.parse_buffer(data, c, TAV_MODE_ALL);
  c.finish();
  return c.take();
}

std::string warning_line(const Warning& w) { return "warning: " + w.message + " [" + w.code + "]"; }

}  // namespace tav::score
