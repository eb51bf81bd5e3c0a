// tav/reader.hpp - C++17 wrapper of tav/reader.h: an owning, move-only reader, handlers as any
// callable (a class with call operators, or lambdas joined with tav::overload), string views,
// enum classes. The handler table is built at compile time from the events the handler takes;
// an event it does not take is never asked for. Nothing here allocates per event.
#ifndef TAV_READER_HPP
#define TAV_READER_HPP

#include <tav/reader.h>

#include <cstring>
#include <exception>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tav {

enum class result : int {
  not_opened = TAV_NOT_OPENED,
  ok = TAV_OK,
  syntax_error = TAV_SYNTAX_ERROR,
  too_deep = TAV_TOO_DEEP,
  token_too_long = TAV_TOKEN_TOO_LONG,
  out_of_memory = TAV_OUT_OF_MEMORY,
  stopped = TAV_STOPPED,
  busy = TAV_BUSY,
  invalid_argument = TAV_INVALID_ARGUMENT,
  read_error = TAV_READ_ERROR,
};

enum class error_code : int {
  not_opened = TAV_ERR_NOT_OPENED,
  unknown_character = TAV_ERR_UNKNOWN_CHARACTER,
  comment_marker = TAV_ERR_COMMENT_MARKER,
  unknown_note_name = TAV_ERR_UNKNOWN_NOTE_NAME,
  syntax = TAV_ERR_SYNTAX,
  stack_overflow = TAV_ERR_STACK_OVERFLOW,
  token_too_long = TAV_ERR_TOKEN_TOO_LONG,
  out_of_memory = TAV_ERR_OUT_OF_MEMORY,
  read = TAV_ERR_READ,
};

inline const char* name(result r) noexcept { return tav_result_name(static_cast<tav_result>(r)); }
inline const char* name(error_code c) noexcept {
  return tav_error_code_name(static_cast<tav_error_code>(c));
}

// --- Events: one type per handler of the C table -------------------------------------------

using fraction = tav_frac;
using note = tav_note;        // a note or rest
using chord_end = tav_chord;  // a chord is complete
using tag_end = tav_tag_end;  // a tag's range is complete

struct segment_begin {};
struct segment_end {};
struct sequence_begin {};
struct sequence_end {};
struct chord_voice {};
struct chord_begin {
  fraction position;
};

struct tag_start {
  std::string_view name;  // with its backslash
  int32_t number;         // written after a colon, 0 when none
  int32_t tagno;
  fraction position;
};

// One argument, with its strings as views.
struct arg {
  const tav_arg* raw;
  char type() const noexcept { return raw->type; }
  std::string_view name() const noexcept { return raw->name; }
  std::string_view unit() const noexcept { return raw->unit; }
  int32_t int_value() const noexcept { return raw->int_value; }
  double float_value() const noexcept { return raw->float_value; }
  std::string_view string_value() const noexcept {
    return raw->string_value ? std::string_view(raw->string_value) : std::string_view();
  }
};

struct tag_add {
  int32_t tagno;
  const tav_arg* args;
  int16_t count;
  arg operator[](int i) const noexcept { return arg{args + i}; }
  const tav_arg* begin() const noexcept { return args; }
  const tav_arg* end() const noexcept { return args + count; }
};

using span = tav_span;

struct error {
  error_code code;
  std::string_view message;
  int64_t line;  // the reader's counters, as na_parseError has them
  int64_t character;
  uint64_t offset;     // byte offset of the offending token
  int64_t token_line;  // its line and column, from 1
  int64_t token_column;
  int os_error;
  const tav_error* record;  // every field of the record, during the call
  // The full message and the token's span (the fixed message, and no span, for an error
  // made without a record).
  std::string_view text() const noexcept { return record ? record->text : message; }
  span where() const noexcept { return record ? record->span : span{}; }
};

struct stray {
  std::string_view bytes;
};

// Joins callables into one handler: tav::overload{[](const tav::note&) {...}, ...}.
template <class... F>
struct overload : F... {
  using F::operator()...;
};
template <class... F>
overload(F...) -> overload<F...>;

namespace detail {

// A handler's result: void or true goes on, false stops.
template <class R>
inline int verdict(R&& r) noexcept {
  return static_cast<bool>(r) ? TAV_CONTINUE : TAV_STOP;
}

// What a parse with a C++ handler carries through the C layer: the handler, and the
// exception it threw, rethrown once the C call has returned.
template <class H>
struct context {
  H* handler;
  tav_reader* reader;
  std::exception_ptr thrown;
};

template <class H, class E>
inline int deliver(void* user, const E& event) noexcept {
  auto* c = static_cast<context<H>*>(user);
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<H&, const E&>>) {
      (*c->handler)(event);
      return TAV_CONTINUE;
    } else {
      return verdict((*c->handler)(event));
    }
  } catch (...) {
    c->thrown = std::current_exception();
    return TAV_STOP;
  }
}

template <class H, class E>
constexpr bool takes = std::is_invocable_v<H&, const E&>;

// The C table of a handler type: a trampoline for every event it takes, NULL for the others
// (a discarded branch is never instantiated, so a handler need not take every event).
template <class H>
constexpr tav_handlers makeTable() noexcept {
  tav_handlers t = TAV_HANDLERS_INIT;
  if constexpr (takes<H, segment_begin>)
    t.segment_begin = [](void* u) { return deliver<H>(u, segment_begin{}); };
  if constexpr (takes<H, segment_end>)
    t.segment_end = [](void* u) { return deliver<H>(u, segment_end{}); };
  if constexpr (takes<H, sequence_begin>)
    t.sequence_begin = [](void* u) { return deliver<H>(u, sequence_begin{}); };
  if constexpr (takes<H, sequence_end>)
    t.sequence_end = [](void* u) { return deliver<H>(u, sequence_end{}); };
  if constexpr (takes<H, note>)
    t.note = [](void* u, const tav_note* n) { return deliver<H>(u, *n); };
  if constexpr (takes<H, chord_begin>)
    t.chord_begin = [](void* u, tav_frac p) { return deliver<H>(u, chord_begin{p}); };
  if constexpr (takes<H, chord_voice>)
    t.chord_voice = [](void* u) { return deliver<H>(u, chord_voice{}); };
  if constexpr (takes<H, chord_end>)
    t.chord_end = [](void* u, const tav_chord* c) { return deliver<H>(u, *c); };
  if constexpr (takes<H, tag_start>)
    t.tag_start = [](void* u, const tav_tag* g) {
      return deliver<H>(u, tag_start{g->name, g->number, g->tagno, g->position});
    };
  if constexpr (takes<H, tag_add>)
    t.tag_add = [](void* u, int32_t tagno, const tav_arg* args, int16_t n) {
      return deliver<H>(u, tag_add{tagno, args, n});
    };
  if constexpr (takes<H, tag_end>)
    t.tag_end = [](void* u, const tav_tag_end* e) { return deliver<H>(u, *e); };
  if constexpr (takes<H, error>)
    t.error = [](void* u, const tav_error* e) {
      return deliver<H>(
          u, error{static_cast<error_code>(e->code), e->message, e->line, e->character, e->offset,
                   e->token_line, e->token_column, e->os_error, e});
    };
  if constexpr (takes<H, stray>)
    t.stray = [](void* u, const char* b, size_t n) {
      return deliver<H>(u, stray{std::string_view(b, n)});
    };
  return t;
}

template <class H>
inline constexpr tav_handlers table = makeTable<H>();

// What parse_stream carries through the C layer for its read callable: the callable, and the
// exception it threw, which stops the parse and is rethrown once the C call has returned.
template <class Read>
struct read_context {
  Read* read;
  tav_reader* reader;
  std::exception_ptr thrown;
};

template <class Read>
ptrdiff_t readThrough(void* user, char* buffer, size_t size) noexcept {
  auto* c = static_cast<read_context<Read>*>(user);
  try {
    return (*c->read)(buffer, size);
  } catch (...) {
    c->thrown = std::current_exception();
    tav_reader_stop(c->reader);  // taken up as the read returns: no read error is reported
    return -1;
  }
}

// A parse that a reader runs: set when a handler destroyed the reader (or moved another into
// it) meanwhile, so that nothing of the wrapper is touched once the parse has returned.
struct running {
  bool gone = false;
};

}  // namespace detail

// An owning reader. Construction throws std::bad_alloc when no memory is left; nothing else
// throws but what a handler (or parse_stream's read callable) throws, which stops the parse
// and is rethrown from parse_*. A handler may destroy the reader, or assign another to it: the
// parse stops and returns result::stopped.
class reader {
 public:
  reader() : r_(tav_reader_create()) {
    if (!r_) throw std::bad_alloc();
  }
  explicit reader(const tav_allocator& a) : r_(tav_reader_create_with(&a)) {
    if (!r_) throw std::bad_alloc();
  }
  ~reader() {
    if (running_) running_->gone = true;
    tav_reader_destroy(r_);
  }
  // A reader moved away during its parse stays with that parse until it returns.
  reader(reader&& o) noexcept : r_(std::exchange(o.r_, nullptr)) {}
  reader& operator=(reader&& o) noexcept {
    if (this != &o) {
      if (running_) running_->gone = true;
      running_ = nullptr;
      tav_reader_destroy(r_);
      r_ = std::exchange(o.r_, nullptr);
    }
    return *this;
  }
  reader(const reader&) = delete;
  reader& operator=(const reader&) = delete;

  template <class H>
  result parse_file(const char* path, H&& handler, int16_t mode = TAV_MODE_ALL) {
    return run(handler, [&] { return tav_parse_file(r_, path, mode); });
  }
  template <class H>
  result parse_buffer(std::string_view data, H&& handler, int16_t mode = TAV_MODE_ALL) {
    return run(handler, [&] { return tav_parse_buffer(r_, data.data(), data.size(), mode); });
  }
  // read(char* buffer, size_t size) returns a count, 0 at the end or a negative value on error
  // (result::read_error). An exception it throws stops the parse and is rethrown here.
  template <class Read, class H>
  result parse_stream(Read&& read, H&& handler, int16_t mode = TAV_MODE_ALL) {
    using R = std::remove_reference_t<Read>;
    detail::read_context<R> c{&read, r_, nullptr};
    result r = run(handler, [&] { return tav_parse_stream(r_, detail::readThrough<R>, &c, mode); });
    if (c.thrown) std::rethrow_exception(c.thrown);
    return r;
  }

  // From a handler or from any other thread: stop the parse (it returns result::stopped).
  void stop() noexcept { tav_reader_stop(r_); }
  // From inside a handler: where the event being reported stands.
  span current_span() const noexcept { return tav_reader_span(r_); }
  // The last error of the last parse, or null.
  const tav_error* last_error() const noexcept { return tav_reader_last_error(r_); }

  tav_reader* get() const noexcept { return r_; }

 private:
  template <class H, class Call>
  result run(H& handler, Call call) {
    using Plain = std::remove_reference_t<H>;
    detail::context<Plain> c{&handler, r_, nullptr};
    detail::running self;
    tav_reader_set_handlers(r_, &detail::table<Plain>, &c);
    running_ = &self;
    tav_result r = call();
    if (!self.gone) {
      running_ = nullptr;
      tav_reader_set_handlers(r_, nullptr, nullptr);
    }
    if (c.thrown) std::rethrow_exception(c.thrown);
    return static_cast<result>(r);
  }

  tav_reader* r_;
  detail::running* running_ = nullptr;  // the parse in progress, if any
};

// The effective duration of a note: tav_effective_duration (reader.h).
inline fraction effective_duration(const note& n) noexcept { return tav_effective_duration(&n); }

}  // namespace tav

#endif  // TAV_READER_HPP
