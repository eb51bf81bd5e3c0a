// natavro_trace.cpp - the trace driver's callbacks: one line on standard output per callback.
#include <cstdio>

#include "tav/natavro.h"

extern "C" {

void na_segmInit(void) { std::printf("na_segmInit()\n"); }
void na_segmExit(void) { std::printf("na_segmExit()\n"); }
void na_seqInit(void) { std::printf("na_seqInit()\n"); }
void na_seqExit(void) { std::printf("na_seqExit()\n"); }

void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  std::printf("na_seqAppendNote(pc=%i,oct=%i,acc=%i, durN=%li,durD=%li,dots=%i, "
              "durPosN=%li,durPosD=%li)\n",
              pc, oct, acc, static_cast<long>(durN), static_cast<long>(durD), dots,
              static_cast<long>(durPosN), static_cast<long>(durPosD));
}

void na_chordInit(int32_t durPosN, int32_t durPosD) {
  std::printf("na_chordInit(durPosN=%li,durPosD=%li)\n", static_cast<long>(durPosN),
              static_cast<long>(durPosD));
}

void na_chordInitVoice(void) { std::printf("na_chordInitVoice()\n"); }

void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                       int32_t durPosN, int32_t durPosD) {
  std::printf("na_seqAppendChord(voices=%i, durN=%li,durD=%li, dots=%i, durPosN=%li,durPosD=%li)\n",
              voices, static_cast<long>(durN), static_cast<long>(durD), dots,
              static_cast<long>(durPosN), static_cast<long>(durPosD));
}

void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  std::printf("na_tagStart(s=\"%s\",no=%li,tagno=%li, durPosN=%li,durPosD=%li)\n", s,
              static_cast<long>(no), static_cast<long>(tagno), static_cast<long>(durPosN),
              static_cast<long>(durPosD));
}

void na_tagAdd(int32_t tagno, int16_t nargs) {
  std::printf("na_tagAdd(tagno=%li, nargs=%i)\n", static_cast<long>(tagno), nargs);
  if (nargs <= 0) return;
  std::printf("  tag parameters:\n");
  for (int16_t n = 1; n <= nargs && n > 0; ++n) {
    std::printf("  #%i: na_getTagArgName(%i)=\"%s\"  ", n, n, na_getTagArgName(n));
    switch (na_getTagArgType(n)) {
      case 'i':
        std::printf("na_getTagArgInt(%i)=%li, na_getTagArgUnit(%i)=\"%s\"\n", n,
                    static_cast<long>(na_getTagArgInt(n)), n, na_getTagArgUnit(n));
        break;
      case 'f':
        std::printf("na_getTagArgFloat(%i)=%lf, na_getTagArgUnit(%i)=\"%s\"\n", n,
                    na_getTagArgFloat(n), n, na_getTagArgUnit(n));
        break;
      case 's':
        std::printf("na_getTagArgString(%i)=\"%s\"\n", n, na_getTagArgStr(n));
        break;
      default:
        std::printf("    invalid tag arg type!! na_getTagArgType(%i)=%c\n", n,
                    na_getTagArgType(n));
        break;
    }
  }
}

void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  std::printf("na_tagEnd(tagno=%li, durPosN=%li,durPosD=%li, ", static_cast<long>(tagno),
              static_cast<long>(durPosN), static_cast<long>(durPosD));
  std::printf("beforeDurPosN=%li,beforeDurPosD=%li)\n", static_cast<long>(beforeDurPosN),
              static_cast<long>(beforeDurPosD));
}

int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  std::printf("\nERROR: %s (line %li, char %li)\n", msg, static_cast<long>(lnr),
              static_cast<long>(cnr));
  return 0;
}

void na_tagIntArg(int32_t n) { std::printf("na_tagIntArg(n=%li)\n", static_cast<long>(n)); }
void na_tagFloatArg(double r) { std::printf("na_tagIntArg(r=%f)\n", r); }
void na_tagStrArg(const char* s) { std::printf("na_tagStrArg(s=\"%s\")\n", s); }

}  // extern "C"
