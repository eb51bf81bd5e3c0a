// score/text.cpp - strings of any bytes for JSON and XML, and locale-independent numbers.
#include "text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tav::score::text {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kEllipsis[] = "\xE2\x80\xA6";     // U+2026

// Works on code points that utf8_length has already accepted, so surrogates and values above
// U+10FFFF cannot arrive and need no test here. DEL (0x7F) passes.
bool xmlAllows(uint32_t cp) {
  if (cp < 0x20) return cp == '\t' || cp == '\n' || cp == '\r';
  return cp != 0xFFFE && cp != 0xFFFF;
}

}  // namespace

// On a return of 0 *cp is left untouched, so a caller must look at the length before it uses the
// code point.
std::size_t utf8_length(const unsigned char* s, std::size_t n, uint32_t* cp) {
  if (n == 0) return 0;
  unsigned char c = s[0];
  // The bound i < n is tested before s[i] is read, so a sequence cut off by the end of the input
  // yields 0 and never a read beyond it.
  auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i < n && s[i] >= lo && s[i] <= hi;
  };
  if (c < 0x80) {
    *cp = c;
    return 1;
  }
  // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which is
  // overlong. Example: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
  if (c >= 0xC2 && c <= 0xDF) {
    if (!cont(1)) return 0;
    *cp = (uint32_t{c} & 0x1F) << 6 | (s[1] & 0x3F);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    // The second byte carries the strictness: after E0 it starts at A0 (below is overlong), after
    // ED it stops at 9F (above are the surrogates).
    unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    if (!cont(1, lo, hi) || !cont(2)) return 0;
    *cp = (uint32_t{c} & 0x0F) << 12 | (uint32_t{s[1]} & 0x3F) << 6 | (s[2] & 0x3F);
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
    unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    if (!cont(1, lo, hi) || !cont(2) || !cont(3)) return 0;
    *cp = (uint32_t{c} & 0x07) << 18 | (uint32_t{s[1]} & 0x3F) << 12 |
          (uint32_t{s[2]} & 0x3F) << 6 | (s[3] & 0x3F);
    return 4;
  }
  return 0;
}

void append_json_string(std::string& out, std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  out += '"';
  for (std::size_t i = 0; i < n;) {
    unsigned char c = s[i];
    uint32_t cp;
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c >= 0x80) {
      std::size_t len = utf8_length(s + i, n - i, &cp);
      if (len) {
        out.append(bytes.data() + i, len);
        i += len;
      } else {
        out += "\\udc";
        out += kHex[c >> 4];
        out += kHex[c & 15];
        ++i;
      }
      continue;
    }
    out += '\\';
    switch (c) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '\b': out += 'b'; break;
      case '\t': out += 't'; break;
      case '\n': out += 'n'; break;
      case '\f': out += 'f'; break;
      case '\r': out += 'r'; break;
      default:  // the other control bytes and DEL
        out += "u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
        break;
    }
    ++i;
  }
  out += '"';
}

std::size_t xml_text_chars(std::string_view bytes, std::size_t max_chars) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size(), chars = 0;
  // Steps exactly as append_xml_text does, one byte for an invalid one. The two loops must stay
  // alike or the ellipsis lands in the wrong place.
  for (std::size_t i = 0; i < n && chars < max_chars; ++chars) {
    uint32_t cp;
    std::size_t len = utf8_length(s + i, n - i, &cp);
    i += len ? len : 1;
  }
  return chars;
}

void append_xml_text(std::string& out, std::string_view bytes, std::size_t max_chars) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size(), chars = 0;
  for (std::size_t i = 0; i < n; ++chars) {
    // Counting stops at 2, so the look ahead stays cheap. With max_chars 3, "abcd" becomes "ab"
    // and the ellipsis, while "abc" is written whole.
    if (chars + 1 >= max_chars && xml_text_chars(bytes.substr(i), 2) > 1) {
      out += kEllipsis;  // the last place goes to the ellipsis
      return;
    }
    uint32_t cp = 0;
    std::size_t len = utf8_length(s + i, n - i, &cp);
    if (len == 0 || !xmlAllows(cp)) {
      out += kReplacement;
      i += len ? len : 1;
      continue;
    }
    switch (cp) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\t': out += "&#9;"; break;  // kept as written in attributes, too
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out.append(bytes.data() + i, len); break;
    }
    i += len;
  }
}

namespace {

// The fast path for 2 decimals: v * 100 rounded to an integer, which is the correctly
// rounded value unless v * 100 lies within a few units of its last place of a half (there
// the exact decimal expansion decides, and the general path takes it). 0 when it cannot.
std::size_t hundredths(char* buf, double v) {
  constexpr double kLimit = 1e15;  // integers below this are exact in a double
  double s = v * 100;
  // The negated comparison also turns away NaN.
  if (!(std::fabs(s) < kLimit)) return 0;
  double whole = std::floor(s);
  double frac = s - whole;
  if (std::fabs(frac - 0.5) <= std::fabs(s) * 1e-15 + 1e-300) return 0;  // a near tie
  // floor goes down for negative values too: -0.254 gives s = -25.4, whole -26, frac 0.6, hence n
  // = -25 and the text "-0.25".
  int64_t n = static_cast<int64_t>(frac < 0.5 ? whole : whole + 1);
  // Also catches small negatives such as -0.001, which must not come out as "-0".
  if (n == 0) {
    buf[0] = '0';
    return 1;
  }
  // Filled from the back: n = 1250 leaves a = 12 and cents = 50, the last zero is skipped, and the
  // result is "12.5".
  char tmp[4];  // the cents: ".5", ".25"
  char* end = tmp + sizeof tmp;
  char* p = end;
  // Negated as unsigned, which is defined for every value.
  uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  unsigned cents = static_cast<unsigned>(a % 100);
  a /= 100;
  if (cents) {
    if (cents % 10) *--p = static_cast<char>('0' + cents % 10);
    *--p = static_cast<char>('0' + cents / 10);
    *--p = '.';
  }
  char* q = buf;
  if (n < 0) *q++ = '-';
  q = std::to_chars(q, buf + kRealChars, a).ptr;
  std::size_t tail = static_cast<std::size_t>(end - p);
  std::memcpy(q, p, tail);
  return static_cast<std::size_t>(q - buf) + tail;
}

}  // namespace

std::size_t format_real(char* buf, double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  // A length of 0 can only mean that the fast path declined, since a written number has at least
  // one character.
  if (decimals == 2)
    if (std::size_t n = hundredths(buf, v)) return n;
  auto r = std::to_chars(buf, buf + kRealChars, v, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) {  // too large for the buffer: no such coordinate is written
    buf[0] = '0';
    return 1;
  }
  char* end = r.ptr;
  char* dot = buf;
  while (dot < end && *dot != '.') ++dot;
  // Zeros are trimmed only behind a point, so "100" with no decimals keeps its zeros. "3.00" loses
  // the zeros and then the point itself.
  if (dot < end) {
    while (end > dot + 1 && end[-1] == '0') --end;
    if (end == dot + 1) end = dot;
  }
  std::size_t len = static_cast<std::size_t>(end - buf);
  // A small negative value rounds to "-0.00", which the trimming has cut to "-0".
  if (len == 2 && buf[0] == '-' && buf[1] == '0') {
    buf[0] = '0';
    len = 1;
  }
  return len;
}

void append_real(std::string& out, double v, int decimals) {
  char buf[kRealChars];
  out.append(buf, format_real(buf, v, decimals));
}

}  // namespace tav::score::text
