// dump.h - tavreader._core.dump: a source's events as the bytes of tav-dump's formats.
#ifndef TAVPY_DUMP_H
#define TAVPY_DUMP_H

#define PY_SSIZE_T_CLEAN
#include <Python.h>

namespace tavpy {

// dump(source, mode, format, name) -> bytes; source is a path or bytes-like data.
PyObject* core_dump(PyObject* self, PyObject* args, PyObject* kwargs);

}  // namespace tavpy

#endif  // TAVPY_DUMP_H
