// musicxml.cpp - tavreader._core.to_musicxml over the score library's MusicXML writer.
#define PY_SSIZE_T_CLEAN
#include "musicxml.h"

#include <new>
#include <string>
#include <string_view>

#include "score/document.h"
#include "score/musicxml.h"

namespace tavpy {

// Parses the bytes and writes the score with the interpreter lock released, while the buffer view
// keeps the memory in place, then decodes the UTF-8 result into a str once the lock is held again.
PyObject* core_to_musicxml(PyObject*, PyObject* args) {
  Py_buffer data;
  int mode = 0;
  if (!PyArg_ParseTuple(args, "y*|i:to_musicxml", &data, &mode)) return nullptr;
  // The cast to int16_t below would wrap without this check: 65536 would become mode 0.
  if (mode < -32768 || mode > 32767) {
    PyBuffer_Release(&data);
    PyErr_SetString(PyExc_ValueError, "mode must be from -32768 to 32767");
    return nullptr;
  }
  std::string xml;
  bool outOfMemory = false;
  Py_BEGIN_ALLOW_THREADS try {
    tav::reader reader;
    tav::score::Document doc = tav::score::read_buffer(
        reader,
        std::string_view(static_cast<const char*>(data.buf), static_cast<std::size_t>(data.len)),
        static_cast<int16_t>(mode));
    xml = tav::score::musicxml(doc);
  } catch (const std::bad_alloc&) {
    // Only a flag is set here, because setting a Python exception needs the interpreter lock.
    outOfMemory = true;
  }
  Py_END_ALLOW_THREADS PyBuffer_Release(&data);
  if (outOfMemory) return PyErr_NoMemory();
  return PyUnicode_DecodeUTF8(xml.data(), static_cast<Py_ssize_t>(xml.size()), "strict");
}

}  // namespace tavpy
