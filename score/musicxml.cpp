// score/musicxml.cpp - the MusicXML writer: a time line of every sequence (notes in
// milliseconds converted under the tempo), the measures all parts share, the divisions, and
// then each part measure by measure: notes cut at the bar lines and into pieces a note value
// can show, tuplets, ties, slurs, articulations, directions and attributes.
#include "musicxml.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formats/pieces.h"
#include "text.h"
#include "vocabulary.h"

namespace tav::score {

namespace {

constexpr int64_t kMaxDivisions = int64_t{1} << 20;  // per quarter: beyond it readers' ints
                                                     // overflow in their own arithmetic
constexpr int64_t kFallbackDivisions = 10080;        // 2^5 3^2 5 7: the usual tuplets exact
constexpr int64_t kMaxMeasureWholes = 64;  // a meter or a measure longer than this many whole
                                           // notes is not one (it would be written in pieces
                                           // of breves, without end)
constexpr int kMaxSlurNumber = 6;          // MusicXML's number-level
constexpr std::size_t kFlushBytes = std::size_t{1} << 20;  // handed to a sink at a time
constexpr int kMaxTypeExponent = 1;    // the longest piece written: a breve (2^1 wholes)
constexpr int kMinTypeExponent = -10;  // the shortest: a 1024th
// Parts written side by side: by at most kMaxThreads threads (the rest of the work, the
// parse and the time lines, is one thread's), each with kMinPartsPerThread parts at least,
// and only while no part is guessed to make more than kMaxHeldPartBytes (a part is held whole
// until the parts before it are out; the guess is bytes per measure, note and tag, more than
// a part of notes and rests makes).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;  // WebAssembly without threads
#else
constexpr bool kThreads = true;
#endif
constexpr unsigned kMaxThreads = 4;
constexpr std::size_t kMinPartsPerThread = 4;
constexpr unsigned kRunsAheadPerThread = 2;
constexpr uint64_t kRunGuessBytes = uint64_t{4} << 20;  // a run of parts: about a megabyte
constexpr uint64_t kMaxHeldPartBytes = uint64_t{8} << 20;
constexpr uint64_t kGuessMeasureBytes = 256, kGuessNoteBytes = 2048, kGuessTagBytes = 512;

// --- Numbers and text ------------------------------------------------------------------------

// The text being written: bytes appended at a cursor, the room checked once per piece.
class Buffer {
 public:
  std::size_t size() const noexcept { return len_; }
  bool empty() const noexcept { return len_ == 0; }
  void clear() noexcept { len_ = 0; }
  std::string_view view() const noexcept { return std::string_view(s_.data(), len_); }
  __attribute__((always_inline)) void reserve(std::size_t n) {
    if (__builtin_expect(s_.size() - len_ < n, 0)) grow(n);
  }
  __attribute__((always_inline)) void append(const char* p, std::size_t n) {
    reserve(n);
    std::memcpy(&s_[len_], p, n);
    len_ += n;
  }
  Buffer& operator+=(char c) {
    reserve(1);
    s_[len_++] = c;
    return *this;
  }
  Buffer& operator+=(const char* p) {
    append(p, std::strlen(p));
    return *this;
  }
  Buffer& operator+=(const std::string& t) {
    append(t.data(), t.size());
    return *this;
  }
  // Room for n bytes at the cursor, and the cursor moved to the end of what was written there.
  __attribute__((always_inline)) char* claim(std::size_t n) {
    reserve(n);
    return &s_[len_];
  }
  __attribute__((always_inline)) void commit(const char* end) noexcept {
    len_ = static_cast<std::size_t>(end - s_.data());
  }
  std::string take() {
    s_.resize(len_);
    len_ = 0;
    return std::move(s_);
  }
  // The text so far copied into `text` (into the room it has), and the room kept for more.
  void hand(std::string& text) {
    text.assign(s_.data(), len_);
    len_ = 0;
  }

 private:
  __attribute__((noinline)) void grow(std::size_t n) {
    s_.resize(std::max(2 * s_.size(), len_ + n + 4096));
  }
  std::string s_;
  std::size_t len_ = 0;
};

// A literal, its length known when compiled.
template <std::size_t N>
__attribute__((always_inline)) inline void put(Buffer& out, const char (&s)[N]) {
  out.append(s, N - 1);
}

// Text of any bytes and reals, through the shared helpers.
void putXmlText(Buffer& out, std::string_view bytes) {
  thread_local std::string scratch;
  scratch.clear();
  text::append_xml_text(scratch, bytes);
  out += scratch;
}

void putReal(Buffer& out, double v, int decimals) {
  std::string scratch;
  text::append_real(scratch, v, decimals);
  out += scratch;
}

// Writing at a cursor in claimed room (Buffer::claim): each returns the end of what it wrote.
constexpr std::size_t kMaxPieceBytes = 4096;  // the room claimed for one <note>; it takes at
                                              // most about 1,700 bytes (six slurs, all marks)
using pieces::lit;

constexpr std::size_t kInt64Max = 20 + pieces::kSlack;  // "-9223372036854775808", scratch

// Through the trace lines' digit tables when the value fits in 32 bits, as nearly all do.
char* num(char* w, int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return pieces::num(w, static_cast<int32_t>(v));
  char buf[24];
  char* p = buf + sizeof buf;
  uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0) *--p = '-';
  std::size_t n = static_cast<std::size_t>(buf + sizeof buf - p);
  std::memcpy(w, p, n);
  return w + n;
}

// A short C string of the writer's own (a note type, an accidental's name).
char* cstr(char* w, const char* s) {
  std::size_t n = std::strlen(s);
  std::memcpy(w, s, n);
  return w + n;
}

void putInt(Buffer& out, int64_t v) { out.commit(num(out.claim(kInt64Max), v)); }

int64_t gcd64(int64_t a, int64_t b) {
  while (b) {
    int64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

bool isPowerOfTwo(int64_t v) { return v > 0 && (v & (v - 1)) == 0; }

// x rounded to the nearest integer, halves upwards, for 0 <= x < 2^53 (no maths library).
int64_t roundedHalfUp(double x) {
  int64_t i = static_cast<int64_t>(x);
  return x - static_cast<double>(i) >= 0.5 ? i + 1 : i;
}

// --- What the tags mean --------------------------------------------------------------------

// What each tag means comes from the vocabulary (score/vocabulary.h); here is only what
// MusicXML makes of it.

using KeySig = KeySignature;

// The canonical name of a known tag (\sl is \slur, \t is \text), else the name itself.
// The vocabulary's lookup goes through its table; a document has few names, each looked up
// once here (per thread, for a writer may run on several).
std::string_view nameOf(const Tag& t) {
  thread_local std::unordered_map<std::string, std::string_view> known;
  thread_local std::string last;
  thread_local std::string_view lastName;
  if (!last.empty() && t.name == last)
    return lastName.empty() ? std::string_view(t.name) : lastName;
  auto it = known.find(t.name);
  if (it == known.end()) {
    const TagInfo* info = find_tag(t.name);
    std::string_view name = info ? std::string_view(canonical(*info).name) : std::string_view();
    if (known.size() < 4096) it = known.emplace(t.name, name).first;
    else return info ? name : std::string_view(t.name);
  }
  last = t.name;
  lastName = it->second;
  return it->second.empty() ? std::string_view(t.name) : it->second;
}

struct Clef {
  const char* sign = "G";
  int line = 2;
  int octave = 0;  // clef-octave-change
};

std::optional<Clef> clefOf(const Tag& t) {
  TagValues v = read_args(t);
  if (!v.ok()) return std::nullopt;
  const Value* kind = v.get("kind");
  std::string_view k = kind ? std::string_view(kind->text) : "treble";
  if (k.empty()) k = "treble";
  static const struct {
    const char* name;
    Clef clef;
  } kClefs[] = {
      {"treble", {"G", 2, 0}},
      {"g", {"G", 2, 0}},
      {"treble8", {"G", 2, -1}},
      {"bass", {"F", 4, 0}},
      {"f", {"F", 4, 0}},
      {"baritone", {"F", 3, 0}},
      {"alto", {"C", 3, 0}},
      {"c", {"C", 3, 0}},
      {"tenor", {"C", 4, 0}},
      {"soprano", {"C", 1, 0}},
      {"mezzosoprano", {"C", 2, 0}},
      {"percussion", {"percussion", 0, 0}},
  };
  for (const auto& c : kClefs)
    if (k == c.name) return c.clef;
  return std::nullopt;
}

std::optional<double> tempoOf(const Tag& t) { return tempo_bpm(t); }

bool isBarTag(const Tag& t) {
  return t.closed && (is_bar(t) || std::string_view(t.name) == "\\doubleBar");
}

// The kind of a bar line: "|", "||", "|.", ".|:", ":|", ":|:" ("||" for \doubleBar).
std::string barKind(const Tag& t) {
  if (std::string_view(t.name) == "\\doubleBar") return "||";
  if (t.args.empty()) return "|";
  TagValues v = read_args(t);
  const Value* kind = v.ok() ? v.get("kind") : nullptr;
  return kind && kind->given ? kind->text : "|";
}

// The dynamic mark of a loudness: the word written, else the nearest of ppp (1/8) to fff (1).
std::string dynamicOf(const Tag& t, double level) {
  TagValues v = read_args(t);
  const Value* w = v.ok() ? v.get("level") : nullptr;
  if (w && !w->text.empty() && dynamic_level(w->text) >= 0) return w->text;
  static const char* const kMarks[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
  int k = static_cast<int>(level * 8 + 0.5);
  return kMarks[std::min(8, std::max(1, k)) - 1];
}

// Articulations and ornaments: a bit each, the element and the element it goes in.
enum Mark : uint32_t {
  kStaccato = 1u << 0,
  kAccent = 1u << 1,
  kTenuto = 1u << 2,
  kMarcato = 1u << 3,
  kFermata = 1u << 4,
  kTrill = 1u << 5,
  kMordent = 1u << 6,
  kTurn = 1u << 7,
  kTremolo = 1u << 8,
};

uint32_t markOf(std::string_view name) {
  if (name == "\\stacc") return kStaccato;
  if (name == "\\accent") return kAccent;
  if (name == "\\ten") return kTenuto;
  if (name == "\\marcato") return kMarcato;
  if (name == "\\fermata") return kFermata;
  if (name == "\\trill") return kTrill;
  if (name == "\\mord") return kMordent;
  if (name == "\\turn") return kTurn;
  if (name == "\\trem") return kTremolo;
  return 0;
}

// --- The time line of a sequence -------------------------------------------------------------

// From event `order` on, the score's time is the reader's plus `delta`.
struct Shift {
  uint64_t order;
  Fraction delta;
};

struct Timeline {
  std::vector<Fraction> start, length;  // of every note; length 0: not written
  std::vector<bool> grace;              // a grace note: written, but it takes no time
  std::vector<Shift> shifts;            // by order, the first at order 0
  Fraction end;

  Fraction at(uint64_t order, Fraction readerPosition) const {
    if (shifts.size() == 1) return readerPosition;  // nothing moved: the reader's time
    auto it = std::upper_bound(shifts.begin(), shifts.end(), order,
                               [](uint64_t o, const Shift& s) { return o < s.order; });
    return it == shifts.begin() ? readerPosition : readerPosition + std::prev(it)->delta;
  }
};

// --- Measures ---------------------------------------------------------------------------------

struct TimeSig {
  int64_t beats = 4, beatType = 4;
  const char* symbol = nullptr;  // "common", "cut"
  bool operator==(const TimeSig& o) const {
    return beats == o.beats && beatType == o.beatType &&
           (symbol == o.symbol || (symbol && o.symbol && std::string(symbol) == o.symbol));
  }
};

struct MeterAt {
  Fraction position;
  Fraction length;
  TimeSig sig;
};

struct Measure {
  Fraction start, length;
  int64_t s = 0, e = 0;  // in divisions
  TimeSig sig;           // shown when it differs from the one before
  bool pickup = false;
  const char* endStyle = nullptr;  // "light-light" after a double bar, "light-heavy" at an end
  bool repeatForward = false, repeatBackward = false;
  int times = 2;  // of a backward repeat
};

std::optional<MeterAt> meterAt(const Tag& t, Fraction position) {
  std::optional<TimeSignature> m = time_signature(t);
  if (!m) return std::nullopt;
  MeterAt r;
  r.position = position;
  r.length = Fraction::of(m->beats, m->unit);
  if (r.length > Fraction(kMaxMeasureWholes)) return std::nullopt;
  r.sig.beats = m->beats;
  r.sig.beatType = m->unit;
  const Arg* a = t.arg(0);
  if (a->type == TAV_ARG_STRING) {
    if (a->string_value == "C") r.sig.symbol = "common";
    if (a->string_value == "C/") r.sig.symbol = "cut";
  }
  return r;
}

// A time signature for a measure of this length, in the unit of the meter when it can.
TimeSig sigOfLength(Fraction length, const TimeSig& meter) {
  TimeSig s;
  int64_t q = length.den();
  if (isPowerOfTwo(q)) {
    int64_t bt = std::max<int64_t>(q, isPowerOfTwo(meter.beatType) ? meter.beatType : 4);
    s.beatType = bt;
    s.beats = (length * Fraction(bt)).num();
  } else {
    s.beatType = q;
    s.beats = length.num();
  }
  return s;
}

// --- Writing -----------------------------------------------------------------------------------

// One note as the part writes it: where it lies in divisions and in which voice.
struct Item {
  int64_t s, e;
  int32_t note;   // index in Sequence::notes
  int16_t voice;  // 1 the sequence's line, 2 and more the shorter notes of chords
  bool member;    // a further note of a chord (<chord/>)
  bool grace = false;
};

struct NoteMarks {
  uint32_t marks = 0;
  int8_t octave = 0;                    // \oct: sounds this many octaves above its writing
  uint8_t slurStart = 0, slurStop = 0;  // bit n-1 for number n
  bool tieStart = false, tieStop = false;
};

enum class DirKind : uint8_t {
  tempo,
  dynamic,
  wedgeStart,
  wedgeStop,
  words,
  rehearsal,
  octaveStart,
  octaveStop,
  attributes
};

struct Direction {
  Fraction position;
  bool atEnd = false;  // belongs to the measure that ends at its position
  DirKind kind;
  uint64_t order;
  double number = 0;  // tempo
  std::string text;   // words, the dynamic mark
  int wedge = 0;      // 1 crescendo, 2 diminuendo; its number
  std::optional<KeySig> key;
  std::optional<Clef> clef;
  int64_t at = 0;     // in divisions
  bool done = false;  // written with the measure's first attributes
};

// One note value of the pieces of a length: its divisions, type, dots and tuplet ratio.
struct Shape {
  int64_t length;
  int typeExp, dots;
  int64_t actual, normal;
};

// A piece of a note: one <note> element.
struct Piece {
  int64_t s, e;
  int32_t note;      // -1 for a rest that fills
  int64_t from = 0;  // where its note starts, in divisions (its id tells how far on it lies)
  bool member;
  bool first, last;  // of its note
  int typeExp;       // note value 2^typeExp whole notes
  int dots;
  int64_t actual = 1, normal = 1;
  int tuplet = 0;  // 1 start, 2 stop, 3 both
  bool wholeRest = false;
  bool grace = false;
};

struct TagName {
  std::string_view name;  // as nameOf gives it
  bool bar;               // as isBarTag tells
};

// What the writing of every part reads, made once before the parts are written.
struct Shared {
  std::vector<std::vector<TagName>> names;  // by sequence and tag
  std::vector<Timeline> times;
  std::vector<Measure> measures;
  Fraction end;
  int64_t D = 1;  // divisions per quarter
  bool exactGrid = true;
  double initialTempo = 120;
};

class Writer {
 public:
  Writer(const Document& doc, const MusicXmlOptions& o, MusicXmlReport& r, const MusicXmlSink* sink)
      : doc_(doc),
        opt_(o),
        rep_(r),
        own_(std::make_unique<Shared>()),
        names_(own_->names),
        times_(own_->times),
        measures_(own_->measures),
        end_(own_->end),
        D_(own_->D),
        exactGrid_(own_->exactGrid),
        initialTempo_(own_->initialTempo),
        sink_(sink) {}
  // A writer of parts of the score that `main` has made ready, into its own text.
  Writer(const Writer& main, MusicXmlReport& r)
      : doc_(main.doc_),
        opt_(main.opt_),
        rep_(r),
        names_(main.names_),
        times_(main.times_),
        measures_(main.measures_),
        end_(main.end_),
        D_(main.D_),
        exactGrid_(main.exactGrid_),
        initialTempo_(main.initialTempo_) {}
  std::string run();

 private:
  void writePartsSideBySide(unsigned threads);
  unsigned threadsFor() const;
  void timeline(std::size_t p);
  void measures();
  void divisions();
  void writeHeader();
  void writePart(std::size_t p);
  void collectItems(std::size_t p, std::vector<std::vector<Item>>& voices);
  void collectMarks(std::size_t p, std::vector<NoteMarks>& marks, std::vector<Direction>& dirs);
  void writeMeasure(std::size_t p, std::size_t m, std::vector<std::vector<Item>>& voices,
                    std::vector<std::size_t>& next, const std::vector<NoteMarks>& marks,
                    std::vector<Direction>& dirs, std::size_t& nextDir);
  void pieces(int64_t s, int64_t e, int32_t note, bool member, bool first, bool last,
              std::vector<Piece>& out);
  const std::vector<Shape>& shapesOf(int64_t divisions);
  void flush(bool all);
  void writePiece(std::size_t p, const Piece& pc, int voice, const std::vector<NoteMarks>& marks);
  void writeDirection(const Direction& d, int64_t offset);
  void writeAttributes(const std::optional<KeySig>& key, const TimeSig* sig,
                       const std::optional<Clef>& clef, bool divisions);
  void startAccidentals();
  int64_t div(Fraction t, bool* exact = nullptr) const;
  // The canonical name of tag g of sequence p and whether it is a bar line, found once.
  const TagName& tagName(std::size_t p, const Tag& g) const {
    return names_[p][static_cast<std::size_t>(&g - doc_.sequences[p].tags.data())];
  }

  const Document& doc_;
  const MusicXmlOptions& opt_;
  MusicXmlReport& rep_;
  std::unique_ptr<Shared> own_;  // the main writer's; its part writers read it too
  std::vector<std::vector<TagName>>& names_;
  std::vector<Timeline>& times_;
  std::vector<Measure>& measures_;
  Fraction& end_;
  int64_t& D_;
  bool& exactGrid_;
  double& initialTempo_;
  Buffer out_;
  const MusicXmlSink* sink_ = nullptr;  // takes out_ in pieces; nullptr: keep it all
  std::unordered_map<int64_t, std::vector<Shape>> shapes_;
  // The shapes asked for last (a map's elements stay where they are): lengths come in runs.
  const std::vector<Shape>* lastShapes_ = nullptr;
  int64_t lastShapesLength_ = 0;
  // The part being written.
  KeySig key_;
  int tremolo_ = 3;                                        // strokes of the tremolo marks
  int8_t keyAlter_[7] = {};                                // by step, from the key signature
  std::vector<std::pair<int32_t, int64_t>> measureAlter_;  // (step * 16 + octave, alter)
  // Kept from measure to measure for their room: the pieces of a voice, a chord's lead notes.
  std::vector<Piece> measurePieces_;
  std::vector<Piece> chordLead_;
};

// Hands what is written to the sink once there is enough of it (all of it at the end).
void Writer::flush(bool all) {
  if (!sink_ || (!all && out_.size() < kFlushBytes) || out_.empty()) return;
  (*sink_)(out_.view());
  out_.clear();
}

int64_t Writer::div(Fraction t, bool* exact) const {
  // Most times are whole in the divisions, and small: no fraction to reduce.
  int64_t q = 4 * D_;
  if (q % t.den() == 0) {
    int64_t k = q / t.den(), v;
    if (!__builtin_mul_overflow(t.num(), k, &v)) {
      if (exact) *exact = true;
      return v;
    }
  }
  Fraction x = t * Fraction(4 * D_);
  if (exact) *exact = x.is_integer();
  return x.is_integer() ? x.num() : x.round();
}

// The score's time line of sequence p: the reader's, but for notes in milliseconds and notes
// left out.
void Writer::timeline(std::size_t p) {
  const Sequence& s = doc_.sequences[p];
  Timeline& t = times_[p];
  t.start.assign(s.notes.size(), Fraction());
  t.length.assign(s.notes.size(), Fraction());
  t.grace.assign(s.notes.size(), false);
  t.shifts.push_back({0, Fraction()});
  // Grace notes: those of a \grace range, or the next note or chord after a point \grace.
  for (const Tag& g : s.tags) {
    if (tagName(p, g).name != "\\grace") continue;
    auto first = std::lower_bound(s.notes.begin(), s.notes.end(), g.order + 1,
                                  [](const Note& n, uint64_t o) { return n.order < o; });
    if (g.holds_events()) {
      for (auto it = first; it != s.notes.end() && it->order < g.end_order; ++it)
        t.grace[static_cast<std::size_t>(it - s.notes.begin())] = true;
    } else if (first != s.notes.end()) {
      int32_t chord = first->chord;
      for (auto it = first; it != s.notes.end(); ++it) {
        if (it != first && (chord < 0 || it->chord != chord)) break;
        t.grace[static_cast<std::size_t>(it - s.notes.begin())] = true;
      }
    }
  }
  Fraction delta;
  double tempo = initialTempo_;
  std::size_t g = 0;
  auto lengthOf = [&](const Note& n) {
    if (t.grace[static_cast<std::size_t>(&n - s.notes.data())]) return Fraction();
    if (!n.absolute) return n.length.sign() > 0 ? n.length : Fraction();
    Fraction ms = n.milliseconds();
    if (ms.sign() <= 0) return Fraction();
    // ms * bpm / 240000 whole notes: a quarter lasts 60000 / bpm milliseconds.
    int64_t milli = roundedHalfUp(tempo * 1000);
    return ms * Fraction::of(milli, int64_t{240000} * 1000);
  };
  auto tempoBefore = [&](uint64_t order) {
    for (; g < s.tags.size() && s.tags[g].order < order; ++g)
      if (tagName(p, s.tags[g]).name == "\\tempo")
        if (std::optional<double> bpm = tempoOf(s.tags[g])) tempo = *bpm;
  };
  for (std::size_t i = 0; i < s.notes.size();) {
    const Note& n = s.notes[i];
    tempoBefore(n.order);
    if (n.chord < 0) {
      t.start[i] = delta.is_zero() ? n.start : n.start + delta;
      t.length[i] = lengthOf(n);
      Fraction moved = n.length;
      if (t.length[i] != moved) {
        delta += t.length[i] - moved;
        t.shifts.push_back({n.order + 1, delta});
      }
      Fraction end = delta.is_zero() && n.end_exact && t.length[i] == n.length
                         ? n.end
                         : t.start[i] + t.length[i];
      if (end > t.end) t.end = end;
      ++i;
      continue;
    }
    const Chord& c = s.chords[static_cast<std::size_t>(n.chord)];
    Fraction start = delta.is_zero() ? c.start : c.start + delta, longest;
    std::size_t last = std::min(s.notes.size(), static_cast<std::size_t>(c.first_note) +
                                                    static_cast<std::size_t>(c.note_count));
    for (std::size_t k = i; k < last; ++k) {
      tempoBefore(s.notes[k].order);
      t.start[k] = start;
      t.length[k] = lengthOf(s.notes[k]);
      longest = max(longest, t.length[k]);
    }
    Fraction end = start + longest;
    if (delta.is_zero() ? end != c.end : longest != c.end - c.start) {
      delta += longest - (c.end - c.start);
      t.shifts.push_back({c.closed ? c.end_order : s.notes[last - 1].order + 1, delta});
    }
    if (end > t.end) t.end = end;
    i = std::max(last, i + 1);
  }
}

// The measures every part shares.
void Writer::measures() {
  end_ = Fraction();
  for (const Timeline& t : times_) end_ = max(end_, t.end);
  // The sequence whose bar lines make the measures, and the one whose meters cut the rest.
  std::size_t barSeq = SIZE_MAX, meterSeq = SIZE_MAX;
  for (std::size_t p = 0; p < doc_.sequences.size() && barSeq == SIZE_MAX; ++p)
    for (const Tag& g : doc_.sequences[p].tags)
      if (tagName(p, g).bar) {
        barSeq = p;
        break;
      }
  auto hasMeter = [&](std::size_t p) {
    for (const Tag& g : doc_.sequences[p].tags)
      if (meterAt(g, Fraction())) return true;
    return false;
  };
  if (barSeq != SIZE_MAX && hasMeter(barSeq)) meterSeq = barSeq;
  for (std::size_t p = 0; p < doc_.sequences.size() && meterSeq == SIZE_MAX; ++p)
    if (hasMeter(p)) meterSeq = p;

  std::vector<MeterAt> meters;
  if (meterSeq != SIZE_MAX) {
    const Sequence& s = doc_.sequences[meterSeq];
    for (const Tag& g : s.tags) {
      if (g.name != "\\meter") continue;
      if (std::optional<MeterAt> m = meterAt(g, times_[meterSeq].at(g.order, g.start)))
        meters.push_back(*m);
      else ++rep_.ignored_tags;
    }
  }
  MeterAt fallback;
  fallback.length = Fraction::of(1, 1);
  if (!meters.empty()) fallback = meters.front();
  auto meterFor = [&](Fraction pos) {
    const MeterAt* m = &fallback;
    for (const MeterAt& x : meters)
      if (x.position <= pos) m = &x;
    return *m;
  };

  struct Point {
    Fraction position;
    int bar;  // 0 none (a meter or the end), 1 a bar line
  };
  std::vector<Point> points{{Fraction(), 0}, {end_, 0}};
  for (const MeterAt& m : meters)
    if (m.position.sign() > 0 && m.position < end_) points.push_back({m.position, 0});
  if (barSeq != SIZE_MAX) {
    const Sequence& s = doc_.sequences[barSeq];
    for (const Tag& g : s.tags) {
      if (!tagName(barSeq, g).bar) continue;
      Fraction at = times_[barSeq].at(g.order, g.start);
      if (at.sign() > 0 && at <= end_) points.push_back({at, 1});
    }
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const Point& a, const Point& b) { return a.position < b.position; });
  // One point per position, a bar line's kind kept.
  std::vector<Point> unique;
  for (const Point& p : points) {
    if (!unique.empty() && unique.back().position == p.position)
      unique.back().bar = std::max(unique.back().bar, p.bar);
    else unique.push_back(p);
  }

  measures_.clear();
  uint64_t notes = 0;
  for (const Sequence& s : doc_.sequences) notes += s.notes.size();
  const uint64_t maxMeasures = kMusicXmlMeasuresFree + kMusicXmlMeasuresPerNote * notes;
  auto add = [&](Fraction start, Fraction length, const MeterAt& m) {
    if (measures_.size() >= maxMeasures) {
      rep_.cut = true;
      return false;
    }
    Measure x;
    x.start = start;
    x.length = length;
    x.sig = m.sig;
    measures_.push_back(x);
    return true;
  };
  for (std::size_t k = 0; k + 1 < unique.size(); ++k) {
    Fraction a = unique[k].position, b = unique[k + 1].position;
    MeterAt m = meterFor(a);
    Fraction span = b - a;
    Fraction count = span / m.length;
    bool one = unique[k + 1].bar && !(count.is_integer() && count.num() > 1) &&
               span <= Fraction(kMaxMeasureWholes);
    if (one) {
      if (!add(a, span, m)) break;
    } else {
      bool ok = true;
      for (Fraction x = a; x < b && ok; x += m.length) ok = add(x, min(m.length, b - x), m);
      if (!ok) break;
    }
  }
  if (measures_.empty()) {
    Measure x;
    x.length = fallback.length;
    x.sig = fallback.sig;
    measures_.push_back(x);
  }
  if (rep_.cut) end_ = measures_.back().start + measures_.back().length;
  // Pickups and measures of their own length.
  for (std::size_t k = 0; k < measures_.size(); ++k) {
    Measure& x = measures_[k];
    Fraction meterLength = Fraction::of(x.sig.beats, x.sig.beatType);
    bool last = k + 1 == measures_.size();
    if (x.length == meterLength) continue;
    if (k == 0 && x.length < meterLength && !last) {
      x.pickup = true;
      continue;
    }
    if (last && x.length < meterLength) continue;
    x.sig = sigOfLength(x.length, x.sig);
  }
}

// The least number of divisions per quarter that makes every time whole.
void Writer::divisions() {
  int64_t d = 1;
  bool over = false;
  auto need = [&](Fraction t) {
    if (over) return;
    int64_t q = t.den() / gcd64(t.den(), 4);  // the denominator of t in quarter notes
    int64_t g = gcd64(d, q);
    if (d / g > kMaxDivisions / q) {
      over = true;
      return;
    }
    d = d / g * q;
  };
  for (const Measure& m : measures_) need(m.start);
  for (const Timeline& t : times_)
    for (std::size_t i = 0; i < t.start.size() && !over; ++i) {
      if (t.length[i].sign() <= 0) continue;
      need(t.start[i]);
      need(t.length[i]);
    }
  need(end_);
  D_ = over ? kFallbackDivisions : d;
  exactGrid_ = !over;
  for (Measure& m : measures_) {
    m.s = div(m.start);
    m.e = div(m.start + m.length);
  }
}

// --- The header ---------------------------------------------------------------------------

const Tag* firstTag(const Document& doc, std::string_view name) {
  for (const Sequence& s : doc.sequences)
    for (const Tag& g : s.tags)
      if (std::string_view(g.name) == name && g.arg(0) && g.arg(0)->type == TAV_ARG_STRING)
        return &g;
  return nullptr;
}

void Writer::writeHeader() {
  out_ +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
      "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
      "<score-partwise version=\"4.0\">\n";
  if (const Tag* t = firstTag(doc_, "\\title")) {
    put(out_, "  <work>\n    <work-title>");
    putXmlText(out_, t->args[0].string_value);
    put(out_, "</work-title>\n  </work>\n");
  }
  const Tag* composer = firstTag(doc_, "\\composer");
  if (composer || !opt_.software.empty()) {
    put(out_, "  <identification>\n");
    if (composer) {
      put(out_, "    <creator type=\"composer\">");
      putXmlText(out_, composer->args[0].string_value);
      put(out_, "</creator>\n");
    }
    if (!opt_.software.empty()) {
      put(out_, "    <encoding>\n      <software>");
      putXmlText(out_, opt_.software);
      put(out_, "</software>\n    </encoding>\n");
    }
    put(out_, "  </identification>\n");
  }
  put(out_, "  <part-list>\n");
  std::size_t parts = std::max<std::size_t>(1, doc_.sequences.size());
  for (std::size_t p = 0; p < parts; ++p) {
    std::string id = "P" + std::to_string(p + 1);
    // The first \instr names the part: its words, or the General MIDI name of its number.
    std::string name;
    int program = 1;
    if (p < doc_.sequences.size())
      for (const Tag& g : doc_.sequences[p].tags) {
        if (g.name != "\\instr") continue;
        if (std::optional<int> prog = instrument_program(g)) program = *prog;
        const Arg* a = g.arg(0);
        if (a && a->type == TAV_ARG_STRING) name = a->string_value;
        else if (gm_program_name(program)) name = gm_program_name(program);
        break;
      }
    out_ += "    <score-part id=\"" + id + "\">\n";
    if (!name.empty()) {
      put(out_, "      <part-name>");
      putXmlText(out_, name);
      put(out_, "</part-name>\n");
    } else {
      put(out_, "      <part-name print-object=\"no\"></part-name>\n");
    }
    out_ += "      <score-instrument id=\"" + id + "-I1\">\n        <instrument-name>";
    putXmlText(out_, name.empty() ? std::string("Piano") : name);
    put(out_, "</instrument-name>\n      </score-instrument>\n");
    // The channel of the part's track in midi_file: 1 to 16, the percussion channel skipped.
    std::size_t channel = p % 15;
    if (channel >= 9) ++channel;
    out_ += "      <midi-instrument id=\"" + id + "-I1\">\n        <midi-channel>" +
            std::to_string(channel + 1) + "</midi-channel>\n        <midi-program>" +
            std::to_string(program) +
            "</midi-program>\n      </midi-instrument>\n"
            "    </score-part>\n";
  }
  put(out_, "  </part-list>\n");
}

// --- A part ------------------------------------------------------------------------------------

// The notes of sequence p in voices: the line, and the shorter notes of its chords.
void Writer::collectItems(std::size_t p, std::vector<std::vector<Item>>& voices) {
  const Sequence& s = doc_.sequences[p];
  const Timeline& t = times_[p];
  voices.assign(1, {});
  voices[0].reserve(s.notes.size());
  std::vector<std::pair<Fraction, int32_t>> byLength;
  for (std::size_t i = 0; i < s.notes.size();) {
    const Note& n = s.notes[i];
    if (t.grace[i]) {
      // Grace notes stand where the note they lead to starts, in the line.
      if (n.sounding()) {
        int64_t a = div(t.start[i]);
        bool member = n.chord >= 0 && i > 0 && s.notes[i - 1].chord == n.chord && t.grace[i - 1];
        Item it{a, a, static_cast<int32_t>(i), 1, member};
        it.grace = true;
        voices[0].push_back(it);
      }
      ++i;
      continue;
    }
    if (n.chord < 0) {
      if (t.length[i].sign() > 0) {
        bool exact1, exact2;
        int64_t a = div(t.start[i], &exact1), b = a + div(t.length[i], &exact2);
        if (!exact1 || !exact2) b = div(t.start[i] + t.length[i], &exact2);
        if (!exact1 || !exact2) ++rep_.rounded;
        if (a < b) voices[0].push_back({a, b, static_cast<int32_t>(i), 1, false});
        else ++rep_.left_out;
      } else {
        ++rep_.left_out;
      }
      ++i;
      continue;
    }
    const Chord& c = s.chords[static_cast<std::size_t>(n.chord)];
    std::size_t last = std::min(s.notes.size(), static_cast<std::size_t>(c.first_note) +
                                                    static_cast<std::size_t>(c.note_count));
    last = std::max(last, i + 1);
    byLength.clear();
    for (std::size_t k = i; k < last; ++k) {
      if (t.length[k].sign() <= 0 || !s.notes[k].sounding()) {
        ++rep_.left_out;
        continue;
      }
      byLength.push_back({t.length[k], static_cast<int32_t>(k)});
    }
    // Longest first; the notes of one length in the order written.
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::size_t voice = 0;
    for (std::size_t k = 0; k < byLength.size(); ++k) {
      bool member = k > 0 && byLength[k].first == byLength[k - 1].first;
      if (k > 0 && !member) ++voice;
      int32_t idx = byLength[k].second;
      bool exact1, exact2;
      int64_t a = div(t.start[static_cast<std::size_t>(idx)], &exact1);
      int64_t b = a + div(byLength[k].first, &exact2);
      if (!exact1 || !exact2)
        b = div(t.start[static_cast<std::size_t>(idx)] + byLength[k].first, &exact2);
      if (!exact1 || !exact2) ++rep_.rounded;
      if (a >= b) {
        ++rep_.left_out;
        continue;
      }
      if (voices.size() <= voice) voices.resize(voice + 1);
      voices[voice].push_back({a, b, idx, static_cast<int16_t>(voice + 1), member});
    }
    i = last;
  }
}

// Ties, slurs and articulations on the notes of sequence p, and its directions.
void Writer::collectMarks(std::size_t p, std::vector<NoteMarks>& marks,
                          std::vector<Direction>& dirs) {
  const Sequence& s = doc_.sequences[p];
  const Timeline& t = times_[p];
  marks.assign(s.notes.size(), NoteMarks());
  // The written notes in document order, and for each the note that carries its chord's marks.
  std::vector<int32_t> written;
  for (std::size_t i = 0; i < s.notes.size(); ++i)
    if (t.length[i].sign() > 0 && s.notes[i].sounding()) written.push_back(static_cast<int32_t>(i));
  auto firstAfter = [&](uint64_t order) {
    return std::lower_bound(written.begin(), written.end(), order,
                            [&](int32_t i, uint64_t o) { return s.notes[i].order < o; });
  };
  // The notes of the event (a note, or every note of a chord) that holds note i.
  auto eventOf = [&](int32_t i, std::vector<int32_t>& out) {
    out.clear();
    const Note& n = s.notes[static_cast<std::size_t>(i)];
    if (n.chord < 0) {
      out.push_back(i);
      return;
    }
    // The notes of a chord stand together: from i back, then on while the chord lasts.
    auto inChord = [&](int32_t k) { return s.notes[static_cast<std::size_t>(k)].chord == n.chord; };
    auto from = firstAfter(n.order);
    while (from != written.begin() && inChord(*std::prev(from))) --from;
    for (auto it = from; it != written.end() && inChord(*it); ++it) out.push_back(*it);
  };
  struct Span {
    int32_t first, last;
  };
  std::vector<Span> slurs;
  std::vector<int32_t> before, after;
  int wedgeNumber = 0;
  std::vector<std::pair<std::string, int>> openWedges;  // \crescBegin ... \crescEnd
  for (const Tag& g : s.tags) {
    const TagName& tn = tagName(p, g);
    if (tn.bar) continue;  // bar lines make the measures, not marks
    Fraction at = t.at(g.order, g.start);
    Fraction beforeAt = g.closed ? t.at(g.end_order, g.before) : at;
    auto first = firstAfter(g.order + 1);
    auto stop = g.closed ? firstAfter(g.end_order) : first;
    bool range = g.holds_events() && first != stop;
    std::string_view name = tn.name;
    auto add = [&](DirKind kind, Fraction pos, bool atEnd) -> Direction& {
      Direction d;
      d.position = pos;
      d.atEnd = atEnd;
      d.kind = kind;
      d.order = atEnd ? g.end_order : g.order;
      dirs.push_back(std::move(d));
      return dirs.back();
    };
    // The notes a mark applies to: those of its range, or as a point the next note or chord
    // (in a chord, the note of its voice after it).
    auto marked = [&](auto&& apply) {
      if (range) {
        for (auto it = first; it != stop; ++it) apply(*it);
      } else if (first != written.end()) {
        eventOf(*first, after);
        if (g.chord >= 0 && s.notes[static_cast<std::size_t>(*first)].chord == g.chord)
          after.assign(1, *first);
        for (int32_t i : after) apply(i);
      }
    };
    auto tie = [&](int32_t a, int32_t b) {
      if (s.notes[static_cast<std::size_t>(a)].key() ==
          s.notes[static_cast<std::size_t>(b)].key()) {
        marks[static_cast<std::size_t>(a)].tieStart = true;
        marks[static_cast<std::size_t>(b)].tieStop = true;
      }
    };
    if (uint32_t m = markOf(name)) {
      marked([&](int32_t i) { marks[static_cast<std::size_t>(i)].marks |= m; });
      if (m == kTremolo) {
        TagValues v = read_args(g);
        tremolo_ = static_cast<int>(v.number("strokes", 3));
      }
    } else if (name == "\\slur") {
      if (range && std::next(first) != stop) slurs.push_back({*first, *std::prev(stop)});
    } else if (name == "\\tie") {
      if (range) {
        for (auto it = first; std::next(it) != stop; ++it) {
          eventOf(*it, before);
          eventOf(*std::next(it), after);
          if (before == after) continue;
          for (int32_t x : before)
            for (int32_t y : after) tie(x, y);
        }
      } else if (first != written.begin()) {
        int32_t prev = *std::prev(first);
        if (g.chord >= 0) before.assign(1, prev);
        else eventOf(prev, before);
        // The next event after the tag, outside the chord it stands in.
        auto next = first;
        while (next != written.end() && g.chord >= 0 &&
               s.notes[static_cast<std::size_t>(*next)].chord == g.chord)
          ++next;
        if (next != written.end()) {
          eventOf(*next, after);
          for (int32_t x : before)
            for (int32_t y : after) tie(x, y);
        }
      }
    } else if (name == "\\tempo") {
      if (std::optional<double> bpm = tempoOf(g)) add(DirKind::tempo, at, false).number = *bpm;
      else ++rep_.ignored_tags;
    } else if (name == "\\i") {
      if (std::optional<double> level = loudness(g)) {
        Direction& d = add(DirKind::dynamic, at, false);
        d.text = dynamicOf(g, *level);
        d.number = *level;
      } else {
        ++rep_.ignored_tags;
      }
    } else if (name == "\\cresc" || name == "\\dim") {
      int kind = name == "\\cresc" ? 1 : 2;
      if (g.holds_events()) {
        int number = 1 + (wedgeNumber++ % kMaxSlurNumber);
        Direction& d = add(DirKind::wedgeStart, at, false);
        d.wedge = kind;
        d.number = number;
        // Readers end a hairpin at a note: at the start of the range's last one.
        Direction& e = add(DirKind::wedgeStop, beforeAt, false);
        e.order = g.end_order;
        e.number = number;
      } else {
        add(DirKind::words, at, false).text = kind == 1 ? "cresc." : "dim.";
      }
    } else if (name == "\\crescBegin" || name == "\\dimBegin") {
      int number = 1 + (wedgeNumber++ % kMaxSlurNumber);
      Direction& d = add(DirKind::wedgeStart, at, false);
      d.wedge = name == "\\crescBegin" ? 1 : 2;
      d.number = number;
      openWedges.push_back({name == "\\crescBegin" ? "\\crescEnd" : "\\dimEnd", number});
    } else if (name == "\\crescEnd" || name == "\\dimEnd") {
      for (auto it = openWedges.rbegin(); it != openWedges.rend(); ++it)
        if (it->first == name) {
          add(DirKind::wedgeStop, t.at(g.order, g.before), false).number = it->second;
          openWedges.erase(std::next(it).base());
          break;
        }
    } else if (name == "\\accel" || name == "\\accelBegin" || name == "\\rit" ||
               name == "\\ritBegin") {
      add(DirKind::words, at, false).text =
          name == "\\accel" || name == "\\accelBegin" ? "accel." : "rit.";
    } else if (name == "\\text" || name == "\\mark") {
      TagValues v = read_args(g);
      const Value* w = v.get("text");
      if (v.ok() && w) {
        Direction& d = add(name == "\\mark" ? DirKind::rehearsal : DirKind::words, at, false);
        d.text = w->text;
      } else {
        ++rep_.ignored_tags;
      }
    } else if (name == "\\oct") {
      TagValues v = read_args(g);
      int shift = static_cast<int>(v.number("shift", 1));
      if (!v.ok() || shift == 0) {
        ++rep_.ignored_tags;
        continue;
      }
      int32_t last = -1;
      marked([&](int32_t i) {
        marks[static_cast<std::size_t>(i)].octave = static_cast<int8_t>(shift);
        last = i;
      });
      if (last < 0) continue;
      Direction& d = add(DirKind::octaveStart, at, false);
      d.number = shift;
      const Note& n = s.notes[static_cast<std::size_t>(last)];
      // The line ends after its last note, which it still holds.
      Direction& e = add(
          DirKind::octaveStop,
          t.start[static_cast<std::size_t>(last)] + t.length[static_cast<std::size_t>(last)], true);
      e.order = n.order;
      e.number = shift;
    } else if (name == "\\key") {
      if (std::optional<KeySig> k = key_signature(g)) add(DirKind::attributes, at, false).key = k;
      else ++rep_.ignored_tags;
    } else if (name == "\\clef") {
      if (std::optional<Clef> c = clefOf(g)) add(DirKind::attributes, at, false).clef = c;
      else ++rep_.ignored_tags;
    }
  }
  // Unclosed wedges end at the part's last note.
  for (const auto& w : openWedges) {
    Direction d;
    d.position = written.empty() ? Fraction() : t.start[static_cast<std::size_t>(written.back())];
    d.kind = DirKind::wedgeStop;
    d.order = UINT64_MAX;
    d.number = w.second;
    dirs.push_back(d);
  }
  // Slur numbers: the lowest free at each start.
  std::stable_sort(slurs.begin(), slurs.end(),
                   [](const Span& a, const Span& b) { return a.first < b.first; });
  std::vector<std::pair<int32_t, int>> open;  // (last note, number)
  for (const Span& sp : slurs) {
    open.erase(
        std::remove_if(open.begin(), open.end(), [&](const auto& o) { return o.first < sp.first; }),
        open.end());
    int number = 0;
    for (int k = 1; k <= kMaxSlurNumber && !number; ++k) {
      bool used = false;
      for (const auto& o : open) used = used || o.second == k;
      if (!used) number = k;
    }
    if (!number) continue;
    open.push_back({sp.last, number});
    marks[static_cast<std::size_t>(sp.first)].slurStart |= static_cast<uint8_t>(1u << (number - 1));
    marks[static_cast<std::size_t>(sp.last)].slurStop |= static_cast<uint8_t>(1u << (number - 1));
  }
  std::stable_sort(dirs.begin(), dirs.end(), [](const Direction& a, const Direction& b) {
    return a.position < b.position || (a.position == b.position && a.order < b.order);
  });
  for (Direction& d : dirs) d.at = div(d.position);
}

// The note values that show a length of divisions: the same for every note of that length,
// so each length is worked out once.
const std::vector<Shape>& Writer::shapesOf(int64_t divisions) {
  if (lastShapes_ && lastShapesLength_ == divisions) return *lastShapes_;
  lastShapesLength_ = divisions;
  auto found = shapes_.find(divisions);
  if (found != shapes_.end()) return *(lastShapes_ = &found->second);
  std::vector<Shape>& out = shapes_[divisions];
  lastShapes_ = &out;
  Fraction length = Fraction::of(divisions, 4 * D_);
  int64_t m = length.den();
  while (m % 2 == 0) m /= 2;
  int64_t n = 1;
  while (m > 1 && n * 2 < m) n *= 2;
  // The value shown: the length times m / n, a fraction whose denominator is a power of two.
  Fraction shown = length * Fraction::of(m, n);
  int64_t at = 0;
  auto power = [](int exp) {
    return exp >= 0 ? Fraction(int64_t{1} << exp) : Fraction::of(1, int64_t{1} << -exp);
  };
  while (shown.sign() > 0) {
    int exp = kMaxTypeExponent;
    while (power(exp) > shown && exp > kMinTypeExponent) --exp;
    Fraction b = power(exp);
    Fraction take = b;
    int dots = 0;
    if (b > shown) {
      take = shown;  // shorter than a 1024th: the rest as one
    } else if (shown >= b * Fraction::of(7, 4)) {
      take = b * Fraction::of(7, 4);
      dots = 2;
    } else if (shown >= b * Fraction::of(3, 2)) {
      take = b * Fraction::of(3, 2);
      dots = 1;
    }
    shown -= take;
    int64_t len = (take * Fraction::of(n, m) * Fraction(4 * D_)).round();
    int64_t to = shown.sign() > 0 ? std::min(divisions, at + len) : divisions;
    out.push_back({to - at, exp, dots, m, n});
    at = to;
    if (at >= divisions) break;
  }
  return out;
}

// The pieces that show a stretch of one note (or a rest when note < 0) of divisions [s, e).
void Writer::pieces(int64_t s, int64_t e, int32_t note, bool member, bool first, bool last,
                    std::vector<Piece>& out) {
  std::size_t begin = out.size();
  int64_t at = s;
  for (const Shape& sh : shapesOf(e - s)) {
    Piece pc;
    pc.s = at;
    pc.e = at + sh.length;
    pc.note = note;
    pc.member = member;
    pc.first = false;
    pc.last = false;
    pc.typeExp = sh.typeExp;
    pc.dots = sh.dots;
    pc.actual = sh.actual;
    pc.normal = sh.normal;
    out.push_back(pc);
    at = pc.e;
  }
  if (out.size() > begin) {
    out[begin].first = first;
    out.back().last = last;
  }
}

const char* typeName(int exp) {
  static const char* const kNames[] = {"1024th", "512th",  "256th",   "128th", "64th",  "32nd",
                                       "16th",   "eighth", "quarter", "half",  "whole", "breve"};
  int k = exp - kMinTypeExponent;
  return kNames[k < 0 ? 0 : k > 11 ? 11 : k];
}

// Step (0 C to 6 B) and alter of a pitch class: the black keys are sharps of the step below.
void spell(int pc, int* step, int* alter) {
  static const int8_t kStep[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
  static const int8_t kAlter[12] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};
  *step = kStep[pc];
  *alter = kAlter[pc];
}

void Writer::startAccidentals() {
  static const int8_t kSharps[7] = {3, 0, 4, 1, 5, 2, 6};  // F C G D A E B
  static const int8_t kFlats[7] = {6, 2, 5, 1, 4, 0, 3};   // B E A D G C F
  for (int8_t& a : keyAlter_) a = 0;
  for (int k = 0; k < key_.fifths && k < 7; ++k) keyAlter_[kSharps[k]] = 1;
  for (int k = 0; k < -key_.fifths && k < 7; ++k) keyAlter_[kFlats[k]] = -1;
  measureAlter_.clear();
}

// Inlined into writeMeasure, its one caller, where it is the most of the work.
__attribute__((always_inline)) inline void Writer::writePiece(std::size_t p, const Piece& pc,
                                                              int voice,
                                                              const std::vector<NoteMarks>& marks) {
  const Note* n =
      pc.note >= 0 ? &doc_.sequences[p].notes[static_cast<std::size_t>(pc.note)] : nullptr;
  bool sounding = n && n->sounding() && n->pitch_class < 12;
  bool hidden = n && n->pitch_class == TAV_PC_EMPTY;
  // Written at a cursor in room claimed once: every element a note can carry, each at most
  // once, takes far less than kMaxPieceBytes.
  char* w = out_.claim(kMaxPieceBytes);
  w = lit(w, "      <note");
  if (n && n->offset >= 0) {
    // Where its note was written: n and the source offset, and for a piece after the first
    // (split at a bar line or into tied values) how many divisions after the note's start.
    w = lit(w, " id=\"n");
    w = num(w, n->offset);
    if (pc.s != pc.from) {
      *w++ = '-';
      w = num(w, pc.s - pc.from);
    }
    *w++ = '"';
  }
  if (hidden) w = lit(w, " print-object=\"no\">");
  else w = lit(w, ">");
  if (pc.grace) w = lit(w, "<grace slash=\"yes\"/>");
  if (pc.member) w = lit(w, "<chord/>");
  int step = 0, alter = 0, octave = 0;
  if (sounding) {
    spell(n->pitch_class, &step, &alter);
    alter += n->accidentals;
    octave = n->octave + 3 + marks[static_cast<std::size_t>(pc.note)].octave;
    if (octave < 0 || octave > 9) {
      if (pc.first) ++rep_.clamped_octaves;
      octave = std::min(9, std::max(0, octave));
    }
    w = lit(w, "<pitch><step>");
    *w++ = "CDEFGAB"[step];
    w = lit(w, "</step>");
    if (alter) {
      w = lit(w, "<alter>");
      w = num(w, alter);
      w = lit(w, "</alter>");
    }
    w = lit(w, "<octave>");
    w = num(w, octave);
    w = lit(w, "</octave></pitch>");
  } else {
    if (pc.wholeRest) w = lit(w, "<rest measure=\"yes\"/>");
    else w = lit(w, "<rest/>");
  }
  if (!pc.grace) {
    w = lit(w, "<duration>");
    w = num(w, pc.e - pc.s);
    w = lit(w, "</duration>");
  }
  NoteMarks mk = sounding ? marks[static_cast<std::size_t>(pc.note)] : NoteMarks();
  bool tieStop = sounding && (!pc.first || mk.tieStop);
  bool tieStart = sounding && (!pc.last || mk.tieStart);
  if (tieStop) w = lit(w, "<tie type=\"stop\"/>");
  if (tieStart) w = lit(w, "<tie type=\"start\"/>");
  w = lit(w, "<voice>");
  w = num(w, voice);
  w = lit(w, "</voice>");
  if (!pc.wholeRest) {
    w = lit(w, "<type>");
    w = cstr(w, typeName(pc.typeExp));
    w = lit(w, "</type>");
    for (int d = 0; d < pc.dots; ++d) w = lit(w, "<dot/>");
  }
  if (sounding && pc.first) {
    // Shown when the key and the measure so far give another alter.
    int32_t slot = step * 16 + octave;
    int64_t current = keyAlter_[step];
    for (const auto& a : measureAlter_)
      if (a.first == slot) current = a.second;
    if (current != alter) {
      static const char* const kNames[] = {"flat-flat", "flat", "natural", "sharp", "double-sharp"};
      if (alter >= -2 && alter <= 2) {
        w = lit(w, "<accidental>");
        w = cstr(w, kNames[alter + 2]);
        w = lit(w, "</accidental>");
      }
      bool found = false;
      for (auto& a : measureAlter_)
        if (a.first == slot) {
          a.second = alter;
          found = true;
        }
      if (!found) measureAlter_.push_back({slot, alter});
    }
  }
  if (pc.actual > 1) {
    w = lit(w, "<time-modification><actual-notes>");
    w = num(w, pc.actual);
    w = lit(w, "</actual-notes><normal-notes>");
    w = num(w, pc.normal);
    w = lit(w, "</normal-notes></time-modification>");
  }
  uint32_t m = pc.first ? mk.marks : 0;
  uint8_t slurStart = pc.first ? mk.slurStart : 0, slurStop = pc.last ? mk.slurStop : 0;
  if (!tieStart && !tieStop && !m && !slurStart && !slurStop && !pc.tuplet) {
    out_.commit(lit(w, "</note>\n"));
    return;
  }
  w = lit(w, "<notations>");
  if (tieStop) w = lit(w, "<tied type=\"stop\"/>");
  if (tieStart) w = lit(w, "<tied type=\"start\"/>");
  for (int k = 0; k < kMaxSlurNumber; ++k)
    if (slurStop & (1u << k)) {
      w = lit(w, "<slur type=\"stop\" number=\"");
      w = num(w, k + 1);
      w = lit(w, "\"/>");
    }
  for (int k = 0; k < kMaxSlurNumber; ++k)
    if (slurStart & (1u << k)) {
      w = lit(w, "<slur type=\"start\" number=\"");
      w = num(w, k + 1);
      w = lit(w, "\"/>");
    }
  if (pc.tuplet & 1) w = lit(w, "<tuplet type=\"start\" bracket=\"yes\"/>");
  if (pc.tuplet & 2) w = lit(w, "<tuplet type=\"stop\"/>");
  if (m & (kStaccato | kAccent | kTenuto | kMarcato)) {
    w = lit(w, "<articulations>");
    if (m & kAccent) w = lit(w, "<accent/>");
    if (m & kMarcato) w = lit(w, "<strong-accent/>");
    if (m & kStaccato) w = lit(w, "<staccato/>");
    if (m & kTenuto) w = lit(w, "<tenuto/>");
    w = lit(w, "</articulations>");
  }
  if (m & (kTrill | kMordent | kTurn | kTremolo)) {
    w = lit(w, "<ornaments>");
    if (m & kTrill) w = lit(w, "<trill-mark/>");
    if (m & kMordent) w = lit(w, "<mordent/>");
    if (m & kTurn) w = lit(w, "<turn/>");
    if (m & kTremolo) {
      w = lit(w, "<tremolo type=\"single\">");
      w = num(w, std::min(4, std::max(1, tremolo_)));
      w = lit(w, "</tremolo>");
    }
    w = lit(w, "</ornaments>");
  }
  if (m & kFermata) w = lit(w, "<fermata type=\"upright\"/>");
  out_.commit(lit(w, "</notations></note>\n"));
}

void Writer::writeDirection(const Direction& d, int64_t offset) {
  bool below =
      d.kind == DirKind::dynamic || d.kind == DirKind::wedgeStart || d.kind == DirKind::wedgeStop;
  out_ +=
      below ? "      <direction placement=\"below\">\n" : "      <direction placement=\"above\">\n";
  put(out_, "        <direction-type>\n");
  switch (d.kind) {
    case DirKind::tempo:
      out_ +=
          "          <metronome>\n            <beat-unit>quarter</beat-unit>\n"
          "            <per-minute>";
      putReal(out_, d.number, 2);
      put(out_, "</per-minute>\n          </metronome>\n");
      break;
    case DirKind::dynamic:
      put(out_, "          <dynamics><");
      out_ += d.text;
      put(out_, "/></dynamics>\n");
      break;
    case DirKind::wedgeStart:
      out_ += d.wedge == 1 ? "          <wedge type=\"crescendo\" number=\""
                           : "          <wedge type=\"diminuendo\" number=\"";
      putInt(out_, static_cast<int64_t>(d.number));
      put(out_, "\"/>\n");
      break;
    case DirKind::wedgeStop:
      put(out_, "          <wedge type=\"stop\" number=\"");
      putInt(out_, static_cast<int64_t>(d.number));
      put(out_, "\"/>\n");
      break;
    case DirKind::words:
      put(out_, "          <words>");
      putXmlText(out_, d.text);
      put(out_, "</words>\n");
      break;
    case DirKind::rehearsal:
      put(out_, "          <rehearsal>");
      putXmlText(out_, d.text);
      put(out_, "</rehearsal>\n");
      break;
    case DirKind::octaveStart:
    case DirKind::octaveStop: {
      // Notes that sound higher are written lower: an 8va line is a shift "down".
      int shift = static_cast<int>(d.number);
      out_ += d.kind == DirKind::octaveStop ? "          <octave-shift type=\"stop\" size=\""
              : shift > 0                   ? "          <octave-shift type=\"down\" size=\""
                                            : "          <octave-shift type=\"up\" size=\"";
      putInt(out_, 7 * (shift < 0 ? -shift : shift) + 1);
      put(out_, "\"/>\n");
      break;
    }
    case DirKind::attributes: break;
  }
  put(out_, "        </direction-type>\n");
  if (offset) {
    put(out_, "        <offset>");
    putInt(out_, offset);
    put(out_, "</offset>\n");
  }
  if (d.kind == DirKind::tempo) {
    put(out_, "        <sound tempo=\"");
    putReal(out_, d.number, 2);
    put(out_, "\"/>\n");
  } else if (d.kind == DirKind::dynamic) {
    // A percentage of the velocity of forte (90).
    put(out_, "        <sound dynamics=\"");
    putReal(out_, 127 * d.number / 90 * 100, 2);
    put(out_, "\"/>\n");
  }
  put(out_, "      </direction>\n");
}

void Writer::writeAttributes(const std::optional<KeySig>& key, const TimeSig* sig,
                             const std::optional<Clef>& clef, bool divisions) {
  put(out_, "      <attributes>");
  if (divisions) {
    put(out_, "<divisions>");
    putInt(out_, D_);
    put(out_, "</divisions>");
  }
  if (key) {
    put(out_, "<key><fifths>");
    putInt(out_, key->fifths);
    if (key->minor) put(out_, "</fifths><mode>minor</mode></key>");
    else put(out_, "</fifths><mode>major</mode></key>");
  }
  if (sig) {
    if (sig->symbol) {
      put(out_, "<time symbol=\"");
      out_ += sig->symbol;
      put(out_, "\"><beats>");
    } else {
      put(out_, "<time><beats>");
    }
    putInt(out_, sig->beats);
    put(out_, "</beats><beat-type>");
    putInt(out_, sig->beatType);
    put(out_, "</beat-type></time>");
  }
  if (clef) {
    put(out_, "<clef><sign>");
    out_ += clef->sign;
    put(out_, "</sign>");
    if (clef->line) {
      put(out_, "<line>");
      putInt(out_, clef->line);
      put(out_, "</line>");
    }
    if (clef->octave) {
      put(out_, "<clef-octave-change>");
      putInt(out_, clef->octave);
      put(out_, "</clef-octave-change>");
    }
    put(out_, "</clef>");
  }
  put(out_, "</attributes>\n");
}

// Brackets over the tuplet pieces of one voice of a measure: a group runs while its pieces
// share a ratio, and closes when its sum is a power-of-two fraction again.
void bracket(std::vector<Piece>& ps, int64_t D) {
  std::size_t open = SIZE_MAX;
  int64_t sum = 0;
  auto close = [&](std::size_t last) {
    if (open == SIZE_MAX) return;
    ps[open].tuplet |= 1;
    ps[last].tuplet |= 2;
    open = SIZE_MAX;
  };
  std::size_t lastLead = SIZE_MAX;
  for (std::size_t k = 0; k < ps.size(); ++k) {
    Piece& pc = ps[k];
    if (pc.member || pc.grace) continue;  // the chord's first note carries the bracket
    if (open != SIZE_MAX && (pc.actual != ps[open].actual || pc.normal != ps[open].normal))
      close(lastLead);
    if (pc.actual > 1) {
      if (open == SIZE_MAX) {
        open = k;
        sum = 0;
      }
      sum += pc.e - pc.s;
      Fraction total = Fraction::of(sum, 4 * D);
      if (isPowerOfTwo(total.den())) close(k);
    }
    lastLead = k;
  }
  close(lastLead);
}

void Writer::writeMeasure(std::size_t p, std::size_t mi, std::vector<std::vector<Item>>& voices,
                          std::vector<std::size_t>& next, const std::vector<NoteMarks>& marks,
                          std::vector<Direction>& dirs, std::size_t& nextDir) {
  const Measure& m = measures_[mi];
  bool last = mi + 1 == measures_.size();
  put(out_, "    <measure number=\"");
  putInt(out_, static_cast<int64_t>(measures_[0].pickup ? mi : mi + 1));
  out_ += m.pickup ? "\" implicit=\"yes\">\n" : "\">\n";
  if (m.repeatForward)
    out_ +=
        "      <barline location=\"left\">\n        <bar-style>heavy-light</bar-style>\n"
        "        <repeat direction=\"forward\"/>\n      </barline>\n";

  // The directions of this measure: from nextDir while they lie in it.
  std::size_t dirEnd = nextDir;
  while (dirEnd < dirs.size()) {
    const Direction& d = dirs[dirEnd];
    bool inside = d.atEnd ? (d.at <= m.e || last) : (d.at < m.e || last);
    if (!inside) break;
    ++dirEnd;
  }
  // Attributes at the measure's start.
  std::optional<KeySig> key;
  std::optional<Clef> clef;
  std::size_t di = nextDir;
  for (std::size_t k = di; k < dirEnd && dirs[k].at <= m.s; ++k) {
    if (dirs[k].kind != DirKind::attributes) continue;
    if (dirs[k].key) key = dirs[k].key;
    if (dirs[k].clef) clef = dirs[k].clef;
    dirs[k].done = true;
  }
  bool timeShown = mi == 0 || !(m.sig == measures_[mi - 1].sig);
  if (mi == 0) {
    if (!key) key = KeySig();
    if (!clef) {
      // Without a \clef: treble, or bass for a part that lies mostly below middle C.
      int64_t sum = 0, count = 0;
      if (p < doc_.sequences.size())
        for (const Note& n : doc_.sequences[p].notes)
          if (n.sounding()) {
            sum += n.key();
            ++count;
          }
      clef = Clef();
      if (count && sum < 57 * count) clef = Clef{"F", 4, 0};
    }
  }
  if (key) {
    key_ = *key;
  }
  startAccidentals();
  if (key || clef || timeShown || mi == 0)
    writeAttributes(key, timeShown ? &m.sig : nullptr, clef, mi == 0);

  // The line, then the further voices: pieces, directions before the piece they fall in.
  std::vector<Piece>& ps = measurePieces_;
  int64_t at = m.s;  // where the writer stands in the measure
  for (std::size_t v = 0; v < voices.size(); ++v) {
    ps.clear();
    std::vector<Item>& items = voices[v];
    std::size_t j = next[v], crossing = SIZE_MAX;
    int64_t cursor = m.s;
    while (j < items.size() && items[j].s < m.e) {
      // A note and the notes of its chord that share its length, piece by piece.
      std::size_t group = j + 1;
      while (group < items.size() && items[group].member) ++group;
      const Item& it = items[j];
      if (it.grace) {
        // Shown by its written value: the power of two at or below its length, its dots.
        const Note& n = doc_.sequences[p].notes[static_cast<std::size_t>(it.note)];
        Piece pc;
        pc.s = pc.e = std::max(it.s, m.s);
        pc.note = it.note;
        pc.from = pc.s;
        pc.member = it.member;
        pc.first = pc.last = true;
        pc.grace = true;
        pc.dots = n.dots == 1 || n.dots == 2 ? n.dots : 0;
        Fraction shown = n.length.sign() > 0 ? n.length : Fraction::of(1, 8);
        if (pc.dots) shown = shown / (pc.dots == 1 ? Fraction::of(3, 2) : Fraction::of(7, 4));
        pc.typeExp = kMaxTypeExponent;
        while (pc.typeExp > kMinTypeExponent &&
               (pc.typeExp >= 0 ? Fraction(int64_t{1} << pc.typeExp)
                                : Fraction::of(1, int64_t{1} << -pc.typeExp)) > shown)
          --pc.typeExp;
        ps.push_back(pc);
        ++rep_.notes;
        ++j;
        continue;
      }
      int64_t s = std::max(it.s, m.s), e = std::min(it.e, m.e);
      if (v == 0 && s > cursor) pieces(cursor, s, -1, false, true, true, ps);  // a gap: rest
      std::size_t from = ps.size();
      pieces(s, e, it.note, false, it.s >= m.s, it.e <= m.e, ps);
      std::size_t to = ps.size();
      for (std::size_t k = from; k < to; ++k) ps[k].from = it.s;
      if (it.s >= m.s && (to - from > 1 || it.e > m.e)) rep_.split += group - j;
      for (std::size_t k = j; k < group; ++k) {
        const Note& n = doc_.sequences[p].notes[static_cast<std::size_t>(items[k].note)];
        if (it.s >= m.s && n.sounding()) ++rep_.notes;
      }
      if (group > j + 1) {
        std::vector<Piece>& lead = chordLead_;
        lead.assign(ps.begin() + static_cast<std::ptrdiff_t>(from), ps.end());
        ps.resize(from);
        for (const Piece& pc : lead) {
          ps.push_back(pc);
          for (std::size_t k = j + 1; k < group; ++k) {
            Piece member = pc;
            member.note = items[k].note;
            member.member = true;
            ps.push_back(member);
          }
        }
      }
      cursor = std::max(cursor, e);
      if (it.e > m.e && crossing == SIZE_MAX) crossing = j;  // goes on in the next measure
      j = group;
    }
    next[v] = crossing != SIZE_MAX ? crossing : j;
    if (v == 0 && cursor < m.e) {
      if (cursor == m.s) {
        Piece rest;
        rest.s = m.s;
        rest.e = m.e;
        rest.note = -1;
        rest.member = false;
        rest.first = rest.last = true;
        rest.typeExp = 0;
        rest.dots = 0;
        rest.wholeRest = true;
        ps.push_back(rest);
      } else {
        pieces(cursor, m.e, -1, false, true, true, ps);
      }
    }
    if (ps.empty()) continue;
    bracket(ps, D_);
    if (at > m.s) {
      put(out_, "      <backup><duration>");
      putInt(out_, at - m.s);
      put(out_, "</duration></backup>\n");
      at = m.s;
    }
    for (const Piece& pc : ps) {
      // Directions and attributes that fall in this piece, or end where it starts.
      for (; v == 0 && !pc.member && di < dirEnd &&
             (dirs[di].atEnd ? dirs[di].at <= pc.s : dirs[di].at < pc.e);
           ++di) {
        const Direction& d = dirs[di];
        if (d.done) continue;
        if (d.kind == DirKind::attributes) {
          if (d.key) {
            key_ = *d.key;
            startAccidentals();
          }
          writeAttributes(d.key, nullptr, d.clef, false);
        } else {
          writeDirection(d, std::max<int64_t>(0, d.at - pc.s));
        }
      }
      if (!pc.member && pc.s > at) {
        put(out_, "      <forward><duration>");
        putInt(out_, pc.s - at);
        put(out_, "</duration></forward>\n");
        at = pc.s;
      }
      writePiece(p, pc, static_cast<int>(v + 1), marks);
      if (!pc.member) at = pc.e;
    }
    if (v == 0) {
      // What stands after the measure's last note.
      for (; di < dirEnd; ++di) {
        const Direction& d = dirs[di];
        if (d.done) continue;
        if (d.kind == DirKind::attributes) {
          if (d.key) key_ = *d.key;
          writeAttributes(d.key, nullptr, d.clef, false);
          continue;
        }
        int64_t back = at - std::max(m.s, std::min(m.e, d.at));
        if (back > 0) {
          put(out_, "      <backup><duration>");
          putInt(out_, back);
          put(out_, "</duration></backup>\n");
          at -= back;
        }
        writeDirection(d, 0);
      }
    }
  }
  nextDir = dirEnd;
  const char* style = m.endStyle ? m.endStyle : last ? "light-heavy" : nullptr;
  if (style || m.repeatBackward) {
    put(out_, "      <barline location=\"right\">\n        <bar-style>");
    out_ += m.repeatBackward ? "light-heavy" : style;
    put(out_, "</bar-style>\n");
    if (m.repeatBackward) {
      put(out_, "        <repeat direction=\"backward\"");
      if (m.times != 2) {
        put(out_, " times=\"");
        putInt(out_, m.times);
        out_ += '"';
      }
      put(out_, "/>\n");
    }
    put(out_, "      </barline>\n");
  }
  put(out_, "    </measure>\n");
}

void Writer::writePart(std::size_t p) {
  std::vector<std::vector<Item>> voices;
  std::vector<NoteMarks> marks;
  std::vector<Direction> dirs;
  if (p < doc_.sequences.size()) {
    collectItems(p, voices);
    collectMarks(p, marks, dirs);
  } else {
    voices.assign(1, {});
  }
  std::vector<std::size_t> next(voices.size(), 0);
  std::size_t nextDir = 0;
  key_ = KeySig();
  put(out_, "  <part id=\"P");
  putInt(out_, static_cast<int64_t>(p + 1));
  put(out_, "\">\n");
  for (std::size_t m = 0; m < measures_.size(); ++m) {
    writeMeasure(p, m, voices, next, marks, dirs, nextDir);
    flush(false);
  }
  put(out_, "  </part>\n");
}

// How many threads write the parts: one but for a score handed to a sink in pieces that has
// parts enough to share out, each small enough to be held whole until its turn comes.
unsigned Writer::threadsFor() const {
  if (!kThreads || !sink_ || rep_.parts < kMinPartsPerThread * 2) return 1;
  for (const Sequence& s : doc_.sequences) {
    uint64_t guess = measures_.size() * kGuessMeasureBytes + s.notes.size() * kGuessNoteBytes +
                     s.tags.size() * kGuessTagBytes;
    if (guess > kMaxHeldPartBytes) return 1;
  }
  unsigned machine = std::thread::hardware_concurrency();
  unsigned n = std::min<unsigned>(kMaxThreads, machine ? machine : 1);
  return static_cast<unsigned>(std::min<uint64_t>(n, rep_.parts / kMinPartsPerThread));
}

// The parts written by `threads` part writers at once, in runs of parts that make about
// kRunGuessBytes each, every run into a text of its own, handed to the sink in their order;
// at most kRunsAheadPerThread runs a thread are held.
void Writer::writePartsSideBySide(unsigned threads) {
  flush(true);
  const std::size_t parts = rep_.parts;
  std::vector<std::size_t> runs;  // the first part of each run, and `parts` at the end
  uint64_t guess = kRunGuessBytes;
  for (std::size_t p = 0; p < parts; ++p) {
    if (guess >= kRunGuessBytes) {
      runs.push_back(p);
      guess = 0;
    }
    guess += measures_.size() * kGuessMeasureBytes;
    if (p >= doc_.sequences.size()) continue;
    const Sequence& s = doc_.sequences[p];
    guess += s.notes.size() * kGuessNoteBytes + s.tags.size() * kGuessTagBytes;
  }
  const std::size_t count = runs.size();
  runs.push_back(parts);
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::string> texts(count);
  std::vector<char> done(count, 0);
  std::vector<std::string> rooms;  // texts handed out, their room to be filled again
  std::size_t next = 0, written = 0;
  bool stop = false;
  std::exception_ptr failure;
  std::vector<MusicXmlReport> reports(threads);
  const std::size_t ahead = std::size_t{kRunsAheadPerThread} * threads;
  auto work = [&](unsigned k) {
    try {
      Writer w(*this, reports[k]);
      for (;;) {
        std::size_t r;
        {
          std::unique_lock<std::mutex> g(lock);
          changed.wait(g, [&] { return stop || next >= count || next < written + ahead; });
          if (stop || next >= count) return;
          r = next++;
        }
        // A part that shows a tremolo has its strokes from its own \trem: nothing of the
        // part before it carries over.
        for (std::size_t p = runs[r]; p < runs[r + 1]; ++p) w.writePart(p);
        std::string text;
        {
          std::lock_guard<std::mutex> g(lock);
          if (!rooms.empty()) {
            text = std::move(rooms.back());
            rooms.pop_back();
          }
        }
        w.out_.hand(text);
        std::lock_guard<std::mutex> g(lock);
        texts[r] = std::move(text);
        done[r] = 1;
        changed.notify_all();
      }
    } catch (...) {
      std::lock_guard<std::mutex> g(lock);
      if (!failure) failure = std::current_exception();
      stop = true;
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  auto finish = [&] {
    {
      std::lock_guard<std::mutex> g(lock);
      stop = true;
    }
    changed.notify_all();
    for (std::thread& t : pool) t.join();
    pool.clear();
  };
  try {
    for (unsigned k = 0; k < threads; ++k) pool.emplace_back(work, k);
    for (std::size_t r = 0; r < count; ++r) {
      std::string text;
      {
        std::unique_lock<std::mutex> g(lock);
        changed.wait(g, [&] { return done[r] || failure; });
        if (failure) break;
        text = std::move(texts[r]);
        texts[r] = std::string();
        written = r + 1;
      }
      changed.notify_all();
      (*sink_)(text);
      std::lock_guard<std::mutex> g(lock);
      rooms.push_back(std::move(text));
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure) std::rethrow_exception(failure);
  for (const MusicXmlReport& r : reports) {
    rep_.notes += r.notes;
    rep_.split += r.split;
    rep_.left_out += r.left_out;
    rep_.clamped_octaves += r.clamped_octaves;
    rep_.rounded += r.rounded;
    rep_.ignored_tags += r.ignored_tags;
  }
}

std::string Writer::run() {
  // The tempo at the start: a \tempo at position 0 in any sequence.
  initialTempo_ = opt_.tempo > 0 && opt_.tempo <= 100000 ? opt_.tempo : 120;
  for (const Sequence& s : doc_.sequences)
    for (const Tag& g : s.tags)
      if (g.start.is_zero())
        if (std::optional<double> bpm = tempoOf(g)) {
          initialTempo_ = *bpm;
          goto found;
        }
found:
  names_.resize(doc_.sequences.size());
  for (std::size_t p = 0; p < doc_.sequences.size(); ++p) {
    names_[p].reserve(doc_.sequences[p].tags.size());
    for (const Tag& g : doc_.sequences[p].tags) names_[p].push_back({nameOf(g), isBarTag(g)});
  }
  times_.resize(doc_.sequences.size());
  for (std::size_t p = 0; p < doc_.sequences.size(); ++p) timeline(p);
  measures();
  divisions();
  // Repeats and the kinds of bar lines: what opens a passage goes to the measure that starts
  // there (or holds the place), what closes one to the measure that ends there.
  for (std::size_t p = 0; p < doc_.sequences.size(); ++p)
    for (const Tag& g : doc_.sequences[p].tags) {
      const TagName& tn = tagName(p, g);
      std::string_view name = tn.name;
      bool begin = name == "\\repeatBegin", end = name == "\\repeatEnd";
      std::string kindText;  // the kind is compared as a view: its length first
      std::string_view kind;
      if (tn.bar) {
        kindText = barKind(g);
        kind = kindText;
        begin = kind == ".|:" || kind == ":|:";
        end = kind == ":|" || kind == ":|:";
      }
      if (!begin && !end && (kind.empty() || kind == "|")) continue;
      int64_t at = div(times_[p].at(g.order, g.start));
      int times = 2;
      if (name == "\\repeatEnd") times = static_cast<int>(read_args(g).number("times", 2));
      for (std::size_t k = 0; k < measures_.size(); ++k) {
        Measure& m = measures_[k];
        bool opens = at >= m.s && (at < m.e || k + 1 == measures_.size());
        bool closes = at > m.s && at <= m.e;
        if (begin && opens && !(at == m.e && k + 1 == measures_.size())) m.repeatForward = true;
        if (end && closes) {
          m.repeatBackward = true;
          m.times = times;
        }
        if (closes && kind == "||") m.endStyle = "light-light";
        if (closes && kind == "|.") m.endStyle = "light-heavy";
      }
    }
  rep_.parts = std::max<std::size_t>(1, doc_.sequences.size());
  rep_.measures = measures_.size();
  rep_.divisions = D_;
  if (sink_) out_.reserve(2 * kFlushBytes);
  writeHeader();
  if (unsigned threads = threadsFor(); threads > 1) {
    writePartsSideBySide(threads);
  } else {
    for (std::size_t p = 0; p < rep_.parts; ++p) writePart(p);
  }
  put(out_, "</score-partwise>\n");
  flush(true);
  return out_.take();
}

}  // namespace

std::string musicxml(const Document& doc, const MusicXmlOptions& options, MusicXmlReport* report) {
  MusicXmlReport local;
  MusicXmlReport& r = report ? *report : local;
  r = MusicXmlReport();
  return Writer(doc, options, r, nullptr).run();
}

void write_musicxml(const Document& doc, const MusicXmlSink& sink, const MusicXmlOptions& options,
                    MusicXmlReport* report) {
  MusicXmlReport local;
  MusicXmlReport& r = report ? *report : local;
  r = MusicXmlReport();
  Writer(doc, options, r, &sink).run();
}

}  // namespace tav::score
