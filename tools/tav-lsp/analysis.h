// tools/tav-lsp/analysis.h - what the language server asks of a document's text: its
// problems, what stands at an offset (a note, a tag), its outline, its folds, the class of
// each token for highlighting, and the partner of a range's start or end. Everything works on
// the reader's input (ReaderInput) and its offsets; the server maps them to positions.
#ifndef TAV_LSP_ANALYSIS_H
#define TAV_LSP_ANALYSIS_H

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav::lsp {

struct Span {
  std::size_t offset = 0;  // in the reader's input
  std::size_t length = 0;
  std::size_t end() const noexcept { return offset + length; }
};

enum class Severity { error = 1, warning = 2, information = 3, hint = 4 };

// A replacement that repairs a problem.
struct Fix {
  std::string title;
  Span span;
  std::string text;
};

struct Related {
  Span span;
  std::string message;
};

struct Problem {
  Severity severity = Severity::error;
  std::string code;  // the reader's code name ("unknown_note_name") or a warning's code
  std::string message;
  Span span;
  std::vector<Related> related;
  std::vector<Fix> fixes;
};

// What a diagnosis looks for: the reader's errors always, the musical warnings on request
// (they cost several times the parse); a set flag or the deadline passed stops it (it then
// says it did not finish).
struct Checks {
  bool warnings = true;
  const std::atomic<bool>* interrupt = nullptr;
  std::chrono::steady_clock::time_point deadline{};  // none when left as it is
};

// The first `limit` problems of the input in order, and how many there are in all; false in
// *finished when the interrupt flag stopped it.
std::vector<Problem> diagnose(std::string_view in, std::size_t limit, std::size_t* total,
                              Checks checks = {}, bool* finished = nullptr);

// A hover's text (Markdown) and the span it is about, for the note or tag at an offset: the
// score library's hover (score/hover.h), or, for one the reader stopped before, that it was
// not read.
struct Hover {
  std::string markdown;
  Span span;
};
std::optional<Hover> hover(std::string_view in, std::size_t at);

// For a range tag's name: its closing ")"; for that ")": the tag's name.
std::optional<Span> partner(std::string_view in, std::size_t at);

// The document's outline: the segment, its sequences, and in them the tags that structure a
// piece (title, marks, rehearsal labels, meter and key changes).
enum class SymbolKind { file = 1, module = 2, namespace_ = 3, event = 24, key = 20, string = 15 };
struct Symbol {
  std::string name;
  std::string detail;
  SymbolKind kind = SymbolKind::namespace_;
  Span range, selection;
  std::vector<Symbol> children;
};
std::vector<Symbol> symbols(std::string_view in);

// Spans that fold: sequences, chords, ranges, argument lists, block comments and runs of
// line comments; `comment` tells the comments.
struct Fold {
  Span span;
  bool comment = false;
};
std::vector<Fold> folds(std::string_view in);

// Token classes for highlighting, in the order of the server's legend.
enum class TokenClass : uint8_t {
  note,
  accidental,
  octave,
  duration,
  tag,
  parameter,
  number,
  string,
  comment,
  operator_,
  rest
};
extern const char* const kTokenClassNames[11];

// Calls emit(Span, TokenClass) for every classified token, in order.
template <class Emit>
void classify(std::string_view in, Emit&& emit);

// The tag names to offer after a backslash, with their argument signatures and meanings.
struct TagInfo {
  std::string name;       // with its backslash
  std::string signature;  // "\\meter<n, d>", or the name alone
  std::string meaning;
};
const std::vector<TagInfo>& known_tags();

}  // namespace tav::lsp

#include "classify_impl.h"

#endif  // TAV_LSP_ANALYSIS_H
