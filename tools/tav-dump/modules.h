// modules.h - the C interface of tav-dump's loadable modules. The formats that need a library of
// their own (SQLite for --format sqlite, libzip for .mxl) are built as modules that tav-dump
// loads only when one of them is asked for, so that no other run maps those libraries (with
// libcrypto, libbz2 and libz behind libzip, about 2.6 MB of every run's resident memory).
// Only C types cross: the program and a module may each carry a C++ runtime of their own.
#ifndef TAV_DUMP_MODULES_H
#define TAV_DUMP_MODULES_H

#include <stddef.h>
#include <stdint.h>

// Raised whenever a declaration below changes, so that a module of another build is refused.
#define TAV_DUMP_MODULE_INTERFACE "1"

#define TAV_DUMP_MODULE_API extern "C" __attribute__((visibility("default")))

// The file names of the modules, beside the program in the build tree and in the directory
// TAV_DUMP_MODULE_DIR (relative to the program's) in an installed one.
#define TAV_DUMP_SQLITE_MODULE "tav-dump-sqlite.so"
#define TAV_DUMP_MXL_MODULE "tav-dump-mxl.so"

extern "C" {

// Every module: the version of tavreader and the interface it was built with, as
// TAV_VERSION "/" TAV_DUMP_MODULE_INTERFACE.
typedef const char* tav_dump_module_version_fn(void);

// tav-dump-sqlite.so: dump::writeSqlite (sqlite.h) of files[0, count).
typedef int tav_dump_write_sqlite_fn(const char* const* files, size_t count, int16_t mode,
                                     const char* output);

// Takes the bytes of an archive, a piece at a time.
typedef void tav_dump_sink_fn(void* user, const char* data, size_t size);

// tav-dump-mxl.so: the .mxl archive of the MusicXML text score[0, size), as dump::mxlArchive
// (mxl.h) makes it, handed to sink; 1, or 0 with a message in problem (cut to problem_size,
// always terminated) and nothing handed to sink.
typedef int tav_dump_mxl_archive_fn(const char* score, size_t size, tav_dump_sink_fn* sink,
                                    void* user, char* problem, size_t problem_size);

}  // extern "C"

// The modules define these; the program finds them by name.
TAV_DUMP_MODULE_API tav_dump_module_version_fn tav_dump_module_version;
TAV_DUMP_MODULE_API tav_dump_write_sqlite_fn tav_dump_write_sqlite;
TAV_DUMP_MODULE_API tav_dump_mxl_archive_fn tav_dump_mxl_archive;

#endif  // TAV_DUMP_MODULES_H
