// tavro_run.cpp - the parse run and the reader object's interface: readers, handlers, the
// three kinds of input, results, and the single error path.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "reader.h"
#include "tav/reader.h"

namespace tav {

int yyparse(Reader* R);
void tv_readerTrim(Reader* R);

namespace {

void* heapMalloc(void*, std::size_t n) { return std::malloc(n ? n : 1); }
void* heapRealloc(void*, void* p, std::size_t n) { return std::realloc(p, n ? n : 1); }
void heapFree(void*, void* p) { std::free(p); }

constexpr tav_allocator kHeapAllocator = {heapMalloc, heapRealloc, heapFree, nullptr};

// The handlers of one parse: the client's, less what the mode does not report. Tags of the
// filtering modes are looked up in their mode's table.
void prepareHandlers(Reader* R) {
  RunState& run = R->run;
  run.h = run.given;
  run.user = run.givenUser;
  int16_t mode = run.parse_mode;
  if (!tav_mode_reports_notes(mode)) {
    run.h.note = nullptr;
    run.h.chord_begin = nullptr;
    run.h.chord_voice = nullptr;
    run.h.chord_end = nullptr;
  }
  bool anyTag = run.h.tag_start || run.h.tag_add || run.h.tag_end;
  run.tagList = tv_knownTags(mode);
  run.tagsReported = anyTag && (mode == 0 || run.tagList.names);
  run.everyTagReported = run.tagsReported && !run.tagList.names;
  if (!run.tagsReported) {
    run.h.tag_start = nullptr;
    run.h.tag_add = nullptr;
    run.h.tag_end = nullptr;
    run.tagList = TagNames{nullptr, 0};
  }
}

// Everything a parse starts from: the mode, the counters, the scanner in its first state,
// and (unless the reader carries it over) the musical state of a fresh reader.
void beginRun(Reader* R, int16_t mode) {
  RunState& run = R->run;
  run.parse_mode = mode;
  run.status = TAV_OK;
  run.stopAsked.store(false, std::memory_order_relaxed);
  tv_scanReset(R, &R->input);
  DiagState& D = R->diag;
  D.hasLast = false;
  D.syntaxKnown = false;
  D.event = SpanOf::none;
  D.quoteUnclosed = false;
  D.seqOpen = D.segOpen = D.cmntOpen = D.quoteOpen = Mark{};
  if (!run.carryLastEvent) {
    R->notes = NoteState{};
    R->tags.tagno = 0;
    R->tags.this_tagno = 0;
    R->tags.thisReported = false;
  }
}

// Runs the parser over R->input and leaves the reader ready for the next parse, whatever
// the parser's result.
tav_result runParser(Reader* R) {
  RunState& run = R->run;
  prepareHandlers(R);
  int result = yyparse(R);
  // A parse that stopped inside a range leaves nothing behind for the next one.
  tv_tagStackClear(R);
  tv_tagArgsRelease(R);
  run.h = tav_handlers{};
  R->diag.event = SpanOf::none;
  // A stop asked for after the last handler call, which no check took up: a parse that ended
  // at an error keeps that error's result.
  if (run.status == TAV_OK && result == 0 && run.stopAsked.load(std::memory_order_relaxed))
    run.status = TAV_STOPPED;
  return run.status != TAV_OK ? run.status : static_cast<tav_result>(result);
}

// Releases the reader and everything it holds.
void releaseReader(Reader* R) {
  tv_readerTrim(R);
  tav_allocator a = R->mem.a;
  R->~tav_reader();
  a.free(a.ctx, R);
}

// Around every parse: a reader parses one input at a time, and a reader destroyed by one of
// its handlers goes once its parse is over.
template <class Parse>
tav_result guarded(tav_reader* R, Parse parse) {
  if (!R) return TAV_INVALID_ARGUMENT;
  if (R->run.parsing) return TAV_BUSY;
  R->run.parsing = true;
  tav_result r = parse();
  R->input = tv_input{};
  R->run.parsing = false;
  if (R->run.destroyAsked) {
    releaseReader(R);
    return TAV_STOPPED;
  }
  return r;
}

// Calls the error handler with e, unless a stop was asked for meanwhile (which stops the
// parse instead); its verdict, TAV_CONTINUE when there is no handler. During the call the
// span of the event is the error's.
int report(Reader* R, const tav_error& e) {
  if (!R->run.h.error) return TAV_CONTINUE;
  if (tv_stopAsked(R)) return TAV_STOP;
  DiagState& D = R->diag;
  SpanOf saved = D.event;
  D.event = SpanOf::error;
  int verdict = R->run.h.error(R->run.user, &e);
  D.event = saved;
  return verdict;
}

// The record of an error, kept as the reader's last one (with or without a handler).
const tav_error& errorAt(Reader* R, tav_error_code code, const char* msg, Where w, int osError) {
  tv_reportError(R, code, msg, w, osError);
  return R->diag.last;
}

// The value of an enumeration as the integer it is stored as: a caller in C may pass any
// value of that type, which C++ must not read as the enumeration itself.
template <class E>
std::underlying_type_t<E> valueOf(const E& e) {
  std::underlying_type_t<E> v;
  std::memcpy(&v, &e, sizeof v);
  return v;
}

}  // namespace

const tav_allocator& tv_defaultAllocator() { return kHeapAllocator; }

// The size of the handler table of 2.0.0: up to its last handler, stray.
constexpr std::size_t kHandlersSize2_0 = offsetof(tav_handlers, stray) + sizeof(void (*)());
static_assert(kHandlersSize2_0 <= sizeof(tav_handlers), "the table only grows");

void tv_readerInit(Reader* R, const tav_allocator& a) {
  new (R) tav_reader{};
  R->mem.a = a;
}

void tv_readerTrim(Reader* R) {
  tv_bufferRelease(R);
  tv_tokRelease(R);
  tv_tagStackClear(R);
  tv_tagArgsFree(R);
}

// --- The error path ----------------------------------------------------------------------------

void tv_error(Reader* R, tav_error_code code, const char* msg, Where w, int osError) {
  if (report(R, errorAt(R, code, msg, w, osError)) != TAV_CONTINUE) tv_stop(R);
}

// A syntax error ends the parse, whatever its handler returns.
int16_t yyerror(Reader* R, const char* s) {
  if (R->run.status != TAV_OK) return 0;  // the parse ended already and was reported
  bool overflow = std::strcmp(s, "parser stack overflow") == 0;
  report(R, errorAt(R, overflow ? TAV_ERR_STACK_OVERFLOW : TAV_ERR_SYNTAX, s, tv_lastTokenWhere(R),
                    0));
  return 0;
}

void tv_fatal(Reader* R, tav_result status, tav_error_code code, const char* msg, Where w,
              int osError) {
  RunState& run = R->run;
  if (run.status != TAV_OK) return;
  report(R, errorAt(R, code, msg, w, osError));
  if (run.status != TAV_OK) return;  // a stop asked for from outside came first
  run.status = status;
  run.h = tav_handlers{};
  R->scan.offFastPath = 1;  // the scanner's next call abandons the parse
}

void tv_outOfMemory(Reader* R, const char* msg) {
  tv_fatal(R, TAV_OUT_OF_MEMORY, TAV_ERR_OUT_OF_MEMORY, msg, tv_lastTokenWhere(R));
}

void tv_stop(Reader* R) {
  RunState& run = R->run;
  if (run.status == TAV_OK) run.status = TAV_STOPPED;
  run.h = tav_handlers{};
  R->scan.offFastPath = 1;  // the scanner's next call abandons the parse
}

}  // namespace tav

using tav::Reader;

// --- The reader object's interface -------------------------------------------------------------

extern "C" {

tav_reader* tav_reader_create(void) { return tav_reader_create_with(&tav::tv_defaultAllocator()); }

tav_reader* tav_reader_create_with(const tav_allocator* a) {
  if (!a || !a->malloc || !a->realloc || !a->free) return nullptr;
  void* block = a->malloc(a->ctx, sizeof(tav_reader));
  if (!block) return nullptr;
  auto* R = static_cast<Reader*>(block);
  tav::tv_readerInit(R, *a);
  return R;
}

void tav_reader_destroy(tav_reader* R) {
  if (!R || R->run.destroyAsked) return;
  if (R->run.parsing) {  // called by a handler: the parse stops, and the reader goes after it
    R->run.destroyAsked = true;
    tav::tv_stop(R);
    return;
  }
  tav::releaseReader(R);
}

tav_result tav_reader_set_handlers(tav_reader* R, const tav_handlers* h, void* user) {
  if (!R) return TAV_INVALID_ARGUMENT;
  R->run.given = tav_handlers{};
  R->run.given.size = sizeof(tav_handlers);
  R->run.givenUser = user;
  if (!h) return TAV_OK;
  // A size of 0 is the table of 2.0.0, the first with a size: "tav_handlers h = {0}" and
  // "tav_handlers h{}" go on working as they read.
  std::size_t size = h->size == 0 ? tav::kHandlersSize2_0 : h->size;
  if (size < sizeof(h->size)) return TAV_INVALID_ARGUMENT;
  // The handlers the caller's table has; those it does not know of stay NULL.
  std::size_t n = size < sizeof(tav_handlers) ? size : sizeof(tav_handlers);
  std::memcpy(static_cast<void*>(&R->run.given), h, n);
  R->run.given.size = sizeof(tav_handlers);
  return TAV_OK;
}

tav_span tav_reader_span(const tav_reader* R) {
  if (!R || !R->run.parsing) return tav_span{};
  return tav::tv_eventSpan(R);
}

const tav_error* tav_reader_last_error(const tav_reader* R) {
  if (!R || !R->diag.hasLast) return nullptr;
  return &R->diag.last;
}

void tav_reader_stop(tav_reader* R) {
  if (R) R->run.stopAsked.store(true, std::memory_order_relaxed);
}

tav_result tav_parse_file(tav_reader* R, const char* path, int16_t mode) {
  return tav::guarded(R, [&] {
    tav::beginRun(R, mode);
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) {
      int e = path ? errno : EINVAL;
      // The error handler is the only one this parse calls.
      R->run.h = tav_handlers{};
      R->run.h.error = R->run.given.error;
      R->run.user = R->run.givenUser;
      // Nothing follows the report, whatever its handler returns.
      tav::report(
          R, tav::errorAt(R, TAV_ERR_NOT_OPENED, "Could not open file", tav::Where{0, 1, 1}, e));
      R->run.h = tav_handlers{};
      return R->run.status == TAV_STOPPED ? TAV_STOPPED : TAV_NOT_OPENED;
    }
    R->input.file = f;
    tav_result r = tav::runParser(R);
    std::fclose(f);
    return r;
  });
}

tav_result tav_parse_buffer(tav_reader* R, const void* data, size_t length, int16_t mode) {
  if (!data && length) return TAV_INVALID_ARGUMENT;
  return tav::guarded(R, [&] {
    tav::beginRun(R, mode);
    R->input.mem = data ? static_cast<const char*>(data) : "";
    R->input.memLen = data ? length : 0;
    return tav::runParser(R);
  });
}

tav_result tav_parse_stream(tav_reader* R, tav_read_fn read, void* readUser, int16_t mode) {
  if (!read) return TAV_INVALID_ARGUMENT;
  return tav::guarded(R, [&] {
    tav::beginRun(R, mode);
    R->input.read = read;
    R->input.readUser = readUser;
    return tav::runParser(R);
  });
}

const char* tav_version(void) { return TAV_VERSION_STRING; }

int tav_version_number(void) { return TAV_VERSION_NUMBER; }

const char* tav_result_name(tav_result r) {
  switch (tav::valueOf(r)) {
    case TAV_NOT_OPENED: return "not opened";
    case TAV_OK: return "ok";
    case TAV_SYNTAX_ERROR: return "syntax error";
    case TAV_TOO_DEEP: return "nesting too deep";
    case TAV_TOKEN_TOO_LONG: return "token too long";
    case TAV_OUT_OF_MEMORY: return "out of memory";
    case TAV_STOPPED: return "stopped";
    case TAV_BUSY: return "busy";
    case TAV_INVALID_ARGUMENT: return "invalid argument";
    case TAV_READ_ERROR: return "read error";
  }
  return "unknown";
}

const char* tav_error_code_name(tav_error_code c) {
  switch (tav::valueOf(c)) {
    case TAV_ERR_NOT_OPENED: return "not_opened";
    case TAV_ERR_UNKNOWN_CHARACTER: return "unknown_character";
    case TAV_ERR_COMMENT_MARKER: return "comment_marker";
    case TAV_ERR_UNKNOWN_NOTE_NAME: return "unknown_note_name";
    case TAV_ERR_SYNTAX: return "syntax";
    case TAV_ERR_STACK_OVERFLOW: return "stack_overflow";
    case TAV_ERR_TOKEN_TOO_LONG: return "token_too_long";
    case TAV_ERR_OUT_OF_MEMORY: return "out_of_memory";
    case TAV_ERR_READ: return "read";
  }
  return "unknown";
}

int tav_mode_reports_notes(int16_t mode) { return mode == 0 || mode == 2; }

int tav_mode_reports_tag(int16_t mode, const char* name) {
  if (!name) return 0;
  if (mode == 0) return 1;
  return tav::tv_tagNamesHold(tav::tv_knownTags(mode), name) ? 1 : 0;
}

const char* const* tav_mode_tags(int16_t mode, size_t* count) {
  tav::TagNames t = tav::tv_knownTags(mode);
  if (count) *count = t.count;
  return t.names;
}

}  // extern "C"
