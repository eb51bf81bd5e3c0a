/* reader.c - a C client of the installed library's reader object: counts the notes, rests,
 * chords and tags of a notation file and prints its errors where they stand.
 * Build: cc reader.c $(pkg-config --cflags --libs tavreader) */
#include <stdio.h>
#include <tav/reader.h>

struct counts {
  long notes, rests, chords, tags, errors;
};

static int on_note(void* user, const tav_note* note) {
  struct counts* c = user;
  if (note->pitch_class >= 0) ++c->notes;
  else if (note->pitch_class == TAV_PC_REST) ++c->rests;
  return TAV_CONTINUE;
}

static int on_chord(void* user, const tav_chord* chord) {
  (void)chord;
  ++((struct counts*)user)->chords;
  return TAV_CONTINUE;
}

static int on_tag(void* user, const tav_tag* tag) {
  (void)tag;
  ++((struct counts*)user)->tags;
  return TAV_CONTINUE;
}

static int on_error(void* user, const tav_error* e) {
  ++((struct counts*)user)->errors;
  printf("%ld:%ld: %s\n", (long)e->token_line, (long)e->token_column, e->message);
  return TAV_CONTINUE;
}

int main(int argc, char** argv) {
  tav_handlers h = TAV_HANDLERS_INIT;
  struct counts c = {0, 0, 0, 0, 0};
  tav_reader* reader = tav_reader_create();
  tav_result result;
  if (argc != 2 || !reader) {
    fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  h.note = on_note;
  h.chord_end = on_chord;
  h.tag_start = on_tag;
  h.error = on_error;
  tav_reader_set_handlers(reader, &h, &c);
  result = tav_parse_file(reader, argv[1], TAV_MODE_ALL);
  tav_reader_destroy(reader);
  printf("notes %ld\nrests %ld\nchords %ld\ntags %ld\nerrors %ld\nresult %s\n", c.notes, c.rests,
         c.chords, c.tags, c.errors, tav_result_name(result));
  printf("library %s\n", tav_version_number() == TAV_VERSION_NUMBER ? "matches" : "differs");
  return result == TAV_OK ? 0 : 1;
}
