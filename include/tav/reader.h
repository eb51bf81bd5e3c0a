/* tav/reader.h - the notation reader as an object: create a reader, give it a table of
 * handlers and a user pointer, parse a file, bytes in memory or a stream you feed. Every
 * outcome is a result and an error report: the reader never ends the process, never writes
 * to standard output or the error stream, and keeps no state outside its object.
 *
 * Threads: one reader is used by one thread at a time (its functions and its handlers run on
 * the thread that parses); readers are independent of each other, so several readers may
 * parse at the same time on different threads.
 *
 * Growing structures: the handler table (tav_handlers) and the error record (tav_error) begin
 * with a size member. A program sets tav_handlers.size to the sizeof of its own header's table
 * (TAV_HANDLERS_INIT does it; 0 stands for the table of 2.0.0), and the library uses only the
 * handlers within that size; the
 * library sets tav_error.size to the sizeof of its record, and a program reads a member only
 * when TAV_ERROR_HAS says the record holds it. So a program built against an older header
 * works with a newer library, and the other way round. */
#ifndef TAV_READER_H
#define TAV_READER_H

#include <stddef.h>
#include <stdint.h>

#define TAV_VERSION_MAJOR 2
#define TAV_VERSION_MINOR 0
#define TAV_VERSION_PATCH 0
#define TAV_VERSION_STRING "2.0.0"
/* 10000 * major + 100 * minor + patch, for comparisons in the preprocessor. */
#define TAV_VERSION_NUMBER (TAV_VERSION_MAJOR * 10000 + TAV_VERSION_MINOR * 100 + TAV_VERSION_PATCH)

#include "export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- Results ------------------------------------------------------------------------------ */

typedef enum tav_result {
  TAV_NOT_OPENED = -1,      /* the file could not be opened (error TAV_ERR_NOT_OPENED) */
  TAV_OK = 0,               /* the input was read to its end and accepted */
  TAV_SYNTAX_ERROR = 1,     /* stopped at the first syntax error */
  TAV_TOO_DEEP = 2,         /* stopped: the input nests deeper than the parser's stack */
  TAV_TOKEN_TOO_LONG = 3,   /* stopped: one token does not fit the scanner's 16 KB buffer */
  TAV_OUT_OF_MEMORY = 4,    /* stopped: an allocation failed; everything was released */
  TAV_STOPPED = 5,          /* stopped by a handler (its return value or tav_reader_stop) */
  TAV_BUSY = 6,             /* refused: this reader is already parsing (a handler called it) */
  TAV_INVALID_ARGUMENT = 7, /* refused: a null reader, read function or data pointer */
  TAV_READ_ERROR = 8        /* stopped: reading the input failed (error TAV_ERR_READ) */
} tav_result;

/* --- Parse modes: which events are reported --------------------------------------------- */

/* Segments, sequences and errors are reported in every mode; positions, durations and tag
 * numbers are the same in every mode. The parse functions take the mode as an int16_t, so
 * that values outside the enumeration keep their meaning (none is reported). */
typedef enum tav_mode {
  TAV_MODE_ALL = 0,       /* every note, chord and tag */
  TAV_MODE_NOTES = 2,     /* notes, chords, and the articulation and expression tags */
  TAV_MODE_LAYOUT = 11,   /* no notes or chords; page, system, staff, meter and bar tags */
  TAV_MODE_CLEF_KEY = 13, /* no notes or chords; clef and key tags */
  TAV_MODE_NONE = 5       /* no notes, chords or tags (so is any other value) */
} tav_mode;

/* --- Values ------------------------------------------------------------------------------- */

/* A duration or position: an exact fraction of a whole note (1/4 is a quarter note).
 * Written durations are as written. Positions are kept in 32-bit numerator and denominator:
 * formed in 64 bits, reduced, then narrowed modulo 2^32. While a position's lowest terms fit
 * in 32 bits it is in lowest terms with a positive denominator; once they do not (a long run
 * of durations with large coprime denominators), it is the narrowed value, which may have any
 * sign and need not be in lowest terms: such positions mean nothing musically. A denominator
 * of 0 comes only from a written denominator of 0 or from such an overflow. */
typedef struct tav_frac {
  int32_t num;
  int32_t den;
} tav_frac;

/* Where something stands in the input as the scanner reads it (carriage returns dropped):
 * the byte offset of its first byte and its length in bytes, and the line and column of its
 * first byte, both from 1, every line end counted. Columns count bytes, as the error
 * record's columns do (a UTF-8 character of several bytes counts several columns). */
typedef struct tav_span {
  int64_t offset;
  int64_t length;
  int64_t line;
  int64_t column;
} tav_span;

#define TAV_PC_REST (-1)  /* pitch class of a rest ("_", "rest", or an unknown name) */
#define TAV_PC_EMPTY (-2) /* pitch class of an empty event ("empty") */

/* A note or rest, in a sequence or as the note of a chord voice. */
typedef struct tav_note {
  int16_t pitch_class; /* 0 (c) to 11 (h, also written b), TAV_PC_REST or TAV_PC_EMPTY */
  int16_t octave;      /* 1 is the octave that starts at middle C; inherited */
  int16_t accidentals; /* +1 per sharp, -1 per flat written after the name */
  int16_t dots;        /* 0, 1 or 2: the effective duration is 1, 3/2 or 7/4 times duration */
  tav_frac duration;   /* written or inherited, not reduced, dots not applied */
  tav_frac position;   /* where the note starts */
  /* 1 when the duration is an absolute one ("*500ms", "*2s", or inherited from such a note):
   * duration.num milliseconds over 1000, counted as that fraction of a whole note. */
  int16_t absolute;
} tav_note;

/* The end of a chord. */
typedef struct tav_chord {
  int16_t voices;    /* notes the chord received */
  int16_t dots;      /* of the chord's last note */
  tav_frac duration; /* the written duration of the chord's last note */
  tav_frac position; /* where the chord starts */
} tav_chord;

/* The start of a tag. */
typedef struct tav_tag {
  const char* name;  /* as written, with its backslash ("\\slur"); "\\bar" for "|" */
  int32_t number;    /* written after a colon ("\\staff:2"), 0 when none */
  int32_t tagno;     /* running number in this parse, from 1, counting every tag */
  tav_frac position; /* where the tag starts */
} tav_tag;

#define TAV_ARG_INT 'i'
#define TAV_ARG_FLOAT 'f'
#define TAV_ARG_STRING 's'

/* One tag argument. Strings are NUL-terminated and belong to the reader. */
typedef struct tav_arg {
  char type;                /* TAV_ARG_INT, TAV_ARG_FLOAT or TAV_ARG_STRING */
  const char* name;         /* from "name=value", "" when none */
  double float_value;       /* for TAV_ARG_FLOAT, 0.0 otherwise */
  int32_t int_value;        /* for TAV_ARG_INT (wraps modulo 2^32), 0 otherwise */
  const char* string_value; /* for TAV_ARG_STRING, without its quotes; NULL otherwise */
  const char* unit;         /* after a number: m cm mm in pt pc hs rl; "" when none */
} tav_arg;

/* The end of a tag: its range is complete. */
typedef struct tav_tag_end {
  int32_t tagno;     /* the number of the tag_start it closes */
  tav_frac position; /* where the tag ends */
  tav_frac before;   /* start of the last event the tag covers or follows */
} tav_tag_end;

/* --- Errors ------------------------------------------------------------------------------- */

typedef enum tav_error_code {
  TAV_ERR_NOT_OPENED = 1,        /* "Could not open file" */
  TAV_ERR_UNKNOWN_CHARACTER = 2, /* "Unknown character" (the parse goes on) */
  TAV_ERR_COMMENT_MARKER = 3,    /* "'*)' missing.": byte 0x01 in a comment (goes on) */
  TAV_ERR_UNKNOWN_NOTE_NAME = 4, /* "Unknown notename, replaced by rest." (goes on) */
  TAV_ERR_SYNTAX = 5,            /* "parse error" (the parse stops) */
  TAV_ERR_STACK_OVERFLOW = 6,    /* "parser stack overflow" (stops) */
  TAV_ERR_TOKEN_TOO_LONG = 7,    /* "fatal error - scanner input buffer overflow" (stops) */
  TAV_ERR_OUT_OF_MEMORY = 8,     /* "out of dynamic memory in ..." (stops) */
  TAV_ERR_READ = 9               /* "Could not read input" (stops) */
} tav_error_code;

/* A place that bears on an error, such as the bracket that is still open. */
typedef struct tav_related {
  tav_span span;
  const char* message; /* "'[' opened at 1:3 is not closed" */
} tav_related;

typedef struct tav_error {
  size_t size; /* sizeof(tav_error) of the library that filled it; see TAV_ERROR_HAS */
  tav_error_code code;
  const char* message; /* the reader's fixed English text; valid for the life of the program */
  /* The reader's own counters when the error was found, as na_parseError has them: the line
   * from 1, and the character within it, counted from 0 on the first line and from 1 on the
   * later ones (the line end counts as the first character of the next line). 64-bit here;
   * the by-name interface passes them narrowed to 32 bits, as it always did. */
  int64_t line;
  int64_t character;
  /* Where the offending token starts, in the input as the scanner reads it (carriage
   * returns dropped): its byte offset, and its line and column as people count them, both
   * from 1, every line end counted. For a syntax error it is the token that could not be
   * taken (the end of the input, if that was it). The same as span's. */
  uint64_t offset;
  int64_t token_line;
  int64_t token_column;
  int os_error; /* for TAV_ERR_NOT_OPENED and TAV_ERR_READ the errno value, else 0 */
  /* --- Since 2.0.0. Strings and arrays belong to the reader: valid during the error
   * handler's call and, through tav_reader_last_error, until the reader's next parse. --- */
  tav_span span;    /* the offending token (length 0 at the end of the input) */
  const char* text; /* the full message people read: "expected ',' or '>'" */
  /* For a syntax error, the tokens the grammar would have taken there, as people name them
   * ("a note", "','", "the end of the input"), in a fixed order; else none. */
  const char* const* expected;
  size_t expected_count;
  /* Places that bear on it: the unclosed bracket, comment or string; innermost first. */
  const tav_related* related;
  size_t related_count;
  const char* hint; /* advice such as a spelling the guide uses, or NULL */
} tav_error;

/* 1 when the error record e holds member m (it came from a library at least that new). */
#define TAV_ERROR_HAS(e, m) ((e)->size >= offsetof(tav_error, m) + sizeof(((const tav_error*)0)->m))

/* --- Handlers ----------------------------------------------------------------------------- */

/* What a handler returns: TAV_CONTINUE, or anything else to stop the parse. After a stop no
 * handler is called again and the parse returns TAV_STOPPED. The report of an error that ends
 * the parse (every result but TAV_OK and TAV_STOPPED has one) is the last call in any case:
 * what its handler returns changes nothing, and the parse returns that error's result. */
#define TAV_CONTINUE 0
#define TAV_STOP 1

/* Every handler may be NULL: that event is skipped at no cost. Each handler gets the user
 * pointer given with the table first. Pointers passed to a handler, and the strings they
 * hold, are valid only during the call. size must be sizeof(tav_handlers) as the program's
 * header has it: start from TAV_HANDLERS_INIT, or set it yourself. Handlers added in later
 * versions go at the end. */
typedef struct tav_handlers {
  size_t size;
  int (*segment_begin)(void* user);
  int (*segment_end)(void* user);
  int (*sequence_begin)(void* user);
  int (*sequence_end)(void* user);
  int (*note)(void* user, const tav_note* note);
  int (*chord_begin)(void* user, tav_frac position);
  int (*chord_voice)(void* user);
  int (*chord_end)(void* user, const tav_chord* chord);
  int (*tag_start)(void* user, const tav_tag* tag);
  /* The tag's arguments in the order written, args[0] to args[nargs - 1]. */
  int (*tag_add)(void* user, int32_t tagno, const tav_arg* args, int16_t nargs);
  int (*tag_end)(void* user, const tav_tag_end* end);
  int (*error)(void* user, const tav_error* error);
  /* Bytes inside an argument list that belong to no token, such as ";" in "\t<a;b>". */
  int (*stray)(void* user, const char* bytes, size_t length);
} tav_handlers;

/* A table with its size set and no handlers: tav_handlers h = TAV_HANDLERS_INIT; */
#define TAV_HANDLERS_INIT                                                                         \
  {                                                                                               \
    sizeof(tav_handlers), NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, \
        NULL                                                                                      \
  }

/* --- The reader --------------------------------------------------------------------------- */

typedef struct tav_reader tav_reader;

/* Memory functions for a reader; ctx is passed to each. realloc(ctx, NULL, n) allocates. */
typedef struct tav_allocator {
  void* (*malloc)(void* ctx, size_t size);
  void* (*realloc)(void* ctx, void* ptr, size_t size);
  void (*free)(void* ctx, void* ptr);
  void* ctx;
} tav_allocator;

/* A new reader with no handlers, or NULL when no memory is left. */
TAV_API tav_reader* tav_reader_create(void);
/* The same, taking all of its memory from the given functions (copied into the reader). */
TAV_API tav_reader* tav_reader_create_with(const tav_allocator* allocator);
/* Releases the reader and all it holds; NULL is allowed. From inside one of its own handlers
 * it stops the parse as tav_reader_stop does, and the reader is released when the parse
 * returns, which it does with TAV_STOPPED. */
TAV_API void tav_reader_destroy(tav_reader* reader);

/* Copies the table (NULL: no handlers) and remembers user for the handlers. Only the first
 * handlers->size bytes are read; the handlers beyond them (added in a later version than the
 * program's header) are NULL. A size of 0 stands for the table of 2.0.0, so that a table
 * initialised to zeros works as it reads; any other size smaller than that of the size
 * member itself is refused with TAV_INVALID_ARGUMENT and leaves the reader without
 * handlers. */
TAV_API tav_result tav_reader_set_handlers(tav_reader* reader, const tav_handlers* handlers,
                                           void* user);

/* Stops the running parse: no further handler is called and the parse returns TAV_STOPPED.
 * It may be called from any thread (the reader must stay alive meanwhile): the request is
 * taken up before the next handler call and before and after each read, so a parse whose
 * read waits stops when that read returns. From one of the reader's handlers no handler is
 * called after it. A stop asked for while no parse runs is dropped when the next one starts.*/
TAV_API void tav_reader_stop(tav_reader* reader);

/* Where the input holds what the event being reported stands for; valid only inside a
 * handler of this reader, during the call (elsewhere all zero). A note: from its name to the
 * end of its duration or dots. A chord begin, voice or end: the chord, "{" to "}" (the end
 * not yet known before chord_end: from "{" to the last byte read). A tag start and its
 * arguments: the name with its number and arguments. A tag end: the closing ")" of a range,
 * or the tag itself for a tag without a range. A sequence begin or end: "[" to "]" (up to the
 * last byte read at sequence_begin). A segment: its "{" to "}", or its sequence. An error:
 * the offending token, as in the record. Stray bytes: those bytes. Whatever lies between the
 * tokens (blanks, line ends, comments, unknown characters, stray bytes) inside the span is
 * part of it; the same spans come whatever pieces the input arrives in. The reader notes
 * where names and brackets start as it reads them, and works the span out only when asked. */
TAV_API tav_span tav_reader_span(const tav_reader* reader);

/* The last error that the last parse of this reader reported, or NULL when it reported
 * none; valid until the reader's next parse or its destruction. It is kept whether or not
 * an error handler is set. */
TAV_API const tav_error* tav_reader_last_error(const tav_reader* reader);

/* --- Parsing ------------------------------------------------------------------------------ */

/* Each parse starts from a fresh state: nothing of an earlier parse on the same reader
 * shows in it. The input is read in text mode whatever its source: every carriage return
 * byte is dropped and a byte 0x1A ends the input. */

/* Parses the named file. When it cannot be opened: one TAV_ERR_NOT_OPENED error, then
 * TAV_NOT_OPENED. */
TAV_API tav_result tav_parse_file(tav_reader* reader, const char* path, int16_t mode);

/* Parses length bytes at data (zero bytes allowed; data may be NULL when length is 0). */
TAV_API tav_result tav_parse_buffer(tav_reader* reader, const void* data, size_t length,
                                    int16_t mode);

/* Reads up to size bytes into buffer: returns how many (at least 1), 0 at the end of the
 * input, or a negative value for a read error (reported as TAV_ERR_READ with errno, and the
 * parse returns TAV_READ_ERROR). Called only while the parse runs, from the thread that
 * parses. */
typedef ptrdiff_t (*tav_read_fn)(void* read_user, char* buffer, size_t size);

/* Parses what read delivers, block by block, as it arrives: the whole input is never
 * held, so pipes and sockets work in flat memory. */
TAV_API tav_result tav_parse_stream(tav_reader* reader, tav_read_fn read, void* read_user,
                                    int16_t mode);

/* --- About the library -------------------------------------------------------------------- */

/* TAV_VERSION_STRING and TAV_VERSION_NUMBER of the library that is linked. */
TAV_API const char* tav_version(void);
TAV_API int tav_version_number(void);

/* Short English names: "ok", "syntax error", ...; "unknown" for any other value. */
TAV_API const char* tav_result_name(tav_result result);
/* The names of the codes, lower case with underscores: "unknown_character", ...; "unknown"
 * for any other value. */
TAV_API const char* tav_error_code_name(tav_error_code code);

/* 1 when the mode reports notes and chords, else 0. */
TAV_API int tav_mode_reports_notes(int16_t mode);
/* 1 when the mode reports a tag of this name (exact, with its backslash), else 0. */
TAV_API int tav_mode_reports_tag(int16_t mode, const char* name);
/* The known tag names that the mode reports, in a fixed order; *count gets their number.
 * Mode TAV_MODE_ALL reports every name, known or not, and has no list (NULL, 0). */
TAV_API const char* const* tav_mode_tags(int16_t mode, size_t* count);

/* --- Durations ---------------------------------------------------------------------------- */

/* The time a note takes: its written duration with the dots applied (times 1, 3/2 or 7/4 for
 * 0, 1 or 2 dots; any other dot count counts as none), in lowest terms with a positive
 * denominator, the products formed in 64 bits and narrowed to 32. This is the value by which
 * the reader moves the position. A zero denominator is left as it is, {3 * num, 0} for one
 * dot: such a value takes no time, the position does not move by it. The duration of a chord
 * is that of its longest note, which the reader has applied already. */
TAV_API tav_frac tav_effective_duration(const tav_note* note);

#ifdef __cplusplus
}
#endif

#endif /* TAV_READER_H */
