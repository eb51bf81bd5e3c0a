// tavro_notes.cpp - notes, chords, sequences and the segment: inheritance and exact positions.
#include <climits>
#include <cstring>

#include "reader.h"
#include "tavro_frac.h"

namespace tav {

namespace {

// A power of two's fraction n/2^k (k = shift, not -1) in units of 2^-kMaxShift, where every
// such fraction is a whole number below 2^61: compared as one number.
constexpr int kMaxShift = 30;
inline uint64_t fixedOf(tav_frac f, int8_t shift) {
  return shift < 0 ? 0 : static_cast<uint64_t>(f.num) << (kMaxShift - shift);
}

// The written duration with its dots applied, in lowest terms; worked out when the written
// duration or the dots changed since.
inline tav_frac effectiveDuration(NoteState& N) {
  if (N.effStale) {
    N.eff = tv_effectiveDuration(N.nt.duration, N.nt.dots);
    N.effShift = tv_fracShift(N.eff);
    N.effFixed = fixedOf(N.eff, N.effShift);
    N.effStale = false;
  }
  return N.eff;
}

// Counts that do not fit the interface's 16 bits stay at its ends instead of wrapping.
int16_t saturatedAdd(int16_t v, int n) {
  int r = v + n;
  return static_cast<int16_t>(r > SHRT_MAX ? SHRT_MAX : (r < SHRT_MIN ? SHRT_MIN : r));
}

// Advances the running time position by d (of exponent dShift, see tv_fracShift) from an
// event that starts there: by shifts where both are powers of two.
inline void advance(NoteState& N, tav_frac d, int8_t dShift) {
  if (!N.rtp_auto_inc) return;
  N.last_rtp = N.nt.position;
  if ((N.posShift | dShift) >= 0) {
    N.posShift = tv_fracAddLowest(N.nt.position, N.posShift, d, dShift);
    return;
  }
  tv_fracAdd(N.nt.position, d);
  N.posShift = tv_fracShift(N.nt.position);
}

// The same by a note's effective duration, read only on the way that needs it.
inline void advanceByNote(NoteState& N) {
  if (!N.rtp_auto_inc) return;
  N.last_rtp = N.nt.position;
  if ((N.posShift | N.effShift) >= 0) {
    N.posShift = tv_fracAddLowest(N.nt.position, N.posShift, N.eff, N.effShift);
    return;
  }
  tv_fracAdd(N.nt.position, N.eff);
  N.posShift = tv_fracShift(N.nt.position);
}

// Whether a note's effective duration e is longer than the chord's so far: as whole numbers
// where both are powers of two.
inline bool longerThanChord(const NoteState& N, tav_frac e) {
  if ((N.effShift | N.chShift) >= 0) return N.effFixed > N.chFixed;
  return tv_fracCmp(e, N.ch) == 1;
}

// The note under construction goes to the note handler as it stands.
inline void reportNote(Reader* R) { tv_notifyAs(R, SpanOf::note, R->run.h.note, &R->notes.nt); }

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
    default: break;
  }
  return kUnknownNoteName;
}

// An unknown name is reported when the parser takes it; it becomes a rest.
[[gnu::cold, gnu::noinline]] static int32_t unknownNote(Reader* R) {
  Where w = tv_takeNoteMark(R, R->diag.unknownName);
  tv_error(R, TAV_ERR_UNKNOWN_NOTE_NAME, "Unknown notename, replaced by rest.", w);
  return -1;
}

void tv_noteInit(Reader* R, int32_t pc) {
  if (pc == kUnknownNoteName) pc = unknownNote(R);
  R->notes.nt.pitch_class = static_cast<int16_t>(pc);
  R->notes.nt.accidentals = 0;
}

void tv_noteAcc(Reader* R, int16_t n) {
  R->notes.nt.accidentals = saturatedAdd(R->notes.nt.accidentals, n);
}

void tv_noteOct(Reader* R, int16_t n) { R->notes.nt.octave = n; }

void tv_noteEnum(Reader* R, int32_t n) {
  NoteState& N = R->notes;
  N.nt.duration = {n, 1};
  N.nt_enumSet = 1;
  N.nt.dots = 0;
  N.nt.absolute = 0;
  N.effStale = true;
}

void tv_noteDenom(Reader* R, int32_t n) {
  NoteState& N = R->notes;
  N.nt.duration.den = n;
  if (!N.nt_enumSet) N.nt.duration.num = 1;
  N.nt.dots = 0;
  N.nt.absolute = 0;
  N.effStale = true;
}

void tv_noteDot(Reader* R) {
  R->notes.nt.dots = 1;
  R->notes.effStale = true;
}

void tv_noteDdot(Reader* R) {
  R->notes.nt.dots = 2;
  R->notes.effStale = true;
}

void tv_noteAbsDur(Reader* R, int32_t n) {
  NoteState& N = R->notes;
  N.nt.duration = {n, 1000};
  N.nt.dots = 0;
  N.nt.absolute = 1;
  N.effStale = true;
}

void tv_seqAppendNote(Reader* R) {
  NoteState& N = R->notes;
  effectiveDuration(N);
  reportNote(R);
  advanceByNote(N);
  N.nt_enumSet = 0;
}

// --- Chords ----------------------------------------------------------------------------------

void tv_chordInit(Reader* R) {
  NoteState& N = R->notes;
  N.ch = {0, 1};
  N.chShift = 0;
  N.chFixed = 0;
  N.ch_num_notes = 0;
  // The "{", for spans and unclosed chords: this runs as soon as it is read.
  R->scan.chordOpen.p = R->scan.tokStart;
  tv_notifyAs(R, SpanOf::chord_begin, R->run.h.chord_begin, N.nt.position);
}

void tv_chordInitNote(Reader* R) {
  R->notes.rtp_ch = {0, 1};
  tv_notifyAs(R, SpanOf::chord, R->run.h.chord_voice);
}

void tv_chordAppendNote(Reader* R) {
  NoteState& N = R->notes;
  tav_frac e = effectiveDuration(N);
  reportNote(R);
  if (longerThanChord(N, e)) {
    N.ch = e;
    N.chShift = N.effShift;
    N.chFixed = N.effFixed;
  }
  N.rtp_ch = e;
  N.nt_enumSet = 0;
  ++N.ch_num_notes;
}

void tv_seqAppendChord(Reader* R) {
  NoteState& N = R->notes;
  if (R->run.h.chord_end) {
    // The count saturates, as the interface's 16-bit counts do.
    int16_t n = N.ch_num_notes > SHRT_MAX ? SHRT_MAX : static_cast<int16_t>(N.ch_num_notes);
    tav_chord c{n, N.nt.dots, N.nt.duration, N.nt.position};
    tv_notifyAs(R, SpanOf::chord_end, R->run.h.chord_end, &c);
  }
  advance(N, N.ch, N.chShift);
  N.rtp_ch = {0, 1};  // the chord's own state is set afresh when the next one opens
}

// --- Sequences and the segment ---------------------------------------------------------------

void tv_seqInit(Reader* R) {
  NoteState& N = R->notes;
  N.nt.position = {0, 1};
  N.posShift = 0;
  N.rtp_ch = {0, 1};
  N.nt.octave = 1;
  N.nt.duration = {1, 4};
  N.nt.dots = 0;
  N.nt.absolute = 0;
  N.nt_enumSet = 0;
  N.effStale = true;
  N.rtp_auto_inc = 1;
  R->diag.seqOpen = R->scan.outsideOpen;  // the "["
  tv_notifyAs(R, SpanOf::seq_begin, R->run.h.sequence_begin);
}

void tv_seqExit(Reader* R) { tv_notifyAs(R, SpanOf::seq_end, R->run.h.sequence_end); }

void tv_segmInit(Reader* R) {
  R->tags.tagno = 0;
  R->diag.segOpen = R->scan.outsideOpen;  // its "{", or the "[" of its one sequence
  tv_notifyAs(R, SpanOf::segment, R->run.h.segment_begin);
}

void tv_segmExit(Reader* R) { tv_notifyAs(R, SpanOf::segment_end, R->run.h.segment_end); }

void tv_durIncrOn(Reader* R) { R->notes.rtp_auto_inc = 1; }

void tv_durIncrOff(Reader* R) { R->notes.rtp_auto_inc = 0; }

}  // namespace tav
