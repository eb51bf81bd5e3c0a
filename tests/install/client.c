/* client.c - a C client of the installed tavreader: counts what a notation file holds.
 * Build: cc client.c $(pkg-config --cflags --libs tavreader) */
#include <stdio.h>
#include <tav/natavro.h>

/* Counts the events the parser reports for one file and prints the totals. The na_ functions are
   bound at link time, so even those with nothing to count need a body. The parse calls them before
   it returns to main, which then reads the counters: [c d] gives one sequence and two notes. */
static long sequences, notes, chords, tags, arguments, errors;

void na_segmInit(void) {}
void na_segmExit(void) {}
void na_seqInit(void) { ++sequences; }
void na_seqExit(void) {}
void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  (void)pc, (void)oct, (void)acc, (void)durN, (void)durD, (void)dots, (void)durPosN, (void)durPosD;
  /* Counts whatever pc holds, so a rest reported here counts as a note. */
  ++notes;
}
void na_chordInit(int32_t durPosN, int32_t durPosD) { (void)durPosN, (void)durPosD; }
void na_chordInitVoice(void) {}
void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                       int32_t durPosD) {
  (void)voices, (void)durN, (void)durD, (void)dots, (void)durPosN, (void)durPosD;
  ++chords;
}
void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  (void)s, (void)no, (void)tagno, (void)durPosN, (void)durPosD;
  ++tags;
}
void na_tagAdd(int32_t tagno, int16_t nargs) {
  (void)tagno;
  /* A tag with <n=7,-2.5mm,"text"> adds 3. */
  arguments += nargs;
}
void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  (void)tagno, (void)durPosN, (void)durPosD, (void)beforeDurPosN, (void)beforeDurPosD;
}
int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  /* The casts match %ld, since int32_t need not be long. */
  fprintf(stderr, "%ld:%ld: %s\n", (long)lnr, (long)cnr, msg);
  ++errors;
  return 0;
}
void na_tagIntArg(int32_t n) { (void)n; }
void na_tagFloatArg(double r) { (void)r; }
void na_tagStrArg(const char* s) { (void)s; }

int main(int argc, char** argv) {
  int16_t result;
  if (argc != 2) {
    fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  result = na_parseTAVFile(argv[1]);
  /* Printed after a failed parse too, with whatever was counted before it stopped. */
  printf(
      "sequences %ld\nnotes %ld\nchords %ld\ntags %ld\narguments %ld\nerrors %ld\n"
      "result %d\n",
      sequences, notes, chords, tags, arguments, errors, result);
  /* Negative and positive results both become 1; 2 is kept for wrong usage. */
  return result == 0 ? 0 : 1;
}
