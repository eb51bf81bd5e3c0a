// score/compact.cpp - the compact collector, interned strings, the replay of a Document, and
// the lookups of chords and voices.
#include "compact.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace tav::score {

namespace {

// Every array is indexed with 32 bits; kNone is never a valid index.
template <class T>
void pushChecked(BlockArray<T>& v, const T& x) {
  // An array stops at 4294967294 entries, so that its size, which also serves as an end index,
  // still differs from kNone.
  if (v.size() >= kNone - 1) throw std::bad_alloc();
  v.push_back(x);
}

void pushChecked(NoteStore& v, const CompactNote& x) {
  if (v.size() >= kNone - 1) throw std::bad_alloc();
  v.push_back(x);
}

// Clamps where a plain cast would keep only the low byte: 300 becomes 127, not 44. The range is
// symmetric, so -128 becomes -127.
template <class T>
int8_t saturate8(T v) noexcept {
  return static_cast<int8_t>(v < -127 ? -127 : v > 127 ? 127 : v);
}

}  // namespace

// --- Strings ------------------------------------------------------------------------------------

uint32_t CompactDocument::Strings::intern(std::string_view s) {
  // The lookup takes the caller's bytes, but the keys of ids_ are views into blocks_. That is why
  // the copy is made first and the stored view, not s, goes into the map: the caller's buffer may
  // be gone by the next call.
  auto it = ids_.find(s);
  if (it != ids_.end()) return it->second;
  if (list_.size() >= kNone - 1) throw std::bad_alloc();
  char* at;
  // From 16384 bytes on, a string leaves free_ and left_ alone, so the current short block goes on
  // being filled. It also bounds the waste: when a short string does not fit, at most 16383 bytes
  // of the old block are given up.
  if (s.size() >= kBlock / 4) {  // a long string gets a block of its own
    blocks_.push_back(std::make_unique<char[]>(s.size() + 1));
    at = blocks_.back().get();
  } else {
    if (left_ < s.size() + 1) {
      blocks_.push_back(std::make_unique<char[]>(kBlock));
      free_ = blocks_.back().get();
      left_ = kBlock;
    }
    at = free_;
    free_ += s.size() + 1;
    left_ -= s.size() + 1;
  }
  // An empty view may have a null data pointer, which memcpy does not allow even for zero bytes.
  if (!s.empty()) std::memcpy(at, s.data(), s.size());
  // The zero is outside the stored view's length, but lets the text's data also be read as a C
  // string.
  at[s.size()] = 0;
  std::string_view stored(at, s.size());
  list_.push_back(stored);
  ids_.emplace(stored, static_cast<uint32_t>(list_.size() - 1));
  return static_cast<uint32_t>(list_.size() - 1);
}

// --- Notes
// ----------------------------------------------------------------------------------------

NoteStore& NoteStore::operator=(NoteStore&& o) noexcept {
  if (this == &o) return *this;
  if (file_) std::fclose(file_);
  memory_ = std::move(o.memory_);
  file_ = o.file_;
  // Only one store may own the handle, otherwise both destructors would close it.
  o.file_ = nullptr;
  tail_ = std::move(o.tail_);
  filled_ = o.filled_;
  size_ = o.size_;
  for (int k = 0; k < 2; ++k) pages_[k] = std::move(o.pages_[k]);
  o.filled_ = o.size_ = 0;
  // Moving a BlockArray takes its blocks but leaves its size_ as it was; assigning a new one
  // brings the source's count back to zero.
  o.memory_ = BlockArray<CompactNote>();
  return *this;
}

NoteStore::~NoteStore() {
  if (file_) std::fclose(file_);
}

bool NoteStore::spill() {
  // Once file_ is set, operator[] looks only in the file and the tail, so notes already in memory_
  // would be out of reach. A second call on a spilling store just returns true.
  if (file_ || size_) return file_ != nullptr;  // only an empty store starts spilling
  file_ = std::tmpfile();
  if (!file_) return false;
  tail_.reset(new CompactNote[kBlock]);
  return true;
}

namespace {
[[noreturn]] void spillFailed(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}
// A block's place in the file, for fseek (whose offsets are longs).
long blockOffset(std::size_t block) {
  constexpr std::size_t kBytes = NoteStore::kBlock * sizeof(CompactNote);
  // A block is 16384 notes of 24 bytes, 393216 bytes. With a 32-bit long the last block that can
  // be addressed is therefore 5461; beyond it errno is set by hand so that the message has a
  // reason.
  if (block > static_cast<std::size_t>(LONG_MAX) / kBytes) {
    errno = EFBIG;
    spillFailed("temporary file of the notes");
  }
  return static_cast<long>(block * kBytes);
}
}  // namespace

// push_back calls this when a note arrives and the tail is already full, so note 16385 is the one
// that writes the first block. filled_ is a multiple of kBlock, which makes the shift give the
// block's number. The seek is needed each time because load() moves the file position, and a
// stream must be repositioned between reading and writing. filled_ advances only after the write
// succeeded.
void NoteStore::flush() {
  errno = 0;
  if (std::fseek(file_, blockOffset(filled_ >> kShift), SEEK_SET) != 0 ||
      std::fwrite(tail_.get(), sizeof(CompactNote), kBlock, file_) != kBlock)
    spillFailed("writing the temporary file of the notes");
  filled_ += kBlock;
}

// Keeps the two blocks used last. After the swap pages_[0] is the older one: either it is the
// block wanted, or it is overwritten. Reading blocks 3, 4, 3 costs two file reads, the third step
// being only the swap. Although const, this changes pages_ and the file position, so threads
// reading one spilled store must take turns.
void NoteStore::load(std::size_t block) const {
  std::swap(pages_[0], pages_[1]);
  if (pages_[0].block == block) return;
  if (!pages_[0].notes) pages_[0].notes.reset(new CompactNote[kBlock]);
  // The page belongs to no block while it is being overwritten, so a read that throws cannot leave
  // half-replaced notes under the old number.
  pages_[0].block = SIZE_MAX;
  errno = 0;
  if (std::fseek(file_, blockOffset(block), SEEK_SET) != 0 ||
      std::fread(pages_[0].notes.get(), sizeof(CompactNote), kBlock, file_) != kBlock)
    spillFailed("reading the temporary file of the notes");
  pages_[0].block = block;
}

// --- Lookups -------------------------------------------------------------------------------------

uint32_t CompactDocument::chord_of(uint32_t note) const {
  if (note >= notes_.size() || !notes_[note].in_chord()) return kNone;
  // The last chord whose first note is at or before this one.
  std::size_t lo = 0, hi = chords_.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    if (chords_[mid].first_note <= note) lo = mid + 1;
    else hi = mid;
  }
  while (lo > 0) {
    const CompactChord& c = chords_[--lo];
    if (note < c.first_note + c.note_count) return static_cast<uint32_t>(lo);
    if (c.note_count) break;  // chords without notes share their first note with the next
  }
  return kNone;
}

int32_t CompactDocument::voice_of(uint32_t note) const {
  uint32_t c = chord_of(note);
  if (c == kNone) return -1;
  // voices_ has entries for chord notes only, so a note's own index cannot be used. If three
  // single notes come before the first chord, note 5 is found at voices_[0 + (5 - 3)].
  return voices_[chords_[c].first_voice + (note - chords_[c].first_note)];
}

Fraction CompactDocument::chord_end(uint32_t chord) const {
  const CompactChord& c = chords_[chord];
  Fraction start = c.start(), end = start;
  for (uint32_t k = 0; k < c.note_count; ++k) {
    Fraction length = notes_[c.first_note + k].length();
    // Lengths of zero or below are skipped, so the end stays at the start when no note is longer.
    // Notes of 1/4 and 1/2 in a chord at 1/4 end at 3/4.
    if (length > Fraction()) end = max(end, Fraction::add(start, length));
  }
  return end;
}

// --- The collector -------------------------------------------------------------------------------

CompactCollector::CompactCollector(CompactOptions options) : options_(options) {
  // Must come before the first note, as only an empty store can spill. The result is not looked
  // at: without a temporary file the notes stay in memory.
  if (options_.spill_notes) doc_.notes_.spill();
  doc_.strings_.intern("");  // id 0: the empty string
  doc_.bar_ = doc_.strings_.intern("\\bar");
}

void CompactCollector::ensureSequence() {
  // An event that comes outside a sequence opens one, so that its record falls in some sequence's
  // range.
  if (!inSequence_) (*this)(tav::sequence_begin{});
}

void CompactCollector::mark(MarkKind kind, uint32_t index) {
  // The index shares its 32 bits with the two bits of the kind; an index of 2^30 or more would run
  // into them. The limit holds even when no marks are kept.
  if (index >> Mark::kIndexBits) throw std::bad_alloc();  // beyond what a mark can name
  uint32_t what = static_cast<uint32_t>(kind) << Mark::kIndexBits | index;
  if (options_.keep_order)
    pushChecked(doc_.marks_, Mark{what, static_cast<uint32_t>(doc_.notes_.size())});
  // Counted without keep_order too, because tag ends compare these counts to set holds_events.
  ++events_;
}

void CompactCollector::operator()(const tav::segment_begin&) { doc_.segment_begun_ = true; }

void CompactCollector::operator()(const tav::segment_end&) { doc_.segment_ended_ = true; }

void CompactCollector::operator()(const tav::sequence_begin&) {
  // Only the starts are stored; a range ends where the next sequence begins, or at the end of the
  // arrays. A begin while a sequence is open starts another and leaves the earlier one with closed
  // false.
  CompactDocument::SequenceRange r{
      static_cast<uint32_t>(doc_.notes_.size()), static_cast<uint32_t>(doc_.chords_.size()),
      static_cast<uint32_t>(doc_.tags_.size()), static_cast<uint32_t>(doc_.marks_.size()), false};
  pushChecked(doc_.sequences_, r);
  inSequence_ = true;
  chord_ = kNone;
  voice_ = -1;
  open_.clear();
  position_ = Fraction();
  positionAtNote_ = false;
}

void CompactCollector::operator()(const tav::sequence_end&) {
  if (!inSequence_) return;
  doc_.sequences_.back().closed = true;
  inSequence_ = false;
  chord_ = kNone;
  voice_ = -1;
  // Tags still open are dropped here and keep closed = 0, with end and before equal to their
  // start.
  open_.clear();
}

void CompactCollector::operator()(const tav::note& n) {
  ensureSequence();
  CompactNote r;
  r.position = n.position;
  r.written = n.duration;
  r.octave = n.octave;
  r.accidentals = n.accidentals;
  r.pitch_class = saturate8(n.pitch_class);
  r.dots = saturate8(n.dots);
  r.flags = n.absolute ? CompactNote::kAbsolute : 0;
  r.reserved = 0;
  if (chord_ != kNone) {
    CompactChord& c = doc_.chords_[chord_];
    r.flags |= CompactNote::kInChord;
    ++c.note_count;
    // One entry per chord note, in step with note_count, which voice_of relies on. A note that
    // comes before any chord_voice counts as voice 0.
    pushChecked(doc_.voices_, voice_ < 0 ? 0 : voice_);
  } else {
    lastNote_ = r;  // its end is the position, worked out when an error needs it
    positionAtNote_ = true;
  }
  pushChecked(doc_.notes_, r);
  ++events_;
}

void CompactCollector::operator()(const tav::chord_begin& b) {
  ensureSequence();
  CompactChord c{};
  c.position = b.position;
  c.written = tav_frac{0, 1};
  // The chord's range starts empty at the current ends of the arrays, and each note that follows
  // extends it through note_count.
  c.first_note = static_cast<uint32_t>(doc_.notes_.size());
  c.first_voice = static_cast<uint32_t>(doc_.voices_.size());
  pushChecked(doc_.chords_, c);
  chord_ = static_cast<uint32_t>(doc_.chords_.size() - 1);
  voice_ = -1;
  mark(MarkKind::chord_begin, chord_);
}

void CompactCollector::operator()(const tav::chord_voice&) {
  if (chord_ != kNone) ++voice_;
}

void CompactCollector::operator()(const tav::chord_end& e) {
  ensureSequence();
  if (chord_ == kNone) return;
  CompactChord& c = doc_.chords_[chord_];
  c.voices = e.voices;
  c.dots = saturate8(e.dots);
  c.written = e.duration;
  c.closed = 1;
  mark(MarkKind::chord_end, chord_);
  // Worked out from the stored notes once all of them are in, and while chord_ still names the
  // chord.
  position_ = doc_.chord_end(chord_);
  positionAtNote_ = false;
  chord_ = kNone;
  voice_ = -1;
}

void CompactCollector::operator()(const tav::tag_start& t) {
  ensureSequence();
  CompactTag g{};
  // Tags of one name often come in runs (bar lines): the last name is checked first.
  if (lastTagName_ == kNone || doc_.text(lastTagName_) != t.name)
    lastTagName_ = doc_.strings_.intern(t.name);
  g.name = lastTagName_;
  g.number = t.number;
  g.tagno = t.tagno;
  g.first_arg = static_cast<uint32_t>(doc_.args_.size());
  // Gives an unclosed tag a defined end and before; tag_end overwrites both.
  g.start = g.end = g.before = t.position;
  // Inside a chord the position is left alone, since chord_end sets it and an error there takes
  // the chord's start.
  if (chord_ == kNone) {
    position_ = Fraction::of(t.position);
    positionAtNote_ = false;
  }
  pushChecked(doc_.tags_, g);
  uint32_t index = static_cast<uint32_t>(doc_.tags_.size() - 1);
  // events_ is read before mark() counts the tag's own start; the + 1 in tag_end makes up for
  // that.
  open_.push_back(Open{index, events_, chord_ != kNone});
  mark(MarkKind::tag_start, index);
}

void CompactCollector::operator()(const tav::tag_add& a) {
  if (!inSequence_) return;
  // Searched from the innermost tag outwards, so a number used twice means the inner one.
  // Arguments for a number that is not open are ignored.
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    CompactTag& t = doc_.tags_[it->tag];
    if (t.tagno != a.tagno) continue;
    // The arguments of an earlier list stay in args_, but no tag refers to them any more.
    t.first_arg = static_cast<uint32_t>(doc_.args_.size());  // a second list replaces the first
    t.arg_count = 0;
    for (int16_t i = 0; i < a.count; ++i) {
      const tav_arg& x = a.args[i];
      CompactArg r{};
      r.type = x.type;
      // A missing name or unit gets id 0, the empty string interned by the constructor.
      r.name = x.name ? doc_.strings_.intern(x.name) : 0;
      r.unit = x.unit ? doc_.strings_.intern(x.unit) : 0;
      r.int_value = x.int_value;
      // Both values share a union, so only the one that the type selects is stored.
      if (x.type == TAV_ARG_STRING)
        r.string_value = x.string_value ? doc_.strings_.intern(x.string_value) : 0;
      else r.float_value = x.float_value;
      pushChecked(doc_.args_, r);
      ++t.arg_count;
    }
    return;
  }
}

void CompactCollector::operator()(const tav::tag_end& e) {
  if (!inSequence_) {
    ++doc_.unmatched_tag_ends_;
    return;
  }
  // Tags end innermost first; an end for a tag further down closes that one, and the tags
  // above it stay open (the reader never makes such a stream).
  for (std::size_t k = open_.size(); k-- > 0;) {
    CompactTag& t = doc_.tags_[open_[k].tag];
    if (t.tagno != e.tagno) continue;
    t.end = e.position;
    t.before = e.before;
    t.closed = 1;
    // If 7 events were recorded before the start, its mark made it 8. An end straight after
    // compares 8 > 8 and gives false; one note in between makes it 9 > 8.
    t.holds_events = events_ > open_[k].events + 1;
    // Decided by where the tag started: one opened in a chord does not move the position, even if
    // it ends after the chord.
    if (!open_[k].inChord) {
      position_ = Fraction::of(e.position);
      positionAtNote_ = false;
    }
    // Copied out first, as erasing moves the later entries down into place k.
    uint32_t index = open_[k].tag;
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
    mark(MarkKind::tag_end, index);
    return;
  }
  ++doc_.unmatched_tag_ends_;
}

void CompactCollector::operator()(const tav::error& e) {
  ++doc_.error_count_;
  CompactError r{};
  r.code = e.code;
  r.line = e.line;
  r.character = e.character;
  r.offset = e.offset;
  r.token_line = e.token_line;
  r.token_column = e.token_column;
  r.os_error = e.os_error;
  r.sequence = kNone;
  if (inSequence_) {
    r.sequence = static_cast<uint32_t>(doc_.sequences_.size() - 1);
    // The end of the last single note is added up only now, sparing a fraction addition per note;
    // the result is kept for further errors.
    if (positionAtNote_) {
      position_ = lastNote_.end();
      positionAtNote_ = false;
    }
    r.position = chord_ != kNone ? doc_.chords_[chord_].start() : position_;
  } else if (doc_.outside_errors_++ >= options_.outside_errors) {
    return;  // counted only
  }
  r.message = doc_.strings_.intern(e.message);
  pushChecked(doc_.errors_, r);
}

void CompactCollector::operator()(const tav::stray& s) { doc_.stray_bytes_ += s.bytes.size(); }

void CompactCollector::finish(tav::result r) {
  doc_.result_ = r;
  doc_.has_result_ = true;
}

// --- From a Document ---------------------------------------------------------------------------

CompactDocument compact_of(const Document& doc) {
  CompactCollector c;
  // The events of each sequence by their order number, then replayed; an error goes before
  // the event whose number it holds.
  enum Kind : uint8_t { kNote, kChordBegin, kChordEnd, kTagStart, kTagEnd };
  struct Event {
    uint64_t order;
    Kind kind;
    uint32_t index;
  };
  std::size_t nextError = 0;
  int32_t open = -1;  // the sequence open in the replay
  // Takes errors strictly from the front of the list, so one that belongs to another sequence
  // holds back all those after it until open matches. This also hands the last errors of an
  // unclosed sequence over before the next one begins.
  auto errorsBefore = [&](uint64_t order) {
    for (; nextError < doc.errors.size() && doc.errors[nextError].order <= order; ++nextError) {
      const Error& e = doc.errors[nextError];
      if (e.sequence != open) break;  // it belongs to what comes next
      c(tav::error{e.code, e.message, e.line, e.character, e.offset, e.token_line, e.token_column,
                   e.os_error, nullptr});
    }
  };
  if (doc.segment_begun) c(tav::segment_begin{});
  std::vector<Event> events;
  for (std::size_t si = 0; si < doc.sequences.size(); ++si) {
    const Sequence& s = doc.sequences[si];
    errorsBefore(s.order);
    c(tav::sequence_begin{});
    // Set after the errors and the begin were replayed, so that errors from before this sequence
    // are still matched against the earlier state.
    open = static_cast<int32_t>(si);
    events.clear();
    for (std::size_t i = 0; i < s.notes.size(); ++i)
      events.push_back({s.notes[i].order, kNote, static_cast<uint32_t>(i)});
    for (std::size_t i = 0; i < s.chords.size(); ++i) {
      events.push_back({s.chords[i].order, kChordBegin, static_cast<uint32_t>(i)});
      if (s.chords[i].closed)
        events.push_back({s.chords[i].end_order, kChordEnd, static_cast<uint32_t>(i)});
    }
    for (std::size_t i = 0; i < s.tags.size(); ++i) {
      events.push_back({s.tags[i].order, kTagStart, static_cast<uint32_t>(i)});
      if (s.tags[i].closed)
        events.push_back({s.tags[i].end_order, kTagEnd, static_cast<uint32_t>(i)});
    }
    // The sort is not stable, so the replay relies on order numbers being distinct within a
    // sequence.
    std::sort(events.begin(), events.end(),
              [](const Event& a, const Event& b) { return a.order < b.order; });
    int32_t voice = -1;
    for (const Event& ev : events) {
      errorsBefore(ev.order);
      switch (ev.kind) {
        case kNote: {
          const Note& n = s.notes[ev.index];
          if (n.chord >= 0)
            for (; voice < n.voice; ++voice) c(tav::chord_voice{});
          tav_note r{n.pitch_class,
                     n.octave,
                     n.accidentals,
                     n.dots,
                     n.written,
                     {0, 1},
                     static_cast<int16_t>(n.absolute)};
          // Positions of a Document are the reader's 32-bit fractions in lowest terms.
          r.position =
              tav_frac{static_cast<int32_t>(n.start.num()), static_cast<int32_t>(n.start.den())};
          c(r);
          break;
        }
        case kChordBegin: {
          const Chord& ch = s.chords[ev.index];
          voice = -1;
          c(tav::chord_begin{
              {static_cast<int32_t>(ch.start.num()), static_cast<int32_t>(ch.start.den())}});
          break;
        }
        case kChordEnd: {
          const Chord& ch = s.chords[ev.index];
          c(tav::chord_end{
              ch.voices,
              ch.dots,
              ch.written,
              {static_cast<int32_t>(ch.start.num()), static_cast<int32_t>(ch.start.den())}});
          break;
        }
        case kTagStart: {
          const Tag& t = s.tags[ev.index];
          c(tav::tag_start{
              t.name,
              t.number,
              t.tagno,
              {static_cast<int32_t>(t.start.num()), static_cast<int32_t>(t.start.den())}});
          if (!t.args.empty()) {
            std::vector<tav_arg> args;
            for (const Arg& a : t.args) {
              tav_arg x{};
              x.type = a.type;
              // The pointers borrow from the Document, which outlives the call; the collector
              // interns the strings before it returns.
              x.name = a.name.c_str();
              x.unit = a.unit.c_str();
              x.int_value = a.int_value;
              x.float_value = a.float_value;
              x.string_value = a.type == TAV_ARG_STRING ? a.string_value.c_str() : nullptr;
              args.push_back(x);
            }
            c(tav::tag_add{t.tagno, args.data(), static_cast<int16_t>(args.size())});
          }
          break;
        }
        case kTagEnd: {
          const Tag& t = s.tags[ev.index];
          c(tav::tag_end{
              t.tagno,
              {static_cast<int32_t>(t.end.num()), static_cast<int32_t>(t.end.den())},
              {static_cast<int32_t>(t.before.num()), static_cast<int32_t>(t.before.den())}});
          break;
        }
      }
    }
    // A sequence that was not closed gets no end, so its closed flag stays false in the copy as
    // well.
    if (s.closed) {
      errorsBefore(s.end_order);
      c(tav::sequence_end{});
      open = -1;
    }
  }
  // The highest order number lets through whatever errors follow the last event.
  errorsBefore(UINT64_MAX);
  if (doc.segment_ended) c(tav::segment_end{});
  if (doc.has_result) c.finish(doc.result);
  CompactDocument out = c.take();
  // Neither number can come from the replay, which sends no stray bytes and only ends of closed
  // tags, so both are copied over.
  out.stray_bytes_ = doc.stray.size();
  out.unmatched_tag_ends_ = doc.unmatched_tag_ends;
  return out;
}

}  // namespace tav::score
