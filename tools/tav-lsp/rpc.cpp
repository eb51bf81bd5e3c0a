// tools/tav-lsp/rpc.cpp - reading and writing framed messages.
#include "rpc.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tav::lsp {

// Frames messages over file descriptors, with one static buffer behind the header reads. A single
// read may bring a header together with the bytes after it, so these stay in the buffer between
// calls. Nothing here locks it: headers and bodies must be read by one thread, and a body used up
// before the next read_header().
Input& input() {
  static Input in;
  return in;
}

namespace {

// Overwrites the buffer from its start, so the caller must have used all of it. A read error other
// than an interruption counts as the end, and the end is remembered.
bool fill(int fd, Input& in) {
  if (in.eof) return false;
  for (;;) {
    ssize_t n = ::read(fd, in.buf, sizeof in.buf);
    if (n > 0) {
      in.pos = 0;
      in.len = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    in.eof = true;
    return false;
  }
}

// One header line without its line end; false at the end of the input.
bool read_line(int fd, std::string& line) {
  Input& in = input();
  line.clear();
  for (;;) {
    if (in.pos == in.len && !fill(fd, in)) return false;
    char c = in.buf[in.pos++];
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (line.size() < 4096) line += c;  // a header line longer than this is cut
  }
}

}  // namespace

ReadStatus read_header(int fd, std::size_t& length) {
  std::string line;
  long long given = -1;
  for (;;) {
    if (!read_line(fd, line)) return ReadStatus::end;
    if (line.empty()) {
      // Without a length so far, a blank line ends nothing and the search goes on.
      if (given < 0) continue;  // blank lines before a header
      break;
    }
    static const char kLength[] = "content-length:";
    if (line.size() > sizeof kLength - 1 &&
        strncasecmp(line.c_str(), kLength, sizeof kLength - 1) == 0) {
      char* end = nullptr;
      given = std::strtoll(line.c_str() + sizeof kLength - 1, &end, 10);
      if (given < 0) return ReadStatus::end;
    }
  }
  length = static_cast<std::size_t>(given);
  if (length <= kMaxMessage) return ReadStatus::message;
  // A body over the limit is still read through and dropped, or its bytes would be taken for the
  // next header.
  Body body(fd, length);
  return body.finish() ? ReadStatus::skipped : ReadStatus::end;
}

bool Body::refill() {
  if (!fill(fd_, in_)) cut_ = true;
  return !cut_;
}

// Passes over what a parser left unread after an error; false means the input ended inside the
// body.
bool Body::finish() {
  while (!done()) {
    std::size_t take = std::min(left_, in_.len - in_.pos);
    in_.pos += take;
    left_ -= take;
  }
  return !cut_;
}

namespace {
bool write_all(int fd, const char* p, std::size_t left) {
  while (left) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the bytes, so the rest is offered again.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

bool write_message(int fd, const std::string& body) {
  std::string head = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  return write_all(fd, head.data(), head.size()) && write_all(fd, body.data(), body.size());
}

}  // namespace tav::lsp
