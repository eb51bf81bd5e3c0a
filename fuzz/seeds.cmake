# seeds.cmake - copies examples/*.tav and tests/golden/**/*.tav into SEED_DIR, one file per
# input, named after its path so that equal case names of different areas stay apart.
file(REMOVE_RECURSE ${SEED_DIR})
file(MAKE_DIRECTORY ${SEED_DIR})
file(GLOB examples ${SOURCE_DIR}/examples/*.tav)
file(GLOB_RECURSE golden ${SOURCE_DIR}/tests/golden/*.tav)
set(count 0)
foreach(input ${examples} ${golden})
  # A golden case may stand for a file that cannot be opened (a dangling link, a directory).
  if(NOT EXISTS ${input} OR IS_DIRECTORY ${input})
    continue()
  endif()
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${input})
  string(REPLACE "/" "_" name ${rel})
  configure_file(${input} ${SEED_DIR}/${name} COPYONLY)
  math(EXPR count "${count} + 1")
endforeach()
message(STATUS "${count} seed inputs in ${SEED_DIR}")
