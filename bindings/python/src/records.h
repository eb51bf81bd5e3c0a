// records.h - the compact form of the reader's events: fixed-size records in blocks, with the
// strings and tag arguments beside them, written without the interpreter and turned into
// Python objects afterwards.
#ifndef TAVPY_RECORDS_H
#define TAVPY_RECORDS_H

#include <tav/reader.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavpy {

enum class Kind : uint8_t {
  segment_begin,
  segment_end,
  sequence_begin,
  sequence_end,
  note,
  chord_begin,
  chord_voice,
  chord_end,
  tag_start,
  tag_add,
  tag_end,
  error,
  stray,
};

// One event. Which fields hold what depends on the kind:
//   note        s16 = pitch class, octave, accidentals, dots; i32 = duration, position;
//               flag = absolute
//   chord_begin i32[0..1] = position
//   chord_end   s16[0..1] = voices, dots; i32 = duration, position
//   tag_start   i32 = position, number, tagno, name (offset, length in the block's bytes)
//   tag_add     i32[0..2] = tagno, first argument, argument count
//   tag_end     i32 = tagno, position, before
//   error       i32[0] = index into the block's errors
//   stray       i32[0..1] = the bytes (offset, length)
struct Record {
  Kind kind;
  uint8_t flag;
  int16_t s16[4];
  int32_t i32[6];
  tav_span span;  // where the event stands, as the reader gave it
};

// A string in a block's bytes.
struct Span {
  uint32_t offset;
  uint32_t length;
};

struct ArgRecord {
  char type;
  bool has_string;  // the value is the string `value`; false for the numeric kinds
  int32_t int_value;
  double float_value;
  Span name, value, unit;
};

// A place an error names, its message in the block's bytes.
struct RelatedRecord {
  tav_span span;
  Span message;
};

struct ErrorRecord {
  tav_error error;  // its message is a constant of the library; its other strings are below
  Span text, hint;
  bool has_hint;
  std::vector<Span> expected;
  std::vector<RelatedRecord> related;
  // The error ends the run as an exception: a read error of a path, or of a file object
  // whose exception the run keeps.
  bool raise;
};

// Records are taken in blocks, so that the thread that parses and the one that makes the
// Python objects meet once per block, not once per event.
constexpr std::size_t kBlockRecords = 8192;
// A block is also handed over once its strings reach this size: the longest token (16 KB)
// always fits in one more.
constexpr std::size_t kBlockBytes = 64 * 1024;
// Adjacent stray bytes are one record up to this size; a longer run is cut into pieces.
constexpr std::size_t kStrayPiece = kBlockBytes;

struct Block {
  std::vector<Record> records;
  std::vector<ArgRecord> args;
  std::vector<ErrorRecord> errors;
  std::string bytes;

  Block() { records.reserve(kBlockRecords); }
  bool full() const { return records.size() >= kBlockRecords || bytes.size() >= kBlockBytes; }
  void clear() {
    records.clear();
    args.clear();
    errors.clear();
    bytes.clear();
  }
  Span keep(const char* s, std::size_t n) {
    Span span{static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(n)};
    bytes.append(s, n);
    return span;
  }
  const char* at(Span s) const { return bytes.data() + s.offset; }
  // The last record when it is a stray that may still grow, else nullptr.
  Record* trailing_stray() {
    if (records.empty() || records.back().kind != Kind::stray) return nullptr;
    Record& r = records.back();
    return static_cast<uint32_t>(r.i32[1]) < kStrayPiece ? &r : nullptr;
  }
};

}  // namespace tavpy

#endif  // TAVPY_RECORDS_H
