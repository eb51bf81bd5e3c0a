// tools/tav-lsp/main.cpp - tav-lsp: the language server for notation files over standard input
// and output. A thread reads the messages as they come; the main thread answers them and
// publishes diagnostics once a document has been quiet for the debounce time; the full checks
// of large documents run on threads of their own, which wake it when they end.
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "rpc.h"
#include "server.h"

namespace {

using tav::lsp::json;

// A message this long or longer may carry a document's text: the parser's string buffer is
// given room for its whole body at once, so that a long string is not read into a buffer that
// grows by doubling (up to twice its size, plus the copy while it grows).
constexpr std::size_t kReserveFrom = 64 * 1024;

// Builds a message's value from nlohmann-json's SAX events as its own DOM parser does, but
// takes the parser's strings over instead of copying them, so that a document's text is held
// once, not twice, while its message is read.
class MovingBuilder {
 public:
  MovingBuilder(json& root, std::size_t length) : root_(root), length_(length) {}
  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(json::number_integer_t v) { return put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return put(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
  // v is the parser's own buffer, cleared (its room kept) before each string it reads. A
  // string that fills most of that room takes it over; a short one is copied so the room
  // stays for the next.
  bool string(json::string_t& v) {
    if (v.size() < v.capacity() / 2 && v.capacity() >= kReserveFrom) return put(v);
    return put(std::move(v));
  }
  bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
  bool start_object(std::size_t) {
    open_.push_back(place(json::object()));
    return true;
  }
  bool key(json::string_t& k) {
    key_ = &(*open_.back())[k];
    if (!reserved_ && length_ >= kReserveFrom) {
      // No string in the message is longer than the message; a document's text taken over
      // keeps the rest, and the room for edits its document keeps, without another copy.
      k.reserve(length_ + length_ / tav::lsp::Text::kSlackDivisor);
      reserved_ = true;
    }
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    open_.push_back(place(json::array()));
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  // Puts a value where the open container wants the next one; only the containers still
  // open are pointed at, and nothing is added to their parents while they are.
  json* place(json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    json& top = *open_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    *key_ = std::move(v);
    return key_;
  }
  bool put(json v) {
    place(std::move(v));
    return true;
  }
  json& root_;
  std::size_t length_;
  bool reserved_ = false;
  std::vector<json*> open_;
  json* key_ = nullptr;
};

// A message as read: its value, or none when its body was not JSON.
struct Message {
  json value;
  bool parsed = false;
};

struct Inbox {
  std::mutex m;
  std::condition_variable cv;
  std::deque<Message> messages;
  bool closed = false;
  bool woken = false;                // a full check has ended: publications may be due
  std::atomic<bool> waiting{false};  // a message or the end is there: long work gives way
};

// Each message is parsed as its bytes come in, so that its body is never held beside the
// value made of it.
void read_loop(Inbox* box) {
  for (;;) {
    std::size_t length = 0;
    tav::lsp::ReadStatus s = tav::lsp::read_header(STDIN_FILENO, length);
    if (s == tav::lsp::ReadStatus::skipped) continue;
    Message msg;
    if (s == tav::lsp::ReadStatus::message) {
      tav::lsp::Body body(STDIN_FILENO, length);
      MovingBuilder builder(msg.value, length);
      msg.parsed =
          json::sax_parse(body.begin(), body.end(), &builder, json::input_format_t::json, false);
      if (!body.finish()) s = tav::lsp::ReadStatus::end;
    }
    std::lock_guard<std::mutex> lock(box->m);
    box->waiting = true;
    if (s == tav::lsp::ReadStatus::end) {
      box->closed = true;
      box->cv.notify_one();
      return;
    }
    box->messages.push_back(std::move(msg));
    box->cv.notify_one();
  }
}

bool send(const std::vector<json>& out) {
  for (const json& m : out)
    if (!tav::lsp::write_message(STDOUT_FILENO,
                                 m.dump(-1, ' ', false, json::error_handler_t::replace)))
      return false;
  return true;
}

// Publications, already text.
bool send(const std::vector<std::string>& out) {
  static const bool times = std::getenv("TAV_LSP_TIMES") != nullptr;
  for (const std::string& text : out) {
    auto start = tav::lsp::Clock::now();
    if (!tav::lsp::write_message(STDOUT_FILENO, text)) return false;
    if (times && text.size() > 4096) {
      using ms = std::chrono::duration<double, std::milli>;
      std::fprintf(stderr, "tav-lsp: %zu bytes written in %.1f ms\n", text.size(),
                   ms(tav::lsp::Clock::now() - start).count());
    }
  }
  return true;
}

}  // namespace

// Blocks this large and larger (a document's text, a message that carries one) are mapped
// apart and given back when freed, so that a large file opened once does not keep the
// process at its peak: glibc would otherwise raise its threshold after the first such block
// and keep every later one in its heaps.
constexpr int kMapThreshold = 256 * 1024;

int main(int argc, char** argv) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tav-lsp %s\n", TAV_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--stdio") == 0) continue;  // what editors pass; the only way
    std::fprintf(stderr,
                 "usage: tav-lsp [--stdio]\n"
                 "the language server for notation files (.tav): the Language Server Protocol "
                 "over standard input and output\n");
    return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
  }
  // Never destroyed: the reading thread, detached, may still signal it while the process
  // ends (held by a static, so that a leak checker sees it kept).
  static Inbox* const inbox = new Inbox;
  Inbox& box = *inbox;
  std::thread reader(read_loop, &box);
  reader.detach();  // it ends with the input; the process may end before it
  tav::lsp::Server server;
  server.set_wake([&box] {
    std::lock_guard<std::mutex> lock(box.m);
    box.woken = true;
    box.cv.notify_one();
  });
  std::vector<json> out;
  std::vector<std::string> published;
  for (;;) {
    Message msg;
    bool have = false, closed = false;
    // Without the inbox's lock: a full check's thread takes it to wake this one.
    tav::lsp::Clock::time_point next;
    published.clear();
    bool pending = server.publish_due(published, &next);
    if (!published.empty()) {
      if (!send(published)) return 1;
#ifdef __GLIBC__
      // A full check's thread keeps a heap of its own at its peak beside the main thread's
      // (3.5 to 3.8 times a 1 MB document at the peak, against 3): given back once it ended.
      if (server.take_thread_ended() && !box.waiting) malloc_trim(0);
#endif
      continue;
    }
    {
      std::unique_lock<std::mutex> lock(box.m);
      auto ready = [&] { return !box.messages.empty() || box.closed || box.woken; };
      if (!ready()) {
        // Nothing to answer: the full checks still pending, given up when a message comes.
        lock.unlock();
        published.clear();
        bool done = server.check_pending(published, box.waiting);
        if (!published.empty() && !send(published)) return 1;
#ifdef __GLIBC__
        if (!published.empty()) malloc_trim(0);  // what the check held goes back at once
#endif
        published.clear();
        lock.lock();
        if (!done || ready()) continue;
      }
      if (pending) box.cv.wait_until(lock, next, ready);
      else box.cv.wait(lock, ready);
      box.woken = false;
      if (!box.messages.empty()) {
        msg = std::move(box.messages.front());
        box.messages.pop_front();
        if (box.messages.empty() && !box.closed) box.waiting = false;
        have = true;
      } else {
        closed = box.closed;
      }
    }
    if (closed) return 1;  // the input ended without "exit"
    if (!have) continue;
    out.clear();
    if (!msg.parsed) {
      out.push_back({{"jsonrpc", "2.0"},
                     {"id", nullptr},
                     {"error", {{"code", -32700}, {"message", "not JSON"}}}});
    } else {
      server.handle(msg.value, out);
    }
    if (!send(out)) return 1;
    if (server.exit_requested()) return server.exit_code();
  }
}
