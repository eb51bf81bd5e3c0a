/* natavro.h - the client interface of the notation reader: entry points, tag argument getters,
 * and the callbacks that every client implements. */
#ifndef TAV_NATAVRO_H
#define TAV_NATAVRO_H

#include <stddef.h>
#include <stdint.h>

#include "export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Entry points. Each runs one complete parse of a notation file and returns
 * -1 (file not opened), 0 (accepted), 1 (syntax error) or 2 (parser stack overflow).
 * Mode 0 reports everything; 2 notes, chords and the tags of one fixed list;
 * 11 and 13 only the tags of two other lists; any other value neither notes nor tags. */
TAV_API int16_t na_parseTAVFile(const char* filename);
TAV_API int16_t na_parseTAVFileMode(const char* filename, int16_t mode);
/* One parse runs at a time: an entry point called from inside a callback returns -1 at once,
 * without any callback. */

/* The same for notation text held in memory: the bytes are read exactly as a file's would be
 * (carriage returns dropped, the input ends at a byte 0x1A), so the callbacks are the same as
 * for a file holding these bytes; there is no -1 but for a call from inside a callback. */
TAV_API int16_t na_parseTAVBuffer(const char* data, size_t length);
TAV_API int16_t na_parseTAVBufferMode(const char* data, size_t length, int16_t mode);

/* Tag argument getters, valid while na_tagAdd runs, for n from 1 to its nargs. */
TAV_API char na_getTagArgType(int16_t n);
TAV_API const char* na_getTagArgName(int16_t n);
TAV_API int32_t na_getTagArgInt(int16_t n);
TAV_API double na_getTagArgFloat(int16_t n);
TAV_API const char* na_getTagArgUnit(int16_t n);
TAV_API const char* na_getTagArgStr(int16_t n);

/* Callbacks: implemented by the client, called by the reader in document order.
 * Durations and positions are fractions of a whole note, numerator then denominator. */
void na_segmInit(void);
void na_segmExit(void);
void na_seqInit(void);
void na_seqExit(void);
void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD);
void na_chordInit(int32_t durPosN, int32_t durPosD);
void na_chordInitVoice(void);
void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                       int32_t durPosD);
void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD);
void na_tagAdd(int32_t tagno, int16_t nargs);
void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD);
int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg);
/* Part of the interface, never called by the reader. */
void na_tagIntArg(int32_t n);
void na_tagFloatArg(double r);
void na_tagStrArg(const char* s);

#ifdef __cplusplus
}
#endif

#endif /* TAV_NATAVRO_H */
