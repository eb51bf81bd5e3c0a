// scanner.h - token codes, token values and the interface of the scanner.
#ifndef TAV_SCANNER_H
#define TAV_SCANNER_H

#include <cstdint>
#include <cstdio>

#include "tokstr.h"

namespace tav {

struct tv_input;

// Codes of the valued tokens; character tokens are their own byte value, 0 ends the input.
enum TokenCode : int {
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

// The value of a token: num for NUMBER and ABSDUR, real for FLOAT, str (a heap string owned
// by whoever receives the token) for STRING, UNIT, TAGNAME, IDENT and NOTENAME.
union YYSTYPE {
  int32_t num;
  double real;
  char* str;
};

// One input buffer.
struct yy_buffer_state {
  tv_input* yy_input_file;  // the stream the buffer is filled from
  char* yy_ch_buf;          // storage: yy_buf_size bytes plus 2 end-marker bytes
  char* yy_buf_pos;         // where scanning resumes
  int16_t yy_buf_size;      // capacity in bytes
  int16_t yy_n_chars;       // input bytes held
  int16_t yy_eof_status;    // one of the kEof values below
};

// yy_eof_status values.
constexpr int16_t kEofNotSeen = 0;  // the stream may deliver more
constexpr int16_t kEofPending = 1;  // the stream is exhausted, held input remains to be matched
constexpr int16_t kEofDone = 2;     // the end of the input is reached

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

extern char* yytext;     // first byte of the current match
extern int16_t yyleng;   // its length
extern tv_input* yyin;   // the stream read; standard input when unset at initialisation
extern std::FILE* yyout; // where stray argument-list bytes go; standard output when unset
extern int16_t yy_start;
extern int16_t yy_init;
extern yy_buffer_state* yy_current_buffer;

int yylex(YYSTYPE* yylval);
void yyrestart(tv_input* input);
yy_buffer_state* yy_create_buffer(tv_input* input, int size);
void yy_delete_buffer(yy_buffer_state* b);
void yy_init_buffer(yy_buffer_state* b, tv_input* input);
void yy_load_buffer_state();

}  // namespace tav

#endif  // TAV_SCANNER_H
