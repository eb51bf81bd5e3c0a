// stream_check.cpp - the checking handler: the order rules, the values the notation can give,
// and the time positions of mode 0 worked out afresh from the stream.
#include "stream_check.h"

#include <climits>
#include <cstdio>
#include <utility>

namespace check {

// Values fill v from the front and the rest stays zero through the empty initializer. There is no
// bounds check, so v must have room for the longest list, the eight values of a note.
Event makeEvent(char kind, std::initializer_list<int32_t> values, std::string text) {
  Event e{};
  e.kind = kind;
  std::size_t i = 0;
  for (int32_t v : values) e.v[i++] = v;
  e.text = std::move(text);
  return e;
}

bool isTagEvent(char k) { return k == 't' || k == 'a' || k == 'e'; }
bool isNoteEvent(char k) { return k == 'n' || k == 'c' || k == 'v' || k == 'C'; }

// Drops carriage returns and ends the text at the first byte 0x1A: "a", CR, LF, "b", 0x1A, "c"
// becomes "a", LF, "b".
std::string textMode(const std::string& raw) {
  std::string s;
  s.reserve(raw.size());
  for (char c : raw) {
    if (c == 0x1A) break;
    if (c != '\r') s += c;
  }
  return s;
}

// Collects what the checks on notes and error positions may accept. Each run of digits counts,
// whatever it stands for, so the sets can hold more than the notes use. The text "c/8" adds 8 to
// the denominators, and 8 and 8000 to the numerators.
InputFacts factsOf(const std::string& text) {
  InputFacts f;
  // Values accepted even when the text does not spell them out; 1000 is the denominator that goes
  // with a note's absolute flag.
  f.denominators = {4, 1, 1000};
  f.numerators = {1};
  f.bytes = static_cast<int64_t>(text.size());
  // The loop head has no increment because a run of digits moves i past itself.
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') ++f.lines;
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    // Unsigned arithmetic makes the wrap well defined: 4294967297 becomes 1.
    uint32_t v = 0;  // a run of digits, its value modulo 2^32 as the scanner takes it
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      v = v * 10u + static_cast<uint32_t>(text[i] - '0');
    f.denominators.insert(static_cast<int32_t>(v));
    f.numerators.insert(static_cast<int32_t>(v));
    // The product wraps as well: 4294968 times 1000 is 4294968000, which leaves 704.
    f.numerators.insert(static_cast<int32_t>(v * 1000u));
  }
  return f;
}

namespace {

bool notesReported(int mode) { return tav_mode_reports_notes(static_cast<int16_t>(mode)) != 0; }
bool tagReported(int mode, const std::string& name) {
  return tav_mode_reports_tag(static_cast<int16_t>(mode), name.c_str()) != 0;
}
// Mode 0 counts as reporting tags whatever number tav_mode_tags gives for it.
bool anyTagReported(int mode) {
  std::size_t n = 0;
  tav_mode_tags(static_cast<int16_t>(mode), &n);
  return mode == 0 || n != 0;
}

// Besides measuring, this reads the string up to its terminator, so each byte handed to the client
// is touched.
std::size_t readable(const char* s) { return s ? std::strlen(s) : 0; }

// --- Time positions, followed from the stream ------------------------------------------------
// In mode 0 every event is reported, so the running time position, the voice offset, the
// chord's duration and the last event start can be worked out afresh from the reported
// written durations, with exact arithmetic. Once a value no longer fits 32 bits (outside the
// reader's data model) the rest of that parse is not compared.

struct Frac {
  // Compares the two parts as they stand: 1/2 and 2/4 differ, so a position that is not in lowest
  // terms counts as wrong.
  int64_t n, d;
  bool operator==(const Frac& o) const { return n == o.n && d == o.d; }
};

using Wide = __int128;

// The result is never negative, and with one argument zero it is the size of the other.
Wide gcdWide(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

bool fits32(Wide v) { return v >= INT32_MIN && v <= INT32_MAX; }

// pos is the running position, last the start of the last finished note or chord, voice the offset
// within a chord's voice, and chord the longest note of the open chord. valid only ever goes from
// true to false, which ends the comparison of times for the rest of the stream.
struct Timeline {
  bool valid = true;
  Frac pos{0, 1}, last{0, 1}, voice{0, 1}, chord{0, 1};

  // n/d in lowest terms with a positive denominator; a zero denominator is kept as it is.
  Frac lowest(Wide n, Wide d) {
    // The numerator keeps its low 32 bits and valid is left alone, so such a length does not end
    // the comparison; add and greater pass over it.
    if (d == 0) return {static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n))), 0};
    if (n == 0) return {0, 1};
    if (d < 0) {
      n = -n;
      d = -d;
    }
    // Both parts are nonzero here, so the divisor is at least 1.
    Wide g = gcdWide(n, d);
    n /= g;
    d /= g;
    if (!fits32(n) || !fits32(d)) valid = false;
    return {static_cast<int64_t>(n), static_cast<int64_t>(d)};
  }
  // A zero denominator on either side leaves a sum alone.
  Frac add(Frac a, Frac b) {
    if (a.d == 0 || b.d == 0) return a;
    // Cross products in 128 bits: 1/4 + 1/8 is (8 + 4)/32, reduced to 3/8.
    return lowest(Wide(a.n) * b.d + Wide(b.n) * a.d, Wide(a.d) * b.d);
  }
  // Comparing cross products needs positive denominators, which lowest provides: 3/8 against 1/4
  // is 12 > 8. A zero denominator is never greater.
  static bool greater(Frac a, Frac b) {
    if (a.d == 0 || b.d == 0) return false;
    return Wide(a.n) * b.d > Wide(b.n) * a.d;
  }
  // The written duration with its dots applied.
  Frac effective(int32_t n, int32_t d, int16_t dots) {
    // dots indexes these tables and must be 0, 1 or 2. A length of 1/4 becomes 3/8 with one dot
    // and 7/16 with two.
    static const int kNum[3] = {1, 3, 7}, kDen[3] = {1, 2, 4};
    return lowest(Wide(n) * kNum[dots], Wide(d) * kDen[dots]);
  }
};

struct Open {
  char kind;      // S sequence, C chord, T tag
  int32_t tagno;  // for T
};

}  // namespace

// Returns null for a well-formed argument, otherwise the text of the fault. It also appends the
// argument to text with length prefixes, so that different lists cannot read alike: integer dx of
// 5 mm gives "i2:dx2:mm5;". After a fault the appended part may be incomplete.
const char* listArgument(const tav_arg& a, std::string& text) {
  char type = a.type;
  if (type != 'i' && type != 'f' && type != 's') return "an argument type other than i, f, s";
  if (!a.name || !a.unit) return "a null name or unit for an argument";
  text += type;
  text += std::to_string(readable(a.name)) + ":" + a.name;
  text += std::to_string(readable(a.unit)) + ":" + a.unit;
  switch (type) {
    case 'i':
      if (a.string_value || a.float_value != 0.0) return "an integer argument with other values";
      text += std::to_string(a.int_value);
      break;
    case 'f': {
      if (a.string_value || a.int_value != 0) return "a real argument with other values";
      uint64_t bits;
      // The bit pattern is listed instead of a rounded decimal, so two streams agree only on
      // exactly the same double; 0.0 and -0.0 differ.
      std::memcpy(&bits, &a.float_value, sizeof bits);
      text += std::to_string(bits);
      break;
    }
    default:
      if (!a.string_value) return "a null string for an 's' argument";
      if (*a.unit != 0) return "a unit on a string argument";
      text += std::to_string(readable(a.string_value)) + ":" + a.string_value;
      break;
  }
  text += ';';
  return nullptr;
}

// The memory of one parse. open is a stack of what has begun and not ended, innermost last; facts
// points to the caller's object, which must outlive the checks.
struct Stream::State {
  int16_t mode = 0;
  const InputFacts* facts = nullptr;
  std::function<void(const std::string&)> onFault;
  std::string fault;
  std::vector<Event> events;
  std::vector<Open> open;
  bool begun = false, ended = false, stopped = false;
  int32_t lastTagno = 0;
  int32_t awaitingAdd = 0;  // tag number whose tag_add is due, 0 when none
  bool awaitingVoice = false;
  // The open chord.
  int32_t chordPos[2] = {0, 0};
  int32_t chordNotes = 0, chordVoices = 0;
  int32_t lastNote[3] = {0, 0, 0};  // written duration and dots of the chord's last note
  Timeline timeline;

  // False when cond does not hold; the first such fault is reported and kept.
  bool expect(bool cond, const char* what) {
    if (cond) return true;
    if (fault.empty()) {
      char where[64];
      // Handlers record after checking, so the number is the count of events stored before the
      // faulty one: a fault in the very first event says "event 0".
      std::snprintf(where, sizeof where, "mode %d, event %zu: ", mode, events.size());
      fault = where + std::string(what);
      if (onFault) onFault(fault);
    }
    return false;
  }
  // Positions are compared in mode 0 only, since other modes may leave out events that move the
  // time.
  bool timed() const { return mode == 0 && timeline.valid; }
  void expectAt(const Frac& want, tav_frac got, const char* what) {
    if (timed()) expect(want == (Frac{got.num, got.den}), what);
  }
  // Searches the whole stack, because tags or a chord may lie open on top of the sequence.
  bool inSequence() const {
    for (const Open& o : open)
      if (o.kind == 'S') return true;
    return false;
  }
  bool inChord() const {
    for (const Open& o : open)
      if (o.kind == 'C') return true;
    return false;
  }
  // Every event but an error report: the order rules common to all of them.
  void structural(char kind) {
    // Error reports and stray bytes do not pass through here, so they may come between a tag_start
    // and its tag_add, or between a chord_begin and its first voice.
    expect(!stopped, "an event after the parse was stopped");
    expect(begun || kind == 'I', "an event before segment_begin");
    expect(!ended, "an event other than an error after segment_end");
    expect(!awaitingVoice || kind == 'v', "a chord's first voice did not begin at once");
    expect(awaitingAdd == 0 || kind == 'a', "tag_start not followed by its tag_add");
    if (isNoteEvent(kind)) expect(notesReported(mode), "a note or chord in a mode without them");
    if (isTagEvent(kind)) expect(anyTagReported(mode), "a tag in a mode without tags");
  }
  void record(char kind, std::initializer_list<int32_t> values, std::string text = {}) {
    events.push_back(makeEvent(kind, values, std::move(text)));
  }
};

Stream::Stream(int16_t mode, const InputFacts& facts, std::function<void(const std::string&)> f)
    : s_(new State{}) {
  s_->mode = mode;
  // Keeps the address and makes no copy, so a temporary must not be passed as facts.
  s_->facts = &facts;
  s_->onFault = std::move(f);
}
Stream::~Stream() = default;
Stream::Stream(Stream&&) noexcept = default;

const std::vector<Event>& Stream::events() const { return s_->events; }
// Empties the stream's own list, so it belongs after finish, which looks for the last report
// there.
std::vector<Event> Stream::takeEvents() { return std::move(s_->events); }
const std::string& Stream::fault() const { return s_->fault; }

void Stream::operator()(const tav::segment_begin&) {
  State& c = *s_;
  c.structural('I');
  c.expect(!c.begun, "a second segment_begin");
  c.begun = true;
  c.record('I', {});
}

void Stream::operator()(const tav::segment_end&) {
  State& c = *s_;
  c.structural('X');
  c.expect(c.open.empty(), "segment_end with a sequence, chord or tag open");
  c.ended = true;
  c.record('X', {});
}

void Stream::operator()(const tav::sequence_begin&) {
  State& c = *s_;
  c.structural('q');
  c.expect(c.open.empty(), "sequence_begin inside a sequence");
  c.open.push_back({'S', 0});
  // Time starts at 0/1 again in each sequence, whereas lastTagno is kept: tag numbers go on
  // growing through the whole segment.
  c.timeline.pos = {0, 1};
  c.timeline.voice = {0, 1};
  c.record('q', {});
}

void Stream::operator()(const tav::sequence_end&) {
  State& c = *s_;
  c.structural('Q');
  c.expect(!c.open.empty() && c.open.back().kind == 'S', "sequence_end closes no sequence");
  // Pops even when the check above failed, so checking can go on; only an empty stack must be left
  // alone.
  if (!c.open.empty()) c.open.pop_back();
  c.record('Q', {});
}

void Stream::operator()(const tav::note& n) {
  State& c = *s_;
  c.structural('n');
  int32_t durN = n.duration.num, durD = n.duration.den;
  c.expect(c.inSequence(), "a note outside a sequence");
  c.expect(n.pitch_class >= -2 && n.pitch_class <= 11, "a pitch class outside -2..11");
  bool dotsValid = n.dots >= 0 && n.dots <= 2;
  c.expect(dotsValid, "dots outside 0..2");
  c.expect(n.absolute == 0 || (n.absolute == 1 && durD == 1000), "an absolute flag without ms");
  c.expect(c.facts->denominators.count(durD), "a note denominator that is not as written");
  c.expect(c.facts->numerators.count(durN), "a note numerator that is not as written");
  // Must come before the position is moved on below, as the note is reported with its start.
  c.expectAt(c.timeline.pos, n.position, "a note not at the running time position");
  // Dots out of range count as 0 here, which keeps the table index in effective valid after the
  // fault.
  Frac length = c.timeline.effective(durN, durD, dotsValid ? n.dots : 0);
  if (!c.inChord()) {
    // Outside a chord the note moves the time: a 1/4 note at 0/1 leaves last at 0/1 and pos at
    // 1/4.
    c.timeline.last = c.timeline.pos;
    c.timeline.pos = c.timeline.add(c.timeline.pos, length);
  } else {
    // Inside a chord pos stays at the chord's start. The longest length is kept for chord_end, and
    // voice becomes this note's length so that a tag after the note is expected at its end.
    if (Timeline::greater(length, c.timeline.chord)) c.timeline.chord = length;
    c.timeline.voice = length;
    c.expect(n.position.num == c.chordPos[0] && n.position.den == c.chordPos[1],
             "a chord's note not at the chord's start");
    ++c.chordNotes;
    c.lastNote[0] = durN;
    c.lastNote[1] = durD;
    c.lastNote[2] = n.dots;
  }
  c.record('n', {n.pitch_class, n.octave, n.accidentals, durN, durD, n.dots, n.position.num,
                 n.position.den});
}

void Stream::operator()(const tav::chord_begin& b) {
  State& c = *s_;
  c.structural('c');
  c.expect(c.inSequence() && !c.inChord(), "a chord outside a sequence or inside a chord");
  c.expectAt(c.timeline.pos, b.position, "a chord not at the running time position");
  c.timeline.chord = {0, 1};
  c.open.push_back({'C', 0});
  c.chordPos[0] = b.position.num;
  c.chordPos[1] = b.position.den;
  c.chordNotes = c.chordVoices = 0;
  // Cleared by the chord_voice that must be the next event through structural.
  c.awaitingVoice = true;
  c.record('c', {b.position.num, b.position.den});
}

void Stream::operator()(const tav::chord_voice&) {
  State& c = *s_;
  c.structural('v');
  c.expect(!c.open.empty() && c.open.back().kind == 'C', "a voice begins outside a chord");
  // chordVoices still counts the earlier voices only. The first voice passes with 0 <= 0; a second
  // one needs at least one note before it.
  c.expect(c.chordVoices <= c.chordNotes, "a chord voice without a note");
  c.awaitingVoice = false;
  ++c.chordVoices;
  // A new voice starts at the chord's start again, so the offset left by the previous voice's note
  // must go.
  c.timeline.voice = {0, 1};
  c.record('v', {});
}

void Stream::operator()(const tav::chord_end& e) {
  State& c = *s_;
  c.structural('C');
  c.expect(!c.open.empty() && c.open.back().kind == 'C', "a chord ends inside a tag range");
  c.expect(c.chordVoices >= 1 && c.chordNotes >= c.chordVoices, "a voice without a note");
  // The expected count stops at 32767, the largest 16-bit value: 40000 notes are expected as
  // 32767.
  int32_t counted = c.chordNotes > 32767 ? 32767 : c.chordNotes;
  c.expect(e.voices == counted, "voices is not the number of the chord's notes");
  // The reported duration is that of the last note, while the time moves by the longest: with
  // notes of 1/2 and then 1/4 the event carries 1/4 and pos grows by 1/2.
  c.expect(
      e.duration.num == c.lastNote[0] && e.duration.den == c.lastNote[1] && e.dots == c.lastNote[2],
      "a chord's duration is not its last note's");
  c.expect(e.position.num == c.chordPos[0] && e.position.den == c.chordPos[1],
           "a chord ends at another position than it began");
  // Takes the chord's start, so it has to precede the change of pos.
  c.timeline.last = c.timeline.pos;
  c.timeline.pos = c.timeline.add(c.timeline.pos, c.timeline.chord);
  // With voice back at zero, pos plus voice is plain pos for tags outside chords.
  c.timeline.chord = c.timeline.voice = {0, 1};
  if (!c.open.empty()) c.open.pop_back();
  c.record('C', {e.voices, e.duration.num, e.duration.den, e.dots, e.position.num, e.position.den});
}

void Stream::operator()(const tav::tag_start& t) {
  State& c = *s_;
  c.structural('t');
  std::string name(t.name);
  c.expect(c.inSequence(), "a tag outside a sequence");
  c.expect(!name.empty() && name[0] == '\\', "a tag name without its backslash");
  c.expect(tagReported(c.mode, name), "a tag that the mode does not report");
  c.expect(t.tagno > c.lastTagno, "tag numbers do not grow");
  // Other modes may leave out tags, so there the numbers only have to grow.
  if (c.mode == 0) c.expect(t.tagno == c.lastTagno + 1, "mode 0 skipped a tag number");
  // Within a chord this is the end of the voice's latest note: a chord at 1/4 with a note of 1/8
  // puts the tag at 3/8.
  c.expectAt(c.timeline.add(c.timeline.pos, c.timeline.voice), t.position,
             "a tag starts at a wrong position");
  c.lastTagno = t.tagno;
  // Doubles as a flag with 0 for none, which works because tag numbers are expected to start at 1
  // or above.
  c.awaitingAdd = t.tagno;
  c.open.push_back({'T', t.tagno});
  c.record('t', {t.number, t.tagno, t.position.num, t.position.den}, std::move(name));
}

void Stream::operator()(const tav::tag_add& t) {
  State& c = *s_;
  c.structural('a');
  // Also catches a tag_add that no tag_start announced, since awaitingAdd is then 0.
  c.expect(c.awaitingAdd == t.tagno, "tag_add with another number than the started tag");
  c.expect(t.count >= 0, "a negative nargs");
  c.expect(t.count == 0 || t.args, "arguments without their records");
  c.awaitingAdd = 0;
  std::string list;
  for (int16_t n = 0; n < t.count; ++n)
    if (const char* wrong = listArgument(t.args[n], list)) c.expect(false, wrong);
  c.record('a', {t.tagno, t.count}, std::move(list));
}

void Stream::operator()(const tav::tag_end& e) {
  State& c = *s_;
  c.structural('e');
  // Ranges must nest: the tag has to be the innermost open item, so one begun before a chord
  // cannot end inside it.
  bool closes = !c.open.empty() && c.open.back().kind == 'T';
  c.expect(closes, "tag_end closes no tag");
  c.expect(closes && c.open.back().tagno == e.tagno,
           "tag_end carries another number than its start");
  c.expectAt(c.timeline.add(c.timeline.pos, c.timeline.voice), e.position,
             "a tag ends at a wrong position");
  // A nonzero voice means that a note of an open chord came just before, and that chord started at
  // pos. Otherwise it is the last finished event: after a 1/4 note at 0/1 the tag ends at 1/4 with
  // before 0/1.
  c.expectAt(c.timeline.voice.n != 0 ? c.timeline.pos : c.timeline.last, e.before,
             "a tag's before position is not the last event's start");
  if (closes) c.open.pop_back();
  c.record('e', {e.tagno, e.position.num, e.position.den, e.before.num, e.before.den});
}

void Stream::operator()(const tav::error& e) {
  State& c = *s_;
  // Skips structural, so a report may also come before segment_begin or after segment_end.
  c.expect(!c.stopped, "a report after the parse was stopped");
  static const struct {
    tav::error_code code;
    const char* message;
  } kMessages[] = {
      {tav::error_code::unknown_character, "Unknown character"},
      {tav::error_code::comment_marker, "'*)' missing."},
      {tav::error_code::syntax, "parse error"},
      {tav::error_code::stack_overflow, "parser stack overflow"},
      {tav::error_code::unknown_note_name, "Unknown notename, replaced by rest."},
      {tav::error_code::token_too_long, "fatal error - scanner input buffer overflow"}};
  bool known = false;
  // Code and message have to match in the same row; a known code with the text of another fails.
  for (const auto& m : kMessages) known |= m.code == e.code && e.message == m.message;
  c.expect(known, "an unknown error code or message");
  const InputFacts& f = *c.facts;
  c.expect(e.line >= 1 && e.line <= f.lines, "an error line outside the input");
  // Here 0 is allowed, while lines and columns count from 1.
  c.expect(e.character >= 0 && e.character <= f.bytes, "an error character outside the input");
  c.expect(e.offset <= static_cast<uint64_t>(f.bytes), "an error offset outside the input");
  // The column may lie one past the last byte, as for an error at the end of the input: 10 bytes
  // allow column 11.
  c.expect(e.token_line >= 1 && e.token_line <= f.lines && e.token_column >= 1 &&
               e.token_column <= f.bytes + 1,
           "an error's line and column outside the input");
  // These three codes end the parse, so a later report or structural event is a fault. The other
  // codes let events go on.
  if (e.code == tav::error_code::syntax || e.code == tav::error_code::stack_overflow ||
      e.code == tav::error_code::token_too_long)
    c.stopped = true;
  c.record('E', {static_cast<int>(e.line), static_cast<int>(e.character)}, std::string(e.message));
}

// Runs of stray bytes may come in pieces (where the input crosses a block of the reader): the
// pieces of one run are joined into one event.
void Stream::operator()(const tav::stray& s) {
  State& c = *s_;
  c.expect(!s.bytes.empty(), "an empty run of stray bytes");
  if (!c.events.empty() && c.events.back().kind == 's') c.events.back().text.append(s.bytes);
  else c.record('s', {}, std::string(s.bytes));
}

// To be called once the parse has returned, with its result; it checks that the stream ended in
// the way the result says.
void Stream::finish(tav::result result) {
  State& c = *s_;
  bool stops = result == tav::result::syntax_error || result == tav::result::too_deep ||
               result == tav::result::token_too_long;
  c.expect(result == tav::result::ok || stops, "a result other than ok or a stop");
  c.expect(c.begun, "no segment_begin");
  const Event* last = nullptr;
  // Stray bytes may be recorded after the last report, so they are passed over to find the event
  // that ended the parse.
  for (auto it = c.events.rbegin(); it != c.events.rend(); ++it)
    if (it->kind != 's') {
      last = &*it;
      break;
    }
  if (result == tav::result::ok) {
    c.expect(c.ended && c.open.empty() && !c.stopped, "result 0 without a complete segment");
  } else if (stops) {
    const char* msg = result == tav::result::syntax_error ? "parse error"
                      : result == tav::result::too_deep
                          ? "parser stack overflow"
                          : "fatal error - scanner input buffer overflow";
    c.expect(last && last->kind == 'E' && last->text == msg,
             "a stopped parse without the matching last report");
  }
  // Stored as the final event, so comparing two event lists compares the results too.
  c.record('R', {static_cast<int32_t>(result)});
}

}  // namespace check
