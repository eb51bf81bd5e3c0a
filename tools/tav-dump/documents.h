// documents.h - tav-dump's outputs made from whole parses held in memory: the statistics of
// one or more files, and a Standard MIDI File, an SVG timeline or a MusicXML score of one.
#ifndef TAV_DUMP_DOCUMENTS_H
#define TAV_DUMP_DOCUMENTS_H

#include <cstdint>
#include <vector>

#include "check.h"

namespace dump {

// Statistics of each input on standard output: one table for all (text), or one JSON object
// per file as each is read (json). An input that cannot be opened or read and an error that
// stops a parse are reported on standard error as --check reports them. Returns the exit
// status: 0, or 1 after such an error or when the output could not be written.
int writeStats(const std::vector<const char*>& files, int16_t mode, ReportStyle style);

enum class Picture { midi, svg, musicxml };

// The picture of one input, written to the file output (standard output for nullptr or
// "-"; MusicXML goes compressed, as .mxl, to a name ending in ".mxl"); the input's errors are
// reported on standard error as --check reports them. When the input cannot be opened nothing is
// written. Returns the exit status: 0, or 1 after any error in the input or when the output could
// not be written.
int writePicture(const char* file, int16_t mode, Picture kind, const char* output);

}  // namespace dump

#endif  // TAV_DUMP_DOCUMENTS_H
