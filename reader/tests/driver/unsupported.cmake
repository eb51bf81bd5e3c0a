# unsupported.cmake - the generator refuses what the direct-coded driver would not reproduce,
# with a message saying what: each grammar below must stop bison or gen_driver.py so.
# Run as cmake -DBISON=... -DPYTHON=... -DGEN_DIR=... -DWORK=... -P unsupported.cmake
file(MAKE_DIRECTORY ${WORK})

function(expect_refused name expected grammar)
  file(WRITE ${WORK}/${name}.y "${grammar}")
  execute_process(COMMAND ${BISON} --skeleton=${GEN_DIR}/direct.m4 -o ${WORK}/${name}.tables
      ${WORK}/${name}.y
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(status EQUAL 0)
    execute_process(COMMAND ${PYTHON} ${GEN_DIR}/gen_driver.py ${WORK}/${name}.tables
        ${WORK}/${name}.cpp
      RESULT_VARIABLE status ERROR_VARIABLE err)
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: accepted; expected \"${expected}\"")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: expected \"${expected}\", got: ${err}")
  endif()
endfunction()

expect_refused(error-rule "error recovery rules are not supported" [[%%
s: 'a' | error 'b' ;
]])
expect_refused(locations "locations are not supported" [[%locations
%%
s: 'a' ;
]])
expect_refused(verbose-errors "only parse.error simple is supported" [[%define parse.error verbose
%%
s: 'a' ;
]])
expect_refused(push-parser "api.push-pull" [[%define api.push-pull push
%%
s: 'a' ;
]])
expect_refused(lookahead-in-action "uses yychar" [[%%
s: 'a' { if (yychar == 0) {} } ;
]])
expect_refused(backup "uses YYBACKUP" [[%%
s: 'a' { YYBACKUP ('a', yylval); } ;
]])
