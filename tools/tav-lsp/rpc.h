// tools/tav-lsp/rpc.h - JSON-RPC messages framed as the Language Server Protocol frames them
// ("Content-Length: N", a blank line, N bytes of JSON) over file descriptors.
#ifndef TAV_LSP_RPC_H
#define TAV_LSP_RPC_H

#include <cstddef>
#include <iterator>
#include <string>

namespace tav::lsp {

// A message's body larger than this is skipped rather than held: no editor sends one, and a
// broken header must not make the server allocate what it says.
constexpr std::size_t kMaxMessage = std::size_t{1} << 30;

// Reads of standard input go through one buffer that lives as long as the program.
struct Input {
  char buf[65536];
  std::size_t pos = 0, len = 0;
  bool eof = false;
};
Input& input();

enum class ReadStatus { message, end, skipped };

// Reads one message's header from fd and gives its body's length; `end` at the end of the
// input or after a broken header, `skipped` when the body is longer than kMaxMessage (it is
// skipped then).
ReadStatus read_header(int fd, std::size_t& length);

// One message's body, read from fd as it is consumed, so that a parser can take it byte by
// byte without the whole of it being held first.
class Body {
 public:
  Body(int fd, std::size_t length) : fd_(fd), left_(length), in_(input()) {}
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // An input iterator over the bytes still to come; equal to end() once they are all read
  // or the input has ended.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;
    iterator() = default;
    explicit iterator(Body* body) : body_(body) {}
    char operator*() const { return body_->peek(); }
    iterator& operator++() {
      body_->next();
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      body_->next();
      return was;
    }
    bool operator==(const iterator& o) const { return done() == o.done(); }
    bool operator!=(const iterator& o) const { return !(*this == o); }

   private:
    bool done() const { return body_ == nullptr || body_->done(); }
    Body* body_ = nullptr;
  };
  iterator begin() { return iterator(this); }
  iterator end() { return iterator(); }

  // Reads what the parser left; false when the input ended before the whole body came.
  bool finish();

 private:
  bool done() { return left_ == 0 || cut_ || (in_.pos == in_.len && !refill()); }
  char peek() { return done() ? '\0' : in_.buf[in_.pos]; }
  void next() {
    if (done()) return;
    ++in_.pos;
    --left_;
  }
  bool refill();  // false, and the body cut, when the input has ended
  int fd_;
  std::size_t left_;
  Input& in_;
  bool cut_ = false;  // the input ended early
};

// Writes one message with its header; false when the output is gone.
bool write_message(int fd, const std::string& body);

}  // namespace tav::lsp

#endif  // TAV_LSP_RPC_H
