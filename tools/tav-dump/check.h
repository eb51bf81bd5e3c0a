// check.h - tav-dump's diagnostics: every error (and warning) of a file printed the way a
// compiler prints them, with the source line, a caret under the token and the places that
// bear on it, or as one JSON object; and the check of a file that prints nothing else.
#ifndef TAV_DUMP_CHECK_H
#define TAV_DUMP_CHECK_H

#include <tav/reader.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "score/warnings.h"

namespace dump {

enum class ReportStyle {
  text,  // a.tav:2:5: error: unknown character 'X' [unknown_character], the line, a caret
  json,  // {"file":"a.tav","line":2,"column":5,...}
};

// Whether the text style is coloured: --color=auto|always|never.
enum class ColorChoice { automatic, always, never };

// A place a diagnostic names besides its own: the bracket still open, say.
struct Related {
  int64_t line = 0, column = 0;
  uint64_t offset = 0;
  int64_t length = 0;
  std::string message;
};

// One diagnostic, wherever it came from (the reader's error record, a recorded document, or
// the checks of the tag vocabulary).
struct Diagnostic {
  std::string severity = "error";  // "error" or "warning"
  std::string code;                // "syntax", "unknown_character", ...
  std::string message;             // the full text people read
  int64_t line = 0, column = 0;    // of the offending token, from 1 (0: no place)
  uint64_t offset = 0;             // its byte offset
  int64_t length = 0;              // its length in bytes
  std::vector<std::string> expected;
  std::vector<Related> related;
  std::string hint;
  int os_error = 0;  // errno of an open or read failure, else 0
};

// The diagnostic of a reader's error record.
Diagnostic diagnosticOf(const tav_error& e);
// The diagnostic of a musical warning: its place, or when that is not known its sequence
// and position after the message.
Diagnostic diagnosticOf(const tav::score::Warning& w);

// The lines of the files named, read again to be quoted under their diagnostics. Lines are
// counted as the reader counts them (every line end, carriage returns dropped); standard
// input is not read again and has no lines to quote.
class SourceLines {
 public:
  SourceLines();
  ~SourceLines();
  SourceLines(const SourceLines&) = delete;
  SourceLines& operator=(const SourceLines&) = delete;
  // Line `line` of the named file without its line end; false when there is none to quote.
  bool get(std::string_view file, int64_t line, std::string* out);

 private:
  struct File;
  std::unique_ptr<File> f_;
};

// Appends the report of one diagnostic of the named file, with its line end.
void appendDiagnostic(std::string& out, std::string_view file, const Diagnostic& d,
                      ReportStyle style, bool color, SourceLines* lines);

// Diagnostics of one or more files written to a stream in blocks: the text to standard
// error, the JSON objects to standard output.
class ProblemWriter {
 public:
  explicit ProblemWriter(ReportStyle style, ColorChoice color = ColorChoice::automatic);
  ~ProblemWriter() { flush(); }
  ProblemWriter(const ProblemWriter&) = delete;
  ProblemWriter& operator=(const ProblemWriter&) = delete;

  void add(std::string_view file, const Diagnostic& d);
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
  bool color_;
  SourceLines lines_;
  std::string held_;
  uint64_t count_ = 0;
  bool failed_ = false;
};

// Whether a choice colours the error stream: always; never; or, automatically, when it is
// a terminal, NO_COLOR is unset or empty and TERM is not "dumb".
bool colorOn(ColorChoice c);

// Which warnings a check reports, and whether they fail it.
struct WarningPolicy {
  bool strict = false;                // a warning fails the check as an error does
  std::vector<std::string> silenced;  // codes not reported (--warn=no-CODE)
};

// Parses one input (a path, or "-" for standard input) and reports its errors, then its
// warnings, nothing else. Returns true when it had no error (and, when strict, no warning).
bool checkOne(tav_reader* reader, const char* name, int16_t mode, ProblemWriter& out,
              const WarningPolicy& policy = {});

}  // namespace dump

#endif  // TAV_DUMP_CHECK_H
