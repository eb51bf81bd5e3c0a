# direct.m4 - bison skeleton that writes a grammar's tables, declarations and action code as a
# sectioned text file, for gen_driver.py to turn into a direct-coded parser.
#
# The output holds no parser of its own: bison builds the automaton and its tables as for
# yacc.c, and this skeleton writes them out together with the C code yacc.c would have put
# around its driver (prologue, token and value types, yydestruct, the rule actions and the
# epilogue). A line starting with "@@" opens a section or carries a datum; every other line
# belongs to the code section opened last.

m4_include(b4_skeletonsdir/[c.m4])

## The options the direct-coded driver reproduces; anything else stops the run.

b4_percent_define_default([[api.pure]], [[false]])
b4_percent_define_check_values([[[[api.pure]], [[false]], [[true]], [[]], [[full]]]])
m4_define([b4_pure_flag], [[0]])
m4_case(b4_percent_define_get([[api.pure]]),
        [false], [m4_define([b4_pure_flag], [[0]])],
        [true],  [m4_define([b4_pure_flag], [[1]])],
        [],      [m4_define([b4_pure_flag], [[1]])],
        [full],  [m4_define([b4_pure_flag], [[2]])])
m4_define([b4_pure_if],
[m4_case(b4_pure_flag,
         [0], [$2],
         [1], [$1],
         [2], [$1])])

b4_percent_define_default([[api.push-pull]], [[pull]])
b4_percent_define_check_values([[[[api.push-pull]], [[pull]]]])
b4_percent_define_default([[parse.lac]], [[none]])
b4_percent_define_check_values([[[[parse.lac]], [[none]]]])
b4_parse_error_case([simple], [],
  [b4_complain([[direct-coded driver: only parse.error simple is supported]])])
b4_locations_if([b4_complain([[direct-coded driver: locations are not supported]])])
m4_ifdef([b4_start_symbols],
  [b4_complain([[direct-coded driver: multiple start symbols are not supported]])])
b4_header_if([b4_complain([[direct-coded driver: --header is not supported]])])

# The arguments yyerror receives: the parse parameters, then the message.
m4_define([b4_yyerror_args],
[m4_ifset([b4_parse_param], [b4_args(b4_parse_param), ])])

## Code is written as it would be by yacc.c, except for line directives: one back into the
## output file is written as "@@resync", to be turned into the generated file's own line.

m4_define([b4_syncline],
[b4_flag_if([synclines],
[m4_if([$1], [@oline@], [[@@resync]], [[#]line $1 $2])
])])

## Rule actions: one section per rule that has one; references to the values of the rule's
## symbols are marked so that the generator knows which values are read.

# b4_case(RULE, CODE, COMMENT)
m4_define([b4_case],
[[@@action ]$1[ ]$3
$2
])

# b4_lhs_value(SYMBOL-NUM, [TYPE]): $$.
m4_define([b4_lhs_value],
[[/*@@lhs@@*/]b4_symbol_value(yyval, [$1], [$2])])

# b4_rhs_value(RULE-LENGTH, POS, [SYMBOL-NUM], [TYPE]): $POS.
m4_define([b4_rhs_value],
[[/*@@rhs ]b4_subtract([$2], [$1])[ ]m4_default([$3], [-])[@@*/]dnl
b4_symbol_value([yyvsp@{b4_subtract([$2], [$1])@}], [$3], [$4])])

## Symbols: number, kind, token code, type, whether a destructor releases it, name.

m4_define([b4_direct_symbol],
[[@@symbol ]$1[ ]b4_symbol([$1], [kind])[ ]dnl
b4_symbol_if([$1], [is_token], [b4_symbol([$1], [code])], [-])[ ]dnl
b4_symbol_if([$1], [has_type], [b4_symbol([$1], [type])], [-])[ ]dnl
b4_symbol_if([$1], [has_destructor], [1], [0])[ ]b4_symbol([$1], [tag])
])

m4_define([b4_direct_table],
[[@@table ]$1[
]$2[
]])

b4_output_begin([b4_parser_file_name])
[@@direct-tables 1
@@name parse ]b4_prefix[parse
@@name lex ]b4_prefix[lex
@@name error ]b4_prefix[error
@@name stype ]b4_api_PREFIX[STYPE
@@name empty ]b4_symbol(empty, [id])[
@@name eof ]b4_symbol(0, [id])[
@@name errtok ]b4_symbol(1, [id])[
@@name undef ]b4_symbol(2, [id])[
@@pure ]b4_pure_flag[
@@const final ]b4_final_state_number[
@@const last ]b4_last[
@@const ntokens ]b4_tokens_number[
@@const nnts ]b4_nterms_number[
@@const nrules ]b4_rules_number[
@@const nstates ]b4_states_number[
@@const maxutok ]b4_code_max[
@@const pact_ninf ]b4_pact_ninf[
@@const table_ninf ]b4_table_ninf[
]b4_symbol_foreach([b4_direct_symbol])dnl
b4_direct_table([translate], [b4_translate])dnl
b4_direct_table([pact], [b4_pact])dnl
b4_direct_table([defact], [b4_defact])dnl
b4_direct_table([pgoto], [b4_pgoto])dnl
b4_direct_table([defgoto], [b4_defgoto])dnl
b4_direct_table([table], [b4_table])dnl
b4_direct_table([check], [b4_check])dnl
b4_direct_table([stos], [b4_stos])dnl
b4_direct_table([r1], [b4_r1])dnl
b4_direct_table([r2], [b4_r2])dnl
[@@formals ]m4_ifset([b4_parse_param], [b4_formals(b4_parse_param)], [void])[
@@lexcall ]b4_yylex[
@@errorargs ]b4_yyerror_args[
@@userargs ]b4_user_args[
@@section preamble
]b4_identification[
]b4_percent_code_get([[top]])[]dnl
m4_if(b4_api_prefix, [yy], [],
[[/* Substitute the type names.  */
#define YYSTYPE         ]b4_api_PREFIX[STYPE]])[
]m4_if(b4_prefix, [yy], [],
[[/* Substitute the variable and function names.  */
#define yyparse         ]b4_prefix[parse
#define yylex           ]b4_prefix[lex
#define yyerror         ]b4_prefix[error
#define yydebug         ]b4_prefix[debug
#define yynerrs         ]b4_prefix[nerrs]b4_pure_if([], [[
#define yylval          ]b4_prefix[lval
#define yychar          ]b4_prefix[char]])])[
]b4_user_pre_prologue[
]b4_cast_define[
]b4_null_define[
]b4_declare_yydebug[
]b4_percent_code_get([[requires]])[
]b4_token_enums_defines[
]b4_declare_yylstype[
int ]b4_prefix[parse (]m4_ifset([b4_parse_param], [b4_formals(b4_parse_param)], [void])[);
]b4_percent_code_get([[provides]])[
]b4_declare_symbol_enum[
]b4_user_post_prologue[
]b4_percent_code_get[
]b4_c99_int_type_define[
]b4_sizes_types_define[
]b4_attribute_define[
@@section destructor
#define YY_SYMBOL_PRINT(Title, Kind, Value, Location)
]b4_yydestruct_define[
@@section initial
]b4_dollar_pushdef([yylval], [], [], [])dnl
b4_user_initial_action[]dnl
b4_dollar_popdef[
@@section epilogue
]b4_percent_code_get([[epilogue]])[
]b4_epilogue[
]b4_user_actions[
@@end
]b4_output_end
