// musicxml.h - tavreader._core.to_musicxml: bytes of notation as a MusicXML score.
#ifndef TAVPY_MUSICXML_H
#define TAVPY_MUSICXML_H

#include <Python.h>

namespace tavpy {

// to_musicxml(data, mode=0): the MusicXML text of the score library's writer for the notation
// in a bytes-like object, parsed without the interpreter lock.
PyObject* core_to_musicxml(PyObject* self, PyObject* args);

}  // namespace tavpy

#endif  // TAVPY_MUSICXML_H
