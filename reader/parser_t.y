/* parser_t.y - the grammar of notation files; its actions invoke the reader's operations. */

%code top {
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <climits>
// The C headers the generated code includes, so that its own inclusions below add nothing.
#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "scanner.h"
#include "tavro.h"
}

%{
// Everything the generator emits belongs to the reader and stays out of its clients' way.
namespace tav {

// The parser's two failures reach the error path in the reader's own words.
static const char* tv_parserText(const char* generatorText) {
  return std::strcmp(generatorText, "memory exhausted") == 0 ? "parser stack overflow"
                                                             : "parse error";
}
#define YY_(Msgid) tv_parserText(Msgid)

// The parse loop calls the scanner for every token and an operation for nearly every
// reduction; compiled into one body with them (when the reader is built as one unit),
// none of those calls costs a call.
[[gnu::flatten]] int yyparse();

// Exactly 150 stack entries, never enlarged: the limit bounds the nesting of a file.
#define YYINITDEPTH 150
#define YYMAXDEPTH 150

// -NUMBER: 32-bit two's complement negation.
static int32_t neg32(int32_t v) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(v));
}
// An octave keeps the low 16 bits of its number.
static int16_t low16(int32_t v) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v)));
}
%}

%define api.pure full
%define api.value.type {union YYSTYPE}
%define api.token.prefix {TOK_}
%expect 0

%token <num> NUMBER 258
%token <real> FLOAT 259
%token <str> STRING 260
%token <str> UNIT 261
%token RESERVED 262
%token <str> TAGNAME 263
%token <str> IDENT 264
%token <str> NOTENAME 265
%token <num> ABSDUR 266

/* A parse that is abandoned releases the token strings it still holds. */
%destructor { tv_tokFree($$); } <str>

%start segment

%%

segment
  : '{' { tv_segmInit(); } sequence_list '}'        { tv_segmExit(); }
  | { tv_segmInit(); } sequence                     { tv_segmExit(); }
  ;

sequence_list
  : %empty
  | sequence                                        { tv_segmAppendSeq(); }
  | sequence_list ',' sequence                      { tv_segmAppendSeq(); }
  ;

sequence
  : '[' { tv_seqInit(); } symbol_list ']'           { tv_seqExit(); }
  ;

symbol_list
  : %empty
  | symbol_list note                                { tv_seqAppendNote(); }
  | symbol_list seq_tag
  | symbol_list chord                               { tv_seqAppendChord(); }
  ;

note
  : note_octave '*' ABSDUR                          { tv_noteAbsDur($3); }
  | note_denom
  | note_denom '.'                                  { tv_noteDot(); }
  | note_denom '.' '.'                              { tv_noteDdot(); }
  ;

note_denom
  : note_enum
  | note_enum '/' NUMBER                            { tv_noteDenom($3); }
  ;

note_enum
  : note_octave
  | note_octave '*' NUMBER                          { tv_noteEnum($3); }
  ;

note_octave
  : note_acc
  | note_acc NUMBER                                 { tv_noteOct(low16($2)); }
  | note_acc '+' NUMBER                             { tv_noteOct(low16($3)); }
  | note_acc '-' NUMBER                             { tv_noteOct(low16(neg32($3))); }
  ;

note_acc
  : note_name
  | note_acc '#'                                    { tv_noteAcc(1); }
  | note_acc '&'                                    { tv_noteAcc(-1); }
  ;

note_name
  : NOTENAME                                        { tv_noteInit($1); tv_tokFree($1); }
  | NOTENAME '<' NUMBER '>'                         { tv_noteInit($1); tv_tokFree($1); }
  ;

chord
  : '{' { tv_chordInit(); } voice_list '}'
  ;

voice_list
  : { tv_chordInitNote(); } voice
  | voice_list ',' { tv_chordInitNote(); } voice
  ;

voice
  : note { tv_chordAppendNote(); } voice_tags
  | tag_head { tv_tagAdd(); tv_tagEnd(); } voice
  | tag_head '<' opt_args '>' { tv_tagAdd(); tv_tagEnd(); } voice
  | tag_head { tv_tagAdd(); } '(' voice ')' { tv_tagEnd(); } voice_tags
  | tag_head '<' opt_args '>' { tv_tagAdd(); } '(' voice ')' { tv_tagEnd(); } voice_tags
  ;

voice_tags
  : %empty
  | voice_tags tag_head                             { tv_tagAdd(); tv_tagEnd(); }
  | voice_tags tag_head '<' opt_args '>' { tv_tagAdd(); } '(' voice ')'
                                                    { tv_tagEnd(); }
  ;

seq_tag
  : tag_head                                        { tv_tagAdd(); tv_tagEnd(); }
  | tag_head '<' opt_args '>'                       { tv_tagAdd(); tv_tagEnd(); }
  | tag_head { tv_tagAdd(); tv_tagRange(); } '(' symbol_list ')'
                                                    { tv_tagEnd(); }
  | tag_head '<' opt_args '>' { tv_tagAdd(); tv_tagRange(); } '(' symbol_list ')'
                                                    { tv_tagEnd(); }
  ;

tag_head
  : TAGNAME                                         { tv_tagStart($1, 0); tv_tokFree($1); }
  | TAGNAME ':' NUMBER                              { tv_tagStart($1, $3); tv_tokFree($1); }
  ;

tag_arg
  : NUMBER                                          { tv_tagIntArg($1); }
  | NUMBER UNIT                                     { tv_tagIntArg($1); tv_tagArgUnit($2); tv_tokFree($2); }
  | '-' NUMBER                                      { tv_tagIntArg(neg32($2)); }
  | '-' NUMBER UNIT                                 { tv_tagIntArg(neg32($2)); tv_tagArgUnit($3); tv_tokFree($3); }
  | '+' NUMBER                                      { tv_tagIntArg($2); }
  | '+' NUMBER UNIT                                 { tv_tagIntArg($2); tv_tagArgUnit($3); tv_tokFree($3); }
  | FLOAT                                           { tv_tagFloatArg($1); }
  | FLOAT UNIT                                      { tv_tagFloatArg($1); tv_tagArgUnit($2); tv_tokFree($2); }
  | '-' FLOAT                                       { tv_tagFloatArg(-$2); }
  | '-' FLOAT UNIT                                  { tv_tagFloatArg(-$2); tv_tagArgUnit($3); tv_tokFree($3); }
  | '+' FLOAT                                       { tv_tagFloatArg($2); }
  | '+' FLOAT UNIT                                  { tv_tagFloatArg($2); tv_tagArgUnit($3); tv_tokFree($3); }
  | STRING                                          { tv_tagStrArg($1); tv_tokFree($1); }
  ;

arg_list
  : tag_arg                                         { tv_tagAddArg(""); }
  | IDENT '=' tag_arg                               { tv_tagAddArg($1); tv_tokFree($1); }
  | arg_list ',' tag_arg                            { tv_tagAddArg(""); }
  | arg_list ',' IDENT '=' tag_arg                  { tv_tagAddArg($3); tv_tokFree($3); }
  ;

opt_args
  : %empty
  | arg_list
  ;

%%

// The scanner's token codes are the grammar's.
static constexpr bool sameCode(int grammar, int scanner) { return grammar == scanner; }
static_assert(sameCode(TOK_NUMBER, NUMBER) && sameCode(TOK_FLOAT, FLOAT) &&
                  sameCode(TOK_STRING, STRING) && sameCode(TOK_UNIT, UNIT) &&
                  sameCode(TOK_RESERVED, RESERVED) && sameCode(TOK_TAGNAME, TAGNAME) &&
                  sameCode(TOK_IDENT, IDENT) && sameCode(TOK_NOTENAME, NOTENAME) &&
                  sameCode(TOK_ABSDUR, ABSDUR),
              "token codes differ between scanner and grammar");

}  // namespace tav
