// run.h - the state of one parse run and the reader's single error path.
#ifndef TAV_RUN_H
#define TAV_RUN_H

#include <atomic>
#include <cstdint>

#include "known_tags.h"
#include "tav/reader.h"

struct tav_reader;

namespace tav {

using Reader = tav_reader;

// Where an error's offending token starts: its byte offset in the input as the scanner reads
// it, and its line and column as people count them.
struct Where {
  uint64_t offset;
  int64_t line;
  int64_t column;
  int64_t length = 0;      // of the token, 0 when unknown or at the end of the input
  unsigned char byte = 0;  // its first byte, 0 when none
};

struct RunState {
  int16_t parse_mode = 0;  // the mode of the current parse
  tav_handlers given{};    // the handlers as the client set them, for the next parse
  void* givenUser = nullptr;
  tav_handlers h{};      // those of this parse: what the mode does not report left out
  void* user = nullptr;  // and the user pointer they get
  // TAV_OK while the parse may go on; once a handler stopped it or a fatal condition ended it,
  // the result of the parse whatever the parser returns, and every handler is off.
  tav_result status = TAV_OK;
  bool parsing = false;
  // A stop asked for by tav_reader_stop, from any thread: taken up before each handler call
  // and around each read. Dropped when a parse starts.
  std::atomic<bool> stopAsked{false};
  // tav_reader_destroy was called from a handler: the reader goes once the parse returns.
  bool destroyAsked = false;
  // Tags are reported only when their name is in this table (modes 2, 11 and 13), and some
  // tag handler is set; an empty table: every tag is reported (mode 0) or none.
  TagNames tagList{nullptr, 0};
  bool tagsReported = false;
  bool everyTagReported = false;  // tags are reported and no table filters them
  // The existing interface carries the start of the last event over from one parse to the
  // next; parses of the reader object's interface each start from 0/1.
  bool carryLastEvent = false;
  // The existing interface takes a read error as the end of the input; for the reader
  // object's interface it ends the parse with TAV_READ_ERROR.
  bool readErrorEndsInput = false;
};

// The error path is kept out of the parse loop's body (cold, not inlined), so that the loop's
// registers serve valid input.
// Reports an error found at w with the scanner's counters as they stand.
[[gnu::cold, gnu::noinline]] void tv_error(Reader* R, tav_error_code code, const char* msg, Where w,
                                           int osError = 0);
// The parser's error hook: "parse error" or "parser stack overflow" at the last token read.
[[gnu::cold, gnu::noinline]] int16_t yyerror(Reader* R, const char* s);
// Ends the parse after an error it cannot go on from: reported at w, status set, handlers off.
// What the error handler returns changes nothing.
[[gnu::cold, gnu::noinline]] void tv_fatal(Reader* R, tav_result status, tav_error_code code,
                                           const char* msg, Where w, int osError = 0);
// An allocation failed: the out-of-memory end of the parse, reported with msg ("out of
// dynamic memory in ...").
[[gnu::cold, gnu::noinline]] void tv_outOfMemory(Reader* R, const char* msg);
// A handler asked to stop: no further handler is called.
void tv_stop(Reader* R);

}  // namespace tav

#endif  // TAV_RUN_H
