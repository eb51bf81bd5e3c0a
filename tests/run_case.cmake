# run_case.cmake - runs a program (tv-na, tav-dump) once and checks what it did, byte for byte.
# Parameters:
#   PROGRAM   the program;  ARGS  its arguments, separated by "|";  WORKDIR
#   OUTDIR, NAME   where to keep the actual output
#   STDIN     optional file for its standard input
#   STATUS    expected exit status, a regular expression such as 1 or 0|1 (default 0)
#   TVNA, REF optional: standard output must equal the outputs of tv-na run on each of the
#             files in REF (separated by "|"), one after the other, in WORKDIR, and the
#             error stream must equal tv-na's unless ERR is given
#   EXPECT    optional: standard output must equal this file
#   OUT       optional: a regular expression that standard output must match
#   OUT_EMPTY optional: standard output must be empty
#   ERR       optional: a regular expression the error stream must match; without it (or
#             EXPECT_ERR) and without REF the error stream must be empty
#   EXPECT_ERR optional: the error stream must equal this file
#   ABSENT    optional: a file that must not exist after the run (an output refused)
#   OUTFILE   optional: standard output goes to this file (for example /dev/full) and is
#             not checked
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "/" "_" safe "${NAME}")
file(MAKE_DIRECTORY "${OUTDIR}")
set(out "${OUTDIR}/${safe}.out")
set(err "${OUTDIR}/${safe}.err")
if(DEFINED OUTFILE)
  set(out "${OUTFILE}")
endif()

if(DEFINED ABSENT)
  file(REMOVE "${ABSENT}")
endif()

set(input)
if(DEFINED STDIN)
  set(input INPUT_FILE "${STDIN}")
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} WORKING_DIRECTORY "${WORKDIR}" ${input}
  OUTPUT_FILE "${out}" ERROR_FILE "${err}" RESULT_VARIABLE status)

set(failed FALSE)
macro(fail)
  set(failed TRUE)
  message(${ARGN})
endmacro()

if(NOT "${status}" MATCHES "^(${STATUS})$")
  fail("exit status ${status}, expected ${STATUS}")
endif()

set(expected)
if(DEFINED REF)
  # The reference: tv-na's outputs on the listed files, one after the other.
  string(REPLACE "|" ";" REF "${REF}")
  set(parts)
  set(ref_err "")
  set(i 0)
  foreach(ref ${REF})
    execute_process(COMMAND "${TVNA}" "${ref}" WORKING_DIRECTORY "${WORKDIR}"
      OUTPUT_FILE "${OUTDIR}/${safe}.ref${i}" ERROR_VARIABLE part_err)
    list(APPEND parts "${OUTDIR}/${safe}.ref${i}")
    string(APPEND ref_err "${part_err}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(expected "${OUTDIR}/${safe}.ref")
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts} OUTPUT_FILE "${expected}")
elseif(DEFINED EXPECT)
  set(expected "${EXPECT}")
endif()
if(expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected}" "${out}"
    RESULT_VARIABLE differs)
  if(differs)
    fail("standard output differs from ${expected}:")
    execute_process(COMMAND diff -u "${expected}" "${out}")
  endif()
endif()
if(DEFINED OUT)
  file(READ "${out}" text)
  if(NOT text MATCHES "${OUT}")
    fail("standard output does not match '${OUT}':\n${text}")
  endif()
endif()
if(OUT_EMPTY)
  file(SIZE "${out}" size)
  if(NOT size EQUAL 0)
    file(READ "${out}" text)
    fail("unexpected standard output:\n${text}")
  endif()
endif()

file(READ "${err}" err_text)
if(DEFINED EXPECT_ERR)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${EXPECT_ERR}" "${err}"
    RESULT_VARIABLE differs)
  if(differs)
    fail("error stream differs from ${EXPECT_ERR}:")
    execute_process(COMMAND diff -u "${EXPECT_ERR}" "${err}")
  endif()
elseif(DEFINED ERR)
  if(NOT err_text MATCHES "${ERR}")
    fail("error stream does not match '${ERR}':\n${err_text}")
  endif()
elseif(DEFINED REF)
  if(NOT err_text STREQUAL ref_err)
    fail("error stream differs from tv-na's:\n${err_text}")
  endif()
elseif(NOT err_text STREQUAL "")
  fail("unexpected error stream:\n${err_text}")
endif()

if(DEFINED ABSENT AND EXISTS "${ABSENT}")
  fail("${ABSENT} was written")
endif()

if(failed)
  message(FATAL_ERROR "${NAME} failed")
endif()
