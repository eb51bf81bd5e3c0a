// jsonl.cpp - the JSON lines format, formatted by hand into the output's buffer.
//
// Every object is built in place in the Sink, with one bound per object: the constant bound
// of its literals and numbers plus the bound of its strings. The Sink keeps kRoom bytes free
// after every commit, so an object within that bound is written without a test before it;
// the one test is the commit's. Numbers are written through the digit tables of pieces.h.
#include "jsonl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "pieces.h"

namespace jsonl {

namespace {

using pieces::field;
using pieces::lit;
using trace::Sink;

using detail::kNum;

constexpr std::size_t strayMax(std::size_t n) { return 32 + 6 * n; }

// --- Strings.

constexpr char kHex[] = "0123456789abcdef";

// Bytes that stand for themselves inside a JSON string: printable ASCII but '"' and '\'.
struct PlainTable {
  bool plain[256];
  constexpr PlainTable() : plain() {
    for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '"' && c != '\\';
  }
};
constexpr PlainTable kPlain;

// A string to write: null, plain (nothing to escape but a leading backslash, as every tag
// name has), or any other, with its length.
struct Text {
  const char* s;
  std::size_t n;
  bool plain;
};

// Plain strings are measured in the one pass that finds them plain.
inline Text text(const char* s) {
  if (!s) return {nullptr, 0, false};
  const auto* u = reinterpret_cast<const unsigned char*>(s);
  std::size_t i = u[0] == '\\' ? 1 : 0;
  while (kPlain.plain[u[i]]) ++i;
  if (u[i] == 0) return {s, i, true};
  return {s, i + std::strlen(s + i), false};
}

inline std::size_t bound(const Text& t) { return t.plain ? t.n + 3 : 6 * t.n + 4; }

inline char* put(char* p, const Text& t) {
  if (t.plain) {
    *p++ = '"';
    if (t.s[0] == '\\') *p++ = '\\';
    p = pieces::str(p, std::string_view(t.s, t.n));
    *p++ = '"';
    return p;
  }
  if (!t.s) return lit(p, "null");
  return putString(p, t.s, t.n);
}

// Length of the valid UTF-8 sequence of two or more bytes at s (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0 when the bytes there are not one.
inline std::size_t utf8Length(const unsigned char* s, std::size_t n) {
  unsigned char c = s[0];
  auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i < n && s[i] >= lo && s[i] <= hi;
  };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return cont(1, lo, hi) && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

// --- Tag arguments.

// The room of one argument object and the comma before it, without its strings: 75 bytes
// of literals and the type, and a real.
constexpr std::size_t kArgFixed = 80 + kMaxReal;

char* argument(char* p, const tav_arg& a, const Text& name, const Text& value, const Text& unit) {
  const auto type = static_cast<unsigned char>(a.type);
  if (kPlain.plain[type]) {
    p = lit(p, "{\"type\":\"");
    *p++ = a.type;
    p = lit(p, "\",\"name\":");
  } else {
    p = lit(p, "{\"type\":");
    p = putString(p, &a.type, 1);
    p = lit(p, ",\"name\":");
  }
  p = put(p, name);
  switch (a.type) {
    case TAV_ARG_INT: p = field(p, ",\"value\":", a.int_value); break;
    case TAV_ARG_FLOAT: p = putReal(lit(p, ",\"value\":"), a.float_value); break;
    case TAV_ARG_STRING: p = put(lit(p, ",\"value\":"), value); break;
    default: return lit(p, "}");  // no value of a known kind
  }
  return lit(put(lit(p, ",\"unit\":"), unit), "}");
}

}  // namespace

char* putString(char* p, const char* text, std::size_t n) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  *p++ = '"';
  std::size_t i = 0;
  while (i < n) {
    std::size_t run = i;
    while (run < n && kPlain.plain[s[run]]) ++run;
    if (run > i) {
      std::memcpy(p, s + i, run - i);
      p += run - i;
      i = run;
      if (i == n) break;
    }
    unsigned char c = s[i];
    if (c >= 0x80) {
      if (std::size_t len = utf8Length(s + i, n - i)) {
        std::memcpy(p, s + i, len);
        p += len;
        i += len;
        continue;
      }
      std::memcpy(p, "\\udc", 4);  // a byte outside every valid sequence
      p[4] = kHex[c >> 4];
      p[5] = kHex[c & 15];
      p += 6;
    } else {
      *p++ = '\\';
      switch (c) {
        case '"': *p++ = '"'; break;
        case '\\': *p++ = '\\'; break;
        case '\b': *p++ = 'b'; break;
        case '\t': *p++ = 't'; break;
        case '\n': *p++ = 'n'; break;
        case '\f': *p++ = 'f'; break;
        case '\r': *p++ = 'r'; break;
        default:  // the other control bytes and DEL
          std::memcpy(p, "u00", 3);
          p[3] = kHex[c >> 4];
          p[4] = kHex[c & 15];
          p += 5;
          break;
      }
    }
    ++i;
  }
  *p++ = '"';
  return p;
}

char* putReal(char* p, double d) {
  if (std::isnan(d)) {
    std::memcpy(p, "\"nan\"", 5);
    return p + 5;
  }
  if (std::isinf(d)) {
    if (d < 0) {
      std::memcpy(p, "\"-inf\"", 6);
      return p + 6;
    }
    std::memcpy(p, "\"inf\"", 5);
    return p + 5;
  }
  char* start = p;
  p = std::to_chars(p, p + kMaxReal - 2, d).ptr;
  // A real always shows a fraction or an exponent, so that it reads back as a real (-0.0 too).
  for (const char* q = start; q < p; ++q)
    if (*q == '.' || *q == 'e') return p;
  std::memcpy(p, ".0", 2);
  return p + 2;
}

// --- The writer.

Writer::~Writer() { std::free(pending_); }

void Writer::writePending() {
  char* p = out_.reserve(strayMax(pendingLen_));
  p = lit(p, "{\"event\":\"stray\",\"text\":");
  p = putString(p, pending_, pendingLen_);
  pendingLen_ = 0;
  out_.commit(lit(p, "}\n"));
}

void Writer::begin(const char* file) {
  strays();
  const Text f = text(file);
  char* p = put(lit(out_.reserve(32 + bound(f)), "{\"event\":\"begin\",\"file\":"), f);
  out_.commit(lit(p, "}\n"));
}

void Writer::end(const char* file, int result) {
  strays();
  const Text f = text(file);
  char* p = put(lit(out_.reserve(48 + kNum + bound(f)), "{\"event\":\"end\",\"file\":"), f);
  p = field(p, ",\"result\":", result);
  out_.commit(lit(p, "}\n"));
}

void Writer::tagStart(const char* name, int32_t no, int32_t tagno, int32_t durPosN,
                      int32_t durPosD) {
  strays();
  const Text t = text(name);
  char* p = lit(out_.reserve(64 + 4 * kNum + bound(t)), "{\"event\":\"tagStart\",\"name\":");
  p = put(p, t);
  // Most tags have no number after a colon.
  p = no == 0 ? lit(p, ",\"no\":0,\"tagno\":") : lit(field(p, ",\"no\":", no), ",\"tagno\":");
  p = tagno_.start(p, tagno);
  p = field(p, ",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  out_.commit(lit(p, "]}\n"));
}

void Writer::tagAdd(int32_t tagno, const tav_arg* args, int16_t nargs) {
  strays();
  char* p =
      tagno_.again(lit(out_.reserve(64 + 2 * kNum), "{\"event\":\"tagAdd\",\"tagno\":"), tagno);
  p = field(p, ",\"nargs\":", nargs);
  if (nargs <= 0) {
    out_.commit(lit(p, ",\"args\":[]}\n"));
    return;
  }
  p = lit(p, ",\"args\":[");
  for (int i = 0; i < nargs; ++i) {
    const tav_arg& a = args[i];
    const Text name = text(a.name);
    const bool known = a.type == TAV_ARG_INT || a.type == TAV_ARG_FLOAT || a.type == TAV_ARG_STRING;
    const Text value = a.type == TAV_ARG_STRING ? text(a.string_value) : Text{"", 0, true};
    const Text unit = known ? text(a.unit) : Text{"", 0, true};
    // What is written so far is committed, and the argument with the end of the object gets
    // room of its own: the object may be handed on in pieces.
    const std::size_t n = kArgFixed + bound(name) + bound(value) + bound(unit) + 4;
    out_.commit(p);
    p = out_.reserve(n);
    if (i > 0) *p++ = ',';
    p = argument(p, a, name, value, unit);
  }
  out_.commit(lit(p, "]}\n"));
}

void Writer::parseError(const tav_error& e) {
  strays();
  const Text message = text(e.message);
  const Text code = text(tav_error_code_name(e.code));
  char* p = out_.reserve(96 + 5 * kNum + 20 + bound(message) + bound(code));
  p = field(p, "{\"event\":\"error\",\"line\":", e.line);
  p = field(p, ",\"char\":", e.character);
  p = put(lit(p, ",\"message\":"), message);
  p = put(lit(p, ",\"code\":"), code);
  p = lit(p, ",\"offset\":");
  p = std::to_chars(p, p + 20, e.offset).ptr;
  p = field(p, ",\"at\":[", e.token_line);
  p = field(p, ",", e.token_column);
  out_.commit(lit(p, "]}\n"));
}

void Writer::stray(const char* bytes, std::size_t n) {
  if (!pending_ && n) {
    pending_ = static_cast<char*>(std::malloc(kStrayPiece));
    if (!pending_) {
      // Without room to hold them, the bytes go out as objects of their own at once.
      for (std::size_t k; n; bytes += k, n -= k) {
        k = n < kStrayPiece ? n : kStrayPiece;
        char* p = lit(out_.reserve(strayMax(k)), "{\"event\":\"stray\",\"text\":");
        out_.commit(lit(putString(p, bytes, k), "}\n"));
      }
      return;
    }
  }
  while (n) {
    std::size_t k = kStrayPiece - pendingLen_ < n ? kStrayPiece - pendingLen_ : n;
    std::memcpy(pending_ + pendingLen_, bytes, k);
    pendingLen_ += k;
    bytes += k;
    n -= k;
    if (pendingLen_ == kStrayPiece) writePending();
  }
}

}  // namespace jsonl
