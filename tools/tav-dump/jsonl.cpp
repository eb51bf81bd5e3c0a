// jsonl.cpp - the JSON lines format, formatted by hand into one large output buffer.
//
// Every object is built in place in the buffer, with one bound per object: the constant
// bound of its literals and numbers plus the bound of its strings. The buffer keeps
// kRoom bytes free after every object, so an object within that bound is written without
// a test before it; the one test is after it, and sends the buffer out when it is nearly
// full. Numbers are written through the digit tables of the trace lines (trace.h).
#include "jsonl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "trace.h"

namespace jsonl {

namespace {

using trace::detail::field;
using trace::detail::lit;

// The room of one number: its digits and the word the table stores it as.
constexpr std::size_t kNum = trace::kIntMax + trace::kSlack;

// --- Output buffer.

constexpr std::size_t kBlock = 1 << 16;  // the buffer goes out in blocks of about this size
// Free after every object: more than the longest object without strings (a note, under
// 170 bytes) together with short names, units and messages.
constexpr std::size_t kRoom = 1024;

std::FILE* out = stdout;
char initial[kBlock];  // the buffer, until an object needs more room than it has
char* buf = initial;
char* cur = initial;             // the end of what is held
char* lim = initial + kBlock;    // the end of the storage
// An object that ends beyond it goes the slow way: kRoom before lim, or buf itself while
// stray bytes are pending, so that they go out before the next object.
char* mark = lim - kRoom;

#if defined(__GLIBC__)
inline void emit(const char* s, std::size_t n) { fwrite_unlocked(s, 1, n, out); }
#else
inline void emit(const char* s, std::size_t n) { std::fwrite(s, 1, n, out); }
#endif

// --- Stray bytes of argument lists, held until the next object, at most kStrayPiece of them.

char pending[kStrayPiece];
std::size_t pendingLen = 0;

constexpr std::size_t strayMax(std::size_t n) { return 32 + 6 * n; }

char* strayObject(char* p) {
  p = lit(p, "{\"event\":\"stray\",\"text\":");
  p = putString(p, pending, pendingLen);
  return lit(p, "}\n");
}

void resetMark() { mark = pendingLen ? buf : lim - kRoom; }

// Writes out what is held before from, and moves the bytes [from, to) to the front of a
// buffer with at least need bytes free after them. Returns their new start.
char* makeRoomKeeping(char* from, char* to, std::size_t need) {
  if (from != buf) emit(buf, static_cast<std::size_t>(from - buf));
  const std::size_t keep = static_cast<std::size_t>(to - from);
  std::size_t cap = static_cast<std::size_t>(lim - buf);
  if (keep + need + kRoom > cap) {
    while (cap < keep + need + kRoom) cap *= 2;
    char* b = static_cast<char*>(std::malloc(cap));
    if (!b) {
      std::fputs("tav-dump: out of memory\n", stderr);
      std::exit(1);
    }
    std::memcpy(b, from, keep);
    if (buf != initial) std::free(buf);
    buf = b;
    lim = b + cap;
  } else if (from != buf) {
    std::memmove(buf, from, keep);
  }
  cur = buf;
  resetMark();
  return buf;
}

// Room for an object of up to n bytes, at the returned position.
inline char* reserve(std::size_t n) { return n <= kRoom ? cur : makeRoomKeeping(cur, cur, n); }

// The object [start, end) has been written; stray bytes that came before it go first.
[[gnu::noinline]] void commitSlow(char* start, char* end) {
  if (pendingLen) {
    const std::size_t n = static_cast<std::size_t>(end - start);
    if (static_cast<std::size_t>(lim - end) < strayMax(pendingLen)) {
      start = makeRoomKeeping(start, end, strayMax(pendingLen));
      end = start + n;
    }
    char* e = strayObject(end);
    std::rotate(start, end, e);
    end = e;
    pendingLen = 0;
    resetMark();
  }
  cur = end;
  if (cur > mark) {
    emit(buf, static_cast<std::size_t>(cur - buf));
    cur = buf;
  }
}

inline void commit(char* start, char* end) {
  if (end > mark) commitSlow(start, end);
  else cur = end;
}

void writePending() {
  char* p = reserve(strayMax(pendingLen));
  char* e = strayObject(p);
  pendingLen = 0;
  resetMark();
  commit(p, e);
}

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
    p = trace::detail::str(p, std::string_view(t.s, t.n));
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

// The fields a note and a chord end with: duration, dots and position, and the object's end.
inline char* timing(char* p, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                    int32_t durPosD) {
  p = field(p, ",\"dur\":[", durN);
  p = field(p, ",", durD);
  p = field(p, "],\"dots\":", dots);
  p = field(p, ",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  return lit(p, "]}\n");
}

// An object without fields: it fits in the margin kept after every object.
template <std::size_t N>
inline void fixed(const char (&object)[N]) {
  char* const s = cur;
  commit(s, lit(s, object));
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

void setOutput(std::FILE* stream) { out = stream; }

void flush() {
  if (pendingLen) writePending();
  if (cur != buf) emit(buf, static_cast<std::size_t>(cur - buf));
  cur = buf;
  std::fflush(out);
}

void begin(const char* file) {
  const Text f = text(file);
  char* const s = reserve(32 + bound(f));
  char* p = put(lit(s, "{\"event\":\"begin\",\"file\":"), f);
  commit(s, lit(p, "}\n"));
}

void end(const char* file, int result) {
  const Text f = text(file);
  char* const s = reserve(48 + kNum + bound(f));
  char* p = put(lit(s, "{\"event\":\"end\",\"file\":"), f);
  p = field(p, ",\"result\":", result);
  commit(s, lit(p, "}\n"));
}

void segmInit() { fixed("{\"event\":\"segment\"}\n"); }
void segmExit() { fixed("{\"event\":\"segmentEnd\"}\n"); }
void seqInit() { fixed("{\"event\":\"sequence\"}\n"); }
void seqExit() { fixed("{\"event\":\"sequenceEnd\"}\n"); }

void seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                   int16_t dots, int32_t durPosN, int32_t durPosD) {
  static_assert(80 + 8 * kNum <= kRoom, "a note fits the room kept free");
  char* const s = cur;
  char* p = field(s, "{\"event\":\"note\",\"pc\":", pc);
  p = field(p, ",\"oct\":", oct);
  p = field(p, ",\"acc\":", acc);
  commit(s, timing(p, durN, durD, dots, durPosN, durPosD));
}

void chordInit(int32_t durPosN, int32_t durPosD) {
  char* const s = cur;
  char* p = field(s, "{\"event\":\"chord\",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  commit(s, lit(p, "]}\n"));
}

void chordInitVoice() { fixed("{\"event\":\"voice\"}\n"); }

void seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                    int32_t durPosD) {
  char* const s = cur;
  char* p = field(s, "{\"event\":\"chordEnd\",\"voices\":", voices);
  commit(s, timing(p, durN, durD, dots, durPosN, durPosD));
}

void tagStart(const char* name, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  const Text t = text(name);
  char* const s = reserve(64 + 4 * kNum + bound(t));
  char* p = put(lit(s, "{\"event\":\"tagStart\",\"name\":"), t);
  p = field(p, ",\"no\":", no);
  p = field(p, ",\"tagno\":", tagno);
  p = field(p, ",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  commit(s, lit(p, "]}\n"));
}

void tagAdd(int32_t tagno, const tav_arg* args, int16_t nargs) {
  char* s = cur;
  char* p = field(s, "{\"event\":\"tagAdd\",\"tagno\":", tagno);
  p = field(p, ",\"nargs\":", nargs);
  if (nargs <= 0) {
    commit(s, lit(p, ",\"args\":[]}\n"));
    return;
  }
  p = lit(p, ",\"args\":[");
  for (int i = 0; i < nargs; ++i) {
    const tav_arg& a = args[i];
    const Text name = text(a.name);
    const bool known = a.type == TAV_ARG_INT || a.type == TAV_ARG_FLOAT || a.type == TAV_ARG_STRING;
    const Text value = a.type == TAV_ARG_STRING ? text(a.string_value) : Text{"", 0, true};
    const Text unit = known ? text(a.unit) : Text{"", 0, true};
    // An argument that would not fit, with the end of the object, after what is written so
    // far has that go out first.
    const std::size_t n = kArgFixed + bound(name) + bound(value) + bound(unit) + 4;
    if (static_cast<std::size_t>(lim - p) < n) {
      commit(s, p);
      s = p = reserve(n);
    }
    if (i > 0) *p++ = ',';
    p = argument(p, a, name, value, unit);
  }
  commit(s, lit(p, "]}\n"));
}

void tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
            int32_t beforeDurPosD) {
  char* const s = cur;
  char* p = field(s, "{\"event\":\"tagEnd\",\"tagno\":", tagno);
  p = field(p, ",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  p = field(p, "],\"before\":[", beforeDurPosN);
  p = field(p, ",", beforeDurPosD);
  commit(s, lit(p, "]}\n"));
}

void parseError(const tav_error& e) {
  const Text message = text(e.message);
  const Text code = text(tav_error_code_name(e.code));
  char* const s = reserve(96 + 5 * kNum + 20 + bound(message) + bound(code));
  char* p = field(s, "{\"event\":\"error\",\"line\":", e.line);
  p = field(p, ",\"char\":", e.character);
  p = put(lit(p, ",\"message\":"), message);
  p = put(lit(p, ",\"code\":"), code);
  p = lit(p, ",\"offset\":");
  p = std::to_chars(p, p + 20, e.offset).ptr;
  p = field(p, ",\"at\":[", e.token_line);
  p = field(p, ",", e.token_column);
  commit(s, lit(p, "]}\n"));
}

void stray(const char* bytes, std::size_t n) {
  while (n) {
    std::size_t k = kStrayPiece - pendingLen < n ? kStrayPiece - pendingLen : n;
    std::memcpy(pending + pendingLen, bytes, k);
    pendingLen += k;
    bytes += k;
    n -= k;
    if (pendingLen == kStrayPiece) writePending();
  }
  resetMark();
}

}  // namespace jsonl
