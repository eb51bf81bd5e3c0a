// tools/tav-lsp/rpc.cpp - reading and writing framed messages.
#include "rpc.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tav::lsp {

namespace {

// Reads of standard input go through one buffer that lives as long as the program.
struct Input {
  char buf[65536];
  std::size_t pos = 0, len = 0;
  bool eof = false;
};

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

Input& input() {
  static Input in;
  return in;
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

ReadStatus read_message(int fd, std::string& body) {
  std::string line;
  long long length = -1;
  for (;;) {
    if (!read_line(fd, line)) return ReadStatus::end;
    if (line.empty()) {
      if (length < 0) continue;  // blank lines before a header
      break;
    }
    static const char kLength[] = "content-length:";
    if (line.size() > sizeof kLength - 1 &&
        strncasecmp(line.c_str(), kLength, sizeof kLength - 1) == 0) {
      char* end = nullptr;
      length = std::strtoll(line.c_str() + sizeof kLength - 1, &end, 10);
      if (length < 0) return ReadStatus::end;
    }
  }
  Input& in = input();
  std::size_t want = static_cast<std::size_t>(length);
  bool keep = want <= kMaxMessage;
  body.clear();
  if (keep) body.reserve(want);
  while (want) {
    if (in.pos == in.len && !fill(fd, in)) return ReadStatus::end;
    std::size_t take = std::min(want, in.len - in.pos);
    if (keep) body.append(in.buf + in.pos, take);
    in.pos += take;
    want -= take;
  }
  return keep ? ReadStatus::message : ReadStatus::skipped;
}

namespace {
bool write_all(int fd, const char* p, std::size_t left) {
  while (left) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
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
