// tools/tav-lsp/server.cpp - the protocol's methods over the open documents.
#include "server.h"

#include <tav/reader.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace tav::lsp {

namespace {

// JSON-RPC and protocol error codes.
constexpr int kMethodNotFound = -32601;
// Answers any json::exception that leaves a request, so the methods read their parameters with
// at() and get() and need no checks of their own for missing or mistyped members.
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;
constexpr int kInvalidRequest = -32600;

// Thrown on the way to a request's result and turned into the error reply by handle(). The branch
// for notifications catches json::exception only, so code reached from notification() must not
// throw this.
struct RpcError {
  int code;
  std::string message;
};

const char* encoding_name(Encoding e) {
  switch (e) {
    case Encoding::utf8: return "utf-8";
    case Encoding::utf32: return "utf-32";
    default: return "utf-16";
  }
}

// Leaves *e as it was when the name is unknown; initialize() relies on that when it passes
// &encoding_ for every name the client offers.
bool encoding_of(const std::string& s, Encoding* e) {
  if (s == "utf-8") *e = Encoding::utf8;
  else if (s == "utf-16") *e = Encoding::utf16;
  else if (s == "utf-32") *e = Encoding::utf32;
  else return false;
  return true;
}

// Positions of ascending document offsets, each found from the one before.
class Walker {
 public:
  // Keeps a reference to the text, which must neither change nor go away while the walker is in
  // use.
  Walker(const Text& t, Encoding e) : t_(t), e_(e) {}
  // Counts only the bytes between the last offset and this one. On a line that starts at 100,
  // at(110) counts 100 to 110, and at(115) then adds the units of 110 to 115. Ascending offsets so
  // cost one pass over the text, where a fresh count for each would read a long line again and
  // again.
  Position at(std::size_t off) {
    // The line only moves forward, so a caller may step back within the current line but must not
    // ask for an offset on an earlier one.
    while (line_ + 1 < t_.lines() && t_.line_start(line_ + 1) <= off) {
      ++line_;
      from_ = t_.line_start(line_);
      units_ = 0;
    }
    // An offset beyond the line's end, as line_end() gives it, gets the column of that end.
    std::size_t end = std::min(off, t_.line_end(line_));
    if (end < from_) {  // not ascending: count again from the line's start
      from_ = t_.line_start(line_);
      units_ = 0;
    }
    units_ += t_.units(from_, end, e_);
    from_ = end;
    return Position{static_cast<int64_t>(line_), units_};
  }

 private:
  const Text& t_;
  Encoding e_;
  std::size_t line_ = 0, from_ = 0;
  int64_t units_ = 0;
};

}  // namespace

// --- Positions ----------------------------------------------------------------------------------

json Server::position(const Document& d, std::size_t doc_offset) const {
  Position p = d.text.position_of(doc_offset, encoding_);
  return json{{"line", p.line}, {"character", p.character}};
}

// An empty span takes both its ends from to_doc(), so start and end are the same point.
// range_text() keeps the same rule for the diagnostics.
json Server::range(const Document& d, const ReaderInput& in, Span s) const {
  std::size_t from = in.to_doc(s.offset);
  std::size_t to = s.length ? in.to_doc_end(s.end()) : from;
  return json{{"start", position(d, from)}, {"end", position(d, to)}};
}

// Throws json::exception when a member is missing or no number: a request then answers with
// kInvalidParams, a notification is dropped.
std::size_t Server::offset(const Document& d, const json& pos) const {
  Position p{pos.at("line").get<int64_t>(), pos.at("character").get<int64_t>()};
  return d.text.offset_of(p, encoding_);
}

// Null for a document that is not open. The pointer goes into docs_, a std::map, so it stays good
// while other documents come and go, until this one is erased.
Document* Server::doc(const json& params) {
  auto it = docs_.find(params.at("textDocument").at("uri").get<std::string>());
  return it == docs_.end() ? nullptr : &it->second;
}

// --- Messages ----------------------------------------------------------------------------------

void Server::handle(json& msg, std::vector<json>& out) {
  if (!msg.is_object() || !msg.contains("method")) return;  // a response: the server asks nothing
  // A method that is not a string becomes the empty name, which matches nothing: as a request it
  // ends in an error, as a notification it does nothing.
  const std::string method = msg["method"].is_string() ? msg["method"].get<std::string>() : "";
  json no_params = json::object();
  // A reference into the message, not a copy, so that didOpen can move the document's text out of
  // it.
  json& params = msg.contains("params") ? msg["params"] : no_params;
  // The presence of the member decides, not its value: a message with "id": null is still
  // answered.
  if (!msg.contains("id")) {
    try {
      notification(method, params, out);
    } catch (const json::exception&) {
      // A notification with parameters of the wrong shape is dropped: there is no one to tell.
    }
    return;
  }
  json reply{{"jsonrpc", "2.0"}, {"id", msg["id"]}};
  try {
    if (!initialized_ && method != "initialize")
      throw RpcError{kServerNotInitialized, "initialize first"};
    // Comes after the check for initialization and before the dispatch, so a second "shutdown" or
    // a late "initialize" is refused as well.
    if (shutdown_) throw RpcError{kInvalidRequest, "the server is shutting down"};
    reply["result"] = request(method, params);
  } catch (const RpcError& e) {
    reply["error"] = {{"code", e.code}, {"message", e.message}};
  } catch (const json::exception& e) {
    reply["error"] = {{"code", kInvalidParams}, {"message", e.what()}};
  } catch (const std::bad_alloc&) {
    reply["error"] = {{"code", kInternalError}, {"message", "out of memory"}};
  }
  out.push_back(std::move(reply));
}

json Server::request(const std::string& method, const json& params) {
  if (method == "initialize") return initialize(params);
  if (method == "shutdown") {
    // From here on requests are refused, notifications other than "exit" are ignored, and
    // exit_code() gives 0 instead of 1.
    shutdown_ = true;
    return nullptr;
  }
  if (method == "textDocument/hover") return hover(params);
  if (method == "textDocument/definition") return definition(params);
  if (method == "textDocument/documentSymbol") return document_symbol(params);
  if (method == "textDocument/foldingRange") return folding_range(params);
  if (method == "textDocument/semanticTokens/full") return semantic_tokens(params);
  if (method == "textDocument/completion") return completion(params);
  if (method == "textDocument/codeAction") return code_action(params);
  throw RpcError{kMethodNotFound, "no such method: " + method};
}

void Server::notification(const std::string& method, json& params, std::vector<json>& out) {
  // Tested before the state below, so that "exit" works before initialization and after shutdown
  // too.
  if (method == "exit") {
    exit_ = true;
    return;
  }
  if (!initialized_ || shutdown_) return;
  if (method == "textDocument/didOpen") {
    json& td = params.at("textDocument");
    std::string uri = td.at("uri").get<std::string>();
    // Makes the document, or takes the one already held under this URI; the lines below then
    // replace its text.
    Document& d = docs_[uri];
    d.check.reset();  // of a text it no longer has
    ++d.edits;
    // Moved, so that a large document is not held twice; the message no longer has its text
    // afterwards.
    d.text.assign(std::move(td.at("text").get_ref<std::string&>()));
    d.version = td.value("version", int64_t{0});
    d.dirty = true;
    d.due = Clock::now();  // a document just opened is read at once
  } else if (method == "textDocument/didChange") {
    Document* d = doc(params);
    if (!d) return;
    // Runs ~FullCheck, which cancels the check and joins its thread, so no thread is reading when
    // the text changes below.
    d->check.reset();  // a full check of the text before is of no use
    ++d->edits;
    // The changes apply in order, each range counted in the text the one before has left. The
    // offsets must therefore be worked out inside the loop, just before each replacement.
    for (const json& c : params.at("contentChanges")) {
      const std::string& with = c.at("text").get_ref<const std::string&>();
      if (c.contains("range")) {
        std::size_t from = offset(*d, c["range"].at("start"));
        std::size_t to = offset(*d, c["range"].at("end"));
        // A range whose end lies before its start becomes an insertion at the start: from 10 and
        // to 4 replace [10, 10).
        d->text.replace(from, std::max(from, to), with);
        d->edited(from, std::max(from, to), with.size());
      } else {
        // A change without a range gives the whole text. Nothing tells where the old warnings
        // would now lie, so they are dropped rather than moved.
        d->text.assign(std::string(with));
        d->warnings.clear();
      }
    }
    d->version = params.at("textDocument").value("version", d->version + 1);
    d->dirty = true;
    // Each change pushes the time further: with a wait of 10 ms, changes at 0, 4 and 8 ms lead to
    // one check, due at 18 ms.
    d->due = Clock::now() + debounce_;
  } else if (method == "textDocument/didClose") {
    std::string uri = params.at("textDocument").at("uri").get<std::string>();
    // Erasing also stops and joins a check still running for the document. The empty list makes
    // the client take down the diagnostics it shows; nothing is sent for a document that was not
    // open.
    if (docs_.erase(uri))
      out.push_back({{"jsonrpc", "2.0"},
                     {"method", "textDocument/publishDiagnostics"},
                     {"params", {{"uri", uri}, {"diagnostics", json::array()}}}});
  }
}

json Server::initialize(const json& params) {
  initialized_ = true;
  // The position encoding: the client's first choice that the server knows (the protocol's
  // general.positionEncodings, or the older offsetEncoding some clients send); UTF-16 else.
  bool legacy = false;
  const json* offered = nullptr;
  if (params.contains("capabilities")) {
    const json& caps = params["capabilities"];
    if (caps.contains("general") && caps["general"].contains("positionEncodings"))
      offered = &caps["general"]["positionEncodings"];
    else if (caps.contains("offsetEncoding")) {
      offered = &caps["offsetEncoding"];
      legacy = true;
    }
  }
  // Stops at the first known name: ["x", "utf-8", "utf-16"] gives UTF-8. If none is known,
  // encoding_ keeps its value.
  if (offered && offered->is_array())
    for (const json& e : *offered)
      if (e.is_string() && encoding_of(e.get<std::string>(), &encoding_)) break;
  if (params.contains("initializationOptions") && params["initializationOptions"].is_object()) {
    const json& o = params["initializationOptions"];
    if (o.contains("debounceMs") && o["debounceMs"].is_number_integer())
      debounce_ = std::chrono::milliseconds(std::clamp<int64_t>(o["debounceMs"], 0, 10000));
    // Values outside the range are clamped: -5 becomes 0 and 20000 becomes 10000. With 0, no
    // measured cost fits the budget in publish_due(), so large documents get their errors first.
    if (o.contains("fullCheckBudgetMs") && o["fullCheckBudgetMs"].is_number_integer())
      budget_ = std::chrono::milliseconds(std::clamp<int64_t>(o["fullCheckBudgetMs"], 0, 10000));
  }
  // The client looks a token's type up by its index in this list, and semantic_tokens() sends the
  // TokenClass value as that index. kTokenClassNames must therefore stay in the order of the
  // enumeration.
  json types = json::array();
  for (const char* n : kTokenClassNames) types.push_back(n);
  // A "change" of 2 asks for incremental changes, the ones with a range that notification()
  // applies.
  json caps = {
      {"positionEncoding", encoding_name(encoding_)},
      {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
      {"hoverProvider", true},
      {"definitionProvider", true},
      {"documentSymbolProvider", true},
      {"foldingRangeProvider", true},
      {"semanticTokensProvider",
       {{"legend", {{"tokenTypes", types}, {"tokenModifiers", json::array()}}}, {"full", true}}},
      {"completionProvider", {{"triggerCharacters", {"\\"}}}},
      {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
  };
  json result = {{"capabilities", caps},
                 {"serverInfo", {{"name", "tav-lsp"}, {"version", tav_version()}}}};
  if (legacy) result["offsetEncoding"] = encoding_name(encoding_);
  return result;
}

// --- Diagnostics -------------------------------------------------------------------------------

void Document::edited(std::size_t from, std::size_t to, std::size_t length) {
  // Packs the surviving warnings to the front in their order, which publication() needs for its
  // merge. If [10, 12) is replaced by 5 bytes, a warning at [20, 24) moves to [23, 27), one at [2,
  // 10) stays, and one at [5, 11) goes.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    KeptWarning& w = warnings[i];
    // Both comparisons are strict, so a warning that merely borders the edit is kept. For an
    // insertion at 10, [10, 15) moves along, while [5, 15) is dropped.
    if (w.to > from && w.from < to) continue;  // the edit touches it
    if (w.from >= to) {
      // Subtracting `to` first cannot wrap below zero, because w.from is at least `to` here.
      w.from = w.from - to + from + length;
      w.to = w.to - to + from + length;
    }
    // Skips moving a warning onto itself, which could leave its strings empty.
    if (kept != i) warnings[kept] = std::move(w);
    ++kept;
  }
  warnings.resize(kept);
}

namespace {

// The diagnostics' message is written out as text: a thousand diagnostics as JSON values
// cost more than their check's warnings (a map per object, a string per key). The strings
// are escaped by nlohmann-json as its dump() would, and the keys stand in the order it
// writes them (sorted), so that the text is what dump() made of the same value.
void put_string(std::string& o, const std::string& s) {
  // The `replace` handler puts U+FFFD for bytes that are not valid UTF-8, where dump() would
  // otherwise throw. A document may hold such bytes and a message may quote them.
  o += json(s).dump(-1, ' ', false, json::error_handler_t::replace);
}

void put_position(std::string& o, Position p) {
  o += "{\"character\":";
  o += std::to_string(p.character);
  o += ",\"line\":";
  o += std::to_string(p.line);
  o += '}';
}

// One diagnostic: {"code","message","range","relatedInformation"?,"severity","source"}.
void put_diagnostic(std::string& o, const std::string& code, const std::string& message,
                    const std::string& range, const std::string& related, Severity severity) {
  // `range` and `related` are finished JSON text and go in as they are; only `code` and `message`
  // are escaped here.
  o += "{\"code\":";
  put_string(o, code);
  o += ",\"message\":";
  put_string(o, message);
  o += ",\"range\":";
  o += range;
  if (!related.empty()) {
    o += ",\"relatedInformation\":[";
    o += related;
    o += ']';
  }
  o += ",\"severity\":";
  // The enumerator's number goes to the client as it is, so Severity must keep the protocol's
  // numbering.
  o += std::to_string(static_cast<int>(severity));
  o += ",\"source\":\"tav\"}";
}

}  // namespace

std::string Server::range_text(const Document& d, std::size_t from, std::size_t to) const {
  std::string o = "{\"end\":";
  put_position(o, d.text.position_of(to, encoding_));
  o += ",\"start\":";
  put_position(o, d.text.position_of(from, encoding_));
  o += '}';
  return o;
}

std::string Server::range_text(const Document& d, const ReaderInput& in, Span s) const {
  std::size_t from = in.to_doc(s.offset);
  return range_text(d, from, s.length ? in.to_doc_end(s.end()) : from);
}

// The publication for a document: a full check (errors and warnings), or its errors with the
// kept warnings; empty when an interrupted full check has nothing to say yet.
std::string Server::diagnostics(const std::string& uri, Document& d, bool full,
                                const std::atomic<bool>* waiting, Clock::time_point deadline) {
  // Taken before the reader's input is built, so that this work counts in the document's
  // full_cost.
  Clock::time_point started = Clock::now();
  ReaderInput in(d.text.bytes());
  std::size_t total = 0;
  bool finished = true;
  Checks checks;
  checks.warnings = full;
  checks.interrupt = waiting;
  checks.deadline = deadline;
  std::vector<Problem> problems = diagnose(in.view(), kMaxDiagnostics, &total, checks, &finished);
  // The empty string is the sign of an interrupted check; a finished one gives a message even when
  // it found no problem. check_pending() tells the two apart by this.
  if (!finished) return {};
  return publication(uri, d, in, full, std::move(problems), total, started, Clock::now());
}

std::string Server::publication(const std::string& uri, Document& d, const ReaderInput& in,
                                bool full, std::vector<Problem> problems, std::size_t total,
                                Clock::time_point started, Clock::time_point checked) {
  // Timed apart from `checked`, because a check on its own thread may have ended well before this
  // call.
  Clock::time_point building = Clock::now();
  std::string uri_text;
  put_string(uri_text, uri);
  std::string list;  // the diagnostics, separated by commas
  std::size_t listed = 0;
  std::string last_range;  // of the last one listed, for the count of those left out
  auto add = [&](const Problem& p) {
    std::string related;
    for (const Related& r : p.related) {
      if (!related.empty()) related += ',';
      related += "{\"location\":{\"range\":" + range_text(d, in, r.span) + ",\"uri\":";
      related += uri_text;
      related += "},\"message\":";
      put_string(related, r.message);
      related += '}';
    }
    last_range = range_text(d, in, p.span);
    // Tests the count before raising it, so that a comma stands before every entry but the first.
    if (listed++) list += ',';
    put_diagnostic(list, p.code, p.message, last_range, related, p.severity);
  };
  // A kept warning has only its offsets, code and message, so it is listed without related
  // information until the next full check.
  auto add_kept = [&](const KeptWarning& w) {
    last_range = range_text(d, w.from, w.to);
    if (listed++) list += ',';
    put_diagnostic(list, w.code, w.message, last_range, {}, Severity::warning);
  };
  if (full) {
    d.warnings.clear();
    for (const Problem& p : problems) {
      add(p);
      if (p.severity == Severity::warning) {
        // Stored in document offsets, since edited() moves the warnings by the client's edits and
        // knows nothing of the reader's input.
        std::size_t from = in.to_doc(p.span.offset);
        std::size_t to = p.span.length ? in.to_doc_end(p.span.end()) : from;
        d.warnings.push_back({from, to, p.code, p.message});
      }
    }
    d.problems.clear();
    // Moves the problems away, so it must follow the loop above, which still reads them.
    for (Problem& p : problems)
      if (!p.fixes.empty()) d.problems.push_back(std::move(p));
    // Lets code_action() use these problems without a parse of its own while the version stays the
    // same.
    d.problems_version = d.version;
  } else {
    // The errors, and the warnings as they were, each in document order.
    std::size_t w = 0;
    // Merges two ordered lists; at the same offset the error comes first. Errors at 10 and 30 with
    // warnings at 5, 10 and 40 give warning 5, error 10, warning 10, error 30, warning 40.
    for (const Problem& p : problems) {
      std::size_t at = in.to_doc(p.span.offset);
      for (; w < d.warnings.size() && d.warnings[w].from < at && listed < kMaxDiagnostics; ++w)
        add_kept(d.warnings[w]);
      add(p);
    }
    for (; w < d.warnings.size() && listed < kMaxDiagnostics; ++w) add_kept(d.warnings[w]);
    total = std::max(total + d.warnings.size(), listed);
  }
  // With 1200 problems and 1000 listed, one more entry says "200 more problems not shown", at the
  // range of the last one listed. Without a listed entry there would be no range to put it at.
  if (total > listed && listed) {
    list += ',';
    put_diagnostic(list, "more", std::to_string(total - listed) + " more problems not shown",
                   last_range, {}, Severity::information);
  }
  std::string msg =
      "{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/publishDiagnostics\",\"params\":"
      "{\"diagnostics\":[";
  msg += list;
  msg += "],\"uri\":";
  msg += uri_text;
  msg += ",\"version\":";
  msg += std::to_string(d.version);
  msg += "}}";
  Clock::time_point built = Clock::now();
  // Leaves out the time a finished check lay waiting. Started at 0 ms, checked at 20, built from
  // 50 to 53, it costs 23 ms, not 53. publish_due() holds this against the budget.
  if (full) d.full_cost = (checked - started) + (built - building);
  if (times_) {
    using ms = std::chrono::duration<double, std::milli>;
    std::fprintf(stderr, "tav-lsp: version %lld, %s: check %.1f ms, message %.1f ms\n",
                 static_cast<long long>(d.version), full ? "errors and warnings" : "errors",
                 ms(checked - started).count(), ms(built - building).count());
  }
  return msg;
}

// The flag must be set before the join, or the join would wait for the whole check. Joining here,
// before the members are destroyed, is what lets the thread use them through a plain pointer. A
// check whose thread could not be made is not joinable.
FullCheck::~FullCheck() {
  cancel = true;
  if (thread.joinable()) thread.join();
}

bool Server::start_check(Document& d) {
  auto c = std::make_unique<FullCheck>(d.text.bytes());
  c->edit = d.edits;
  c->started = Clock::now();
  // Stays valid when the unique_ptr moves into the document below, since the FullCheck itself does
  // not move.
  FullCheck* job = c.get();
  // A copy, so that the thread never touches the server itself.
  std::function<void()> wake = wake_;
  try {
    c->thread = std::thread([job, wake] {
      Checks checks;
      checks.interrupt = &job->cancel;
      std::size_t total = 0;
      bool finished = true;
      std::vector<Problem> problems =
          diagnose(job->input.view(), kMaxDiagnostics, &total, checks, &finished);
      {
        // The results and `done` are set under one lock, so whoever sees `done` under it sees the
        // results complete.
        std::lock_guard<std::mutex> lock(job->m);
        job->problems = std::move(problems);
        job->total = total;
        job->finished = finished;
        job->checked = Clock::now();
        job->done = true;
      }
      job->cv.notify_all();
      // Called after `done` is set, so that a publish_due() it brings about finds the check ended.
      if (wake) wake();
    });
  } catch (const std::system_error&) {
    return false;  // the full check comes when no message waits (check_pending)
  }
  d.check = std::move(c);
  return true;
}

// Returns true when some document is not due yet, with the earliest such time in *next; otherwise
// *next is left alone.
bool Server::publish_due(std::vector<std::string>& out, Clock::time_point* next) {
  Clock::time_point now = Clock::now();
  bool any = false;
  for (auto& [uri, d] : docs_) {
    if (d.check) {
      // A full check that has ended is published after the errors of its text, if the
      // document still has that text (an edit stops the check and drops it).
      FullCheck& c = *d.check;
      std::unique_lock<std::mutex> lock(c.m);
      if (c.done && !d.dirty) {
        // The reset below destroys the mutex, which must not be locked then. With `done` set the
        // thread writes no more results, so they can be read without it.
        lock.unlock();
        // A check that was cut short publishes nothing and leaves full_pending set, so
        // check_pending() takes it up.
        if (c.finished && c.edit == d.edits) {
          out.push_back(publication(uri, d, c.input, true, std::move(c.problems), c.total,
                                    c.started, c.checked));
          d.full_pending = false;
        }
        d.check.reset();
        thread_ended_ = true;
      }
    }
    if (!d.dirty) continue;
    if (d.due <= now) {
      std::string msg;
      bool large = d.text.size() >= kQuickCheckBytes;
      // Zero means no full check has been measured, so none is tried. With a budget of 40 ms the
      // limit is 40 * 3 / 4 = 30 ms: a last cost of 25 ms is tried, one of 35 ms is not.
      bool fits = d.full_cost != Clock::duration{} &&
                  d.full_cost <= budget_ * kBudgetMargin.num / kBudgetMargin.den;
      if (!large) {
        msg = diagnostics(uri, d, true);
      } else if (fits && start_check(d)) {
        // Its last full check fitted the budget: this one is waited for up to it.
        FullCheck& c = *d.check;
        std::unique_lock<std::mutex> lock(c.m);
        // The wait counts from the start of the check, not from here, so the time spent starting
        // the thread comes out of the same budget.
        if (c.cv.wait_until(lock, c.started + budget_, [&] { return c.done; }) && c.finished) {
          lock.unlock();
          msg = publication(uri, d, c.input, true, std::move(c.problems), c.total, c.started,
                            c.checked);
          d.check.reset();
          thread_ended_ = true;
        } else {
          // The largest duration never fits, so later changes do not wait in vain. The check
          // itself stays in d.check and runs on; publishing its result later stores a real cost
          // again.
          d.full_cost = Clock::duration::max();  // errors first until a full check ends
        }
      }
      // Else the errors first, and the full check when no message waits (check_pending), or
      // when the one waited for ends. Not a parse beside another: two at once each take
      // longer on a loaded machine, and a cost so measured keeps the next from the budget.
      bool quick = msg.empty();
      if (quick) msg = diagnostics(uri, d, false);
      out.push_back(std::move(msg));
      d.dirty = false;
      // Set only when the errors went out alone, and so a full check is still owed.
      d.full_pending = quick;
    } else if (!any || d.due < *next) {
      *next = d.due;
      any = true;
    }
  }
  return any;
}

bool Server::check_pending(std::vector<std::string>& out, const std::atomic<bool>& waiting) {
  for (auto& [uri, d] : docs_) {
    if (!d.full_pending || d.dirty || d.check) continue;  // a running check publishes itself
    // The flag interrupts the check as soon as diagnose() notices it. The document then keeps
    // full_pending, and so do those after it, so a later call goes on from there.
    std::string msg = diagnostics(uri, d, true, &waiting);
    if (msg.empty()) return false;  // a message came first
    out.push_back(std::move(msg));
    d.full_pending = false;
  }
  return true;
}

// --- Requests ----------------------------------------------------------------------------------

json Server::hover(const json& params) {
  Document* d = doc(params);
  if (!d) return nullptr;
  ReaderInput in(d->text.bytes());
  // The client's position becomes a document offset first and then one in the reader's input;
  // range() takes the way back for the answer.
  std::size_t at = in.to_reader(offset(*d, params.at("position")));
  // Needs the qualifier: inside the class, the plain name would find the member function.
  auto h = lsp::hover(in.view(), at);
  if (!h) return nullptr;
  return {{"contents", {{"kind", "markdown"}, {"value", h->markdown}}},
          {"range", range(*d, in, h->span)}};
}

json Server::definition(const json& params) {
  Document* d = doc(params);
  if (!d) return nullptr;
  ReaderInput in(d->text.bytes());
  std::size_t at = in.to_reader(offset(*d, params.at("position")));
  auto s = partner(in.view(), at);
  if (!s) return nullptr;
  return {{"uri", params["textDocument"]["uri"]}, {"range", range(*d, in, *s)}};
}

namespace {
// Recurses into the children with the same `rng`, which turns a span into a range for the document
// at hand. "detail" and "children" are left out when empty.
json symbol_json(const Server*, const std::function<json(Span)>& rng, const Symbol& s) {
  json j = {{"name", s.name},
            {"kind", static_cast<int>(s.kind)},
            {"range", rng(s.range)},
            {"selectionRange", rng(s.selection)}};
  if (!s.detail.empty()) j["detail"] = s.detail;
  if (!s.children.empty()) {
    json c = json::array();
    for (const Symbol& x : s.children) c.push_back(symbol_json(nullptr, rng, x));
    j["children"] = std::move(c);
  }
  return j;
}
}  // namespace

json Server::document_symbol(const json& params) {
  Document* d = doc(params);
  if (!d) return json::array();
  ReaderInput in(d->text.bytes());
  json out = json::array();
  auto rng = [&](Span s) { return range(*d, in, s); };
  for (const Symbol& s : symbols(in.view())) out.push_back(symbol_json(this, rng, s));
  return out;
}

json Server::folding_range(const json& params) {
  Document* d = doc(params);
  if (!d) return json::array();
  ReaderInput in(d->text.bytes());
  json out = json::array();
  int64_t last_start = -1, last_end = -1;
  for (const Fold& f : folds(in.view())) {
    Position a = d->text.position_of(in.to_doc(f.span.offset), encoding_);
    Position b = d->text.position_of(in.to_doc_end(f.span.end()), encoding_);
    // A span within one line has nothing to fold.
    if (b.line <= a.line) continue;
    // A fold ends on the line before its closer, so that the closer stays in view, unless
    // something else follows the closer there.
    int64_t end = f.comment ? b.line : b.line - 1;
    if (end <= a.line) end = b.line;
    // Compares with the last fold sent only, so it catches repeats that follow each other.
    if (a.line == last_start && end == last_end) continue;  // the same lines twice
    last_start = a.line;
    last_end = end;
    json r = {{"startLine", a.line}, {"endLine", end}};
    if (f.comment) r["kind"] = "comment";
    out.push_back(std::move(r));
  }
  return out;
}

json Server::semantic_tokens(const json& params) {
  Document* d = doc(params);
  if (!d) return {{"data", json::array()}};
  ReaderInput in(d->text.bytes());
  std::vector<uint32_t> data;
  Walker walk(d->text, encoding_);
  int64_t prev_line = 0, prev_char = 0;
  // Takes a piece that lies on one line, since the length is the difference of two columns. The
  // walker needs the pieces in document order.
  auto put = [&](std::size_t from, std::size_t to, TokenClass c) {
    Position a = walk.at(from);
    Position b = walk.at(to);
    int64_t len = b.character - a.character;
    // An empty piece, such as a blank line inside a comment, is not sent. The previous position
    // stays too, so the next token is still counted from the last one sent.
    if (len <= 0) return;
    data.push_back(static_cast<uint32_t>(a.line - prev_line));
    data.push_back(
        static_cast<uint32_t>(a.line == prev_line ? a.character - prev_char : a.character));
    data.push_back(static_cast<uint32_t>(len));
    data.push_back(static_cast<uint32_t>(c));
    // No modifiers, in keeping with the empty "tokenModifiers" of the legend.
    data.push_back(0);
    prev_line = a.line;
    prev_char = a.character;
  };
  const Text& t = d->text;
  classify(in.view(), [&](Span s, TokenClass c) {
    std::size_t from = in.to_doc(s.offset), to = in.to_doc_end(s.end());
    // A token over several lines (a comment, a string) is one token per line.
    Position a = t.position_of(from, Encoding::utf8);
    // Only the line numbers of these two positions are used, so the encoding does not matter here.
    Position b = t.position_of(to, Encoding::utf8);
    for (int64_t l = a.line; l <= b.line; ++l) {
      std::size_t ls = l == a.line ? from : t.line_start(static_cast<std::size_t>(l));
      std::size_t le = l == b.line ? to : t.line_end(static_cast<std::size_t>(l));
      put(ls, le, c);
    }
  });
  return {{"data", std::move(data)}};
}

json Server::completion(const json& params) {
  Document* d = doc(params);
  if (!d) return json::array();
  std::size_t at = offset(*d, params.at("position"));
  const std::string& b = d->text.bytes();
  // The tag name being written: a backslash and the word characters before the cursor.
  std::size_t from = at;
  while (from > 0 && (std::isalnum(static_cast<unsigned char>(b[from - 1])) || b[from - 1] == '_' ||
                      b[from - 1] == '$'))
    --from;
  // Without a backslash right before the word no tag is being written, and nothing is offered.
  if (from == 0 || b[from - 1] != '\\') return json::array();
  // Takes the backslash in, since the known names are compared with it. For "\ab" with the cursor
  // at 3, the scan stops at 1, this makes it 0, and `typed` is "\ab".
  --from;
  std::string typed = b.substr(from, at - from);
  json items = json::array();
  // Covers the backslash as well, so that accepting an item replaces all that was typed instead of
  // adding a second backslash.
  json edit_range = {{"start", position(*d, from)}, {"end", position(*d, at)}};
  for (const TagInfo& t : known_tags()) {
    if (t.name.compare(0, typed.size(), typed) != 0) continue;
    json item = {{"label", t.name},
                 {"kind", 14},  // keyword
                 {"detail", t.signature},
                 {"filterText", t.name},
                 {"textEdit", {{"range", edit_range}, {"newText", t.name}}}};
    if (!t.meaning.empty()) item["documentation"] = t.meaning;
    items.push_back(std::move(item));
  }
  return {{"isIncomplete", false}, {"items", std::move(items)}};
}

json Server::code_action(const json& params) {
  Document* d = doc(params);
  if (!d) return json::array();
  std::string uri = params["textDocument"]["uri"];
  ReaderInput in(d->text.bytes());
  // After an edit published with its errors only, the kept problems belong to an older version;
  // their spans would not fit this text, so it is parsed again here.
  if (d->problems_version != d->version) {
    d->problems.clear();
    for (Problem& p : diagnose(in.view(), kMaxDiagnostics, nullptr))
      if (!p.fixes.empty()) d->problems.push_back(std::move(p));
    d->problems_version = d->version;
  }
  std::size_t from = offset(*d, params.at("range").at("start"));
  std::size_t to = offset(*d, params.at("range").at("end"));
  json out = json::array();
  for (const Problem& p : d->problems) {
    std::size_t ps = in.to_doc(p.span.offset), pe = in.to_doc_end(p.span.end());
    // Problems that only touch the range count too: for one at [5, 8), a cursor at 8 still gets
    // its fixes.
    if (pe < from || ps > to) continue;
    // Each fix becomes an action of its own, and the problem's first one is marked as preferred.
    for (const Fix& f : p.fixes) {
      json edit = {{"range", range(*d, in, f.span)}, {"newText", f.text}};
      out.push_back({{"title", f.title},
                     {"kind", "quickfix"},
                     {"isPreferred", &f == &p.fixes.front()},
                     {"diagnostics", json::array({{{"range", range(*d, in, p.span)},
                                                   {"message", p.message},
                                                   {"code", p.code},
                                                   {"source", "tav"}}})},
                     {"edit", {{"changes", {{uri, json::array({edit})}}}}}});
    }
  }
  return out;
}

}  // namespace tav::lsp
