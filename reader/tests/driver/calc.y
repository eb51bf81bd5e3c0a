/* calc.y - a small grammar for the driver comparison that uses what the notation grammar does
   not: a non-pure parser under another prefix, values of nonterminals and of a mid-rule action,
   the default action $$ = $1, destructors of nonterminals, an initial action, YYACCEPT, YYABORT
   and YYERROR in actions (whose rule's symbols are not released), and stacks that bison grows
   from 5 entries to at most 12. */

%code requires {
// The harness: its record of what the parser did, the next token of its input (its code, and
// the value of a NUM or the text of a NAME), and the error report.
void calc_note(const char* what, long value);
int calc_next(int* num, const char** name);
void calcerror(const char* msg);
}

%{
#include <cstdlib>
#include <cstring>

#define YYINITDEPTH 5
#define YYMAXDEPTH 12

int calclex(void);
%}

%define api.prefix {calc}
%define parse.error simple

%union {
  int num;
  char* str;
}

%token <num> NUM 300
%token <str> NAME 301
%token ACCEPT 302 ABORT 303 FAIL 304
%type <num> list item

%destructor { calc_note("free", $$ ? static_cast<long>(std::strlen($$)) : -1); std::free($$); } <str>
%destructor { calc_note("drop", $$); } <num>

%initial-action { calc_note("init", 0); }

%%

input
  : list                      { calc_note("result", $1); }
  ;

list
  : %empty                    { $$ = 0; }
  | list item                 { $$ = $1 + $2; calc_note("sum", $$); }
  ;

item
  : NUM
  | NAME                      { $$ = static_cast<int>(std::strlen($1)); std::free($1); }
  | '(' { $<num>$ = 100; calc_note("open", $<num>$); } list ')'
                              { $$ = $<num>2 + $3; }
  | item '+' NUM              { $$ = $1 + $3; }
  | NUM ACCEPT                { $$ = 0; calc_note("accept", $1); YYACCEPT; }
  | NAME ABORT                { $$ = 0; calc_note("abort", 0); std::free($1); YYABORT; }
  | NUM FAIL                  { $$ = 0; calc_note("fail", $1); YYERROR; }
  | '-' NUM                   { $$ = -$2; }
  ;

%%

// Each parser gets its own scanner (compiled under its own name), filling its own lookahead.
int calclex(void) {
  int num = 0;
  const char* name = nullptr;
  int code = calc_next(&num, &name);
  if (code == NUM) calclval.num = num;
  if (code == NAME) calclval.str = strdup(name);
  return code;
}
