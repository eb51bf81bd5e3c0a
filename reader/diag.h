// diag.h - what the reader says about an error beyond its code (the full text, the tokens
// expected, the places that bear on it, a hint) and where the event being reported stands.
#ifndef TAV_DIAG_H
#define TAV_DIAG_H

#include <cstddef>
#include <cstdint>

#include "marks.h"
#include "run.h"

namespace tav {

// A full message is cut at this many bytes: the longest the reader writes (an expected list
// of every token kind, a quoted name of kNameMax bytes) is well under it.
constexpr std::size_t kTextMax = 320;
// Token kinds a message can name: more than the grammar has.
constexpr std::size_t kExpectedMax = 24;
// Places named with one error: the open comment, the unclosed string, the innermost bracket.
constexpr std::size_t kRelatedMax = 3;
constexpr std::size_t kRelatedTextMax = 96;
// An unknown note name is quoted up to this many bytes.
constexpr std::size_t kNameMax = 32;

// What the event being reported is, for tav_reader_span.
enum class SpanOf : uint8_t {
  none,
  note,         // the note just taken: its name to its last token
  chord_begin,  // "{" of the chord
  chord,        // "{" of the open chord to the last token read
  chord_end,    // "{" to "}"
  tag_start,    // the tag's name with its number
  tag_add,      // the name through its arguments
  tag_end,      // the tag itself, for a tag without a range
  range_end,    // the closing ")" of a range
  seq_begin,    // "["
  seq_end,      // "[" to "]"
  segment,      // the segment's first token to the last one read
  segment_end,  // the segment's first token to its last
  stray,        // the stray bytes being reported
  error,        // the offending token of the error being reported
};

struct DiagState {
  // The last error of the current or last parse and the storage its pointers refer to.
  tav_error last{};
  bool hasLast = false;
  char text[kTextMax] = {};
  char hint[kTextMax] = {};
  const char* expected[kExpectedMax] = {};
  tav_related related[kRelatedMax] = {};
  char relatedText[kRelatedMax][kRelatedTextMax] = {};

  // What the parser passes for a syntax error before it reports it.
  bool syntaxKnown = false;
  const char* syntaxExpected[kExpectedMax] = {};
  std::size_t syntaxExpectedCount = 0;
  char syntaxOpener = 0;  // the innermost bracket still open: [ { ( < or 0
  bool syntaxOpenerIsSegment = false;

  // Openers, where they stand (set as they are read).
  Mark seqOpen, segOpen, cmntOpen, quoteOpen;  // chords and "<" are the scanner's anchors
  bool quoteUnclosed = false;
  char unknownName[kNameMax + 1] = {};  // the unknown note name being reported
  Mark strayAt;                         // the stray bytes being reported
  std::size_t strayLength = 0;

  // The event being reported; its span is worked out only when asked for.
  SpanOf event = SpanOf::none;
};

// The parser's report of a syntax error, before yyerror: the kinds expected (tnames are the
// grammar's symbol names), and the symbols on its stack, bottom first.
[[gnu::noinline, gnu::cold]] void tv_syntaxContext(Reader* R, int errKind,
                                                   const unsigned char* kinds, int nkinds,
                                                   const unsigned char* stackSyms,
                                                   std::ptrdiff_t depth, const char* const* tnames);

// The record of an error, filled from the code, the fixed message and where it stands, and
// kept as the reader's last error (R->diag.last).
[[gnu::noinline]] void tv_reportError(Reader* R, tav_error_code code, const char* msg, Where w,
                                      int osError);

// The line and column of an input offset at or before the scanner's position, worked out
// from the bytes still held; 0, 0 when they are no longer held.
Mark tv_markAt(const Reader* R, uint64_t offset);

// Where the event being reported stands.
tav_span tv_eventSpan(const Reader* R);

// A spelling the guide uses for an unknown note name, or null.
const char* tv_noteNameHint(const char* name, std::size_t n, char* buf, std::size_t size);

}  // namespace tav

#endif  // TAV_DIAG_H
