// sink.cpp - the outputs of the trace lines: a block buffer on a descriptor, a stdio stream.
#include "sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace trace {

namespace {

// No memory for the output: nothing can be printed any more.
[[noreturn]] void outOfMemory() {
  std::fputs("out of dynamic memory for a trace line\n", stderr);
  std::exit(1);
}

}  // namespace

// --- Sink

Sink::Sink(int fd) : fd_(fd) { resize(kBlock); }

Sink::~Sink() {
  flush();
  std::free(buf_);
}

void Sink::resize(std::size_t cap) {
  std::free(buf_);  // called only when nothing is held
  char* b = static_cast<char*>(std::malloc(cap));
  if (!b) outOfMemory();
  buf_ = cur_ = b;
  cap_ = cap;
  mark_ = lineMode_ ? buf_ : buf_ + (cap_ - kRoom);
}

void Sink::send(const char* s, std::size_t n) {
  while (n > 0 && error_ == 0) {
    ssize_t w = ::write(fd_, s, n);
    if (w < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    s += w;
    n -= static_cast<std::size_t>(w);
  }
}

bool Sink::flush() {
  if (cur_ != buf_) {
    send(buf_, static_cast<std::size_t>(cur_ - buf_));
    cur_ = buf_;
  }
  return error_ == 0;
}

char* Sink::makeRoom(std::size_t n) {
  // A line longer than the block makes the buffer grow to hold it and the room after it.
  if (static_cast<std::size_t>(buf_ + cap_ - cur_) < n + kRoom) {
    flush();
    if (cap_ < n + kRoom) {
      std::size_t cap = cap_;
      while (cap < n + kRoom) cap *= 2;
      resize(cap);
    }
  }
  return cur_;
}

void Sink::write(const char* s, std::size_t n) {
  if (static_cast<std::size_t>(buf_ + cap_ - cur_) < n + kRoom) {
    flush();
    if (cap_ < n + kRoom) {  // too long to be held: it goes out at once, after the lines
      send(s, n);
      return;
    }
  }
  std::memcpy(cur_, s, n);
  commit(cur_ + n);
}

void Sink::setLineMode(bool on) {
  flush();
  lineMode_ = on;
  mark_ = on ? buf_ : buf_ + (cap_ - kRoom);
}

// --- StdioLines

StdioLines::~StdioLines() { std::free(line_); }

void StdioLines::grow(std::size_t n) {
  char* b = static_cast<char*>(std::realloc(line_, n));
  if (!b) outOfMemory();
  line_ = b;
  cap_ = n;
}

void StdioLines::commit(char* end) {
  std::size_t n = static_cast<std::size_t>(end - line_);
#if defined(__GLIBC__)
  fwrite_unlocked(line_, 1, n, out_);
#else
  std::fwrite(line_, 1, n, out_);
#endif
}

void bufferOutput(std::FILE* out) {
  if (!isatty(fileno(out))) std::setvbuf(out, nullptr, _IOFBF, Sink::kBlock);
}

}  // namespace trace
