// warnings.cpp - the musical warnings of an input for Python, from the score library's
// checker (a bar longer than its meter, a misspelt tag, ...), each pointing at the event it
// concerns as the reader places it.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <tav/reader.hpp>

#include <new>
#include <string_view>
#include <vector>

#include "score/warnings.h"

namespace tavpy {

// Holds a buffer view on data so its bytes stay put while the parse runs without the interpreter,
// then turns the collected warnings into a new list of ten-field tuples. Returns nullptr with a
// Python exception set on failure, and an empty list when nothing was found.
PyObject* read_warnings(PyObject* data) {
  Py_buffer view;
  if (PyObject_GetBuffer(data, &view, PyBUF_SIMPLE) != 0) return nullptr;
  std::vector<tav::score::Warning> found;
  bool out_of_memory = false;
  Py_BEGIN_ALLOW_THREADS try {
    tav::reader r;
    // Asks the reader for its span when called, so r is declared first and outlives the checker.
    tav::score::WarningChecker checker([&r] {
      tav_span s = r.current_span();
      return tav::score::Span{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length),
                              s.line, s.column};
    });
    r.parse_buffer(
        std::string_view(static_cast<const char*>(view.buf), static_cast<std::size_t>(view.len)),
        checker, TAV_MODE_ALL);
    checker.finish();
    found = checker.take();
  } catch (const std::bad_alloc&) {
    // Only a flag is set, since raising MemoryError needs the interpreter, which is taken back
    // below.
    out_of_memory = true;
  }
  Py_END_ALLOW_THREADS PyBuffer_Release(&view);
  if (out_of_memory) return PyErr_NoMemory();
  PyObject* list = PyList_New(0);
  if (!list) return nullptr;
  for (const tav::score::Warning& w : found) {
    // N hands each new string's reference to the tuple, so neither is released here; a failed
    // decode makes the whole call fail.
    PyObject* item = Py_BuildValue(
        "(sNNiLLKKLL)", w.code,
        PyUnicode_DecodeUTF8(w.message.data(), static_cast<Py_ssize_t>(w.message.size()),
                             "surrogateescape"),
        PyUnicode_DecodeUTF8(w.hint.data(), static_cast<Py_ssize_t>(w.hint.size()),
                             "surrogateescape"),
        w.sequence, static_cast<long long>(w.position.num()),
        static_cast<long long>(w.position.den()), static_cast<unsigned long long>(w.span.offset),
        static_cast<unsigned long long>(w.span.length), static_cast<long long>(w.span.line),
        static_cast<long long>(w.span.column));
    if (!item || PyList_Append(list, item) < 0) {
      Py_XDECREF(item);
      Py_DECREF(list);
      return nullptr;
    }
    // The list took its own reference.
    Py_DECREF(item);
  }
  return list;
}

}  // namespace tavpy
