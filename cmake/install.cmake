# install.cmake - what `cmake --install` puts under the prefix: the library (static, or shared
# with -DBUILD_SHARED_LIBS=ON), its public headers, a CMake package (find_package(tavreader)
# -> tavreader::tavreader), a pkg-config file, the programs tv-na and tav-dump and their
# manual pages, and tav-lsp where it is built. Included from the top level.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TAV_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tavreader)
set(TAV_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS tavreader EXPORT tavreaderTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/tav/reader.h ${PROJECT_SOURCE_DIR}/include/tav/reader.hpp
  ${PROJECT_SOURCE_DIR}/include/tav/natavro.h ${PROJECT_SOURCE_DIR}/include/tav/export.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tav)
install(TARGETS tv-na tav-dump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The language server, built where nlohmann-json is found.
if(TARGET tav-lsp)
  install(TARGETS tav-lsp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/man/tv-na.1 ${PROJECT_SOURCE_DIR}/man/tav-dump.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The runtime libraries that a C program linking the static library needs, for pkg-config and
# for a C-only CMake project (the package's config file).
set(TAV_PC_CXX_LIBS "-lstdc++ -lm" CACHE STRING
  "Runtime libraries that a C program linking tavreader needs (-lc++ -lm for libc++)")
string(REGEX REPLACE "(^| )-l" "\\1" TAV_CXX_LIBS_LIST "${TAV_PC_CXX_LIBS}")
separate_arguments(TAV_CXX_LIBS_LIST)
set(TAV_CXX_LIBS_LIST "${TAV_CXX_LIBS_LIST}")

# CMake package: the exported target, a config file and a version file.
install(EXPORT tavreaderTargets NAMESPACE tavreader:: FILE tavreaderTargets.cmake
  DESTINATION ${TAV_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/tavreaderConfig.cmake.in
  ${PROJECT_BINARY_DIR}/tavreaderConfig.cmake
  INSTALL_DESTINATION ${TAV_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tavreaderConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tavreaderConfig.cmake
  ${PROJECT_BINARY_DIR}/tavreaderConfigVersion.cmake
  DESTINATION ${TAV_CMAKE_DIR})

# pkg-config. The library is C++ behind a C interface, so a C program links the C++ standard
# library as well; `pkg-config --libs tavreader` names it. Paths are relative to the .pc file
# itself, so the installed tree can be moved and `cmake --install --prefix` works.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(TAV_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(TAV_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(TAV_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
  # From <prefix>/<libdir>/pkgconfig back up to <prefix>.
  file(RELATIVE_PATH up "/root/${TAV_PC_DIR}" "/root")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(TAV_PC_PREFIX "\${pcfiledir}/${up}")
  set(TAV_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(TAV_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavreader.pc.in ${PROJECT_BINARY_DIR}/tavreader.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tavreader.pc DESTINATION ${TAV_PC_DIR})
