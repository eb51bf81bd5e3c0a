// jsonl.cpp - the JSON lines format, formatted by hand into one large output buffer.
#include "jsonl.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace jsonl {

namespace {

// --- Output buffer. Objects are appended whole; the buffer goes out in large blocks.

std::FILE* out = stdout;
// Until the first grow, buf, cur and lim are all null, so the first call of room finds no space
// and allocates. After that buf <= cur <= lim holds, and the bytes from buf up to cur are
// formatted but not yet written.
char* buf = nullptr;
char* cur = nullptr;
char* lim = nullptr;
constexpr std::size_t kBlock = 1 << 16;

#if defined(__GLIBC__)
// The unlocked call skips the stream's lock. The count it returns is dropped here and below, so a
// failed write shows only in the stream's error flag.
inline void emit(const char* s, std::size_t n) { fwrite_unlocked(s, 1, n, out); }
#else
inline void emit(const char* s, std::size_t n) { std::fwrite(s, 1, n, out); }
#endif

// Makes room for n more bytes at cur.
void grow(std::size_t n) {
  // Emptying the buffer first means that a larger one can replace it without copying. Space is
  // asked for piece by piece, so a block may end in the middle of an object.
  if (cur != buf) {
    emit(buf, static_cast<std::size_t>(cur - buf));
    cur = buf;
  }
  std::size_t cap = static_cast<std::size_t>(lim - buf);
  if (cap >= n) return;
  // Starting from at least kBlock keeps the doubling from looping forever on a capacity of zero. A
  // first request for 200000 bytes goes from 65536 through 131072 to 262144.
  if (cap < kBlock) cap = kBlock;
  while (cap < n) cap *= 2;
  std::free(buf);
  buf = static_cast<char*>(std::malloc(cap));
  if (!buf) {
    // Exiting here means that callers of room can write at cur without testing for failure.
    std::fputs("tav-dump: out of memory\n", stderr);
    std::exit(1);
  }
  cur = buf;
  lim = buf + cap;
}

// Must come before a write at cur. It may move cur to the start of the buffer or to a new one, so
// a pointer taken from cur earlier is stale afterwards.
inline void room(std::size_t n) {
  if (static_cast<std::size_t>(lim - cur) < n) grow(n);
}

template <std::size_t N>
inline void lit(const char (&s)[N]) {
  // N counts the literal's closing zero byte, which must not reach the output: "}\n" has N = 3 and
  // appends 2 bytes.
  room(N - 1);
  std::memcpy(cur, s, N - 1);
  cur += N - 1;
}

inline void num(int32_t v) {
  // The longest int32_t, -2147483648, takes 11 characters, so to_chars cannot run out of space.
  room(11);
  cur = std::to_chars(cur, cur + 11, v).ptr;
}

inline void frac(int32_t n, int32_t d) {
  room(24);
  *cur++ = '[';
  cur = std::to_chars(cur, cur + 11, n).ptr;
  *cur++ = ',';
  cur = std::to_chars(cur, cur + 11, d).ptr;
  *cur++ = ']';
}

inline void str(const char* s) {
  // A null pointer becomes the bare word null, which keeps it distinct from an empty string,
  // written as two quotes.
  if (!s) {
    lit("null");
    return;
  }
  std::size_t n = std::strlen(s);
  // An escaped byte takes at most six characters, and the quotes add two: a text of 3 bytes
  // reserves 20.
  room(6 * n + 2);
  cur = putString(cur, s, n);
}

inline void real(double d) {
  room(kMaxReal);
  cur = putReal(cur, d);
}

// --- Stray bytes of argument lists, held until the next object, at most kStrayPiece of them.

char pending[kStrayPiece];
// Stays below kStrayPiece between calls, because stray writes a full piece out at once.
std::size_t pendingLen = 0;

void writeStray() {
  lit("{\"event\":\"stray\",\"text\":");
  room(6 * pendingLen + 2);
  cur = putString(cur, pending, pendingLen);
  lit("}\n");
  pendingLen = 0;
}

// Event functions call this before their own output, so that stray bytes appear ahead of the event
// that follows them. The function stray does not, which lets adjacent runs join into one object.
inline void flushStray() {
  if (pendingLen) writeStray();
}

// --- Strings.

constexpr char kHex[] = "0123456789abcdef";

// Bytes that stand for themselves inside a JSON string: printable ASCII but '"' and '\'.
struct PlainTable {
  bool plain[256];
  // Entries outside the loop stay false, so control bytes, DEL and bytes from 0x80 up leave
  // putString's fast path.
  constexpr PlainTable() : plain() {
    for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '"' && c != '\\';
  }
};
constexpr PlainTable kPlain;

// Length of the valid UTF-8 sequence of two or more bytes at s (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0 when the bytes there are not one.
inline std::size_t utf8Length(const unsigned char* s, std::size_t n) {
  unsigned char c = s[0];
  // The index is tested before the byte is read, so a sequence cut off by the end of the text is
  // rejected without reading past it.
  auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i < n && s[i] >= lo && s[i] <= hi;
  };
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // After 0xE0 a second byte below 0xA0 would be overlong, and after 0xED one above 0x9F would
    // encode a surrogate. E2 82 AC passes and gives 3.
    unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return cont(1, lo, hi) && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // These limits keep four-byte forms between U+10000 (F0 90 80 80) and U+10FFFF (F4 8F BF BF).
    unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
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
      // Without this break, a text that ends in a plain run would have the byte after its end read
      // below.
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
  // JSON has no number for NaN or the infinities, so they are written as quoted strings.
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
  // Without a format argument to_chars gives the shortest text that reads back as the same double.
  // The two bytes held back leave space for the ".0" below: 3.0 arrives as 3 and leaves as 3.0,
  // while 1e+30 is left alone.
  p = std::to_chars(p, p + kMaxReal - 2, d).ptr;
  // A real always shows a fraction or an exponent, so that it reads back as a real (-0.0 too).
  for (const char* q = start; q < p; ++q)
    if (*q == '.' || *q == 'e') return p;
  std::memcpy(p, ".0", 2);
  return p + 2;
}

// Bytes still buffered go to whichever stream is set when they are emitted, so call flush before
// switching.
void setOutput(std::FILE* stream) { out = stream; }

void flush() {
  // Must run before the buffer is emitted, because it appends the held stray bytes to that buffer.
  flushStray();
  if (cur != buf) emit(buf, static_cast<std::size_t>(cur - buf));
  cur = buf;
  std::fflush(out);
}

void begin(const char* file) {
  flushStray();
  lit("{\"event\":\"begin\",\"file\":");
  str(file);
  lit("}\n");
}

void end(const char* file, int result) {
  // Stray bytes at the end of the input come out here, still inside the file's begin and end pair.
  flushStray();
  lit("{\"event\":\"end\",\"file\":");
  str(file);
  lit(",\"result\":");
  num(result);
  lit("}\n");
}

void segmInit() {
  flushStray();
  lit("{\"event\":\"segment\"}\n");
}

void segmExit() {
  flushStray();
  lit("{\"event\":\"segmentEnd\"}\n");
}

void seqInit() {
  flushStray();
  lit("{\"event\":\"sequence\"}\n");
}

void seqExit() {
  flushStray();
  lit("{\"event\":\"sequenceEnd\"}\n");
}

void seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                   int16_t dots, int32_t durPosN, int32_t durPosD) {
  flushStray();
  lit("{\"event\":\"note\",\"pc\":");
  num(pc);
  lit(",\"oct\":");
  num(oct);
  lit(",\"acc\":");
  num(acc);
  lit(",\"dur\":");
  // Durations and positions are written as numerator and denominator, so no rounding occurs: 1 and
  // 4 give [1,4].
  frac(durN, durD);
  lit(",\"dots\":");
  num(dots);
  lit(",\"pos\":");
  frac(durPosN, durPosD);
  lit("}\n");
}

void chordInit(int32_t durPosN, int32_t durPosD) {
  flushStray();
  lit("{\"event\":\"chord\",\"pos\":");
  frac(durPosN, durPosD);
  lit("}\n");
}

void chordInitVoice() {
  flushStray();
  lit("{\"event\":\"voice\"}\n");
}

void seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                    int32_t durPosD) {
  flushStray();
  lit("{\"event\":\"chordEnd\",\"voices\":");
  num(voices);
  lit(",\"dur\":");
  frac(durN, durD);
  lit(",\"dots\":");
  num(dots);
  lit(",\"pos\":");
  frac(durPosN, durPosD);
  lit("}\n");
}

void tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  flushStray();
  lit("{\"event\":\"tagStart\",\"name\":");
  str(s);
  lit(",\"no\":");
  num(no);
  lit(",\"tagno\":");
  num(tagno);
  lit(",\"pos\":");
  frac(durPosN, durPosD);
  lit("}\n");
}

void tagAdd(int32_t tagno, const tav_arg* args, int16_t nargs) {
  flushStray();
  lit("{\"event\":\"tagAdd\",\"tagno\":");
  num(tagno);
  lit(",\"nargs\":");
  num(nargs);
  lit(",\"args\":[");
  for (int i = 0; i < nargs; ++i) {
    const tav_arg& a = args[i];
    if (i > 0) lit(",");
    lit("{\"type\":");
    room(8);
    // The type is a single char with no zero byte after it, so it is passed with length 1. The 8
    // bytes above cover its longest escape and the quotes.
    cur = putString(cur, &a.type, 1);
    lit(",\"name\":");
    str(a.name);
    switch (a.type) {
      case TAV_ARG_INT:
        lit(",\"value\":");
        num(a.int_value);
        break;
      case TAV_ARG_FLOAT:
        lit(",\"value\":");
        real(a.float_value);
        break;
      case TAV_ARG_STRING:
        lit(",\"value\":");
        str(a.string_value);
        break;
      default:  // no value of a known kind
        lit("}");
        // Continues the loop over the arguments, skipping the unit and the closing brace below,
        // which is why the brace is written here.
        continue;
    }
    lit(",\"unit\":");
    str(a.unit);
    lit("}");
  }
  lit("]}\n");
}

void tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
            int32_t beforeDurPosD) {
  flushStray();
  lit("{\"event\":\"tagEnd\",\"tagno\":");
  num(tagno);
  lit(",\"pos\":");
  frac(durPosN, durPosD);
  lit(",\"before\":");
  frac(beforeDurPosN, beforeDurPosD);
  lit("}\n");
}

void parseError(const tav_error& e) {
  flushStray();
  lit("{\"event\":\"error\",\"line\":");
  num(e.line);
  lit(",\"char\":");
  num(e.character);
  lit(",\"message\":");
  str(e.message);
  lit(",\"code\":");
  str(tav_error_code_name(e.code));
  lit(",\"offset\":");
  // The 11 bytes that num reserves could be too few for an offset; 24 hold any 64-bit integer.
  room(24);
  cur = std::to_chars(cur, cur + 24, e.offset).ptr;
  lit(",\"at\":");
  frac(e.token_line, e.token_column);
  lit("}\n");
}

void stray(const char* bytes, std::size_t n) {
  while (n) {
    // Takes what still fits or what is left, whichever is smaller. With one byte free and n = 3,
    // one byte completes the piece, it is written, and two start the next. A full piece is emptied
    // at once, so k is at least 1 and the loop ends.
    std::size_t k = kStrayPiece - pendingLen < n ? kStrayPiece - pendingLen : n;
    std::memcpy(pending + pendingLen, bytes, k);
    pendingLen += k;
    bytes += k;
    n -= k;
    if (pendingLen == kStrayPiece) writeStray();
  }
}

}  // namespace jsonl
