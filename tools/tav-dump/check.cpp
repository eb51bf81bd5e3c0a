// check.cpp - tav-dump's error reports and its check of a file, which reports errors only.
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
  uint64_t errors = 0;
  bool outOfMemory = false;  // a report could not be held: the parse was stopped
};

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

ProblemWriter::ProblemWriter(ReportStyle style)
    : style_(style), out_(style == ReportStyle::text ? stderr : stdout) {}

void ProblemWriter::add(std::string_view file, const Problem& p) {
  appendProblem(held_, file, p, style_);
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

bool checkOne(tav_reader* reader, const char* name, int16_t mode, ProblemWriter& out) {
  static constexpr tav_handlers kTable = [] {
    tav_handlers t = TAV_HANDLERS_INIT;
    t.error = reportError;
    return t;
  }();
  CheckState state{name, &out};
  tav_reader_set_handlers(reader, &kTable, &state);
  tav_result result = isStdin(name) ? tav_parse_stream(reader, readStdin, nullptr, mode)
                                    : tav_parse_file(reader, name, mode);
  tav_reader_set_handlers(reader, nullptr, nullptr);
  if (state.outOfMemory) throw std::bad_alloc();
  out.flush();
  return state.errors == 0 && result == TAV_OK;
}

}  // namespace dump
