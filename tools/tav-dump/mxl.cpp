// mxl.cpp - compressed MusicXML through libzip (Debian's libzip-dev): the module
// tav-dump-mxl.so (modules.h), which tav-dump loads only to write an .mxl.
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "modules.h"

#ifndef TAV_VERSION
#define TAV_VERSION "unknown"
#endif

namespace dump {

namespace {

constexpr const char kMimetype[] = "application/vnd.recordare.musicxml";
constexpr const char kContainer[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container>\n"
    "  <rootfiles>\n"
    "    <rootfile full-path=\"score.musicxml\" "
    "media-type=\"application/vnd.recordare.musicxml+xml\"/>\n"
    "  </rootfiles>\n"
    "</container>\n";
constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the first time a zip entry can hold

// Adds one entry of bytes that outlive the archive; -1 on failure.
zip_int64_t addEntry(zip_t* za, const char* name, const void* data, std::size_t size,
                     bool deflate) {
  zip_source_t* src = zip_source_buffer(za, data, size, 0);
  if (!src) return -1;
  zip_int64_t i = zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8);
  if (i < 0) {
    zip_source_free(src);
    return -1;
  }
  zip_uint64_t k = static_cast<zip_uint64_t>(i);
  if (zip_set_file_compression(za, k, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0 ||
      zip_file_set_mtime(za, k, kEntryTime, 0) != 0)
    return -1;
  return i;
}

// The archive of the MusicXML text score[0, size), as mxl.h says; false with a message.
bool mxlArchive(const char* score, std::size_t size, std::string* out, std::string* problem) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) {
    *problem = std::string("cannot make the archive: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return false;
  }
  zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!za) {
    *problem = std::string("cannot make the archive: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    zip_source_free(buffer);
    return false;
  }
  zip_source_keep(buffer);  // read out after zip_close
  bool ok = addEntry(za, "mimetype", kMimetype, sizeof kMimetype - 1, false) >= 0 &&
            addEntry(za, "META-INF/container.xml", kContainer, sizeof kContainer - 1, true) >= 0 &&
            addEntry(za, "score.musicxml", score, size, true) >= 0;
  if (!ok) {
    *problem = std::string("cannot make the archive: ") + zip_strerror(za);
    zip_discard(za);
    zip_source_free(buffer);
    return false;
  }
  if (zip_close(za) != 0) {
    *problem = std::string("cannot make the archive: ") + zip_strerror(za);
    zip_discard(za);
    zip_source_free(buffer);
    return false;
  }
  std::string archive;
  zip_stat_t st;
  bool read = zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
              zip_source_open(buffer) == 0;
  if (read) {
    archive.resize(static_cast<std::size_t>(st.size));
    read = zip_source_read(buffer, &archive[0], st.size) == static_cast<zip_int64_t>(st.size);
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  if (!read) {
    *problem = "cannot read the archive back";
    return false;
  }
  *out = std::move(archive);
  return true;
}

}  // namespace

}  // namespace dump

const char* tav_dump_module_version(void) { return TAV_VERSION "/" TAV_DUMP_MODULE_INTERFACE; }

// No exception leaves the module: the program's C++ runtime is not the module's.
int tav_dump_mxl_archive(const char* score, size_t size, tav_dump_sink_fn* sink, void* user,
                         char* problem, size_t problem_size) {
  std::string why;
  try {
    std::string archive;
    if (dump::mxlArchive(score, size, &archive, &why)) {
      sink(user, archive.data(), archive.size());
      return 1;
    }
  } catch (const std::bad_alloc&) {
    why = "out of memory";
  }
  if (problem_size > 0) std::snprintf(problem, problem_size, "%s", why.c_str());
  return 0;
}
