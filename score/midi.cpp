// score/midi.cpp - the Standard MIDI File writer: places every event on an exact time line
// of ticks (a simulation in time order, so that notes lasting real time follow the tempo
// map), rounds it to ticks and writes the chunks.
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tav::score {

namespace {

constexpr uint32_t kMaxDelta = 0x0FFFFFFF;   // the largest variable-length quantity
constexpr uint32_t kMaxTempo = 0xFFFFFF;     // microseconds per quarter note: 24 bits
constexpr int kMaxTracks = 65535;            // the header's 16-bit count
constexpr uint32_t kMaxChunk = 0xFFFFFFFF;   // a chunk's 32-bit length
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

bool isIntensity(const Tag& t) {
  return t.name == "\\i" || t.name == "\\intens" || t.name == "\\intes";
}

// The velocity an intensity tag asks for, 0 when its argument is no number.
int velocityOf(const Tag& t) {
  const Arg* a = t.arg(0);
  if (!a || !a->is_number() || std::isnan(a->number())) return 0;
  double x = std::min(1.0, std::max(0.0, a->number()));
  return std::max<int>(1, static_cast<int>(roundedHalfUp(127 * x)));
}

// --- Events of one track, ordered by tick, then note-offs, other events, note-ons.

enum Class : uint8_t { kOff = 0, kMeta = 1, kOn = 2 };

struct Event {
  int64_t tick;
  Class cls;
  uint64_t serial;     // keeps the order in which they were made
  std::string bytes;   // the event without its delta time
  int key = -1;        // for note-ons and note-offs
};

bool before(const Event& a, const Event& b) {
  if (a.tick != b.tick) return a.tick < b.tick;
  if (a.cls != b.cls) return a.cls < b.cls;
  return a.serial < b.serial;
}

void putVarLen(std::string& out, uint32_t v) {  // v <= kMaxDelta
  char buf[4];
  int n = 0;
  buf[n++] = static_cast<char>(v & 0x7F);
  while (v >>= 7) buf[n++] = static_cast<char>(0x80 | (v & 0x7F));
  while (n) out += buf[--n];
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

// A chunk of events, sorted; deltas beyond one quantity are bridged by empty text events.
std::string trackChunk(std::vector<Event>& events, int64_t endTick) {
  std::stable_sort(events.begin(), events.end(), before);
  std::string body;
  int64_t last = 0;
  auto delta = [&](int64_t tick) {
    uint64_t d = static_cast<uint64_t>(tick - last);
    while (d > kMaxDelta) {
      putVarLen(body, kMaxDelta);
      body += "\xFF\x01";
      body += '\0';
      d -= kMaxDelta;
    }
    putVarLen(body, static_cast<uint32_t>(d));
    last = tick;
  };
  for (const Event& e : events) {
    delta(e.tick);
    body += e.bytes;
  }
  delta(std::max(endTick, last));
  body += "\xFF\x2F";
  body += '\0';
  if (body.size() > kMaxChunk) throw std::length_error("MIDI track longer than 4 GiB");
  std::string chunk = "MTrk";
  putBig(chunk, body.size(), 4);
  return chunk + body;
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
  Fraction afterP;      // the position after it
  Fraction plainEnd;    // where its notes that do not last real time end
  std::vector<Timer> timers;
  Fraction key;         // its place in the queue
  std::vector<Fraction> start, end;  // exact ticks of every note
  std::vector<Fraction> chordStart;  // exact ticks of every chord
  bool named = false;
  std::vector<Event> events;
  uint64_t serial = 0;

  bool done() const { return !waiting && next >= items.size(); }
};

struct Signature {
  Fraction tick;
  std::string bytes;
  uint64_t serial;
};

class Writer {
 public:
  Writer(const Document& doc, const MidiOptions& o, MidiReport& r)
      : doc_(doc), opt_(o), rep_(r), K_(int64_t{4} * o.ppqn),
        tempo_(tempoOf(o.tempo) ? tempoOf(o.tempo) : 500000, o.ppqn) {}

  std::string run();

 private:
  void prepare(Track& t, const Sequence& s);
  Fraction keyOf(const Track& t) const;
  Fraction waitEnd(const Track& t) const;
  void step(std::size_t i);
  void finishWait(Track& t);
  void tagAt(Track& t, const Tag& g, Fraction tick);
  void velocities(const Track& t, std::vector<int>& v) const;
  void noteEvents(Track& t, std::size_t channel);
  int64_t roundTick(Fraction x);

  const Document& doc_;
  const MidiOptions& opt_;
  MidiReport& rep_;
  Fraction K_;  // ticks per whole note
  TempoMap tempo_;
  std::vector<Track> tracks_;
  std::set<std::pair<Fraction, std::size_t>> queue_;
  std::set<std::size_t> waiting_;
  std::size_t current_ = SIZE_MAX;
  std::vector<Signature> signatures_;
  uint64_t serial_ = 0;
};

void Writer::prepare(Track& t, const Sequence& s) {
  t.seq = &s;
  for (std::size_t i = 0; i < s.notes.size(); ++i)
    if (s.notes[i].chord < 0)
      t.items.push_back({Item::kNote, static_cast<int32_t>(i), s.notes[i].order});
  for (std::size_t i = 0; i < s.chords.size(); ++i)
    t.items.push_back({Item::kChord, static_cast<int32_t>(i), s.chords[i].order});
  for (std::size_t i = 0; i < s.tags.size(); ++i) {
    const std::string& n = s.tags[i].name;
    if (n == "\\tempo" || n == "\\meter" || n == "\\key" || n == "\\instr")
      t.items.push_back({Item::kTag, static_cast<int32_t>(i), s.tags[i].order});
  }
  std::sort(t.items.begin(), t.items.end(),
            [](const Item& a, const Item& b) { return a.order < b.order; });
  t.start.assign(s.notes.size(), Fraction());
  t.end.assign(s.notes.size(), Fraction());
  t.chordStart.assign(s.chords.size(), Fraction());
}

// The tick of the track's next step: the end of what it waits for, or its next item's place.
Fraction Writer::keyOf(const Track& t) const {
  if (t.waiting) return waitEnd(t);
  const Item& it = t.items[t.next];
  const Sequence& s = *t.seq;
  if (it.kind == Item::kNote) return t.T + (s.notes[it.index].start - t.P) * K_;
  if (it.kind == Item::kChord) return t.T + (s.chords[it.index].start - t.P) * K_;
  return t.T + (s.tags[it.index].start - t.P) * K_;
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

// One note's time: its end now, or a timer when it lasts real time.
void Writer::step(std::size_t i) {
  Track& t = tracks_[i];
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
        t.timers.push_back({n, at, us});
        t.end[n] = at;  // until the timer ends
        return at;
      }
      t.end[n] = at;  // no time at all
      return at;
    }
    t.end[n] = at + note.length * K_;
    return t.end[n];
  };
  if (it.kind == Item::kNote) {
    const Note& note = s.notes[it.index];
    Fraction at = t.T + (note.start - t.P) * K_;
    t.plainEnd = place(it.index, at);
    t.afterP = note.end;
  } else if (it.kind == Item::kChord) {
    const Chord& c = s.chords[it.index];
    Fraction at = t.T + (c.start - t.P) * K_;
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
      tagAt(t, g, at + (g.start - c.start) * K_);
    }
  } else {
    const Tag& g = s.tags[it.index];
    Fraction at = g.chord >= 0 ? t.chordStart[g.chord] + (g.start - s.chords[g.chord].start) * K_
                               : t.T + (g.start - t.P) * K_;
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

void Writer::tagAt(Track& t, const Tag& g, Fraction tick) {
  if (g.name == "\\tempo") {
    const Arg* a = g.arg(0);
    uint32_t us = a && a->is_number() ? tempoOf(a->number()) : 0;
    if (!us) {
      ++rep_.ignored_tags;
      return;
    }
    tempo_.set(tick, us);
    // Whatever lasts real time in the other tracks now ends elsewhere.
    for (std::size_t w : waiting_) {
      if (w == current_) continue;
      Track& o = tracks_[w];
      queue_.erase({o.key, w});
      o.key = keyOf(o);
      queue_.insert({o.key, w});
    }
  } else if (g.name == "\\meter") {
    std::optional<Meter> m = meter_of(g);
    int dd = -1;
    if (m && m->num <= 255)
      for (int k = 0; k < 31; ++k)
        if (m->den == (int32_t{1} << k)) dd = k;
    if (dd < 0) {
      ++rep_.ignored_tags;
      return;
    }
    std::string d;
    d += static_cast<char>(m->num);
    d += static_cast<char>(dd);
    d += static_cast<char>(std::max(1, 96 >> std::min(dd, 7)));
    d += static_cast<char>(8);
    signatures_.push_back({tick, meta(0x58, d), serial_++});
  } else if (g.name == "\\key") {
    const Arg* a = g.arg(0);
    if (!a || a->type != TAV_ARG_INT || a->int_value < -7 || a->int_value > 7) {
      ++rep_.ignored_tags;
      return;
    }
    const Arg* b = g.arg(1);
    bool minor = b && ((b->type == TAV_ARG_STRING && b->string_value == "minor") ||
                       (b->type == TAV_ARG_INT && b->int_value == 1));
    std::string d;
    d += static_cast<char>(static_cast<int8_t>(a->int_value));
    d += static_cast<char>(minor ? 1 : 0);
    signatures_.push_back({tick, meta(0x59, d), serial_++});
  } else if (g.name == "\\instr") {
    const Arg* a = g.arg(0);
    if (!a || a->type != TAV_ARG_STRING) return;
    if (!t.named) {
      t.named = true;
      t.events.push_back({0, kMeta, t.serial++, meta(0x03, a->string_value)});
    } else {
      int64_t at = roundTick(tick);
      if (at <= kMidiMaxTick)
        t.events.push_back({at, kMeta, t.serial++, meta(0x04, a->string_value)});
    }
  }
}

// The velocity of every note of the track (0 for those that do not sound).
void Writer::velocities(const Track& t, std::vector<int>& v) const {
  const Sequence& s = *t.seq;
  v.assign(s.notes.size(), 0);
  int following = opt_.velocity;
  std::size_t g = 0;
  for (std::size_t i = 0; i < s.notes.size(); ++i) {
    const Note& n = s.notes[i];
    for (; g < s.tags.size() && s.tags[g].order < n.order; ++g) {
      const Tag& tag = s.tags[g];
      if (isIntensity(tag) && !tag.holds_events()) {
        if (int vel = velocityOf(tag)) following = vel;
      }
    }
    int vel = following;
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
  for (std::size_t i = 0; i < s.notes.size(); ++i) {
    const Note& n = s.notes[i];
    if (!n.sounding()) continue;
    if (n.key() < 0 || n.key() > 127) ++rep_.clamped_keys;
    int64_t a = roundTick(t.start[i]), b = roundTick(t.end[i]);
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
    int key = midi_key(n);
    std::string on, off;
    on += static_cast<char>(0x90 | channel);
    on += static_cast<char>(key);
    on += static_cast<char>(vel[i]);
    off += static_cast<char>(0x80 | channel);
    off += static_cast<char>(key);
    off += static_cast<char>(64);
    t.events.push_back({a, kOn, t.serial++, std::move(on), key});
    t.events.push_back({b, kOff, t.serial++, std::move(off), key});
  }
  // Unisons: a key sounds from the first of its overlapping notes to the last.
  std::stable_sort(t.events.begin(), t.events.end(), before);
  int sounding[128] = {};
  std::vector<Event> kept;
  kept.reserve(t.events.size());
  for (Event& e : t.events) {
    if (e.cls == kOn && sounding[e.key]++ > 0) {
      ++rep_.merged_unisons;
      continue;
    }
    if (e.cls == kOff && --sounding[e.key] > 0) continue;
    if (e.cls == kOn) ++rep_.notes;
    kept.push_back(std::move(e));
  }
  t.events = std::move(kept);
}

std::string Writer::run() {
  std::size_t count = doc_.sequences.size();
  if (count > kMaxTracks - 1) {
    rep_.tracks_left_out = count - (kMaxTracks - 1);
    count = kMaxTracks - 1;
  }
  tracks_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    prepare(tracks_[i], doc_.sequences[i]);
    if (!tracks_[i].done()) {
      tracks_[i].key = keyOf(tracks_[i]);
      queue_.insert({tracks_[i].key, i});
    }
  }
  // Time order across the tracks: a tempo is known before anything that lasts real time
  // passes it (only a track whose time runs backwards can bring one late).
  while (!queue_.empty()) {
    std::size_t i = queue_.begin()->second;
    queue_.erase(queue_.begin());
    current_ = i;
    step(i);
    current_ = SIZE_MAX;
    Track& t = tracks_[i];
    if (t.waiting) waiting_.insert(i);
    else waiting_.erase(i);
    if (!t.done()) {
      t.key = keyOf(t);
      queue_.insert({t.key, i});
    }
  }

  std::string file = "MThd";
  putBig(file, 6, 4);
  putBig(file, 1, 2);
  putBig(file, count + 1, 2);
  putBig(file, static_cast<uint64_t>(opt_.ppqn), 2);

  std::vector<std::string> chunks;
  int64_t end = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Track& t = tracks_[i];
    std::size_t channel = i % 15;
    if (channel >= kPercussionChannel) ++channel;
    noteEvents(t, channel);
    int64_t te = std::min(roundTick(t.T), kMidiMaxTick);
    for (const Event& e : t.events) te = std::max(te, e.tick);
    end = std::max(end, te);
    chunks.push_back(trackChunk(t.events, te));
  }

  std::vector<Event> conductor;
  for (const auto& [tick, us] : tempo_.changes()) {
    int64_t at = roundTick(tick);
    if (at > kMidiMaxTick) {
      ++rep_.beyond_limit;
      continue;
    }
    std::string d;
    putBig(d, us, 3);
    conductor.push_back({at, kMeta, serial_++, meta(0x51, d)});
  }
  for (const Signature& s : signatures_) {
    int64_t at = roundTick(s.tick);
    if (at > kMidiMaxTick) {
      ++rep_.beyond_limit;
      continue;
    }
    conductor.push_back({at, kMeta, s.serial, s.bytes});
  }
  std::stable_sort(conductor.begin(), conductor.end(), before);
  // The same signature at the same tick, from several sequences, once.
  std::vector<Event> unique;
  for (Event& e : conductor) {
    bool seen = false;
    for (auto it = unique.rbegin(); it != unique.rend() && it->tick == e.tick; ++it)
      if (it->bytes == e.bytes) seen = true;
    if (!seen) unique.push_back(std::move(e));
  }
  for (const Event& e : unique) end = std::max(end, e.tick);
  rep_.end_tick = end;
  file += trackChunk(unique, end);
  for (const std::string& c : chunks) file += c;
  return file;
}

}  // namespace

int midi_key(const Note& n) noexcept {
  int64_t k = n.key();
  return static_cast<int>(k < 0 ? 0 : k > 127 ? 127 : k);
}

std::string midi_file(const Document& doc, const MidiOptions& options, MidiReport* report) {
  MidiOptions o = options;
  o.ppqn = std::min(32767, std::max(1, o.ppqn));
  o.velocity = std::min(127, std::max(1, o.velocity));
  MidiReport local;
  MidiReport& r = report ? *report : local;
  r = MidiReport();
  return Writer(doc, o, r).run();
}

}  // namespace tav::score
