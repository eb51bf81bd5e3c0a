// check.cpp - tav-dump's error and warning reports and its check of a file, which reports
// errors and warnings only.
#include "check.h"

#include <cstring>
#include <new>

#include "input.h"
#include "jsonl.h"

namespace dump {

namespace {

// The reason the system gave for an open or read failure, "" for every other error.
const char* reasonOf(const Problem& p) {
  if ((p.code != TAV_ERR_NOT_OPENED && p.code != TAV_ERR_READ) || p.os_error == 0) return "";
  return std::strerror(p.os_error);
}

void appendJsonString(std::string& out, std::string_view s) {
  std::size_t at = out.size();
  out.resize(at + 6 * s.size() + 2);
  char* end = jsonl::putString(&out[at], s.data(), s.size());
  out.resize(static_cast<std::size_t>(end - out.data()));
}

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

void appendPlace(std::string& out, std::string_view file, const tav::score::Warning& w) {
  out.append(file);
  if (w.span.line > 0) {
    out += ':' + std::to_string(w.span.line) + ':' + std::to_string(w.span.column);
  }
  out += ": ";
}

int reportError(void* user, const tav_error* e) {
  auto* s = static_cast<CheckState*>(user);
  ++s->errors;
  try {
    s->out->add(s->file, Problem{e->code, e->message, static_cast<int32_t>(e->token_line),
                                 static_cast<int32_t>(e->token_column), e->offset, e->os_error});
  } catch (const std::bad_alloc&) {  // nothing is thrown through the reader
    s->outOfMemory = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}

}  // namespace

void appendProblem(std::string& out, std::string_view file, const Problem& p,
                   ReportStyle style) {
  const char* reason = reasonOf(p);
  const char* code = tav_error_code_name(p.code);
  if (style == ReportStyle::text) {
    out.append(file);
    out += ':';
    out += std::to_string(p.line);
    out += ':';
    out += std::to_string(p.column);
    out += ": ";
    out.append(p.message);
    if (*reason) {
      out += ": ";
      out += reason;
    }
    out += " [";
    out += code;
    out += "]\n";
    return;
  }
  out += "{\"file\":";
  appendJsonString(out, file);
  out += ",\"line\":" + std::to_string(p.line);
  out += ",\"column\":" + std::to_string(p.column);
  out += ",\"offset\":" + std::to_string(p.offset);
  out += ",\"code\":\"";
  out += code;
  out += "\",\"message\":";
  appendJsonString(out, p.message);
  out += ",\"reason\":";
  if (*reason)
    appendJsonString(out, reason);
  else
    out += "null";
  out += "}\n";
}

void appendWarning(std::string& out, std::string_view file, const tav::score::Warning& w,
                   ReportStyle style) {
  bool placed = w.span.line > 0;
  if (style == ReportStyle::text) {
    appendPlace(out, file, w);
    out += "warning: ";
    out += w.message;
    if (!placed && w.sequence >= 0)
      out += " (sequence " + std::to_string(w.sequence + 1) + ", at " + w.position.str() + ")";
    out += " [";
    out += w.code;
    out += "]\n";
    if (!w.hint.empty()) {
      appendPlace(out, file, w);
      out += "hint: ";
      out += w.hint;
      out += '\n';
    }
    return;
  }
  out += "{\"file\":";
  appendJsonString(out, file);
  if (placed) {
    out += ",\"line\":" + std::to_string(w.span.line);
    out += ",\"column\":" + std::to_string(w.span.column);
    out += ",\"offset\":" + std::to_string(w.span.offset);
    out += ",\"length\":" + std::to_string(w.span.length);
  } else {
    out += ",\"line\":null,\"column\":null,\"offset\":null,\"length\":null";
  }
  out += ",\"severity\":\"warning\",\"code\":\"";
  out += w.code;
  out += "\",\"message\":";
  appendJsonString(out, w.message);
  out += ",\"hint\":";
  appendJsonString(out, w.hint);
  out += ",\"sequence\":";
  out += w.sequence >= 0 ? std::to_string(w.sequence + 1) : "null";
  out += ",\"position\":\"" + w.position.str() + "\"}\n";
}

bool WarningPolicy::reported(std::string_view code) const {
  for (const std::string& s : silenced)
    if (s == code) return false;
  return true;
}

ProblemWriter::ProblemWriter(ReportStyle style)
    : style_(style), out_(style == ReportStyle::text ? stderr : stdout) {}

void ProblemWriter::add(std::string_view file, const Problem& p) {
  appendProblem(held_, file, p, style_);
  ++count_;
  if (held_.size() >= kBlock) flush();
}

void ProblemWriter::add(std::string_view file, const tav::score::Warning& w) {
  appendWarning(held_, file, w, style_);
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
  tav::score::WarningChecker checker;
  CheckState state{name, &out, &checker};
  tav_reader_set_handlers(reader, &kTable, &state);
  tav_result result = isStdin(name) ? tav_parse_stream(reader, readStdin, nullptr, mode)
                                    : tav_parse_file(reader, name, mode);
  tav_reader_set_handlers(reader, nullptr, nullptr);
  if (state.outOfMemory) throw std::bad_alloc();
  checker.finish();
  uint64_t warnings = 0;
  for (const tav::score::Warning& w : checker.warnings()) {
    if (!policy.reported(w.code)) continue;
    out.add(name, w);
    ++warnings;
  }
  if (checker.dropped()) {
    tav::score::Warning more;
    more.code = "more";
    more.message = std::to_string(checker.dropped()) + " more warnings not shown";
    out.add(name, more);
    warnings += checker.dropped();
  }
  out.flush();
  return state.errors == 0 && result == TAV_OK && !(policy.strict && warnings > 0);
}

}  // namespace dump
