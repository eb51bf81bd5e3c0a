// tav_fuzz.cpp - libFuzzer target: every input is read from memory by a reader object, through
// the same reading layer, scanner and parser as a file, in several parse modes, by handlers that
// check the event stream as it arrives and abort at the first event that breaks the order rules.
//
// Checked for every mode:
//  - na_segmInit comes first (only errors before it), once; na_segmExit at most once, with
//    nothing open, and after it only errors;
//  - sequences, chords and tags nest like brackets; a chord's first voice begins at once; each
//    na_tagStart is followed by its na_tagAdd (errors may come between) and the na_tagEnd that
//    closes a tag carries its number; tag numbers grow, and in mode 0 they count 1, 2, 3, ...;
//  - the getters answer for 1..nargs with a type i/f/s and readable strings, and neutrally
//    beyond; notes and chords carry values the notation can produce: a written duration is
//    reported as written, so a denominator is 4, 1, 1000 or a number that stands in the text;
//  - in mode 0, every position (of notes, chords, tag starts and ends, and the before
//    position of a tag's end) is the one worked out afresh from the durations reported;
//  - nothing at all follows "parse error" or "parser stack overflow", and the result matches
//    the stream: 0 after na_segmExit, 1 or 2 when the last callback is the matching report.
// Across modes: the stream of mode 2, 11, 13 and 5 is exactly the mode-0 stream with the
// callbacks that the mode does not report left out. The mode-0 stream is also read once more
// behind a run of blanks that moves the input across the reader's block boundary; it must be
// the same, only the character positions of errors on the first line move by the blanks.
// Across interfaces: a reader without any handler gives the same result, and the existing
// interface, over its default reader, gives the same stream as the reader object.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "tav/natavro.h"
#include "tav/reader.h"

namespace {

// --- What the client sees: one compact record per callback ------------------------------------

struct Event {
  char kind;            // I segmInit, X segmExit, q seqInit, Q seqExit, n note, c chordInit,
                        // v chordInitVoice, C seqAppendChord, t tagStart, a tagAdd, e tagEnd,
                        // E parseError; R closes the stream with the parse's result
  int32_t v[8];         // the numeric arguments, in the callback's order
  std::string text;     // tag name, error message, or the listing of a tag's arguments

  bool operator==(const Event& o) const {
    return kind == o.kind && std::memcmp(v, o.v, sizeof v) == 0 && text == o.text;
  }
};

bool isTagEvent(char k) { return k == 't' || k == 'a' || k == 'e'; }
bool isNoteEvent(char k) { return k == 'n' || k == 'c' || k == 'v' || k == 'C'; }

// --- What each mode reports, as the library answers it --------------------------------------

bool notesReported(int mode) { return tav_mode_reports_notes(static_cast<int16_t>(mode)) != 0; }
bool tagReported(int mode, const std::string& name) {
  return tav_mode_reports_tag(static_cast<int16_t>(mode), name.c_str()) != 0;
}
bool anyTagReported(int mode) {
  std::size_t n = 0;
  tav_mode_tags(static_cast<int16_t>(mode), &n);
  return mode == 0 || n != 0;
}

// --- The checker ------------------------------------------------------------------------------

[[noreturn]] void violation(const char* what, std::size_t index, int mode) {
  std::fprintf(stderr, "stream violation in mode %d at callback %zu: %s\n", mode, index, what);
  std::abort();
}

#define EXPECT(cond, what) \
  do {                     \
    if (!(cond)) violation(what, cur.events.size(), cur.mode); \
  } while (0)

struct Open {
  char kind;      // S sequence, C chord, T tag
  int32_t tagno;  // for T
};

// The facts of the input that bound what the stream may carry.
struct InputFacts {
  std::unordered_set<int32_t> denominators;  // 4, 1, 1000 and every number in the text
  std::unordered_set<int32_t> numerators;    // 1, every number, and every number times 1000
  int64_t lines = 1;                         // line ends plus one
  int64_t bytes = 0;                         // bytes the scanner sees
};

struct Run {
  int mode = 0;
  const InputFacts* facts = nullptr;
  std::vector<Event> events;
  std::vector<Open> open;
  bool begun = false, ended = false, stopped = false;
  int32_t lastTagno = 0;
  int32_t awaitingAdd = 0;   // tag number whose na_tagAdd is due, 0 when none
  bool awaitingVoice = false;
  // The open chord.
  int32_t chordPos[2] = {0, 0};
  int32_t chordNotes = 0, chordVoices = 0;
  int32_t lastNote[3] = {0, 0, 0};  // durN, durD, dots of the chord's last note
};

Run cur;

// --- Time positions, followed from the stream ------------------------------------------------
// In mode 0 every event is reported, so the running time position, the voice offset, the
// chord's duration and the last event start can be worked out afresh from the reported
// written durations, with exact arithmetic. Once a value no longer fits 32 bits (outside the
// reader's data model) the rest of that parse is not compared.

struct Frac {
  int64_t n, d;
  bool operator==(const Frac& o) const { return n == o.n && d == o.d; }
};

using Wide = __int128;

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

struct Timeline {
  bool valid = true;
  Frac pos{0, 1}, last{0, 1}, voice{0, 1}, chord{0, 1};

  // n/d in lowest terms with a positive denominator; a zero denominator is kept as it is.
  Frac lowest(Wide n, Wide d) {
    if (d == 0) return {static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n))), 0};
    if (n == 0) return {0, 1};
    if (d < 0) {
      n = -n;
      d = -d;
    }
    Wide g = gcdWide(n, d);
    n /= g;
    d /= g;
    if (!fits32(n) || !fits32(d)) valid = false;
    return {static_cast<int64_t>(n), static_cast<int64_t>(d)};
  }
  // A zero denominator on either side leaves a sum alone.
  Frac add(Frac a, Frac b) {
    if (a.d == 0 || b.d == 0) return a;
    return lowest(Wide(a.n) * b.d + Wide(b.n) * a.d, Wide(a.d) * b.d);
  }
  static bool greater(Frac a, Frac b) {
    if (a.d == 0 || b.d == 0) return false;
    return Wide(a.n) * b.d > Wide(b.n) * a.d;
  }
  // The written duration with its dots applied.
  Frac effective(int32_t n, int32_t d, int16_t dots) {
    static const int kNum[3] = {1, 3, 7}, kDen[3] = {1, 2, 4};
    return lowest(Wide(n) * kNum[dots], Wide(d) * kDen[dots]);
  }
};

Timeline timeline;

bool timed() { return cur.mode == 0 && timeline.valid; }

void expectAt(const Frac& want, int32_t n, int32_t d, const char* what) {
  if (timed()) EXPECT(want == (Frac{n, d}), what);
}

bool inSequence() {
  for (const Open& o : cur.open)
    if (o.kind == 'S') return true;
  return false;
}
bool inChord() {
  for (const Open& o : cur.open)
    if (o.kind == 'C') return true;
  return false;
}

// Every callback but an error report: the order rules common to all of them.
void structural(char kind) {
  EXPECT(!cur.stopped, "a callback after the parse was stopped");
  EXPECT(cur.begun || kind == 'I', "a callback before na_segmInit");
  EXPECT(!cur.ended, "a callback other than an error after na_segmExit");
  EXPECT(!cur.awaitingVoice || kind == 'v', "a chord's first voice did not begin at once");
  EXPECT(cur.awaitingAdd == 0 || kind == 'a', "na_tagStart not followed by its na_tagAdd");
  if (isNoteEvent(kind)) EXPECT(notesReported(cur.mode), "a note or chord in a mode without them");
  if (isTagEvent(kind)) EXPECT(anyTagReported(cur.mode), "a tag in a mode without tags");
}

void record(char kind, std::initializer_list<int32_t> values, std::string text = {}) {
  Event e{};
  e.kind = kind;
  std::size_t i = 0;
  for (int32_t v : values) e.v[i++] = v;
  e.text = std::move(text);
  cur.events.push_back(std::move(e));
}

// A getter's string: null, or readable to its end.
std::size_t readable(const char* s) { return s ? std::strlen(s) : 0; }

// Appends the listing of an argument to text, checking what its record holds.
void listArgument(const tav_arg& a, std::string& text) {
  char type = a.type;
  EXPECT(type == 'i' || type == 'f' || type == 's', "an argument type other than i, f, s");
  EXPECT(a.name && a.unit, "a null name or unit for an argument");
  text += type;
  text += std::to_string(readable(a.name)) + ":" + a.name;
  text += std::to_string(readable(a.unit)) + ":" + a.unit;
  switch (type) {
    case 'i':
      EXPECT(!a.string_value && a.float_value == 0.0, "an integer argument with other values");
      text += std::to_string(a.int_value);
      break;
    case 'f': {
      EXPECT(!a.string_value && a.int_value == 0, "a real argument with other values");
      uint64_t bits;
      std::memcpy(&bits, &a.float_value, sizeof bits);
      text += std::to_string(bits);
      break;
    }
    default:
      EXPECT(a.string_value, "a null string for an 's' argument");
      EXPECT(*a.unit == 0, "a unit on a string argument");
      text += std::to_string(readable(a.string_value)) + ":" + a.string_value;
      break;
  }
  text += ';';
}

// The same listing from the existing interface's getters, which must answer as the records do.
void listArgumentByGetters(int16_t n, std::string& text) {
  tav_arg a{na_getTagArgType(n), na_getTagArgName(n), na_getTagArgFloat(n),
            na_getTagArgInt(n),  na_getTagArgStr(n),  na_getTagArgUnit(n)};
  if (a.type != 's') a.string_value = nullptr;  // the getter answers "" for other types
  listArgument(a, text);
}

// --- The input's facts ------------------------------------------------------------------------

// What the reading layer hands the scanner: carriage returns dropped, cut at 0x1A.
std::string textMode(const uint8_t* data, std::size_t size) {
  std::string s;
  s.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0x1A) break;
    if (data[i] != '\r') s += static_cast<char>(data[i]);
  }
  return s;
}

InputFacts factsOf(const std::string& text) {
  InputFacts f;
  f.denominators = {4, 1, 1000};
  f.numerators = {1};
  f.bytes = static_cast<int64_t>(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') ++f.lines;
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    uint32_t v = 0;  // a run of digits, its value modulo 2^32 as the scanner takes it
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      v = v * 10u + static_cast<uint32_t>(text[i] - '0');
    f.denominators.insert(static_cast<int32_t>(v));
    f.numerators.insert(static_cast<int32_t>(v));
    f.numerators.insert(static_cast<int32_t>(v * 1000u));
  }
  return f;
}

// --- One parse, checked -----------------------------------------------------------------------

void checkResult(int result) {
  EXPECT(result == TAV_OK || result == TAV_SYNTAX_ERROR || result == TAV_TOO_DEEP,
         "a result other than 0, 1 or 2");
  EXPECT(cur.begun, "no segment_begin");
  const Event* last = cur.events.empty() ? nullptr : &cur.events.back();
  if (result == TAV_OK) {
    EXPECT(cur.ended && cur.open.empty() && !cur.stopped, "result 0 without a complete segment");
  } else {
    const char* msg = result == TAV_SYNTAX_ERROR ? "parse error" : "parser stack overflow";
    EXPECT(last && last->kind == 'E' && last->text == msg,
           "result 1 or 2 without the matching last report");
  }
}

// Inputs at or above this size may hold a token that the scanner's buffer cannot take, which
// the existing interface ends the process for.
constexpr std::size_t kLargestInput = 16381;
// The reader asks its input for blocks of this size.
constexpr std::size_t kBlock = 8192;

// --- The checking handlers --------------------------------------------------------------------

int onSegmentBegin(void*) {
  structural('I');
  EXPECT(!cur.begun, "a second segment_begin");
  cur.begun = true;
  record('I', {});
  return TAV_CONTINUE;
}

int onSegmentEnd(void*) {
  structural('X');
  EXPECT(cur.open.empty(), "segment_end with a sequence, chord or tag open");
  cur.ended = true;
  record('X', {});
  return TAV_CONTINUE;
}

int onSequenceBegin(void*) {
  structural('q');
  EXPECT(cur.open.empty(), "sequence_begin inside a sequence");
  cur.open.push_back({'S', 0});
  timeline.pos = {0, 1};
  timeline.voice = {0, 1};
  record('q', {});
  return TAV_CONTINUE;
}

int onSequenceEnd(void*) {
  structural('Q');
  EXPECT(!cur.open.empty() && cur.open.back().kind == 'S', "sequence_end closes no sequence");
  cur.open.pop_back();
  record('Q', {});
  return TAV_CONTINUE;
}

int onNote(void*, const tav_note* n) {
  structural('n');
  int16_t pc = n->pitch_class, dots = n->dots;
  int32_t durN = n->duration.num, durD = n->duration.den;
  int32_t durPosN = n->position.num, durPosD = n->position.den;
  EXPECT(inSequence(), "a note outside a sequence");
  EXPECT(pc >= -2 && pc <= 11, "a pitch class outside -2..11");
  EXPECT(dots >= 0 && dots <= 2, "dots outside 0..2");
  EXPECT(n->absolute == 0 || (n->absolute == 1 && durD == 1000), "an absolute flag without ms");
  EXPECT(cur.facts->denominators.count(durD), "a note denominator that is not as written");
  EXPECT(cur.facts->numerators.count(durN), "a note numerator that is not as written");
  expectAt(timeline.pos, durPosN, durPosD, "a note not at the running time position");
  Frac length = timeline.effective(durN, durD, dots);
  if (!inChord()) {
    timeline.last = timeline.pos;
    timeline.pos = timeline.add(timeline.pos, length);
  } else {
    if (Timeline::greater(length, timeline.chord)) timeline.chord = length;
    timeline.voice = length;
    EXPECT(durPosN == cur.chordPos[0] && durPosD == cur.chordPos[1],
           "a chord's note not at the chord's start");
    ++cur.chordNotes;
    cur.lastNote[0] = durN;
    cur.lastNote[1] = durD;
    cur.lastNote[2] = dots;
  }
  record('n', {pc, n->octave, n->accidentals, durN, durD, dots, durPosN, durPosD});
  return TAV_CONTINUE;
}

int onChordBegin(void*, tav_frac p) {
  structural('c');
  EXPECT(inSequence() && !inChord(), "a chord outside a sequence or inside a chord");
  expectAt(timeline.pos, p.num, p.den, "a chord not at the running time position");
  timeline.chord = {0, 1};
  cur.open.push_back({'C', 0});
  cur.chordPos[0] = p.num;
  cur.chordPos[1] = p.den;
  cur.chordNotes = cur.chordVoices = 0;
  cur.awaitingVoice = true;
  record('c', {p.num, p.den});
  return TAV_CONTINUE;
}

int onChordVoice(void*) {
  structural('v');
  EXPECT(!cur.open.empty() && cur.open.back().kind == 'C', "a voice begins outside a chord");
  EXPECT(cur.chordVoices <= cur.chordNotes, "a chord voice without a note");
  cur.awaitingVoice = false;
  ++cur.chordVoices;
  timeline.voice = {0, 1};
  record('v', {});
  return TAV_CONTINUE;
}

int onChordEnd(void*, const tav_chord* c) {
  structural('C');
  EXPECT(!cur.open.empty() && cur.open.back().kind == 'C', "a chord ends inside a tag range");
  EXPECT(cur.chordVoices >= 1 && cur.chordNotes >= cur.chordVoices, "a voice without a note");
  int32_t counted = cur.chordNotes > 32767 ? 32767 : cur.chordNotes;
  EXPECT(c->voices == counted, "voices is not the number of the chord's notes");
  EXPECT(c->duration.num == cur.lastNote[0] && c->duration.den == cur.lastNote[1] &&
             c->dots == cur.lastNote[2],
         "a chord's duration is not its last note's");
  EXPECT(c->position.num == cur.chordPos[0] && c->position.den == cur.chordPos[1],
         "a chord ends at another position than it began");
  timeline.last = timeline.pos;
  timeline.pos = timeline.add(timeline.pos, timeline.chord);
  timeline.chord = timeline.voice = {0, 1};
  cur.open.pop_back();
  record('C', {c->voices, c->duration.num, c->duration.den, c->dots, c->position.num,
               c->position.den});
  return TAV_CONTINUE;
}

int onTagStart(void*, const tav_tag* t) {
  structural('t');
  EXPECT(inSequence(), "a tag outside a sequence");
  EXPECT(t->name && t->name[0] == '\\', "a tag name without its backslash");
  EXPECT(tagReported(cur.mode, t->name), "a tag that the mode does not report");
  EXPECT(t->tagno > cur.lastTagno, "tag numbers do not grow");
  if (cur.mode == 0) EXPECT(t->tagno == cur.lastTagno + 1, "mode 0 skipped a tag number");
  expectAt(timeline.add(timeline.pos, timeline.voice), t->position.num, t->position.den,
           "a tag starts at a wrong position");
  cur.lastTagno = t->tagno;
  cur.awaitingAdd = t->tagno;
  cur.open.push_back({'T', t->tagno});
  record('t', {t->number, t->tagno, t->position.num, t->position.den}, t->name);
  return TAV_CONTINUE;
}

int onTagAdd(void*, int32_t tagno, const tav_arg* args, int16_t nargs) {
  structural('a');
  EXPECT(cur.awaitingAdd == tagno, "tag_add with another number than the started tag");
  EXPECT(nargs >= 0, "a negative nargs");
  EXPECT(nargs == 0 || args, "arguments without their records");
  cur.awaitingAdd = 0;
  std::string list;
  for (int16_t n = 0; n < nargs; ++n) listArgument(args[n], list);
  record('a', {tagno, nargs}, std::move(list));
  return TAV_CONTINUE;
}

int onTagEnd(void*, const tav_tag_end* e) {
  structural('e');
  EXPECT(!cur.open.empty() && cur.open.back().kind == 'T', "tag_end closes no tag");
  EXPECT(cur.open.back().tagno == e->tagno, "tag_end carries another number than its start");
  expectAt(timeline.add(timeline.pos, timeline.voice), e->position.num, e->position.den,
           "a tag ends at a wrong position");
  expectAt(timeline.voice.n != 0 ? timeline.pos : timeline.last, e->before.num, e->before.den,
           "a tag's before position is not the last event's start");
  cur.open.pop_back();
  record('e', {e->tagno, e->position.num, e->position.den, e->before.num, e->before.den});
  return TAV_CONTINUE;
}

int onError(void*, const tav_error* e) {
  EXPECT(!cur.stopped, "a report after the parse was stopped");
  EXPECT(e->message != nullptr, "an error without a message");
  static const struct {
    tav_error_code code;
    const char* message;
  } kMessages[] = {{TAV_ERR_UNKNOWN_CHARACTER, "Unknown character"},
                   {TAV_ERR_COMMENT_MARKER, "'*)' missing."},
                   {TAV_ERR_SYNTAX, "parse error"},
                   {TAV_ERR_STACK_OVERFLOW, "parser stack overflow"},
                   {TAV_ERR_UNKNOWN_NOTE_NAME, "Unknown notename, replaced by rest."}};
  bool known = false;
  for (const auto& m : kMessages)
    known |= m.code == e->code && std::strcmp(m.message, e->message) == 0;
  EXPECT(known, "an unknown error code or message");
  EXPECT(e->line >= 1 && e->line <= cur.facts->lines, "an error line outside the input");
  EXPECT(e->character >= 0 && e->character <= cur.facts->bytes,
         "an error character outside the input");
  EXPECT(e->offset <= static_cast<uint64_t>(cur.facts->bytes), "an error offset outside the input");
  EXPECT(e->token_line >= 1 && e->token_line <= cur.facts->lines && e->token_column >= 1 &&
             e->token_column <= cur.facts->bytes + 1,
         "an error's line and column outside the input");
  if (e->code == TAV_ERR_SYNTAX || e->code == TAV_ERR_STACK_OVERFLOW) cur.stopped = true;
  record('E', {e->line, e->character}, e->message);
  return TAV_CONTINUE;
}

// Runs of stray bytes may come in pieces (where the input crosses a block of the reader): the
// pieces of one run are joined into one event.
int onStray(void*, const char* bytes, size_t n) {
  EXPECT(n > 0 && bytes, "an empty run of stray bytes");
  if (!cur.events.empty() && cur.events.back().kind == 's')
    cur.events.back().text.append(bytes, n);
  else
    record('s', {}, std::string(bytes, n));
  return TAV_CONTINUE;
}

const tav_handlers kChecking = {onSegmentBegin, onSegmentEnd, onSequenceBegin, onSequenceEnd,
                                onNote,         onChordBegin, onChordVoice,    onChordEnd,
                                onTagStart,     onTagAdd,     onTagEnd,        onError,
                                onStray};

tav_reader* checkingReader() {
  static tav_reader* r = [] {
    tav_reader* reader = tav_reader_create();
    tav_reader_set_handlers(reader, &kChecking, nullptr);
    return reader;
  }();
  return r;
}

std::vector<Event> parse(const char* data, std::size_t size, int mode, const InputFacts& facts) {
  cur = Run{};
  cur.mode = mode;
  timeline = Timeline{};
  cur.facts = &facts;
  tav_result result = tav_parse_buffer(checkingReader(), data, size, static_cast<int16_t>(mode));
  checkResult(result);
  record('R', {result});
  return std::move(cur.events);
}

// The mode-0 stream as another mode reports it.
std::vector<Event> filtered(const std::vector<Event>& all, int mode) {
  std::unordered_set<int32_t> kept;  // numbers of the tags this mode reports
  std::vector<Event> out;
  for (const Event& e : all) {
    if (isNoteEvent(e.kind) && !notesReported(mode)) continue;
    if (e.kind == 't' && tagReported(mode, e.text)) kept.insert(e.v[1]);
    if (e.kind == 't' && !kept.count(e.v[1])) continue;
    if ((e.kind == 'a' || e.kind == 'e') && !kept.count(e.v[0])) continue;
    if (e.kind == 's' && !out.empty() && out.back().kind == 's')
      out.back().text += e.text;  // runs that only a left-out event kept apart
    else
      out.push_back(e);
  }
  return out;
}

void same(const std::vector<Event>& want, const std::vector<Event>& got, const char* run) {
  std::size_t n = want.size() < got.size() ? want.size() : got.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!(want[i] == got[i])) {
      std::fprintf(stderr, "%s: event %zu is '%c' where the reference gives '%c'\n", run, i,
                   got[i].kind, want[i].kind);
      std::abort();
    }
  if (want.size() != got.size()) {
    std::fprintf(stderr, "%s: %zu events where the reference gives %zu\n", run, got.size(),
                 want.size());
    std::abort();
  }
}

// --- The existing interface: its stream recorded as it comes, for the comparison --------------

std::vector<Event> legacy;
bool recordingLegacy = false;

void legacyRecord(char kind, std::initializer_list<int32_t> values, std::string text = {}) {
  if (!recordingLegacy) return;
  Event e{};
  e.kind = kind;
  std::size_t i = 0;
  for (int32_t v : values) e.v[i++] = v;
  e.text = std::move(text);
  legacy.push_back(std::move(e));
}

// The existing interface's stream for an input: from a last event start of 0/1, as a new
// reader object starts, without the stray bytes, which it writes to standard output.
std::vector<Event> parseLegacy(const char* data, std::size_t size) {
  recordingLegacy = false;
  na_parseTAVBufferMode("[c]", 3, 5);  // the last event start back to 0/1
  legacy.clear();
  recordingLegacy = true;
  int16_t result = na_parseTAVBufferMode(data, size, 0);
  legacyRecord('R', {result});
  recordingLegacy = false;
  return std::move(legacy);
}

std::vector<Event> withoutStrays(const std::vector<Event>& events) {
  std::vector<Event> out;
  for (const Event& e : events)
    if (e.kind != 's') out.push_back(e);
  return out;
}

}  // namespace

extern "C" {

void na_segmInit(void) { legacyRecord('I', {}); }
void na_segmExit(void) { legacyRecord('X', {}); }
void na_seqInit(void) { legacyRecord('q', {}); }
void na_seqExit(void) { legacyRecord('Q', {}); }
void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  legacyRecord('n', {pc, oct, acc, durN, durD, dots, durPosN, durPosD});
}
void na_chordInit(int32_t durPosN, int32_t durPosD) { legacyRecord('c', {durPosN, durPosD}); }
void na_chordInitVoice(void) { legacyRecord('v', {}); }
void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                       int32_t durPosN, int32_t durPosD) {
  legacyRecord('C', {voices, durN, durD, dots, durPosN, durPosD});
}
void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  legacyRecord('t', {no, tagno, durPosN, durPosD}, s);
}
void na_tagAdd(int32_t tagno, int16_t nargs) {
  if (!recordingLegacy) return;
  std::string list;
  for (int16_t n = 1; n > 0 && n <= nargs; ++n) listArgumentByGetters(n, list);
  // Beyond the arguments the getters answer neutrally; below 1 never with an unreadable string.
  if (nargs < 32767) {
    auto n = static_cast<int16_t>(nargs + 1);
    EXPECT(na_getTagArgType(n) == '-' && na_getTagArgName(n) == nullptr &&
               na_getTagArgUnit(n) == nullptr && na_getTagArgStr(n) == nullptr &&
               na_getTagArgInt(n) == 0 && na_getTagArgFloat(n) == 0.0,
           "a getter's answer beyond nargs");
  }
  for (int16_t n : {int16_t(0), int16_t(-1), int16_t(-32768)}) {
    (void)na_getTagArgType(n);
    (void)readable(na_getTagArgName(n));
    (void)readable(na_getTagArgUnit(n));
    (void)readable(na_getTagArgStr(n));
  }
  legacyRecord('a', {tagno, nargs}, std::move(list));
}
void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  legacyRecord('e', {tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD});
}
int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  legacyRecord('E', {lnr, cnr}, msg);
  return 0;
}
void na_tagIntArg(int32_t) { violation("na_tagIntArg is never made", 0, 0); }
void na_tagFloatArg(double) { violation("na_tagFloatArg is never made", 0, 0); }
void na_tagStrArg(const char*) { violation("na_tagStrArg is never made", 0, 0); }

}  // extern "C"

// --- The fuzzing entry points -----------------------------------------------------------------

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The existing interface writes stray bytes of argument lists to standard output.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > kLargestInput) return -1;  // not added to the corpus
  const char* text = reinterpret_cast<const char*>(data);
  InputFacts facts = factsOf(textMode(data, size));

  std::vector<Event> all = parse(text, size, 0, facts);
  for (int mode : {2, 11, 13, 5}) {
    char run[16];
    std::snprintf(run, sizeof run, "mode %d", mode);
    same(filtered(all, mode), parse(text, size, mode, facts), run);
  }

  // No handler at all: the same result, and nothing else happens.
  static tav_reader* bare = tav_reader_create();
  if (tav_parse_buffer(bare, text, size, 0) != all.back().v[0]) {
    std::fprintf(stderr, "a reader without handlers gives another result\n");
    std::abort();
  }

  // The existing interface over its default reader: the same stream.
  same(withoutStrays(all), parseLegacy(text, size), "existing interface");

  // The same bytes behind blanks, so that the reader's first block ends inside them: at the
  // offset chosen by the first byte. Only errors on the first line see the blanks.
  if (size > 0 && size + kBlock <= kLargestInput) {
    std::size_t at = data[0] % (size + 1);
    std::string padded(kBlock - at, ' ');
    padded.append(text, size);
    InputFacts paddedFacts = factsOf(textMode(reinterpret_cast<const uint8_t*>(padded.data()),
                                              padded.size()));
    std::vector<Event> want = all;
    for (Event& e : want)
      if (e.kind == 'E' && e.v[0] == 1) e.v[1] += static_cast<int32_t>(kBlock - at);
    same(want, parse(padded.data(), padded.size(), 0, paddedFacts), "behind blanks");
  }
  return 0;
}
