// notes.h - notes, chords, sequences and the segment: their state and operations.
#ifndef TAV_NOTES_H
#define TAV_NOTES_H

#include <cstddef>
#include <cstdint>

#include "run.h"

namespace tav {

struct NoteState {
  // The note under construction; what it does not write it inherits from the note before.
  int16_t nt_pc = 0;
  int16_t nt_oct = 1;
  int16_t nt_acc = 0;
  int32_t nt_enum = 1;
  int32_t nt_denom = 4;
  int16_t nt_dotMode = 0;
  int16_t nt_enumSet = 0;  // the current note wrote a numerator
  int16_t nt_absolute = 0; // the duration is an absolute one, written or inherited
  // The running time position, where the next event starts, and the start of the last event.
  int32_t rtp_enum = 0, rtp_denom = 1;
  int32_t last_rtp_enum = 0, last_rtp_denom = 1;
  int16_t rtp_auto_inc = 1;
  // The open chord: its note count, its duration so far, and the offset within the voice.
  int16_t ch_num_notes = 0;
  int32_t ch_enum = 0, ch_denom = 1;
  int32_t rtp_ch_enum = 0, rtp_ch_denom = 1;
  // The last effective duration worked out, kept for the next note that writes the same.
  int32_t effEnum = 1, effDenom = 4, effN = 1, effD = 4;
  int16_t effDots = 0;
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
void tv_segmAppendSeq(Reader* R);
void tv_durIncrOn(Reader* R);
void tv_durIncrOff(Reader* R);

}  // namespace tav

#endif  // TAV_NOTES_H
