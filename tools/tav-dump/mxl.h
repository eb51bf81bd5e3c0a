// mxl.h - compressed MusicXML (.mxl): the score in a zip archive with its container file.
#ifndef TAV_DUMP_MXL_H
#define TAV_DUMP_MXL_H

#include <string>

namespace dump {

// True for an output name that asks for compressed MusicXML: one ending in ".mxl".
bool isMxlName(const char* name);

// Replaces the MusicXML text in bytes by an .mxl archive of it: "mimetype" first and stored,
// META-INF/container.xml naming score.musicxml, and the score deflated; the same bytes for
// the same score (fixed times). False with a message in *problem when this tav-dump was built
// without libzip, libzip's module (modules.h) could not be loaded or the archive could not be
// made.
bool mxlArchive(std::string& bytes, std::string* problem);

}  // namespace dump

#endif  // TAV_DUMP_MXL_H
