// sink.cpp - the output of the trace and JSON lines: a block buffer and its destinations.
#include "sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace trace {

namespace {

// No memory for the output's own buffer: nothing can be printed any more.
[[noreturn]] void outOfMemory() {
  std::fputs("out of dynamic memory for a trace line\n", stderr);
  std::exit(1);
}

// The destination of a Sink on a file descriptor: every byte, or false with errno set.
bool toDescriptor(void* fd, const char* s, std::size_t n) {
  const int d = static_cast<int>(reinterpret_cast<std::intptr_t>(fd));
  while (n > 0) {
    ssize_t w = ::write(d, s, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    s += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

// --- Sink

Sink::Sink(int fd)
    : deliver_(toDescriptor), to_(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd))) {
  resize(kBlock);
}

Sink::Sink(Deliver deliver, void* to) : deliver_(deliver), to_(to) { resize(kBlock); }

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
  if (error_ != 0 || n == 0) return;
  errno = 0;
  if (!deliver_(to_, s, n)) error_ = errno != 0 ? errno : EIO;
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

// --- Destinations

bool toStream(void* stream, const char* bytes, std::size_t n) {
  auto* out = static_cast<std::FILE*>(stream);
#if defined(__GLIBC__)
  return fwrite_unlocked(bytes, 1, n, out) == n;
#else
  return std::fwrite(bytes, 1, n, out) == n;
#endif
}

Memory::~Memory() { std::free(buf_); }

bool Memory::append(void* memory, const char* bytes, std::size_t n) {
  return static_cast<Memory*>(memory)->append(bytes, n);
}

bool Memory::append(const char* bytes, std::size_t n) {
  if (cap_ - len_ < n) {
    std::size_t cap = cap_ ? cap_ : Sink::kBlock;
    while (cap - len_ < n) {
      if (cap > SIZE_MAX / 2) {
        errno = ENOMEM;
        return false;
      }
      cap *= 2;
    }
    char* b = static_cast<char*>(std::realloc(buf_, cap));
    if (!b) {
      errno = ENOMEM;
      return false;
    }
    buf_ = b;
    cap_ = cap;
  }
  std::memcpy(buf_ + len_, bytes, n);
  len_ += n;
  return true;
}

void Memory::release() {
  std::free(buf_);
  buf_ = nullptr;
  len_ = cap_ = 0;
}

void bufferOutput(std::FILE* out) {
  if (!isatty(fileno(out))) std::setvbuf(out, nullptr, _IOFBF, Sink::kBlock);
}

}  // namespace trace
