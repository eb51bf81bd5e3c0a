// tavro_run.cpp - the parse run: lists, counters, the input, the parser, and the error path.
#include <cstdio>

#include "scanner.h"
#include "strlist.h"
#include "tav/natavro.h"
#include "tavro.h"
#include "tavro_input.h"

namespace tav {

int yyparse();

int16_t parse_mode = 0;
int32_t lnr = 1;
int32_t cnr = 0;
int32_t cmnt_level = 0;

namespace {

// The stream of the current run. It lives beyond the run, so the scanner never holds a
// reference to a stream that has gone.
tv_input runInput;

// Runs the parser over runInput and resets the scanner, whatever the parser's result.
int16_t runParser() {
  yyin = &runInput;
  int16_t result = static_cast<int16_t>(yyparse());
  yy_init = 1;
  yy_start = 0;
  yyrestart(yyin);
  // A parse that stopped inside a range leaves nothing behind for the next one.
  tv_tagStackClear();
  tv_tagArgsRelease();
  return result;
}

void beginRun(int16_t mode) {
  parse_mode = mode;
  lnr = 1;
  cnr = 0;
  cmnt_level = 0;
  runInput = tv_input{};
}

}  // namespace

void tv_init() { initStrLists(); }

int16_t tv_parse(const char* filename, int16_t mode) {
  beginRun(mode);
  std::FILE* f = filename ? std::fopen(filename, "r") : nullptr;
  if (!f) {
    tv_error("Could not open file");
    return -1;
  }
  runInput.file = f;
  int16_t result = runParser();
  std::fclose(f);
  runInput.file = nullptr;
  runInput.ended = true;
  return result;
}

int16_t tv_parseBuffer(const char* data, std::size_t length, int16_t mode) {
  beginRun(mode);
  runInput.mem = data ? data : "";
  runInput.memLen = data ? length : 0;
  int16_t result = runParser();
  runInput.mem = nullptr;
  runInput.ended = true;
  return result;
}

void tv_exit() {
  yy_delete_buffer(yy_current_buffer);
  freeStrLists();
  tv_tokRelease();
}

int16_t tv_error(const char* msg) { return na_parseError(lnr, cnr, msg); }

int16_t yyerror(const char* s) { return tv_error(s); }

}  // namespace tav
