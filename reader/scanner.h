// scanner.h - token codes, token values, and the state and interface of the scanner.
#ifndef TAV_SCANNER_H
#define TAV_SCANNER_H

#include <cstddef>
#include <cstdint>

#include "run.h"
#include "tavro_input.h"

namespace tav {

// Codes of the valued tokens; character tokens are their own byte value, 0 ends the input.
enum TokenCode : int {
  ABANDON = 256,  // the parse cannot go on (stopped, or a fatal condition): no report
  NUMBER = 258,
  FLOAT = 259,
  STRING = 260,
  UNIT = 261,
  RESERVED = 262,  // part of the token set, never produced
  TAGNAME = 263,
  IDENT = 264,
  NOTENAME = 265,
  ABSDUR = 266,
};

// The value of a token: num for NUMBER and ABSDUR, and for NOTENAME the pitch class of the
// name (kUnknownNoteName when no name matches); real for FLOAT; str (a token string owned by
// whoever receives the token) for STRING, UNIT, TAGNAME and IDENT.
union YYSTYPE {
  int32_t num;
  double real;
  char* str;
};

// The NOTENAME value of a name that is no note name; where it stands is kept by the scanner.
constexpr int32_t kUnknownNoteName = -3;

// Start conditions; 0 means none chosen yet.
constexpr int16_t OUTSIDE = 1;
constexpr int16_t IN_SEQUENCE = 2;
constexpr int16_t IN_ARGS = 3;
constexpr int16_t OUTSIDE_COMMENT = 4;
constexpr int16_t SEQUENCE_COMMENT = 5;
constexpr int16_t OUTSIDE_LINE_COMMENT = 6;
constexpr int16_t SEQUENCE_LINE_COMMENT = 7;

// Capacity of the buffer the scanner creates. A match in progress, with the bytes examined
// beyond it, may hold all of it but two bytes: so every token of up to 16381 bytes scans.
constexpr int kBufSize = 16384;
constexpr int kMatchLimit = kBufSize - 2;
// Largest block asked of the stream at once.
constexpr int kReadBlock = 8192;

// yy_eof_status values.
constexpr int16_t kEofNotSeen = 0;  // the stream may deliver more
constexpr int16_t kEofPending = 1;  // the stream is exhausted, held input remains to be matched
constexpr int16_t kEofDone = 2;     // the end of the input is reached

// One input buffer.
struct yy_buffer_state {
  tv_input* yy_input_file;  // the stream the buffer is filled from
  char* yy_ch_buf;          // storage: yy_buf_size bytes plus 2 end-marker bytes
  char* yy_buf_pos;         // where scanning resumes
  int16_t yy_buf_size;      // capacity in bytes
  int16_t yy_n_chars;       // input bytes held
  int16_t yy_eof_status;    // one of the kEof values above
};

// Unknown note names wait here, in the order scanned, for the operation that reports them
// once the parser has taken them (at most two are ever scanned and not yet taken).
constexpr int kNoteMarks = 4;

struct Scanner {
  // Counters reported with every error: line from 1, character within the line, comment depth.
  int32_t lnr = 1;
  int32_t cnr = 0;
  int32_t cmnt_level = 0;

  tv_input* yyin = nullptr;  // the stream read
  int16_t yy_start = 0;      // the current start condition
  int16_t yy_init = 1;       // non-zero: initialise at the next call of yylex
  yy_buffer_state buffer{};  // the input buffer; its storage is null until first needed
  bool hasBuffer = false;    // the buffer is created

  char* c_buf_p = nullptr;      // where the next match starts
  char* lim = nullptr;          // one past the last byte held; an end marker stands there
  char* fill_tok = nullptr;     // where the match in progress starts after yy_fill
  char* storage_end = nullptr;  // one past the buffer's storage
  char* tokStart = nullptr;     // the start of the last token returned

  // Positions as people count them, for error reports.
  uint64_t bufBase = 0;    // input offset of the first byte of the storage
  int32_t line = 1;        // line of the next byte, every line end counted
  uint64_t lineStart = 0;  // input offset where that line starts
  int32_t strLine = 1;     // where the last string that held line ends started
  uint64_t strLineStart = 0;

  Where noteMarks[kNoteMarks]{};
  uint8_t noteMarkFirst = 0, noteMarkCount = 0;
};

int yylex(YYSTYPE* yylval, Reader* R);

// Between parses: the next call of yylex starts afresh in OUTSIDE with an empty buffer.
void yyrestart(Reader* R, tv_input* input);
// Creates the buffer's storage; false when no memory is left.
bool yy_create_buffer(Reader* R, int size);
// Releases the buffer's storage, if there is one.
void yy_delete_buffer(Reader* R);
void yy_init_buffer(Reader* R, tv_input* input);
void yy_load_buffer_state(Reader* R);

// Where the last token returned starts.
Where tv_lastTokenWhere(const Reader* R);
// Where the oldest unknown note name not yet reported stands, taken off the queue.
Where tv_takeNoteMark(Reader* R);

}  // namespace tav

#endif  // TAV_SCANNER_H
