// natavro.cpp - the existing interface: entry points, argument getters and the fifteen
// link-time callbacks, as a thin layer over one default reader. It keeps that interface's
// ways: the process ends on a token too long or a failed allocation, a read error is the end
// of the input, stray argument-list bytes go to standard output, the last event start carries
// over from one parse to the next, and one parse runs at a time. It is its own object file, so
// that a program using only the reader object's interface links without any of the callbacks.
#include "tav/natavro.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "reader.h"
#include "wrap.h"

// In the shared library a callback that the program does not define is simply not called;
// in the static library every callback must exist, as it always had to.
#if defined(TAV_SHARED_BUILD)
#pragma weak na_segmInit
#pragma weak na_segmExit
#pragma weak na_seqInit
#pragma weak na_seqExit
#pragma weak na_seqAppendNote
#pragma weak na_chordInit
#pragma weak na_chordInitVoice
#pragma weak na_seqAppendChord
#pragma weak na_tagStart
#pragma weak na_tagAdd
#pragma weak na_tagEnd
#pragma weak na_parseError
#define TAV_DEFINED(f) (&f != nullptr)
#else
#define TAV_DEFINED(f) true
#endif
#define TAV_IF_DEFINED(f, h) (TAV_DEFINED(f) ? h : nullptr)

namespace {

using tav::Reader;

// The default reader once it exists, for the getters, which need no reader before it does: a
// new reader holds no arguments.
std::atomic<const Reader*> created{nullptr};

// The default reader, created on first use and alive until the process ends.
Reader* defaultReader() {
  alignas(tav_reader) static unsigned char storage[sizeof(tav_reader)];
  static Reader* R = [] {
    auto* r = reinterpret_cast<Reader*>(storage);
    tav::tv_readerInit(r, tav::tv_defaultAllocator());
    r->run.carryLastEvent = true;
    r->run.readErrorEndsInput = true;
    created.store(r, std::memory_order_release);
    return r;
  }();
  return R;
}

// One parse at a time in the whole process: a parse started while another runs, from a
// callback or from another thread, gets -1 and nothing else happens.
std::atomic_flag parsing = ATOMIC_FLAG_INIT;

// The two conditions this interface has always ended the process for: what the trace wrote
// so far comes first, then the message on the error stream.
[[noreturn]] void fatal(const char* msg) {
  std::fflush(stdout);
  std::fputs(msg, stderr);
  std::fputc('\n', stderr);
  std::exit(1);
}

int segmInit(void*) { return na_segmInit(), 0; }
int segmExit(void*) { return na_segmExit(), 0; }
int seqInit(void*) { return na_seqInit(), 0; }
int seqExit(void*) { return na_seqExit(), 0; }
int note(void*, const tav_note* n) {
  na_seqAppendNote(n->pitch_class, n->octave, n->accidentals, n->duration.num, n->duration.den,
                   n->dots, n->position.num, n->position.den);
  return 0;
}
int chordInit(void*, tav_frac p) { return na_chordInit(p.num, p.den), 0; }
int chordVoice(void*) { return na_chordInitVoice(), 0; }
int chordEnd(void*, const tav_chord* c) {
  na_seqAppendChord(c->voices, c->duration.num, c->duration.den, c->dots, c->position.num,
                    c->position.den);
  return 0;
}
int tagStart(void*, const tav_tag* t) {
  na_tagStart(t->name, t->number, t->tagno, t->position.num, t->position.den);
  return 0;
}
int tagAdd(void*, int32_t tagno, const tav_arg*, int16_t nargs) {
  na_tagAdd(tagno, nargs);
  return 0;
}
int tagEnd(void*, const tav_tag_end* e) {
  na_tagEnd(e->tagno, e->position.num, e->position.den, e->before.num, e->before.den);
  return 0;
}
int32_t narrow32(int64_t v) {
  return tav::tv_wrap32(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
int error(void*, const tav_error* e) {
  switch (e->code) {
    case TAV_ERR_TOKEN_TOO_LONG:
    case TAV_ERR_OUT_OF_MEMORY: fatal(e->message);
    case TAV_ERR_READ: return 0;  // a read error is the end of the input, as it always was
    default: break;
  }
  // This interface's counters are 32-bit and wrap, as they always did.
  if (TAV_DEFINED(na_parseError))
    na_parseError(narrow32(e->line), narrow32(e->character), e->message);
  return 0;
}
int stray(void*, const char* bytes, size_t n) {
  std::fwrite(bytes, 1, n, stdout);
  return 0;
}

tav_handlers callbacks() {
  tav_handlers h = TAV_HANDLERS_INIT;
  h.segment_begin = TAV_IF_DEFINED(na_segmInit, segmInit);
  h.segment_end = TAV_IF_DEFINED(na_segmExit, segmExit);
  h.sequence_begin = TAV_IF_DEFINED(na_seqInit, seqInit);
  h.sequence_end = TAV_IF_DEFINED(na_seqExit, seqExit);
  h.note = TAV_IF_DEFINED(na_seqAppendNote, note);
  h.chord_begin = TAV_IF_DEFINED(na_chordInit, chordInit);
  h.chord_voice = TAV_IF_DEFINED(na_chordInitVoice, chordVoice);
  h.chord_end = TAV_IF_DEFINED(na_seqAppendChord, chordEnd);
  h.tag_start = TAV_IF_DEFINED(na_tagStart, tagStart);
  h.tag_add = TAV_IF_DEFINED(na_tagAdd, tagAdd);
  h.tag_end = TAV_IF_DEFINED(na_tagEnd, tagEnd);
  h.error = error;  // the fatal conditions end the process whether or not na_parseError exists
  h.stray = stray;
  return h;
}

// One complete parse run on the default reader; nothing is held between runs.
template <class Parse>
int16_t parseRun(Parse parse) {
  if (parsing.test_and_set(std::memory_order_acquire)) return -1;
  Reader* R = defaultReader();
  tav_handlers h = callbacks();
  tav_reader_set_handlers(R, &h, nullptr);
  tav_result result = parse(R);
  tav::tv_readerTrim(R);
  parsing.clear(std::memory_order_release);
  return static_cast<int16_t>(result);
}

// The argument n of the tag whose arguments the default reader holds, or null: its records
// read in place, as tv_tagArg reads them, without a call for each getter.
inline const tav_arg* arg(int16_t n) {
  const Reader* R = created.load(std::memory_order_acquire);
  if (!R) return nullptr;
  const tav::ArgStore& A = R->args;
  return n >= 1 && n <= A.argc ? &A.argv[n - 1] : nullptr;
}

}  // namespace

extern "C" {

int16_t na_parseTAVFileMode(const char* filename, int16_t mode) {
  return parseRun([&](Reader* R) { return tav_parse_file(R, filename, mode); });
}

int16_t na_parseTAVFile(const char* filename) { return na_parseTAVFileMode(filename, 0); }

int16_t na_parseTAVBufferMode(const char* data, size_t length, int16_t mode) {
  return parseRun([&](Reader* R) {
    return data ? tav_parse_buffer(R, data, length, mode) : tav_parse_buffer(R, "", 0, mode);
  });
}

int16_t na_parseTAVBuffer(const char* data, size_t length) {
  return na_parseTAVBufferMode(data, length, 0);
}

char na_getTagArgType(int16_t n) {
  const tav_arg* a = arg(n);
  return a ? a->type : '-';
}
const char* na_getTagArgName(int16_t n) {
  const tav_arg* a = arg(n);
  return a ? a->name : nullptr;
}
int32_t na_getTagArgInt(int16_t n) {
  const tav_arg* a = arg(n);
  return a ? a->int_value : 0;
}
double na_getTagArgFloat(int16_t n) {
  const tav_arg* a = arg(n);
  return a ? a->float_value : 0.0;
}
const char* na_getTagArgUnit(int16_t n) {
  const tav_arg* a = arg(n);
  return a ? a->unit : nullptr;
}
const char* na_getTagArgStr(int16_t n) {
  const tav_arg* a = arg(n);
  return a ? (a->string_value ? a->string_value : "") : nullptr;
}

}  // extern "C"
