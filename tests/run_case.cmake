# run_case.cmake - runs one program and compares its output with expected files, byte for byte.
# Parameters: BIN (program), ARGS (arguments separated by "|"), WORKDIR, OUTDIR, NAME, EXPECT_OUT (file),
# optional EXPECT_ERR (file), EXPECT_STATUS (number, default 0), STDIN (file).
if(NOT DEFINED EXPECT_STATUS)
  set(EXPECT_STATUS 0)
endif()
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "/" "_" safe "${NAME}")
set(actual_out "${OUTDIR}/${safe}.actual.out")
set(actual_err "${OUTDIR}/${safe}.actual.err")
file(MAKE_DIRECTORY "${OUTDIR}")
set(input_args)
if(DEFINED STDIN)
  set(input_args INPUT_FILE "${STDIN}")
endif()
execute_process(COMMAND "${BIN}" ${ARGS}
  WORKING_DIRECTORY "${WORKDIR}"
  ${input_args}
  OUTPUT_FILE "${actual_out}" ERROR_FILE "${actual_err}"
  RESULT_VARIABLE status)

set(failed FALSE)
macro(compare expected actual what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected}" "${actual}"
    RESULT_VARIABLE differs)
  if(differs)
    set(failed TRUE)
    message("${what} differs from ${expected}:")
    execute_process(COMMAND diff -u "${expected}" "${actual}")
  endif()
endmacro()

compare("${EXPECT_OUT}" "${actual_out}" "standard output")
if(DEFINED EXPECT_ERR)
  compare("${EXPECT_ERR}" "${actual_err}" "error stream")
endif()
if(NOT "${status}" STREQUAL "${EXPECT_STATUS}")
  set(failed TRUE)
  message("exit status ${status}, expected ${EXPECT_STATUS}")
endif()
if(failed)
  message(FATAL_ERROR "${NAME} failed")
endif()
