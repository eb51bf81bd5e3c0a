// events.h - the Python event types and the conversion of records into them.
#ifndef TAVPY_EVENTS_H
#define TAVPY_EVENTS_H

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdint>
#include <string>
#include <vector>

#include "records.h"

namespace tavpy {

// Readies the event types and adds them to the module; false with an exception set.
bool add_event_types(PyObject* module);

// The enum classes of the package, for Error.code and the results; set once at import.
bool set_enums(PyObject* result_enum, PyObject* error_code_enum);
// The Result member for a value (a new reference), or nullptr with an exception set.
PyObject* result_member(int value);
// Whether the object is an Error event.
bool is_error(PyObject* object);

// Strings of the notation as str: UTF-8, each byte of an invalid sequence as a lone
// surrogate (the "surrogateescape" error handler), so that str.encode("utf-8",
// "surrogateescape") gives the bytes back. Short strings repeat (tag names, argument names,
// units, short texts), so they are made once per run.
class StringCache {
 public:
  StringCache() = default;
  ~StringCache();
  StringCache(const StringCache&) = delete;
  StringCache& operator=(const StringCache&) = delete;
  // A new reference, or nullptr with an exception set.
  PyObject* get(const char* s, std::size_t n);

 private:
  struct Slot {
    uint64_t hash = 0;
    std::string key;
    PyObject* value = nullptr;
  };
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

// Makes the event objects of one block, in order.
class Converter {
 public:
  // A new reference to the event of the record, or nullptr with an exception set.
  PyObject* make(const Block& block, const Record& record);

 private:
  PyObject* make_tag_add(const Block& block, const Record& record);
  PyObject* make_error(const Block& block, const Record& record);
  PyObject* text(const Block& block, Span s) { return strings_.get(block.at(s), s.length); }
  StringCache strings_;
};

}  // namespace tavpy

#endif  // TAVPY_EVENTS_H
