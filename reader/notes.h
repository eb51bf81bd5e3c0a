// notes.h - notes, chords, sequences and the segment: their state and operations.
#ifndef TAV_NOTES_H
#define TAV_NOTES_H

#include <cstddef>
#include <cstdint>

#include "run.h"
#include "tav/reader.h"

namespace tav {

struct NoteState {
  // The note under construction, in the interface's own record, so that the note handler is
  // given it as it stands: its pitch class (nt_pc), octave (nt_oct), accidentals (nt_acc),
  // dot mode (nt_dotMode), written duration (nt_enum / nt_denom) and whether that is an
  // absolute one. Its position is the running time position (rtp): where the next event of
  // the sequence starts, and where a note of a chord is reported. What a note does not write
  // it inherits from the note before.
  tav_note nt = {0, 1, 0, 0, {1, 4}, {0, 1}, 0};
  int16_t nt_enumSet = 0;      // the current note wrote a numerator
  tav_frac last_rtp = {0, 1};  // the start of the last event that advanced the position
  int16_t rtp_auto_inc = 1;    // appending an event advances the position
  // The open chord: its note count (64 bits, which no input fills; saturated to the
  // interface's 16 as it is reported), its duration so far, and the offset within the voice.
  uint64_t ch_num_notes = 0;
  tav_frac ch = {0, 1};
  tav_frac rtp_ch = {0, 1};
  // The effective duration of the written one (dots applied, lowest terms); worked out again
  // only after a note writes a duration or dots, as most notes inherit theirs.
  tav_frac eff = {1, 4};
  bool effStale = false;
  // The exponents (tv_fracShift) of the position, of eff and of ch, kept beside them so that
  // the position advances by shifts when both of its terms are powers of two.
  int8_t posShift = 0;
  int8_t effShift = 2;
  int8_t chShift = 0;
  // eff and ch as whole numbers (fixedOf) where their exponents are not -1, for comparing.
  uint64_t effFixed = uint64_t{1} << 28;
  uint64_t chFixed = 0;
};

// The pitch class of the note name [s, s + n): 0 to 11, -1 for a rest, -2 for an empty
// event, kUnknownNoteName for a name that is none of these.
int32_t tv_noteName2pc(const char* s, std::size_t n);

void tv_noteInit(Reader* R, int32_t pc);
void tv_noteAcc(Reader* R, int16_t n);
void tv_noteOct(Reader* R, int16_t n);
void tv_noteEnum(Reader* R, int32_t n);
void tv_noteDenom(Reader* R, int32_t n);
void tv_noteDot(Reader* R);
void tv_noteDdot(Reader* R);
void tv_noteAbsDur(Reader* R, int32_t n);
void tv_seqAppendNote(Reader* R);
void tv_chordInit(Reader* R);
void tv_chordInitNote(Reader* R);
void tv_chordAppendNote(Reader* R);
void tv_seqAppendChord(Reader* R);
void tv_seqInit(Reader* R);
void tv_seqExit(Reader* R);
void tv_segmInit(Reader* R);
void tv_segmExit(Reader* R);
void tv_durIncrOn(Reader* R);
void tv_durIncrOff(Reader* R);

}  // namespace tav

#endif  // TAV_NOTES_H
