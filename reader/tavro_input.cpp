// tavro_input.cpp - text-mode reading of notation streams, done by the reader itself.
#include "tavro_input.h"

#include <cerrno>
#include <cstring>

namespace tav {

namespace {

constexpr char kCarriageReturn = 13;
constexpr char kEndOfText = 0x1A;  // text mode ends the input here

// Fetches up to max raw bytes from the stream's source; 0 at its end or on a read error.
std::size_t readRaw(tv_input* in, char* buf, std::size_t max) {
  if (in->file) {
    std::size_t n = std::fread(buf, 1, max, in->file);
    if (n == 0 && std::ferror(in->file)) in->error = errno ? errno : EIO;
    return n;
  }
  if (in->read) {
    errno = 0;
    std::ptrdiff_t n = in->read(in->readUser, buf, max);
    if (n < 0) {
      in->error = errno ? errno : EIO;
      return 0;
    }
    return static_cast<std::size_t>(n) > max ? max : static_cast<std::size_t>(n);
  }
  std::size_t n = in->memLen - in->memPos;
  if (n > max) n = max;
  if (n) std::memcpy(buf, in->mem + in->memPos, n);
  in->memPos += n;
  return n;
}

// Applies text mode to n raw bytes in place; returns how many remain.
std::size_t filterText(tv_input* in, char* buf, std::size_t n) {
  if (const void* eot = std::memchr(buf, kEndOfText, n)) {
    n = static_cast<std::size_t>(static_cast<const char*>(eot) - buf);
    in->ended = true;
  }
  char* cr = static_cast<char*>(std::memchr(buf, kCarriageReturn, n));
  if (!cr) return n;
  char* out = cr;
  for (const char* p = cr + 1; p < buf + n; ++p)
    if (*p != kCarriageReturn) *out++ = *p;
  return static_cast<std::size_t>(out - buf);
}

}  // namespace

int tv_inputRead(tv_input* in, char* buf, int max) {
  while (!in->ended && max > 0) {
    std::size_t raw = readRaw(in, buf, static_cast<std::size_t>(max));
    if (raw == 0) {
      in->ended = true;
      break;
    }
    std::size_t n = filterText(in, buf, raw);
    if (n > 0) return static_cast<int>(n);
  }
  return 0;
}

}  // namespace tav
