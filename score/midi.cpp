// score/midi.cpp - the Standard MIDI File writer: places every event on an exact time line
// of ticks (a simulation in time order, so that notes lasting real time follow the tempo
// map), rounds it to ticks and writes the chunks.
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vocabulary.h"

namespace tav::score {

namespace {

using namespace std::string_view_literals;

constexpr uint32_t kMaxDelta = 0x0FFFFFFF;  // the largest variable-length quantity
constexpr uint32_t kMaxTempo = 0xFFFFFF;    // microseconds per quarter note: 24 bits
constexpr int kMaxTracks = 65535;           // the header's 16-bit count
constexpr uint32_t kMaxChunk = 0xFFFFFFFF;  // a chunk's 32-bit length
constexpr int kPercussionChannel = 9;

// x rounded to the nearest integer, halves upwards, for 0 <= x < 2^32. The cast truncates
// exactly, and so does the subtraction; std::lround would load the maths library.
uint32_t roundedHalfUp(double x) {
  uint32_t i = static_cast<uint32_t>(x);
  return x - i >= 0.5 ? i + 1 : i;
}

// Tempo in microseconds per quarter note for n quarter notes per minute; 0 when n is none.
uint32_t tempoOf(double bpm) {
  if (!(bpm > 0) || !std::isfinite(bpm)) return 0;
  double us = 60000000.0 / bpm;
  if (!(us < kMaxTempo + 0.5)) return kMaxTempo;
  return std::max<uint32_t>(1, roundedHalfUp(us));
}

bool isIntensity(const Tag& t) { return midi_action(t.name) == MidiAction::intensity; }

// The tags placed on the time line where they stand (tagAt): tempo, signatures, instruments,
// texts.
bool isItem(MidiAction a) {
  switch (a) {
    case MidiAction::tempo:
    case MidiAction::meter:
    case MidiAction::key:
    case MidiAction::instrument:
    case MidiAction::title:
    case MidiAction::composer:
    case MidiAction::mark:
    case MidiAction::text: return true;
    default: return false;
  }
}

int velocityOfLevel(double x) {
  x = std::min(1.0, std::max(0.0, x));
  return std::max<int>(1, static_cast<int>(roundedHalfUp(127 * x)));
}

// The velocity an intensity tag asks for, 0 when its argument is no loudness.
int velocityOf(const Tag& t) {
  std::optional<double> x = loudness(t);
  return x ? velocityOfLevel(*x) : 0;
}

// What the articulation and ornament tags do to a note: its sounding length as a share of
// the written one, a velocity added, a key shift, silence.
constexpr int kAccent = 20;        // velocity added by \accent
constexpr int kMarcato = 30;       // and by \marcato
constexpr int kHairpinStep = 32;   // a \cresc or \dim without a target: a quarter of 127
constexpr int kRampSteps = 8;      // tempo steps of an \accel or \rit
constexpr int64_t kGraceDen = 32;  // a grace note sounds at most a 32nd note

// The hairpin a note of that order lies in, or null. Before it, the hairpins that have begun
// (ramps[next, ...) whose from precedes it) take the velocity in force and are started; those
// that have ended leave their target in force in `following`. Ramp is either writer's record
// (from, to, target, direction, v0, v1, started).
template <class Ramp>
const Ramp* rampAt(std::vector<Ramp>& ramps, std::size_t& next, uint64_t order, int& following) {
  for (; next < ramps.size() && ramps[next].from < order; ++next) {
    Ramp& r = ramps[next];
    r.v0 = following;
    r.v1 = r.target >= 0 ? velocityOfLevel(r.target)
                         : std::min(127, std::max(1, following + r.direction * kHairpinStep));
    r.started = true;
  }
  const Ramp* in = nullptr;
  for (std::size_t k = 0; k < next; ++k) {
    Ramp& r = ramps[k];
    if (!r.started) continue;
    if (r.to < order) {
      following = r.v1;
      r.started = false;
      continue;
    }
    in = &r;
  }
  return in;
}

struct Marks {
  bool staccato = false, marcato = false, accent = false, grace = false, cue = false;
  bool fermata = false;
  double fermataBy = 1;
  int octaves = 0;
};

// The notes (indices, document order) a tag applies to: those inside its range, or for a
// point tag those of the next note or chord.
std::vector<int32_t> notesOf(const Sequence& s, const Tag& g) {
  std::vector<int32_t> r;
  auto first = std::upper_bound(s.notes.begin(), s.notes.end(), g.order,
                                [](uint64_t o, const Note& n) { return o < n.order; });
  if (g.holds_events()) {
    for (auto it = first; it != s.notes.end() && it->order < g.end_order; ++it)
      r.push_back(static_cast<int32_t>(it - s.notes.begin()));
    return r;
  }
  if (first == s.notes.end()) return r;
  const Note& n = *first;
  if (n.chord >= 0 && g.chord != n.chord) {
    const Chord& c = s.chords[static_cast<std::size_t>(n.chord)];
    for (int32_t k = 0; k < c.note_count; ++k) r.push_back(c.first_note + k);
  } else {
    r.push_back(static_cast<int32_t>(first - s.notes.begin()));
  }
  return r;
}

// The tag that ends a \crescBegin and the like: the first with that action after it.
const Tag* endOf(const Sequence& s, std::size_t begin, MidiAction end) {
  for (std::size_t k = begin + 1; k < s.tags.size(); ++k)
    if (midi_action(s.tags[k].name) == end) return &s.tags[k];
  return nullptr;
}

// The notes between a begin tag and its end tag (or the end of the sequence).
std::vector<int32_t> notesBetween(const Sequence& s, const Tag& begin, const Tag* end) {
  std::vector<int32_t> r;
  for (std::size_t i = 0; i < s.notes.size(); ++i)
    if (s.notes[i].order > begin.order && (!end || s.notes[i].order < end->order))
      r.push_back(static_cast<int32_t>(i));
  return r;
}

bool isHairpin(const Tag& t, int* direction, bool* pair) {
  MidiAction a = midi_action(t.name);
  *pair = a == MidiAction::crescendoBegin || a == MidiAction::diminuendoBegin;
  if (a == MidiAction::crescendo || a == MidiAction::crescendoBegin) *direction = 1;
  else if (a == MidiAction::diminuendo || a == MidiAction::diminuendoBegin) *direction = -1;
  else return false;
  return *pair || t.holds_events();
}

bool isTempoRamp(const Tag& t, bool* faster, bool* pair) {
  MidiAction a = midi_action(t.name);
  *pair = a == MidiAction::accelerandoBegin || a == MidiAction::ritardandoBegin;
  if (a == MidiAction::accelerando || a == MidiAction::accelerandoBegin) *faster = true;
  else if (a == MidiAction::ritardando || a == MidiAction::ritardandoBegin) *faster = false;
  else return false;
  return *pair || t.holds_events();
}

// --- Events of one track, ordered by tick, then note-offs, other events, note-ons.

enum Class : uint8_t { kOff = 0, kMeta = 1, kOn = 2 };

// A channel event's two or three bytes are held in the event; a meta event's bytes in the
// list of its owner (Track::metas, Writer::metas_), by index.
struct Event {
  int64_t tick;
  uint64_t order;      // the class in the top two bits, below it the serial number that
                       // keeps the order in which they were made (unique in a track)
  uint32_t meta = 0;   // the index of a meta event's bytes
  char bytes[3] = {};  // a channel event's bytes
  uint8_t size = 0;    // how many of them; 0 for a meta event
  int16_t key = -1;    // for note-ons and note-offs

  Class cls() const noexcept { return static_cast<Class>(order >> 62); }
};

constexpr uint64_t kSerialMask = (uint64_t{1} << 62) - 1;

Event metaEvent(int64_t tick, Class cls, uint64_t serial, std::vector<std::string>& metas,
                std::string bytes) {
  Event e{tick, (uint64_t{cls} << 62) | (serial & kSerialMask)};
  e.meta = static_cast<uint32_t>(metas.size());
  metas.push_back(std::move(bytes));
  return e;
}

Event channelEvent(int64_t tick, Class cls, uint64_t serial, uint8_t status, int data1,
                   int data2 = -1, int key = -1) {
  Event e{tick, (uint64_t{cls} << 62) | (serial & kSerialMask)};
  e.bytes[0] = static_cast<char>(status);
  e.bytes[1] = static_cast<char>(data1);
  e.size = 2;
  if (data2 >= 0) {
    e.bytes[2] = static_cast<char>(data2);
    e.size = 3;
  }
  e.key = static_cast<int16_t>(key);
  return e;
}

std::string_view bytesOf(const Event& e, const std::vector<std::string>& metas) {
  return e.size ? std::string_view(e.bytes, e.size) : std::string_view(metas[e.meta]);
}

// By tick, then class, then the order they were made in; the serial numbers are unique, so
// this order is total and an unstable sort gives the same sequence as a stable one.
bool before(const Event& a, const Event& b) {
  if (a.tick != b.tick) return a.tick < b.tick;
  return a.order < b.order;
}

// Sorts v when each event lies at most kNearby places after its place in order (the note-offs
// of a chord, in the order of their starts, are out of order by the chord's size at most);
// false when one lies further, with v in some order, to be sorted.
constexpr std::size_t kNearby = 64;
bool nearlySorted(std::vector<Event>& v) {
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (!before(v[i], v[i - 1])) continue;
    Event x = v[i];
    std::size_t j = i;
    for (; j > 0 && before(x, v[j - 1]); --j) {
      if (i - j >= kNearby) {
        v[j] = x;  // the events stay those of v, in another order
        return false;
      }
      v[j] = v[j - 1];
    }
    v[j] = x;
  }
  return true;
}

// The three sorted lists in one order (the order is total: no two events are equal).
std::vector<Event> merged(const std::vector<Event>& a, const std::vector<Event>& b,
                          const std::vector<Event>& c) {
  std::vector<Event> out(a.size() + b.size() + c.size());
  std::size_t i = 0, j = 0, k = 0, n = 0;
  while (j < b.size() && k < c.size()) {
    const Event& x = before(c[k], b[j]) ? c[k] : b[j];
    if (i < a.size() && before(a[i], x)) {
      out[n++] = a[i++];
    } else {
      out[n++] = x;
      if (&x == &c[k]) ++k;
      else ++j;
    }
  }
  std::vector<Event> rest(b.size() - j + c.size() - k);
  std::merge(b.begin() + static_cast<std::ptrdiff_t>(j), b.end(),
             c.begin() + static_cast<std::ptrdiff_t>(k), c.end(), rest.begin(), before);
  std::merge(a.begin() + static_cast<std::ptrdiff_t>(i), a.end(), rest.begin(), rest.end(),
             out.begin() + static_cast<std::ptrdiff_t>(n), before);
  return out;
}

void putVarLen(std::string& out, uint32_t v) {  // v <= kMaxDelta
  char buf[4];
  int n = 0;
  buf[n++] = static_cast<char>(v & 0x7F);
  while (v >>= 7) buf[n++] = static_cast<char>(0x80 | (v & 0x7F));
  while (n) out += buf[--n];
}

char* putVarLen(char* out, uint32_t v) {  // v <= kMaxDelta
  char buf[4];
  int n = 0;
  buf[n++] = static_cast<char>(v & 0x7F);
  while (v >>= 7) buf[n++] = static_cast<char>(0x80 | (v & 0x7F));
  while (n) *out++ = buf[--n];
  return out;
}

void putBig(std::string& out, uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string meta(uint8_t type, std::string_view data) {
  std::string m;
  m += '\xFF';
  m += static_cast<char>(type);
  uint64_t n = data.size();
  if (n > kMaxDelta) n = kMaxDelta;  // a text of 256 MB: cut, a quantity holds no more
  putVarLen(m, static_cast<uint32_t>(n));
  m.append(data.data(), static_cast<std::size_t>(n));
  return m;
}

// Appends a chunk of events, already in order, to out; deltas beyond one quantity are bridged
// by empty text events.
void trackChunk(std::string& out, const std::vector<Event>& events,
                const std::vector<std::string>& metas, int64_t endTick) {
  out += "MTrk";
  std::size_t lengthAt = out.size();
  putBig(out, 0, 4);
  std::size_t bodyAt = out.size();
  out.reserve(out.size() + 8 * events.size() + 16);
  int64_t last = 0;
  auto delta = [&](int64_t tick) {
    uint64_t d = static_cast<uint64_t>(tick - last);
    while (d > kMaxDelta) {
      putVarLen(out, kMaxDelta);
      out += "\xFF\x01";
      out += '\0';
      d -= kMaxDelta;
    }
    putVarLen(out, static_cast<uint32_t>(d));
    last = tick;
  };
  // The common case, a channel event after a delta of one quantity, is gathered in a buffer
  // and appended a buffer at a time.
  constexpr std::size_t kBuffer = 512;
  constexpr std::size_t kLongest = 4 + 3;  // a quantity and a channel event's bytes
  char buf[kBuffer];
  std::size_t n = 0;
  for (const Event& e : events) {
    uint64_t d = static_cast<uint64_t>(e.tick - last);
    if (e.size && d <= kMaxDelta) {
      if (n + kLongest > kBuffer) {
        out.append(buf, n);
        n = 0;
      }
      if (d >= uint64_t{1} << 21) buf[n++] = static_cast<char>(0x80 | (d >> 21));
      if (d >= uint64_t{1} << 14) buf[n++] = static_cast<char>(0x80 | ((d >> 14) & 0x7F));
      if (d >= uint64_t{1} << 7) buf[n++] = static_cast<char>(0x80 | ((d >> 7) & 0x7F));
      buf[n] = static_cast<char>(d & 0x7F);
      buf[n + 1] = e.bytes[0];
      buf[n + 2] = e.bytes[1];
      buf[n + 3] = e.bytes[2];
      n += 1 + e.size;
      last = e.tick;
      continue;
    }
    out.append(buf, n);
    n = 0;
    delta(e.tick);
    out += bytesOf(e, metas);
  }
  out.append(buf, n);
  delta(std::max(endTick, last));
  out += "\xFF\x2F";
  out += '\0';
  uint64_t length = out.size() - bodyAt;
  if (length > kMaxChunk) throw std::length_error("MIDI track longer than 4 GiB");
  for (int i = 0; i < 4; ++i)
    out[lengthAt + i] = static_cast<char>((length >> (8 * (3 - i))) & 0xFF);
}

// --- The tempo map: exact tick -> microseconds per quarter note.

class TempoMap {
 public:
  TempoMap(uint32_t initial, int ppqn) : ppqn_(ppqn) { changes_[Fraction()] = initial; }

  void set(Fraction tick, uint32_t us) { changes_[tick] = us; }
  const std::map<Fraction, uint32_t>& changes() const { return changes_; }

  // The tick at which `us` microseconds have passed since `from`.
  Fraction advance(Fraction from, Fraction us) const {
    auto it = changes_.upper_bound(from);
    uint32_t tempo = it == changes_.begin() ? it->second : std::prev(it)->second;
    Fraction t = from, left = us;
    for (;; ++it) {
      Fraction ticksPerUs = Fraction::of(ppqn_, tempo);
      if (it == changes_.end()) return t + left * ticksPerUs;
      Fraction room = (it->first - t) / ticksPerUs;  // microseconds until the next change
      if (left <= room) return t + left * ticksPerUs;
      left -= room;
      t = it->first;
      tempo = it->second;
    }
  }

 private:
  int ppqn_;
  std::map<Fraction, uint32_t> changes_;
};

// --- The time line of one sequence.

struct Item {
  enum Kind : uint8_t { kNote, kChord, kTag } kind;
  int32_t index;
  uint64_t order;
};

// A note that lasts real time, under way.
struct Timer {
  int32_t note;
  Fraction start;  // tick
  Fraction us;     // its length in microseconds
};

struct Track {
  const Sequence* seq = nullptr;
  std::vector<Item> items;
  std::size_t next = 0;
  Fraction P, T;  // the cursor: a position of the sequence and its exact tick
  // While a note or chord that lasts real time is under way:
  bool waiting = false;
  Fraction afterP;    // the position after it
  Fraction plainEnd;  // where its notes that do not last real time end
  std::vector<Timer> timers;
  Fraction key;                      // the tick of its next step (its place in the queue)
  uint64_t generation = 0;           // of its entry in the queue; older entries are stale
  std::vector<Fraction> start, end;  // exact ticks of every note
  std::vector<Fraction> chordStart;  // exact ticks of every chord
  bool named = false;
  std::size_t channel = 0;
  std::vector<Event> events;
  std::vector<std::string> metas;  // the bytes of its meta events
  uint64_t serial = 0;

  bool done() const { return !waiting && next >= items.size(); }
};

struct Signature {
  Fraction tick;
  std::string bytes;
  uint64_t serial;
};

// --- A sequence made straight from the reader's events.
//
// The stream records each sequence's events as they come (SequenceLog: flat records, the tag
// names interned), and makes its track from them when the sequence ends, without a Document:
// the time line in integers (every position a whole number of ticks, every tick a whole
// number of 1/D ticks, D the microseconds per quarter note of the opening tempo, so that a
// note lasting real time ends exactly), the note events in flat arrays. A sequence with
// what only the Document's writer handles (see TagRole), or with a position that is no whole
// number of ticks, is played back into a Collector and made by streamTrack.

// What the writer makes of a tag, by its name.
enum class TagRole : uint8_t {
  none,     // nothing: no MIDI meaning
  item,     // placed on the time line by tagAt (tempo, signatures, texts, instruments)
  hairpin,  // \cresc, \dim: the velocities of the notes in its range
  other,    // anything else the writer acts on: only the Document's writer
};

// Whether the writer marks notes with a tag of this action (marks, by the canonical entry).
bool isMark(MidiAction a) {
  switch (a) {
    case MidiAction::staccato:
    case MidiAction::marcato:
    case MidiAction::accent:
    case MidiAction::grace:
    case MidiAction::cue:
    case MidiAction::fermata:
    case MidiAction::octave: return true;
    default: return false;
  }
}

TagRole roleOf(std::string_view name) {
  const TagInfo* info = find_tag(name);
  if (!info) return TagRole::none;
  // The action of the name as written.
  MidiAction a = midi_action(*info);
  if (isItem(a)) return TagRole::item;
  if (a == MidiAction::crescendo || a == MidiAction::diminuendo) return TagRole::hairpin;
  if (a != MidiAction::none) return TagRole::other;
  // The marks and the loudness are known by the vocabulary's canonical entry too (an alias
  // marks as its tag does).
  MidiAction c = midi_action(canonical(*info));
  if (isMark(c) || c == MidiAction::intensity) return TagRole::other;
  return TagRole::none;
}

struct SequenceLog {
  enum Kind : uint8_t {
    kBegin,
    kEnd,
    kNote,
    kChordBegin,
    kVoice,
    kChordEnd,
    kTagStart,
    kTagAdd,
    kTagEnd,
  };
  // One event. A note: p its position, q its duration, a-d pitch class, octave, accidentals,
  // dots, flag absolute. A chord's begin: p; its end: p, q, a the voices, d the dots. A tag's
  // start: p, x its tagno, y its number, name its interned name; its arguments: x the tagno,
  // y the first of args, a how many; its end: p, q the position before, x the tagno.
  struct Rec {
    union {
      tav_note note;  // a note as the reader gave it
      struct {
        tav_frac p, q;
        int32_t x, y;
        uint32_t name;
        int16_t a, d;
      };
    };
    Kind kind;
  };
  std::vector<Rec> recs;  // recs[0, size) are the events; the room stays for the next
  std::size_t size = 0;
  std::vector<Arg> args;
  bool other = false;  // a tag only the Document's writer handles

  // The interned tag names (kept for the whole stream), their roles and their actions.
  std::deque<std::string> names;
  std::vector<TagRole> roles;
  std::vector<MidiAction> actions;  // the vocabulary's, of each name as written
  std::unordered_map<std::string_view, uint32_t> ids;

  // The names met last, by their length and next two bytes: most tags repeat a few names
  // (the usual ones each have a place of their own). Each points at its interned copy.
  static constexpr std::size_t kRecent = 64;
  struct Recent {
    const char* name = nullptr;
    std::size_t size = 0;
    uint32_t id = 0;
  };
  Recent recent[kRecent];

  // Whether a and b hold the same `size` bytes: a name of 4 to 8 bytes (most tags) compared
  // as its first and last four.
  static bool same(const char* a, const char* b, std::size_t size) {
    if (size >= 4 && size <= 8) {
      uint32_t x, y, u, v;
      std::memcpy(&x, a, 4);
      std::memcpy(&y, b, 4);
      std::memcpy(&u, a + size - 4, 4);
      std::memcpy(&v, b + size - 4, 4);
      return x == y && u == v;
    }
    return std::memcmp(a, b, size) == 0;
  }

  uint32_t intern(std::string_view n) {
    std::size_t slot = n.size();
    if (n.size() > 1) slot += 2 * static_cast<unsigned char>(n[1]);
    if (n.size() > 2) slot += static_cast<unsigned char>(n[2]);
    slot %= kRecent;
    Recent& c = recent[slot];
    if (c.size == n.size() && c.name && same(c.name, n.data(), n.size())) return c.id;
    uint32_t id;
    auto it = ids.find(n);
    if (it != ids.end()) {
      id = it->second;
    } else {
      names.emplace_back(n);
      roles.push_back(roleOf(n));
      actions.push_back(midi_action(n));
      id = static_cast<uint32_t>(roles.size() - 1);
      ids.emplace(names.back(), id);
    }
    c = {names[id].data(), names[id].size(), id};
    return id;
  }

  Rec& add(Kind kind) {
    if (size == room) grow();
    Rec& r = data[size++];
    r.kind = kind;
    return r;
  }
  Rec* data = nullptr;  // recs.data(), room recs.size()
  std::size_t room = 0;
#if defined(__GNUC__) || defined(__clang__)
  __attribute__((noinline))
#endif
  void
  grow() {
    recs.resize(recs.empty() ? 1024 : 2 * recs.size());
    data = recs.data();
    room = recs.size();
  }

  void clear() {
    size = 0;
    args.clear();
    other = false;
  }

  // Plays the events back into a collector, as they came.
  void replay(Collector& c) const {
    std::vector<tav_arg> list;
    for (std::size_t i = 0; i < size; ++i) {
      const Rec& r = recs[i];
      switch (r.kind) {
        case kBegin: c(tav::sequence_begin{}); break;
        case kEnd: c(tav::sequence_end{}); break;
        case kNote: c(r.note); break;
        case kChordBegin: c(tav::chord_begin{r.p}); break;
        case kVoice: c(tav::chord_voice{}); break;
        case kChordEnd: {
          tav_chord e{};
          e.voices = r.a;
          e.dots = r.d;
          e.duration = r.q;
          e.position = r.p;
          c(e);
          break;
        }
        case kTagStart: c(tav::tag_start{names[r.name], r.y, r.x, r.p}); break;
        case kTagAdd: {
          list.clear();
          for (int16_t k = 0; k < r.a; ++k) {
            const Arg& a = args[static_cast<std::size_t>(r.y + k)];
            list.push_back(tav_arg{a.type, a.name.c_str(), a.float_value, a.int_value,
                                   a.type == TAV_ARG_STRING ? a.string_value.c_str() : nullptr,
                                   a.unit.c_str()});
          }
          c(tav::tag_add{r.x, list.data(), r.a});
          break;
        }
        case kTagEnd: {
          tav_tag_end e{};
          e.tagno = r.x;
          e.position = r.p;
          e.before = r.q;
          c(e);
          break;
        }
      }
    }
  }
};

// x / d rounded to the nearest integer, halves upwards, for d > 0: Fraction::round of x/d.
inline int64_t roundScaled(int64_t x, int64_t d) {
  int64_t q = x / d, r = x % d;
  if (r < 0) {
    r += d;
    --q;
  }
  return r >= d - r ? q + 1 : q;
}

// The bounds of the integer time line: positions and lengths below 2^36 ticks in magnitude,
// ticks below 2^62 D-ths (D, the microseconds per quarter note, below 2^24), so that
// T + (X - P) * D never overflows. Beyond them the Document's writer, with its fractions,
// takes the sequence.
constexpr int64_t kLineTicks = int64_t{1} << 36;
constexpr int64_t kLineScaled = int64_t{1} << 62;
constexpr int64_t kLineMicroseconds = int64_t{1} << 40;  // times ppqn (< 2^15): below 2^55

// The ticks of n/d at k per whole note when that is a whole number below kLineTicks, for any
// 64-bit terms (a note's length): reduced first when d does not divide k.
bool wholeTicksSlow(int64_t num, int64_t den, int64_t k, int64_t* out) {
  if (den <= 0) return false;
  if (k % den != 0) {
    int64_t a = num < 0 ? -num : num, b = den;
    while (b) {
      int64_t r = a % b;
      a = b;
      b = r;
    }
    if (a > 1) {
      num /= a;
      den /= a;
    }
    if (k % den != 0) return false;
  }
  if (num <= -kLineTicks || num >= kLineTicks) return false;
  int64_t v = num * (k / den);  // below 2^36 * 2^17
  if (v <= -kLineTicks || v >= kLineTicks) return false;
  *out = v;
  return true;
}

// A tick of the time line, in D-ths, within its bound.
inline bool onLine(int64_t v, int64_t* out) {
  if (v <= -kLineScaled || v >= kLineScaled) return false;
  *out = v;
  return true;
}

// A note event of a streamed track: a note-on (with its velocity) or a note-off.
struct NoteEvent {
  int64_t tick;
  uint8_t key, velocity;
};

// Puts v in order of ticks, keeping the order of equal ones (which is the order the notes
// came in, their serial numbers): by insertion while each lies at most kNearby places away.
void sortByTick(NoteEvent* v, std::size_t size) {
  auto earlier = [](const NoteEvent& a, const NoteEvent& b) { return a.tick < b.tick; };
  for (std::size_t i = 1; i < size; ++i) {
    if (!(v[i].tick < v[i - 1].tick)) continue;
    NoteEvent x = v[i];
    std::size_t j = i;
    for (; j > 0 && x.tick < v[j - 1].tick; --j) {
      if (i - j >= kNearby) {
        v[j] = x;
        std::stable_sort(v, v + size, earlier);
        return;
      }
      v[j] = v[j - 1];
    }
    v[j] = x;
  }
}

// The time line of a sequence as its events come: where each note starts and ends, where
// each tag stands, as step() would place them, in integers. A tick is held in `scale`-ths:
// whole ticks (scale 1) until a note lasts real time, then D-ths (D the microseconds per
// quarter note of the opening tempo, which hold for every track made one by one), the values
// so far multiplied by D. `ok` turns false for what the integer line cannot hold: the
// sequence is then made from its Document.
// A note after the first hairpin of its sequence: what its velocity needs.
struct RampNote {
  uint64_t order;  // the Document's event order (within the sequence)
  int64_t endX;    // where it ends as a position, in ticks
  int64_t event;   // its note events' index, -1 for none
};
struct LineTag {
  uint32_t rec;       // its kTagStart record
  int32_t args = -1;  // its last kTagAdd record, -1 none
  TagRole role;
  bool closed = false;
  int64_t startX = 0, endX = 0;   // positions in ticks
  int64_t tick = 0, reached = 0;  // an item's place and its track's latest step tick
  uint64_t order = 0, endOrder = 0;
};
struct Timed {
  int64_t event;  // its note events' index, -1 for none (a rest)
  int64_t start, end;
};

class TimeLine {
 public:
  TimeLine(int64_t ticksPerWhole, int64_t tempo, int64_t ppqn, int velocity)
      : k_(ticksPerWhole),
        d_(tempo),
        ppqn_(ppqn),
        velocity_(static_cast<uint8_t>(velocity)),
        mul_(ticksPerWhole) {}

  // The note events in the order of the notes, velocities before the hairpins: ons[i] and
  // offs[i] are a note's, those of a note that came to nothing marked kDropped.
  std::vector<NoteEvent> ons, offs;
  std::size_t events = 0;
  bool onsSorted = true, offsSorted = true;  // each in order of ticks as made
  std::size_t dropped = 0;
  std::vector<RampNote> rampNotes;  // every note after the first hairpin began
  bool ramped = false;
  // What streamLog adds to the report when it makes the track.
  uint64_t clampedKeys = 0, zeroLength = 0, beforeStart = 0, beyondLimit = 0;
  std::vector<LineTag> tags;
  int64_t T = 0;       // the cursor's tick
  int64_t scale = 1;   // ticks are held in scale-ths
  bool ok = false;     // a sequence from its start, everything so far on the integer line
  bool timed = false;  // a note lasts real time
  bool inChord = false;

  static constexpr uint8_t kDropped = 0xFF;  // a key no note event has

  void reset() {
    events = 0;
    onsSorted = offsSorted = true;
    dropped = 0;
    rampNotes.clear();
    ramped = false;
    clampedKeys = zeroLength = beforeStart = beyondLimit = 0;
    tags.clear();
    open_.clear();
    timers_.clear();
    T = P_ = 0;
    reached_ = INT64_MIN;  // below every tick: the first step's is the latest
    scale = 1;
    ok = false;  // until the sequence begins
    timed = inChord = false;
    order_ = 1;  // the sequence's start is 0
  }
  bool closed() const noexcept { return !inChord && open_.empty(); }

  void note(const tav_note& e) {
    int64_t X;
    if (!ticks(e.position, &X) || !length(e.duration, e.dots)) {
      ok = false;
      return;
    }
    int64_t L = lastL_;
    uint64_t order = order_++;
    int64_t at;
    if (inChord) {
      at = cAt_;
    } else {
      if (!advance(T, X - P_, &at)) return fail();
      reach(at);
    }
    int64_t end = at;  // where it ends now: a note that lasts real time ends later
    bool timer = false;
    if (e.absolute) {
      Fraction us = Fraction::mul(
          Fraction::mul(effective_length(e.duration, e.dots), Fraction(1000)), Fraction(1000));
      if (us.sign() > 0) {
        if (!us.is_integer() || us.num() >= kLineMicroseconds) return fail();
        if (scale == 1) {
          if (!rescale() || at <= -kLineTicks || at >= kLineTicks) return fail();
          at *= d_;
          end = at;
        }
        int64_t last;
        if (!onLine(at + us.num() * ppqn_, &last)) return fail();
        timed = timer = true;
        timers_.push_back({-1, at, last});
      }
    } else if (scale == 1) {
      end = at + L;
    } else if (!onLine(at + L * scale, &end)) {
      return fail();
    }
    int64_t event = -1;
    if (e.pitch_class >= 0) {  // sounding
      int32_t key = 12 * (int32_t{e.octave} + 4) + e.pitch_class + e.accidentals;
      if (key < 0 || key > 127) ++clampedKeys;
      auto k = static_cast<uint8_t>(key < 0 ? 0 : key > 127 ? 127 : key);
      if (timer) event = timers_.back().event = pending(k);
      else event = noteEvents(at, end, k);
    }
    if (ramped) rampNotes.push_back({order, X + L, event});
    if (inChord) {
      plainEnd_ = std::max(plainEnd_, end);
      if (L > 0) cEndX_ = std::max(cEndX_, cX_ + L);
      return;
    }
    if (timer) {
      const Timed m = timers_.back();
      timers_.clear();
      finish(m);
      end = std::max(end, m.end);
      reach(end);
    }
    T = end;
    P_ = X + L;
  }

  void chordBegin(tav_frac position) {
    if (inChord || !ticks(position, &cX_) || !advance(T, cX_ - P_, &cAt_)) return fail();
    ++order_;
    reach(cAt_);
    cEndX_ = cX_;
    plainEnd_ = cAt_;
    inChord = true;
  }

  void chordEnd() {
    if (!inChord) return;
    ++order_;
    int64_t e = plainEnd_;
    if (!timers_.empty()) {
      for (const Timed& m : timers_) {
        finish(m);
        e = std::max(e, m.end);
      }
      timers_.clear();
      reach(e);
    }
    T = e;
    P_ = cEndX_;
    inChord = false;
  }

  void tagStart(tav_frac position, int32_t tagno, TagRole role, uint32_t rec) {
    int32_t at = -1;
    if (role != TagRole::none) {
      LineTag g;
      g.rec = rec;
      g.role = role;
      g.order = order_;
      if (!ticks(position, &g.startX)) return fail();
      if (role == TagRole::hairpin) ramped = true;
      if (role == TagRole::item) {
        bool placed =
            inChord ? advance(cAt_, g.startX - cX_, &g.tick) : advance(T, g.startX - P_, &g.tick);
        if (!placed) return fail();
        if (!inChord) reach(g.tick);
        g.reached = reached_;
      }
      at = static_cast<int32_t>(tags.size());
      tags.push_back(g);
    }
    ++order_;
    open_.push_back({tagno, at});
  }

  void tagAdd(int32_t tagno, uint32_t rec) {
    for (std::size_t j = open_.size(); j-- > 0;) {
      if (open_[j].first != tagno) continue;
      if (open_[j].second >= 0) tags[static_cast<std::size_t>(open_[j].second)].args = int32_t(rec);
      return;
    }
  }

  void tagEnd(int32_t tagno, tav_frac position) {
    for (std::size_t j = open_.size(); j-- > 0;) {
      if (open_[j].first != tagno) continue;
      if (open_[j].second >= 0) {
        LineTag& g = tags[static_cast<std::size_t>(open_[j].second)];
        g.closed = true;
        g.endOrder = order_;
        if (g.role == TagRole::hairpin && !ticks(position, &g.endX)) return fail();
      }
      ++order_;
      if (j + 1 == open_.size()) open_.pop_back();  // the innermost, as a rule
      else open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(j));
      return;
    }
  }

 private:
  void fail() { ok = false; }
  void reach(int64_t v) { reached_ = std::max(reached_, v); }
  // The ticks of a position of the reader: below 2^48 (a 32-bit numerator times at most
  // 2^17); the last denominator's multiplier kept, most positions have the one before.
  bool ticks(tav_frac f, int64_t* out) {
    if (f.den == den_) {
      *out = int64_t{f.num} * mul_;
      return true;
    }
    if (f.den > 0 && k_ % f.den == 0) {
      den_ = f.den;
      mul_ = k_ / f.den;
      *out = int64_t{f.num} * mul_;
      return true;
    }
    return wholeTicksSlow(f.num, f.den, k_, out);
  }
  // base + dx ticks, in scale-ths: in whole ticks every value is below 2^50 and needs no
  // bound; in D-ths dx must be below kLineTicks and the sum on the line.
  bool advance(int64_t base, int64_t dx, int64_t* out) const {
    if (scale == 1) {
      *out = base + dx;
      return true;
    }
    if (dx <= -kLineTicks || dx >= kLineTicks) return false;
    return onLine(base + dx * scale, out);
  }
  // From whole ticks to D-ths: false when a tick so far is not below kLineTicks (so that the
  // products stay below 2^60).
  bool rescale() {
    auto small = [](int64_t v) { return v > -kLineTicks && v < kLineTicks; };
    bool stepped = reached_ != INT64_MIN;
    if (!small(T) || (stepped && !small(reached_)) || !small(cAt_) || !small(plainEnd_))
      return false;
    for (const LineTag& g : tags)
      if (!small(g.tick) || !small(g.reached)) return false;
    scale = d_;
    T *= d_;
    if (stepped) reached_ *= d_;
    cAt_ *= d_;
    plainEnd_ *= d_;
    for (LineTag& g : tags) {
      g.tick *= d_;
      g.reached *= d_;
    }
    return true;
  }
  // A tick in scale-ths rounded to the nearest tick, before 0 moved to 0 (and counted).
  int64_t rounded(int64_t x) {
    int64_t r = scale == 1 ? x : roundScaled(x, scale);
    if (r < 0) {
      ++beforeStart;
      return 0;
    }
    return r;
  }
  // Room for a note's events.
  std::size_t slot() {
    if (events + 1 >= eventRoom_) {  // and one behind the last
      ons.resize(2 * events + 1024);
      offs.resize(ons.size());
      eventRoom_ = ons.size();
    }
    return events++;
  }
  // A note's events from its start and end; -1 when it makes none (counted).
  int64_t noteEvents(int64_t start, int64_t end, uint8_t key) {
    int64_t a = rounded(start), b = rounded(end);
    if (a >= b) {
      ++zeroLength;
      return -1;
    }
    if (a > kMidiMaxTick) {
      ++beyondLimit;
      return -1;
    }
    if (b > kMidiMaxTick) {
      ++beyondLimit;
      b = kMidiMaxTick;
    }
    std::size_t i = slot();
    if (i && a < ons[i - 1].tick) onsSorted = false;
    if (i && b < offs[i - 1].tick) offsSorted = false;
    ons[i] = {a, key, velocity_};
    offs[i] = {b, key, 64};
    return static_cast<int64_t>(i);
  }
  // The events of a note that lasts real time, its end still to come (finish): in their place
  // among the notes.
  int64_t pending(uint8_t key) {
    std::size_t i = slot();
    onsSorted = offsSorted = false;  // sorted at the end, whatever its ticks
    ons[i] = {0, key, velocity_};
    offs[i] = {0, key, 64};
    return static_cast<int64_t>(i);
  }
  void finish(const Timed& m) {
    if (m.event < 0) return;
    auto i = static_cast<std::size_t>(m.event);
    int64_t a = rounded(m.start), b = rounded(m.end);
    bool keep = true;
    if (a >= b) {
      ++zeroLength;
      keep = false;
    } else if (a > kMidiMaxTick) {
      ++beyondLimit;
      keep = false;
    } else if (b > kMidiMaxTick) {
      ++beyondLimit;
      b = kMidiMaxTick;
    }
    if (!keep) {
      ons[i].key = offs[i].key = kDropped;
      ++dropped;
      return;
    }
    ons[i].tick = a;
    offs[i].tick = b;
  }

  // lastL_: the ticks of the effective length of a written duration, most often the one
  // before.
  bool length(tav_frac written, int16_t dots) {
    if (written.num == lastWritten_.num && written.den == lastWritten_.den && dots == lastDots_)
      return lastOk_;
    uint32_t h = static_cast<uint32_t>(written.num) * 7u + static_cast<uint32_t>(written.den) * 3u +
                 static_cast<uint32_t>(dots);
    Length& c = lengths_[h % kLengths];
    if (!(c.set && written.num == c.written.num && written.den == c.written.den &&
          dots == c.dots)) {
      c.set = true;
      c.written = written;
      c.dots = dots;
      Fraction len = effective_length(written, dots);
      c.ok = wholeTicksSlow(len.num(), len.den(), k_, &c.ticks);
    }
    lastWritten_ = written;
    lastDots_ = dots;
    lastL_ = c.ticks;
    lastOk_ = c.ok;
    return lastOk_;
  }
  // The lengths of the written durations met, by their terms.
  struct Length {
    bool set = false, ok = false;
    tav_frac written{0, 0};
    int16_t dots = 0;
    int64_t ticks = 0;
  };
  static constexpr std::size_t kLengths = 32;
  Length lengths_[kLengths];

  int64_t k_, d_, ppqn_;
  uint8_t velocity_;  // before any hairpin
  int64_t P_ = 0;     // the cursor's position, in ticks
  int64_t reached_ = INT64_MIN;
  int64_t cX_ = 0, cAt_ = 0, cEndX_ = 0, plainEnd_ = 0;  // the open chord
  uint64_t order_ = 1;
  int64_t den_ = 1, mul_;                          // the last denominator of ticks() and k_ / den_
  std::size_t eventRoom_ = 0;                      // ons.size()
  std::vector<std::pair<int32_t, int32_t>> open_;  // open tags: tagno, index in tags or -1
  std::vector<Timed> timers_;
  tav_frac lastWritten_{0, 0};
  int16_t lastDots_ = -1;
  int64_t lastL_ = 0;
  bool lastOk_ = false;
};

class Writer {
 public:
  Writer(const MidiOptions& o, MidiReport& r)
      : opt_(o),
        rep_(r),
        K_(int64_t{4} * o.ppqn),
        k_(int64_t{4} * o.ppqn),
        tempo_(tempoOf(o.tempo) ? tempoOf(o.tempo) : 500000, o.ppqn) {}

  // The whole document: its tracks in time order together.
  std::string run(const Document& doc);

  // One sequence after another: the track of sequence `index`, made on its own and appended
  // to out. Right when no track waits on a tempo that another one sets (see streamed()).
  void streamTrack(const Sequence& s, std::size_t index, std::string& out);
  // The same from a sequence's events as the reader gave them (SequenceLog), without a
  // Document; false, with nothing done, when the log holds what only streamTrack handles.
  // The track is left in the writer's room, until the next call.
  bool streamLog(const SequenceLog& log, TimeLine& line, std::size_t index,
                 std::string_view* track);
  // The microseconds per quarter note before any \\tempo.
  int64_t openingTempo() const { return tempo_.changes().begin()->second; }
  // After the last streamTrack: the header and track 0, for `count` tracks.
  std::string streamHead(std::size_t count);
  // Whether the tracks made one by one are those of the time order: false when a tempo was
  // set and a note lasts real time, so that a track may depend on another's tempo.
  bool streamed() const noexcept { return !(setTempo_ && timed_); }

 private:
  void prepare(Track& t, const Sequence& s);
  Fraction keyOf(const Track& t) const;
  Fraction waitEnd(const Track& t) const;
  void step(Track& t);
  void finishTrack(Track& t, std::string& out);
  std::string head(std::size_t count);
  void setTempo(Fraction tick, uint32_t us);
  void signature(Fraction tick, std::string bytes);
  void finishWait(Track& t);
  void tagAt(Track& t, const Tag& g, Fraction tick);
  void velocities(const Track& t, std::vector<int>& v) const;
  void noteEvents(Track& t, std::size_t channel);
  void marks(const Track& t, std::vector<Marks>& m) const;
  void ties(const Track& t, std::vector<int32_t>& joinedTo) const;
  void tempoRamps(const Track& t);
  std::vector<Event> conductorTempos(std::vector<std::string>& metas);
  int64_t roundTick(Fraction x);

  // Stretches of time whose tempo is scaled (a fermata, an accelerando): from tick a to b
  // the microseconds per quarter note are multiplied by factor, or ramped to it in steps.
  struct Stretch {
    int64_t a, b;
    double factor;
    bool ramp;
  };
  std::vector<Stretch> stretches_;
  // The vocabulary's entry of each tag name met so far (nullptr for an unknown name).
  // Keyed by the writer's own copy of the name: a streamed sequence's names go with it.
  mutable std::unordered_map<std::string_view, const TagInfo*> infos_;
  mutable std::deque<std::string> names_;

  const MidiOptions& opt_;
  MidiReport& rep_;
  Fraction K_;  // ticks per whole note
  int64_t k_;   // the same, at most 4 * 32767 < 2^17
  Fraction tickAt(Fraction a, Fraction x, Fraction p) const;
  Fraction tickOfFractions(Fraction a, Fraction x, Fraction p) const;
  TempoMap tempo_;
  std::vector<Track> tracks_;
  // The tracks by the tick of their next step (then by number), the earliest on top. A track
  // whose key changes is entered again; its older entry, of an older generation, is skipped.
  struct Queued {
    Fraction key;
    std::size_t track;
    uint64_t generation;
  };
  struct Later {
    bool operator()(const Queued& a, const Queued& b) const noexcept {
      int c = Fraction::compare(a.key, b.key);
      return c != 0 ? c > 0 : a.track > b.track;
    }
  };
  std::priority_queue<Queued, std::vector<Queued>, Later> queue_;
  void enqueue(std::size_t i) {
    Track& t = tracks_[i];
    t.key = keyOf(t);
    queue_.push({t.key, i, ++t.generation});
  }
  std::set<std::size_t> waiting_;
  std::size_t current_ = SIZE_MAX;
  std::vector<Signature> signatures_;
  uint64_t serial_ = 0;
  int64_t end_ = 0;  // where the longest track made so far ends

  // Made one track after another, the tempos and signatures are kept with their place in
  // the time order of all tracks: by the latest tick their track had reached (the queue
  // takes the earliest track first, so a track's step comes after every step of the other
  // tracks below that tick), then by track, then in the order made. They are applied in that
  // order at the end.
  struct Pending {
    Fraction reached;  // the latest step tick of its track up to it
    std::size_t track;
    uint64_t serial;  // within the track
    Fraction tick;
    uint32_t us;  // a tempo; 0 for a signature
    std::string bytes;
  };
  bool streaming_ = false;
  std::vector<Pending> pending_;
  Fraction reached_;  // of the track being made
  std::size_t streamed_ = 0;
  bool setTempo_ = false, timed_ = false;
  // The meta events of the signatures met, by name and arguments (signatureKey_); none for
  // arguments that are no signature.
  std::unordered_map<std::string, std::optional<std::string>> signatureBytes_;
  std::string signatureKey_;
  static constexpr std::size_t kSignatureCache = 4096;  // entries at most: a file of ever new
                                                        // signatures makes no large table
  // The room streamLog writes a track in (not filled beforehand), kept from one sequence to
  // the next: at least `size` bytes, the first `keep` kept.
  std::unique_ptr<char[]> track_;
  std::size_t trackRoom_ = 0;
  char* room(std::size_t keep, std::size_t size) {
    if (size > trackRoom_) {
      std::size_t n = std::max(size, 2 * trackRoom_);
      std::unique_ptr<char[]> more(new char[n]);
      if (keep) std::memcpy(more.get(), track_.get(), keep);
      track_ = std::move(more);
      trackRoom_ = n;
    }
    return track_.get();
  }
};

void Writer::setTempo(Fraction tick, uint32_t us) {
  setTempo_ = true;
  if (streaming_) {
    pending_.push_back({reached_, streamed_, pending_.size(), tick, us, std::string()});
    return;
  }
  tempo_.set(tick, us);
  // Whatever lasts real time in the other tracks now ends elsewhere.
  for (std::size_t w : waiting_) {
    if (w == current_) continue;
    enqueue(w);
  }
}

void Writer::signature(Fraction tick, std::string bytes) {
  if (streaming_) {
    pending_.push_back({reached_, streamed_, pending_.size(), tick, 0, std::move(bytes)});
    return;
  }
  signatures_.push_back({tick, std::move(bytes), serial_++});
}

void Writer::prepare(Track& t, const Sequence& s) {
  t.seq = &s;
  // Notes, chords and tags each come in document order: merged, not sorted.
  std::vector<Item> notes, chords, tags;
  notes.reserve(s.notes.size());
  for (std::size_t i = 0; i < s.notes.size(); ++i)
    if (s.notes[i].chord < 0)
      notes.push_back({Item::kNote, static_cast<int32_t>(i), s.notes[i].order});
  chords.reserve(s.chords.size());
  for (std::size_t i = 0; i < s.chords.size(); ++i)
    chords.push_back({Item::kChord, static_cast<int32_t>(i), s.chords[i].order});
  for (std::size_t i = 0; i < s.tags.size(); ++i) {
    if (isItem(midi_action(s.tags[i].name)))
      tags.push_back({Item::kTag, static_cast<int32_t>(i), s.tags[i].order});
  }
  auto earlier = [](const Item& x, const Item& y) { return x.order < y.order; };
  std::vector<Item> events(notes.size() + chords.size());
  std::merge(notes.begin(), notes.end(), chords.begin(), chords.end(), events.begin(), earlier);
  t.items.resize(events.size() + tags.size());
  std::merge(events.begin(), events.end(), tags.begin(), tags.end(), t.items.begin(), earlier);
  t.start.assign(s.notes.size(), Fraction());
  t.end.assign(s.notes.size(), Fraction());
  t.chordStart.assign(s.chords.size(), Fraction());
}

// a + (x - p) * K_: the tick of position x for a track at tick a and position p. In 64-bit
// integers when that is the exact value: a whole, the denominators of x and p dividing K_, and
// the numerators below 2^31, so that each product is below 2^48 and the sum below 2^63 (the
// fractions would hold the same whole number); otherwise with the fractions.
inline Fraction Writer::tickAt(Fraction a, Fraction x, Fraction p) const {
  constexpr int64_t kTerm = int64_t{1} << 31, kTick = int64_t{1} << 62;
  if (a.is_integer() && a.num() > -kTick && a.num() < kTick && k_ % x.den() == 0 &&
      k_ % p.den() == 0 && x.num() > -kTerm && x.num() < kTerm && p.num() > -kTerm &&
      p.num() < kTerm)
    return Fraction(a.num() + x.num() * (k_ / x.den()) - p.num() * (k_ / p.den()));
  return tickOfFractions(a, x, p);
}

// Out of line, so that the integer path above stays small enough to be inlined.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((noinline))
#endif
Fraction
Writer::tickOfFractions(Fraction a, Fraction x, Fraction p) const {
  return a + (x - p) * K_;
}

// The tick of the track's next step: the end of what it waits for, or its next item's place.
Fraction Writer::keyOf(const Track& t) const {
  if (t.waiting) return waitEnd(t);
  const Item& it = t.items[t.next];
  const Sequence& s = *t.seq;
  if (it.kind == Item::kNote) return tickAt(t.T, s.notes[it.index].start, t.P);
  if (it.kind == Item::kChord) return tickAt(t.T, s.chords[it.index].start, t.P);
  return tickAt(t.T, s.tags[it.index].start, t.P);
}

Fraction Writer::waitEnd(const Track& t) const {
  Fraction e = t.plainEnd;
  for (const Timer& m : t.timers) e = max(e, tempo_.advance(m.start, m.us));
  return e;
}

void Writer::finishWait(Track& t) {
  Fraction e = t.plainEnd;
  for (const Timer& m : t.timers) {
    t.end[m.note] = tempo_.advance(m.start, m.us);
    e = max(e, t.end[m.note]);
  }
  t.timers.clear();
  t.waiting = false;
  t.P = t.afterP;
  t.T = e;
}

// One note's time: its end now, or a timer when it lasts real time. The track's key is its
// keyOf, taken since its last step.
void Writer::step(Track& t) {
  if (t.waiting) {
    finishWait(t);
    return;
  }
  const Sequence& s = *t.seq;
  const Item it = t.items[t.next++];
  auto place = [&](int32_t n, Fraction at) {
    const Note& note = s.notes[n];
    t.start[n] = at;
    if (note.absolute) {
      Fraction us = note.milliseconds() * Fraction(1000);
      if (us.sign() > 0) {
        timed_ = true;
        t.timers.push_back({n, at, us});
        t.end[n] = at;  // until the timer ends
        return at;
      }
      t.end[n] = at;  // no time at all
      return at;
    }
    t.end[n] = tickAt(at, note.length, Fraction());
    return t.end[n];
  };
  if (it.kind == Item::kNote) {
    const Note& note = s.notes[it.index];
    Fraction at = t.key;  // tickAt(t.T, note.start, t.P), as keyOf found
    t.plainEnd = place(it.index, at);
    t.afterP = note.end;
  } else if (it.kind == Item::kChord) {
    const Chord& c = s.chords[it.index];
    Fraction at = t.key;  // tickAt(t.T, c.start, t.P)
    t.chordStart[it.index] = at;
    t.plainEnd = at;
    for (int32_t k = 0; k < c.note_count; ++k) {
      Fraction e = place(c.first_note + k, at);
      t.plainEnd = max(t.plainEnd, e);
    }
    t.afterP = c.end;
    // The chord's own tags, placed from its start, now: a tempo among them may be needed by
    // a note that lasts real time, in this chord or in another track.
    while (t.next < t.items.size() && t.items[t.next].kind == Item::kTag &&
           s.tags[t.items[t.next].index].chord == it.index) {
      const Tag& g = s.tags[t.items[t.next++].index];
      tagAt(t, g, tickAt(at, g.start, c.start));
    }
  } else {
    const Tag& g = s.tags[it.index];
    Fraction at = g.chord >= 0 ? tickAt(t.chordStart[g.chord], g.start, s.chords[g.chord].start)
                               : tickAt(t.T, g.start, t.P);
    tagAt(t, g, at);
    return;
  }
  if (!t.timers.empty()) {
    t.waiting = true;
  } else {
    t.P = t.afterP;
    t.T = t.plainEnd;
  }
}

// The meta event of a \\meter or \\key; none when its arguments are no signature.
std::optional<std::string> signatureOf(const Tag& g) {
  if (midi_action(g.name) == MidiAction::meter) {
    // The vocabulary gives beats of 1 to 255 and a unit of a power of two up to 128.
    std::optional<TimeSignature> m = time_signature(g);
    if (!m) return std::nullopt;
    int dd = 0;
    while ((int32_t{1} << dd) < m->unit) ++dd;
    std::string d;
    d += static_cast<char>(m->beats);
    d += static_cast<char>(dd);
    d += static_cast<char>(std::max(1, 96 >> std::min(dd, 7)));
    d += static_cast<char>(8);
    return meta(0x58, d);
  }
  std::optional<KeySignature> k = key_signature(g);
  if (!k) return std::nullopt;
  std::string d;
  d += static_cast<char>(static_cast<int8_t>(k->fifths));
  d += static_cast<char>(k->minor ? 1 : 0);
  return meta(0x59, d);
}

void Writer::tagAt(Track& t, const Tag& g, Fraction tick) {
  MidiAction action = midi_action(g.name);
  if (action == MidiAction::tempo) {
    std::optional<double> bpm = tempo_bpm(g);
    uint32_t us = bpm ? tempoOf(*bpm) : 0;
    if (!us) {
      ++rep_.ignored_tags;
      return;
    }
    setTempo(tick, us);
  } else if (action == MidiAction::meter || action == MidiAction::key) {
    std::optional<std::string> bytes = signatureOf(g);
    if (!bytes) {
      ++rep_.ignored_tags;
      return;
    }
    signature(tick, std::move(*bytes));
  } else if (action == MidiAction::instrument) {
    const Arg* a = g.arg(0);
    int64_t at = roundTick(tick);
    if (a && a->type == TAV_ARG_STRING) {
      if (!t.named) {
        t.named = true;
        t.events.push_back(metaEvent(0, kMeta, t.serial++, t.metas, meta(0x03, a->string_value)));
      } else if (at <= kMidiMaxTick) {
        t.events.push_back(metaEvent(at, kMeta, t.serial++, t.metas, meta(0x04, a->string_value)));
      }
    }
    // A General MIDI instrument: its program, before the notes at the same tick.
    if (std::optional<int> p = instrument_program(g); p && at <= kMidiMaxTick) {
      t.events.push_back(
          channelEvent(at, kMeta, t.serial++, static_cast<uint8_t>(0xC0 | t.channel), *p - 1));
    }
  } else if (action == MidiAction::title || action == MidiAction::composer ||
             action == MidiAction::mark || action == MidiAction::text) {
    const Arg* a = g.arg(0);
    if (!a || a->type != TAV_ARG_STRING) return;
    bool head = action == MidiAction::title || action == MidiAction::composer;
    int64_t at = head ? 0 : roundTick(tick);
    if (at > kMidiMaxTick) return;
    if (action == MidiAction::text) {
      t.events.push_back(metaEvent(at, kMeta, t.serial++, t.metas, meta(0x01, a->string_value)));
    } else {
      uint8_t type = action == MidiAction::title ? 0x03 : action == MidiAction::mark ? 0x06 : 0x01;
      signature(Fraction(at), meta(type, a->string_value));
    }
  }
}

// The velocity of every note of the track (0 for those that do not sound): the loudness
// in force, ramped through a \\cresc or \\dim, raised by an accent.
void Writer::velocities(const Track& t, std::vector<int>& v) const {
  const Sequence& s = *t.seq;
  v.assign(s.notes.size(), 0);
  // A hairpin: the notes it ramps, from the velocity before it to its target.
  struct Ramp {
    uint64_t from, to;  // event orders: the notes between them are ramped
    Fraction a, b;      // where it starts and ends
    int direction;
    double target;  // a level, or < 0: a step away
    int v0 = 0, v1 = 0;
    bool started = false;
  };
  std::vector<Ramp> ramps;
  for (std::size_t k = 0; k < s.tags.size(); ++k) {
    const Tag& g = s.tags[k];
    int dir = 0;
    bool pair = false;
    if (!isHairpin(g, &dir, &pair)) continue;
    const Tag* end =
        pair ? endOf(s, k, dir > 0 ? MidiAction::crescendoEnd : MidiAction::diminuendoEnd)
             : nullptr;
    Ramp r;
    r.from = g.order;
    r.to = pair ? (end ? end->order : UINT64_MAX) : g.end_order;
    r.a = g.start;
    r.b = pair ? (end ? end->start : s.notes.empty() ? g.start : s.notes.back().end) : g.end;
    r.direction = dir;
    TagValues tv = read_args(g);
    const Value* to = tv.get("to");
    r.target = to && to->given ? to->number : -1;
    ramps.push_back(r);
  }
  int following = opt_.velocity;
  std::size_t g = 0, next = 0;
  for (std::size_t i = 0; i < s.notes.size(); ++i) {
    const Note& n = s.notes[i];
    for (; g < s.tags.size() && s.tags[g].order < n.order; ++g) {
      const Tag& tag = s.tags[g];
      if (isIntensity(tag) && !tag.holds_events()) {
        if (int vel = velocityOf(tag)) following = vel;
      }
    }
    const Ramp* in = rampAt(ramps, next, n.order, following);
    int vel = following;
    if (in) {
      Fraction len = in->b - in->a;
      Fraction p = len.sign() > 0 ? (n.end - in->a) / len : Fraction(1);
      p = min(Fraction(1), max(Fraction(), p));
      // Between v0 and v1, both 1 to 127: never negative.
      vel = static_cast<int>(roundedHalfUp(in->v0 + (in->v1 - in->v0) * p.to_double()));
      vel = std::min(127, std::max(1, vel));
    }
    for (int32_t k = n.tag; k >= 0; k = s.tags[k].parent) {
      const Tag& tag = s.tags[k];
      if (isIntensity(tag) && tag.holds_events()) {
        if (int r = velocityOf(tag)) {
          vel = r;
          break;
        }
      }
    }
    v[i] = vel;
  }
  for (const Tag& tag : s.tags)
    if (isIntensity(tag) && !velocityOf(tag)) ++rep_.ignored_tags;
}

// The articulations, ornaments, ottava lines and cues each note is marked with.
void Writer::marks(const Track& t, std::vector<Marks>& m) const {
  const Sequence& s = *t.seq;
  m.assign(s.notes.size(), Marks());
  for (const Tag& g : s.tags) {
    auto cached = infos_.find(g.name);
    if (cached == infos_.end()) {
      names_.emplace_back(g.name);
      cached = infos_.emplace(names_.back(), find_tag(g.name)).first;
    }
    const TagInfo* info = cached->second;
    if (!info) continue;
    // By the canonical entry: an alias marks as its tag does.
    MidiAction action = midi_action(canonical(*info));
    if (!isMark(action)) continue;
    TagValues v = read_args(g);
    for (int32_t k : notesOf(s, g)) {
      Marks& x = m[static_cast<std::size_t>(k)];
      if (action == MidiAction::staccato) x.staccato = true;
      else if (action == MidiAction::marcato) x.marcato = true;
      else if (action == MidiAction::accent) x.accent = true;
      else if (action == MidiAction::grace) x.grace = true;
      else if (action == MidiAction::cue) x.cue = true;
      else if (action == MidiAction::fermata) {
        x.fermata = true;
        x.fermataBy = std::max(x.fermataBy, v.number("by", 2));
      } else if (action == MidiAction::octave) {
        x.octaves += static_cast<int>(v.number("shift", 1));
      }
    }
  }
}

// For each note, the note it is tied on to (-1 none): a point \\tie joins the notes of the
// event before it to those of the same key in the event after it; a \\tie around notes
// joins each event inside to the next.
void Writer::ties(const Track& t, std::vector<int32_t>& joinedTo) const {
  const Sequence& s = *t.seq;
  joinedTo.assign(s.notes.size(), -1);
  // The notes of an event: a note outside chords, or all of a chord's.
  auto eventOf = [&](std::size_t i) {
    std::vector<int32_t> r;
    const Note& n = s.notes[i];
    if (n.chord < 0) {
      r.push_back(static_cast<int32_t>(i));
    } else {
      const Chord& c = s.chords[static_cast<std::size_t>(n.chord)];
      for (int32_t k = 0; k < c.note_count; ++k) r.push_back(c.first_note + k);
    }
    return r;
  };
  auto join = [&](const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    for (int32_t x : a)
      for (int32_t y : b) {
        const Note& p = s.notes[static_cast<std::size_t>(x)];
        const Note& q = s.notes[static_cast<std::size_t>(y)];
        if (p.sounding() && q.sounding() && p.key() == q.key() && joinedTo[x] < 0) joinedTo[x] = y;
      }
  };
  for (const Tag& g : s.tags) {
    if (midi_action(g.name) != MidiAction::tie || !g.closed) continue;
    if (!g.holds_events()) {
      // The last note before it and the first after it.
      auto after = std::upper_bound(s.notes.begin(), s.notes.end(), g.end_order,
                                    [](uint64_t o, const Note& n) { return o < n.order; });
      if (after == s.notes.begin() || after == s.notes.end()) continue;
      std::size_t bi = static_cast<std::size_t>(after - s.notes.begin());
      std::size_t ai = bi - 1;
      if (s.notes[ai].order > g.order) continue;
      if (g.chord >= 0) {
        // In a chord voice: the voice's note before it, to the first event after the chord.
        const Chord& c = s.chords[static_cast<std::size_t>(g.chord)];
        if (s.notes[ai].chord != g.chord || !c.closed) continue;
        auto next = std::upper_bound(s.notes.begin(), s.notes.end(), c.end_order,
                                     [](uint64_t o, const Note& n) { return o < n.order; });
        if (next == s.notes.end()) continue;
        join({static_cast<int32_t>(ai)}, eventOf(static_cast<std::size_t>(next - s.notes.begin())));
        continue;
      }
      join(eventOf(ai), eventOf(bi));
      continue;
    }
    std::vector<int32_t> inside = notesOf(s, g);
    std::vector<int32_t> prev;
    for (std::size_t k = 0; k < inside.size(); ++k) {
      std::size_t i = static_cast<std::size_t>(inside[k]);
      const Note& n = s.notes[i];
      const Note& before = s.notes[static_cast<std::size_t>(inside[k > 0 ? k - 1 : 0])];
      if (n.chord >= 0 && k > 0 && before.chord == n.chord) continue;  // the chord is taken
      std::vector<int32_t> cur = eventOf(i);
      if (!prev.empty()) join(prev, cur);
      prev = cur;
    }
  }
}

// The tempo ramps and fermatas of a track, as stretches of its ticks.
void Writer::tempoRamps(const Track& t) {
  const Sequence& s = *t.seq;
  auto span = [&](const std::vector<int32_t>& notes, int64_t* a, int64_t* b) {
    if (notes.empty()) return false;
    Fraction lo = t.start[static_cast<std::size_t>(notes[0])], hi = lo;
    for (int32_t k : notes) {
      lo = min(lo, t.start[static_cast<std::size_t>(k)]);
      hi = max(hi, t.end[static_cast<std::size_t>(k)]);
    }
    *a = std::max<int64_t>(0, lo.round());
    *b = std::min(kMidiMaxTick, hi.round());
    return *a < *b;
  };
  for (std::size_t k = 0; k < s.tags.size(); ++k) {
    const Tag& g = s.tags[k];
    bool faster = false, pair = false;
    if (isTempoRamp(g, &faster, &pair)) {
      const Tag* end =
          pair ? endOf(s, k, faster ? MidiAction::accelerandoEnd : MidiAction::ritardandoEnd)
               : nullptr;
      std::vector<int32_t> notes = pair ? notesBetween(s, g, end) : notesOf(s, g);
      int64_t a, b;
      if (!span(notes, &a, &b)) continue;
      TagValues v = read_args(g);
      // The factor on microseconds per quarter at the end: a target tempo is set against
      // the tempo in force where the ramp starts (a negative factor says so).
      const Value* to = v.get("to");
      double factor = to && to->given ? -to->number : faster ? 1 / 1.25 : 1 / 0.8;
      stretches_.push_back({a, b, factor, true});
    } else if (midi_action(g.name) == MidiAction::fermata) {
      TagValues v = read_args(g);
      int64_t a, b;
      if (span(notesOf(s, g), &a, &b)) stretches_.push_back({a, b, v.number("by", 2), false});
    }
  }
}

// Track 0's tempo events: the tempo map, scaled where a fermata holds or a ramp runs.
std::vector<Event> Writer::conductorTempos(std::vector<std::string>& metas) {
  std::map<int64_t, uint32_t> base;  // rounded tick -> microseconds per quarter
  for (const auto& [tick, us] : tempo_.changes()) {
    int64_t at = roundTick(tick);
    if (at > kMidiMaxTick) {
      ++rep_.beyond_limit;
      continue;
    }
    base[at] = us;
  }
  auto baseAt = [&](int64_t tick) {
    auto it = base.upper_bound(tick);
    return it == base.begin() ? base.begin()->second : std::prev(it)->second;
  };
  // Every tick where the scaled tempo may change.
  std::set<int64_t> ticks;
  for (const auto& [at, us] : base) ticks.insert(at);
  std::vector<std::pair<std::size_t, int>> steps;  // per stretch its step ticks
  for (const Stretch& st : stretches_) {
    ticks.insert(st.a);
    ticks.insert(st.b);
    if (st.ramp)
      for (int k = 1; k < kRampSteps; ++k) ticks.insert(st.a + (st.b - st.a) * k / kRampSteps);
  }
  std::vector<Event> out;
  uint32_t last = 0;
  for (int64_t tick : ticks) {
    double us = baseAt(tick);
    // Several sequences hold the same fermata or ramp the same passage: the longest fermata
    // and the first ramp count, never their product.
    double hold = 1;
    bool ramped = false;
    for (const Stretch& st : stretches_) {
      if (tick < st.a || tick >= st.b) continue;
      if (!st.ramp) {
        hold = std::max(hold, st.factor);
        continue;
      }
      if (ramped) continue;
      ramped = true;
      double endFactor = st.factor;
      if (endFactor < 0) endFactor = (60000000.0 / -endFactor) / baseAt(st.a);
      // Step k of kRampSteps (the first at the start) reaches (k + 1) / kRampSteps of the way.
      int64_t k = (tick - st.a) * kRampSteps / (st.b - st.a);
      us *= 1 + (endFactor - 1) * static_cast<double>(k + 1) / kRampSteps;
    }
    us *= hold;
    uint32_t v = us >= kMaxTempo ? kMaxTempo : std::max<uint32_t>(1, roundedHalfUp(us));
    if (v == last) continue;
    last = v;
    std::string d;
    putBig(d, v, 3);
    out.push_back(metaEvent(tick, kMeta, serial_++, metas, meta(0x51, d)));
  }
  return out;
}

int64_t Writer::roundTick(Fraction x) {
  int64_t r = x.round();
  if (r < 0) {
    ++rep_.before_start;
    return 0;
  }
  return r;
}

void Writer::noteEvents(Track& t, std::size_t channel) {
  const Sequence& s = *t.seq;
  std::vector<int> vel;
  velocities(t, vel);
  std::vector<Marks> mark;
  marks(t, mark);
  std::vector<int32_t> joinedTo;
  ties(t, joinedTo);
  std::vector<bool> joined(s.notes.size(), false);  // sounds as part of the note before
  for (int32_t to : joinedTo)
    if (to >= 0) joined[static_cast<std::size_t>(to)] = true;
  // Where each note begins to sound: after grace notes, the note they ornament starts as
  // soon as they have sounded.
  std::vector<Fraction> from(t.start);
  const Fraction graceLength = K_ / Fraction(kGraceDen);
  for (std::size_t i = 0; i + 1 < s.notes.size(); ++i) {
    if (!mark[i].grace || s.notes[i].chord >= 0) continue;
    Fraction sounded = min(t.end[i], t.start[i] + graceLength);
    std::size_t j = i + 1;
    if (!mark[j].grace && s.notes[j].chord < 0 && t.start[j] == t.end[i]) from[j] = sounded;
  }
  std::vector<Event> ons, offs;
  ons.reserve(s.notes.size());
  offs.reserve(s.notes.size());
  for (std::size_t i = 0; i < s.notes.size(); ++i) {
    const Note& n = s.notes[i];
    if (!n.sounding() || joined[i]) continue;
    const Marks& m = mark[i];
    if (m.cue) {  // printed, not played
      ++rep_.cued;
      continue;
    }
    int64_t key64 = n.key() + 12 * int64_t{m.octaves};
    if (key64 < 0 || key64 > 127) ++rep_.clamped_keys;
    Fraction start = from[i], end = t.end[i];
    // A tie carries the sound on to the end of the last note it joins.
    for (int32_t k = joinedTo[i]; k >= 0; k = joinedTo[static_cast<std::size_t>(k)]) {
      end = max(end, t.end[static_cast<std::size_t>(k)]);
      ++rep_.tied;
    }
    if (m.grace) end = min(end, start + graceLength);
    if (m.staccato) end = start + (end - start) * Fraction::of(1, 2);
    else if (m.marcato) end = start + (end - start) * Fraction::of(3, 4);
    int64_t a = roundTick(start), b = roundTick(end);
    if (a >= b) {
      ++rep_.zero_length;
      continue;
    }
    if (a > kMidiMaxTick) {
      ++rep_.beyond_limit;
      continue;
    }
    if (b > kMidiMaxTick) {
      ++rep_.beyond_limit;
      b = kMidiMaxTick;
    }
    int key = static_cast<int>(key64 < 0 ? 0 : key64 > 127 ? 127 : key64);
    int v = vel[i] + (m.marcato ? kMarcato : m.accent ? kAccent : 0);
    v = std::min(127, v);
    ons.push_back(
        channelEvent(a, kOn, t.serial++, static_cast<uint8_t>(0x90 | channel), key, v, key));
    offs.push_back(
        channelEvent(b, kOff, t.serial++, static_cast<uint8_t>(0x80 | channel), key, 64, key));
  }
  tempoRamps(t);
  // Unisons: a key sounds from the first of its overlapping notes to the last.
  // The meta events, the note-ons and the note-offs each come nearly in order: each sorted
  // (where it is not), then merged; the order is total, so this is the order of one sort.
  for (std::vector<Event>* v : {&t.events, &ons, &offs})
    if (!nearlySorted(*v)) std::sort(v->begin(), v->end(), before);
  t.events = merged(t.events, ons, offs);
  std::vector<Event>().swap(ons);
  std::vector<Event>().swap(offs);
  int sounding[128] = {};
  std::size_t kept = 0;
  for (const Event& e : t.events) {
    Class cls = e.cls();
    if (cls == kOn && sounding[e.key]++ > 0) {
      ++rep_.merged_unisons;
      continue;
    }
    if (cls == kOff && --sounding[e.key] > 0) continue;
    if (cls == kOn) ++rep_.notes;
    t.events[kept++] = e;
  }
  t.events.resize(kept);
}

std::string Writer::run(const Document& doc) {
  std::size_t count = doc.sequences.size();
  if (count > kMaxTracks - 1) {
    rep_.tracks_left_out = count - (kMaxTracks - 1);
    count = kMaxTracks - 1;
  }
  tracks_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t channel = i % 15;
    if (channel >= kPercussionChannel) ++channel;
    tracks_[i].channel = channel;
    prepare(tracks_[i], doc.sequences[i]);
    if (!tracks_[i].done()) {
      enqueue(i);
    }
  }
  // Time order across the tracks: a tempo is known before anything that lasts real time
  // passes it (only a track whose time runs backwards can bring one late).
  while (!queue_.empty()) {
    Queued q = queue_.top();
    queue_.pop();
    std::size_t i = q.track;
    Track& t = tracks_[i];
    if (q.generation != t.generation) continue;
    bool wasWaiting = t.waiting;
    current_ = i;
    step(t);
    current_ = SIZE_MAX;
    if (t.waiting) waiting_.insert(i);
    else if (wasWaiting) waiting_.erase(i);
    if (!t.done()) enqueue(i);
  }

  // The tracks' chunks, each made and its track's memory given back before the next.
  std::string tracks;
  for (std::size_t i = 0; i < count; ++i) {
    finishTrack(tracks_[i], tracks);
    tracks_[i] = Track();
  }
  tracks.insert(0, head(count));
  return tracks;
}

// The track's notes and its chunk, appended to out.
void Writer::finishTrack(Track& t, std::string& out) {
  noteEvents(t, t.channel);
  int64_t te = std::min(roundTick(t.T), kMidiMaxTick);
  for (const Event& e : t.events) te = std::max(te, e.tick);
  end_ = std::max(end_, te);
  trackChunk(out, t.events, t.metas, te);
}

void Writer::streamTrack(const Sequence& s, std::size_t index, std::string& out) {
  if (index >= kMaxTracks - 1) {
    ++rep_.tracks_left_out;
    return;
  }
  streaming_ = true;
  streamed_ = index;
  Track t;
  std::size_t channel = index % 15;
  if (channel >= kPercussionChannel) ++channel;
  t.channel = channel;
  prepare(t, s);
  bool first = true;
  while (!t.done()) {
    Fraction key = t.key = keyOf(t);
    if (first || Fraction::compare(key, reached_) > 0) reached_ = key;
    first = false;
    step(t);
  }
  finishTrack(t, out);
}

std::string Writer::streamHead(std::size_t count) {
  // Their order sorted, not they themselves (each holds its bytes); the serial numbers are
  // unique, so the order is total.
  std::vector<uint32_t> order(pending_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
  std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
    const Pending& a = pending_[x];
    const Pending& b = pending_[y];
    int c = Fraction::compare(a.reached, b.reached);
    if (c != 0) return c < 0;
    if (a.track != b.track) return a.track < b.track;
    return a.serial < b.serial;
  });
  for (uint32_t i : order) {
    Pending& p = pending_[i];
    if (p.us) tempo_.set(p.tick, p.us);
    else signatures_.push_back({p.tick, std::move(p.bytes), serial_++});
  }
  std::vector<Pending>().swap(pending_);
  return head(std::min<std::size_t>(count, kMaxTracks - 1));
}

// The header and track 0, after every other track was made.
std::string Writer::head(std::size_t count) {
  int64_t end = end_;
  std::vector<std::string> metas;
  std::vector<Event> conductor = conductorTempos(metas);
  for (Signature& s : signatures_) {
    int64_t at = roundTick(s.tick);
    if (at > kMidiMaxTick) {
      ++rep_.beyond_limit;
      continue;
    }
    conductor.push_back(metaEvent(at, kMeta, s.serial, metas, std::move(s.bytes)));
  }
  std::sort(conductor.begin(), conductor.end(), before);
  // The same signature at the same tick, from several sequences, once: the bytes of those
  // kept at the tick are looked up (every sequence may set its signatures at tick 0).
  std::vector<Event> unique;
  std::unordered_set<std::string_view> seen;  // at the tick of the last one kept
  for (const Event& e : conductor) {
    if (!unique.empty() && unique.back().tick != e.tick) seen.clear();
    if (seen.insert(bytesOf(e, metas)).second) unique.push_back(e);
  }
  for (const Event& e : unique) end = std::max(end, e.tick);
  rep_.end_tick = end;

  std::string head = "MThd";
  putBig(head, 6, 4);
  putBig(head, 1, 2);
  putBig(head, count + 1, 2);
  putBig(head, static_cast<uint64_t>(opt_.ppqn), 2);
  trackChunk(head, unique, metas, end);
  return head;
}

bool Writer::streamLog(const SequenceLog& log, TimeLine& line, std::size_t index,
                       std::string_view* track) {
  *track = {};
  using Rec = SequenceLog::Rec;
  const Rec* recs = log.recs.data();
  if (log.other || !line.ok || !line.closed()) return false;
  if (index >= kMaxTracks - 1) {
    ++rep_.tracks_left_out;
    return true;
  }
  const int64_t D = line.scale;
  const std::vector<LineTag>& tags = line.tags;
  const int64_t T = line.T;
  const bool timed = line.timed;

  // Second pass: the tags on the time line, the velocities, the note events, the chunk.
  if (timed) timed_ = true;
  streaming_ = true;
  streamed_ = index;
  Track t;
  std::size_t channel = index % 15;
  if (channel >= kPercussionChannel) ++channel;
  t.channel = channel;
  auto argsOf = [&](const LineTag& g, std::size_t* count) -> const Arg* {
    *count = 0;
    if (g.args < 0) return nullptr;
    const Rec& a = recs[static_cast<std::size_t>(g.args)];
    *count = static_cast<std::size_t>(a.a);
    return log.args.data() + a.y;
  };
  struct Ramp {
    uint64_t from, to;
    int64_t a, b;
    int direction;
    double target;
    int v0 = 0, v1 = 0;
    bool started = false;
  };
  std::vector<Ramp> ramps;
  for (const LineTag& g : tags) {
    const Rec& r = recs[g.rec];
    std::string_view name = log.names[r.name];
    std::size_t count;
    const Arg* args = argsOf(g, &count);
    MidiAction action = log.actions[r.name];
    if (g.role == TagRole::item && (action == MidiAction::meter || action == MidiAction::key)) {
      // A signature's bytes depend on its name and arguments alone: made once for each.
      std::string& key = signatureKey_;
      key.assign(name);
      for (std::size_t a = 0; a < count; ++a) {
        const Arg& x = args[a];
        char number[sizeof x.int_value + sizeof x.float_value];
        std::memcpy(number, &x.int_value, sizeof x.int_value);
        std::memcpy(number + sizeof x.int_value, &x.float_value, sizeof x.float_value);
        key += '\0';
        key += x.type;
        key.append(number, sizeof number);
        key.append(x.name.c_str(), x.name.size() + 1);
        key.append(x.unit.c_str(), x.unit.size() + 1);
        key.append(x.string_value.c_str(), x.string_value.size() + 1);
      }
      auto found = signatureBytes_.find(key);
      if (found == signatureBytes_.end()) {
        if (signatureBytes_.size() >= kSignatureCache) signatureBytes_.clear();
        Tag tag;
        tag.name = std::string(name);
        tag.args.assign(args, args + count);
        found = signatureBytes_.emplace(key, signatureOf(tag)).first;
      }
      if (!found->second) {
        ++rep_.ignored_tags;
        continue;
      }
      reached_ = Fraction::of(g.reached, D);
      signature(Fraction::of(g.tick, D), *found->second);
    } else if (g.role == TagRole::item) {
      Tag tag;
      tag.name = std::string(name);
      tag.number = r.y;
      tag.tagno = r.x;
      tag.args.assign(args, args + count);
      tag.start = Fraction::of(r.p);
      reached_ = Fraction::of(g.reached, D);
      tagAt(t, tag, Fraction::of(g.tick, D));
    } else if (g.closed && g.endOrder > g.order + 1) {  // a hairpin with notes in its range
      Ramp rp;
      rp.from = g.order;
      rp.to = g.endOrder;
      rp.a = g.startX;
      rp.b = g.endX;
      rp.direction = action == MidiAction::crescendo ? 1 : -1;
      TagValues tv = read_args(name, args, count);
      const Value* to = tv.get("to");
      rp.target = to && to->given ? to->number : -1;
      ramps.push_back(rp);
    }
  }
  rep_.clamped_keys += line.clampedKeys;
  rep_.zero_length += line.zeroLength;
  rep_.before_start += line.beforeStart;
  rep_.beyond_limit += line.beyondLimit;
  std::vector<NoteEvent>& ons = line.ons;
  std::vector<NoteEvent>& offs = line.offs;
  // The velocities through the hairpins (the notes before the first have the one in force).
  if (!ramps.empty()) {
    int following = opt_.velocity;
    std::size_t next = 0;
    for (const RampNote& n : line.rampNotes) {
      const Ramp* in = rampAt(ramps, next, n.order, following);
      int vel = following;
      if (in) {
        // (end - a) / (b - a) within 0 and 1, as a double: the numbers are below 2^53, so
        // the quotient is the nearest double of the same fraction.
        int64_t len = in->b - in->a, part = n.endX - in->a;
        double p = len <= 0 || part >= len ? 1.0
                   : part <= 0             ? 0.0
                                           : static_cast<double>(part) / static_cast<double>(len);
        vel = static_cast<int>(roundedHalfUp(in->v0 + (in->v1 - in->v0) * p));
        vel = std::min(127, std::max(1, vel));
      }
      if (n.event >= 0) ons[static_cast<std::size_t>(n.event)].velocity = static_cast<uint8_t>(vel);
    }
  }
  std::size_t nm = line.events;
  if (line.dropped) {  // notes lasting real time that came to nothing
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nm; ++i) {
      if (ons[i].key == TimeLine::kDropped) continue;
      ons[kept] = ons[i];
      offs[kept++] = offs[i];
    }
    nm = kept;
  }
  if (ons.size() < nm + 1) {  // and one behind the last
    ons.resize(nm + 1);
    offs.resize(nm + 1);
  }
  if (!nearlySorted(t.events)) std::sort(t.events.begin(), t.events.end(), before);
  if (!line.onsSorted) sortByTick(ons.data(), nm);
  if (!line.offsSorted) sortByTick(offs.data(), nm);

  // The chunk: at one tick the note-offs, then the other events, then the note-ons; a key
  // sounds from the first of its overlapping notes to the last. Channel events after a
  // delta of one quantity (at most 7 bytes each) are written in room made beforehand; the
  // other events make room for themselves and for every channel event after them.
  int64_t te = roundScaled(T, D);
  if (te < 0) {
    ++rep_.before_start;
    te = 0;
  }
  te = std::min(te, kMidiMaxTick);
  constexpr std::size_t kLongest = 4 + 3;  // a quantity and a channel event's bytes
  constexpr std::size_t kSlack = 256;      // for the other events, most often
  constexpr std::size_t kHead = 8;         // "MTrk" and the length
  char* w = room(0, kHead + kLongest * 2 * nm + kSlack) + kHead;
  int64_t last = 0;
  std::size_t i = 0, m = 0, j = 0;  // the next note-off, note-on and other event
  const std::size_t nj = t.events.size();
  // An event of any length after a delta of any length (bridged by empty text events).
  auto slow = [&](int64_t tick, std::string_view bytes) {
    uint64_t d = static_cast<uint64_t>(tick - last);
    std::size_t bridges = static_cast<std::size_t>(d / kMaxDelta);
    std::size_t used = static_cast<std::size_t>(w - track_.get());
    std::size_t need = bridges * (4 + 3) + 4 + bytes.size() + kLongest * (2 * nm - i - m) + 8;
    if (trackRoom_ - used < need) w = room(used, used + need + kSlack) + used;
    while (d > kMaxDelta) {
      w = putVarLen(w, kMaxDelta);
      *w++ = '\xFF';
      *w++ = '\x01';
      *w++ = '\0';
      d -= kMaxDelta;
    }
    w = putVarLen(w, static_cast<uint32_t>(d));
    w = std::copy(bytes.begin(), bytes.end(), w);
    last = tick;
  };
  int sounding[128] = {};
  uint64_t written = 0, unisons = 0;  // note-ons written and joined, for the report
  const auto on = static_cast<char>(0x90 | channel), off = static_cast<char>(0x80 | channel);
  constexpr int64_t kNone = INT64_MAX;
  // Behind the last note event of each list, one at kNone.
  ons[nm].tick = offs[nm].tick = kNone;
  for (;;) {
    // The note events before the next other event: the note-offs at its tick as well.
    int64_t me = j < nj ? t.events[j].tick : kNone;
    for (;;) {
      const NoteEvent* e;
      char status;
      int64_t fo = offs[i].tick, so = ons[m].tick;
      if (fo <= so) {
        if (fo > me || i == nm) break;
        e = &offs[i++];
        if (--sounding[e->key] > 0) continue;
        status = off;
      } else {
        if (so >= me) break;
        e = &ons[m++];
        if (sounding[e->key]++ > 0) {
          ++unisons;
          continue;
        }
        ++written;
        status = on;
      }
      uint64_t d = static_cast<uint64_t>(e->tick - last);
      if (d > kMaxDelta) {
        const char b[3] = {status, static_cast<char>(e->key), static_cast<char>(e->velocity)};
        slow(e->tick, std::string_view(b, 3));
        continue;
      }
      if (d >= uint64_t{1} << 14) {
        if (d >= uint64_t{1} << 21) *w++ = static_cast<char>(0x80 | (d >> 21));
        *w++ = static_cast<char>(0x80 | ((d >> 14) & 0x7F));
        *w++ = static_cast<char>(0x80 | ((d >> 7) & 0x7F));
      } else if (d >= uint64_t{1} << 7) {
        *w++ = static_cast<char>(0x80 | (d >> 7));
      }
      w[0] = static_cast<char>(d & 0x7F);
      w[1] = status;
      w[2] = static_cast<char>(e->key);
      w[3] = static_cast<char>(e->velocity);
      w += 4;
      last = e->tick;
    }
    if (j == nj) break;
    const Event& x = t.events[j++];
    slow(x.tick, bytesOf(x, t.metas));
  }
  rep_.notes += written;
  rep_.merged_unisons += unisons;
  te = std::max(te, last);
  end_ = std::max(end_, te);
  slow(te, "\xFF\x2F\0"sv);
  char* chunk = track_.get();
  auto size = static_cast<std::size_t>(w - chunk);
  uint64_t length = size - kHead;
  if (length > kMaxChunk) throw std::length_error("MIDI track longer than 4 GiB");
  std::memcpy(chunk, "MTrk", 4);
  for (int b = 0; b < 4; ++b) chunk[4 + b] = static_cast<char>((length >> (8 * (3 - b))) & 0xFF);
  *track = std::string_view(chunk, size);
  return true;
}

// --- Repeats: a document in which each repeated passage is written out again.

// One event of a sequence, to be played back into a collector.
struct Step {
  uint64_t order;
  enum Kind : uint8_t { kNoteStep, kChordBegin, kChordEnd, kTagStart, kTagEnd } kind;
  int32_t index;
};

bool narrow(Fraction f, tav_frac* out) {
  if (f.num() < INT32_MIN || f.num() > INT32_MAX || f.den() > INT32_MAX) return false;
  *out = {static_cast<int32_t>(f.num()), static_cast<int32_t>(f.den())};
  return true;
}

class Repeater {
 public:
  explicit Repeater(uint64_t* passages) : passages_(passages) {}

  // False when a shifted position does not fit the reader's fractions.
  bool sequence(const Sequence& s) {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < s.notes.size(); ++i)
      steps.push_back({s.notes[i].order, Step::kNoteStep, static_cast<int32_t>(i)});
    for (std::size_t i = 0; i < s.chords.size(); ++i) {
      steps.push_back({s.chords[i].order, Step::kChordBegin, static_cast<int32_t>(i)});
      if (s.chords[i].closed)
        steps.push_back({s.chords[i].end_order, Step::kChordEnd, static_cast<int32_t>(i)});
    }
    for (std::size_t i = 0; i < s.tags.size(); ++i) {
      steps.push_back({s.tags[i].order, Step::kTagStart, static_cast<int32_t>(i)});
      if (s.tags[i].closed)
        steps.push_back({s.tags[i].end_order, Step::kTagEnd, static_cast<int32_t>(i)});
    }
    std::sort(steps.begin(), steps.end(),
              [](const Step& a, const Step& b) { return a.order < b.order; });
    c_(tav::sequence_begin{});
    Fraction shift;
    uint64_t passageFrom = 0;  // order after which the current passage begins
    Fraction passageStart;
    for (const Step& st : steps) {
      if (!play(s, st, shift, 0)) return false;
      if (st.kind != Step::kTagEnd) continue;
      const Tag& g = s.tags[static_cast<std::size_t>(st.index)];
      if (g.chord >= 0 || g.holds_events()) continue;
      MidiAction action = midi_action(g.name);
      if (action == MidiAction::repeatBegin) {
        passageFrom = g.end_order;
        passageStart = g.start;
      } else if (action == MidiAction::repeatEnd) {
        TagValues v = read_args(g);
        int times = static_cast<int>(v.number("times", 2));
        Fraction length = g.start - passageStart;
        for (int k = 1; k < times && length.sign() > 0; ++k) {
          Fraction at = shift + length * Fraction(k);
          ++*passages_;
          for (const Step& p : steps)
            if (p.order > passageFrom && p.order < g.order && inside(s, p, passageFrom, g.order))
              if (!play(s, p, at, k)) return false;
        }
        if (length.sign() > 0) shift = shift + length * Fraction(times - 1);
        passageFrom = g.end_order;
        passageStart = g.start;
      }
    }
    if (s.closed) c_(tav::sequence_end{});
    return true;
  }

  Document take() {
    c_.finish(tav::result::ok);
    return c_.take();
  }

 private:
  // A step of a passage copy: chords and tags only when they begin and end inside it.
  static bool inside(const Sequence& s, const Step& p, uint64_t from, uint64_t to) {
    auto within = [&](uint64_t o) { return o > from && o < to; };
    if (p.kind == Step::kChordBegin || p.kind == Step::kChordEnd) {
      const Chord& c = s.chords[static_cast<std::size_t>(p.index)];
      return within(c.order) && c.closed && within(c.end_order);
    }
    if (p.kind == Step::kTagStart || p.kind == Step::kTagEnd) {
      const Tag& g = s.tags[static_cast<std::size_t>(p.index)];
      return within(g.order) && g.closed && within(g.end_order);
    }
    const Note& n = s.notes[static_cast<std::size_t>(p.index)];
    return n.chord < 0 || inside(s, {0, Step::kChordBegin, n.chord}, from, to);
  }

  // Tag numbers of copies: below every number the reader gives, one apart per copy.
  int32_t tagnoOf(const Tag& g, int copy) {
    if (copy == 0) return g.tagno;
    return -(copy * (int32_t{1} << 24)) - (g.tagno & 0xFFFFFF);
  }

  bool play(const Sequence& s, const Step& st, Fraction shift, int copy) {
    tav_frac pos;
    switch (st.kind) {
      case Step::kNoteStep: {
        const Note& n = s.notes[static_cast<std::size_t>(st.index)];
        if (n.chord >= 0 && n.voice != voice_) {
          c_(tav::chord_voice{});
          voice_ = n.voice;
        }
        tav_note e{};
        e.pitch_class = n.pitch_class;
        e.octave = n.octave;
        e.accidentals = n.accidentals;
        e.dots = n.dots;
        e.duration = n.written;
        e.absolute = n.absolute ? 1 : 0;
        if (!narrow(n.start + shift, &e.position)) return false;
        c_(e);
        return true;
      }
      case Step::kChordBegin:
        if (!narrow(s.chords[static_cast<std::size_t>(st.index)].start + shift, &pos)) return false;
        voice_ = -1;
        c_(tav::chord_begin{pos});
        return true;
      case Step::kChordEnd: {
        const Chord& ch = s.chords[static_cast<std::size_t>(st.index)];
        tav_chord e{};
        e.voices = ch.voices;
        e.dots = ch.dots;
        e.duration = ch.written;
        if (!narrow(ch.start + shift, &e.position)) return false;
        c_(e);
        return true;
      }
      case Step::kTagStart: {
        const Tag& g = s.tags[static_cast<std::size_t>(st.index)];
        if (!narrow(g.start + shift, &pos)) return false;
        int32_t no = tagnoOf(g, copy);
        c_(tav::tag_start{g.name, g.number, no, pos});
        std::vector<tav_arg> args(g.args.size());
        for (std::size_t k = 0; k < g.args.size(); ++k) {
          const Arg& a = g.args[k];
          args[k] = tav_arg{a.type,
                            a.name.c_str(),
                            a.float_value,
                            a.int_value,
                            a.type == TAV_ARG_STRING ? a.string_value.c_str() : nullptr,
                            a.unit.c_str()};
        }
        c_(tav::tag_add{no, args.data(), static_cast<int16_t>(args.size())});
        return true;
      }
      case Step::kTagEnd: {
        const Tag& g = s.tags[static_cast<std::size_t>(st.index)];
        tav_tag_end e{};
        e.tagno = tagnoOf(g, copy);
        if (!narrow(g.end + shift, &e.position) || !narrow(g.before + shift, &e.before))
          return false;
        c_(e);
        return true;
      }
    }
    return true;
  }

  Collector c_;
  int32_t voice_ = -1;
  uint64_t* passages_;
};

bool hasRepeats(const Document& doc) {
  for (const Sequence& s : doc.sequences)
    for (const Tag& g : s.tags)
      if (g.closed && midi_action(g.name) == MidiAction::repeatEnd) return true;
  return false;
}

}  // namespace

int midi_key(const Note& n) noexcept {
  int64_t k = n.key();
  return static_cast<int>(k < 0 ? 0 : k > 127 ? 127 : k);
}

namespace {

MidiOptions clamped(const MidiOptions& options) {
  MidiOptions o = options;
  o.ppqn = std::min(32767, std::max(1, o.ppqn));
  o.velocity = std::min(127, std::max(1, o.velocity));
  return o;
}

}  // namespace

std::string midi_file(const Document& doc, const MidiOptions& options, MidiReport* report) {
  MidiOptions o = clamped(options);
  MidiReport local;
  MidiReport& r = report ? *report : local;
  r = MidiReport();
  if (hasRepeats(doc)) {
    Repeater rep(&r.repeated);
    bool fits = true;
    for (const Sequence& s : doc.sequences) fits = fits && rep.sequence(s);
    if (fits) {
      Document played = rep.take();
      return Writer(o, r).run(played);
    }
    r.repeated = 0;  // a position beyond the reader's fractions: played as written
  }
  return Writer(o, r).run(doc);
}

// --- The stream: one sequence at a time.

struct MidiStream::State {
  State(Sink t, const MidiOptions& o) : tracks(std::move(t)), options(clamped(o)) {}

  Sink tracks;
  MidiOptions options;
  MidiReport report;
  Writer writer{options, report};
  SequenceLog log;  // the events of the sequence under way
  TimeLine line{int64_t{4} * options.ppqn, writer.openingTempo(), options.ppqn, options.velocity};
  bool open = false;      // the log holds a sequence
  bool whole = false;     // the tracks depend on each other, or a passage is repeated
  std::size_t count = 0;  // sequences seen
  std::string chunk;

  // The sequence the log holds as a track: made from its time line, or from its Document
  // when it holds what only the Document's writer handles.
  void flush() {
    if (!open) return;
    open = false;
    if (whole) {
      clear();
      return;
    }
    std::string_view track;
    if (writer.streamLog(log, line, count, &track)) {
      clear();
      ++count;
      handOut(track);
      return;
    }
    Collector c;
    log.replay(c);
    clear();
    Document d = c.take();
    if (hasRepeats(d)) {
      whole = true;
      return;
    }
    for (const Sequence& q : d.sequences) {
      chunk.clear();
      writer.streamTrack(q, count++, chunk);
      if (!handOut(chunk)) return;
    }
  }
  void clear() {
    log.clear();
    line.reset();
  }
  // Hands the chunk just made out; false when the tracks turned out to depend on each other.
  bool handOut(std::string_view track) {
    if (!writer.streamed()) {
      whole = true;
      return false;
    }
    if (!track.empty()) tracks(track);
    return true;
  }
  // A record of the log; a sequence whose first event is not its start (a hand-made stream)
  // is made from its Document.
  SequenceLog::Rec& add(SequenceLog::Kind kind) {
    open = true;
    return log.add(kind);
  }
  // Whether the time line is still wanted.
  bool timing() const noexcept { return line.ok; }
};

MidiStream::MidiStream(Sink tracks, const MidiOptions& options)
    : s_(std::make_unique<State>(std::move(tracks), options)) {}
MidiStream::~MidiStream() = default;

// Events that come while no sequence is under way and would open none (a voice, a tag's
// arguments or end) change no sequence: they are left out.
void MidiStream::operator()(const tav::sequence_begin&) {
  s_->flush();
  if (s_->whole) return;
  s_->add(SequenceLog::kBegin);
  s_->line.ok = true;  // a sequence from its start
}
void MidiStream::operator()(const tav::sequence_end&) {
  if (s_->open && !s_->whole) s_->add(SequenceLog::kEnd);
  s_->flush();
}
void MidiStream::operator()(const tav::note& e) {
  State& s = *s_;
  if (s.whole) return;
  SequenceLog::Rec& r = s.add(SequenceLog::kNote);
  r.note = e;
  if (s.timing()) s.line.note(e);
}
void MidiStream::operator()(const tav::chord_begin& e) {
  State& s = *s_;
  if (s.whole) return;
  s.add(SequenceLog::kChordBegin).p = e.position;
  if (s.timing()) s.line.chordBegin(e.position);
}
void MidiStream::operator()(const tav::chord_voice&) {
  if (s_->open && !s_->whole) s_->add(SequenceLog::kVoice);
}
void MidiStream::operator()(const tav::chord_end& e) {
  State& s = *s_;
  if (s.whole) return;
  SequenceLog::Rec& r = s.add(SequenceLog::kChordEnd);
  r.p = e.position;
  r.q = e.duration;
  r.a = e.voices;
  r.d = e.dots;
  if (s.timing()) s.line.chordEnd();
}
void MidiStream::operator()(const tav::tag_start& e) {
  State& s = *s_;
  if (s.whole) return;
  uint32_t name = s.log.intern(e.name);
  auto at = static_cast<uint32_t>(s.log.size);
  SequenceLog::Rec& r = s.add(SequenceLog::kTagStart);
  r.p = e.position;
  r.x = e.tagno;
  r.y = e.number;
  r.name = name;
  TagRole role = s.log.roles[name];
  if (role == TagRole::other) {
    s.log.other = true;
    s.line.ok = false;  // no longer wanted
  }
  if (s.timing()) s.line.tagStart(e.position, e.tagno, role, at);
}
void MidiStream::operator()(const tav::tag_add& e) {
  State& s = *s_;
  if (!s.open || s.whole) return;
  SequenceLog& log = s.log;
  // No arguments for the tag just begun: it has none already. Nor those of a tag without
  // meaning for MIDI: no writer reads them (the Document a sequence may be made from holds
  // the tag without them).
  if (log.size) {
    const SequenceLog::Rec& last = log.data[log.size - 1];
    if (last.kind == SequenceLog::kTagStart && last.x == e.tagno &&
        (e.count == 0 || log.roles[last.name] == TagRole::none))
      return;
  }
  auto at = static_cast<uint32_t>(log.size);
  SequenceLog::Rec& r = s.add(SequenceLog::kTagAdd);
  r.x = e.tagno;
  r.y = static_cast<int32_t>(log.args.size());
  r.a = e.count;
  for (int16_t i = 0; i < e.count; ++i) log.args.push_back(copy_arg(e.args[i]));
  if (s.timing()) s.line.tagAdd(e.tagno, at);
}
void MidiStream::operator()(const tav::tag_end& e) {
  State& s = *s_;
  if (!s.open || s.whole) return;
  SequenceLog::Rec& r = s.add(SequenceLog::kTagEnd);
  r.p = e.position;
  r.q = e.before;
  r.x = e.tagno;
  if (s.timing()) s.line.tagEnd(e.tagno, e.position);
}

bool MidiStream::finish() {
  s_->flush();
  return !s_->whole;
}

std::string MidiStream::head(MidiReport* report) {
  std::string h = s_->writer.streamHead(s_->count);
  if (report) *report = s_->report;
  return h;
}

}  // namespace tav::score
