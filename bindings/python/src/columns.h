// columns.h - notes, tags, arguments and errors of inputs as flat columns for tables.
#ifndef TAVPY_COLUMNS_H
#define TAVPY_COLUMNS_H

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdint>

namespace tavpy {

// Which tables read_columns fills (or'ed together); the others come back empty, and the
// reader is not asked for their events.
enum Tables : unsigned { kNoteTable = 1, kTagTable = 2, kAllTables = kNoteTable | kTagTable };

// Parses each input of the sequence (a str is a file name, a bytes-like object the input
// itself) on up to `jobs` threads, without the interpreter lock, and returns a dict: "notes",
// "tags", "args" and "errors", each a dict of column name -> (a bytes-like object, numpy dtype
// name),
// rows in input order with a "file" column (the input's index; None in place of the column
// for a single input); "strings", the list of str
// that the name, message, unit and value_str columns index; "results", each input's
// tav_result; "tag_args", each tag's argument values as a tuple. Errors are kept whatever
// `tables` asks for. nullptr with an exception set (MemoryError, TypeError).
PyObject* read_columns(PyObject* inputs, int16_t mode, int jobs, unsigned tables = kAllTables);

// The musical warnings of the bytes of an input (parsed in mode 0): a list of tuples (code,
// message, hint, sequence, position_num, position_den, offset, length, line, column).
PyObject* read_warnings(PyObject* data);

// Readies the type of the columns handed over whole; false with an exception set.
bool add_column_type(PyObject* module);

}  // namespace tavpy

#endif  // TAVPY_COLUMNS_H
