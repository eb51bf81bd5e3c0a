/* parser_t.cpp - the grammar's parser: a direct-coded LALR(1) driver that
   gen_driver.py wrote from the tables and code bison wrote for the grammar. */

/* Identify Bison output, and Bison version.  */
#define YYBISON 30802

/* Bison version string.  */
#define YYBISON_VERSION "3.8.2"

/* Skeleton name.  */
#define YYSKELETON_NAME "tools/driver-gen/direct.m4"

/* Pure parsers.  */
#define YYPURE 2

/* "%code top" blocks.  */
#line 3 "reader/parser_t.y"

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

#line 34 "reader/parser_t.cpp"


/* First part of user prologue.  */
#line 19 "reader/parser_t.y"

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

#line 80 "reader/parser_t.cpp"

# ifndef YY_CAST
#  ifdef __cplusplus
#   define YY_CAST(Type, Val) static_cast<Type> (Val)
#   define YY_REINTERPRET_CAST(Type, Val) reinterpret_cast<Type> (Val)
#  else
#   define YY_CAST(Type, Val) ((Type) (Val))
#   define YY_REINTERPRET_CAST(Type, Val) ((Type) (Val))
#  endif
# endif
# ifndef YY_NULLPTR
#  if defined __cplusplus
#   if 201103L <= __cplusplus
#    define YY_NULLPTR nullptr
#   else
#    define YY_NULLPTR 0
#   endif
#  else
#   define YY_NULLPTR ((void*)0)
#  endif
# endif
/* Debug traces.  */
#ifndef YYDEBUG
# define YYDEBUG 0
#endif
#if YYDEBUG
extern int yydebug;
#endif

/* Token kinds.  */
#ifndef YYTOKENTYPE
# define YYTOKENTYPE
  enum yytokentype
  {
    TOK_YYEMPTY = -2,
    TOK_YYEOF = 0,                 /* "end of file"  */
    TOK_YYerror = 256,             /* error  */
    TOK_YYUNDEF = 267,             /* "invalid token"  */
    TOK_NUMBER = 258,              /* NUMBER  */
    TOK_FLOAT = 259,               /* FLOAT  */
    TOK_STRING = 260,              /* STRING  */
    TOK_UNIT = 261,                /* UNIT  */
    TOK_RESERVED = 262,            /* RESERVED  */
    TOK_TAGNAME = 263,             /* TAGNAME  */
    TOK_IDENT = 264,               /* IDENT  */
    TOK_NOTENAME = 265,            /* NOTENAME  */
    TOK_ABSDUR = 266               /* ABSDUR  */
  };
  typedef enum yytokentype yytoken_kind_t;
#endif

/* Value type.  */
#if ! defined YYSTYPE && ! defined YYSTYPE_IS_DECLARED
typedef union TokenValue YYSTYPE;
# define YYSTYPE_IS_TRIVIAL 1
# define YYSTYPE_IS_DECLARED 1
#endif



int yyparse (Reader* R);

/* Symbol kind.  */
enum yysymbol_kind_t
{
  YYSYMBOL_YYEMPTY = -2,
  YYSYMBOL_YYEOF = 0,                      /* "end of file"  */
  YYSYMBOL_YYerror = 1,                    /* error  */
  YYSYMBOL_YYUNDEF = 2,                    /* "invalid token"  */
  YYSYMBOL_NUMBER = 3,                     /* NUMBER  */
  YYSYMBOL_FLOAT = 4,                      /* FLOAT  */
  YYSYMBOL_STRING = 5,                     /* STRING  */
  YYSYMBOL_UNIT = 6,                       /* UNIT  */
  YYSYMBOL_RESERVED = 7,                   /* RESERVED  */
  YYSYMBOL_TAGNAME = 8,                    /* TAGNAME  */
  YYSYMBOL_IDENT = 9,                      /* IDENT  */
  YYSYMBOL_NOTENAME = 10,                  /* NOTENAME  */
  YYSYMBOL_ABSDUR = 11,                    /* ABSDUR  */
  YYSYMBOL_12_ = 12,                       /* '{'  */
  YYSYMBOL_13_ = 13,                       /* '}'  */
  YYSYMBOL_14_ = 14,                       /* ','  */
  YYSYMBOL_15_ = 15,                       /* '['  */
  YYSYMBOL_16_ = 16,                       /* ']'  */
  YYSYMBOL_17_ = 17,                       /* '*'  */
  YYSYMBOL_18_ = 18,                       /* '.'  */
  YYSYMBOL_19_ = 19,                       /* '/'  */
  YYSYMBOL_20_ = 20,                       /* '+'  */
  YYSYMBOL_21_ = 21,                       /* '-'  */
  YYSYMBOL_22_ = 22,                       /* '#'  */
  YYSYMBOL_23_ = 23,                       /* '&'  */
  YYSYMBOL_24_ = 24,                       /* '<'  */
  YYSYMBOL_25_ = 25,                       /* '>'  */
  YYSYMBOL_26_ = 26,                       /* '('  */
  YYSYMBOL_27_ = 27,                       /* ')'  */
  YYSYMBOL_28_ = 28,                       /* ':'  */
  YYSYMBOL_29_ = 29,                       /* '='  */
  YYSYMBOL_YYACCEPT = 30,                  /* $accept  */
  YYSYMBOL_segment = 31,                   /* segment  */
  YYSYMBOL_32_1 = 32,                      /* $@1  */
  YYSYMBOL_33_2 = 33,                      /* $@2  */
  YYSYMBOL_sequence_list = 34,             /* sequence_list  */
  YYSYMBOL_sequence = 35,                  /* sequence  */
  YYSYMBOL_36_3 = 36,                      /* $@3  */
  YYSYMBOL_symbol_list = 37,               /* symbol_list  */
  YYSYMBOL_note = 38,                      /* note  */
  YYSYMBOL_note_denom = 39,                /* note_denom  */
  YYSYMBOL_note_enum = 40,                 /* note_enum  */
  YYSYMBOL_note_octave = 41,               /* note_octave  */
  YYSYMBOL_note_acc = 42,                  /* note_acc  */
  YYSYMBOL_note_name = 43,                 /* note_name  */
  YYSYMBOL_chord = 44,                     /* chord  */
  YYSYMBOL_45_4 = 45,                      /* $@4  */
  YYSYMBOL_voice_list = 46,                /* voice_list  */
  YYSYMBOL_47_5 = 47,                      /* $@5  */
  YYSYMBOL_48_6 = 48,                      /* $@6  */
  YYSYMBOL_voice = 49,                     /* voice  */
  YYSYMBOL_50_7 = 50,                      /* $@7  */
  YYSYMBOL_51_8 = 51,                      /* $@8  */
  YYSYMBOL_52_9 = 52,                      /* $@9  */
  YYSYMBOL_53_10 = 53,                     /* $@10  */
  YYSYMBOL_54_11 = 54,                     /* $@11  */
  YYSYMBOL_55_12 = 55,                     /* $@12  */
  YYSYMBOL_56_13 = 56,                     /* $@13  */
  YYSYMBOL_voice_tags = 57,                /* voice_tags  */
  YYSYMBOL_58_14 = 58,                     /* $@14  */
  YYSYMBOL_seq_tag = 59,                   /* seq_tag  */
  YYSYMBOL_60_15 = 60,                     /* $@15  */
  YYSYMBOL_61_16 = 61,                     /* $@16  */
  YYSYMBOL_tag_head = 62,                  /* tag_head  */
  YYSYMBOL_tag_arg = 63,                   /* tag_arg  */
  YYSYMBOL_arg_list = 64,                  /* arg_list  */
  YYSYMBOL_opt_args = 65                   /* opt_args  */
};
typedef enum yysymbol_kind_t yysymbol_kind_t;



#ifdef short
# undef short
#endif

/* On compilers that do not define __PTRDIFF_MAX__ etc., make sure
   <limits.h> and (if available) <stdint.h> are included
   so that the code can choose integer types of a good width.  */

#ifndef __PTRDIFF_MAX__
# include <limits.h> /* INFRINGES ON USER NAME SPACE */
# if defined __STDC_VERSION__ && 199901 <= __STDC_VERSION__
#  include <stdint.h> /* INFRINGES ON USER NAME SPACE */
#  define YY_STDINT_H
# endif
#endif

/* Narrow types that promote to a signed type and that can represent a
   signed or unsigned integer of at least N bits.  In tables they can
   save space and decrease cache pressure.  Promoting to a signed type
   helps avoid bugs in integer arithmetic.  */

#ifdef __INT_LEAST8_MAX__
typedef __INT_LEAST8_TYPE__ yytype_int8;
#elif defined YY_STDINT_H
typedef int_least8_t yytype_int8;
#else
typedef signed char yytype_int8;
#endif

#ifdef __INT_LEAST16_MAX__
typedef __INT_LEAST16_TYPE__ yytype_int16;
#elif defined YY_STDINT_H
typedef int_least16_t yytype_int16;
#else
typedef short yytype_int16;
#endif

/* Work around bug in HP-UX 11.23, which defines these macros
   incorrectly for preprocessor constants.  This workaround can likely
   be removed in 2023, as HPE has promised support for HP-UX 11.23
   (aka HP-UX 11i v2) only through the end of 2022; see Table 2 of
   <https://h20195.www2.hpe.com/V2/getpdf.aspx/4AA4-7673ENW.pdf>.  */
#ifdef __hpux
# undef UINT_LEAST8_MAX
# undef UINT_LEAST16_MAX
# define UINT_LEAST8_MAX 255
# define UINT_LEAST16_MAX 65535
#endif

#if defined __UINT_LEAST8_MAX__ && __UINT_LEAST8_MAX__ <= __INT_MAX__
typedef __UINT_LEAST8_TYPE__ yytype_uint8;
#elif (!defined __UINT_LEAST8_MAX__ && defined YY_STDINT_H \
       && UINT_LEAST8_MAX <= INT_MAX)
typedef uint_least8_t yytype_uint8;
#elif !defined __UINT_LEAST8_MAX__ && UCHAR_MAX <= INT_MAX
typedef unsigned char yytype_uint8;
#else
typedef short yytype_uint8;
#endif

#if defined __UINT_LEAST16_MAX__ && __UINT_LEAST16_MAX__ <= __INT_MAX__
typedef __UINT_LEAST16_TYPE__ yytype_uint16;
#elif (!defined __UINT_LEAST16_MAX__ && defined YY_STDINT_H \
       && UINT_LEAST16_MAX <= INT_MAX)
typedef uint_least16_t yytype_uint16;
#elif !defined __UINT_LEAST16_MAX__ && USHRT_MAX <= INT_MAX
typedef unsigned short yytype_uint16;
#else
typedef int yytype_uint16;
#endif
#ifndef YYPTRDIFF_T
# if defined __PTRDIFF_TYPE__ && defined __PTRDIFF_MAX__
#  define YYPTRDIFF_T __PTRDIFF_TYPE__
#  define YYPTRDIFF_MAXIMUM __PTRDIFF_MAX__
# elif defined PTRDIFF_MAX
#  ifndef ptrdiff_t
#   include <stddef.h> /* INFRINGES ON USER NAME SPACE */
#  endif
#  define YYPTRDIFF_T ptrdiff_t
#  define YYPTRDIFF_MAXIMUM PTRDIFF_MAX
# else
#  define YYPTRDIFF_T long
#  define YYPTRDIFF_MAXIMUM LONG_MAX
# endif
#endif

#ifndef YYSIZE_T
# ifdef __SIZE_TYPE__
#  define YYSIZE_T __SIZE_TYPE__
# elif defined size_t
#  define YYSIZE_T size_t
# elif defined __STDC_VERSION__ && 199901 <= __STDC_VERSION__
#  include <stddef.h> /* INFRINGES ON USER NAME SPACE */
#  define YYSIZE_T size_t
# else
#  define YYSIZE_T unsigned
# endif
#endif

#define YYSIZE_MAXIMUM                                  \
  YY_CAST (YYPTRDIFF_T,                                 \
           (YYPTRDIFF_MAXIMUM < YY_CAST (YYSIZE_T, -1)  \
            ? YYPTRDIFF_MAXIMUM                         \
            : YY_CAST (YYSIZE_T, -1)))

#define YYSIZEOF(X) YY_CAST (YYPTRDIFF_T, sizeof (X))

#ifndef YY_ATTRIBUTE_PURE
# if defined __GNUC__ && 2 < __GNUC__ + (96 <= __GNUC_MINOR__)
#  define YY_ATTRIBUTE_PURE __attribute__ ((__pure__))
# else
#  define YY_ATTRIBUTE_PURE
# endif
#endif

#ifndef YY_ATTRIBUTE_UNUSED
# if defined __GNUC__ && 2 < __GNUC__ + (7 <= __GNUC_MINOR__)
#  define YY_ATTRIBUTE_UNUSED __attribute__ ((__unused__))
# else
#  define YY_ATTRIBUTE_UNUSED
# endif
#endif

/* Suppress unused-variable warnings by "using" E.  */
#if ! defined lint || defined __GNUC__
# define YY_USE(E) ((void) (E))
#else
# define YY_USE(E) /* empty */
#endif

/* Suppress an incorrect diagnostic about yylval being uninitialized.  */
#if defined __GNUC__ && ! defined __ICC && 406 <= __GNUC__ * 100 + __GNUC_MINOR__
# if __GNUC__ * 100 + __GNUC_MINOR__ < 407
#  define YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN                           \
    _Pragma ("GCC diagnostic push")                                     \
    _Pragma ("GCC diagnostic ignored \"-Wuninitialized\"")
# else
#  define YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN                           \
    _Pragma ("GCC diagnostic push")                                     \
    _Pragma ("GCC diagnostic ignored \"-Wuninitialized\"")              \
    _Pragma ("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
# endif
# define YY_IGNORE_MAYBE_UNINITIALIZED_END      \
    _Pragma ("GCC diagnostic pop")
#else
# define YY_INITIAL_VALUE(Value) Value
#endif
#ifndef YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
# define YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
# define YY_IGNORE_MAYBE_UNINITIALIZED_END
#endif
#ifndef YY_INITIAL_VALUE
# define YY_INITIAL_VALUE(Value) /* Nothing. */
#endif

#if defined __cplusplus && defined __GNUC__ && ! defined __ICC && 6 <= __GNUC__
# define YY_IGNORE_USELESS_CAST_BEGIN                          \
    _Pragma ("GCC diagnostic push")                            \
    _Pragma ("GCC diagnostic ignored \"-Wuseless-cast\"")
# define YY_IGNORE_USELESS_CAST_END            \
    _Pragma ("GCC diagnostic pop")
#endif
#ifndef YY_IGNORE_USELESS_CAST_BEGIN
# define YY_IGNORE_USELESS_CAST_BEGIN
# define YY_IGNORE_USELESS_CAST_END
#endif


#ifndef YY_
# define YY_(Msgid) Msgid
#endif
#define YY_SYMBOL_PRINT(Title, Kind, Value, Location)
/*-----------------------------------------------.
| Release the memory associated to this symbol.  |
`-----------------------------------------------*/

static void
yydestruct (const char *yymsg,
            yysymbol_kind_t yykind, YYSTYPE *yyvaluep, Reader* R)
{
  YY_USE (yyvaluep);
  YY_USE (R);
  if (!yymsg)
    yymsg = "Deleting";
  YY_SYMBOL_PRINT (yymsg, yykind, yyvaluep, yylocationp);

  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  switch (yykind)
    {
    case YYSYMBOL_STRING: /* STRING  */
#line 79 "reader/parser_t.y"
            { tv_tokFree(R, ((*yyvaluep).str)); }
#line 410 "reader/parser_t.cpp"
        break;

    case YYSYMBOL_UNIT: /* UNIT  */
#line 79 "reader/parser_t.y"
            { tv_tokFree(R, ((*yyvaluep).str)); }
#line 416 "reader/parser_t.cpp"
        break;

    case YYSYMBOL_TAGNAME: /* TAGNAME  */
#line 79 "reader/parser_t.y"
            { tv_tokFree(R, ((*yyvaluep).str)); }
#line 422 "reader/parser_t.cpp"
        break;

    case YYSYMBOL_IDENT: /* IDENT  */
#line 79 "reader/parser_t.y"
            { tv_tokFree(R, ((*yyvaluep).str)); }
#line 428 "reader/parser_t.cpp"
        break;

      default:
        break;
    }
  YY_IGNORE_MAYBE_UNINITIALIZED_END
}

/* The stacks hold as many entries as yacc.c's could grow to, so that an
   overflow is reported at the same push. */
#ifndef YYINITDEPTH
# define YYINITDEPTH 200
#endif
#ifndef YYMAXDEPTH
# define YYMAXDEPTH 10000
#endif
#ifdef yyoverflow
# error "the direct-coded parser does not support yyoverflow"
#endif
#if !defined __cplusplus || (defined YYSTYPE_IS_TRIVIAL && YYSTYPE_IS_TRIVIAL)
# define YYDIRECT_DEPTH (YYINITDEPTH < YYMAXDEPTH ? YYMAXDEPTH : YYINITDEPTH)
#else
# define YYDIRECT_DEPTH YYINITDEPTH
#endif
#if YYDEBUG
int yydebug;
#endif
/* A switch whose cases cover every value that can occur. */
#if defined __GNUC__ || defined __clang__
# define YYDIRECT_NOT_REACHED __builtin_unreachable ()
#else
# define YYDIRECT_NOT_REACHED goto yyerrlab
#endif
/* Jumps through label addresses, where the compiler has them. */
#if !defined YYDIRECT_COMPUTED_GOTO && defined __GNUC__ && !defined __wasm__
# define YYDIRECT_COMPUTED_GOTO 1
#endif

/* Stored state numbers. */
typedef yytype_int8 yy_state_t;

/* Symbol kind of each token code up to 267. */
static const yytype_int8 yytranslate[] =
{
     0,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,   22,    2,    2,   23,    2,
    26,   27,   17,   20,   14,   21,   18,   19,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,   28,    2,
    24,   29,   25,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,   15,    2,   16,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,   12,    2,   13,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    2,    2,    2,    2,
     2,    2,    2,    2,    2,    2,    1,    2,    3,    4,
     5,    6,    7,    8,    9,   10,   11,    2
};
#ifdef YYDIRECT_LEX_KIND
/* The symbol kind of the scanner's token code yychar: the end of input for a
   negative one, an invalid token beyond the table. Where the grammar defines
   YYDIRECT_LEX_KIND (KIND), the driver reads the lookahead's kind through it,
   and the scanner applies KIND, this function, to the code it returns. */
static int
yydirect_kind (int yychar)
{
  return YY_CAST (unsigned, yychar) <= 267 ? yytranslate[yychar]
         : yychar < 0 ? 0 : 2;
}
#endif
/* Symbol kind of the symbol that leads into each state, for yydestruct. */
static const yytype_int8 yystos[] =
{
     0,   12,   31,   33,   32,    0,   15,   35,   34,   35,
    36,   13,   14,   37,   35,    8,   10,   12,   16,   38,
    39,   40,   41,   42,   43,   44,   59,   62,   28,   24,
    45,   18,   19,   17,    3,   20,   21,   22,   23,   24,
    60,    3,    3,   46,   47,   18,    3,    3,   11,    3,
     3,    3,    4,    5,    9,   20,   21,   63,   64,   65,
    26,   25,   13,   14,   38,   49,   62,    6,    6,   29,
     3,    4,    3,    4,   14,   25,   37,   48,   50,   24,
    51,   53,   63,    6,    6,    6,    6,    9,   63,   61,
    27,   49,   57,   65,   49,   26,   29,   26,   62,   25,
    49,   63,   37,   24,   52,   55,   27,   27,   65,   49,
    26,   54,   25,   49,   57,   58,   27,   26,   56,   49,
    57,   27
};
#ifdef YYDIRECT_SYNTAX_ERROR
/* For the report of a syntax error: bison's compressed tables, read the way
   yacc.c reads them. */
#define YYDIRECT_NTOKENS 30
/* How far from the top the depth where the lookahead was read is looked for. */
#define YYDIRECT_REPLAY_REACH 40
/* yypact of yacc.c. */
static const yytype_int8 yydirect_pact[] =
{
     0,  -78,   22,   33,   33,  -78,  -78,  -78,   43,  -78,
   -78,  -78,   33,   62,  -78,   32,   47,  -78,  -78,  -78,
    55,   46,   60,    4,  -78,  -78,  -78,  -16,   77,   78,
   -78,   64,   80,    8,  -78,   81,   82,  -78,  -78,   34,
    61,  -78,   66,   45,   13,  -78,  -78,  -78,  -78,  -78,
   -78,   86,   87,  -78,   57,   63,   72,  -78,   74,   69,
   -78,  -78,  -78,  -78,  -78,  -78,   23,  -78,  -78,   48,
    89,   90,   91,   92,   41,   73,    5,   13,  -78,   34,
    13,   76,  -78,  -78,  -78,  -78,  -78,   71,  -78,   79,
   -78,  -78,   95,   83,  -78,   13,   48,  -78,   85,   84,
    88,  -78,    6,   34,   13,   93,  -78,  -78,   96,  -78,
    13,  -78,  -78,   97,   95,   94,  -78,   13,  -78,   98,
    95,  -78
};
/* yydefact of yacc.c. */
static const yytype_int8 yydirect_defact[] =
{
     4,    2,    0,    0,    6,    1,    9,    5,    0,    7,
    11,    3,    0,    0,    8,   60,   30,   32,   10,   12,
    16,   19,   21,   23,   27,   14,   13,   54,    0,    0,
    34,   17,    0,    0,   24,    0,    0,   28,   29,   79,
     0,   61,    0,    0,    0,   18,   20,   22,   15,   25,
    26,   62,   68,   74,    0,    0,    0,   75,   80,    0,
    11,   31,   33,   36,   38,   35,   40,   63,   69,    0,
    66,   72,   64,   70,    0,   55,    0,    0,   50,   79,
     0,    0,   76,   67,   73,   65,   71,    0,   77,    0,
    57,   37,   39,    0,   41,    0,    0,   11,   51,   42,
     0,   78,    0,   79,    0,    0,   45,   59,    0,   43,
     0,   50,   52,    0,   46,    0,   48,    0,   50,    0,
    49,   53
};
/* yypgoto of yacc.c. */
static const yytype_int8 yydirect_pgoto[] =
{
   -78,  -78,  -78,  -78,  -78,   24,  -78,  -57,  -12,  -78,
   -78,  -78,  -78,  -78,  -78,  -78,  -78,  -78,  -78,  -75,
   -78,  -78,  -78,  -78,  -78,  -78,  -78,  -77,  -78,  -78,
   -78,  -78,  -13,  -65,  -78,  -73
};
/* yydefgoto of yacc.c. */
static const yytype_int8 yydirect_defgoto[] =
{
     0,    2,    4,    3,    8,    7,   10,   13,   64,   20,
    21,   22,   23,   24,   25,   30,   43,   44,   77,   65,
    78,   80,  104,   81,  111,  105,  118,   92,  115,   26,
    40,   89,   66,   57,   58,   59
};
/* yytable of yacc.c. */
static const yytype_int8 yydirect_table[] =
{
    27,   19,   91,   76,   82,   94,   93,   34,   39,   88,
   -56,   47,    1,   15,   15,   16,   16,   17,   17,   48,
   100,   15,    5,   16,   35,   36,   37,   38,    9,  109,
   108,  101,   90,  107,  114,  113,   14,   51,   52,   53,
   102,  120,  119,   54,   51,   52,   53,   79,    6,  -44,
    87,   51,   52,   53,   55,   56,   11,   12,   62,   63,
    28,   55,   56,   27,   19,   32,   70,   71,   55,   56,
    15,   29,   16,   31,   17,   72,   73,   33,   18,   98,
    41,   42,   45,   46,   49,   50,   69,   60,   74,   27,
    19,   61,   67,   68,   75,   83,   84,   85,   86,  -58,
    96,   98,   95,   15,    0,   97,    0,   98,   99,  103,
   -47,    0,    0,    0,    0,  106,    0,    0,    0,  110,
   117,  112,    0,    0,  116,  121
};
/* yycheck of yacc.c. */
static const yytype_int8 yydirect_check[] =
{
    13,   13,   77,   60,   69,   80,   79,    3,   24,   74,
    26,    3,   12,    8,    8,   10,   10,   12,   12,   11,
    95,    8,    0,   10,   20,   21,   22,   23,    4,  104,
   103,   96,   27,   27,  111,  110,   12,    3,    4,    5,
    97,  118,  117,    9,    3,    4,    5,   24,   15,   26,
     9,    3,    4,    5,   20,   21,   13,   14,   13,   14,
    28,   20,   21,   76,   76,   19,    3,    4,   20,   21,
     8,   24,   10,   18,   12,    3,    4,   17,   16,   92,
     3,    3,   18,    3,    3,    3,   29,   26,   14,  102,
   102,   25,    6,    6,   25,    6,    6,    6,    6,   26,
    29,  114,   26,    8,   -1,   26,   -1,  120,   25,   24,
    26,   -1,   -1,   -1,   -1,   27,   -1,   -1,   -1,   26,
    26,   25,   -1,   -1,   27,   27
};
/* yyr1 of yacc.c. */
static const yytype_int8 yydirect_r1[] =
{
     0,   30,   32,   31,   33,   31,   34,   34,   34,   36,
    35,   37,   37,   37,   37,   38,   38,   38,   38,   39,
    39,   40,   40,   41,   41,   41,   41,   42,   42,   42,
    43,   43,   45,   44,   47,   46,   48,   46,   50,   49,
    51,   49,   52,   49,   53,   54,   49,   55,   56,   49,
    57,   57,   58,   57,   59,   59,   60,   59,   61,   59,
    62,   62,   63,   63,   63,   63,   63,   63,   63,   63,
    63,   63,   63,   63,   63,   64,   64,   64,   64,   65,
    65
};
/* yyr2 of yacc.c. */
static const yytype_int8 yydirect_r2[] =
{
     0,    2,    0,    4,    0,    2,    0,    1,    3,    0,
     4,    0,    2,    2,    2,    3,    1,    2,    3,    1,
     3,    1,    3,    1,    2,    3,    3,    1,    2,    2,
     1,    4,    0,    4,    0,    2,    0,    4,    0,    3,
     0,    3,    0,    6,    0,    0,    7,    0,    0,   10,
     0,    2,    0,    9,    1,    4,    0,    5,    0,    8,
     1,    3,    1,    2,    2,    3,    2,    3,    1,    2,
     2,    3,    2,    3,    1,    1,    3,    3,    5,    0,
     1
};
/* The state of each row of the dispatch table. */
static const yytype_int8 yydirect_rowstate[] =
{
     0,    2,    3,    4,    8,   12,   13,   15,   16,   20,
    21,   22,   23,   27,   28,   29,   31,   32,   33,   35,
    36,   39,   40,   42,   43,   44,   51,   52,   54,   55,
    56,   58,   59,   66,   69,   70,   71,   72,   73,   74,
    75,   76,   77,   79,   80,   81,   87,   89,   92,   93,
    95,   96,   98,   99,  100,  102,  103,  104,  105,  108,
   110,  113,  114,  115,  117,  119,  120
};
/* The names of the symbols, as bison writes them. */
static const char *const yydirect_tname[] =
{
  "\"end of file\"",
  "error",
  "\"invalid token\"",
  "NUMBER",
  "FLOAT",
  "STRING",
  "UNIT",
  "RESERVED",
  "TAGNAME",
  "IDENT",
  "NOTENAME",
  "ABSDUR",
  "'{'",
  "'}'",
  "','",
  "'['",
  "']'",
  "'*'",
  "'.'",
  "'/'",
  "'+'",
  "'-'",
  "'#'",
  "'&'",
  "'<'",
  "'>'",
  "'('",
  "')'",
  "':'",
  "'='",
  "$accept",
  "segment",
  "$@1",
  "$@2",
  "sequence_list",
  "sequence",
  "$@3",
  "symbol_list",
  "note",
  "note_denom",
  "note_enum",
  "note_octave",
  "note_acc",
  "note_name",
  "chord",
  "$@4",
  "voice_list",
  "$@5",
  "$@6",
  "voice",
  "$@7",
  "$@8",
  "$@9",
  "$@10",
  "$@11",
  "$@12",
  "$@13",
  "voice_tags",
  "$@14",
  "seq_tag",
  "$@15",
  "$@16",
  "tag_head",
  "tag_arg",
  "arg_list",
  "opt_args",
};

/* What state yys does with token kind yyt: a shift (the new state), the reduction of rule r
   (-r), or 0 for an error. */
static int
yydirect_action (int yys, int yyt)
{
  int yyn = yydirect_pact[yys];
  if (yyn != -78)
    {
      yyn += yyt;
      if (0 <= yyn && yyn <= 125 && yydirect_check[yyn] == yyt)
        {
          yyn = yydirect_table[yyn];
          return yyn == -59 ? 0 : yyn;
        }
    }
  return -yydirect_defact[yys];
}

static int
yydirect_goto (int yyu, int yylhs)
{
  int yyi = yydirect_pgoto[yylhs - YYDIRECT_NTOKENS] + yyu;
  if (0 <= yyi && yyi <= 125 && yydirect_check[yyi] == yyu)
    return yydirect_table[yyi];
  return yydirect_defgoto[yylhs - YYDIRECT_NTOKENS];
}

/* 1 when the stack yyss[0..yytop] (a copy: it is changed) takes token kind yyt: reductions
   until a shift (1) or an error (0). The final state is entered by shifting the end. */
static int
yydirect_takes (yy_state_t *yyss, YYPTRDIFF_T yytop, int yyt)
{
  int yysteps;
  for (yysteps = 0; yysteps < 4 * YYDIRECT_DEPTH; ++yysteps)
    {
      int yya = yydirect_action (yyss[yytop], yyt);
      if (yya > 0)
        return 1;
      if (yya == 0)
        return 0;
      yytop -= yydirect_r2[-yya];
      if (yytop < 0 || yytop + 1 >= YYDIRECT_DEPTH)
        return 0;
      yyss[yytop + 1] = YY_CAST (yy_state_t,
                                 yydirect_goto (yyss[yytop], yydirect_r1[-yya]));
      ++yytop;
    }
  return 0;
}

/* Replays from state yysread, read with the top at yydread, the reductions that yyerr
   causes, judging each token in the first state where it would part from yyerr (yyverdict:
   -1 undecided, 0 no, 1 yes). 1 when the replay ends where the parse stands, yyss[0..yytop]. */
static int
yydirect_replay (const yy_state_t *yyss, YYPTRDIFF_T yytop, int yysread,
                 YYPTRDIFF_T yydread, int yyerr, signed char *yyverdict)
{
  yy_state_t yyvs[YYDIRECT_DEPTH];
  yy_state_t yytry[YYDIRECT_DEPTH];
  YYPTRDIFF_T yyvtop = yydread, yyi;
  int yyt, yysteps;
  if (yydread < 0 || yydread >= YYDIRECT_DEPTH)
    return 0;
  for (yyi = 0; yyi <= (yytop > yydread ? yytop : yydread); ++yyi)
    yyvs[yyi] = yyss[yyi];
  yyvs[yydread] = YY_CAST (yy_state_t, yysread);
  for (yysteps = 0; yysteps < 4 * YYDIRECT_DEPTH; ++yysteps)
    {
      int yyst = yyvs[yyvtop];
      int yyea = yydirect_action (yyst, yyerr);
      for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
        {
          int yyta;
          if (yyverdict[yyt] >= 0)
            continue;
          yyta = yydirect_action (yyst, yyt);
          if (yyta == yyea)
            continue;
          if (yyta >= 0)
            yyverdict[yyt] = yyta > 0;
          else
            {
              for (yyi = 0; yyi <= yyvtop; ++yyi)
                yytry[yyi] = yyvs[yyi];
              yyverdict[yyt] = YY_CAST (signed char, yydirect_takes (yytry, yyvtop, yyt));
            }
        }
      if (yyea >= 0)
        break;
      yyvtop -= yydirect_r2[-yyea];
      if (yyvtop < 0 || yyvtop + 1 >= YYDIRECT_DEPTH)
        return 0;
      yyvs[yyvtop + 1] = YY_CAST (yy_state_t,
                                  yydirect_goto (yyvs[yyvtop], yydirect_r1[-yyea]));
      ++yyvtop;
    }
  return yyvtop == yytop && yyvs[yyvtop] == yyss[yytop];
}

/* The token kinds the parse would have taken instead of yyerr, in kind order, into yyout
   (room for YYDIRECT_NTOKENS); returns their number. yyss[0..yytop] is the stack where the
   error was found, and the lookahead was read in state yysread. The reductions made on yyerr
   since then are replayed from there, so that a default reduction does not hide the tokens
   that were acceptable before it; the depth at which it was read is not kept (that would
   cost a store per token), so the replay tries the depths near the top, nearest first, and
   takes the first that ends where the parse stands. Kept out of yyparse's body. */
#if defined __GNUC__
__attribute__ ((__noinline__, __cold__))
#endif
static int
yydirect_expected (const yy_state_t *yyss, YYPTRDIFF_T yytop, int yysread, int yyerr,
                   unsigned char *yyout)
{
  yy_state_t yytry[YYDIRECT_DEPTH];
  signed char yyverdict[YYDIRECT_NTOKENS];
  YYPTRDIFF_T yyi, yydelta;
  int yyt, yyn = 0, yyreplayed = 0;
  for (yydelta = 0; yydelta < 2 * YYDIRECT_REPLAY_REACH && !yyreplayed; ++yydelta)
    {
      /* 0, +1, -1, +2, -2, ...: a reduction that uncovers states lowers the top. */
      YYPTRDIFF_T yyd = yytop + (yydelta % 2 ? (yydelta + 1) / 2 : -(yydelta / 2));
      for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
        yyverdict[yyt] = yyt == yyerr || yyt == 1 || yyt == 2 ? 0 : -1;
      if (yyd >= 0 && 0 <= yytop && yytop < YYDIRECT_DEPTH)
        yyreplayed = yydirect_replay (yyss, yytop, yysread, yyd, yyerr, yyverdict);
    }
  if (!yyreplayed)
    for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
      yyverdict[yyt] = yyt == yyerr || yyt == 1 || yyt == 2 ? 0 : -1;
  for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
    {
      if (yyverdict[yyt] < 0 && 0 <= yytop && yytop < YYDIRECT_DEPTH)
        {
          for (yyi = 0; yyi <= yytop; ++yyi)
            yytry[yyi] = yyss[yyi];
          yyverdict[yyt] = YY_CAST (signed char, yydirect_takes (yytry, yytop, yyt));
        }
      if (yyverdict[yyt] > 0)
        yyout[yyn++] = YY_CAST (unsigned char, yyt);
    }
  return yyn;
}
#endif
#if !YYDIRECT_COMPUTED_GOTO
/* Goto on sequence from each state that can lie below it. */
static const yy_state_t yygoto35[] =
{
     0,    0,    0,    7,    9,    0,    0,    0,    0,    0,
     0,    0,   14,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0
};
/* Goto on symbol_list from each state that can lie below it. */
static const yy_state_t yygoto37[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    13,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    76,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,  102,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0
};
/* Goto on note from each state that can lie below it. */
static const yy_state_t yygoto38[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,   19,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,   64,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,   19,   64,    0,    0,
    64,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,   64,    0,    0,    0,    0,
     0,    0,   19,    0,   64,    0,    0,    0,    0,    0,
    64,    0,    0,    0,    0,    0,    0,   64,    0,    0,
     0,    0
};
/* Goto on voice from each state that can lie below it. */
static const yy_state_t yygoto49[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,   65,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,   91,    0,    0,
    94,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,  100,    0,    0,    0,    0,
     0,    0,    0,    0,  109,    0,    0,    0,    0,    0,
   113,    0,    0,    0,    0,    0,    0,  119,    0,    0,
     0,    0
};
/* Goto on voice_tags from each state that can lie below it. */
static const yy_state_t yygoto57[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,   92,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,  114,    0,    0,    0,    0,    0,    0,  120,    0,
     0,    0
};
/* Goto on tag_head from each state that can lie below it. */
static const yy_state_t yygoto62[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,   27,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,   66,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,   27,   66,    0,    0,
    66,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,   98,    0,    0,   66,    0,    0,    0,    0,
     0,    0,   27,    0,   66,    0,    0,    0,    0,    0,
    66,    0,    0,    0,   98,    0,    0,   66,    0,    0,
    98,    0
};
/* Goto on tag_arg from each state that can lie below it. */
static const yy_state_t yygoto63[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,   57,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,   82,
     0,    0,    0,    0,   88,    0,    0,    0,    0,   57,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,  101,    0,    0,    0,
     0,    0,    0,   57,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0
};
/* Goto on opt_args from each state that can lie below it. */
static const yy_state_t yygoto65[] =
{
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,   59,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,   93,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0,    0,  108,    0,    0,    0,    0,    0,    0,
     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
     0,    0
};
#endif

#define YYACCEPT        goto yyacceptlab
#define YYABORT         goto yyabortlab
#define YYERROR         goto yyerrorlab
#define YYNOMEM         goto yyexhaustedlab
#define yyerrok         ((void) 0)
#define YYRECOVERING()  0
/* The top of the value stack, as the actions address it. */
#define yyvsp           (yyvsa + yyd)

int
yyparse (Reader* R)
{
  YY_INITIAL_VALUE (static YYSTYPE yyval_default;)
  YYSTYPE yylval YY_INITIAL_VALUE (= yyval_default);
  int yynerrs = 0;
  /* Kind of the lookahead where the parse ends, YYSYMBOL_YYEMPTY when none is held. */
  int yytoken = YYSYMBOL_YYEMPTY;
  /* The row of the state that reads a lookahead: its number among those states,
     times the number of token kinds. */
  int yyrow = 0;
  int yyresult;
  /* Index of the top entry of both stacks. */
  YYPTRDIFF_T yyd = 0;
  yy_state_t yyssa[YYDIRECT_DEPTH];
  YYSTYPE yyvsa[YYDIRECT_DEPTH];
#if YYDIRECT_COMPUTED_GOTO
  /* Per state that dispatches on a lookahead, the move on each token kind. */
  static const void *const yyto[] =
  {
    /* state 0 */
    &&yyR0_4h, &&yyerrtok, &&yyR0_4h, &&yyR0_4h,
    &&yyR0_4h, &&yyR0_4h, &&yyR0_4h, &&yyR0_4h,
    &&yyR0_4h, &&yyR0_4h, &&yyR0_4h, &&yyR0_4h,
    &&yyS1, &&yyR0_4h, &&yyR0_4h, &&yyR0_4h,
    &&yyR0_4h, &&yyR0_4h, &&yyR0_4h, &&yyR0_4h,
    &&yyR0_4h, &&yyR0_4h, &&yyR0_4h, &&yyR0_4h,
    &&yyR0_4h, &&yyR0_4h, &&yyR0_4h, &&yyR0_4h,
    &&yyR0_4h, &&yyR0_4h,
    /* state 2 */
    &&yyS5, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 3 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS6,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 4 */
    &&yyR4_6h, &&yyerrtok, &&yyR4_6h, &&yyR4_6h,
    &&yyR4_6h, &&yyR4_6h, &&yyR4_6h, &&yyR4_6h,
    &&yyR4_6h, &&yyR4_6h, &&yyR4_6h, &&yyR4_6h,
    &&yyR4_6h, &&yyR4_6h, &&yyR4_6h, &&yyS6,
    &&yyR4_6h, &&yyR4_6h, &&yyR4_6h, &&yyR4_6h,
    &&yyR4_6h, &&yyR4_6h, &&yyR4_6h, &&yyR4_6h,
    &&yyR4_6h, &&yyR4_6h, &&yyR4_6h, &&yyR4_6h,
    &&yyR4_6h, &&yyR4_6h,
    /* state 8 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS11, &&yyS12, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 12 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS6,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 13 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyS17, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS18, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 15 */
    &&yyR15_60h_62h_15, &&yyerrtok, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15,
    &&yyR15_60h_62h_15, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15,
    &&yyR15_60h_62h_17, &&yyR15_60h_62h_15, &&yyR15_60h_62h_18, &&yyR15_60h_62h_15,
    &&yyR15_60h_62h_19, &&yyR15_60h_62h_22, &&yyR15_60h_62h_25, &&yyR15_60h_62h_15,
    &&yyR15_60h_62h_26, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15,
    &&yyR15_60h_62h_15, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15, &&yyR15_60h_62h_15,
    &&yyR15_60h_62h_27, &&yyR15_60h_62h_15, &&yyR15_60h, &&yyR15_60h,
    &&yyS28, &&yyR15_60h_62h_15,
    /* state 16 */
    &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyerrtok, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h,
    &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30,
    &&yyR16_30h_yyF20_yyR20_16h_38h_31, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_32, &&yyR16_30h_yyF20_yyR20_16h_38h_30,
    &&yyR16_30h_yyF20_yyR20_16h_38h_33, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30,
    &&yyR16_30h_yyF20_yyR20_16h_38h_34, &&yyR16_30h, &&yyR16_30h, &&yyR16_30h,
    &&yyR16_30h, &&yyR16_30h, &&yyR16_30h, &&yyR16_30h,
    &&yyS29, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_35,
    &&yyR16_30h_yyF20_yyR20_16h_38h_30, &&yyR16_30h_yyF20_yyR20_16h_38h_30,
    /* state 20 */
    &&yyR20_16h_38h_30, &&yyerrtok, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30,
    &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30,
    &&yyR20_16h_38h_31, &&yyR20_16h_38h_30, &&yyR20_16h_38h_32, &&yyR20_16h_38h_30,
    &&yyR20_16h_38h_33, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30,
    &&yyR20_16h_38h_34, &&yyR20_16h_38h_30, &&yyS31, &&yyR20_16h_38h_30,
    &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30,
    &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_30, &&yyR20_16h_38h_35,
    &&yyR20_16h_38h_30, &&yyR20_16h_38h_30,
    /* state 21 */
    &&yyF20_yyR20_16h_38h_30, &&yyerrtok, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_31, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_32, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_33, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_34, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyS31, &&yyS32,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_35,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    /* state 22 */
    &&yyF20_yyR20_16h_38h_30, &&yyerrtok, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_31, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_32, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_33, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_34, &&yyS33, &&yyF20_yyS31, &&yyF21_yyS32,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_35,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    /* state 23 */
    &&yyF20_yyR20_16h_38h_30, &&yyerrtok, &&yyF20_yyR20_16h_38h_30, &&yyS34,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_31, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_32, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_33, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    &&yyF20_yyR20_16h_38h_34, &&yyF22_yyS33, &&yyF20_yyS31, &&yyF21_yyS32,
    &&yyS35, &&yyS36, &&yyS37, &&yyS38,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_35,
    &&yyF20_yyR20_16h_38h_30, &&yyF20_yyR20_16h_38h_30,
    /* state 27 */
    &&yyR27_54h_yyR26_13h_37h_0, &&yyerrtok, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0,
    &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0,
    &&yyR27_54h_yyR26_13h_37h_1, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_2, &&yyR27_54h_yyR26_13h_37h_0,
    &&yyR27_54h_yyR26_13h_37h_3, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0,
    &&yyR27_54h_yyR26_13h_37h_4, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0,
    &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0,
    &&yyS39, &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_56h, &&yyR27_54h_yyR26_13h_37h_5,
    &&yyR27_54h_yyR26_13h_37h_0, &&yyR27_54h_yyR26_13h_37h_0,
    /* state 28 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS41,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 29 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS42,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 31 */
    &&yyR31_17h_38h_30, &&yyerrtok, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30,
    &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30,
    &&yyR31_17h_38h_31, &&yyR31_17h_38h_30, &&yyR31_17h_38h_32, &&yyR31_17h_38h_30,
    &&yyR31_17h_38h_33, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30,
    &&yyR31_17h_38h_34, &&yyR31_17h_38h_30, &&yyS45, &&yyR31_17h_38h_30,
    &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30,
    &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_30, &&yyR31_17h_38h_35,
    &&yyR31_17h_38h_30, &&yyR31_17h_38h_30,
    /* state 32 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS46,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 33 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS47,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS48,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 35 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS49,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 36 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS50,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 39 */
    &&yyR39_79h, &&yyerrtok, &&yyR39_79h, &&yyS51,
    &&yyS52, &&yyS53, &&yyR39_79h, &&yyR39_79h,
    &&yyR39_79h, &&yyS54, &&yyR39_79h, &&yyR39_79h,
    &&yyR39_79h, &&yyR39_79h, &&yyR39_79h, &&yyR39_79h,
    &&yyR39_79h, &&yyR39_79h, &&yyR39_79h, &&yyR39_79h,
    &&yyS55, &&yyS56, &&yyR39_79h, &&yyR39_79h,
    &&yyR39_79h, &&yyR39_79h, &&yyR39_79h, &&yyR39_79h,
    &&yyR39_79h, &&yyR39_79h,
    /* state 40 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyS60, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 42 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS61, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 43 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS62, &&yyS63, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 44 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 51 */
    &&yyR51_62h_63h_37, &&yyerrtok, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyS67, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_38, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_40, &&yyR51_62h_63h_37, &&yyR51_62h_63h_37,
    &&yyR51_62h_63h_37, &&yyR51_62h_63h_37,
    /* state 52 */
    &&yyR52_68h_63h_37, &&yyerrtok, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyS68, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_38, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_40, &&yyR52_68h_63h_37, &&yyR52_68h_63h_37,
    &&yyR52_68h_63h_37, &&yyR52_68h_63h_37,
    /* state 54 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS69,
    /* state 55 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS70,
    &&yyS71, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 56 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS72,
    &&yyS73, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 58 */
    &&yyR58_80h_65h_36, &&yyerrtok, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyS74, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_39, &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    &&yyR58_80h_65h_36, &&yyR58_80h_65h_36,
    /* state 59 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS75, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 66 */
    &&yyR66_40h, &&yyerrtok, &&yyR66_40h, &&yyR66_40h,
    &&yyR66_40h, &&yyR66_40h, &&yyR66_40h, &&yyR66_40h,
    &&yyR66_40h, &&yyR66_40h, &&yyR66_40h, &&yyR66_40h,
    &&yyR66_40h, &&yyR66_40h, &&yyR66_40h, &&yyR66_40h,
    &&yyR66_40h, &&yyR66_40h, &&yyR66_40h, &&yyR66_40h,
    &&yyR66_40h, &&yyR66_40h, &&yyR66_40h, &&yyR66_40h,
    &&yyS79, &&yyR66_40h, &&yyR66_44h, &&yyR66_40h,
    &&yyR66_40h, &&yyR66_40h,
    /* state 69 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS51,
    &&yyS52, &&yyS53, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS55, &&yyS56, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 70 */
    &&yyR70_66h_63h_37, &&yyerrtok, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyS83, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_38, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_40, &&yyR70_66h_63h_37, &&yyR70_66h_63h_37,
    &&yyR70_66h_63h_37, &&yyR70_66h_63h_37,
    /* state 71 */
    &&yyR71_72h_63h_37, &&yyerrtok, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyS84, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_38, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_40, &&yyR71_72h_63h_37, &&yyR71_72h_63h_37,
    &&yyR71_72h_63h_37, &&yyR71_72h_63h_37,
    /* state 72 */
    &&yyR72_64h_63h_37, &&yyerrtok, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyS85, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_38, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_40, &&yyR72_64h_63h_37, &&yyR72_64h_63h_37,
    &&yyR72_64h_63h_37, &&yyR72_64h_63h_37,
    /* state 73 */
    &&yyR73_70h_63h_37, &&yyerrtok, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyS86, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_38, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_40, &&yyR73_70h_63h_37, &&yyR73_70h_63h_37,
    &&yyR73_70h_63h_37, &&yyR73_70h_63h_37,
    /* state 74 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS51,
    &&yyS52, &&yyS53, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS87, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS55, &&yyS56, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 75 */
    &&yyR75_55h_yyR26_13h_37h_0, &&yyerrtok, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0,
    &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0,
    &&yyR75_55h_yyR26_13h_37h_1, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_2, &&yyR75_55h_yyR26_13h_37h_0,
    &&yyR75_55h_yyR26_13h_37h_3, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0,
    &&yyR75_55h_yyR26_13h_37h_4, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0,
    &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0,
    &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_58h, &&yyR75_55h_yyR26_13h_37h_5,
    &&yyR75_55h_yyR26_13h_37h_0, &&yyR75_55h_yyR26_13h_37h_0,
    /* state 76 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyS17, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS90,
    &&yyerrlab, &&yyerrlab,
    /* state 77 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 79 */
    &&yyR79_79h, &&yyerrtok, &&yyR79_79h, &&yyS51,
    &&yyS52, &&yyS53, &&yyR79_79h, &&yyR79_79h,
    &&yyR79_79h, &&yyS54, &&yyR79_79h, &&yyR79_79h,
    &&yyR79_79h, &&yyR79_79h, &&yyR79_79h, &&yyR79_79h,
    &&yyR79_79h, &&yyR79_79h, &&yyR79_79h, &&yyR79_79h,
    &&yyS55, &&yyS56, &&yyR79_79h, &&yyR79_79h,
    &&yyR79_79h, &&yyR79_79h, &&yyR79_79h, &&yyR79_79h,
    &&yyR79_79h, &&yyR79_79h,
    /* state 80 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 81 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyS95, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 87 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS96,
    /* state 89 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyS97, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 92 */
    &&yyR92_39h_49h_8, &&yyerrtok, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8,
    &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8,
    &&yyS15, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8,
    &&yyR92_39h_49h_8, &&yyR92_39h_49h_20, &&yyR92_39h_49h_23, &&yyR92_39h_49h_8,
    &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8,
    &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8,
    &&yyR92_39h_49h_12, &&yyR92_39h_49h_8, &&yyR92_39h_49h_8, &&yyR92_39h_49h_28,
    &&yyR92_39h_49h_12, &&yyR92_39h_49h_8,
    /* state 93 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS99, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 95 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 96 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyS51,
    &&yyS52, &&yyS53, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS55, &&yyS56, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 98 */
    &&yyR98_51h_57h_14, &&yyerrtok, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14,
    &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14,
    &&yyR98_51h_57h_16, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14,
    &&yyR98_51h_57h_14, &&yyR98_51h_57h_21, &&yyR98_51h_57h_24, &&yyR98_51h_57h_14,
    &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14,
    &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14,
    &&yyS103, &&yyR98_51h_57h_14, &&yyR98_51h_57h_14, &&yyR98_51h_57h_29,
    &&yyR98_51h_57h_41, &&yyR98_51h_57h_14,
    /* state 99 */
    &&yyR99_42h, &&yyerrtok, &&yyR99_42h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h, &&yyR99_42h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h, &&yyR99_42h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h, &&yyR99_42h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h, &&yyR99_42h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h, &&yyR99_42h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h, &&yyR99_47h, &&yyR99_42h,
    &&yyR99_42h, &&yyR99_42h,
    /* state 100 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS106,
    &&yyerrlab, &&yyerrlab,
    /* state 102 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyS17, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS107,
    &&yyerrlab, &&yyerrlab,
    /* state 103 */
    &&yyR103_79h, &&yyerrtok, &&yyR103_79h, &&yyS51,
    &&yyS52, &&yyS53, &&yyR103_79h, &&yyR103_79h,
    &&yyR103_79h, &&yyS54, &&yyR103_79h, &&yyR103_79h,
    &&yyR103_79h, &&yyR103_79h, &&yyR103_79h, &&yyR103_79h,
    &&yyR103_79h, &&yyR103_79h, &&yyR103_79h, &&yyR103_79h,
    &&yyS55, &&yyS56, &&yyR103_79h, &&yyR103_79h,
    &&yyR103_79h, &&yyR103_79h, &&yyR103_79h, &&yyR103_79h,
    &&yyR103_79h, &&yyR103_79h,
    /* state 104 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 105 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyS110, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 108 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyS112, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 110 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 113 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS116,
    &&yyerrlab, &&yyerrlab,
    /* state 114 */
    &&yyR114_46h_49h_8, &&yyerrtok, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8,
    &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8,
    &&yyS15, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8,
    &&yyR114_46h_49h_8, &&yyR114_46h_49h_20, &&yyR114_46h_49h_23, &&yyR114_46h_49h_8,
    &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8,
    &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8,
    &&yyR114_46h_49h_12, &&yyR114_46h_49h_8, &&yyR114_46h_49h_8, &&yyR114_46h_49h_28,
    &&yyR114_46h_49h_12, &&yyR114_46h_49h_8,
    /* state 115 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyS117, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 117 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyS15, &&yyerrlab, &&yyS16, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab,
    /* state 119 */
    &&yyerrlab, &&yyerrtok, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyerrlab,
    &&yyerrlab, &&yyerrlab, &&yyerrlab, &&yyS121,
    &&yyerrlab, &&yyerrlab,
    /* state 120 */
    &&yyR120_49h_49h_8, &&yyerrtok, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8,
    &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8,
    &&yyS15, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8,
    &&yyR120_49h_49h_8, &&yyR120_49h_49h_20, &&yyR120_49h_49h_23, &&yyR120_49h_49h_8,
    &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8,
    &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8,
    &&yyR120_49h_49h_12, &&yyR120_49h_49h_8, &&yyR120_49h_49h_8, &&yyR120_49h_49h_28,
    &&yyR120_49h_49h_12, &&yyR120_49h_49h_8,
  };
  /* The goto on sequence from each state below it, no lookahead held. */
  static const void *const yygoto35e[] =
  {
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG7e,
    &&yyG9e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e, &&yyG14e, &&yyG14e,
    &&yyG14e, &&yyG14e,
  };
  /* The goto on symbol_list from each state below it, no lookahead held. */
  static const void *const yygoto37e[] =
  {
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG13e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG76e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e, &&yyG102e, &&yyG102e,
    &&yyG102e, &&yyG102e,
  };
  /* The goto on symbol_list from each state below it. */
  static const void *const yygoto37h[] =
  {
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG13h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG76h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h, &&yyG102h, &&yyG102h,
    &&yyG102h, &&yyG102h,
  };
  /* The goto on note from each state below it, no lookahead held. */
  static const void *const yygoto38e[] =
  {
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG19e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG19e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG19e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e, &&yyG64e, &&yyG64e,
    &&yyG64e, &&yyG64e,
  };
  /* The goto on note from each state below it. */
  static const void *const yygoto38h[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG19h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG19h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG19h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on voice from each state below it. */
  static const void *const yygoto49h[] =
  {
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG65h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG91h, &&yyG100h, &&yyG100h,
    &&yyG94h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG109h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG113h, &&yyG100h,
    &&yyG100h, &&yyG100h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG119h, &&yyG100h, &&yyG100h,
    &&yyG100h, &&yyG100h,
  };
  /* The goto on voice_tags from each state below it, no lookahead held. */
  static const void *const yygoto57e[] =
  {
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG92e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG114e, &&yyG114e,
    &&yyG114e, &&yyG114e, &&yyG120e, &&yyG114e,
    &&yyG114e, &&yyG114e,
  };
  /* The goto on voice_tags from each state below it. */
  static const void *const yygoto57h[] =
  {
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG92h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG114h, &&yyG114h,
    &&yyG114h, &&yyG114h, &&yyG120h, &&yyG114h,
    &&yyG114h, &&yyG114h,
  };
  /* The goto on tag_head from each state below it, no lookahead held. */
  static const void *const yygoto62e[] =
  {
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG27e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG27e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG98e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG27e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG98e, &&yyG66e,
    &&yyG66e, &&yyG66e, &&yyG66e, &&yyG66e,
    &&yyG98e, &&yyG66e,
  };
  /* The goto on tag_head from each state below it. */
  static const void *const yygoto62h[] =
  {
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG27h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG27h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG98h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG27h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG98h, &&yyG66h,
    &&yyG66h, &&yyG66h, &&yyG66h, &&yyG66h,
    &&yyG98h, &&yyG66h,
  };
  /* The goto on tag_arg from each state below it, no lookahead held. */
  static const void *const yygoto63e[] =
  {
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG82e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG88e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG101e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e, &&yyG57e, &&yyG57e,
    &&yyG57e, &&yyG57e,
  };
  /* The goto on opt_args from each state below it. */
  static const void *const yygoto65h[] =
  {
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG59h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG93h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h, &&yyG108h, &&yyG108h,
    &&yyG108h, &&yyG108h,
  };
  /* The goto on symbol_list from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto37h_0[] =
  {
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF13_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF76_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab,
  };
  /* The goto on symbol_list from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto37h_1[] =
  {
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF13_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF76_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15, &&yyF102_yyS15,
    &&yyF102_yyS15, &&yyF102_yyS15,
  };
  /* The goto on symbol_list from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto37h_2[] =
  {
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF13_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF76_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16, &&yyF102_yyS16,
    &&yyF102_yyS16, &&yyF102_yyS16,
  };
  /* The goto on symbol_list from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto37h_3[] =
  {
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF13_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF76_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17, &&yyF102_yyS17,
    &&yyF102_yyS17, &&yyF102_yyS17,
  };
  /* The goto on symbol_list from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto37h_4[] =
  {
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF13_yyS18, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF76_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab, &&yyF102_yyerrlab,
    &&yyF102_yyerrlab, &&yyF102_yyerrlab,
  };
  /* The goto on symbol_list from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto37h_5[] =
  {
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF13_yyerrlab, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF76_yyS90, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107, &&yyF102_yyS107,
    &&yyF102_yyS107, &&yyF102_yyS107,
  };
  /* The goto on note from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto38h_30[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyR19_12h_37h_0, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyR19_12h_37h_0, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyR19_12h_37h_0, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on note from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto38h_31[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyR19_12h_37h_1, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyR19_12h_37h_1, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyR19_12h_37h_1, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on note from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto38h_32[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyR19_12h_37h_2, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyR19_12h_37h_2, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyR19_12h_37h_2, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on note from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto38h_33[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyR19_12h_37h_3, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyR19_12h_37h_3, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyR19_12h_37h_3, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on note from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto38h_34[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyR19_12h_37h_4, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyR19_12h_37h_4, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyR19_12h_37h_4, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on note from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto38h_35[] =
  {
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyR19_12h_37h_5, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyR19_12h_37h_5, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyR19_12h_37h_5, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h, &&yyG64h, &&yyG64h,
    &&yyG64h, &&yyG64h,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_10[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_9, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_11[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_10, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_12[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_11, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_13[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_12, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_20[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyS62, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyS62, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG94h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_23[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyS63, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyS63, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG94h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_28[] =
  {
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyG94h, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyG109h, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF113_yyS116, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF119_yyS121, &&yyF100_yyS106, &&yyF100_yyS106,
    &&yyF100_yyS106, &&yyF100_yyS106,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_6[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG94h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_7[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_6, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_8[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_7, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto49h_9[] =
  {
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR65_35h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyR91_37h_yyF43_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyR94_41h_49h_8, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyG109h, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF113_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF119_yyerrlab, &&yyF100_yyerrlab, &&yyF100_yyerrlab,
    &&yyF100_yyerrlab, &&yyF100_yyerrlab,
  };
  /* The goto on voice_tags from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto57h_14[] =
  {
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF92_yyR92_39h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8, &&yyF120_yyR120_49h_49h_8, &&yyF114_yyR114_46h_49h_8,
    &&yyF114_yyR114_46h_49h_8, &&yyF114_yyR114_46h_49h_8,
  };
  /* The goto on voice_tags from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto57h_16[] =
  {
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF92_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15, &&yyF120_yyS15, &&yyF114_yyS15,
    &&yyF114_yyS15, &&yyF114_yyS15,
  };
  /* The goto on voice_tags from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto57h_21[] =
  {
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF92_yyR92_39h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20, &&yyF120_yyR120_49h_49h_20, &&yyF114_yyR114_46h_49h_20,
    &&yyF114_yyR114_46h_49h_20, &&yyF114_yyR114_46h_49h_20,
  };
  /* The goto on voice_tags from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto57h_24[] =
  {
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF92_yyR92_39h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23, &&yyF120_yyR120_49h_49h_23, &&yyF114_yyR114_46h_49h_23,
    &&yyF114_yyR114_46h_49h_23, &&yyF114_yyR114_46h_49h_23,
  };
  /* The goto on voice_tags from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto57h_29[] =
  {
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF92_yyR92_39h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28, &&yyF120_yyR120_49h_49h_28, &&yyF114_yyR114_46h_49h_28,
    &&yyF114_yyR114_46h_49h_28, &&yyF114_yyR114_46h_49h_28,
  };
  /* The goto on voice_tags from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto57h_41[] =
  {
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF92_yyR92_39h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12, &&yyF120_yyR120_49h_49h_12, &&yyF114_yyR114_46h_49h_12,
    &&yyF114_yyR114_46h_49h_12, &&yyF114_yyR114_46h_49h_12,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_15[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_17[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_1, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_1, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_16, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_1, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_16, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_16, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_18[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_2, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_2, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_2, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_19[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_3, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_3, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_3, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_22[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_21, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_21, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_21, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_25[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_24, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_0, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_24, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_24, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_26[] =
  {
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_4, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF27_yyR27_54h_yyR26_13h_37h_4, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF27_yyR27_54h_yyR26_13h_37h_4, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
    &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h, &&yyF66_yyR66_40h,
    &&yyF98_yyR98_51h_57h_14, &&yyF66_yyR66_40h,
  };
  /* The goto on tag_head from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto62h_27[] =
  {
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF27_yyS39, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF27_yyS39, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF98_yyS103, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF27_yyS39, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF98_yyS103, &&yyF66_yyS79,
    &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79, &&yyF66_yyS79,
    &&yyF98_yyS103, &&yyF66_yyS79,
  };
  /* The goto on tag_arg from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto63h_37[] =
  {
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR82_76h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR88_77h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR101_78h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
    &&yyR57_75h_yyF58_yyR58_80h_65h_36, &&yyR57_75h_yyF58_yyR58_80h_65h_36,
  };
  /* The goto on tag_arg from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto63h_38[] =
  {
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR82_76h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR88_77h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR101_78h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
    &&yyR57_75h_yyF58_yyS74, &&yyR57_75h_yyF58_yyS74,
  };
  /* The goto on tag_arg from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto63h_40[] =
  {
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR82_76h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR88_77h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR101_78h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
    &&yyR57_75h_yyF58_yyR58_80h_65h_39, &&yyR57_75h_yyF58_yyR58_80h_65h_39,
  };
  /* The goto on opt_args from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto65h_36[] =
  {
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF59_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF93_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab, &&yyF108_yyerrlab,
    &&yyF108_yyerrlab, &&yyF108_yyerrlab,
  };
  /* The goto on opt_args from each state below it, then what the target does with one lookahead. */
  static const void *const yygoto65h_39[] =
  {
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF59_yyS75,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF93_yyS99,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112, &&yyF108_yyS112,
    &&yyF108_yyS112, &&yyF108_yyS112,
  };
#endif
  yyssa[0] = 0;
  if (YYDIRECT_DEPTH - 1 <= 0)
    goto yyexhaustedlab;
  goto yyB0e;

yyread:
#ifdef YYDIRECT_LEX_KIND
  yytoken = YYDIRECT_LEX_KIND (yydirect_kind);
#else
  {
    int yychar = yylex (&yylval, R);
    yytoken = YY_CAST (unsigned, yychar) <= 267 ? yytranslate[yychar]
              : yychar < 0 ? 0 : 2;  /* end of input, invalid token */
  }
#endif
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[yyrow + yytoken];
#else
  switch (yyrow + yytoken)
    {
    /* state 0 */
    case 0: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
      goto yyR0_4h;
    case 1:
      goto yyerrtok;
    case 12:
      goto yyS1;
    /* state 2 */
    case 30:
      goto yyS5;
    case 31:
      goto yyerrtok;
    case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58: case 59:
      goto yyerrlab;
    /* state 4 */
    case 90: case 92: case 93: case 94: case 95: case 96: case 97: case 98: case 99: case 100: case 101: case 102: case 103: case 104: case 106: case 107: case 108: case 109: case 110: case 111: case 112: case 113: case 114: case 115: case 116: case 117: case 118: case 119:
      goto yyR4_6h;
    case 91:
      goto yyerrtok;
    case 105:
      goto yyS6;
    /* state 8 */
    case 120: case 122: case 123: case 124: case 125: case 126: case 127: case 128: case 129: case 130: case 131: case 132: case 135: case 136: case 137: case 138: case 139: case 140: case 141: case 142: case 143: case 144: case 145: case 146: case 147: case 148: case 149:
      goto yyerrlab;
    case 121:
      goto yyerrtok;
    case 133:
      goto yyS11;
    case 134:
      goto yyS12;
    /* state 12 */
    case 150: case 152: case 153: case 154: case 155: case 156: case 157: case 158: case 159: case 160: case 161: case 162: case 163: case 164: case 166: case 167: case 168: case 169: case 170: case 171: case 172: case 173: case 174: case 175: case 176: case 177: case 178: case 179:
      goto yyerrlab;
    case 151:
      goto yyerrtok;
    case 165:
      goto yyS6;
    /* state 13 */
    case 180: case 182: case 183: case 184: case 185: case 186: case 187: case 189: case 191: case 193: case 194: case 195: case 197: case 198: case 199: case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207: case 208: case 209:
      goto yyerrlab;
    case 181:
      goto yyerrtok;
    case 188:
      goto yyS15;
    case 190:
      goto yyS16;
    case 192:
      goto yyS17;
    case 196:
      goto yyS18;
    /* state 15 */
    case 210: case 212: case 213: case 214: case 215: case 216: case 217: case 219: case 221: case 225: case 227: case 228: case 229: case 230: case 231: case 232: case 233: case 235: case 239:
      goto yyR15_60h_62h_15;
    case 211:
      goto yyerrtok;
    case 218:
      goto yyR15_60h_62h_17;
    case 220:
      goto yyR15_60h_62h_18;
    case 222:
      goto yyR15_60h_62h_19;
    case 223:
      goto yyR15_60h_62h_22;
    case 224:
      goto yyR15_60h_62h_25;
    case 226:
      goto yyR15_60h_62h_26;
    case 234:
      goto yyR15_60h_62h_27;
    case 236: case 237:
      goto yyR15_60h;
    case 238:
      goto yyS28;
    /* state 16 */
    case 240: case 242: case 244: case 245: case 246: case 247: case 249: case 251: case 253: case 254: case 255: case 265: case 266: case 268: case 269:
      goto yyR16_30h_yyF20_yyR20_16h_38h_30;
    case 241:
      goto yyerrtok;
    case 243: case 257: case 258: case 259: case 260: case 261: case 262: case 263:
      goto yyR16_30h;
    case 248:
      goto yyR16_30h_yyF20_yyR20_16h_38h_31;
    case 250:
      goto yyR16_30h_yyF20_yyR20_16h_38h_32;
    case 252:
      goto yyR16_30h_yyF20_yyR20_16h_38h_33;
    case 256:
      goto yyR16_30h_yyF20_yyR20_16h_38h_34;
    case 264:
      goto yyS29;
    case 267:
      goto yyR16_30h_yyF20_yyR20_16h_38h_35;
    /* state 20 */
    case 270: case 272: case 273: case 274: case 275: case 276: case 277: case 279: case 281: case 283: case 284: case 285: case 287: case 289: case 290: case 291: case 292: case 293: case 294: case 295: case 296: case 298: case 299:
      goto yyR20_16h_38h_30;
    case 271:
      goto yyerrtok;
    case 278:
      goto yyR20_16h_38h_31;
    case 280:
      goto yyR20_16h_38h_32;
    case 282:
      goto yyR20_16h_38h_33;
    case 286:
      goto yyR20_16h_38h_34;
    case 288:
      goto yyS31;
    case 297:
      goto yyR20_16h_38h_35;
    /* state 21 */
    case 300: case 302: case 303: case 304: case 305: case 306: case 307: case 309: case 311: case 313: case 314: case 315: case 317: case 320: case 321: case 322: case 323: case 324: case 325: case 326: case 328: case 329:
      goto yyF20_yyR20_16h_38h_30;
    case 301:
      goto yyerrtok;
    case 308:
      goto yyF20_yyR20_16h_38h_31;
    case 310:
      goto yyF20_yyR20_16h_38h_32;
    case 312:
      goto yyF20_yyR20_16h_38h_33;
    case 316:
      goto yyF20_yyR20_16h_38h_34;
    case 318:
      goto yyF20_yyS31;
    case 319:
      goto yyS32;
    case 327:
      goto yyF20_yyR20_16h_38h_35;
    /* state 22 */
    case 330: case 332: case 333: case 334: case 335: case 336: case 337: case 339: case 341: case 343: case 344: case 345: case 350: case 351: case 352: case 353: case 354: case 355: case 356: case 358: case 359:
      goto yyF20_yyR20_16h_38h_30;
    case 331:
      goto yyerrtok;
    case 338:
      goto yyF20_yyR20_16h_38h_31;
    case 340:
      goto yyF20_yyR20_16h_38h_32;
    case 342:
      goto yyF20_yyR20_16h_38h_33;
    case 346:
      goto yyF20_yyR20_16h_38h_34;
    case 347:
      goto yyS33;
    case 348:
      goto yyF20_yyS31;
    case 349:
      goto yyF21_yyS32;
    case 357:
      goto yyF20_yyR20_16h_38h_35;
    /* state 23 */
    case 360: case 362: case 364: case 365: case 366: case 367: case 369: case 371: case 373: case 374: case 375: case 384: case 385: case 386: case 388: case 389:
      goto yyF20_yyR20_16h_38h_30;
    case 361:
      goto yyerrtok;
    case 363:
      goto yyS34;
    case 368:
      goto yyF20_yyR20_16h_38h_31;
    case 370:
      goto yyF20_yyR20_16h_38h_32;
    case 372:
      goto yyF20_yyR20_16h_38h_33;
    case 376:
      goto yyF20_yyR20_16h_38h_34;
    case 377:
      goto yyF22_yyS33;
    case 378:
      goto yyF20_yyS31;
    case 379:
      goto yyF21_yyS32;
    case 380:
      goto yyS35;
    case 381:
      goto yyS36;
    case 382:
      goto yyS37;
    case 383:
      goto yyS38;
    case 387:
      goto yyF20_yyR20_16h_38h_35;
    /* state 27 */
    case 390: case 392: case 393: case 394: case 395: case 396: case 397: case 399: case 401: case 403: case 404: case 405: case 407: case 408: case 409: case 410: case 411: case 412: case 413: case 415: case 418: case 419:
      goto yyR27_54h_yyR26_13h_37h_0;
    case 391:
      goto yyerrtok;
    case 398:
      goto yyR27_54h_yyR26_13h_37h_1;
    case 400:
      goto yyR27_54h_yyR26_13h_37h_2;
    case 402:
      goto yyR27_54h_yyR26_13h_37h_3;
    case 406:
      goto yyR27_54h_yyR26_13h_37h_4;
    case 414:
      goto yyS39;
    case 416:
      goto yyR27_56h;
    case 417:
      goto yyR27_54h_yyR26_13h_37h_5;
    /* state 28 */
    case 420: case 422: case 424: case 425: case 426: case 427: case 428: case 429: case 430: case 431: case 432: case 433: case 434: case 435: case 436: case 437: case 438: case 439: case 440: case 441: case 442: case 443: case 444: case 445: case 446: case 447: case 448: case 449:
      goto yyerrlab;
    case 421:
      goto yyerrtok;
    case 423:
      goto yyS41;
    /* state 29 */
    case 450: case 452: case 454: case 455: case 456: case 457: case 458: case 459: case 460: case 461: case 462: case 463: case 464: case 465: case 466: case 467: case 468: case 469: case 470: case 471: case 472: case 473: case 474: case 475: case 476: case 477: case 478: case 479:
      goto yyerrlab;
    case 451:
      goto yyerrtok;
    case 453:
      goto yyS42;
    /* state 31 */
    case 480: case 482: case 483: case 484: case 485: case 486: case 487: case 489: case 491: case 493: case 494: case 495: case 497: case 499: case 500: case 501: case 502: case 503: case 504: case 505: case 506: case 508: case 509:
      goto yyR31_17h_38h_30;
    case 481:
      goto yyerrtok;
    case 488:
      goto yyR31_17h_38h_31;
    case 490:
      goto yyR31_17h_38h_32;
    case 492:
      goto yyR31_17h_38h_33;
    case 496:
      goto yyR31_17h_38h_34;
    case 498:
      goto yyS45;
    case 507:
      goto yyR31_17h_38h_35;
    /* state 32 */
    case 510: case 512: case 514: case 515: case 516: case 517: case 518: case 519: case 520: case 521: case 522: case 523: case 524: case 525: case 526: case 527: case 528: case 529: case 530: case 531: case 532: case 533: case 534: case 535: case 536: case 537: case 538: case 539:
      goto yyerrlab;
    case 511:
      goto yyerrtok;
    case 513:
      goto yyS46;
    /* state 33 */
    case 540: case 542: case 544: case 545: case 546: case 547: case 548: case 549: case 550: case 552: case 553: case 554: case 555: case 556: case 557: case 558: case 559: case 560: case 561: case 562: case 563: case 564: case 565: case 566: case 567: case 568: case 569:
      goto yyerrlab;
    case 541:
      goto yyerrtok;
    case 543:
      goto yyS47;
    case 551:
      goto yyS48;
    /* state 35 */
    case 570: case 572: case 574: case 575: case 576: case 577: case 578: case 579: case 580: case 581: case 582: case 583: case 584: case 585: case 586: case 587: case 588: case 589: case 590: case 591: case 592: case 593: case 594: case 595: case 596: case 597: case 598: case 599:
      goto yyerrlab;
    case 571:
      goto yyerrtok;
    case 573:
      goto yyS49;
    /* state 36 */
    case 600: case 602: case 604: case 605: case 606: case 607: case 608: case 609: case 610: case 611: case 612: case 613: case 614: case 615: case 616: case 617: case 618: case 619: case 620: case 621: case 622: case 623: case 624: case 625: case 626: case 627: case 628: case 629:
      goto yyerrlab;
    case 601:
      goto yyerrtok;
    case 603:
      goto yyS50;
    /* state 39 */
    case 630: case 632: case 636: case 637: case 638: case 640: case 641: case 642: case 643: case 644: case 645: case 646: case 647: case 648: case 649: case 652: case 653: case 654: case 655: case 656: case 657: case 658: case 659:
      goto yyR39_79h;
    case 631:
      goto yyerrtok;
    case 633:
      goto yyS51;
    case 634:
      goto yyS52;
    case 635:
      goto yyS53;
    case 639:
      goto yyS54;
    case 650:
      goto yyS55;
    case 651:
      goto yyS56;
    /* state 42 */
    case 690: case 692: case 693: case 694: case 695: case 696: case 697: case 698: case 699: case 700: case 701: case 702: case 703: case 704: case 705: case 706: case 707: case 708: case 709: case 710: case 711: case 712: case 713: case 714: case 716: case 717: case 718: case 719:
      goto yyerrlab;
    case 691:
      goto yyerrtok;
    case 715:
      goto yyS61;
    /* state 44 */
    case 750: case 752: case 753: case 754: case 755: case 756: case 757: case 759: case 761: case 762: case 763: case 764: case 765: case 766: case 767: case 768: case 769: case 770: case 771: case 772: case 773: case 774: case 775: case 776: case 777: case 778: case 779:
      goto yyerrlab;
    case 751:
      goto yyerrtok;
    case 758:
      goto yyS15;
    case 760:
      goto yyS16;
    /* state 51 */
    case 780: case 782: case 783: case 784: case 785: case 787: case 788: case 789: case 790: case 791: case 792: case 793: case 795: case 796: case 797: case 798: case 799: case 800: case 801: case 802: case 803: case 804: case 806: case 807: case 808: case 809:
      goto yyR51_62h_63h_37;
    case 781:
      goto yyerrtok;
    case 786:
      goto yyS67;
    case 794:
      goto yyR51_62h_63h_38;
    case 805:
      goto yyR51_62h_63h_40;
    /* state 52 */
    case 810: case 812: case 813: case 814: case 815: case 817: case 818: case 819: case 820: case 821: case 822: case 823: case 825: case 826: case 827: case 828: case 829: case 830: case 831: case 832: case 833: case 834: case 836: case 837: case 838: case 839:
      goto yyR52_68h_63h_37;
    case 811:
      goto yyerrtok;
    case 816:
      goto yyS68;
    case 824:
      goto yyR52_68h_63h_38;
    case 835:
      goto yyR52_68h_63h_40;
    /* state 54 */
    case 840: case 842: case 843: case 844: case 845: case 846: case 847: case 848: case 849: case 850: case 851: case 852: case 853: case 854: case 855: case 856: case 857: case 858: case 859: case 860: case 861: case 862: case 863: case 864: case 865: case 866: case 867: case 868:
      goto yyerrlab;
    case 841:
      goto yyerrtok;
    case 869:
      goto yyS69;
    /* state 55 */
    case 870: case 872: case 875: case 876: case 877: case 878: case 879: case 880: case 881: case 882: case 883: case 884: case 885: case 886: case 887: case 888: case 889: case 890: case 891: case 892: case 893: case 894: case 895: case 896: case 897: case 898: case 899:
      goto yyerrlab;
    case 871:
      goto yyerrtok;
    case 873:
      goto yyS70;
    case 874:
      goto yyS71;
    /* state 56 */
    case 900: case 902: case 905: case 906: case 907: case 908: case 909: case 910: case 911: case 912: case 913: case 914: case 915: case 916: case 917: case 918: case 919: case 920: case 921: case 922: case 923: case 924: case 925: case 926: case 927: case 928: case 929:
      goto yyerrlab;
    case 901:
      goto yyerrtok;
    case 903:
      goto yyS72;
    case 904:
      goto yyS73;
    /* state 58 */
    case 930: case 932: case 933: case 934: case 935: case 936: case 937: case 938: case 939: case 940: case 941: case 942: case 943: case 945: case 946: case 947: case 948: case 949: case 950: case 951: case 952: case 953: case 954: case 956: case 957: case 958: case 959:
      goto yyR58_80h_65h_36;
    case 931:
      goto yyerrtok;
    case 944:
      goto yyS74;
    case 955:
      goto yyR58_80h_65h_39;
    /* state 66 */
    case 990: case 992: case 993: case 994: case 995: case 996: case 997: case 998: case 999: case 1000: case 1001: case 1002: case 1003: case 1004: case 1005: case 1006: case 1007: case 1008: case 1009: case 1010: case 1011: case 1012: case 1013: case 1015: case 1017: case 1018: case 1019:
      goto yyR66_40h;
    case 991:
      goto yyerrtok;
    case 1014:
      goto yyS79;
    case 1016:
      goto yyR66_44h;
    /* state 69 */
    case 1020: case 1022: case 1026: case 1027: case 1028: case 1029: case 1030: case 1031: case 1032: case 1033: case 1034: case 1035: case 1036: case 1037: case 1038: case 1039: case 1042: case 1043: case 1044: case 1045: case 1046: case 1047: case 1048: case 1049:
      goto yyerrlab;
    case 1021:
      goto yyerrtok;
    case 1023:
      goto yyS51;
    case 1024:
      goto yyS52;
    case 1025:
      goto yyS53;
    case 1040:
      goto yyS55;
    case 1041:
      goto yyS56;
    /* state 70 */
    case 1050: case 1052: case 1053: case 1054: case 1055: case 1057: case 1058: case 1059: case 1060: case 1061: case 1062: case 1063: case 1065: case 1066: case 1067: case 1068: case 1069: case 1070: case 1071: case 1072: case 1073: case 1074: case 1076: case 1077: case 1078: case 1079:
      goto yyR70_66h_63h_37;
    case 1051:
      goto yyerrtok;
    case 1056:
      goto yyS83;
    case 1064:
      goto yyR70_66h_63h_38;
    case 1075:
      goto yyR70_66h_63h_40;
    /* state 71 */
    case 1080: case 1082: case 1083: case 1084: case 1085: case 1087: case 1088: case 1089: case 1090: case 1091: case 1092: case 1093: case 1095: case 1096: case 1097: case 1098: case 1099: case 1100: case 1101: case 1102: case 1103: case 1104: case 1106: case 1107: case 1108: case 1109:
      goto yyR71_72h_63h_37;
    case 1081:
      goto yyerrtok;
    case 1086:
      goto yyS84;
    case 1094:
      goto yyR71_72h_63h_38;
    case 1105:
      goto yyR71_72h_63h_40;
    /* state 72 */
    case 1110: case 1112: case 1113: case 1114: case 1115: case 1117: case 1118: case 1119: case 1120: case 1121: case 1122: case 1123: case 1125: case 1126: case 1127: case 1128: case 1129: case 1130: case 1131: case 1132: case 1133: case 1134: case 1136: case 1137: case 1138: case 1139:
      goto yyR72_64h_63h_37;
    case 1111:
      goto yyerrtok;
    case 1116:
      goto yyS85;
    case 1124:
      goto yyR72_64h_63h_38;
    case 1135:
      goto yyR72_64h_63h_40;
    /* state 73 */
    case 1140: case 1142: case 1143: case 1144: case 1145: case 1147: case 1148: case 1149: case 1150: case 1151: case 1152: case 1153: case 1155: case 1156: case 1157: case 1158: case 1159: case 1160: case 1161: case 1162: case 1163: case 1164: case 1166: case 1167: case 1168: case 1169:
      goto yyR73_70h_63h_37;
    case 1141:
      goto yyerrtok;
    case 1146:
      goto yyS86;
    case 1154:
      goto yyR73_70h_63h_38;
    case 1165:
      goto yyR73_70h_63h_40;
    /* state 74 */
    case 1170: case 1172: case 1176: case 1177: case 1178: case 1180: case 1181: case 1182: case 1183: case 1184: case 1185: case 1186: case 1187: case 1188: case 1189: case 1192: case 1193: case 1194: case 1195: case 1196: case 1197: case 1198: case 1199:
      goto yyerrlab;
    case 1171:
      goto yyerrtok;
    case 1173:
      goto yyS51;
    case 1174:
      goto yyS52;
    case 1175:
      goto yyS53;
    case 1179:
      goto yyS87;
    case 1190:
      goto yyS55;
    case 1191:
      goto yyS56;
    /* state 75 */
    case 1200: case 1202: case 1203: case 1204: case 1205: case 1206: case 1207: case 1209: case 1211: case 1213: case 1214: case 1215: case 1217: case 1218: case 1219: case 1220: case 1221: case 1222: case 1223: case 1224: case 1225: case 1228: case 1229:
      goto yyR75_55h_yyR26_13h_37h_0;
    case 1201:
      goto yyerrtok;
    case 1208:
      goto yyR75_55h_yyR26_13h_37h_1;
    case 1210:
      goto yyR75_55h_yyR26_13h_37h_2;
    case 1212:
      goto yyR75_55h_yyR26_13h_37h_3;
    case 1216:
      goto yyR75_55h_yyR26_13h_37h_4;
    case 1226:
      goto yyR75_58h;
    case 1227:
      goto yyR75_55h_yyR26_13h_37h_5;
    /* state 76 */
    case 1230: case 1232: case 1233: case 1234: case 1235: case 1236: case 1237: case 1239: case 1241: case 1243: case 1244: case 1245: case 1246: case 1247: case 1248: case 1249: case 1250: case 1251: case 1252: case 1253: case 1254: case 1255: case 1256: case 1258: case 1259:
      goto yyerrlab;
    case 1231:
      goto yyerrtok;
    case 1238:
      goto yyS15;
    case 1240:
      goto yyS16;
    case 1242:
      goto yyS17;
    case 1257:
      goto yyS90;
    /* state 77 */
    case 1260: case 1262: case 1263: case 1264: case 1265: case 1266: case 1267: case 1269: case 1271: case 1272: case 1273: case 1274: case 1275: case 1276: case 1277: case 1278: case 1279: case 1280: case 1281: case 1282: case 1283: case 1284: case 1285: case 1286: case 1287: case 1288: case 1289:
      goto yyerrlab;
    case 1261:
      goto yyerrtok;
    case 1268:
      goto yyS15;
    case 1270:
      goto yyS16;
    /* state 79 */
    case 1290: case 1292: case 1296: case 1297: case 1298: case 1300: case 1301: case 1302: case 1303: case 1304: case 1305: case 1306: case 1307: case 1308: case 1309: case 1312: case 1313: case 1314: case 1315: case 1316: case 1317: case 1318: case 1319:
      goto yyR79_79h;
    case 1291:
      goto yyerrtok;
    case 1293:
      goto yyS51;
    case 1294:
      goto yyS52;
    case 1295:
      goto yyS53;
    case 1299:
      goto yyS54;
    case 1310:
      goto yyS55;
    case 1311:
      goto yyS56;
    /* state 87 */
    case 1380: case 1382: case 1383: case 1384: case 1385: case 1386: case 1387: case 1388: case 1389: case 1390: case 1391: case 1392: case 1393: case 1394: case 1395: case 1396: case 1397: case 1398: case 1399: case 1400: case 1401: case 1402: case 1403: case 1404: case 1405: case 1406: case 1407: case 1408:
      goto yyerrlab;
    case 1381:
      goto yyerrtok;
    case 1409:
      goto yyS96;
    /* state 92 */
    case 1440: case 1442: case 1443: case 1444: case 1445: case 1446: case 1447: case 1449: case 1450: case 1451: case 1452: case 1455: case 1456: case 1457: case 1458: case 1459: case 1460: case 1461: case 1462: case 1463: case 1465: case 1466: case 1469:
      goto yyR92_39h_49h_8;
    case 1441:
      goto yyerrtok;
    case 1448:
      goto yyS15;
    case 1453:
      goto yyR92_39h_49h_20;
    case 1454:
      goto yyR92_39h_49h_23;
    case 1464: case 1468:
      goto yyR92_39h_49h_12;
    case 1467:
      goto yyR92_39h_49h_28;
    /* state 95 */
    case 1500: case 1502: case 1503: case 1504: case 1505: case 1506: case 1507: case 1509: case 1511: case 1512: case 1513: case 1514: case 1515: case 1516: case 1517: case 1518: case 1519: case 1520: case 1521: case 1522: case 1523: case 1524: case 1525: case 1526: case 1527: case 1528: case 1529:
      goto yyerrlab;
    case 1501:
      goto yyerrtok;
    case 1508:
      goto yyS15;
    case 1510:
      goto yyS16;
    /* state 96 */
    case 1530: case 1532: case 1536: case 1537: case 1538: case 1539: case 1540: case 1541: case 1542: case 1543: case 1544: case 1545: case 1546: case 1547: case 1548: case 1549: case 1552: case 1553: case 1554: case 1555: case 1556: case 1557: case 1558: case 1559:
      goto yyerrlab;
    case 1531:
      goto yyerrtok;
    case 1533:
      goto yyS51;
    case 1534:
      goto yyS52;
    case 1535:
      goto yyS53;
    case 1550:
      goto yyS55;
    case 1551:
      goto yyS56;
    /* state 98 */
    case 1560: case 1562: case 1563: case 1564: case 1565: case 1566: case 1567: case 1569: case 1570: case 1571: case 1572: case 1575: case 1576: case 1577: case 1578: case 1579: case 1580: case 1581: case 1582: case 1583: case 1585: case 1586: case 1589:
      goto yyR98_51h_57h_14;
    case 1561:
      goto yyerrtok;
    case 1568:
      goto yyR98_51h_57h_16;
    case 1573:
      goto yyR98_51h_57h_21;
    case 1574:
      goto yyR98_51h_57h_24;
    case 1584:
      goto yyS103;
    case 1587:
      goto yyR98_51h_57h_29;
    case 1588:
      goto yyR98_51h_57h_41;
    /* state 99 */
    case 1590: case 1592: case 1593: case 1594: case 1595: case 1596: case 1597: case 1598: case 1599: case 1600: case 1601: case 1602: case 1603: case 1604: case 1605: case 1606: case 1607: case 1608: case 1609: case 1610: case 1611: case 1612: case 1613: case 1614: case 1615: case 1617: case 1618: case 1619:
      goto yyR99_42h;
    case 1591:
      goto yyerrtok;
    case 1616:
      goto yyR99_47h;
    /* state 102 */
    case 1650: case 1652: case 1653: case 1654: case 1655: case 1656: case 1657: case 1659: case 1661: case 1663: case 1664: case 1665: case 1666: case 1667: case 1668: case 1669: case 1670: case 1671: case 1672: case 1673: case 1674: case 1675: case 1676: case 1678: case 1679:
      goto yyerrlab;
    case 1651:
      goto yyerrtok;
    case 1658:
      goto yyS15;
    case 1660:
      goto yyS16;
    case 1662:
      goto yyS17;
    case 1677:
      goto yyS107;
    /* state 103 */
    case 1680: case 1682: case 1686: case 1687: case 1688: case 1690: case 1691: case 1692: case 1693: case 1694: case 1695: case 1696: case 1697: case 1698: case 1699: case 1702: case 1703: case 1704: case 1705: case 1706: case 1707: case 1708: case 1709:
      goto yyR103_79h;
    case 1681:
      goto yyerrtok;
    case 1683:
      goto yyS51;
    case 1684:
      goto yyS52;
    case 1685:
      goto yyS53;
    case 1689:
      goto yyS54;
    case 1700:
      goto yyS55;
    case 1701:
      goto yyS56;
    /* state 110 */
    case 1800: case 1802: case 1803: case 1804: case 1805: case 1806: case 1807: case 1809: case 1811: case 1812: case 1813: case 1814: case 1815: case 1816: case 1817: case 1818: case 1819: case 1820: case 1821: case 1822: case 1823: case 1824: case 1825: case 1826: case 1827: case 1828: case 1829:
      goto yyerrlab;
    case 1801:
      goto yyerrtok;
    case 1808:
      goto yyS15;
    case 1810:
      goto yyS16;
    /* state 114 */
    case 1860: case 1862: case 1863: case 1864: case 1865: case 1866: case 1867: case 1869: case 1870: case 1871: case 1872: case 1875: case 1876: case 1877: case 1878: case 1879: case 1880: case 1881: case 1882: case 1883: case 1885: case 1886: case 1889:
      goto yyR114_46h_49h_8;
    case 1861:
      goto yyerrtok;
    case 1868:
      goto yyS15;
    case 1873:
      goto yyR114_46h_49h_20;
    case 1874:
      goto yyR114_46h_49h_23;
    case 1884: case 1888:
      goto yyR114_46h_49h_12;
    case 1887:
      goto yyR114_46h_49h_28;
    /* state 115 */
    case 1890: case 1892: case 1893: case 1894: case 1895: case 1896: case 1897: case 1898: case 1899: case 1900: case 1901: case 1902: case 1903: case 1904: case 1905: case 1906: case 1907: case 1908: case 1909: case 1910: case 1911: case 1912: case 1913: case 1914: case 1915: case 1917: case 1918: case 1919:
      goto yyerrlab;
    case 1891:
      goto yyerrtok;
    case 1916:
      goto yyS117;
    /* state 117 */
    case 1920: case 1922: case 1923: case 1924: case 1925: case 1926: case 1927: case 1929: case 1931: case 1932: case 1933: case 1934: case 1935: case 1936: case 1937: case 1938: case 1939: case 1940: case 1941: case 1942: case 1943: case 1944: case 1945: case 1946: case 1947: case 1948: case 1949:
      goto yyerrlab;
    case 1921:
      goto yyerrtok;
    case 1928:
      goto yyS15;
    case 1930:
      goto yyS16;
    /* state 120 */
    case 1980: case 1982: case 1983: case 1984: case 1985: case 1986: case 1987: case 1989: case 1990: case 1991: case 1992: case 1995: case 1996: case 1997: case 1998: case 1999: case 2000: case 2001: case 2002: case 2003: case 2005: case 2006: case 2009:
      goto yyR120_49h_49h_8;
    case 1981:
      goto yyerrtok;
    case 1988:
      goto yyS15;
    case 1993:
      goto yyR120_49h_49h_20;
    case 1994:
      goto yyR120_49h_49h_23;
    case 2004: case 2008:
      goto yyR120_49h_49h_12;
    case 2007:
      goto yyR120_49h_49h_28;
    default: YYDIRECT_NOT_REACHED;
    }
#endif

  /* state 0, the start */
yyB0e:
  yyrow = 0;
  goto yyread;
yyR0_4h:
  /* reduce rule 3, $@2: %empty */
  {
#line 87 "reader/parser_t.y"
    { tv_segmInit(R); }


#line 4214 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc3h;

  /* state 1, after '{' */
yyS1:
  ++yyd;
  yyssa[yyd] = 1;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 1, $@1: %empty */
  {
#line 86 "reader/parser_t.y"
        { tv_segmInit(R); }


#line 4231 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc4e;

  /* state 2, after segment */
yyG2e:
  yyssa[yyd] = 2;
  yyrow = 30;
  goto yyread;

  /* state 3, after $@2 */
yyGc3h:
  yyssa[yyd] = 3;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB3h;
yyB3h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[60 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 15:  /* '[' */
      goto yyS6;
    default: goto yyerrlab;
    }
#endif

  /* state 4, after $@1 */
yyGc4e:
  yyssa[yyd] = 4;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB4e;
yyB4e:
  yyrow = 90;
  goto yyread;
yyR4_6h:
  /* reduce rule 5, to sequence_list */
  ++yyd;
  goto yyGc8h;

  /* state 5, after "end of file" */
yyS5:
  ++yyd;
  yyssa[yyd] = 5;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yytoken = YYSYMBOL_YYEMPTY;
  goto yyacceptlab;

  /* state 6, after '[' */
yyS6:
  ++yyd;
  yyssa[yyd] = 6;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 8, $@3: %empty */
  {
#line 97 "reader/parser_t.y"
        { tv_seqInit(R); }


#line 4297 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc10e;

  /* state 7, after sequence */
yyG7e:
  yyssa[yyd] = 7;
  /* reduce rule 4, segment: $@2 sequence */
  {
#line 87 "reader/parser_t.y"
                                                     { tv_segmExit(R); }


#line 4311 "reader/parser_t.cpp"
  }
  yyd -= 1;
  goto yyG2e;

  /* state 8, after sequence_list */
yyGc8h:
  yyssa[yyd] = 8;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB8h;
yyG8e:
  yyssa[yyd] = 8;
  yyrow = 120;
  goto yyread;
yyB8h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[120 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 13:  /* '}' */
      goto yyS11;
    case 14:  /* ',' */
      goto yyS12;
    default: goto yyerrlab;
    }
#endif

  /* state 9, after sequence */
yyG9e:
  yyssa[yyd] = 9;
  /* reduce rule 6, to sequence_list */
  goto yyG8e;

  /* state 10, after $@3 */
yyGc10e:
  yyssa[yyd] = 10;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB10e;
yyB10e:
  /* reduce rule 10, to symbol_list */
  ++yyd;
  goto yyGc13e;

  /* state 11, after '}' */
yyS11:
  ++yyd;
  yyssa[yyd] = 11;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 2, segment: '{' $@1 sequence_list '}' */
  {
#line 86 "reader/parser_t.y"
                                                     { tv_segmExit(R); }


#line 4371 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyG2e;

  /* state 12, after ',' */
yyS12:
  ++yyd;
  yyssa[yyd] = 12;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 150;
  goto yyread;

  /* state 13, after symbol_list */
yyG13h:
  yyssa[yyd] = 13;
  goto yyB13h;
yyGc13e:
  yyssa[yyd] = 13;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB13e;
yyG13e:
  yyssa[yyd] = 13;
yyB13e:
  yyrow = 180;
  goto yyread;
yyB13h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[180 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 10:  /* NOTENAME */
      goto yyS16;
    case 12:  /* '{' */
      goto yyS17;
    case 16:  /* ']' */
      goto yyS18;
    default: goto yyerrlab;
    }
#endif

  /* state 14, after sequence */
yyG14e:
  yyssa[yyd] = 14;
  /* reduce rule 7, to sequence_list */
  yyd -= 2;
  goto yyG8e;

  /* state 15, after TAGNAME */
yyS15:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 15;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 210;
  goto yyread;
yyR15_60h:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 4442 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyG27h;
    case 98: goto yyG98h;
    default: goto yyG66h;
    }
#endif

  /* state 16, after NOTENAME */
yyS16:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 16;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 240;
  goto yyread;
yyR16_30h:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 4471 "reader/parser_t.cpp"
  }
  goto yyG24h;

  /* state 17, after '{' */
yyS17:
  ++yyd;
  yyssa[yyd] = 17;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 31, $@4: %empty */
  {
#line 143 "reader/parser_t.y"
        { tv_chordInit(R); }


#line 4487 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc30e;

  /* state 18, after ']' */
yyS18:
  ++yyd;
  yyssa[yyd] = 18;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 9, sequence: '[' $@3 symbol_list ']' */
  {
#line 97 "reader/parser_t.y"
                                                     { tv_seqExit(R); }


#line 4504 "reader/parser_t.cpp"
  }
  yyd -= 3;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto35e[yyssa[yyd - 1]];
#else
  switch (yygoto35[yyssa[yyd - 1]])
    {
    case 9: goto yyG9e;
    case 14: goto yyG14e;
    default: goto yyG7e;
    }
#endif

  /* state 19, after note */
yyG19h:
  yyssa[yyd] = 19;
  goto yyB19h;
yyG19e:
  yyssa[yyd] = 19;
  goto yyB19e;
yyB19h:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 4532 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 76: goto yyG76h;
    case 102: goto yyG102h;
    default: goto yyG13h;
    }
#endif
yyB19e:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 4552 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37e[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 76: goto yyG76e;
    case 102: goto yyG102e;
    default: goto yyG13e;
    }
#endif

  /* state 20, after note_denom */
yyG20h:
  yyssa[yyd] = 20;
  goto yyB20h;
yyG20e:
  yyssa[yyd] = 20;
  yyrow = 270;
  goto yyread;
yyB20h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[270 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyR20_16h_38h_31;
    case 10:  /* NOTENAME */
      goto yyR20_16h_38h_32;
    case 12:  /* '{' */
      goto yyR20_16h_38h_33;
    case 16:  /* ']' */
      goto yyR20_16h_38h_34;
    case 18:  /* '.' */
      goto yyS31;
    case 27:  /* ')' */
      goto yyR20_16h_38h_35;
    default: goto yyR20_16h_38h_30;
    }
#endif
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyG19h;
    default: goto yyG64h;
    }
#endif

  /* state 21, after note_enum */
yyG21h:
  yyssa[yyd] = 21;
  goto yyB21h;
yyG21e:
  yyssa[yyd] = 21;
  yyrow = 300;
  goto yyread;
yyB21h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[300 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyF20_yyR20_16h_38h_31;
    case 10:  /* NOTENAME */
      goto yyF20_yyR20_16h_38h_32;
    case 12:  /* '{' */
      goto yyF20_yyR20_16h_38h_33;
    case 16:  /* ']' */
      goto yyF20_yyR20_16h_38h_34;
    case 18:  /* '.' */
      goto yyF20_yyS31;
    case 19:  /* '/' */
      goto yyS32;
    case 27:  /* ')' */
      goto yyF20_yyR20_16h_38h_35;
    default: goto yyF20_yyR20_16h_38h_30;
    }
#endif
  /* reduce rule 18, to note_denom */
  goto yyG20h;

  /* state 22, after note_octave */
yyG22h:
  yyssa[yyd] = 22;
  goto yyB22h;
yyG22e:
  yyssa[yyd] = 22;
  yyrow = 330;
  goto yyread;
yyB22h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[330 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyF20_yyR20_16h_38h_31;
    case 10:  /* NOTENAME */
      goto yyF20_yyR20_16h_38h_32;
    case 12:  /* '{' */
      goto yyF20_yyR20_16h_38h_33;
    case 16:  /* ']' */
      goto yyF20_yyR20_16h_38h_34;
    case 17:  /* '*' */
      goto yyS33;
    case 18:  /* '.' */
      goto yyF20_yyS31;
    case 19:  /* '/' */
      goto yyF21_yyS32;
    case 27:  /* ')' */
      goto yyF20_yyR20_16h_38h_35;
    default: goto yyF20_yyR20_16h_38h_30;
    }
#endif
  /* reduce rule 20, to note_enum */
  goto yyG21h;

  /* state 23, after note_acc */
yyG23h:
  yyssa[yyd] = 23;
  goto yyB23h;
yyG23e:
  yyssa[yyd] = 23;
  yyrow = 360;
  goto yyread;
yyB23h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[360 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 3:  /* NUMBER */
      goto yyS34;
    case 8:  /* TAGNAME */
      goto yyF20_yyR20_16h_38h_31;
    case 10:  /* NOTENAME */
      goto yyF20_yyR20_16h_38h_32;
    case 12:  /* '{' */
      goto yyF20_yyR20_16h_38h_33;
    case 16:  /* ']' */
      goto yyF20_yyR20_16h_38h_34;
    case 17:  /* '*' */
      goto yyF22_yyS33;
    case 18:  /* '.' */
      goto yyF20_yyS31;
    case 19:  /* '/' */
      goto yyF21_yyS32;
    case 20:  /* '+' */
      goto yyS35;
    case 21:  /* '-' */
      goto yyS36;
    case 22:  /* '#' */
      goto yyS37;
    case 23:  /* '&' */
      goto yyS38;
    case 27:  /* ')' */
      goto yyF20_yyR20_16h_38h_35;
    default: goto yyF20_yyR20_16h_38h_30;
    }
#endif
  /* reduce rule 22, to note_octave */
  goto yyG22h;

  /* state 24, after note_name */
yyG24h:
  yyssa[yyd] = 24;
  goto yyB24h;
yyG24e:
  yyssa[yyd] = 24;
  goto yyB24e;
yyB24h:
  /* reduce rule 26, to note_acc */
  goto yyG23h;
yyB24e:
  /* reduce rule 26, to note_acc */
  goto yyG23e;

  /* state 25, after chord */
yyG25e:
  yyssa[yyd] = 25;
  /* reduce rule 13, symbol_list: symbol_list chord */
  {
#line 104 "reader/parser_t.y"
                                                    { tv_seqAppendChord(R); }


#line 4753 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37e[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 76: goto yyG76e;
    case 102: goto yyG102e;
    default: goto yyG13e;
    }
#endif

  /* state 26, after seq_tag */
yyG26h:
  yyssa[yyd] = 26;
  goto yyB26h;
yyG26e:
  yyssa[yyd] = 26;
  goto yyB26e;
yyB26h:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 76: goto yyG76h;
    case 102: goto yyG102h;
    default: goto yyG13h;
    }
#endif
yyB26e:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37e[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 76: goto yyG76e;
    case 102: goto yyG102e;
    default: goto yyG13e;
    }
#endif

  /* state 27, after tag_head */
yyG27h:
  yyssa[yyd] = 27;
  goto yyB27h;
yyG27e:
  yyssa[yyd] = 27;
  yyrow = 390;
  goto yyread;
yyB27h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[390 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyR27_54h_yyR26_13h_37h_1;
    case 10:  /* NOTENAME */
      goto yyR27_54h_yyR26_13h_37h_2;
    case 12:  /* '{' */
      goto yyR27_54h_yyR26_13h_37h_3;
    case 16:  /* ']' */
      goto yyR27_54h_yyR26_13h_37h_4;
    case 24:  /* '<' */
      goto yyS39;
    case 26:  /* '(' */
      goto yyR27_56h;
    case 27:  /* ')' */
      goto yyR27_54h_yyR26_13h_37h_5;
    default: goto yyR27_54h_yyR26_13h_37h_0;
    }
#endif
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 4840 "reader/parser_t.cpp"
  }
  goto yyG26h;
yyR27_56h:
  /* reduce rule 55, $@15: %empty */
  {
#line 170 "reader/parser_t.y"
             { tv_tagAdd(R); tv_tagRange(R); }


#line 4850 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc40h;

  /* state 28, after ':' */
yyS28:
  ++yyd;
  yyssa[yyd] = 28;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 420;
  goto yyread;

  /* state 29, after '<' */
yyS29:
  ++yyd;
  yyssa[yyd] = 29;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 450;
  goto yyread;

  /* state 30, after $@4 */
yyGc30e:
  yyssa[yyd] = 30;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB30e;
yyB30e:
  /* reduce rule 33, $@5: %empty */
  {
#line 147 "reader/parser_t.y"
    { tv_chordInitNote(R); }


#line 4886 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc44e;

  /* state 31, after '.' */
yyS31:
  ++yyd;
  yyssa[yyd] = 31;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 480;
  goto yyread;
  /* reduce rule 16, note: note_denom '.' */



  /* state 32, after '/' */
yyS32:
  ++yyd;
  yyssa[yyd] = 32;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 510;
  goto yyread;

  /* state 33, after '*' */
yyS33:
  ++yyd;
  yyssa[yyd] = 33;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 540;
  goto yyread;

  /* state 34, after NUMBER */
yyS34:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 34;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 23, note_octave: note_acc NUMBER */
  {
#line 126 "reader/parser_t.y"
                                                    { tv_noteOct(R, low16((yyvsp[0].num))); }


#line 4934 "reader/parser_t.cpp"
  }
  yyd -= 1;
  goto yyG22e;

  /* state 35, after '+' */
yyS35:
  ++yyd;
  yyssa[yyd] = 35;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 570;
  goto yyread;

  /* state 36, after '-' */
yyS36:
  ++yyd;
  yyssa[yyd] = 36;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 600;
  goto yyread;

  /* state 37, after '#' */
yyS37:
  ++yyd;
  yyssa[yyd] = 37;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 27, note_acc: note_acc '#' */
  {
#line 133 "reader/parser_t.y"
                                                    { tv_noteAcc(R, 1); }


#line 4969 "reader/parser_t.cpp"
  }
  yyd -= 1;
  goto yyG23e;

  /* state 38, after '&' */
yyS38:
  ++yyd;
  yyssa[yyd] = 38;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 28, note_acc: note_acc '&' */
  {
#line 134 "reader/parser_t.y"
                                                    { tv_noteAcc(R, -1); }


#line 4986 "reader/parser_t.cpp"
  }
  yyd -= 1;
  goto yyG23e;

  /* state 39, after '<' */
yyS39:
  ++yyd;
  yyssa[yyd] = 39;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 630;
  goto yyread;
yyR39_79h:
  /* reduce rule 78, to opt_args */
  ++yyd;
  goto yyGc59h;

  /* state 40, after $@15 */
yyGc40h:
  yyssa[yyd] = 40;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB40h;
yyB40h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[660 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 26:  /* '(' */
      goto yyS60;
    default: goto yyerrlab;
    }
#endif

  /* state 41, after NUMBER */
yyS41:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 41;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 60, tag_head: TAGNAME ':' NUMBER */
  {
#line 178 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[-2].str), (yyvsp[0].num)); tv_tokFree(R, (yyvsp[-2].str)); }


#line 5037 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62e[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyG27e;
    case 98: goto yyG98e;
    default: goto yyG66e;
    }
#endif

  /* state 42, after NUMBER */
yyS42:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 42;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 690;
  goto yyread;

  /* state 43, after voice_list */
yyG43h:
  yyssa[yyd] = 43;
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[720 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 13:  /* '}' */
      goto yyS62;
    case 14:  /* ',' */
      goto yyS63;
    default: goto yyerrlab;
    }
#endif

  /* state 44, after $@5 */
yyGc44e:
  yyssa[yyd] = 44;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB44e;
yyB44e:
  yyrow = 750;
  goto yyread;

  /* state 45, after '.' */
yyS45:
  ++yyd;
  yyssa[yyd] = 45;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 17, note: note_denom '.' '.' */
  {
#line 111 "reader/parser_t.y"
                                                    { tv_noteDdot(R); }


#line 5101 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38e[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyG19e;
    default: goto yyG64e;
    }
#endif

  /* state 46, after NUMBER */
yyS46:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 46;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 19, note_denom: note_enum '/' NUMBER */
  {
#line 116 "reader/parser_t.y"
                                                    { tv_noteDenom(R, (yyvsp[0].num)); }


#line 5127 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG20e;

  /* state 47, after NUMBER */
yyS47:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 47;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 21, note_enum: note_octave '*' NUMBER */
  {
#line 121 "reader/parser_t.y"
                                                    { tv_noteEnum(R, (yyvsp[0].num)); }


#line 5145 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG21e;

  /* state 48, after ABSDUR */
yyS48:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 48;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 14, note: note_octave '*' ABSDUR */
  {
#line 108 "reader/parser_t.y"
                                                    { tv_noteAbsDur(R, (yyvsp[0].num)); }


#line 5163 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38e[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyG19e;
    default: goto yyG64e;
    }
#endif

  /* state 49, after NUMBER */
yyS49:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 49;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 24, note_octave: note_acc '+' NUMBER */
  {
#line 127 "reader/parser_t.y"
                                                    { tv_noteOct(R, low16((yyvsp[0].num))); }


#line 5189 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG22e;

  /* state 50, after NUMBER */
yyS50:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 50;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 25, note_octave: note_acc '-' NUMBER */
  {
#line 128 "reader/parser_t.y"
                                                    { tv_noteOct(R, low16(neg32((yyvsp[0].num)))); }


#line 5207 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG22e;

  /* state 51, after NUMBER */
yyS51:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 51;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 780;
  goto yyread;
  /* reduce rule 61, tag_arg: NUMBER */



  /* state 52, after FLOAT */
yyS52:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 52;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 810;
  goto yyread;
  /* reduce rule 67, tag_arg: FLOAT */



  /* state 53, after STRING */
yyS53:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 53;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 73, tag_arg: STRING */
  {
#line 194 "reader/parser_t.y"
                                                    { tv_tagStrArg(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5251 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 54, after IDENT */
yyS54:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 54;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 840;
  goto yyread;

  /* state 55, after '+' */
yyS55:
  ++yyd;
  yyssa[yyd] = 55;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 870;
  goto yyread;

  /* state 56, after '-' */
yyS56:
  ++yyd;
  yyssa[yyd] = 56;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 900;
  goto yyread;

  /* state 57, after tag_arg */
yyG57e:
  yyssa[yyd] = 57;
  goto yyB57e;
  /* reduce rule 74, arg_list: tag_arg */


yyB57e:
  /* reduce rule 74, arg_list: tag_arg */
  {
#line 198 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 5307 "reader/parser_t.cpp"
  }
  goto yyG58e;

  /* state 58, after arg_list */
yyG58h:
  yyssa[yyd] = 58;
  goto yyB58h;
yyG58e:
  yyssa[yyd] = 58;
  yyrow = 930;
  goto yyread;
yyB58h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[930 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 14:  /* ',' */
      goto yyS74;
    case 25:  /* '>' */
      goto yyR58_80h_65h_39;
    default: goto yyR58_80h_65h_36;
    }
#endif
  /* reduce rule 79, to opt_args */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto65h[yyssa[yyd - 1]];
#else
  switch (yygoto65[yyssa[yyd - 1]])
    {
    case 93: goto yyG93h;
    case 108: goto yyG108h;
    default: goto yyG59h;
    }
#endif

  /* state 59, after opt_args */
yyGc59h:
  yyssa[yyd] = 59;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB59h;
yyG59h:
  yyssa[yyd] = 59;
yyB59h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[960 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 25:  /* '>' */
      goto yyS75;
    default: goto yyerrlab;
    }
#endif

  /* state 60, after '(' */
yyS60:
  ++yyd;
  yyssa[yyd] = 60;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 10, to symbol_list */
  ++yyd;
  goto yyGc76e;

  /* state 61, after '>' */
yyS61:
  ++yyd;
  yyssa[yyd] = 61;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 30, note_name: NOTENAME '<' NUMBER '>' */
  {
#line 139 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[-3].num)); }


#line 5390 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyG24e;

  /* state 62, after '}' */
yyS62:
  ++yyd;
  yyssa[yyd] = 62;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 32, to chord */
  yyd -= 3;
  goto yyG25e;

  /* state 63, after ',' */
yyS63:
  ++yyd;
  yyssa[yyd] = 63;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 35, $@6: %empty */
  {
#line 148 "reader/parser_t.y"
                   { tv_chordInitNote(R); }


#line 5417 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc77e;

  /* state 64, after note */
yyG64h:
  yyssa[yyd] = 64;
  goto yyB64h;
yyG64e:
  yyssa[yyd] = 64;
  goto yyB64e;
yyB64h:
  /* reduce rule 37, $@7: %empty */
  {
#line 152 "reader/parser_t.y"
         { tv_chordAppendNote(R); }


#line 5436 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc78h;
yyB64e:
  /* reduce rule 37, $@7: %empty */
  {
#line 152 "reader/parser_t.y"
         { tv_chordAppendNote(R); }


#line 5447 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc78e;

  /* state 65, after voice */
yyG65h:
  yyssa[yyd] = 65;
  /* reduce rule 34, to voice_list */
  yyd -= 1;
  goto yyG43h;

  /* state 66, after tag_head */
yyG66h:
  yyssa[yyd] = 66;
  goto yyB66h;
yyG66e:
  yyssa[yyd] = 66;
  yyrow = 990;
  goto yyread;
yyB66h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[990 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 24:  /* '<' */
      goto yyS79;
    case 26:  /* '(' */
      goto yyR66_44h;
    default: goto yyR66_40h;
    }
#endif
yyR66_40h:
  /* reduce rule 39, $@8: %empty */
  {
#line 153 "reader/parser_t.y"
             { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 5489 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc80h;
yyR66_44h:
  /* reduce rule 43, $@10: %empty */
  {
#line 155 "reader/parser_t.y"
             { tv_tagAdd(R); tv_tagRange(R); }


#line 5500 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc81h;

  /* state 67, after UNIT */
yyS67:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 67;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 62, tag_arg: NUMBER UNIT */
  {
#line 183 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[-1].num)); tv_tagArgUnit(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5518 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 68, after UNIT */
yyS68:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 68;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 68, tag_arg: FLOAT UNIT */
  {
#line 189 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[-1].real)); tv_tagArgUnit(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5546 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 69, after '=' */
yyS69:
  ++yyd;
  yyssa[yyd] = 69;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1020;
  goto yyread;

  /* state 70, after NUMBER */
yyS70:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 70;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1050;
  goto yyread;
  /* reduce rule 65, tag_arg: '+' NUMBER */



  /* state 71, after FLOAT */
yyS71:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 71;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1080;
  goto yyread;
  /* reduce rule 71, tag_arg: '+' FLOAT */



  /* state 72, after NUMBER */
yyS72:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 72;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1110;
  goto yyread;
  /* reduce rule 63, tag_arg: '-' NUMBER */



  /* state 73, after FLOAT */
yyS73:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 73;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1140;
  goto yyread;
  /* reduce rule 69, tag_arg: '-' FLOAT */



  /* state 74, after ',' */
yyS74:
  ++yyd;
  yyssa[yyd] = 74;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1170;
  goto yyread;

  /* state 75, after '>' */
yyS75:
  ++yyd;
  yyssa[yyd] = 75;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1200;
  goto yyread;
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */


yyR75_58h:
  /* reduce rule 57, $@16: %empty */
  {
#line 172 "reader/parser_t.y"
                              { tv_tagAdd(R); tv_tagRange(R); }


#line 5649 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc89h;

  /* state 76, after symbol_list */
yyG76h:
  yyssa[yyd] = 76;
  goto yyB76h;
yyGc76e:
  yyssa[yyd] = 76;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB76e;
yyG76e:
  yyssa[yyd] = 76;
yyB76e:
  yyrow = 1230;
  goto yyread;
yyB76h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1230 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 10:  /* NOTENAME */
      goto yyS16;
    case 12:  /* '{' */
      goto yyS17;
    case 27:  /* ')' */
      goto yyS90;
    default: goto yyerrlab;
    }
#endif

  /* state 77, after $@6 */
yyGc77e:
  yyssa[yyd] = 77;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB77e;
yyB77e:
  yyrow = 1260;
  goto yyread;

  /* state 78, after $@7 */
yyGc78h:
  yyssa[yyd] = 78;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB78h;
yyGc78e:
  yyssa[yyd] = 78;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB78e;
yyB78h:
  /* reduce rule 49, to voice_tags */
  ++yyd;
  goto yyGc92h;
yyB78e:
  /* reduce rule 49, to voice_tags */
  ++yyd;
  goto yyGc92e;

  /* state 79, after '<' */
yyS79:
  ++yyd;
  yyssa[yyd] = 79;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1290;
  goto yyread;
yyR79_79h:
  /* reduce rule 78, to opt_args */
  ++yyd;
  goto yyGc93h;

  /* state 80, after $@8 */
yyGc80h:
  yyssa[yyd] = 80;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB80h;
yyB80h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1320 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 10:  /* NOTENAME */
      goto yyS16;
    default: goto yyerrlab;
    }
#endif

  /* state 81, after $@10 */
yyGc81h:
  yyssa[yyd] = 81;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB81h;
yyB81h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1350 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 26:  /* '(' */
      goto yyS95;
    default: goto yyerrlab;
    }
#endif

  /* state 82, after tag_arg */
  yyssa[yyd] = 82;
  goto yyB82h;
yyG82e:
  yyssa[yyd] = 82;
  goto yyB82e;
yyB82h:
  /* reduce rule 75, arg_list: IDENT '=' tag_arg */
  {
#line 199 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }


#line 5786 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG58h;
yyB82e:
  /* reduce rule 75, arg_list: IDENT '=' tag_arg */
  {
#line 199 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }


#line 5797 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG58e;

  /* state 83, after UNIT */
yyS83:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 83;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 66, tag_arg: '+' NUMBER UNIT */
  {
#line 187 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[-1].num)); tv_tagArgUnit(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5815 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 84, after UNIT */
yyS84:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 84;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 72, tag_arg: '+' FLOAT UNIT */
  {
#line 193 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[-1].real)); tv_tagArgUnit(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5843 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 85, after UNIT */
yyS85:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 85;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 64, tag_arg: '-' NUMBER UNIT */
  {
#line 185 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, neg32((yyvsp[-1].num))); tv_tagArgUnit(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5871 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 86, after UNIT */
yyS86:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 86;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 70, tag_arg: '-' FLOAT UNIT */
  {
#line 191 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, -(yyvsp[-1].real)); tv_tagArgUnit(R, (yyvsp[0].str)); tv_tokFree(R, (yyvsp[0].str)); }


#line 5899 "reader/parser_t.cpp"
  }
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63e[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyG82e;
    case 88: goto yyG88e;
    case 101: goto yyG101e;
    default: goto yyG57e;
    }
#endif

  /* state 87, after IDENT */
yyS87:
  ++yyd;
  yyvsa[yyd] = yylval;
  yyssa[yyd] = 87;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1380;
  goto yyread;

  /* state 88, after tag_arg */
yyG88e:
  yyssa[yyd] = 88;
  goto yyB88e;
  /* reduce rule 76, arg_list: arg_list ',' tag_arg */


yyB88e:
  /* reduce rule 76, arg_list: arg_list ',' tag_arg */
  {
#line 200 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 5938 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyG58e;

  /* state 89, after $@16 */
yyGc89h:
  yyssa[yyd] = 89;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB89h;
yyB89h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1410 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 26:  /* '(' */
      goto yyS97;
    default: goto yyerrlab;
    }
#endif

  /* state 90, after ')' */
yyS90:
  ++yyd;
  yyssa[yyd] = 90;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 56, seq_tag: tag_head $@15 '(' symbol_list ')' */
  {
#line 171 "reader/parser_t.y"
                                                    { tv_tagEnd(R, true); }


#line 5975 "reader/parser_t.cpp"
  }
  yyd -= 4;
  goto yyG26e;

  /* state 91, after voice */
yyG91h:
  yyssa[yyd] = 91;
  /* reduce rule 36, to voice_list */
  yyd -= 3;
  goto yyG43h;

  /* state 92, after voice_tags */
yyGc92h:
  yyssa[yyd] = 92;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB92h;
yyG92h:
  yyssa[yyd] = 92;
  goto yyB92h;
yyGc92e:
  yyssa[yyd] = 92;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB92e;
yyG92e:
  yyssa[yyd] = 92;
yyB92e:
  yyrow = 1440;
  goto yyread;
yyB92h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1440 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 13:  /* '}' */
      goto yyR92_39h_49h_20;
    case 14:  /* ',' */
      goto yyR92_39h_49h_23;
    case 24:  /* '<' */
    case 28:  /* ':' */
      goto yyR92_39h_49h_12;
    case 27:  /* ')' */
      goto yyR92_39h_49h_28;
    default: goto yyR92_39h_49h_8;
    }
#endif
  /* reduce rule 38, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 91: goto yyG91h;
    case 94: goto yyG94h;
    case 100: goto yyG100h;
    case 109: goto yyG109h;
    case 113: goto yyG113h;
    case 119: goto yyG119h;
    default: goto yyG65h;
    }
#endif

  /* state 93, after opt_args */
yyGc93h:
  yyssa[yyd] = 93;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB93h;
yyG93h:
  yyssa[yyd] = 93;
yyB93h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1470 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 25:  /* '>' */
      goto yyS99;
    default: goto yyerrlab;
    }
#endif

  /* state 94, after voice */
yyG94h:
  yyssa[yyd] = 94;
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 91: goto yyG91h;
    case 94: goto yyG94h;
    case 100: goto yyG100h;
    case 109: goto yyG109h;
    case 113: goto yyG113h;
    case 119: goto yyG119h;
    default: goto yyG65h;
    }
#endif

  /* state 95, after '(' */
yyS95:
  ++yyd;
  yyssa[yyd] = 95;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1500;
  goto yyread;

  /* state 96, after '=' */
yyS96:
  ++yyd;
  yyssa[yyd] = 96;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1530;
  goto yyread;

  /* state 97, after '(' */
yyS97:
  ++yyd;
  yyssa[yyd] = 97;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 10, to symbol_list */
  ++yyd;
  goto yyGc102e;

  /* state 98, after tag_head */
yyG98h:
  yyssa[yyd] = 98;
  goto yyB98h;
yyG98e:
  yyssa[yyd] = 98;
  yyrow = 1560;
  goto yyread;
yyB98h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1560 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyR98_51h_57h_16;
    case 13:  /* '}' */
      goto yyR98_51h_57h_21;
    case 14:  /* ',' */
      goto yyR98_51h_57h_24;
    case 24:  /* '<' */
      goto yyS103;
    case 27:  /* ')' */
      goto yyR98_51h_57h_29;
    case 28:  /* ':' */
      goto yyR98_51h_57h_41;
    default: goto yyR98_51h_57h_14;
    }
#endif
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6152 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 114: goto yyG114h;
    case 120: goto yyG120h;
    default: goto yyG92h;
    }
#endif

  /* state 99, after '>' */
yyS99:
  ++yyd;
  yyssa[yyd] = 99;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1590;
  goto yyread;
yyR99_42h:
  /* reduce rule 41, $@9: %empty */
  {
#line 154 "reader/parser_t.y"
                              { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6181 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc104h;
yyR99_47h:
  /* reduce rule 46, $@12: %empty */
  {
#line 156 "reader/parser_t.y"
                              { tv_tagAdd(R); tv_tagRange(R); }


#line 6192 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc105h;

  /* state 100, after voice */
yyG100h:
  yyssa[yyd] = 100;
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1620 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 27:  /* ')' */
      goto yyS106;
    default: goto yyerrlab;
    }
#endif

  /* state 101, after tag_arg */
  yyssa[yyd] = 101;
  goto yyB101h;
yyG101e:
  yyssa[yyd] = 101;
  goto yyB101e;
yyB101h:
  /* reduce rule 77, arg_list: arg_list ',' IDENT '=' tag_arg */
  {
#line 201 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }



#line 6227 "reader/parser_t.cpp"

#line 6229 "reader/parser_t.cpp"
  }
  yyd -= 4;
  goto yyG58h;
yyB101e:
  /* reduce rule 77, arg_list: arg_list ',' IDENT '=' tag_arg */
  {
#line 201 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }



#line 6241 "reader/parser_t.cpp"

#line 6243 "reader/parser_t.cpp"
  }
  yyd -= 4;
  goto yyG58e;

  /* state 102, after symbol_list */
yyG102h:
  yyssa[yyd] = 102;
  goto yyB102h;
yyGc102e:
  yyssa[yyd] = 102;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB102e;
yyG102e:
  yyssa[yyd] = 102;
yyB102e:
  yyrow = 1650;
  goto yyread;
yyB102h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1650 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 10:  /* NOTENAME */
      goto yyS16;
    case 12:  /* '{' */
      goto yyS17;
    case 27:  /* ')' */
      goto yyS107;
    default: goto yyerrlab;
    }
#endif

  /* state 103, after '<' */
yyS103:
  ++yyd;
  yyssa[yyd] = 103;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1680;
  goto yyread;
yyR103_79h:
  /* reduce rule 78, to opt_args */
  ++yyd;
  goto yyGc108h;

  /* state 104, after $@9 */
yyGc104h:
  yyssa[yyd] = 104;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB104h;
yyB104h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1710 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 10:  /* NOTENAME */
      goto yyS16;
    default: goto yyerrlab;
    }
#endif

  /* state 105, after $@12 */
yyGc105h:
  yyssa[yyd] = 105;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB105h;
yyB105h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1740 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 26:  /* '(' */
      goto yyS110;
    default: goto yyerrlab;
    }
#endif

  /* state 106, after ')' */
yyS106:
  ++yyd;
  yyssa[yyd] = 106;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 44, $@11: %empty */
  {
#line 155 "reader/parser_t.y"
                                                             { tv_tagEnd(R, true); }


#line 6349 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc111e;

  /* state 107, after ')' */
yyS107:
  ++yyd;
  yyssa[yyd] = 107;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 58, seq_tag: tag_head '<' opt_args '>' $@16 '(' symbol_list ')' */
  {
#line 173 "reader/parser_t.y"
                                                    { tv_tagEnd(R, true); }


#line 6366 "reader/parser_t.cpp"
  }
  yyd -= 7;
  goto yyG26e;

  /* state 108, after opt_args */
yyGc108h:
  yyssa[yyd] = 108;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhaustedlab;
  goto yyB108h;
yyG108h:
  yyssa[yyd] = 108;
yyB108h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1770 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 25:  /* '>' */
      goto yyS112;
    default: goto yyerrlab;
    }
#endif

  /* state 109, after voice */
yyG109h:
  yyssa[yyd] = 109;
  /* reduce rule 42, to voice */
  yyd -= 5;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 91: goto yyG91h;
    case 94: goto yyG94h;
    case 100: goto yyG100h;
    case 109: goto yyG109h;
    case 113: goto yyG113h;
    case 119: goto yyG119h;
    default: goto yyG65h;
    }
#endif

  /* state 110, after '(' */
yyS110:
  ++yyd;
  yyssa[yyd] = 110;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1800;
  goto yyread;

  /* state 111, after $@11 */
yyGc111e:
  yyssa[yyd] = 111;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB111e;
yyB111e:
  /* reduce rule 49, to voice_tags */
  ++yyd;
  goto yyGc114e;

  /* state 112, after '>' */
yyS112:
  ++yyd;
  yyssa[yyd] = 112;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 51, $@14: %empty */
  {
#line 163 "reader/parser_t.y"
                                         { tv_tagAdd(R); tv_tagRange(R); }


#line 6445 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc115e;

  /* state 113, after voice */
yyG113h:
  yyssa[yyd] = 113;
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1830 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 27:  /* ')' */
      goto yyS116;
    default: goto yyerrlab;
    }
#endif

  /* state 114, after voice_tags */
yyG114h:
  yyssa[yyd] = 114;
  goto yyB114h;
yyGc114e:
  yyssa[yyd] = 114;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB114e;
yyG114e:
  yyssa[yyd] = 114;
yyB114e:
  yyrow = 1860;
  goto yyread;
yyB114h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1860 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 13:  /* '}' */
      goto yyR114_46h_49h_20;
    case 14:  /* ',' */
      goto yyR114_46h_49h_23;
    case 24:  /* '<' */
    case 28:  /* ':' */
      goto yyR114_46h_49h_12;
    case 27:  /* ')' */
      goto yyR114_46h_49h_28;
    default: goto yyR114_46h_49h_8;
    }
#endif
  /* reduce rule 45, to voice */
  yyd -= 6;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 91: goto yyG91h;
    case 94: goto yyG94h;
    case 100: goto yyG100h;
    case 109: goto yyG109h;
    case 113: goto yyG113h;
    case 119: goto yyG119h;
    default: goto yyG65h;
    }
#endif

  /* state 115, after $@14 */
yyGc115e:
  yyssa[yyd] = 115;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB115e;
yyB115e:
  yyrow = 1890;
  goto yyread;

  /* state 116, after ')' */
yyS116:
  ++yyd;
  yyssa[yyd] = 116;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 47, $@13: %empty */
  {
#line 157 "reader/parser_t.y"
                                                    { tv_tagEnd(R, true); }


#line 6541 "reader/parser_t.cpp"
  }
  ++yyd;
  goto yyGc118e;

  /* state 117, after '(' */
yyS117:
  ++yyd;
  yyssa[yyd] = 117;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  yyrow = 1920;
  goto yyread;

  /* state 118, after $@13 */
yyGc118e:
  yyssa[yyd] = 118;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB118e;
yyB118e:
  /* reduce rule 49, to voice_tags */
  ++yyd;
  goto yyGc120e;

  /* state 119, after voice */
yyG119h:
  yyssa[yyd] = 119;
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1950 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 27:  /* ')' */
      goto yyS121;
    default: goto yyerrlab;
    }
#endif

  /* state 120, after voice_tags */
yyG120h:
  yyssa[yyd] = 120;
  goto yyB120h;
yyGc120e:
  yyssa[yyd] = 120;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  goto yyB120e;
yyG120e:
  yyssa[yyd] = 120;
yyB120e:
  yyrow = 1980;
  goto yyread;
yyB120h:
#if YYDIRECT_COMPUTED_GOTO
  goto *yyto[1980 + yytoken];
#else
  switch (yytoken)
    {
    case 1:  /* error */
      goto yyerrtok;
    case 8:  /* TAGNAME */
      goto yyS15;
    case 13:  /* '}' */
      goto yyR120_49h_49h_20;
    case 14:  /* ',' */
      goto yyR120_49h_49h_23;
    case 24:  /* '<' */
    case 28:  /* ':' */
      goto yyR120_49h_49h_12;
    case 27:  /* ')' */
      goto yyR120_49h_49h_28;
    default: goto yyR120_49h_49h_8;
    }
#endif
  /* reduce rule 48, to voice */
  yyd -= 9;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 91: goto yyG91h;
    case 94: goto yyG94h;
    case 100: goto yyG100h;
    case 109: goto yyG109h;
    case 113: goto yyG113h;
    case 119: goto yyG119h;
    default: goto yyG65h;
    }
#endif

  /* state 121, after ')' */
yyS121:
  ++yyd;
  yyssa[yyd] = 121;
  if (yyd >= YYDIRECT_DEPTH - 1)
    goto yyexhausted_empty;
  /* reduce rule 52, voice_tags: voice_tags tag_head '<' opt_args '>' $@14 '(' voice ')' */
  {
#line 164 "reader/parser_t.y"
                                                    { tv_tagEnd(R, true); }


#line 6647 "reader/parser_t.cpp"
  }
  yyd -= 8;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57e[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 114: goto yyG114e;
    case 120: goto yyG120e;
    default: goto yyG92e;
    }
#endif

  /* The ends of the chains of unit rules: the state the last one leaves on the stack, then its move. */
yyR101_78h_yyF58_yyR58_80h_65h_36:
  /* reduce rule 77, arg_list: arg_list ',' IDENT '=' tag_arg */
  {
#line 201 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }



#line 6670 "reader/parser_t.cpp"

#line 6672 "reader/parser_t.cpp"
  }
  yyd -= 4;
  goto yyF58_yyR58_80h_65h_36;
yyR101_78h_yyF58_yyR58_80h_65h_39:
  /* reduce rule 77, arg_list: arg_list ',' IDENT '=' tag_arg */
  {
#line 201 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }



#line 6684 "reader/parser_t.cpp"

#line 6686 "reader/parser_t.cpp"
  }
  yyd -= 4;
  goto yyF58_yyR58_80h_65h_39;
yyR101_78h_yyF58_yyS74:
  /* reduce rule 77, arg_list: arg_list ',' IDENT '=' tag_arg */
  {
#line 201 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }



#line 6698 "reader/parser_t.cpp"

#line 6700 "reader/parser_t.cpp"
  }
  yyd -= 4;
  goto yyF58_yyS74;
yyR16_30h_yyF20_yyR20_16h_38h_30:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 6711 "reader/parser_t.cpp"
  }
  goto yyF20_yyR20_16h_38h_30;
yyR16_30h_yyF20_yyR20_16h_38h_31:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 6721 "reader/parser_t.cpp"
  }
  goto yyF20_yyR20_16h_38h_31;
yyR16_30h_yyF20_yyR20_16h_38h_32:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 6731 "reader/parser_t.cpp"
  }
  goto yyF20_yyR20_16h_38h_32;
yyR16_30h_yyF20_yyR20_16h_38h_33:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 6741 "reader/parser_t.cpp"
  }
  goto yyF20_yyR20_16h_38h_33;
yyR16_30h_yyF20_yyR20_16h_38h_34:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 6751 "reader/parser_t.cpp"
  }
  goto yyF20_yyR20_16h_38h_34;
yyR16_30h_yyF20_yyR20_16h_38h_35:
  /* reduce rule 29, note_name: NOTENAME */
  {
#line 138 "reader/parser_t.y"
                                                    { tv_noteInit(R, (yyvsp[0].num)); }


#line 6761 "reader/parser_t.cpp"
  }
  goto yyF20_yyR20_16h_38h_35;
yyR27_54h_yyR26_13h_37h_0:
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6771 "reader/parser_t.cpp"
  }
  goto yyR26_13h_37h_0;
yyR27_54h_yyR26_13h_37h_1:
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6781 "reader/parser_t.cpp"
  }
  goto yyR26_13h_37h_1;
yyR27_54h_yyR26_13h_37h_2:
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6791 "reader/parser_t.cpp"
  }
  goto yyR26_13h_37h_2;
yyR27_54h_yyR26_13h_37h_3:
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6801 "reader/parser_t.cpp"
  }
  goto yyR26_13h_37h_3;
yyR27_54h_yyR26_13h_37h_4:
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6811 "reader/parser_t.cpp"
  }
  goto yyR26_13h_37h_4;
yyR27_54h_yyR26_13h_37h_5:
  /* reduce rule 53, seq_tag: tag_head */
  {
#line 168 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6821 "reader/parser_t.cpp"
  }
  goto yyR26_13h_37h_5;
yyR57_75h_yyF58_yyR58_80h_65h_36:
  /* reduce rule 74, arg_list: tag_arg */
  {
#line 198 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 6831 "reader/parser_t.cpp"
  }
  goto yyF58_yyR58_80h_65h_36;
yyR57_75h_yyF58_yyR58_80h_65h_39:
  /* reduce rule 74, arg_list: tag_arg */
  {
#line 198 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 6841 "reader/parser_t.cpp"
  }
  goto yyF58_yyR58_80h_65h_39;
yyR57_75h_yyF58_yyS74:
  /* reduce rule 74, arg_list: tag_arg */
  {
#line 198 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 6851 "reader/parser_t.cpp"
  }
  goto yyF58_yyS74;
yyR65_35h_yyF43_yyS62:
  /* reduce rule 34, to voice_list */
  yyd -= 1;
  goto yyF43_yyS62;
yyR65_35h_yyF43_yyS63:
  /* reduce rule 34, to voice_list */
  yyd -= 1;
  goto yyF43_yyS63;
yyR65_35h_yyF43_yyerrlab:
  /* reduce rule 34, to voice_list */
  yyd -= 1;
  goto yyF43_yyerrlab;
yyR75_55h_yyR26_13h_37h_0:
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */
  {
#line 169 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6873 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyR26_13h_37h_0;
yyR75_55h_yyR26_13h_37h_1:
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */
  {
#line 169 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6884 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyR26_13h_37h_1;
yyR75_55h_yyR26_13h_37h_2:
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */
  {
#line 169 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6895 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyR26_13h_37h_2;
yyR75_55h_yyR26_13h_37h_3:
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */
  {
#line 169 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6906 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyR26_13h_37h_3;
yyR75_55h_yyR26_13h_37h_4:
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */
  {
#line 169 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6917 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyR26_13h_37h_4;
yyR75_55h_yyR26_13h_37h_5:
  /* reduce rule 54, seq_tag: tag_head '<' opt_args '>' */
  {
#line 169 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 6928 "reader/parser_t.cpp"
  }
  yyd -= 3;
  goto yyR26_13h_37h_5;
yyR82_76h_yyF58_yyR58_80h_65h_36:
  /* reduce rule 75, arg_list: IDENT '=' tag_arg */
  {
#line 199 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }


#line 6939 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyF58_yyR58_80h_65h_36;
yyR82_76h_yyF58_yyR58_80h_65h_39:
  /* reduce rule 75, arg_list: IDENT '=' tag_arg */
  {
#line 199 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }


#line 6950 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyF58_yyR58_80h_65h_39;
yyR82_76h_yyF58_yyS74:
  /* reduce rule 75, arg_list: IDENT '=' tag_arg */
  {
#line 199 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, (yyvsp[-2].str)); tv_tokFree(R, (yyvsp[-2].str)); }


#line 6961 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyF58_yyS74;
yyR88_77h_yyF58_yyR58_80h_65h_36:
  /* reduce rule 76, arg_list: arg_list ',' tag_arg */
  {
#line 200 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 6972 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyF58_yyR58_80h_65h_36;
yyR88_77h_yyF58_yyR58_80h_65h_39:
  /* reduce rule 76, arg_list: arg_list ',' tag_arg */
  {
#line 200 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 6983 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyF58_yyR58_80h_65h_39;
yyR88_77h_yyF58_yyS74:
  /* reduce rule 76, arg_list: arg_list ',' tag_arg */
  {
#line 200 "reader/parser_t.y"
                                                    { tv_tagAddArg(R, ""); }


#line 6994 "reader/parser_t.cpp"
  }
  yyd -= 2;
  goto yyF58_yyS74;
yyR91_37h_yyF43_yyS62:
  /* reduce rule 36, to voice_list */
  yyd -= 3;
  goto yyF43_yyS62;
yyR91_37h_yyF43_yyS63:
  /* reduce rule 36, to voice_list */
  yyd -= 3;
  goto yyF43_yyS63;
yyR91_37h_yyF43_yyerrlab:
  /* reduce rule 36, to voice_list */
  yyd -= 3;
  goto yyF43_yyerrlab;
yyR114_46h_49h_12:
  /* reduce rule 45, to voice */
  yyd -= 6;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_12[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_11;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR114_46h_49h_20:
  /* reduce rule 45, to voice */
  yyd -= 6;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_20[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyS62;
    case 91: goto yyR91_37h_yyF43_yyS62;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR114_46h_49h_23:
  /* reduce rule 45, to voice */
  yyd -= 6;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_23[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyS63;
    case 91: goto yyR91_37h_yyF43_yyS63;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR114_46h_49h_28:
  /* reduce rule 45, to voice */
  yyd -= 6;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_28[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyS116;
    case 119: goto yyF119_yyS121;
    default: goto yyF100_yyS106;
    }
#endif
yyR114_46h_49h_8:
  /* reduce rule 45, to voice */
  yyd -= 6;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_8[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_7;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR120_49h_49h_12:
  /* reduce rule 48, to voice */
  yyd -= 9;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_12[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_11;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR120_49h_49h_20:
  /* reduce rule 48, to voice */
  yyd -= 9;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_20[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyS62;
    case 91: goto yyR91_37h_yyF43_yyS62;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR120_49h_49h_23:
  /* reduce rule 48, to voice */
  yyd -= 9;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_23[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyS63;
    case 91: goto yyR91_37h_yyF43_yyS63;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR120_49h_49h_28:
  /* reduce rule 48, to voice */
  yyd -= 9;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_28[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyS116;
    case 119: goto yyF119_yyS121;
    default: goto yyF100_yyS106;
    }
#endif
yyR120_49h_49h_8:
  /* reduce rule 48, to voice */
  yyd -= 9;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_8[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_7;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR15_60h_62h_15:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7187 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_15[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_0;
    case 98: goto yyF98_yyR98_51h_57h_14;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_17:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7206 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_17[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_1;
    case 98: goto yyF98_yyR98_51h_57h_16;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_18:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7225 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_18[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_2;
    case 98: goto yyF98_yyR98_51h_57h_14;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_19:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7244 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_19[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_3;
    case 98: goto yyF98_yyR98_51h_57h_14;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_22:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7263 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_22[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_0;
    case 98: goto yyF98_yyR98_51h_57h_21;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_25:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7282 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_25[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_0;
    case 98: goto yyF98_yyR98_51h_57h_24;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_26:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7301 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_26[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyR27_54h_yyR26_13h_37h_4;
    case 98: goto yyF98_yyR98_51h_57h_14;
    default: goto yyF66_yyR66_40h;
    }
#endif
yyR15_60h_62h_27:
  /* reduce rule 59, tag_head: TAGNAME */
  {
#line 177 "reader/parser_t.y"
                                                    { tv_tagStart(R, (yyvsp[0].str), 0); tv_tokFree(R, (yyvsp[0].str)); }


#line 7320 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto62h_27[yyssa[yyd - 1]];
#else
  switch (yygoto62[yyssa[yyd - 1]])
    {
    case 27: goto yyF27_yyS39;
    case 98: goto yyF98_yyS103;
    default: goto yyF66_yyS79;
    }
#endif
yyR19_12h_37h_0:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 7339 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_0[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyerrlab;
    case 76: goto yyF76_yyerrlab;
    default: goto yyF102_yyerrlab;
    }
#endif
yyR19_12h_37h_1:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 7359 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_1[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS15;
    case 76: goto yyF76_yyS15;
    default: goto yyF102_yyS15;
    }
#endif
yyR19_12h_37h_2:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 7379 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_2[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS16;
    case 76: goto yyF76_yyS16;
    default: goto yyF102_yyS16;
    }
#endif
yyR19_12h_37h_3:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 7399 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_3[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS17;
    case 76: goto yyF76_yyS17;
    default: goto yyF102_yyS17;
    }
#endif
yyR19_12h_37h_4:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 7419 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_4[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS18;
    case 76: goto yyF76_yyerrlab;
    default: goto yyF102_yyerrlab;
    }
#endif
yyR19_12h_37h_5:
  /* reduce rule 11, symbol_list: symbol_list note */
  {
#line 102 "reader/parser_t.y"
                                                    { tv_seqAppendNote(R); }


#line 7439 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_5[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyerrlab;
    case 76: goto yyF76_yyS90;
    default: goto yyF102_yyS107;
    }
#endif
yyR20_16h_38h_30:
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_30[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_0;
    default: goto yyG64h;
    }
#endif
yyR20_16h_38h_31:
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_31[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_1;
    default: goto yyG64h;
    }
#endif
yyR20_16h_38h_32:
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_32[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_2;
    default: goto yyG64h;
    }
#endif
yyR20_16h_38h_33:
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_33[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_3;
    default: goto yyG64h;
    }
#endif
yyR20_16h_38h_34:
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_34[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_4;
    default: goto yyG64h;
    }
#endif
yyR20_16h_38h_35:
  /* reduce rule 15, to note */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_35[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_5;
    default: goto yyG64h;
    }
#endif
yyR26_13h_37h_0:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_0[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyerrlab;
    case 76: goto yyF76_yyerrlab;
    default: goto yyF102_yyerrlab;
    }
#endif
yyR26_13h_37h_1:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_1[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS15;
    case 76: goto yyF76_yyS15;
    default: goto yyF102_yyS15;
    }
#endif
yyR26_13h_37h_2:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_2[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS16;
    case 76: goto yyF76_yyS16;
    default: goto yyF102_yyS16;
    }
#endif
yyR26_13h_37h_3:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_3[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS17;
    case 76: goto yyF76_yyS17;
    default: goto yyF102_yyS17;
    }
#endif
yyR26_13h_37h_4:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_4[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyS18;
    case 76: goto yyF76_yyerrlab;
    default: goto yyF102_yyerrlab;
    }
#endif
yyR26_13h_37h_5:
  /* reduce rule 12, to symbol_list */
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto37h_5[yyssa[yyd - 1]];
#else
  switch (yygoto37[yyssa[yyd - 1]])
    {
    case 13: goto yyF13_yyerrlab;
    case 76: goto yyF76_yyS90;
    default: goto yyF102_yyS107;
    }
#endif
yyR31_17h_38h_30:
  /* reduce rule 16, note: note_denom '.' */
  {
#line 110 "reader/parser_t.y"
                                                    { tv_noteDot(R); }


#line 7603 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_30[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_0;
    default: goto yyG64h;
    }
#endif
yyR31_17h_38h_31:
  /* reduce rule 16, note: note_denom '.' */
  {
#line 110 "reader/parser_t.y"
                                                    { tv_noteDot(R); }


#line 7622 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_31[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_1;
    default: goto yyG64h;
    }
#endif
yyR31_17h_38h_32:
  /* reduce rule 16, note: note_denom '.' */
  {
#line 110 "reader/parser_t.y"
                                                    { tv_noteDot(R); }


#line 7641 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_32[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_2;
    default: goto yyG64h;
    }
#endif
yyR31_17h_38h_33:
  /* reduce rule 16, note: note_denom '.' */
  {
#line 110 "reader/parser_t.y"
                                                    { tv_noteDot(R); }


#line 7660 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_33[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_3;
    default: goto yyG64h;
    }
#endif
yyR31_17h_38h_34:
  /* reduce rule 16, note: note_denom '.' */
  {
#line 110 "reader/parser_t.y"
                                                    { tv_noteDot(R); }


#line 7679 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_34[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_4;
    default: goto yyG64h;
    }
#endif
yyR31_17h_38h_35:
  /* reduce rule 16, note: note_denom '.' */
  {
#line 110 "reader/parser_t.y"
                                                    { tv_noteDot(R); }


#line 7698 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto38h_35[yyssa[yyd - 1]];
#else
  switch (yygoto38[yyssa[yyd - 1]])
    {
    case 19: goto yyR19_12h_37h_5;
    default: goto yyG64h;
    }
#endif
yyR51_62h_63h_37:
  /* reduce rule 61, tag_arg: NUMBER */
  {
#line 182 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[0].num)); }


#line 7717 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_37[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_36;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_36;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_36;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_36;
    }
#endif
yyR51_62h_63h_38:
  /* reduce rule 61, tag_arg: NUMBER */
  {
#line 182 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[0].num)); }


#line 7737 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_38[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyS74;
    case 88: goto yyR88_77h_yyF58_yyS74;
    case 101: goto yyR101_78h_yyF58_yyS74;
    default: goto yyR57_75h_yyF58_yyS74;
    }
#endif
yyR51_62h_63h_40:
  /* reduce rule 61, tag_arg: NUMBER */
  {
#line 182 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[0].num)); }


#line 7757 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_40[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_39;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_39;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_39;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_39;
    }
#endif
yyR52_68h_63h_37:
  /* reduce rule 67, tag_arg: FLOAT */
  {
#line 188 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[0].real)); }


#line 7777 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_37[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_36;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_36;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_36;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_36;
    }
#endif
yyR52_68h_63h_38:
  /* reduce rule 67, tag_arg: FLOAT */
  {
#line 188 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[0].real)); }


#line 7797 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_38[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyS74;
    case 88: goto yyR88_77h_yyF58_yyS74;
    case 101: goto yyR101_78h_yyF58_yyS74;
    default: goto yyR57_75h_yyF58_yyS74;
    }
#endif
yyR52_68h_63h_40:
  /* reduce rule 67, tag_arg: FLOAT */
  {
#line 188 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[0].real)); }


#line 7817 "reader/parser_t.cpp"
  }
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_40[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_39;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_39;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_39;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_39;
    }
#endif
yyR58_80h_65h_36:
  /* reduce rule 79, to opt_args */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto65h_36[yyssa[yyd - 1]];
#else
  switch (yygoto65[yyssa[yyd - 1]])
    {
    case 59: goto yyF59_yyerrlab;
    case 93: goto yyF93_yyerrlab;
    default: goto yyF108_yyerrlab;
    }
#endif
yyR58_80h_65h_39:
  /* reduce rule 79, to opt_args */
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto65h_39[yyssa[yyd - 1]];
#else
  switch (yygoto65[yyssa[yyd - 1]])
    {
    case 59: goto yyF59_yyS75;
    case 93: goto yyF93_yyS99;
    default: goto yyF108_yyS112;
    }
#endif
yyR70_66h_63h_37:
  /* reduce rule 65, tag_arg: '+' NUMBER */
  {
#line 186 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[0].num)); }


#line 7861 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_37[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_36;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_36;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_36;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_36;
    }
#endif
yyR70_66h_63h_38:
  /* reduce rule 65, tag_arg: '+' NUMBER */
  {
#line 186 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[0].num)); }


#line 7882 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_38[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyS74;
    case 88: goto yyR88_77h_yyF58_yyS74;
    case 101: goto yyR101_78h_yyF58_yyS74;
    default: goto yyR57_75h_yyF58_yyS74;
    }
#endif
yyR70_66h_63h_40:
  /* reduce rule 65, tag_arg: '+' NUMBER */
  {
#line 186 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, (yyvsp[0].num)); }


#line 7903 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_40[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_39;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_39;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_39;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_39;
    }
#endif
yyR71_72h_63h_37:
  /* reduce rule 71, tag_arg: '+' FLOAT */
  {
#line 192 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[0].real)); }


#line 7924 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_37[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_36;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_36;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_36;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_36;
    }
#endif
yyR71_72h_63h_38:
  /* reduce rule 71, tag_arg: '+' FLOAT */
  {
#line 192 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[0].real)); }


#line 7945 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_38[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyS74;
    case 88: goto yyR88_77h_yyF58_yyS74;
    case 101: goto yyR101_78h_yyF58_yyS74;
    default: goto yyR57_75h_yyF58_yyS74;
    }
#endif
yyR71_72h_63h_40:
  /* reduce rule 71, tag_arg: '+' FLOAT */
  {
#line 192 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, (yyvsp[0].real)); }


#line 7966 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_40[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_39;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_39;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_39;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_39;
    }
#endif
yyR72_64h_63h_37:
  /* reduce rule 63, tag_arg: '-' NUMBER */
  {
#line 184 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, neg32((yyvsp[0].num))); }


#line 7987 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_37[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_36;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_36;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_36;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_36;
    }
#endif
yyR72_64h_63h_38:
  /* reduce rule 63, tag_arg: '-' NUMBER */
  {
#line 184 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, neg32((yyvsp[0].num))); }


#line 8008 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_38[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyS74;
    case 88: goto yyR88_77h_yyF58_yyS74;
    case 101: goto yyR101_78h_yyF58_yyS74;
    default: goto yyR57_75h_yyF58_yyS74;
    }
#endif
yyR72_64h_63h_40:
  /* reduce rule 63, tag_arg: '-' NUMBER */
  {
#line 184 "reader/parser_t.y"
                                                    { tv_tagIntArg(R, neg32((yyvsp[0].num))); }


#line 8029 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_40[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_39;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_39;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_39;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_39;
    }
#endif
yyR73_70h_63h_37:
  /* reduce rule 69, tag_arg: '-' FLOAT */
  {
#line 190 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, -(yyvsp[0].real)); }


#line 8050 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_37[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_36;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_36;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_36;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_36;
    }
#endif
yyR73_70h_63h_38:
  /* reduce rule 69, tag_arg: '-' FLOAT */
  {
#line 190 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, -(yyvsp[0].real)); }


#line 8071 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_38[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyS74;
    case 88: goto yyR88_77h_yyF58_yyS74;
    case 101: goto yyR101_78h_yyF58_yyS74;
    default: goto yyR57_75h_yyF58_yyS74;
    }
#endif
yyR73_70h_63h_40:
  /* reduce rule 69, tag_arg: '-' FLOAT */
  {
#line 190 "reader/parser_t.y"
                                                    { tv_tagFloatArg(R, -(yyvsp[0].real)); }


#line 8092 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto63h_40[yyssa[yyd - 1]];
#else
  switch (yygoto63[yyssa[yyd - 1]])
    {
    case 82: goto yyR82_76h_yyF58_yyR58_80h_65h_39;
    case 88: goto yyR88_77h_yyF58_yyR58_80h_65h_39;
    case 101: goto yyR101_78h_yyF58_yyR58_80h_65h_39;
    default: goto yyR57_75h_yyF58_yyR58_80h_65h_39;
    }
#endif
yyR92_39h_49h_12:
  /* reduce rule 38, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_12[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_11;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR92_39h_49h_20:
  /* reduce rule 38, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_20[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyS62;
    case 91: goto yyR91_37h_yyF43_yyS62;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR92_39h_49h_23:
  /* reduce rule 38, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_23[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyS63;
    case 91: goto yyR91_37h_yyF43_yyS63;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR92_39h_49h_28:
  /* reduce rule 38, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_28[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyS116;
    case 119: goto yyF119_yyS121;
    default: goto yyF100_yyS106;
    }
#endif
yyR92_39h_49h_8:
  /* reduce rule 38, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_8[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_7;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_10:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_10[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_9;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_11:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_11[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_10;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_12:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_12[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_11;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_13[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_12;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_6:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_6[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyG94h;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_7:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_7[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_6;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_8:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_8[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_7;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR94_41h_49h_9:
  /* reduce rule 40, to voice */
  yyd -= 2;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto49h_9[yyssa[yyd - 1]];
#else
  switch (yygoto49[yyssa[yyd - 1]])
    {
    case 65: goto yyR65_35h_yyF43_yyerrlab;
    case 91: goto yyR91_37h_yyF43_yyerrlab;
    case 94: goto yyR94_41h_49h_8;
    case 109: goto yyG109h;
    case 113: goto yyF113_yyerrlab;
    case 119: goto yyF119_yyerrlab;
    default: goto yyF100_yyerrlab;
    }
#endif
yyR98_51h_57h_14:
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 8333 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h_14[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 92: goto yyF92_yyR92_39h_49h_8;
    case 120: goto yyF120_yyR120_49h_49h_8;
    default: goto yyF114_yyR114_46h_49h_8;
    }
#endif
yyR98_51h_57h_16:
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 8353 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h_16[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 92: goto yyF92_yyS15;
    case 120: goto yyF120_yyS15;
    default: goto yyF114_yyS15;
    }
#endif
yyR98_51h_57h_21:
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 8373 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h_21[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 92: goto yyF92_yyR92_39h_49h_20;
    case 120: goto yyF120_yyR120_49h_49h_20;
    default: goto yyF114_yyR114_46h_49h_20;
    }
#endif
yyR98_51h_57h_24:
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 8393 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h_24[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 92: goto yyF92_yyR92_39h_49h_23;
    case 120: goto yyF120_yyR120_49h_49h_23;
    default: goto yyF114_yyR114_46h_49h_23;
    }
#endif
yyR98_51h_57h_29:
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 8413 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h_29[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 92: goto yyF92_yyR92_39h_49h_28;
    case 120: goto yyF120_yyR120_49h_49h_28;
    default: goto yyF114_yyR114_46h_49h_28;
    }
#endif
yyR98_51h_57h_41:
  /* reduce rule 50, voice_tags: voice_tags tag_head */
  {
#line 162 "reader/parser_t.y"
                                                    { tv_tagAdd(R); tv_tagEnd(R, false); }


#line 8433 "reader/parser_t.cpp"
  }
  yyd -= 1;
#if YYDIRECT_COMPUTED_GOTO
  goto *yygoto57h_41[yyssa[yyd - 1]];
#else
  switch (yygoto57[yyssa[yyd - 1]])
    {
    case 92: goto yyF92_yyR92_39h_49h_12;
    case 120: goto yyF120_yyR120_49h_49h_12;
    default: goto yyF114_yyR114_46h_49h_12;
    }
#endif
yyF100_yyS106:
  yyssa[yyd] = 100;
  goto yyS106;
yyF100_yyerrlab:
  yyssa[yyd] = 100;
  goto yyerrlab;
yyF102_yyS107:
  yyssa[yyd] = 102;
  goto yyS107;
yyF102_yyS15:
  yyssa[yyd] = 102;
  goto yyS15;
yyF102_yyS16:
  yyssa[yyd] = 102;
  goto yyS16;
yyF102_yyS17:
  yyssa[yyd] = 102;
  goto yyS17;
yyF102_yyerrlab:
  yyssa[yyd] = 102;
  goto yyerrlab;
yyF108_yyS112:
  yyssa[yyd] = 108;
  goto yyS112;
yyF108_yyerrlab:
  yyssa[yyd] = 108;
  goto yyerrlab;
yyF113_yyS116:
  yyssa[yyd] = 113;
  goto yyS116;
yyF113_yyerrlab:
  yyssa[yyd] = 113;
  goto yyerrlab;
yyF114_yyR114_46h_49h_12:
  yyssa[yyd] = 114;
  goto yyR114_46h_49h_12;
yyF114_yyR114_46h_49h_20:
  yyssa[yyd] = 114;
  goto yyR114_46h_49h_20;
yyF114_yyR114_46h_49h_23:
  yyssa[yyd] = 114;
  goto yyR114_46h_49h_23;
yyF114_yyR114_46h_49h_28:
  yyssa[yyd] = 114;
  goto yyR114_46h_49h_28;
yyF114_yyR114_46h_49h_8:
  yyssa[yyd] = 114;
  goto yyR114_46h_49h_8;
yyF114_yyS15:
  yyssa[yyd] = 114;
  goto yyS15;
yyF119_yyS121:
  yyssa[yyd] = 119;
  goto yyS121;
yyF119_yyerrlab:
  yyssa[yyd] = 119;
  goto yyerrlab;
yyF120_yyR120_49h_49h_12:
  yyssa[yyd] = 120;
  goto yyR120_49h_49h_12;
yyF120_yyR120_49h_49h_20:
  yyssa[yyd] = 120;
  goto yyR120_49h_49h_20;
yyF120_yyR120_49h_49h_23:
  yyssa[yyd] = 120;
  goto yyR120_49h_49h_23;
yyF120_yyR120_49h_49h_28:
  yyssa[yyd] = 120;
  goto yyR120_49h_49h_28;
yyF120_yyR120_49h_49h_8:
  yyssa[yyd] = 120;
  goto yyR120_49h_49h_8;
yyF120_yyS15:
  yyssa[yyd] = 120;
  goto yyS15;
yyF13_yyS15:
  yyssa[yyd] = 13;
  goto yyS15;
yyF13_yyS16:
  yyssa[yyd] = 13;
  goto yyS16;
yyF13_yyS17:
  yyssa[yyd] = 13;
  goto yyS17;
yyF13_yyS18:
  yyssa[yyd] = 13;
  goto yyS18;
yyF13_yyerrlab:
  yyssa[yyd] = 13;
  goto yyerrlab;
yyF20_yyR20_16h_38h_30:
  yyssa[yyd] = 20;
  goto yyR20_16h_38h_30;
yyF20_yyR20_16h_38h_31:
  yyssa[yyd] = 20;
  goto yyR20_16h_38h_31;
yyF20_yyR20_16h_38h_32:
  yyssa[yyd] = 20;
  goto yyR20_16h_38h_32;
yyF20_yyR20_16h_38h_33:
  yyssa[yyd] = 20;
  goto yyR20_16h_38h_33;
yyF20_yyR20_16h_38h_34:
  yyssa[yyd] = 20;
  goto yyR20_16h_38h_34;
yyF20_yyR20_16h_38h_35:
  yyssa[yyd] = 20;
  goto yyR20_16h_38h_35;
yyF20_yyS31:
  yyssa[yyd] = 20;
  goto yyS31;
yyF21_yyS32:
  yyssa[yyd] = 21;
  goto yyS32;
yyF22_yyS33:
  yyssa[yyd] = 22;
  goto yyS33;
yyF27_yyR27_54h_yyR26_13h_37h_0:
  yyssa[yyd] = 27;
  goto yyR27_54h_yyR26_13h_37h_0;
yyF27_yyR27_54h_yyR26_13h_37h_1:
  yyssa[yyd] = 27;
  goto yyR27_54h_yyR26_13h_37h_1;
yyF27_yyR27_54h_yyR26_13h_37h_2:
  yyssa[yyd] = 27;
  goto yyR27_54h_yyR26_13h_37h_2;
yyF27_yyR27_54h_yyR26_13h_37h_3:
  yyssa[yyd] = 27;
  goto yyR27_54h_yyR26_13h_37h_3;
yyF27_yyR27_54h_yyR26_13h_37h_4:
  yyssa[yyd] = 27;
  goto yyR27_54h_yyR26_13h_37h_4;
yyF27_yyS39:
  yyssa[yyd] = 27;
  goto yyS39;
yyF43_yyS62:
  yyssa[yyd] = 43;
  goto yyS62;
yyF43_yyS63:
  yyssa[yyd] = 43;
  goto yyS63;
yyF43_yyerrlab:
  yyssa[yyd] = 43;
  goto yyerrlab;
yyF58_yyR58_80h_65h_36:
  yyssa[yyd] = 58;
  goto yyR58_80h_65h_36;
yyF58_yyR58_80h_65h_39:
  yyssa[yyd] = 58;
  goto yyR58_80h_65h_39;
yyF58_yyS74:
  yyssa[yyd] = 58;
  goto yyS74;
yyF59_yyS75:
  yyssa[yyd] = 59;
  goto yyS75;
yyF59_yyerrlab:
  yyssa[yyd] = 59;
  goto yyerrlab;
yyF66_yyR66_40h:
  yyssa[yyd] = 66;
  goto yyR66_40h;
yyF66_yyS79:
  yyssa[yyd] = 66;
  goto yyS79;
yyF76_yyS15:
  yyssa[yyd] = 76;
  goto yyS15;
yyF76_yyS16:
  yyssa[yyd] = 76;
  goto yyS16;
yyF76_yyS17:
  yyssa[yyd] = 76;
  goto yyS17;
yyF76_yyS90:
  yyssa[yyd] = 76;
  goto yyS90;
yyF76_yyerrlab:
  yyssa[yyd] = 76;
  goto yyerrlab;
yyF92_yyR92_39h_49h_12:
  yyssa[yyd] = 92;
  goto yyR92_39h_49h_12;
yyF92_yyR92_39h_49h_20:
  yyssa[yyd] = 92;
  goto yyR92_39h_49h_20;
yyF92_yyR92_39h_49h_23:
  yyssa[yyd] = 92;
  goto yyR92_39h_49h_23;
yyF92_yyR92_39h_49h_28:
  yyssa[yyd] = 92;
  goto yyR92_39h_49h_28;
yyF92_yyR92_39h_49h_8:
  yyssa[yyd] = 92;
  goto yyR92_39h_49h_8;
yyF92_yyS15:
  yyssa[yyd] = 92;
  goto yyS15;
yyF93_yyS99:
  yyssa[yyd] = 93;
  goto yyS99;
yyF93_yyerrlab:
  yyssa[yyd] = 93;
  goto yyerrlab;
yyF98_yyR98_51h_57h_14:
  yyssa[yyd] = 98;
  goto yyR98_51h_57h_14;
yyF98_yyR98_51h_57h_16:
  yyssa[yyd] = 98;
  goto yyR98_51h_57h_16;
yyF98_yyR98_51h_57h_21:
  yyssa[yyd] = 98;
  goto yyR98_51h_57h_21;
yyF98_yyR98_51h_57h_24:
  yyssa[yyd] = 98;
  goto yyR98_51h_57h_24;
yyF98_yyS103:
  yyssa[yyd] = 98;
  goto yyS103;

yyerrlab:  /* a syntax error */
  ++yynerrs;
#ifdef YYDIRECT_SYNTAX_ERROR
  {
    unsigned char yyexp[YYDIRECT_NTOKENS];
    unsigned char yysyms[YYDIRECT_DEPTH];
    int yynexp = yydirect_expected (yyssa, yyd, yydirect_rowstate[yyrow / YYDIRECT_NTOKENS],
                                   yytoken, yyexp);
    YYPTRDIFF_T yyk;
    for (yyk = 1; yyk <= yyd; ++yyk)
      yysyms[yyk - 1] = YY_CAST (unsigned char, yystos[yyssa[yyk]]);
    YYDIRECT_SYNTAX_ERROR (yytoken, yyexp, yynexp, yysyms, yyd, yydirect_tname);
  }
#endif
  yyerror (R, YY_("syntax error"));
  goto yyerrlab1;

yyerrtok:  /* the scanner returned YYerror: no report, only the unwinding */
  yytoken = YYSYMBOL_YYUNDEF;
  goto yyerrlab1;


yyerrlab1:  /* no state shifts the error token: pop them all */
  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  for (; yyd > 0; --yyd)
    yydestruct ("Error: popping", YY_CAST (yysymbol_kind_t, yystos[yyssa[yyd]]),
                yyvsa + yyd, R);
  YY_IGNORE_MAYBE_UNINITIALIZED_END

  yyresult = 1;
  goto yyreturnlab;

yyacceptlab:
  yyresult = 0;
  goto yyreturnlab;

yyexhausted_empty:  /* the stack is full and no lookahead is held */
  yytoken = YYSYMBOL_YYEMPTY;

yyexhaustedlab:
  yyerror (R, YY_("memory exhausted"));
  yyresult = 2;

yyreturnlab:
  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN
  if (yytoken != YYSYMBOL_YYEMPTY)
    yydestruct ("Cleanup: discarding lookahead", YY_CAST (yysymbol_kind_t, yytoken),
                &yylval, R);
  for (; yyd > 0; --yyd)
    yydestruct ("Cleanup: popping", YY_CAST (yysymbol_kind_t, yystos[yyssa[yyd]]),
                yyvsa + yyd, R);
  YY_IGNORE_MAYBE_UNINITIALIZED_END
  YY_USE (yynerrs);
  return yyresult;
}

#undef YYACCEPT
#undef YYABORT
#undef YYERROR
#undef YYNOMEM
#undef yyerrok
#undef YYRECOVERING
#undef yyvsp


#line 209 "reader/parser_t.y"


// The scanner's token codes are the grammar's.
static constexpr bool sameCode(int grammar, int scanner) { return grammar == scanner; }
static_assert(sameCode(TOK_NUMBER, NUMBER) && sameCode(TOK_FLOAT, FLOAT) &&
                  sameCode(TOK_STRING, STRING) && sameCode(TOK_UNIT, UNIT) &&
                  sameCode(TOK_RESERVED, RESERVED) && sameCode(TOK_TAGNAME, TAGNAME) &&
                  sameCode(TOK_IDENT, IDENT) && sameCode(TOK_NOTENAME, NOTENAME) &&
                  sameCode(TOK_ABSDUR, ABSDUR) && sameCode(TOK_YYerror, ABANDON),
              "token codes differ between scanner and grammar");

}  // namespace tav
