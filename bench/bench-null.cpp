// bench-null.cpp - the null client: parses one file, only counting callbacks, and reports the speed.
//
// Usage: tav-bench-null FILE
// Prints one line: bytes, events (notes, chords and tags), callbacks, errors, seconds,
// MB/s, events/s and the peak resident memory of the process. Exits 1 unless the
// file parsed with result 0 and without any error report.
#include <cstdio>

#include "bench.h"
#include "tav/natavro.h"

namespace {

long notes, chords, tags, callbacks, errors;
long sink;  // what the argument getters return, so that reading them is not optimised away

}  // namespace

extern "C" {

void na_segmInit(void) { ++callbacks; }
void na_segmExit(void) { ++callbacks; }
void na_seqInit(void) { ++callbacks; }
void na_seqExit(void) { ++callbacks; }
void na_seqAppendNote(int16_t, int16_t, int16_t, int32_t, int32_t, int16_t, int32_t, int32_t) {
  ++callbacks;
  ++notes;
}
void na_chordInit(int32_t, int32_t) { ++callbacks; }
void na_chordInitVoice(void) { ++callbacks; }
void na_seqAppendChord(int16_t, int32_t, int32_t, int16_t, int32_t, int32_t) {
  ++callbacks;
  ++chords;
}
void na_tagStart(const char*, int32_t, int32_t, int32_t, int32_t) {
  ++callbacks;
  ++tags;
}
// Reads every argument the way a real client would.
void na_tagAdd(int32_t, int16_t nargs) {
  ++callbacks;
  for (int16_t n = 1; n <= nargs; ++n) {
    sink += na_getTagArgName(n)[0];
    switch (na_getTagArgType(n)) {
      case 'i': sink += na_getTagArgInt(n) + na_getTagArgUnit(n)[0]; break;
      case 'f': sink += static_cast<long>(na_getTagArgFloat(n)) + na_getTagArgUnit(n)[0]; break;
      case 's': sink += na_getTagArgStr(n)[0]; break;
      default: break;
    }
  }
}
void na_tagEnd(int32_t, int32_t, int32_t, int32_t, int32_t) { ++callbacks; }
int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  ++callbacks;
  if (errors++ == 0) std::fprintf(stderr, "error: %s (line %ld, char %ld)\n", msg,
                                  static_cast<long>(lnr), static_cast<long>(cnr));
  return 0;
}
void na_tagIntArg(int32_t) {}
void na_tagFloatArg(double) {}
void na_tagStrArg(const char*) {}

}  // extern "C"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tav-bench-null FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f || std::fseek(f, 0, SEEK_END) != 0) {
    std::fprintf(stderr, "tav-bench-null: cannot read %s\n", argv[1]);
    return 2;
  }
  const double bytes = static_cast<double>(std::ftell(f));
  std::fclose(f);

  const double t0 = benchNow();
  const int result = na_parseTAVFile(argv[1]);
  const double s = benchNow() - t0;

  const long events = notes + chords + tags;
  std::printf("null bytes=%.0f events=%ld callbacks=%ld errors=%ld result=%d seconds=%.4f "
              "MB/s=%.1f events/s=%.0f bytes/event=%.2f maxrss_kb=%ld sink=%ld\n",
              bytes, events, callbacks, errors, result, s, bytes / s / 1e6, events / s,
              events ? bytes / events : 0.0, benchPeakRssKb(), sink % 10);
  return result == 0 && errors == 0 ? 0 : 1;
}
