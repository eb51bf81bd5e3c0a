// trace.h - the trace lines of every callback, formatted by hand and written to one stream.
#ifndef TAV_TRACE_H
#define TAV_TRACE_H

#include <tav/reader.h>

#include <cstdint>
#include <cstdio>

namespace trace {

// Every function writes exactly the bytes of its trace line(s) to out, in one piece per line.
void segmInit(std::FILE* out);
void segmExit(std::FILE* out);
void seqInit(std::FILE* out);
void seqExit(std::FILE* out);
void seqAppendNote(std::FILE* out, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                   int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD);
void chordInit(std::FILE* out, int32_t durPosN, int32_t durPosD);
void chordInitVoice(std::FILE* out);
void seqAppendChord(std::FILE* out, int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                    int32_t durPosN, int32_t durPosD);
void tagStart(std::FILE* out, const char* s, int32_t no, int32_t tagno, int32_t durPosN,
              int32_t durPosD);
// The listing of a tag's arguments, read through the argument getters, or from the records of
// the reader object's tag_add handler.
void tagAdd(std::FILE* out, int32_t tagno, int16_t nargs);
void tagAdd(std::FILE* out, int32_t tagno, const tav_arg* args, int16_t nargs);
void tagEnd(std::FILE* out, int32_t tagno, int32_t durPosN, int32_t durPosD,
            int32_t beforeDurPosN, int32_t beforeDurPosD);
void parseError(std::FILE* out, int32_t lnr, int32_t cnr, const char* msg);
void tagIntArg(std::FILE* out, int32_t n);
void tagFloatArg(std::FILE* out, double r);
void tagStrArg(std::FILE* out, const char* s);

// Gives a stream that is not a terminal a large buffer: the trace is written in big blocks.
void bufferOutput(std::FILE* out);

}  // namespace trace

#endif  // TAV_TRACE_H
