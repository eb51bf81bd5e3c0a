// check.cpp - tav-dump's diagnostics as a compiler prints them or as JSON, and its check of a
// file, which reports errors and the musical warnings only.
#include "check.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "input.h"
#include "jsonl.h"

namespace dump {

// --- The lines of a file, read again ------------------------------------------------------------

namespace {

// A position is noted every this many lines, so that a line before the last one read is found
// again without reading the file from its start.
constexpr int64_t kIndexEvery = 256;
// At most this many bytes of a line are kept for quoting.
constexpr std::size_t kLineKept = 4096;
// A quoted line longer than this is shown as a window around the column.
constexpr std::size_t kShownMax = 240;
constexpr std::size_t kShownBefore = 80;

}  // namespace

struct SourceLines::File {
  std::string name;
  std::FILE* f = nullptr;
  bool ended = false;                           // the input ends before the cursor's line
  std::vector<std::pair<int64_t, long>> index;  // (line, file position of its start)
  int64_t line = 1;                             // the cursor: the line that starts at pos
  long pos = 0;

  ~File() {
    if (f) std::fclose(f);
  }
};

SourceLines::SourceLines() = default;
SourceLines::~SourceLines() = default;

bool SourceLines::get(std::string_view file, int64_t line, std::string* out) {
  out->clear();
  if (line < 1 || file == "-") return false;
  if (!f_ || f_->name != file) {
    f_ = std::make_unique<File>();
    f_->name = std::string(file);
    f_->f = std::fopen(f_->name.c_str(), "rb");
    f_->index.emplace_back(1, 0);
  }
  File& F = *f_;
  if (!F.f) return false;
  // Start from the cursor, or the last noted line at or before the one wanted.
  if (line < F.line) {
    auto it = F.index.begin();
    for (auto i = F.index.begin(); i != F.index.end() && i->first <= line; ++i) it = i;
    F.line = it->first;
    F.pos = it->second;
    F.ended = false;
  }
  if (F.ended || std::fseek(F.f, F.pos, SEEK_SET) != 0) return false;
  long at = F.pos;
  int c = 0;
  while (F.line < line) {
    c = std::getc(F.f);
    if (c == EOF || c == 0x1A) {
      F.ended = true;
      return false;
    }
    ++at;
    if (c == '\n') {
      ++F.line;
      F.pos = at;
      if (F.line % kIndexEvery == 0 && F.index.back().first < F.line)
        F.index.emplace_back(F.line, F.pos);
    }
  }
  for (;;) {
    c = std::getc(F.f);
    if (c == EOF || c == '\n' || c == 0x1A) break;
    if (c != '\r' && out->size() < kLineKept) out->push_back(static_cast<char>(c));
  }
  return true;
}

// --- Diagnostics ------------------------------------------------------------------------------

namespace {

// The reason the system gave for an open or read failure, "" for every other one.
const char* reasonOf(const Diagnostic& d) {
  if ((d.code != "not_opened" && d.code != "read") || d.os_error == 0) return "";
  return std::strerror(d.os_error);
}

void appendJsonString(std::string& out, std::string_view s) {
  std::size_t at = out.size();
  out.resize(at + 6 * s.size() + 2);
  char* end = jsonl::putString(&out[at], s.data(), s.size());
  out.resize(static_cast<std::size_t>(end - out.data()));
}

struct Colors {
  const char *bold, *error, *warning, *note, *hint, *caret, *reset;
};
constexpr Colors kColors = {"\033[1m",    "\033[1;31m", "\033[1;35m", "\033[1;36m",
                            "\033[1;32m", "\033[1;32m", "\033[0m"};
constexpr Colors kPlain = {"", "", "", "", "", "", ""};

int digitsOf(int64_t v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The quoted line and the caret line under it for a token at column (from 1) of length bytes.
void appendQuote(std::string& out, const std::string& src, int64_t line, int64_t column,
                 int64_t length, int width, const Colors& k) {
  std::size_t col = column > 0 ? static_cast<std::size_t>(column - 1) : 0;
  if (col > src.size()) col = src.size();
  std::size_t from = 0, to = src.size();
  std::string pre, post;
  if (src.size() > kShownMax) {
    if (col > kShownBefore) {
      from = col - kShownBefore;
      while (from < col && continuation(static_cast<unsigned char>(src[from]))) ++from;
      pre = "...";
    }
    if (to - from > kShownMax) {
      to = from + kShownMax;
      while (to > col && to < src.size() && continuation(static_cast<unsigned char>(src[to]))) --to;
      post = "...";
    }
  }
  std::string num = std::to_string(line);
  out += ' ';
  out.append(static_cast<std::size_t>(width) - num.size(), ' ');
  out += num;
  out += " | ";
  out += pre;
  // Control bytes would move the caret line out of step: they show as blanks.
  for (std::size_t i = from; i < to; ++i) {
    unsigned char c = static_cast<unsigned char>(src[i]);
    out += c < 0x20 && c != '\t' ? ' ' : static_cast<char>(c);
  }
  out += post;
  out += '\n';
  out += ' ';
  out.append(static_cast<std::size_t>(width), ' ');
  out += " | ";
  out.append(pre.size(), ' ');
  for (std::size_t i = from; i < col && i < to; ++i) {
    unsigned char c = static_cast<unsigned char>(src[i]);
    if (c == '\t') out += '\t';
    else if (!continuation(c)) out += ' ';
  }
  out += k.caret;
  out += '^';
  std::size_t end = col + static_cast<std::size_t>(length > 0 ? length : 0);
  if (end > to) end = to;
  for (std::size_t i = col + 1; i < end; ++i)
    if (!continuation(static_cast<unsigned char>(src[i]))) out += '~';
  out += k.reset;
  out += '\n';
}

void appendHead(std::string& out, std::string_view file, int64_t line, int64_t column,
                const char* label, const char* color, const Colors& k) {
  out += k.bold;
  out.append(file);
  if (line > 0) {
    out += ':';
    out += std::to_string(line);
    out += ':';
    out += std::to_string(column);
  }
  out += ": ";
  out += k.reset;
  out += color;
  out += label;
  out += ": ";
  out += k.reset;
}

}  // namespace

Diagnostic diagnosticOf(const tav::score::Warning& w) {
  Diagnostic d;
  d.severity = "warning";
  d.code = w.code;
  d.message = w.message;
  if (w.span.line <= 0 && w.sequence >= 0)
    d.message += " (sequence " + std::to_string(w.sequence + 1) + ", at " + w.position.str() + ")";
  d.line = w.span.line;
  d.column = w.span.column;
  d.offset = w.span.offset;
  d.length = static_cast<int64_t>(w.span.length);
  d.hint = w.hint;
  return d;
}

Diagnostic diagnosticOf(const tav_error& e) {
  Diagnostic d;
  d.code = tav_error_code_name(e.code);
  bool grown = TAV_ERROR_HAS(&e, hint);
  d.message = grown && e.text ? e.text : e.message;
  d.line = e.token_line;
  d.column = e.token_column;
  d.offset = e.offset;
  d.os_error = e.os_error;
  if (grown) {
    d.length = e.span.length;
    for (std::size_t i = 0; i < e.expected_count; ++i) d.expected.emplace_back(e.expected[i]);
    for (std::size_t i = 0; i < e.related_count; ++i) {
      const tav_related& r = e.related[i];
      d.related.push_back(Related{r.span.line, r.span.column, static_cast<uint64_t>(r.span.offset),
                                  r.span.length, r.message ? r.message : ""});
    }
    if (e.hint) d.hint = e.hint;
  }
  return d;
}

void appendDiagnostic(std::string& out, std::string_view file, const Diagnostic& d,
                      ReportStyle style, bool color, SourceLines* lines) {
  const char* reason = reasonOf(d);
  if (style == ReportStyle::text) {
    const Colors& k = color ? kColors : kPlain;
    bool warning = d.severity == "warning";
    std::string src;
    // The input of an open or read failure cannot be quoted.
    bool quoted =
        d.code != "not_opened" && d.code != "read" && lines && lines->get(file, d.line, &src);
    int width = digitsOf(d.line);
    for (const Related& r : d.related) width = std::max(width, digitsOf(r.line));
    // A file that cannot be opened has no place in it to name.
    bool placed = d.code != "not_opened";
    appendHead(out, file, placed ? d.line : 0, d.column, warning ? "warning" : "error",
               warning ? k.warning : k.error, k);
    out += d.message;
    if (*reason) {
      out += ": ";
      out += reason;
    }
    out += " [";
    out += d.code;
    out += "]\n";
    if (quoted) appendQuote(out, src, d.line, d.column, d.length, width, k);
    for (const Related& r : d.related) {
      appendHead(out, file, r.line, r.column, "note", k.note, k);
      out += r.message;
      out += '\n';
      if (lines && lines->get(file, r.line, &src))
        appendQuote(out, src, r.line, r.column, r.length, width, k);
    }
    if (!d.hint.empty()) {
      appendHead(out, file, d.line, d.column, "hint", k.hint, k);
      out += d.hint;
      out += '\n';
    }
    return;
  }
  out += "{\"file\":";
  appendJsonString(out, file);
  out += ",\"line\":" + std::to_string(d.line);
  out += ",\"column\":" + std::to_string(d.column);
  out += ",\"offset\":" + std::to_string(d.offset);
  out += ",\"length\":" + std::to_string(d.length);
  out += ",\"severity\":";
  appendJsonString(out, d.severity);
  out += ",\"code\":";
  appendJsonString(out, d.code);
  out += ",\"message\":";
  appendJsonString(out, d.message);
  out += ",\"expected\":[";
  for (std::size_t i = 0; i < d.expected.size(); ++i) {
    if (i) out += ',';
    appendJsonString(out, d.expected[i]);
  }
  out += "],\"related\":[";
  for (std::size_t i = 0; i < d.related.size(); ++i) {
    const Related& r = d.related[i];
    if (i) out += ',';
    out += "{\"line\":" + std::to_string(r.line);
    out += ",\"column\":" + std::to_string(r.column);
    out += ",\"offset\":" + std::to_string(r.offset);
    out += ",\"length\":" + std::to_string(r.length);
    out += ",\"message\":";
    appendJsonString(out, r.message);
    out += '}';
  }
  out += "],\"hint\":";
  if (d.hint.empty()) out += "null";
  else appendJsonString(out, d.hint);
  out += ",\"reason\":";
  if (*reason) appendJsonString(out, reason);
  else out += "null";
  out += "}\n";
}

bool colorOn(ColorChoice c) {
  if (c != ColorChoice::automatic) return c == ColorChoice::always;
  const char* no = std::getenv("NO_COLOR");
  if (no && *no) return false;
  const char* term = std::getenv("TERM");
  if (term && std::strcmp(term, "dumb") == 0) return false;
  return ::isatty(STDERR_FILENO) == 1;
}

ProblemWriter::ProblemWriter(ReportStyle style, ColorChoice color)
    : style_(style),
      out_(style == ReportStyle::text ? stderr : stdout),
      color_(style == ReportStyle::text && colorOn(color)) {}

void ProblemWriter::add(std::string_view file, const Diagnostic& d) {
  appendDiagnostic(held_, file, d, style_, color_, &lines_);
  ++count_;
  if (held_.size() >= kBlock) flush();
}

bool ProblemWriter::flush() {
  if (!held_.empty()) {
    std::size_t n = std::fwrite(held_.data(), 1, held_.size(), out_);
    if (n != held_.size()) failed_ = true;
    held_.clear();
  }
  if (std::fflush(out_) != 0 || std::ferror(out_)) failed_ = true;
  // Only standard output carries results; a report that cannot reach the error stream has
  // nowhere else to go.
  return style_ == ReportStyle::text || !failed_;
}

// --- The check of a file ----------------------------------------------------------------------

namespace {

struct CheckState {
  const char* file;
  ProblemWriter* out;
  tav::score::WarningChecker* checker;
  uint64_t errors = 0;
  bool outOfMemory = false;  // a report could not be held: the parse was stopped
};

// Hands one event to the warning checker; running out of memory stops the parse.
template <class E>
int toChecker(void* user, const E& event) {
  auto* s = static_cast<CheckState*>(user);
  try {
    (*s->checker)(event);
  } catch (const std::bad_alloc&) {
    s->outOfMemory = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}

int onSequence(void* user) { return toChecker(user, tav::sequence_begin{}); }
int onSequenceEnd(void* user) { return toChecker(user, tav::sequence_end{}); }
int onNote(void* user, const tav_note* n) { return toChecker(user, *n); }
int onChord(void* user, tav_frac position) { return toChecker(user, tav::chord_begin{position}); }
int onChordEnd(void* user, const tav_chord* c) { return toChecker(user, *c); }
int onTagStart(void* user, const tav_tag* t) {
  return toChecker(user, tav::tag_start{t->name, t->number, t->tagno, t->position});
}
int onTagAdd(void* user, int32_t tagno, const tav_arg* args, int16_t nargs) {
  return toChecker(user, tav::tag_add{tagno, args, nargs});
}
int onTagEnd(void* user, const tav_tag_end* e) { return toChecker(user, *e); }

int reportError(void* user, const tav_error* e) {
  auto* s = static_cast<CheckState*>(user);
  ++s->errors;
  try {
    s->out->add(s->file, diagnosticOf(*e));
  } catch (const std::bad_alloc&) {  // nothing is thrown through the reader
    s->outOfMemory = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}

}  // namespace

bool checkOne(tav_reader* reader, const char* name, int16_t mode, ProblemWriter& out,
              const WarningPolicy& policy) {
  static constexpr tav_handlers kTable = [] {
    tav_handlers t = TAV_HANDLERS_INIT;
    t.error = reportError;
    t.sequence_begin = onSequence;
    t.sequence_end = onSequenceEnd;
    t.note = onNote;
    t.chord_begin = onChord;
    t.chord_end = onChordEnd;
    t.tag_start = onTagStart;
    t.tag_add = onTagAdd;
    t.tag_end = onTagEnd;
    return t;
  }();
  // Each warning points at the event it concerns, as the reader places it.
  tav::score::WarningChecker checker([reader] {
    tav_span s = tav_reader_span(reader);
    return tav::score::Span{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length),
                            s.line, s.column};
  });
  for (const std::string& code : policy.silenced) checker.silence(code);
  CheckState state{name, &out, &checker};
  tav_reader_set_handlers(reader, &kTable, &state);
  tav_result result = isStdin(name) ? tav_parse_stream(reader, readStdin, nullptr, mode)
                                    : tav_parse_file(reader, name, mode);
  tav_reader_set_handlers(reader, nullptr, nullptr);
  if (state.outOfMemory) throw std::bad_alloc();
  checker.finish();
  for (const tav::score::Warning& w : checker.warnings()) out.add(name, diagnosticOf(w));
  uint64_t warnings = checker.warnings().size() + checker.dropped();
  if (checker.dropped()) {
    Diagnostic more;
    more.severity = "warning";
    more.code = "more";
    more.message = std::to_string(checker.dropped()) + " more warnings not shown";
    out.add(name, more);
  }
  out.flush();
  return state.errors == 0 && result == TAV_OK && !(policy.strict && warnings > 0);
}

}  // namespace dump
