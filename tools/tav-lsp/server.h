// tools/tav-lsp/server.h - the language server: the open documents, the protocol's methods
// over them, and the diagnostics published a short quiet time after the last change.
#ifndef TAV_LSP_SERVER_H
#define TAV_LSP_SERVER_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis.h"
#include "text.h"

namespace tav::lsp {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// How long the server waits after a change before it reads the document for diagnostics, so
// that a burst of keystrokes costs one parse; the client may set another ("debounceMs" in
// its initialization options).
constexpr std::chrono::milliseconds kDefaultDebounce{10};
// Documents smaller than this get their errors and warnings at once, in well under the time
// of a keystroke. Larger ones get their errors first, with the warnings of the last full
// check moved along with the edits, and the full check (a few times the parse) when no
// message is waiting; but once a full check of theirs took no longer than kBudgetMargin of
// kFullCheckBudget, the next runs on a thread of its own (FullCheck) and the server waits for
// it up to that budget: when it ends within it, one publication has both; when not, the
// errors come first and the full check when it ends.
constexpr std::size_t kQuickCheckBytes = 128 * 1024;
// The time a full check (and its message) may take for the diagnostics of a change to come
// within 50 ms of it, the default debounce time included; the client may set another
// ("fullCheckBudgetMs"; 0: always the errors first).
constexpr std::chrono::milliseconds kFullCheckBudget{40};
// The share of the budget a full check's last cost may take for the next one to be tried:
// one that runs out costs the budget before the errors come, so a cost near it is not tried.
struct Ratio {
  int64_t num, den;
};
constexpr Ratio kBudgetMargin{3, 4};
// Diagnostics published for one document at most; editors slow down with many more, and the
// first ones are those worth reading. The last one says how many were left out.
constexpr std::size_t kMaxDiagnostics = 1000;

// A warning as last published, kept in document offsets and moved along with every edit
// until the next full check.
struct KeptWarning {
  std::size_t from, to;
  std::string code, message;
};

// A full check running on its own thread over the reader's input of its document's text,
// which no edit changes before the check is stopped (Document::check is reset first).
struct FullCheck {
  explicit FullCheck(const std::string& text) : input(text) {}
  ReaderInput input;
  uint64_t edit = 0;  // Document::edits when it started
  Clock::time_point started, checked;
  std::atomic<bool> cancel{false};
  std::mutex m;
  std::condition_variable cv;
  bool done = false;  // under m
  std::vector<Problem> problems;
  std::size_t total = 0;
  bool finished = true;  // false: cancelled before its end
  std::thread thread;
  // Stops the check, if it still runs, and waits for its thread.
  ~FullCheck();
};

struct Document {
  Text text;
  int64_t version = 0;
  uint64_t edits = 0;         // every text it has had counts one
  bool dirty = true;          // diagnostics not published for this text yet
  bool full_pending = false;  // its errors are out, its warnings not yet
  Clock::time_point due;      // when to publish them
  // How long its last full check took, from the start of the parse to the message built;
  // zero before the first one, the largest duration when one ran out of the budget.
  Clock::duration full_cost{};
  std::vector<Problem> problems;  // those of the last full check that have fixes
  int64_t problems_version = -1;
  std::vector<KeptWarning> warnings;
  // The full check running or ended, not published yet; reset before the text changes.
  std::unique_ptr<FullCheck> check;
  // Moves the kept warnings along with an edit of bytes [from, to) to `length` bytes; those
  // it touches go.
  void edited(std::size_t from, std::size_t to, std::size_t length);
};

class Server {
 public:
  // Handles one message (a document's text is moved out of it); returns the messages to send
  // (responses and notifications).
  void handle(json& msg, std::vector<json>& out);
  // Publishes the diagnostics that are due; the time of the next one, if any.
  // (Publications come as their text.)
  bool publish_due(std::vector<std::string>& out, Clock::time_point* next);
  // Runs the full checks still pending, until the flag says a message is waiting; true when
  // none is left.
  bool check_pending(std::vector<std::string>& out, const std::atomic<bool>& waiting);
  // Called from a full check's thread when it ends, so that the loop calls publish_due.
  void set_wake(std::function<void()> wake) { wake_ = std::move(wake); }
  // Whether a full check's thread has ended since the last call.
  bool take_thread_ended() noexcept { return std::exchange(thread_ended_, false); }
  bool exit_requested() const noexcept { return exit_; }
  int exit_code() const noexcept { return shutdown_ ? 0 : 1; }

 private:
  json request(const std::string& method, const json& params);
  void notification(const std::string& method, json& params, std::vector<json>& out);
  json initialize(const json& params);
  Document* doc(const json& params);
  std::string diagnostics(const std::string& uri, Document& d, bool full,
                          const std::atomic<bool>* waiting = nullptr,
                          Clock::time_point deadline = Clock::time_point{});
  // The publication of a check's problems, `started` and `checked` the times of its parse.
  std::string publication(const std::string& uri, Document& d, const ReaderInput& in, bool full,
                          std::vector<Problem> problems, std::size_t total,
                          Clock::time_point started, Clock::time_point checked);
  // Starts the document's full check on its own thread; false when no thread could be made.
  bool start_check(Document& d);
  json range(const Document& d, const ReaderInput& in, Span s) const;
  std::string range_text(const Document& d, std::size_t from, std::size_t to) const;
  std::string range_text(const Document& d, const ReaderInput& in, Span s) const;
  json position(const Document& d, std::size_t doc_offset) const;
  std::size_t offset(const Document& d, const json& pos) const;

  json hover(const json& params);
  json definition(const json& params);
  json document_symbol(const json& params);
  json folding_range(const json& params);
  json semantic_tokens(const json& params);
  json completion(const json& params);
  json code_action(const json& params);

  std::map<std::string, Document> docs_;
  Encoding encoding_ = Encoding::utf16;
  std::chrono::milliseconds debounce_ = kDefaultDebounce;
  std::chrono::milliseconds budget_ = kFullCheckBudget;
  // TAV_LSP_TIMES set: what each publication cost, on standard error (bench/lsp.sh).
  bool times_ = std::getenv("TAV_LSP_TIMES") != nullptr;
  bool initialized_ = false, shutdown_ = false, exit_ = false;
  std::function<void()> wake_;
  bool thread_ended_ = false;
};

}  // namespace tav::lsp

#endif  // TAV_LSP_SERVER_H
