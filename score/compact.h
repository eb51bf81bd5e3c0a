// score/compact.h - one parse held in flat arrays for the writers that need a whole document:
// notes, chords, tags, arguments and errors as fixed-size records, strings interned, built in
// one pass by a handler; the order of the events kept in a list of marks.
#ifndef TAV_SCORE_COMPACT_H
#define TAV_SCORE_COMPACT_H

#include <tav/reader.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "score/document.h"
#include "score/fraction.h"

namespace tav::score {

// A forward iterator by index over a container with operator[]: what that gives (a reference
// into a BlockArray, a copy read back from a NoteStore) is what it gives.
template <class Container>
class IndexIterator {
 public:
  IndexIterator(const Container* c, std::size_t i) noexcept : c_(c), i_(i) {}
  decltype(auto) operator*() const noexcept(noexcept((*c_)[i_])) { return (*c_)[i_]; }
  IndexIterator& operator++() noexcept {
    ++i_;
    return *this;
  }
  bool operator!=(const IndexIterator& o) const noexcept { return i_ != o.i_; }
  bool operator==(const IndexIterator& o) const noexcept { return i_ == o.i_; }

 private:
  const Container* c_;
  std::size_t i_;
};

// An array that grows in blocks that never move: no copy on growth, so the memory it takes
// is what it holds (plus one block), never twice that.
template <class T>
class BlockArray {
 public:
  static constexpr std::size_t kShift = 14;  // 16384 entries a block
  static constexpr std::size_t kBlock = std::size_t{1} << kShift;

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const T& operator[](std::size_t i) const noexcept {
    return blocks_[i >> kShift][i & (kBlock - 1)];
  }
  T& operator[](std::size_t i) noexcept { return blocks_[i >> kShift][i & (kBlock - 1)]; }
  T& back() noexcept { return (*this)[size_ - 1]; }
  void push_back(const T& x) {
    if ((size_ & (kBlock - 1)) == 0 && (size_ >> kShift) == blocks_.size())
      blocks_.push_back(std::unique_ptr<T[]>(new T[kBlock]));
    (*this)[size_++] = x;
  }

  using const_iterator = IndexIterator<BlockArray>;
  const_iterator begin() const noexcept { return const_iterator(this, 0); }
  const_iterator end() const noexcept { return const_iterator(this, size_); }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

// Every index below is into the document's own arrays (CompactDocument::notes() and so on),
// counted over the whole document, not within a sequence. kNone stands for none.
constexpr uint32_t kNone = UINT32_MAX;

// A note, rest (pitch class TAV_PC_REST) or empty event (TAV_PC_EMPTY): 24 bytes.
struct CompactNote {
  tav_frac position;  // where it starts, as the reader gave it
  tav_frac written;   // the written duration, not reduced, dots not applied
  int16_t octave;
  int16_t accidentals;
  int8_t pitch_class;  // 0 (c) to 11 (h), TAV_PC_REST, TAV_PC_EMPTY
  int8_t dots;         // 0, 1 or 2 (a hand-made stream's other counts saturate at +-127)
  uint8_t flags;       // kAbsolute, kInChord
  uint8_t reserved;

  static constexpr uint8_t kAbsolute = 1;  // written in milliseconds
  static constexpr uint8_t kInChord = 2;   // a note of a chord voice

  bool sounding() const noexcept { return pitch_class >= 0; }
  bool absolute() const noexcept { return flags & kAbsolute; }
  bool in_chord() const noexcept { return flags & kInChord; }
  // 12 * (octave + 4) + pitch class + accidentals: c1 (middle C) is 60.
  int64_t key() const noexcept { return 12 * (int64_t{octave} + 4) + pitch_class + accidentals; }
  Fraction start() const noexcept { return Fraction::of(position); }
  // The effective duration (effective_length); negative for a negative numerator.
  Fraction length() const noexcept { return effective_length(written, dots); }
  // start + length; *exact false when it had to be rounded.
  Fraction end(bool* exact = nullptr) const noexcept {
    return Fraction::add(start(), length(), exact);
  }
};

// The notes of a document, by index: in memory, or (after spill()) in a temporary file, with
// the block being filled and the two blocks read last kept in memory, so that a document
// of any length holds its notes in a few hundred kilobytes. Reading a spilled note that the
// file cannot give back throws std::runtime_error.
class NoteStore {
 public:
  static constexpr std::size_t kShift = BlockArray<CompactNote>::kShift;
  static constexpr std::size_t kBlock = BlockArray<CompactNote>::kBlock;

  NoteStore() = default;
  NoteStore(NoteStore&& o) noexcept { *this = std::move(o); }
  NoteStore& operator=(NoteStore&& o) noexcept;
  NoteStore(const NoteStore&) = delete;
  NoteStore& operator=(const NoteStore&) = delete;
  ~NoteStore();

  // From here on, filled blocks go to a temporary file. False (and the notes stay in
  // memory) when none can be made.
  bool spill();
  bool spilled() const noexcept { return file_ != nullptr; }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  CompactNote operator[](std::size_t i) const {
    if (!file_) return memory_[i];
    if (i >= filled_) return tail_[i - filled_];
    std::size_t b = i >> kShift;
    if (pages_[0].block != b) load(b);
    return pages_[0].notes[i & (kBlock - 1)];
  }
  CompactNote back() const { return (*this)[size_ - 1]; }
  void push_back(const CompactNote& n) {
    if (!file_) memory_.push_back(n);
    else if (size_ - filled_ == kBlock) flush();
    if (file_) tail_[size_ - filled_] = n;
    ++size_;
  }

  using const_iterator = IndexIterator<NoteStore>;
  const_iterator begin() const noexcept { return const_iterator(this, 0); }
  const_iterator end() const noexcept { return const_iterator(this, size_); }

 private:
  struct Page {
    std::size_t block = SIZE_MAX;
    std::unique_ptr<CompactNote[]> notes;
  };
  void flush();
  void load(std::size_t block) const;  // into pages_[0], the other one moved to pages_[1]

  BlockArray<CompactNote> memory_;  // every note while not spilled
  std::FILE* file_ = nullptr;
  std::unique_ptr<CompactNote[]> tail_;  // notes [filled_, size_) once spilled
  std::size_t filled_ = 0;               // notes in the file
  std::size_t size_ = 0;
  mutable Page pages_[2];
};

struct CompactChord {
  tav_frac position;    // where it starts
  tav_frac written;     // the written duration of its last note (from the chord's end)
  uint32_t first_note;  // its notes are notes()[first_note, first_note + note_count)
  uint32_t note_count;
  int16_t voices;        // as the reader counted them at its end
  int8_t dots;           // of its last note
  uint8_t closed;        // its end was seen
  uint32_t first_voice;  // voice_of(first_note + k) is voices()[first_voice + k]

  Fraction start() const noexcept { return Fraction::of(position); }
};

// An argument of a tag: 24 bytes. Strings are ids for CompactDocument::text.
struct CompactArg {
  char type;          // TAV_ARG_INT, TAV_ARG_FLOAT or TAV_ARG_STRING
  uint32_t name;      // from "name=value"; the empty string when none
  uint32_t unit;      // after a number; the empty string when none
  int32_t int_value;  // for TAV_ARG_INT
  union {
    double float_value;     // for TAV_ARG_FLOAT
    uint32_t string_value;  // for TAV_ARG_STRING
  };
};

struct CompactTag {
  uint32_t name;   // with its backslash; "\bar" for "|"
  int32_t number;  // written after a colon, 0 when none
  int32_t tagno;
  uint32_t first_arg;  // its arguments are args()[first_arg, first_arg + arg_count)
  uint16_t arg_count;
  uint8_t closed;               // its end was seen (end and before are valid)
  uint8_t holds_events;         // a range with events in it (neither a point tag nor empty)
  tav_frac start, end, before;  // as the reader gave them; end and before = start until closed

  Fraction start_position() const noexcept { return Fraction::of(start); }
  Fraction end_position() const noexcept { return Fraction::of(end); }
};

// What stands between the notes, in document order.
enum class MarkKind : uint8_t { chord_begin, chord_end, tag_start, tag_end };
struct Mark {
  uint32_t what;          // the kind in the top 2 bits, the chord's or tag's index below
  uint32_t notes_before;  // notes of the document that came before it

  static constexpr uint32_t kIndexBits = 30;  // so a document holds at most 2^30 - 1 tags
  MarkKind kind() const noexcept { return static_cast<MarkKind>(what >> kIndexBits); }
  uint32_t index() const noexcept { return what & ((uint32_t{1} << kIndexBits) - 1); }
};

struct CompactError {
  tav::error_code code;
  uint32_t message;                  // text id
  int32_t line, character;           // the reader's counters
  int32_t token_line, token_column;  // of the offending token, from 1
  uint64_t offset;                   // of the offending token
  int os_error;
  uint32_t sequence;  // the sequence open when it occurred, kNone outside sequences
  Fraction position;  // that sequence's time position then (a chord's start inside one)
};

// One item of a sequence in document order: a note, or a mark.
struct Item {
  enum Kind : uint8_t { note, chord_begin, chord_end, tag_start, tag_end } kind;
  uint32_t index;  // in notes(), chords() or tags()
};

class CompactDocument;
CompactDocument compact_of(const Document& doc);

// A sequence: ranges of the document's arrays, and its items in document order.
class SequenceView {
 public:
  SequenceView(const CompactDocument& d, uint32_t index) noexcept : doc_(&d), index_(index) {}

  uint32_t index() const noexcept { return index_; }
  uint32_t first_note() const noexcept;
  uint32_t end_note() const noexcept;  // one past its last note
  uint32_t first_chord() const noexcept;
  uint32_t end_chord() const noexcept;
  uint32_t first_tag() const noexcept;
  uint32_t end_tag() const noexcept;
  bool closed() const noexcept;  // its end was seen

  // Calls f(const Item&) for every note, chord begin and end, tag start and end of the
  // sequence in the order the events came.
  template <class F>
  void for_each_item(F&& f) const;

 private:
  const CompactDocument* doc_;
  uint32_t index_;
};

class CompactDocument {
 public:
  std::size_t sequence_count() const noexcept { return sequences_.size(); }
  SequenceView sequence(std::size_t i) const noexcept {
    return SequenceView(*this, static_cast<uint32_t>(i));
  }

  const NoteStore& notes() const noexcept { return notes_; }
  const BlockArray<CompactChord>& chords() const noexcept { return chords_; }
  const BlockArray<CompactTag>& tags() const noexcept { return tags_; }
  const BlockArray<CompactArg>& args() const noexcept { return args_; }
  const BlockArray<Mark>& marks() const noexcept { return marks_; }
  // The errors kept: all of those inside sequences, and outside them as many as the
  // collector was told to keep (error_count counts every one).
  const BlockArray<CompactError>& errors() const noexcept { return errors_; }
  uint64_t error_count() const noexcept { return error_count_; }
  uint64_t outside_error_count() const noexcept { return outside_errors_; }

  // An interned string (a name, a unit, a string argument, an error message).
  std::string_view text(uint32_t id) const noexcept { return strings_.get(id); }

  // The chord a note belongs to (kNone outside chords) and its voice, from 0 (-1 outside).
  uint32_t chord_of(uint32_t note) const;
  int32_t voice_of(uint32_t note) const;
  // The voice of a note of the given chord (chord_of(note) == chord).
  int32_t voice_in(uint32_t chord, uint32_t note) const noexcept {
    return voices_[chords_[chord].first_voice + (note - chords_[chord].first_note)];
  }
  // A chord's end: its start plus its longest note (never before its start).
  Fraction chord_end(uint32_t chord) const;
  bool is_bar(const CompactTag& t) const noexcept { return t.name == bar_; }

  bool has_result() const noexcept { return has_result_; }
  tav::result result() const noexcept { return result_; }
  bool segment_begun() const noexcept { return segment_begun_; }
  bool segment_ended() const noexcept { return segment_ended_; }
  uint64_t stray_bytes() const noexcept { return stray_bytes_; }  // counted, not kept
  uint64_t unmatched_tag_ends() const noexcept { return unmatched_tag_ends_; }

 private:
  friend class CompactCollector;
  friend class SequenceView;
  friend CompactDocument compact_of(const Document& doc);

  // Strings by id, each stored once, in blocks that never move.
  class Strings {
   public:
    uint32_t intern(std::string_view s);
    std::string_view get(uint32_t id) const noexcept { return id < list_.size() ? list_[id] : ""; }

   private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // the unused end of the last block of short strings
    std::size_t left_ = 0;
    std::vector<std::string_view> list_;
    std::unordered_map<std::string_view, uint32_t> ids_;
  };

  struct SequenceRange {
    uint32_t first_note, first_chord, first_tag, first_mark;
    bool closed;
  };

  BlockArray<SequenceRange> sequences_;
  NoteStore notes_;
  BlockArray<CompactChord> chords_;
  BlockArray<int32_t> voices_;  // of the notes of chords
  BlockArray<CompactTag> tags_;
  BlockArray<CompactArg> args_;
  BlockArray<Mark> marks_;
  BlockArray<CompactError> errors_;
  Strings strings_;
  uint32_t bar_ = 0;  // the id of "\bar"
  uint64_t error_count_ = 0, outside_errors_ = 0, stray_bytes_ = 0, unmatched_tag_ends_ = 0;
  bool has_result_ = false, segment_begun_ = false, segment_ended_ = false;
  tav::result result_ = tav::result::ok;
};

// What the collector keeps.
struct CompactOptions {
  // Errors outside every sequence beyond this many are only counted.
  std::size_t outside_errors = SIZE_MAX;
  // The notes go to a temporary file as they come (see NoteStore), for a writer that reads
  // them back a sequence at a time.
  bool spill_notes = false;
  // The marks (the order of chords and tags among the notes, CompactDocument::marks() and
  // SequenceView::for_each_item). Without them for_each_item gives only the notes.
  bool keep_order = true;
};

// A handler for tav::reader that records every event into a CompactDocument, in the order
// they come, with what Collector would record (the same sequences, chord ends, tag ranges,
// parents, error positions). It never stops the parse; it throws only std::bad_alloc (also
// when an array would pass 2^32 - 1 entries).
class CompactCollector {
 public:
  explicit CompactCollector(CompactOptions options = {});

  void operator()(const tav::segment_begin&);
  void operator()(const tav::segment_end&);
  void operator()(const tav::sequence_begin&);
  void operator()(const tav::sequence_end&);
  void operator()(const tav::note& n);
  void operator()(const tav::chord_begin& c);
  void operator()(const tav::chord_voice&);
  void operator()(const tav::chord_end& c);
  void operator()(const tav::tag_start& t);
  void operator()(const tav::tag_add& a);
  void operator()(const tav::tag_end& e);
  void operator()(const tav::error& e);
  void operator()(const tav::stray& s);

  void finish(tav::result r);
  const CompactDocument& document() const noexcept { return doc_; }
  CompactDocument take() { return std::move(doc_); }

 private:
  void ensureSequence();
  void mark(MarkKind kind, uint32_t index);

  CompactOptions options_;
  CompactDocument doc_;
  uint32_t chord_ = kNone;  // the open chord
  int32_t voice_ = -1;      // its current voice
  struct Open {
    uint32_t tag;
    uint64_t events;  // recorded before its start
    bool inChord;     // it stands in a chord
  };
  std::vector<Open> open_;  // tags of the current sequence not yet ended, inner last
  uint64_t events_ = 0;     // notes and marks recorded
  Fraction position_;       // the running time position of the current sequence
  CompactNote lastNote_{};  // when positionAtNote_, the position is this note's end
  bool positionAtNote_ = false;
  uint32_t lastTagName_ = kNone;  // the name of the last tag
  bool inSequence_ = false;
};

// The same document made compact: the events that Collector recorded, replayed in their
// order. For the writers that take a Document and write from the compact form.
CompactDocument compact_of(const Document& doc);

// Parses a file or bytes in memory into a compact document.
inline CompactDocument read_compact_file(tav::reader& r, const char* path,
                                         int16_t mode = TAV_MODE_ALL) {
  CompactCollector c;
  c.finish(r.parse_file(path, c, mode));
  return c.take();
}
inline CompactDocument read_compact_buffer(tav::reader& r, std::string_view data,
                                           int16_t mode = TAV_MODE_ALL) {
  CompactCollector c;
  c.finish(r.parse_buffer(data, c, mode));
  return c.take();
}

// --- Inline parts ---------------------------------------------------------------------------

inline uint32_t SequenceView::first_note() const noexcept {
  return doc_->sequences_[index_].first_note;
}
inline uint32_t SequenceView::end_note() const noexcept {
  return index_ + 1 < doc_->sequences_.size() ? doc_->sequences_[index_ + 1].first_note
                                              : static_cast<uint32_t>(doc_->notes_.size());
}
inline uint32_t SequenceView::first_chord() const noexcept {
  return doc_->sequences_[index_].first_chord;
}
inline uint32_t SequenceView::end_chord() const noexcept {
  return index_ + 1 < doc_->sequences_.size() ? doc_->sequences_[index_ + 1].first_chord
                                              : static_cast<uint32_t>(doc_->chords_.size());
}
inline uint32_t SequenceView::first_tag() const noexcept {
  return doc_->sequences_[index_].first_tag;
}
inline uint32_t SequenceView::end_tag() const noexcept {
  return index_ + 1 < doc_->sequences_.size() ? doc_->sequences_[index_ + 1].first_tag
                                              : static_cast<uint32_t>(doc_->tags_.size());
}
inline bool SequenceView::closed() const noexcept { return doc_->sequences_[index_].closed; }

template <class F>
void SequenceView::for_each_item(F&& f) const {
  const auto& seq = doc_->sequences_[index_];
  uint32_t endMark = index_ + 1 < doc_->sequences_.size()
                         ? doc_->sequences_[index_ + 1].first_mark
                         : static_cast<uint32_t>(doc_->marks_.size());
  uint32_t note = seq.first_note, lastNote = end_note();
  for (uint32_t m = seq.first_mark; m < endMark; ++m) {
    const Mark& k = doc_->marks_[m];
    for (; note < k.notes_before && note < lastNote; ++note) f(Item{Item::note, note});
    f(Item{static_cast<Item::Kind>(static_cast<uint8_t>(k.kind()) + 1), k.index()});
  }
  for (; note < lastNote; ++note) f(Item{Item::note, note});
}

}  // namespace tav::score

#endif  // TAV_SCORE_COMPACT_H
