// tools/tav-lsp/text.cpp - documents, their lines and positions in code units.
#include "text.h"

#include <algorithm>
#include <cstring>

namespace tav::lsp {

std::size_t char_length(const unsigned char* s, std::size_t n) noexcept {
  if (n == 0) return 0;
  unsigned char b = s[0];
  std::size_t len = b < 0x80                 ? 1
                    : b >= 0xC2 && b <= 0xDF ? 2
                    : b >= 0xE0 && b <= 0xEF ? 3
                    : b >= 0xF0 && b <= 0xF4 ? 4
                                             : 1;
  if (len == 1 || len > n) return 1;
  for (std::size_t i = 1; i < len; ++i)
    if ((s[i] & 0xC0) != 0x80) return 1;
  // Overlong forms, surrogates and code points past U+10FFFF are single bytes too.
  if (len == 3 && ((b == 0xE0 && s[1] < 0xA0) || (b == 0xED && s[1] >= 0xA0))) return 1;
  if (len == 4 && ((b == 0xF0 && s[1] < 0x90) || (b == 0xF4 && s[1] >= 0x90))) return 1;
  return len;
}

Text::Text(std::string bytes) : bytes_(std::move(bytes)) { index(); }

void Text::assign(std::string bytes) {
  bytes_ = std::move(bytes);
  // A text taken over from the JSON parser may hold up to twice its size (a buffer that grew
  // by doubling as the string was read, or room for a message with many escapes): it keeps
  // its bytes and room for the edits to come, so that typing does not double it either.
  std::size_t room = bytes_.size() / kSlackDivisor;
  if (bytes_.capacity() - bytes_.size() > 2 * room) {
    std::string kept;
    kept.reserve(bytes_.size() + room);
    kept.assign(bytes_);
    bytes_.swap(kept);
  }
  index();
}

void Text::index() {
  starts_.clear();
  starts_.push_back(0);
  const char* b = bytes_.data();
  std::size_t n = bytes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    char c = b[i];
    if (c == '\n') {
      starts_.push_back(i + 1);
    } else if (c == '\r') {
      if (i + 1 < n && b[i + 1] == '\n') ++i;
      starts_.push_back(i + 1);
    }
  }
}

std::size_t Text::line_end(std::size_t line) const noexcept {
  if (line + 1 >= starts_.size()) return bytes_.size();
  std::size_t e = starts_[line + 1] - 1;  // the "\n" or lone "\r"
  if (e > starts_[line] && bytes_[e] == '\n' && bytes_[e - 1] == '\r') --e;
  return e;
}

int64_t Text::units(std::size_t from, std::size_t to, Encoding e) const noexcept {
  if (e == Encoding::utf8) return static_cast<int64_t>(to - from);
  auto* s = reinterpret_cast<const unsigned char*>(bytes_.data());
  int64_t u = 0;
  for (std::size_t i = from; i < to;) {
    std::size_t len = char_length(s + i, bytes_.size() - i);
    u += (len == 4 && e == Encoding::utf16) ? 2 : 1;
    i += len;
  }
  return u;
}

std::size_t Text::offset_of(Position p, Encoding e) const noexcept {
  if (p.line < 0) return 0;
  if (static_cast<std::size_t>(p.line) >= starts_.size()) return bytes_.size();
  std::size_t i = starts_[static_cast<std::size_t>(p.line)];
  std::size_t end = line_end(static_cast<std::size_t>(p.line));
  if (p.character <= 0) return i;
  if (e == Encoding::utf8) return std::min(end, i + static_cast<std::size_t>(p.character));
  auto* s = reinterpret_cast<const unsigned char*>(bytes_.data());
  int64_t u = 0;
  while (i < end) {
    std::size_t len = char_length(s + i, end - i);
    int64_t w = (len == 4 && e == Encoding::utf16) ? 2 : 1;
    if (u + w > p.character) break;
    u += w;
    i += len;
  }
  return i;
}

Position Text::position_of(std::size_t offset, Encoding e) const noexcept {
  offset = std::min(offset, bytes_.size());
  auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  std::size_t line = static_cast<std::size_t>(it - starts_.begin()) - 1;
  std::size_t start = starts_[line];
  // An offset between "\r" and "\n" stands at the end of its line.
  std::size_t end = std::min(offset, line_end(line));
  return Position{static_cast<int64_t>(line), units(start, end, e)};
}

void Text::replace(std::size_t from, std::size_t to, std::string_view with) {
  from = std::min(from, bytes_.size());
  to = std::min(std::max(to, from), bytes_.size());
  bytes_.replace(from, to - from, with.data(), with.size());
  index();
}

ReaderInput::ReaderInput(const std::string& doc) {
  const char* b = doc.data();
  std::size_t n = doc.size();
  const void* sub = std::memchr(b, 0x1A, n);
  if (sub) n = static_cast<std::size_t>(static_cast<const char*>(sub) - b);
  if (!std::memchr(b, '\r', n)) {
    view_ = std::string_view(b, n);
    return;
  }
  copy_.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (b[i] == '\r') crs_.push_back(i);
    else copy_.push_back(b[i]);
  }
  view_ = copy_;
}

std::size_t ReaderInput::to_doc(std::size_t r) const noexcept {
  // The k carriage returns before the byte: those whose count of other bytes before them,
  // crs_[i] - i, is at most r.
  std::size_t lo = 0, hi = crs_.size();
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (crs_[mid] - mid <= r) lo = mid + 1;
    else hi = mid;
  }
  return r + lo;
}

std::size_t ReaderInput::to_reader(std::size_t d) const noexcept {
  auto it = std::lower_bound(crs_.begin(), crs_.end(), d);
  return d - static_cast<std::size_t>(it - crs_.begin());
}

}  // namespace tav::lsp
