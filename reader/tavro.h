// tavro.h - the reader core: parse run, error path, fractions, notes, chords, sequences, tags
// and the tag argument store. Internal to the library; clients see only tav/natavro.h.
#ifndef TAV_TAVRO_H
#define TAV_TAVRO_H

#include <cstddef>
#include <cstdint>

#include "tavro_frac.h"

namespace tav {

struct tv_input;

// --- Parse run and error reporting ---------------------------------------------------------

extern int16_t parse_mode;  // mode of the current parse run
extern int32_t lnr;         // line being read, from 1
extern int32_t cnr;         // character within the line
extern int32_t cmnt_level;  // nesting depth of block comments

void tv_init();
int16_t tv_parse(const char* filename, int16_t mode);
// Parses bytes held in memory through the same reading layer as a file.
int16_t tv_parseBuffer(const char* data, std::size_t length, int16_t mode);
void tv_exit();
int16_t tv_error(const char* msg);
int16_t yyerror(const char* s);

// --- Notes, chords and sequences -------------------------------------------------------------

extern int16_t nt_pc, nt_oct, nt_acc, nt_dotMode, nt_enumSet;
extern int32_t nt_enum, nt_denom;
extern int32_t rtp_enum, rtp_denom, last_rtp_enum, last_rtp_denom;
extern int16_t rtp_auto_inc;
extern int16_t ch_num_notes;
extern int32_t ch_enum, ch_denom, rtp_ch_enum, rtp_ch_denom;

int16_t tv_noteName2pc(const char* name);
void tv_noteInit(const char* id);
void tv_noteAcc(int16_t n);
void tv_noteOct(int16_t n);
void tv_noteEnum(int32_t n);
void tv_noteDenom(int32_t n);
void tv_noteDot();
void tv_noteDdot();
void tv_noteAbsDur(int32_t n);
void tv_seqAppendNote();
void tv_chordInit();
void tv_chordInitNote();
void tv_chordAppendNote();
void tv_seqAppendChord();
void tv_seqInit();
void tv_seqExit();
void tv_segmInit();
void tv_segmExit();
void tv_segmAppendSeq();
void tv_durIncrOn();
void tv_durIncrOff();

// --- Tags and tag ranges ---------------------------------------------------------------------

struct tagStack {
  int32_t tagno;   // the tag's number, -1 when it is not reported
  tagStack* next;  // entry below, null at the bottom
};

extern int32_t tagno;       // number of the most recently started tag
extern int32_t this_tagno;  // number of the tag started last, -1 when it is not reported
extern tagStack* tagStackTop;

void tv_tagStackPush(int32_t no);
int32_t tv_tagStackPop();
void tv_tagStackClear();
void tv_tagStart(const char* id, int32_t no);
void tv_tagEnd();
void tv_tagRange();

// --- Tag argument store ----------------------------------------------------------------------

struct ARGV {
  char type;   // 'i', 'f' or 's'
  char* name;  // owned; empty when none was written
  double d;    // value of an 'f' argument
  int32_t l;   // value of an 'i' argument
  char* s;     // owned text of an 's' argument, null otherwise
  char* unit;  // owned; empty when none was written
};

extern int16_t argc;  // records reported for the current tag
extern ARGV* argv;    // the records, null when the store is empty

void tv_tagIntArg(int32_t v);
void tv_tagFloatArg(double v);
void tv_tagStrArg(const char* s);
void tv_tagArgUnit(const char* u);
void tv_tagAddArg(const char* n);
void tv_tagAdd();
void tv_tagArgsRelease();

char tv_getTagArgType(int16_t n);
const char* tv_getTagArgName(int16_t n);
int32_t tv_getTagArgInt(int16_t n);
double tv_getTagArgFloat(int16_t n);
const char* tv_getTagArgUnit(int16_t n);
const char* tv_getTagArgStr(int16_t n);

}  // namespace tav

#endif  // TAV_TAVRO_H
