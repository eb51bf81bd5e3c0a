// sqlite.h - tav-dump --format sqlite: many notation files into one SQLite database.
#ifndef TAV_DUMP_SQLITE_H
#define TAV_DUMP_SQLITE_H

#include <cstdint>
#include <vector>

namespace dump {

// Writes the database of the files ("-" is standard input) to output, replacing it once it is
// complete. Returns the exit status: 0 when every file was read to its end and accepted, 1
// when one was not, the database could not be written or SQLite's module (modules.h) could
// not be loaded (with a message).
int writeSqlite(const std::vector<const char*>& files, int16_t mode, const char* output);

}  // namespace dump

#endif  // TAV_DUMP_SQLITE_H
