// tavro_notes.cpp - notes, chords, sequences and the segment: inheritance and exact positions.
#include <climits>

#include "tav/natavro.h"
#include "tavro.h"

namespace tav {

// The note under construction; what it does not write it inherits from the note before.
int16_t nt_pc = 0;
int16_t nt_oct = 1;
int16_t nt_acc = 0;
int32_t nt_enum = 1;
int32_t nt_denom = 4;
int16_t nt_dotMode = 0;
int16_t nt_enumSet = 0;

// The running time position, where the next event starts, and the start of the last event.
int32_t rtp_enum = 0, rtp_denom = 1;
int32_t last_rtp_enum = 0, last_rtp_denom = 1;
int16_t rtp_auto_inc = 1;

// The open chord: its note count, its duration so far, and the offset within the voice.
int16_t ch_num_notes = 0;
int32_t ch_enum = 0, ch_denom = 1;
int32_t rtp_ch_enum = 0, rtp_ch_denom = 1;

namespace {

bool notesReported() { return parse_mode == 0 || parse_mode == 2; }

// The written duration with its dots applied, in lowest terms. Most notes inherit their
// duration, so the last result is kept for the next note that writes the same.
void effectiveDuration(int32_t& n, int32_t& d) {
  static int32_t lastEnum = 1, lastDenom = 4, lastN = 1, lastD = 4;
  static int16_t lastDots = 0;
  if (nt_enum != lastEnum || nt_denom != lastDenom || nt_dotMode != lastDots) {
    static constexpr int64_t kNum[3] = {1, 3, 7};
    static constexpr int64_t kDen[3] = {1, 2, 4};
    int k = nt_dotMode >= 0 && nt_dotMode <= 2 ? nt_dotMode : 0;
    tv_fracReduce(kNum[k] * nt_enum, kDen[k] * nt_denom, lastN, lastD);
    lastEnum = nt_enum;
    lastDenom = nt_denom;
    lastDots = nt_dotMode;
  }
  n = lastN;
  d = lastD;
}

// Counts that do not fit the interface's 16 bits stay at its ends instead of wrapping.
int16_t saturatedAdd(int16_t v, int n) {
  int r = v + n;
  return static_cast<int16_t>(r > SHRT_MAX ? SHRT_MAX : (r < SHRT_MIN ? SHRT_MIN : r));
}

// Advances the running time position by n/d from an event that starts there.
void advance(int32_t n, int32_t d) {
  if (!rtp_auto_inc) return;
  last_rtp_enum = rtp_enum;
  last_rtp_denom = rtp_denom;
  tv_fracAdd(rtp_enum, rtp_denom, n, d);
}

}  // namespace

// --- Notes -----------------------------------------------------------------------------------

int16_t tv_noteName2pc(const char* name) {
  const char* n = name;
  switch (n[0]) {
    case 'c':  // c cis
      if (!n[1]) return 0;
      if (n[1] == 'i' && n[2] == 's' && !n[3]) return 1;
      break;
    case 'd':  // d dis do
      if (!n[1]) return 2;
      if (n[1] == 'i' && n[2] == 's' && !n[3]) return 3;
      if (n[1] == 'o' && !n[2]) return 0;
      break;
    case 'e':  // e empty
      if (!n[1]) return 4;
      if (n[1] == 'm' && n[2] == 'p' && n[3] == 't' && n[4] == 'y' && !n[5]) return -2;
      break;
    case 'f':  // f fa fis
      if (!n[1]) return 5;
      if (n[1] == 'a' && !n[2]) return 5;
      if (n[1] == 'i' && n[2] == 's' && !n[3]) return 6;
      break;
    case 'g':  // g gis
      if (!n[1]) return 7;
      if (n[1] == 'i' && n[2] == 's' && !n[3]) return 8;
      break;
    case 'a':  // a ais
      if (!n[1]) return 9;
      if (n[1] == 'i' && n[2] == 's' && !n[3]) return 10;
      break;
    case 'h':
    case 'b':  // h b: the same pitch class
      if (!n[1]) return 11;
      break;
    case 'u':  // ut
      if (n[1] == 't' && !n[2]) return 0;
      break;
    case 'r':  // re rest
      if (n[1] == 'e' && !n[2]) return 2;
      if (n[1] == 'e' && n[2] == 's' && n[3] == 't' && !n[4]) return -1;
      break;
    case 'm':  // mi
      if (n[1] == 'i' && !n[2]) return 4;
      break;
    case 's':  // sol so si
      if (n[1] == 'o' && !n[2]) return 7;
      if (n[1] == 'o' && n[2] == 'l' && !n[3]) return 7;
      if (n[1] == 'i' && !n[2]) return 11;
      break;
    case 'l':  // la
      if (n[1] == 'a' && !n[2]) return 9;
      break;
    case 't':  // ti
      if (n[1] == 'i' && !n[2]) return 11;
      break;
    case '_':  // a rest
      if (!n[1]) return -1;
      break;
    default:
      break;
  }
  tv_error("Unknown notename, replaced by rest.");
  return -1;
}

void tv_noteInit(const char* id) {
  nt_pc = tv_noteName2pc(id);
  nt_acc = 0;
}

void tv_noteAcc(int16_t n) { nt_acc = saturatedAdd(nt_acc, n); }

void tv_noteOct(int16_t n) { nt_oct = n; }

void tv_noteEnum(int32_t n) {
  nt_enum = n;
  nt_denom = 1;
  nt_enumSet = 1;
  nt_dotMode = 0;
}

void tv_noteDenom(int32_t n) {
  nt_denom = n;
  if (!nt_enumSet) nt_enum = 1;
  nt_dotMode = 0;
}

void tv_noteDot() { nt_dotMode = 1; }

void tv_noteDdot() { nt_dotMode = 2; }

void tv_noteAbsDur(int32_t n) {
  nt_enum = n;
  nt_denom = 1000;
  nt_dotMode = 0;
}

void tv_seqAppendNote() {
  int32_t en, ed;
  effectiveDuration(en, ed);
  if (notesReported())
    na_seqAppendNote(nt_pc, nt_oct, nt_acc, nt_enum, nt_denom, nt_dotMode, rtp_enum, rtp_denom);
  advance(en, ed);
  nt_enumSet = 0;
}

// --- Chords ----------------------------------------------------------------------------------

void tv_chordInit() {
  ch_enum = 0;
  ch_denom = 1;
  ch_num_notes = 0;
  if (notesReported()) na_chordInit(rtp_enum, rtp_denom);
}

void tv_chordInitNote() {
  rtp_ch_enum = 0;
  rtp_ch_denom = 1;
  if (notesReported()) na_chordInitVoice();
}

void tv_chordAppendNote() {
  int32_t en, ed;
  effectiveDuration(en, ed);
  if (notesReported())
    na_seqAppendNote(nt_pc, nt_oct, nt_acc, nt_enum, nt_denom, nt_dotMode, rtp_enum, rtp_denom);
  if (tv_fracCmp(en, ed, ch_enum, ch_denom) == 1) {
    ch_enum = en;
    ch_denom = ed;
  }
  rtp_ch_enum = en;
  rtp_ch_denom = ed;
  nt_enumSet = 0;
  ch_num_notes = saturatedAdd(ch_num_notes, 1);
}

void tv_seqAppendChord() {
  if (notesReported())
    na_seqAppendChord(ch_num_notes, nt_enum, nt_denom, nt_dotMode, rtp_enum, rtp_denom);
  advance(ch_enum, ch_denom);
  ch_num_notes = 0;
  ch_enum = 0;
  ch_denom = 1;
  rtp_ch_enum = 0;
  rtp_ch_denom = 1;
}

// --- Sequences and the segment ---------------------------------------------------------------

void tv_seqInit() {
  rtp_enum = 0;
  rtp_denom = 1;
  rtp_ch_enum = 0;
  rtp_ch_denom = 1;
  nt_oct = 1;
  nt_enum = 1;
  nt_denom = 4;
  nt_dotMode = 0;
  nt_enumSet = 0;
  rtp_auto_inc = 1;
  na_seqInit();
}

void tv_seqExit() { na_seqExit(); }

void tv_segmInit() {
  tagno = 0;
  na_segmInit();
}

void tv_segmExit() { na_segmExit(); }

void tv_segmAppendSeq() {}

void tv_durIncrOn() { rtp_auto_inc = 1; }

void tv_durIncrOff() { rtp_auto_inc = 0; }

}  // namespace tav
