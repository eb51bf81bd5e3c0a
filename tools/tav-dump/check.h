// check.h - tav-dump's error reports: every error of a file as one line FILE:LINE:COLUMN:
// MESSAGE [CODE] for people, editors and CI logs, or as one JSON object; the musical warnings
// after them; and the check of a file that prints nothing else.
#ifndef TAV_DUMP_CHECK_H
#define TAV_DUMP_CHECK_H

#include <tav/reader.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "score/warnings.h"

namespace dump {

enum class ReportStyle {
  text,  // a.tav:2:5: Unknown character [unknown_character]
  json,  // {"file":"a.tav","line":2,"column":5,...}
};

// One error, wherever it came from (the reader's report or a recorded document).
struct Problem {
  tav_error_code code;
  std::string_view message;
  int32_t line, column;  // of the offending token, from 1
  uint64_t offset;       // its byte offset
  int os_error;          // errno of an open or read failure, else 0
};

// Appends the report of one error of the named file, with its line end.
void appendProblem(std::string& out, std::string_view file, const Problem& p, ReportStyle style);

// Appends the report of one warning: FILE:LINE:COLUMN: warning: MESSAGE [CODE] and a line
// "  hint: HINT" (when the place in the source is not known, FILE: warning: MESSAGE
// (sequence N, at P) [CODE]), or one JSON object with "severity": "warning".
void appendWarning(std::string& out, std::string_view file, const tav::score::Warning& w,
                   ReportStyle style);

// Error reports of one or more files written to a stream in blocks: the text lines go to
// standard error, the JSON objects to standard output.
class ProblemWriter {
 public:
  explicit ProblemWriter(ReportStyle style);
  ~ProblemWriter() { flush(); }
  ProblemWriter(const ProblemWriter&) = delete;
  ProblemWriter& operator=(const ProblemWriter&) = delete;

  void add(std::string_view file, const Problem& p);
  void add(std::string_view file, const tav::score::Warning& w);
  // Writes what is held; false when this or an earlier write of a JSON object failed.
  bool flush();
  // Reports written or held since the start.
  uint64_t count() const { return count_; }

 private:
  // Held reports are written once they reach this size, so memory stays bounded however
  // many errors a file holds.
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  ReportStyle style_;
  std::FILE* out_;
  std::string held_;
  uint64_t count_ = 0;
  bool failed_ = false;
};

// Which warnings a check reports, and whether they fail it.
struct WarningPolicy {
  bool strict = false;                 // a warning fails the check as an error does
  std::vector<std::string> silenced;   // codes not reported (--warn=no-CODE)

  bool reported(std::string_view code) const;
};

// Parses one input (a path, or "-" for standard input) and reports its errors, then its
// warnings, nothing else. Returns true when it had no error (and, when strict, no warning).
bool checkOne(tav_reader* reader, const char* name, int16_t mode, ProblemWriter& out,
              const WarningPolicy& policy = {});

}  // namespace dump

#endif  // TAV_DUMP_CHECK_H
