// dump.cpp - tavreader._core.dump: the events of a path or of bytes in memory written as
// tv-na's trace lines or tav-dump's JSON lines by the formats library, into bytes.
#include "dump.h"

#include <tav/reader.hpp>

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <optional>

#include "event_writers.h"
#include "jsonl.h"
#include "run.h"
#include "sink.h"

namespace tavpy {

namespace {

// The events into one format, and the system's reason when the file could not be read.
template <class Events>
struct Dumper {
  Events events;
  int osError = 0;

  template <class Event>
  void operator()(const Event& e) {
    events(e);
  }
  void operator()(const tav::error& e) {
    if (e.code == tav::error_code::not_opened || e.code == tav::error_code::read)
      osError = e.os_error != 0 ? e.os_error : EIO;
    events(e);
  }
};

// The source as the reader takes it: a path, or the bytes of a buffer.
struct Input {
  PyObject* path = nullptr;  // bytes of the file system's encoding, owned
  Py_buffer data{};
  bool hasData = false;
  ~Input() {
    Py_XDECREF(path);
    if (hasData) PyBuffer_Release(&data);
  }
};

bool take_source(PyObject* source, Input* in) {
  if (PyUnicode_Check(source) ||
      (!PyBytes_Check(source) && !PyByteArray_Check(source) &&
       PyObject_HasAttrString(reinterpret_cast<PyObject*>(Py_TYPE(source)), "__fspath__")))
    return PyUnicode_FSConverter(source, &in->path) != 0;
  if (PyObject_GetBuffer(source, &in->data, PyBUF_SIMPLE) != 0) {
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "source must be a path or bytes-like data, not %.100s",
                 Py_TYPE(source)->tp_name);
    return false;
  }
  in->hasData = true;
  return true;
}

// Runs the parse without the interpreter's lock: the reader calls nothing of Python.
template <class H>
tav::result run(tav::reader& reader, const Input& in, H& handler, int16_t mode) {
  tav::result r;
  Py_BEGIN_ALLOW_THREADS if (in.path) r =
      reader.parse_file(PyBytes_AS_STRING(in.path), handler, mode);
  else r = reader.parse_buffer(std::string_view(static_cast<const char*>(in.data.buf),
                                                static_cast<std::size_t>(in.data.len)),
                               handler, mode);
  Py_END_ALLOW_THREADS return r;
}

}  // namespace

PyObject* core_dump(PyObject*, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"source", "mode", "format", "name", nullptr};
  PyObject* source;
  PyObject* mode_object = nullptr;
  const char* format = "jsonl";
  const char* name = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|Osz:dump", const_cast<char**>(keywords),
                                   &source, &mode_object, &format, &name))
    return nullptr;
  int16_t mode;
  if (!parse_mode(mode_object, &mode)) return nullptr;
  const bool jsonLines = std::strcmp(format, "jsonl") == 0;
  if (!jsonLines && std::strcmp(format, "trace") != 0) {
    PyErr_Format(PyExc_ValueError, "format must be 'jsonl' or 'trace', not '%.100s'", format);
    return nullptr;
  }
  Input in;
  if (!take_source(source, &in)) return nullptr;
  if (!name) name = in.path ? PyBytes_AS_STRING(in.path) : "-";

  trace::Memory bytes;
  int osError = 0;
  try {
    tav::reader reader;
    trace::Sink out(trace::Memory::append, &bytes);
    if (jsonLines) {
      jsonl::Writer json(out);
      Dumper<formats::JsonEvents> handler{formats::JsonEvents(json)};
      json.begin(name);
      const tav::result r = run(reader, in, handler, mode);
      json.end(name, static_cast<int>(r));
      osError = handler.osError;
    } else {
      Dumper<formats::TraceEvents> handler{formats::TraceEvents(out)};
      run(reader, in, handler, mode);
      osError = handler.osError;
    }
    if (!out.flush()) return PyErr_NoMemory();
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  }
  if (osError != 0) {
    errno = osError;
    return PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, source);
  }
  return PyBytes_FromStringAndSize(bytes.data(), static_cast<Py_ssize_t>(bytes.size()));
}

}  // namespace tavpy
