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

#include "reader.h"
#include "wrap.h"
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
[[gnu::flatten]] int yyparse(Reader* R);

// The generated parser asks for each token as yylex: the scanner's next token (unless the
// driver comparison's probe stands between them).
#ifndef yylex
#define yylex tv_nextToken
// The scanner gives the driver each token's symbol kind, worked out from the code by the
// driver's own translation where the scanner knows the code.
#define YYDIRECT_LEX_KIND(Kind) tv_nextKind(&yylval, R, Kind)
#endif

// A syntax error is reported with the tokens the grammar would have taken and the brackets
// still open, which the driver finds on its stack.
#define YYDIRECT_SYNTAX_ERROR(Tok, Kinds, N, Syms, Depth, Names) \
  tv_syntaxContext(R, Tok, Kinds, N, Syms, Depth, Names)

// Exactly 150 stack entries, never enlarged: the limit bounds the nesting of a file.
#define YYINITDEPTH 150
#define YYMAXDEPTH 150

// -NUMBER: 32-bit two's complement negation.
static int32_t neg32(int32_t v) { return tv_wrapNeg(v); }
// An octave keeps the low 16 bits of its number.
static int16_t low16(int32_t v) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v)));
}
%}

%define api.pure full
%parse-param {Reader* R}
%lex-param {R}
%define api.value.type {union TokenValue}
%define api.token.prefix {TOK_}
%expect 0

%token <num> NUMBER 258
%token <real> FLOAT 259
%token <str> STRING 260
%token <str> UNIT 261
%token RESERVED 262
%token <str> TAGNAME 263
%token <str> IDENT 264
%token <num> NOTENAME 265
%token <num> ABSDUR 266

/* A parse that is abandoned releases the token strings it still holds. */
%destructor { tv_tokFree(R, $$); } <str>

%start segment

%%

segment
  : '{' { tv_segmInit(R); } sequence_list '}'        { tv_segmExit(R); }
  | { tv_segmInit(R); } sequence                     { tv_segmExit(R); }
  ;

sequence_list
  : %empty
  | sequence
  | sequence_list ',' sequence
  ;

sequence
  : '[' { tv_seqInit(R); } symbol_list ']'           { tv_seqExit(R); }
  ;

symbol_list
  : %empty
  | symbol_list note                                { tv_seqAppendNote(R); }
  | symbol_list seq_tag
  | symbol_list chord                               { tv_seqAppendChord(R); }
  ;

note
  : note_octave '*' ABSDUR                          { tv_noteAbsDur(R, $3); }
  | note_denom
  | note_denom '.'                                  { tv_noteDot(R); }
  | note_denom '.' '.'                              { tv_noteDdot(R); }
  ;

note_denom
  : note_enum
  | note_enum '/' NUMBER                            { tv_noteDenom(R, $3); }
  ;

note_enum
  : note_octave
  | note_octave '*' NUMBER                          { tv_noteEnum(R, $3); }
  ;

note_octave
  : note_acc
  | note_acc NUMBER                                 { tv_noteOct(R, low16($2)); }
  | note_acc '+' NUMBER                             { tv_noteOct(R, low16($3)); }
  | note_acc '-' NUMBER                             { tv_noteOct(R, low16(neg32($3))); }
  ;

note_acc
  : note_name
  | note_acc '#'                                    { tv_noteAcc(R, 1); }
  | note_acc '&'                                    { tv_noteAcc(R, -1); }
  ;

note_name
  : NOTENAME                                        { tv_noteInit(R, $1); }
  | NOTENAME '<' NUMBER '>'                         { tv_noteInit(R, $1); }
  ;

chord
  : '{' { tv_chordInit(R); } voice_list '}'
  ;

voice_list
  : { tv_chordInitNote(R); } voice
  | voice_list ',' { tv_chordInitNote(R); } voice
  ;

voice
  : note { tv_chordAppendNote(R); } voice_tags
  | tag_head { tv_tagAdd(R); tv_tagEnd(R, false); } voice
  | tag_head '<' opt_args '>' { tv_tagAdd(R); tv_tagEnd(R, false); } voice
  | tag_head { tv_tagAdd(R); tv_tagRange(R); } '(' voice ')' { tv_tagEnd(R, true); } voice_tags
  | tag_head '<' opt_args '>' { tv_tagAdd(R); tv_tagRange(R); } '(' voice ')'
                                                    { tv_tagEnd(R, true); } voice_tags
  ;

voice_tags
  : %empty
  | voice_tags tag_head                             { tv_tagAdd(R); tv_tagEnd(R, false); }
  | voice_tags tag_head '<' opt_args '>' { tv_tagAdd(R); tv_tagRange(R); } '(' voice ')'
                                                    { tv_tagEnd(R, true); }
  ;

seq_tag
  : tag_head                                        { tv_tagAdd(R); tv_tagEnd(R, false); }
  | tag_head '<' opt_args '>'                       { tv_tagAdd(R); tv_tagEnd(R, false); }
  | tag_head { tv_tagAdd(R); tv_tagRange(R); } '(' symbol_list ')'
                                                    { tv_tagEnd(R, true); }
  | tag_head '<' opt_args '>' { tv_tagAdd(R); tv_tagRange(R); } '(' symbol_list ')'
                                                    { tv_tagEnd(R, true); }
  ;

tag_head
  : TAGNAME                                         { tv_tagStart(R, $1, 0); tv_tokFree(R, $1); }
  | TAGNAME ':' NUMBER                              { tv_tagStart(R, $1, $3); tv_tokFree(R, $1); }
  ;

tag_arg
  : NUMBER                                          { tv_tagIntArg(R, $1); }
  | NUMBER UNIT                                     { tv_tagIntArg(R, $1); tv_tagArgUnit(R, $2); tv_tokFree(R, $2); }
  | '-' NUMBER                                      { tv_tagIntArg(R, neg32($2)); }
  | '-' NUMBER UNIT                                 { tv_tagIntArg(R, neg32($2)); tv_tagArgUnit(R, $3); tv_tokFree(R, $3); }
  | '+' NUMBER                                      { tv_tagIntArg(R, $2); }
  | '+' NUMBER UNIT                                 { tv_tagIntArg(R, $2); tv_tagArgUnit(R, $3); tv_tokFree(R, $3); }
  | FLOAT                                           { tv_tagFloatArg(R, $1); }
  | FLOAT UNIT                                      { tv_tagFloatArg(R, $1); tv_tagArgUnit(R, $2); tv_tokFree(R, $2); }
  | '-' FLOAT                                       { tv_tagFloatArg(R, -$2); }
  | '-' FLOAT UNIT                                  { tv_tagFloatArg(R, -$2); tv_tagArgUnit(R, $3); tv_tokFree(R, $3); }
  | '+' FLOAT                                       { tv_tagFloatArg(R, $2); }
  | '+' FLOAT UNIT                                  { tv_tagFloatArg(R, $2); tv_tagArgUnit(R, $3); tv_tokFree(R, $3); }
  | STRING                                          { tv_tagStrArg(R, $1); tv_tokFree(R, $1); }
  ;

arg_list
  : tag_arg                                         { tv_tagAddArg(R, ""); }
  | IDENT '=' tag_arg                               { tv_tagAddArg(R, $1); tv_tokFree(R, $1); }
  | arg_list ',' tag_arg                            { tv_tagAddArg(R, ""); }
  | arg_list ',' IDENT '=' tag_arg                  { tv_tagAddArg(R, $3); tv_tokFree(R, $3); }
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
                  sameCode(TOK_ABSDUR, ABSDUR) && sameCode(TOK_YYerror, ABANDON),
              "token codes differ between scanner and grammar");

}  // namespace tav
