// tavro_notes.cpp - notes, chords, sequences and the segment: inheritance and exact positions.
#include <climits>
#include <cstring>

#include "reader.h"
#include "tavro_frac.h"

namespace tav {

namespace {

// The written duration with its dots applied, in lowest terms. Most notes inherit their
// duration, so the last result is kept for the next note that writes the same.
void effectiveDuration(NoteState& N, int32_t& n, int32_t& d) {
  if (N.nt_enum != N.effEnum || N.nt_denom != N.effDenom || N.nt_dotMode != N.effDots) {
    static constexpr int64_t kNum[3] = {1, 3, 7};
    static constexpr int64_t kDen[3] = {1, 2, 4};
    int k = N.nt_dotMode >= 0 && N.nt_dotMode <= 2 ? N.nt_dotMode : 0;
    tv_fracReduce(kNum[k] * N.nt_enum, kDen[k] * N.nt_denom, N.effN, N.effD);
    N.effEnum = N.nt_enum;
    N.effDenom = N.nt_denom;
    N.effDots = N.nt_dotMode;
  }
  n = N.effN;
  d = N.effD;
}

// Counts that do not fit the interface's 16 bits stay at its ends instead of wrapping.
int16_t saturatedAdd(int16_t v, int n) {
  int r = v + n;
  return static_cast<int16_t>(r > SHRT_MAX ? SHRT_MAX : (r < SHRT_MIN ? SHRT_MIN : r));
}

// Advances the running time position by n/d from an event that starts there.
void advance(NoteState& N, int32_t n, int32_t d) {
  if (!N.rtp_auto_inc) return;
  N.last_rtp_enum = N.rtp_enum;
  N.last_rtp_denom = N.rtp_denom;
  tv_fracAdd(N.rtp_enum, N.rtp_denom, n, d);
}

// The note under construction, as the handlers see it.
inline void reportNote(Reader* R) {
  const NoteState& N = R->notes;
  if (!R->run.h.note) return;
  tav_note n{N.nt_pc,    N.nt_oct, N.nt_acc, N.nt_dotMode, {N.nt_enum, N.nt_denom},
             {N.rtp_enum, N.rtp_denom}, N.nt_absolute};
  tv_notify(R, R->run.h.note, &n);
}

inline bool is(const char* s, std::size_t n, const char* name, std::size_t len) {
  return n == len && std::memcmp(s, name, len) == 0;
}

}  // namespace

// --- Notes -----------------------------------------------------------------------------------

int32_t tv_noteName2pc(const char* s, std::size_t n) {
  switch (s[0]) {
    case 'c':  // c cis
      if (n == 1) return 0;
      if (is(s, n, "cis", 3)) return 1;
      break;
    case 'd':  // d dis do
      if (n == 1) return 2;
      if (is(s, n, "dis", 3)) return 3;
      if (is(s, n, "do", 2)) return 0;
      break;
    case 'e':  // e empty
      if (n == 1) return 4;
      if (is(s, n, "empty", 5)) return -2;
      break;
    case 'f':  // f fa fis
      if (n == 1) return 5;
      if (is(s, n, "fa", 2)) return 5;
      if (is(s, n, "fis", 3)) return 6;
      break;
    case 'g':  // g gis
      if (n == 1) return 7;
      if (is(s, n, "gis", 3)) return 8;
      break;
    case 'a':  // a ais
      if (n == 1) return 9;
      if (is(s, n, "ais", 3)) return 10;
      break;
    case 'h':
    case 'b':  // h b: the same pitch class
      if (n == 1) return 11;
      break;
    case 'u':  // ut
      if (is(s, n, "ut", 2)) return 0;
      break;
    case 'r':  // re rest
      if (is(s, n, "re", 2)) return 2;
      if (is(s, n, "rest", 4)) return -1;
      break;
    case 'm':  // mi
      if (is(s, n, "mi", 2)) return 4;
      break;
    case 's':  // sol so si
      if (is(s, n, "so", 2) || is(s, n, "sol", 3)) return 7;
      if (is(s, n, "si", 2)) return 11;
      break;
    case 'l':  // la
      if (is(s, n, "la", 2)) return 9;
      break;
    case 't':  // ti
      if (is(s, n, "ti", 2)) return 11;
      break;
    case '_':  // a rest
      if (n == 1) return -1;
      break;
    default:
      break;
  }
  return kUnknownNoteName;
}

void tv_noteInit(Reader* R, int32_t pc) {
  if (pc == kUnknownNoteName) {
    tv_error(R, TAV_ERR_UNKNOWN_NOTE_NAME, "Unknown notename, replaced by rest.",
             tv_takeNoteMark(R));
    pc = -1;
  }
  R->notes.nt_pc = static_cast<int16_t>(pc);
  R->notes.nt_acc = 0;
}

void tv_noteAcc(Reader* R, int16_t n) { R->notes.nt_acc = saturatedAdd(R->notes.nt_acc, n); }

void tv_noteOct(Reader* R, int16_t n) { R->notes.nt_oct = n; }

void tv_noteEnum(Reader* R, int32_t n) {
  NoteState& N = R->notes;
  N.nt_enum = n;
  N.nt_denom = 1;
  N.nt_enumSet = 1;
  N.nt_dotMode = 0;
  N.nt_absolute = 0;
}

void tv_noteDenom(Reader* R, int32_t n) {
  NoteState& N = R->notes;
  N.nt_denom = n;
  if (!N.nt_enumSet) N.nt_enum = 1;
  N.nt_dotMode = 0;
  N.nt_absolute = 0;
}

void tv_noteDot(Reader* R) { R->notes.nt_dotMode = 1; }

void tv_noteDdot(Reader* R) { R->notes.nt_dotMode = 2; }

void tv_noteAbsDur(Reader* R, int32_t n) {
  NoteState& N = R->notes;
  N.nt_enum = n;
  N.nt_denom = 1000;
  N.nt_dotMode = 0;
  N.nt_absolute = 1;
}

void tv_seqAppendNote(Reader* R) {
  NoteState& N = R->notes;
  int32_t en, ed;
  effectiveDuration(N, en, ed);
  reportNote(R);
  advance(N, en, ed);
  N.nt_enumSet = 0;
}

// --- Chords ----------------------------------------------------------------------------------

void tv_chordInit(Reader* R) {
  NoteState& N = R->notes;
  N.ch_enum = 0;
  N.ch_denom = 1;
  N.ch_num_notes = 0;
  tv_notify(R, R->run.h.chord_begin, tav_frac{N.rtp_enum, N.rtp_denom});
}

void tv_chordInitNote(Reader* R) {
  R->notes.rtp_ch_enum = 0;
  R->notes.rtp_ch_denom = 1;
  tv_notify(R, R->run.h.chord_voice);
}

void tv_chordAppendNote(Reader* R) {
  NoteState& N = R->notes;
  int32_t en, ed;
  effectiveDuration(N, en, ed);
  reportNote(R);
  if (tv_fracCmp(en, ed, N.ch_enum, N.ch_denom) == 1) {
    N.ch_enum = en;
    N.ch_denom = ed;
  }
  N.rtp_ch_enum = en;
  N.rtp_ch_denom = ed;
  N.nt_enumSet = 0;
  N.ch_num_notes = saturatedAdd(N.ch_num_notes, 1);
}

void tv_seqAppendChord(Reader* R) {
  NoteState& N = R->notes;
  if (R->run.h.chord_end) {
    tav_chord c{N.ch_num_notes, N.nt_dotMode, {N.nt_enum, N.nt_denom}, {N.rtp_enum, N.rtp_denom}};
    tv_notify(R, R->run.h.chord_end, &c);
  }
  advance(N, N.ch_enum, N.ch_denom);
  N.ch_num_notes = 0;
  N.ch_enum = 0;
  N.ch_denom = 1;
  N.rtp_ch_enum = 0;
  N.rtp_ch_denom = 1;
}

// --- Sequences and the segment ---------------------------------------------------------------

void tv_seqInit(Reader* R) {
  NoteState& N = R->notes;
  N.rtp_enum = 0;
  N.rtp_denom = 1;
  N.rtp_ch_enum = 0;
  N.rtp_ch_denom = 1;
  N.nt_oct = 1;
  N.nt_enum = 1;
  N.nt_denom = 4;
  N.nt_dotMode = 0;
  N.nt_enumSet = 0;
  N.nt_absolute = 0;
  N.rtp_auto_inc = 1;
  tv_notify(R, R->run.h.sequence_begin);
}

void tv_seqExit(Reader* R) { tv_notify(R, R->run.h.sequence_end); }

void tv_segmInit(Reader* R) {
  R->tags.tagno = 0;
  tv_notify(R, R->run.h.segment_begin);
}

void tv_segmExit(Reader* R) { tv_notify(R, R->run.h.segment_end); }

void tv_segmAppendSeq(Reader*) {}

void tv_durIncrOn(Reader* R) { R->notes.rtp_auto_inc = 1; }

void tv_durIncrOff(Reader* R) { R->notes.rtp_auto_inc = 0; }

}  // namespace tav
