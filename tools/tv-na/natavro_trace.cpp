// natavro_trace.cpp - the trace driver's callbacks and its output: one line per callback.
#include "natavro_trace.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "sink.h"
#include "tav/natavro.h"
#include "trace.h"

// How the lines reach standard output.
//
// Besides the lines, the reader itself writes to the stdio stream stdout: the stray bytes of
// argument lists, between two lines (after the line of a tag whose list holds them, before
// the line of a note whose list does). On its fatal path it flushes stdout, writes a message
// to stderr and calls exit(1). Every byte must appear in the order it was produced, and the
// message after all the trace before it.
//
// With glibc the lines are collected in a Sink and written to descriptor 1 in 64 KB blocks,
// and stdout and stderr are replaced by unbuffered custom streams (fopencookie; the standard
// streams are ordinary variables there) that pass their bytes on at once: stdout's into the
// Sink, behind the lines already there, and stderr's to descriptor 2 after the Sink has been
// written out. So the order holds whatever is written when: no byte reaches descriptor 1
// except through the Sink, and none reaches descriptor 2 while the Sink holds lines. The Sink
// is written out once more at exit, also when the fatal path calls exit(1).
//
// The other way, a Sink in line mode on the stdio stream (one fwrite_unlocked per line into
// stdout's own buffer), keeps the order as simply, but fwrite and the stream's copy cost
// about 120 instructions per line: with some 0.6 lines per input byte, tv-na took 396
// instructions per input byte that way against 322 with the block Sink (bench/callgrind.sh,
// 2 MB). It stays the way for C libraries without custom
// streams. Watching stdout's pending bytes (__fpending) before each line would not do: the
// fatal path flushes stdout itself, and stray bytes held there would then go out before
// lines still held in the Sink.
#if defined(__GLIBC__)
#define TAV_TRACE_SINK 1
#else
#define TAV_TRACE_SINK 0
#endif

// A function kept out of line with its parameters as written, for a callback to end in a jump
// to it (GCC would otherwise pass them in its own way to a function of this file).
#if defined(__clang__)
#define TAV_JUMP_TARGET [[gnu::noinline]]
#else
#define TAV_JUMP_TARGET [[gnu::noipa]]
#endif

namespace {

#if TAV_TRACE_SINK

// The Sink is never destroyed: stdout's stream may pass bytes to it for as long as the
// process runs, also while other static objects are destroyed at exit.
union Output {
  trace::Sink sink;
  Output() : sink(STDOUT_FILENO) {}
  ~Output() {}
} output;
trace::Sink& out = output.sink;

ssize_t toSink(void*, const char* bytes, std::size_t n) {
  out.write(bytes, n);
  return static_cast<ssize_t>(n);
}

ssize_t toErrors(void*, const char* bytes, std::size_t n) {
  out.flush();
  for (std::size_t left = n; left > 0;) {
    ssize_t w = ::write(STDERR_FILENO, bytes, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      break;
    }
    bytes += w;
    left -= static_cast<std::size_t>(w);
  }
  return static_cast<ssize_t>(n);
}

// A write-only stream that hands every byte to write as it comes.
std::FILE* passThrough(ssize_t (*write)(void*, const char*, std::size_t)) {
  cookie_io_functions_t io = {nullptr, write, nullptr, nullptr};
  std::FILE* f = fopencookie(nullptr, "w", io);
  if (!f || std::setvbuf(f, nullptr, _IONBF, 0) != 0) {
    std::fputs("out of dynamic memory for a trace line\n", stderr);
    std::exit(1);
  }
  return f;
}

void flushAtExit() { out.flush(); }

#else

trace::Sink out(trace::toStream, stdout);

#endif

// What the last lines wrote, for the next ones to copy.
trace::Recent recent;

}  // namespace

void startTraceOutput() {
#if TAV_TRACE_SINK
  out.setLineMode(isatty(STDOUT_FILENO) == 1);
  std::FILE* lines = passThrough(toSink);
  std::FILE* errors = passThrough(toErrors);
  stdout = lines;
  stderr = errors;
  std::atexit(flushAtExit);
#else
  trace::bufferOutput(stdout);
  out.setLineMode(true);
#endif
}

bool finishTraceOutput() {
  if (!out.flush()) {
    errno = out.error();
    return false;
  }
#if TAV_TRACE_SINK
  return true;
#else
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
#endif
}

extern "C" {

void na_segmInit(void) { out.commit(trace::segmInit(out.reserve(trace::kSegmInitMax))); }
void na_segmExit(void) { out.commit(trace::segmExit(out.reserve(trace::kSegmExitMax))); }
void na_seqInit(void) { out.commit(trace::seqInit(out.reserve(trace::kSeqInitMax))); }
void na_seqExit(void) { out.commit(trace::seqExit(out.reserve(trace::kSeqExitMax))); }

}  // extern "C"

namespace {

// The note lines that are not the usual one, from the step where they differ on. Each takes
// what is left to write, so that the callback ends in a jump to it and saves no registers.
TAV_JUMP_TARGET void otherPitch(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                                int16_t dots, int32_t durPosN, int32_t durPosD) {
  char* p = out.reserve(trace::kSeqAppendNoteMax);
  out.commit(trace::seqAppendNote(p, recent, pc, oct, acc, durN, durD, dots, durPosN, durPosD));
}

TAV_JUMP_TARGET void otherDuration(char* p, int32_t durN, int32_t durD, int16_t dots,
                                   int32_t durPosN, int32_t durPosD) {
  out.commit(trace::seqAppendNoteNewDuration(p, recent, durN, durD, dots, durPosN, durPosD));
}

TAV_JUMP_TARGET void otherPosition(char* p, int32_t durPosN, int32_t durPosD) {
  out.commit(trace::positionEnd(p, durPosN, durPosD));
}

}  // namespace

extern "C" {

void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  if (__builtin_expect(!trace::pitchInTable(pc, oct, acc), 0))
    return otherPitch(pc, oct, acc, durN, durD, dots, durPosN, durPosD);
  char* p = trace::notePitch(out.reserve(trace::kSeqAppendNoteMax), pc, oct, acc);
  if (__builtin_expect(!recent.sameDuration(durN, durD, dots), 0))
    return otherDuration(p, durN, durD, dots, durPosN, durPosD);
  p = recent.duration(p);
  if (__builtin_expect(!trace::smallPosition(durPosN, durPosD), 0))
    return otherPosition(p, durPosN, durPosD);
  out.commit(trace::smallPositionEnd(p, durPosN, durPosD));
}

void na_chordInit(int32_t durPosN, int32_t durPosD) {
  out.commit(trace::chordInit(out.reserve(trace::kChordInitMax), durPosN, durPosD));
}

void na_chordInitVoice(void) {
  out.commit(trace::chordInitVoice(out.reserve(trace::kChordInitVoiceMax)));
}

void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                       int32_t durPosD) {
  char* p = out.reserve(trace::kSeqAppendChordMax);
  out.commit(trace::seqAppendChord(p, voices, durN, durD, dots, durPosN, durPosD));
}

}  // extern "C"

namespace {

// The starts of tags other than the usual one, with the callback's parameters, for the
// callback to end in a jump to.
TAV_JUMP_TARGET void otherTagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN,
                                   int32_t durPosD) {
  std::string_view name = trace::text(s);
  char* p = out.reserve(trace::tagStartMax(name.size()));
  out.commit(trace::tagStart(p, recent, name, no, tagno, durPosN, durPosD));
}

}  // namespace

extern "C" {

void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  const std::size_t n = s ? trace::shortLength(s) : trace::kShortName + 1;
  if (__builtin_expect(!trace::usualTagStart(recent, n, no, tagno, durPosN, durPosD), 0))
    return otherTagStart(s, no, tagno, durPosN, durPosD);
  char* p = out.reserve(trace::tagStartMax(trace::kShortName));
  out.commit(trace::usualTagStartLine(p, recent, std::string_view(s, n), tagno, durPosN, durPosD));
}

void na_tagAdd(int32_t tagno, int16_t nargs) {
  trace::tagAdd(out, recent, tagno, nargs, trace::GetterArgs());
}

}  // extern "C"

namespace {

// The ends of tags other than the usual one, with the callback's parameters, for the callback
// to end in a jump to.
TAV_JUMP_TARGET void otherTagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD,
                                 int32_t beforeDurPosN, int32_t beforeDurPosD) {
  char* p = out.reserve(trace::kTagEndMax);
  out.commit(trace::tagEnd(p, recent, tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD));
}

}  // namespace

extern "C" {

void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  if (__builtin_expect(
          !trace::usualTagEnd(recent, tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD), 0))
    return otherTagEnd(tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD);
  char* p = out.reserve(trace::kTagEndMax);
  out.commit(trace::usualTagEndLine(p, recent, durPosN, durPosD, beforeDurPosN, beforeDurPosD));
}

int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  std::string_view m = trace::text(msg);
  out.commit(trace::parseError(out.reserve(trace::parseErrorMax(m.size())), lnr, cnr, m));
  return 0;
}

void na_tagIntArg(int32_t n) { out.commit(trace::tagIntArg(out.reserve(trace::kTagIntArgMax), n)); }

void na_tagFloatArg(double r) {
  out.commit(trace::tagFloatArg(out.reserve(trace::kTagFloatArgMax), r));
}

void na_tagStrArg(const char* s) {
  std::string_view v = trace::text(s);
  out.commit(trace::tagStrArg(out.reserve(trace::tagStrArgMax(v.size())), v));
}

}  // extern "C"
