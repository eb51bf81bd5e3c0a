# module_dirs.cmake - the folders of the tests of tav-dump's modules, each with a copy of the
# program: "alone" without any module, "broken" beside files of the modules' names that are no
# shared objects, "old" beside a module of another build.
# Parameters: PROGRAM (tav-dump), OLD (the module of another build), OUT (the parent folder).
foreach(dir alone broken old)
  file(REMOVE_RECURSE ${OUT}/${dir})
  file(MAKE_DIRECTORY ${OUT}/${dir})
  file(COPY ${PROGRAM} DESTINATION ${OUT}/${dir})
endforeach()
foreach(module tav-dump-sqlite.so tav-dump-mxl.so)
  file(WRITE ${OUT}/broken/${module} "not a shared object\n")
  configure_file(${OLD} ${OUT}/old/${module} COPYONLY)
endforeach()
