// columns.cpp - notes, tags and errors of one input or of many files as flat columns, for
// tables: the reader's handlers append to arrays without the interpreter and without a
// Python object per event; the files of a corpus are parsed on threads of their own, and the
// columns come back as bytearrays in file order (numpy.frombuffer reads them as they are).
#include "columns.h"

#include <tav/reader.h>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tavpy {

namespace {

// The column types as numpy names them, for numpy.dtype.
constexpr const char* kI32 = "<i4";
constexpr const char* kI16 = "<i2";
constexpr const char* kI8 = "i1";
constexpr const char* kF64 = "<f8";

// The lowest and highest MIDI key: the notation's key is clamped to these.
constexpr int32_t kMidiLow = 0, kMidiHigh = 127;
// What the integer columns hold where there is nothing: a note outside a chord, the key of
// a rest.
constexpr int32_t kNone = -1;

// The time a note takes in quarter notes, as the reader reckons it (tav_effective_duration);
// a zero denominator takes none.
double quarters(int32_t num, int32_t den, int16_t dots) {
  tav_note n{};
  n.duration = tav_frac{num, den};
  n.dots = dots;
  const tav_frac e = tav_effective_duration(&n);
  return e.den == 0 ? 0.0 : 4.0 * e.num / e.den;
}

// The same without the reader's reduction where it changes nothing: the dotted duration's
// numerator and denominator, formed in 64 bits, are exact in a double, and so is 4 times
// the numerator; a division of equal fractions rounds to the same double, so the reduced
// terms give the same quotient as long as reducing leaves them as they are, which it does
// while both products fit in 32 bits (without the most negative value, whose sign the
// reduction could not turn). Other durations take the reader's own arithmetic.
double quarters_fast(int32_t num, int32_t den, int8_t dots) {
  static constexpr int64_t kNum[3] = {1, 3, 7};
  static constexpr int64_t kDen[3] = {1, 2, 4};
  const int k = dots >= 0 && dots <= 2 ? dots : 0;
  const int64_t a = kNum[k] * num, b = kDen[k] * den;
  constexpr int64_t kMost = INT32_MAX;
  if (a < -kMost || a > kMost || b < -kMost || b > kMost) return quarters(num, den, dots);
  // + 0.0: a zero over a negative denominator is 0, as the reduced 0/1 gives it, not -0.
  return b == 0 ? 0.0 : 4.0 * static_cast<double>(a) / static_cast<double>(b) + 0.0;
}

// Memory for columns. A small block is malloc's; a large one is mapped pages of its own
// (on Linux), grown in place or moved by the kernel with mremap, so that growth never copies
// or touches rows again (malloc's own threshold for mapping rises after a large free, and
// its realloc then copies). Not marked for huge pages: their compaction on first touch cost
// more than the page faults they save. A block says which it is by its size: kMapFrom bytes
// and more are mapped.
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
constexpr std::size_t kMapFrom = std::size_t(1) << 20;  // where a copy would cost
#else
constexpr std::size_t kMapFrom = SIZE_MAX;  // malloc's throughout
#endif

void* block_grow(void* p, std::size_t bytes, std::size_t new_bytes) {
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
  if (new_bytes >= kMapFrom) {
    void* q;
    if (bytes >= kMapFrom) {
      q = mremap(p, bytes, new_bytes, MREMAP_MAYMOVE);
      if (q == MAP_FAILED) return nullptr;
    } else {
      q = mmap(nullptr, new_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (q == MAP_FAILED) return nullptr;
      if (bytes) std::memcpy(q, p, bytes);
      std::free(p);
    }
    return q;
  }
#endif
  (void)bytes;
  return std::realloc(p, new_bytes);
}

// Puts the pages of bytes [from, to) of a mapped block in place in one call, before rows are
// written there: cheaper than taking a page fault for each (MADV_POPULATE_WRITE, Linux 5.14).
// Where the kernel has no such call, or for a block of malloc's, nothing is done and the
// writes fault the pages in as before.
void block_populate(void* p, std::size_t bytes, std::size_t from, std::size_t to) {
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
  constexpr int kPopulateWrite = 23;   // MADV_POPULATE_WRITE, for headers older than the kernel
  constexpr std::size_t kPage = 4096;  // the smallest page: a range rounded out to it is valid
  if (bytes < kMapFrom || from >= to) return;
  from &= ~(kPage - 1);
  to = (to + kPage - 1) & ~(kPage - 1);
  if (to > bytes) to = bytes;
  (void)madvise(static_cast<char*>(p) + from, to - from, kPopulateWrite);
#else
  (void)p, (void)bytes, (void)from, (void)to;
#endif
}

void block_free(void* p, std::size_t bytes) {
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
  if (bytes >= kMapFrom) {
    munmap(p, bytes);
    return;
  }
#endif
  (void)bytes;
  std::free(p);
}

// A growing array of plain values in a block of the above: capacities are powers of two
// times kFirstRows, so a mapped block is whole pages.
template <class T>
class Buf {
 public:
  Buf() = default;
  Buf(Buf&& o) noexcept : p_(o.p_), n_(o.n_), cap_(o.cap_) { o.p_ = nullptr, o.n_ = o.cap_ = 0; }
  Buf& operator=(Buf&&) = delete;
  Buf(const Buf&) = delete;
  ~Buf() { block_free(p_, cap_ * sizeof(T)); }
  void push_back(T v) {
    if (n_ == cap_) grow();
    p_[n_++] = v;
  }
  // For columns that grow together: room is made for all of them first (full, grow), then
  // each row is put without a check of its own.
  bool full() const { return n_ == cap_; }
  void put(T v) { p_[n_++] = v; }
  std::size_t size() const { return n_; }
  void grow() { reserve(cap_ ? cap_ * 2 : kFirstRows); }
  // Room for at least `rows` in all; the rows kept.
  void reserve(std::size_t rows) {
    if (rows <= cap_) return;
    std::size_t c = cap_ ? cap_ : kFirstRows;
    while (c < rows) c *= 2;
    void* q = block_grow(p_, cap_ * sizeof(T), c * sizeof(T));
    if (!q) throw std::bad_alloc();
    p_ = static_cast<T*>(q);
    cap_ = c;
  }
  // Makes rows [from, to) of the capacity ready for writing (block_populate).
  void populate(std::size_t from, std::size_t to) {
    block_populate(p_, cap_ * sizeof(T), from * sizeof(T), to * sizeof(T));
  }
  std::size_t capacity() const { return cap_; }
  // Gives the block back; no rows.
  void reset() noexcept {
    block_free(p_, cap_ * sizeof(T));
    p_ = nullptr;
    n_ = cap_ = 0;
  }
  // Rows written in place (by a join) counted as rows.
  void set_size(std::size_t rows) { n_ = rows; }
  bool empty() const { return n_ == 0; }
  const T* data() const { return p_; }
  T* data() { return p_; }
  T& operator[](std::size_t i) { return p_[i]; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + n_; }
  std::size_t capacity_bytes() const { return cap_ * sizeof(T); }
  // Gives the block away (to be released with block_free and capacity_bytes as they were);
  // size() stays the rows it had.
  T* release() {
    T* p = p_;
    p_ = nullptr;
    cap_ = 0;
    return p;
  }

 private:
  static constexpr std::size_t kFirstRows = 256;
  T* p_ = nullptr;
  std::size_t n_ = 0, cap_ = 0;
};

// The columns of one file. The note handler writes only what the reader gives, at row
// `rows` of each column; what is derived from it (onset, quarters, midi_key) is computed a
// block of rows at a time, in loops of their own, and the columns are told their rows when
// the parse is over (finish).
struct Notes {
  Buf<int32_t> sequence, chord, voice, position_num, position_den, duration_num, duration_den;
  Buf<int16_t> octave, accidentals;  // the reader's int16_t: any value of it may be written
  Buf<int8_t> pitch_class, midi_key, dots, absolute;  // -2 to 11, -1 to 127, 0 to 2, 0 or 1
  Buf<double> onset, quarters;
  // Rows written; rows below `ready` are in every column's capacity, and their pages in
  // place: one check per note makes room in every column.
  std::size_t rows = 0, ready = 0;
  // Derives the last rows and gives every column its rows.
  void finish() {
    derive(derived, rows);
    each([this](auto& b) { b.set_size(rows); });
  }
  // Derives the rows written since the last call and makes room for the rows from `rows`
  // to the new `ready`; throws std::bad_alloc.
  void next_rows() {
    derive(derived, rows);
    derived = rows;
    std::size_t cap = sequence.capacity();
    if (rows == cap) {
      each([](auto& b) { b.grow(); });
      cap = sequence.capacity();
    }
    if (rows == populated) {
      populated = cap - rows < kPopulateRows ? cap : rows + kPopulateRows;
      const std::size_t from = rows, to = populated;
      each([from, to](auto& b) { b.populate(from, to); });
    }
    ready = populated - rows < kBlockRows ? populated : rows + kBlockRows;
  }

 private:
  // Rows derived at a time, while their columns are still in the cache.
  static constexpr std::size_t kBlockRows = std::size_t(1) << 12;
  // Rows whose pages are populated at a time, a few hundred kilobytes of every column ahead
  // of the rows being written: few calls to the kernel.
  static constexpr std::size_t kPopulateRows = std::size_t(1) << 16;
  std::size_t derived = 0, populated = 0;

  template <class F>
  void each(F&& f) {
    f(sequence), f(chord), f(voice), f(position_num), f(position_den), f(duration_num);
    f(duration_den), f(octave), f(accidentals), f(pitch_class), f(midi_key), f(dots);
    f(absolute), f(onset), f(quarters);
  }
  // onset, quarters and midi_key of rows [from, to), each in a loop of its own without a
  // branch on the rows' values (the one of midi_key in vector instructions); the rare
  // duration whose dotted terms leave 32 bits is done again with the reader's arithmetic.
  void derive(std::size_t from, std::size_t to) {
    const int32_t* pn = position_num.data();
    const int32_t* pd = position_den.data();
    double* on = onset.data();
    for (std::size_t i = from; i < to; ++i) {
      const int32_t d = pd[i];
      const double o = 4.0 * pn[i] / static_cast<double>(d | (d == 0));  // no division by 0
      on[i] = d != 0 ? o : 0.0;
    }
    static constexpr int32_t kNum[4] = {1, 3, 7, 1};  // by dots, 0 to 2; 3: any other count
    static constexpr int32_t kDen[4] = {1, 2, 4, 1};
    const int32_t* dn = duration_num.data();
    const int32_t* dd = duration_den.data();
    const int8_t* dt = dots.data();
    const int8_t* ab = absolute.data();
    double* q = quarters.data();
    int64_t wide = 0;
    for (std::size_t i = from; i < to; ++i) {
      const int k = static_cast<uint8_t>(dt[i]) <= 2 ? dt[i] : 3;
      const int64_t a = static_cast<int64_t>(kNum[k]) * dn[i];
      const int64_t b = static_cast<int64_t>(kDen[k]) * dd[i];
      wide |= (a < -INT32_MAX) | (a > INT32_MAX) | (b < -INT32_MAX) | (b > INT32_MAX);
      const double v = 4.0 * static_cast<double>(a) / static_cast<double>(b | (b == 0)) + 0.0;
      q[i] = (b != 0) & !ab[i] ? v : 0.0;
    }
    if (wide) {
      for (std::size_t i = from; i < to; ++i)
        if (!ab[i]) q[i] = quarters_fast(dn[i], dd[i], dt[i]);
    }
    const int8_t* pc = pitch_class.data();
    const int16_t* oc = octave.data();
    const int16_t* ac = accidentals.data();
    int8_t* mk = midi_key.data();
    for (std::size_t i = from; i < to; ++i) {
      // 12 * (octave + 4) + pitch class + accidentals, in 32 bits: at most 12 * 32771 + 11 +
      // 32767 in size, far inside them.
      int32_t k = 12 * (static_cast<int32_t>(oc[i]) + 4) + pc[i] + ac[i];
      k = k < kMidiLow ? kMidiLow : k > kMidiHigh ? kMidiHigh : k;
      mk[i] = static_cast<int8_t>(pc[i] < 0 ? kNone : k);
    }
  }
};

struct Tags {
  Buf<int32_t> sequence, tagno, number, position_num, position_den, end_num, end_den, name, nargs;
  Buf<double> onset, end_onset;
};

struct Args {
  Buf<int32_t> tag, index, name, unit, value_int, value_str;
  Buf<int8_t> type;
  Buf<double> value_float;
};

struct Errors {
  Buf<int32_t> code, line, column, os_error, message;
  Buf<double> offset;  // exact below 2**53 bytes
};

// Strings of one file, each kept once: tag and argument names, units, string values,
// messages. Index 0 is the empty string.
struct Strings {
  std::vector<std::string> list{std::string()};
  int32_t get(const char* s, std::size_t n) {
    if (n == 0) return 0;
    if (used_ * 2 >= slots_.size()) rehash();
    uint64_t h = hash(s, n);
    for (std::size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[i];
      if (slot.index < 0) {
        slot.hash = h;
        slot.index = static_cast<int32_t>(list.size());
        list.emplace_back(s, n);
        ++used_;
        return slot.index;
      }
      const std::string& have = list[static_cast<std::size_t>(slot.index)];
      if (slot.hash == h && have.size() == n && std::memcmp(have.data(), s, n) == 0)
        return slot.index;
    }
  }
  int32_t get(const char* s) { return s ? get(s, std::strlen(s)) : 0; }
  // Gives the memory back; the strings are gone (not to be used again).
  void release() noexcept {
    std::vector<std::string>().swap(list);
    std::vector<Slot>().swap(slots_);
    used_ = 0;
  }

 private:
  struct Slot {
    uint64_t hash;
    int32_t index;
  };
  static uint64_t hash(const char* s, std::size_t n) {
    uint64_t h = 14695981039346656037ULL;  // FNV-1a
    for (std::size_t i = 0; i < n; ++i)
      h = (h ^ static_cast<unsigned char>(s[i])) * 1099511628211ULL;
    return h;
  }
  void rehash() {
    std::vector<Slot> old(slots_.empty() ? kFirstSlots : slots_.size() * 2, Slot{0, -1});
    old.swap(slots_);
    for (const Slot& o : old) {
      if (o.index < 0) continue;
      std::size_t i = o.hash & (slots_.size() - 1);
      while (slots_[i].index >= 0) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = o;
    }
  }
  static constexpr std::size_t kFirstSlots = 64;  // a power of two
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

struct File {
  Notes notes;
  Tags tags;
  Args args;
  Errors errors;
  Strings strings;
  tav_result result = TAV_OK;
  bool out_of_memory = false;
  // While parsing.
  int32_t sequence = -1, chords = 0, chord = kNone, voice = kNone;
  // The row of each tag whose range is open, by its running number (from 1); -1 once closed.
  std::vector<int64_t> open_tags;
  // Gives the memory of the columns and strings back, once they are joined.
  void release() noexcept {
    for (auto* b :
         {&notes.sequence,     &notes.chord,        &notes.voice,        &notes.position_num,
          &notes.position_den, &notes.duration_num, &notes.duration_den, &tags.sequence,
          &tags.tagno,         &tags.number,        &tags.position_num,  &tags.position_den,
          &tags.end_num,       &tags.end_den,       &tags.name,          &tags.nargs,
          &args.tag,           &args.index,         &args.name,          &args.unit,
          &args.value_int,     &args.value_str,     &errors.code,        &errors.line,
          &errors.column,      &errors.os_error,    &errors.message})
      b->reset();
    for (auto* b : {&notes.octave, &notes.accidentals}) b->reset();
    for (auto* b : {&notes.pitch_class, &notes.midi_key, &notes.dots, &notes.absolute, &args.type})
      b->reset();
    for (auto* b : {&notes.onset, &notes.quarters, &tags.onset, &tags.end_onset, &args.value_float,
                    &errors.offset})
      b->reset();
    strings.release();
    std::vector<int64_t>().swap(open_tags);
  }
  int64_t* open_row(int32_t tagno) {
    if (tagno <= 0 || static_cast<std::size_t>(tagno) >= open_tags.size()) return nullptr;
    int64_t* row = &open_tags[static_cast<std::size_t>(tagno)];
    return *row < 0 ? nullptr : row;
  }
};

struct Collect {
  static File& f(void* u) { return *static_cast<File*>(u); }

  template <class F>
  static int guarded(void* u, F&& write) {
    try {
      write(f(u));
      return TAV_CONTINUE;
    } catch (const std::bad_alloc&) {
      f(u).out_of_memory = true;
      return TAV_STOP;
    }
  }

  static int sequence_begin(void* u) {
    File& x = f(u);
    ++x.sequence;
    x.chord = x.voice = kNone;
    return TAV_CONTINUE;
  }
  static int chord_begin(void* u, tav_frac) {
    File& x = f(u);
    x.chord = x.chords++;
    x.voice = kNone;
    return TAV_CONTINUE;
  }
  static int chord_voice(void* u) {
    ++f(u).voice;
    return TAV_CONTINUE;
  }
  static int chord_end(void* u, const tav_chord*) {
    File& x = f(u);
    x.chord = x.voice = kNone;
    return TAV_CONTINUE;
  }

  static int note(void* u, const tav_note* n) {
    File& x = f(u);
    Notes& c = x.notes;
    if (c.rows == c.ready) {
      try {
        c.next_rows();
      } catch (const std::bad_alloc&) {
        x.out_of_memory = true;
        return TAV_STOP;
      }
    }
    const std::size_t i = c.rows++;
    // Every column's address first: a store through an int8_t column may alias anything.
    int32_t* sequence = c.sequence.data();
    int32_t* chord = c.chord.data();
    int32_t* voice = c.voice.data();
    int32_t* position_num = c.position_num.data();
    int32_t* position_den = c.position_den.data();
    int32_t* duration_num = c.duration_num.data();
    int32_t* duration_den = c.duration_den.data();
    int16_t* octave = c.octave.data();
    int16_t* accidentals = c.accidentals.data();
    int8_t* pitch_class = c.pitch_class.data();
    int8_t* dots = c.dots.data();
    int8_t* absolute = c.absolute.data();
    const int32_t seq = x.sequence, ch = x.chord, vo = x.voice;
    const tav_note note = *n;
    sequence[i] = seq;
    chord[i] = ch;
    voice[i] = vo;
    position_num[i] = note.position.num;
    position_den[i] = note.position.den;
    duration_num[i] = note.duration.num;
    duration_den[i] = note.duration.den;
    octave[i] = note.octave;
    accidentals[i] = note.accidentals;
    pitch_class[i] = static_cast<int8_t>(note.pitch_class);
    dots[i] = static_cast<int8_t>(note.dots);
    absolute[i] = note.absolute ? 1 : 0;
    return TAV_CONTINUE;
  }

  static int tag_start(void* u, const tav_tag* t) {
    return guarded(u, [t](File& x) {
      Tags& c = x.tags;
      if (t->tagno > 0) {
        std::size_t at = static_cast<std::size_t>(t->tagno);
        if (at >= x.open_tags.size()) x.open_tags.resize(at + at / 2 + 16, -1);
        x.open_tags[at] = static_cast<int64_t>(c.tagno.size());
      }
      double at = t->position.den ? 4.0 * t->position.num / t->position.den : 0.0;
      c.sequence.push_back(x.sequence);
      c.tagno.push_back(t->tagno);
      c.number.push_back(t->number);
      c.name.push_back(x.strings.get(t->name));
      c.position_num.push_back(t->position.num);
      c.position_den.push_back(t->position.den);
      c.end_num.push_back(t->position.num);
      c.end_den.push_back(t->position.den);
      c.onset.push_back(at);
      c.end_onset.push_back(at);
      c.nargs.push_back(0);
    });
  }

  static int tag_add(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
    return guarded(u, [=](File& x) {
      int64_t* open = x.open_row(tagno);
      if (!open) return;
      int32_t row = static_cast<int32_t>(*open);
      Args& a = x.args;
      for (int16_t i = 0; i < nargs; ++i) {
        const tav_arg& g = args[i];
        a.tag.push_back(row);
        a.index.push_back(i);
        a.type.push_back(static_cast<int8_t>(g.type));
        a.name.push_back(x.strings.get(g.name));
        a.unit.push_back(x.strings.get(g.unit));
        a.value_int.push_back(g.type == TAV_ARG_INT ? g.int_value : 0);
        a.value_float.push_back(g.type == TAV_ARG_FLOAT ? g.float_value
                                : g.type == TAV_ARG_INT ? g.int_value
                                                        : 0.0);
        a.value_str.push_back(g.type == TAV_ARG_STRING ? x.strings.get(g.string_value) : 0);
      }
      x.tags.nargs[static_cast<std::size_t>(row)] += nargs > 0 ? nargs : 0;
    });
  }

  static int tag_end(void* u, const tav_tag_end* e) {
    File& x = f(u);
    int64_t* open = x.open_row(e->tagno);
    if (!open) return TAV_CONTINUE;
    Tags& c = x.tags;
    std::size_t row = static_cast<std::size_t>(*open);
    *open = -1;
    c.end_num[row] = e->position.num;
    c.end_den[row] = e->position.den;
    c.end_onset[row] = e->position.den ? 4.0 * e->position.num / e->position.den : 0.0;
    return TAV_CONTINUE;
  }

  static int error(void* u, const tav_error* e) {
    return guarded(u, [e](File& x) {
      Errors& c = x.errors;
      c.code.push_back(e->code);
      c.message.push_back(x.strings.get(e->message));
      c.line.push_back(e->token_line);
      c.column.push_back(e->token_column);
      c.offset.push_back(static_cast<double>(e->offset));
      c.os_error.push_back(e->os_error);
    });
  }

  static constexpr tav_handlers table = {
      sizeof(tav_handlers), nullptr,   nullptr,   sequence_begin, nullptr, note,  chord_begin,
      chord_voice,          chord_end, tag_start, tag_add,        tag_end, error, nullptr};
  // The handlers of the tables asked for: without the note and chord handlers the reader
  // reports no note or chord, without the tag handlers no tag (nor reads a tag's arguments).
  static constexpr tav_handlers only(unsigned tables) {
    tav_handlers h = table;
    if (!(tables & kNoteTable)) h.note = nullptr, h.chord_begin = nullptr;
    if (!(tables & kNoteTable)) h.chord_voice = nullptr, h.chord_end = nullptr;
    if (!(tables & kTagTable)) h.tag_start = nullptr, h.tag_add = nullptr, h.tag_end = nullptr;
    return h;
  }
};

constexpr tav_handlers kNotesOnly = Collect::only(kNoteTable), kTagsOnly = Collect::only(kTagTable);

const tav_handlers* handlers_for(unsigned tables) {
  return tables == kNoteTable ? &kNotesOnly : tables == kTagTable ? &kTagsOnly : &Collect::table;
}

// One input: a file by name, or bytes in memory.
struct Input {
  std::string path;
  const char* data = nullptr;
  std::size_t length = 0;
  bool is_path = true;
};

void parse_one(tav_reader* reader, const Input& in, int16_t mode, unsigned tables, File& out) {
  tav_reader_set_handlers(reader, handlers_for(tables), &out);
  out.result = in.is_path ? tav_parse_file(reader, in.path.c_str(), mode)
                          : tav_parse_buffer(reader, in.data, in.length, mode);
  out.notes.finish();
}

// Parses every input, on `jobs` threads; the interpreter is not touched.
bool parse_all(const std::vector<Input>& inputs, int16_t mode, unsigned tables, int jobs,
               std::vector<File>& files, std::string* failure) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    tav_reader* reader = tav_reader_create();
    if (!reader) {
      failed = true;
      return;
    }
    for (;;) {
      std::size_t i = next.fetch_add(1);
      if (i >= inputs.size() || failed) break;
      parse_one(reader, inputs[i], mode, tables, files[i]);
      if (files[i].out_of_memory || files[i].result == TAV_OUT_OF_MEMORY) failed = true;
    }
    tav_reader_destroy(reader);
  };
  std::size_t n = static_cast<std::size_t>(jobs < 1 ? 1 : jobs);
  if (n > inputs.size()) n = inputs.size() ? inputs.size() : 1;
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 1; t < n; ++t) threads.emplace_back(work);
  } catch (const std::system_error& e) {
    *failure = e.what();  // the threads that started finish the work
  }
  work();
  for (std::thread& t : threads) t.join();
  if (failed) *failure = "out of memory";
  return !failed;
}

// --- Joining the files' columns, without the interpreter -------------------------------------

// Every file's tables as one: for a single input its own columns (nothing copied), for many
// the columns made once at their full length and filled on threads, with the strings of all
// files kept once and each row's file index.
struct Joined {
  File own;                                         // the joined columns of many files
  File* all = &own;                                 // the columns to hand over
  Buf<int32_t> notes_file, tags_file, errors_file;  // many files only
  std::vector<std::string> strings;                 // many files only
  const std::vector<std::string>* string_list = &strings;
  std::vector<std::vector<int32_t>> to_all;  // each file's string index -> index in strings
  std::vector<tav_result> results;           // many files only: each file's
};

// A piece of a joined column: one file's rows copied, or filled with the file's index, or
// with an offset added, or strings renumbered.
struct Piece {
  enum Kind { kCopy, kFill, kAdd, kMap } kind;
  char* to;
  const char* from;
  std::size_t bytes;  // kCopy: bytes; otherwise rows of int32_t
  int32_t value;      // kFill: the file index; kAdd: the offset
  const int32_t* map;
};

void run_piece(const Piece& p) {
  int32_t* to = reinterpret_cast<int32_t*>(p.to);
  const int32_t* from = reinterpret_cast<const int32_t*>(p.from);
  switch (p.kind) {
    case Piece::kCopy:
      if (p.bytes) std::memcpy(p.to, p.from, p.bytes);
      break;
    case Piece::kFill:
      for (std::size_t k = 0; k < p.bytes; ++k) to[k] = p.value;
      break;
    case Piece::kAdd:
      for (std::size_t k = 0; k < p.bytes; ++k) to[k] = from[k] + p.value;
      break;
    case Piece::kMap:
      for (std::size_t k = 0; k < p.bytes; ++k) to[k] = p.map[static_cast<std::size_t>(from[k])];
      break;
  }
}

// Runs each(i) for i below `count` on `jobs` threads (this one too), in batches; a thread
// that cannot start leaves its share to the others.
template <class Each>
void parallel_for(std::size_t count, int jobs, Each each) {
  constexpr std::size_t kBatch = 64;  // items taken at a time: few atomic operations
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (;;) {
      std::size_t i = next.fetch_add(kBatch);
      if (i >= count) break;
      std::size_t end = i + kBatch < count ? i + kBatch : count;
      for (; i < end; ++i) each(i);
    }
  };
  std::size_t n = static_cast<std::size_t>(jobs < 1 ? 1 : jobs);
  std::size_t most = count / kBatch + 1;
  if (n > most) n = most;
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 1; t < n; ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
  }
  work();
  for (std::thread& t : threads) t.join();
}

// One column of every file, joined: room for all rows made, a piece per file.
template <class T>
void join_column(std::vector<File>& files, Buf<T>& (*get)(File&), Joined& j,
                 std::vector<Piece>& pieces, Piece::Kind kind = Piece::kCopy) {
  std::size_t total = 0;
  for (File& f : files) total += get(f).size();
  Buf<T>& out = get(j.own);
  out.reserve(total);
  out.set_size(total);
  char* to = reinterpret_cast<char*>(out.data());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Buf<T>& b = get(files[i]);
    Piece p{kind,
            to,
            reinterpret_cast<const char*>(b.data()),
            kind == Piece::kCopy ? b.size() * sizeof(T) : b.size(),
            0,
            nullptr};
    if (kind == Piece::kMap) p.map = j.to_all[i].data();
    if (b.size()) pieces.push_back(p);
    to += b.size() * sizeof(T);
  }
}

// The file index of each row of a table.
void join_file_column(std::vector<File>& files, std::size_t (*rows)(File&), Buf<int32_t>& out,
                      std::vector<Piece>& pieces) {
  std::size_t total = 0;
  for (File& f : files) total += rows(f);
  out.reserve(total);
  out.set_size(total);
  char* to = reinterpret_cast<char*>(out.data());
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::size_t n = rows(files[i]);
    if (n) pieces.push_back({Piece::kFill, to, nullptr, n, static_cast<int32_t>(i), nullptr});
    to += n * sizeof(int32_t);
  }
}

#define TAV_JOIN(T, table, member, ...) \
  join_column<T>(                       \
      files, [](File& f) -> Buf<T>& { return f.table.member; }, j, pieces, ##__VA_ARGS__)

// Joins the files' columns on `jobs` threads; throws std::bad_alloc.
void join(std::vector<File>& files, int jobs, Joined& j) {
  if (files.size() == 1) {
    j.all = &files[0];
    j.string_list = &files[0].strings.list;
    return;
  }
  // The strings of every file, each once, in the order the files first have them.
  std::unordered_map<std::string, int32_t> index;
  j.to_all.resize(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::vector<std::string>& list = files[i].strings.list;
    std::vector<int32_t>& map = j.to_all[i];
    map.resize(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
      auto it = index.emplace(list[k], static_cast<int32_t>(j.strings.size())).first;
      if (it->second == static_cast<int32_t>(j.strings.size())) j.strings.push_back(list[k]);
      map[k] = it->second;
    }
  }
  std::vector<Piece> pieces;
  join_file_column(
      files, [](File& f) { return f.notes.sequence.size(); }, j.notes_file, pieces);
  join_file_column(
      files, [](File& f) { return f.tags.tagno.size(); }, j.tags_file, pieces);
  join_file_column(
      files, [](File& f) { return f.errors.code.size(); }, j.errors_file, pieces);
  TAV_JOIN(int32_t, notes, sequence);
  TAV_JOIN(int32_t, notes, chord);
  TAV_JOIN(int32_t, notes, voice);
  TAV_JOIN(int32_t, notes, position_num);
  TAV_JOIN(int32_t, notes, position_den);
  TAV_JOIN(int32_t, notes, duration_num);
  TAV_JOIN(int32_t, notes, duration_den);
  TAV_JOIN(int8_t, notes, pitch_class);
  TAV_JOIN(int16_t, notes, octave);
  TAV_JOIN(int16_t, notes, accidentals);
  TAV_JOIN(int8_t, notes, midi_key);
  TAV_JOIN(int8_t, notes, dots);
  TAV_JOIN(int8_t, notes, absolute);
  TAV_JOIN(double, notes, onset);
  TAV_JOIN(double, notes, quarters);
  TAV_JOIN(int32_t, tags, sequence);
  TAV_JOIN(int32_t, tags, tagno);
  TAV_JOIN(int32_t, tags, name, Piece::kMap);
  TAV_JOIN(int32_t, tags, number);
  TAV_JOIN(int32_t, tags, position_num);
  TAV_JOIN(int32_t, tags, position_den);
  TAV_JOIN(int32_t, tags, end_num);
  TAV_JOIN(int32_t, tags, end_den);
  TAV_JOIN(double, tags, onset);
  TAV_JOIN(double, tags, end_onset);
  TAV_JOIN(int32_t, tags, nargs);
  {
    // An argument's tag is its row among all the tags.
    std::size_t first = pieces.size();
    TAV_JOIN(int32_t, args, tag, Piece::kAdd);
    int32_t base = 0;
    std::size_t k = first;
    for (File& f : files) {
      if (f.args.tag.size()) pieces[k++].value = base;
      base += static_cast<int32_t>(f.tags.tagno.size());
    }
  }
  TAV_JOIN(int32_t, args, index);
  TAV_JOIN(int8_t, args, type);
  TAV_JOIN(int32_t, args, name, Piece::kMap);
  TAV_JOIN(int32_t, args, unit, Piece::kMap);
  TAV_JOIN(int32_t, args, value_str, Piece::kMap);
  TAV_JOIN(int32_t, args, value_int);
  TAV_JOIN(double, args, value_float);
  TAV_JOIN(int32_t, errors, code);
  TAV_JOIN(int32_t, errors, message, Piece::kMap);
  TAV_JOIN(int32_t, errors, line);
  TAV_JOIN(int32_t, errors, column);
  TAV_JOIN(double, errors, offset);
  TAV_JOIN(int32_t, errors, os_error);
  parallel_for(pieces.size(), jobs, [&](std::size_t i) { run_piece(pieces[i]); });
  // The files' own columns are done with: released here, on threads, not under the lock.
  j.results.reserve(files.size());
  for (File& f : files) j.results.push_back(f.result);
  parallel_for(files.size(), jobs, [&](std::size_t i) { files[i].release(); });
}

#undef TAV_JOIN

// --- Into Python objects ---------------------------------------------------------------------

// A column handed over whole: a block of block_grow's shown through the buffer protocol
// (bytes, writable), released with the object.
struct ColumnObject {
  PyObject_HEAD
  void* data;
  Py_ssize_t bytes;
  std::size_t capacity;  // of the block, for block_free
};

void column_dealloc(PyObject* self) {
  ColumnObject* c = reinterpret_cast<ColumnObject*>(self);
  block_free(c->data, c->capacity);
  Py_TYPE(self)->tp_free(self);
}

int column_getbuffer(PyObject* self, Py_buffer* view, int flags) {
  ColumnObject* c = reinterpret_cast<ColumnObject*>(self);
  return PyBuffer_FillInfo(view, self, c->data, c->bytes, 0, flags);
}

PyBufferProcs column_buffer = {column_getbuffer, nullptr};
PyTypeObject column_type;

// The column's rows, handed over to a Column object.
template <class T>
PyObject* column_of(Buf<T>& b) {
  std::size_t bytes = b.size() * sizeof(T), capacity = b.capacity_bytes();
  ColumnObject* c = PyObject_New(ColumnObject, &column_type);
  if (!c) return nullptr;  // the Buf keeps its block
  c->data = b.release();
  c->bytes = static_cast<Py_ssize_t>(bytes);
  c->capacity = capacity;
  return reinterpret_cast<PyObject*>(c);
}

// Adds name: (column, dtype) to a dict; steals the column.
bool put(PyObject* dict, const char* name, PyObject* column, const char* dtype) {
  if (!column) return false;
  PyObject* pair = Py_BuildValue("(Ns)", column, dtype);
  if (!pair) return false;
  int r = PyDict_SetItemString(dict, name, pair);
  Py_DECREF(pair);
  return r == 0;
}

// Each tag's argument values as a tuple (int, float or str), one list for every tag of every
// file in order, from the joined columns; tags without arguments share the empty tuple.
// `strings` are the joined strings as str.
PyObject* tag_values(const File& x, PyObject* strings) {
  const std::size_t ntags = x.tags.tagno.size(), nargs = x.args.tag.size();
  PyObject* out = PyList_New(static_cast<Py_ssize_t>(ntags));  // filled in order below
  PyObject* empty = PyTuple_New(0);
  if (!out || !empty) {
    Py_XDECREF(out);
    Py_XDECREF(empty);
    return nullptr;
  }
  bool ok = true;
  std::size_t a = 0;
  for (std::size_t row = 0; ok && row < ntags; ++row) {
    std::size_t from = a;
    while (a < nargs && static_cast<std::size_t>(x.args.tag.data()[a]) == row) ++a;
    PyObject* t =
        a == from ? (Py_INCREF(empty), empty) : PyTuple_New(static_cast<Py_ssize_t>(a - from));
    ok = t != nullptr;
    for (std::size_t k = from; ok && k < a; ++k) {
      PyObject* v;
      char type = static_cast<char>(x.args.type.data()[k]);
      if (type == TAV_ARG_INT) {
        v = PyLong_FromLong(x.args.value_int.data()[k]);
      } else if (type == TAV_ARG_FLOAT) {
        v = PyFloat_FromDouble(x.args.value_float.data()[k]);
      } else {
        v = PyList_GET_ITEM(strings, x.args.value_str.data()[k]);
        Py_INCREF(v);
      }
      if (!v) {
        ok = false;
        break;
      }
      PyTuple_SET_ITEM(t, static_cast<Py_ssize_t>(k - from), v);
    }
    if (t && ok) {
      PyObject_GC_UnTrack(t);  // numbers and strings only
      PyList_SET_ITEM(out, static_cast<Py_ssize_t>(row), t);
    } else {
      Py_XDECREF(t);
    }
  }
  Py_DECREF(empty);
  if (!ok) {
    Py_DECREF(out);
    return nullptr;
  }
  return out;
}

PyObject* string_list(const std::vector<std::string>& list) {
  PyObject* out = PyList_New(static_cast<Py_ssize_t>(list.size()));
  if (!out) return nullptr;
  for (std::size_t i = 0; i < list.size(); ++i) {
    PyObject* s = PyUnicode_DecodeUTF8(list[i].data(), static_cast<Py_ssize_t>(list[i].size()),
                                       "surrogateescape");
    if (!s) {
      Py_DECREF(out);
      return nullptr;
    }
    PyList_SET_ITEM(out, static_cast<Py_ssize_t>(i), s);
  }
  return out;
}

// A table's file column: each row's input index; None for a single input (all rows 0).
PyObject* file_of(const Joined& j, Buf<int32_t>& joined) {
  if (j.all != &j.own) Py_RETURN_NONE;
  return column_of(joined);
}

#define TAV_COL(dict, T, table, member, dtype) put(dict, #member, column_of(x.table.member), dtype)

PyObject* build(std::vector<File>& files, Joined& j) {
  File& x = *j.all;
  PyObject* notes = PyDict_New();
  PyObject* tags = PyDict_New();
  PyObject* args = PyDict_New();
  PyObject* errors = PyDict_New();
  PyObject* strings = string_list(*j.string_list);
  PyObject* results = PyList_New(0);
  PyObject* values = strings ? tag_values(x, strings) : nullptr;
  bool ok = notes && tags && args && errors && strings && results && values;
  ok = ok && put(notes, "file", file_of(j, j.notes_file), kI32);
  ok = ok && TAV_COL(notes, int32_t, notes, sequence, kI32) &&
       TAV_COL(notes, int32_t, notes, chord, kI32) && TAV_COL(notes, int32_t, notes, voice, kI32) &&
       TAV_COL(notes, int8_t, notes, pitch_class, kI8) &&
       TAV_COL(notes, int16_t, notes, octave, kI16) &&
       TAV_COL(notes, int16_t, notes, accidentals, kI16) &&
       TAV_COL(notes, int8_t, notes, midi_key, kI8) &&
       TAV_COL(notes, int32_t, notes, position_num, kI32) &&
       TAV_COL(notes, int32_t, notes, position_den, kI32) &&
       TAV_COL(notes, int32_t, notes, duration_num, kI32) &&
       TAV_COL(notes, int32_t, notes, duration_den, kI32) &&
       TAV_COL(notes, int8_t, notes, dots, kI8) && TAV_COL(notes, int8_t, notes, absolute, kI8) &&
       TAV_COL(notes, double, notes, onset, kF64) && TAV_COL(notes, double, notes, quarters, kF64);
  ok = ok && put(tags, "file", file_of(j, j.tags_file), kI32);
  ok = ok && TAV_COL(tags, int32_t, tags, sequence, kI32) &&
       TAV_COL(tags, int32_t, tags, tagno, kI32) && TAV_COL(tags, int32_t, tags, name, kI32) &&
       TAV_COL(tags, int32_t, tags, number, kI32) &&
       TAV_COL(tags, int32_t, tags, position_num, kI32) &&
       TAV_COL(tags, int32_t, tags, position_den, kI32) &&
       TAV_COL(tags, int32_t, tags, end_num, kI32) && TAV_COL(tags, int32_t, tags, end_den, kI32) &&
       TAV_COL(tags, double, tags, onset, kF64) && TAV_COL(tags, double, tags, end_onset, kF64) &&
       TAV_COL(tags, int32_t, tags, nargs, kI32);
  ok = ok && TAV_COL(args, int32_t, args, tag, kI32) && TAV_COL(args, int32_t, args, index, kI32) &&
       TAV_COL(args, int8_t, args, type, kI8) && TAV_COL(args, int32_t, args, name, kI32) &&
       TAV_COL(args, int32_t, args, unit, kI32) && TAV_COL(args, int32_t, args, value_str, kI32) &&
       TAV_COL(args, int32_t, args, value_int, kI32) &&
       TAV_COL(args, double, args, value_float, kF64);
  ok = ok && put(errors, "file", file_of(j, j.errors_file), kI32);
  ok = ok && TAV_COL(errors, int32_t, errors, code, kI32) &&
       TAV_COL(errors, int32_t, errors, message, kI32) &&
       TAV_COL(errors, int32_t, errors, line, kI32) &&
       TAV_COL(errors, int32_t, errors, column, kI32) &&
       TAV_COL(errors, double, errors, offset, kF64) &&
       TAV_COL(errors, int32_t, errors, os_error, kI32);
  for (std::size_t i = 0; ok && i < files.size(); ++i) {
    PyObject* r = PyLong_FromLong(j.all == &j.own ? j.results[i] : files[i].result);
    ok = r && PyList_Append(results, r) == 0;
    Py_XDECREF(r);
  }
  if (!ok) {
    Py_XDECREF(notes);
    Py_XDECREF(tags);
    Py_XDECREF(args);
    Py_XDECREF(errors);
    Py_XDECREF(strings);
    Py_XDECREF(results);
    Py_XDECREF(values);
    return nullptr;
  }
  return Py_BuildValue("{sNsNsNsNsNsNsN}", "notes", notes, "tags", tags, "args", args, "errors",
                       errors, "strings", strings, "results", results, "tag_args", values);
}

#undef TAV_COL

}  // namespace

bool add_column_type(PyObject* module) {
  PyTypeObject& t = column_type;
  Py_SET_REFCNT(reinterpret_cast<PyObject*>(&t), 1);
  t.tp_name = "tavreader._core.Column";
  t.tp_basicsize = sizeof(ColumnObject);
  t.tp_flags = Py_TPFLAGS_DEFAULT;
  t.tp_doc = "The memory of one column of a table, for numpy.frombuffer.";
  t.tp_dealloc = column_dealloc;
  t.tp_as_buffer = &column_buffer;
  if (PyType_Ready(&t) < 0) return false;
  Py_INCREF(&t);
  if (PyModule_AddObject(module, "Column", reinterpret_cast<PyObject*>(&t)) < 0) {
    Py_DECREF(&t);
    return false;
  }
  return true;
}

PyObject* read_columns(PyObject* inputs, int16_t mode, int jobs, unsigned tables) {
  PyObject* seq = PySequence_Fast(inputs, "inputs must be a sequence");
  if (!seq) return nullptr;
  Py_ssize_t n = PySequence_Fast_GET_SIZE(seq);
  std::vector<Input> list;
  std::vector<Py_buffer> views;
  bool ok = true;
  try {
    list.resize(static_cast<std::size_t>(n));
    views.reserve(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    Py_DECREF(seq);
    return PyErr_NoMemory();
  }
  // A str is a file name; anything with a buffer is the input itself.
  for (Py_ssize_t i = 0; ok && i < n; ++i) {
    PyObject* item = PySequence_Fast_GET_ITEM(seq, i);
    Input& in = list[static_cast<std::size_t>(i)];
    if (PyUnicode_Check(item)) {
      PyObject* encoded = nullptr;
      if (!PyUnicode_FSConverter(item, &encoded)) {
        ok = false;
        break;
      }
      in.path.assign(PyBytes_AS_STRING(encoded),
                     static_cast<std::size_t>(PyBytes_GET_SIZE(encoded)));
      Py_DECREF(encoded);
    } else {
      Py_buffer view;
      if (PyObject_GetBuffer(item, &view, PyBUF_SIMPLE) != 0) {
        ok = false;
        break;
      }
      views.push_back(view);
      in.is_path = false;
      in.data = static_cast<const char*>(view.buf);
      in.length = static_cast<std::size_t>(view.len);
    }
  }
  PyObject* out = nullptr;
  if (ok) {
    std::vector<File> files;
    Joined joined;
    std::string failure;
    bool parsed = false;
    try {
      files.resize(list.size());
    } catch (const std::bad_alloc&) {
      failure = "out of memory";
    }
    if (failure.empty()) {
      Py_BEGIN_ALLOW_THREADS parsed = parse_all(list, mode, tables, jobs, files, &failure);
      if (parsed) {
        try {
          join(files, jobs, joined);
        } catch (const std::bad_alloc&) {
          parsed = false;
          failure = "out of memory";
        }
      }
      Py_END_ALLOW_THREADS
    }
    if (!parsed && failure == "out of memory") PyErr_NoMemory();
    else if (!parsed) PyErr_Format(PyExc_RuntimeError, "tavreader: %s", failure.c_str());
    else out = build(files, joined);
  }
  for (Py_buffer& v : views) PyBuffer_Release(&v);
  Py_DECREF(seq);
  return out;
}

}  // namespace tavpy
