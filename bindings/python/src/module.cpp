// module.cpp - tavreader._core: the parse of a whole source into a list of events, the event
// stream for long inputs, and the library's names and modes.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <tav/reader.h>

#include <climits>
#include <memory>

#include "columns.h"
#include "dump.h"
#include "events.h"
#include "musicxml.h"
#include "run.h"

namespace tavpy {

namespace {

// The exception for a run's end that is not a result of the input; true when there is one.
bool end_failed(const Run& run) {
  // Memory can run out in the run itself or in the library, so both the run's flag and the
  // library's result are checked, and both end as MemoryError.
  if (run.out_of_memory() || run.result() == TAV_OUT_OF_MEMORY) {
    PyErr_NoMemory();
    return true;
  }
  // These two results mean the parse was refused, not that the input was bad, so they become a
  // SystemError instead of a Result member.
  if (run.result() == TAV_BUSY || run.result() == TAV_INVALID_ARGUMENT) {
    PyErr_Format(PyExc_SystemError, "tavreader: the reader refused the parse (%s)",
                 tav_result_name(run.result()));
    return true;
  }
  // Every other result is an outcome the caller reports as a value, with no exception set.
  return false;
}

// Converts the records of a block and calls take(object) for each; an error record that
// stands for an exception raises it. false with an exception set.
template <class Take>
bool convert(Run& run, Converter& converter, const Block& block, Take&& take) {
  for (const Record& r : block.records) {
    // For an error record, i32[0] is the index into block.errors: a record with i32[0] = 2 is
    // described by block.errors[2]. The raise test comes before make, so such a record never
    // becomes an event, while the events before it have already gone to take.
    if (r.kind == Kind::error && block.errors[static_cast<std::size_t>(r.i32[0])].raise) {
      run.raise(block.errors[static_cast<std::size_t>(r.i32[0])]);
      return false;
    }
    PyObject* event = converter.make(block, r);
    // take owns the new reference from here on and must release it, whether it returns true or
    // false.
    if (!event || !take(event)) return false;
  }
  return true;
}

struct RunDeleter {
  void operator()(Run* r) const { delete r; }
};

// --- parse -----------------------------------------------------------------------------------

PyObject* core_parse(PyObject*, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"source", "mode", nullptr};
  PyObject* source;
  // Stays null when the caller gives no mode, and parse_mode is then handed the null pointer.
  PyObject* mode_object = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O:parse", const_cast<char**>(keywords), &source,
                                   &mode_object))
    return nullptr;
  int16_t mode;
  if (!parse_mode(mode_object, &mode)) return nullptr;

  std::unique_ptr<Run, RunDeleter> run(Run::start(source, mode));
  if (!run) return nullptr;
  PyObject* events = PyList_New(0);
  PyObject* errors = PyList_New(0);
  // Either list may be the one that failed, so both are released with the null-tolerant form.
  if (!events || !errors) {
    Py_XDECREF(events);
    Py_XDECREF(errors);
    return nullptr;
  }
  Converter converter;
  bool ok = true;
  for (;;) {
    bool interrupted;
    Block* block = run->next(&interrupted);
    if (!block) {
      // A null block means the run has ended or was interrupted. An interruption counts as a
      // failure and takes the cleanup path below, which returns nullptr to Python.
      ok = !interrupted;
      break;
    }
    ok = convert(*run, converter, *block, [&](PyObject* e) {
      // Each append takes its own reference, so an Error event sits in both lists as the same
      // object. The reference from make is dropped afterwards on success and on failure alike.
      bool added = PyList_Append(events, e) == 0 && (!is_error(e) || PyList_Append(errors, e) == 0);
      Py_DECREF(e);
      return added;
    });
    // The block goes back to the run before ok is looked at, so a failed conversion returns it
    // too.
    run->recycle(block);
    if (!ok) break;
  }
  // The run's end is examined only if nothing failed earlier; otherwise end_failed could replace
  // the exception that is already set.
  if (ok && end_failed(*run)) ok = false;
  if (!ok) {
    run.reset();  // stops the parse before the lists go
    Py_DECREF(events);
    Py_DECREF(errors);
    return nullptr;
  }
  // The result has to be read before the reset on the next line deletes the run.
  PyObject* result = result_member(run->result());
  run.reset();
  if (!result) {
    Py_DECREF(events);
    Py_DECREF(errors);
    return nullptr;
  }
  // The N format hands over the three references instead of adding new ones, so nothing is
  // released here afterwards.
  return Py_BuildValue("(NNN)", result, events, errors);
}

// --- EventStream -------------------------------------------------------------------------------

// An event stream keeps this many of the Error events it hands out, the first ones, and counts
// all of them: an input full of errors streams in bounded memory too.
constexpr Py_ssize_t kErrorsKept = 1000;

// The state of one stream. A non-null run means the parse is still open. Pending events can
// outlive it: when a block ends in an exception, run is already null while the events before the
// exception and the exc_ fields wait to be handed out.
struct StreamObject {
  PyObject_HEAD
  Run* run;
  Converter* converter;
  PyObject* pending;               // the events of the current block
  Py_ssize_t next;                 // the first of them not yet handed out
  PyObject* errors;                // the first kErrorsKept Error events handed out
  unsigned long long error_count;  // all of them
  PyObject* result;                // a Result once the stream has ended, else None
  bool busy;  // __next__ or close is running (and may have released the interpreter)
  // The exception that ends the stream once pending is out.
  PyObject *exc_type, *exc_value, *exc_trace;
};

// PyErr_Restore takes over the three references, so the fields are set to null without a release.
// That also makes the exception come out once; the next call to __next__ finds neither an
// exception nor a run and simply stops.
void raise_deferred(StreamObject* s) {
  PyErr_Restore(s->exc_type, s->exc_value, s->exc_trace);
  s->exc_type = s->exc_value = s->exc_trace = nullptr;
}

// Closes the parse and records its result. The run, the converter and the pending list are gone
// afterwards, so a caller must not use a reference to the run again, and must store a last list in
// pending after this call, not before it.
void stream_end(StreamObject* s, tav_result result) {
  delete s->run;
  s->run = nullptr;
  delete s->converter;
  s->converter = nullptr;
  Py_CLEAR(s->pending);
  PyObject* member = result_member(result);
  if (member) {
    Py_SETREF(s->result, member);
  } else {
    // Without a member the stream keeps its earlier result, and the lookup's own exception is
    // dropped so that it does not surface from an unrelated call.
    PyErr_Clear();
  }
}

PyObject* stream_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"source", "mode", nullptr};
  PyObject* source;
  PyObject* mode_object = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O:EventStream", const_cast<char**>(keywords),
                                   &source, &mode_object))
    return nullptr;
  int16_t mode;
  if (!parse_mode(mode_object, &mode)) return nullptr;
  // tp_alloc returns zeroed memory, so run, pending and the exc_ fields start as null and busy as
  // false. The error paths below rely on this when they release a half-built object through
  // stream_dealloc.
  StreamObject* s = reinterpret_cast<StreamObject*>(type->tp_alloc(type, 0));
  if (!s) return nullptr;
  s->errors = PyList_New(0);
  Py_INCREF(Py_None);
  s->result = Py_None;
  s->converter = new (std::nothrow) Converter();
  if (!s->errors || !s->converter) {
    // A failed PyList_New has already set an exception, but the nothrow new sets none, so
    // MemoryError is added just for that case.
    if (!PyErr_Occurred()) PyErr_NoMemory();
    Py_DECREF(s);
    return nullptr;
  }
  // The run is started last, when everything that its events need exists; a failure above
  // therefore leaves no parse to stop.
  s->run = Run::start(source, mode);
  if (!s->run) {
    Py_DECREF(s);
    return nullptr;
  }
  return reinterpret_cast<PyObject*>(s);
}

void stream_dealloc(PyObject* self) {
  StreamObject* s = reinterpret_cast<StreamObject*>(self);
  // Untracked first, so that the garbage collector cannot traverse the object while its fields are
  // being torn down.
  PyObject_GC_UnTrack(self);
  delete s->run;
  delete s->converter;
  Py_XDECREF(s->pending);
  Py_XDECREF(s->errors);
  Py_XDECREF(s->result);
  Py_XDECREF(s->exc_type);
  Py_XDECREF(s->exc_value);
  Py_XDECREF(s->exc_trace);
  Py_TYPE(self)->tp_free(self);
}

// Shows the collector the Python objects held here. Py_VISIT skips null fields, which matters
// because the object is tracked from its allocation, before stream_new has filled it in.
int stream_traverse(PyObject* self, visitproc visit, void* arg) {
  StreamObject* s = reinterpret_cast<StreamObject*>(self);
  Py_VISIT(s->pending);
  Py_VISIT(s->errors);
  Py_VISIT(s->result);
  Py_VISIT(s->exc_value);
  return 0;
}

// Claims the stream for one call, which must reset busy when it is done. The test and the set run
// with the interpreter held. Without the claim, a second thread could call close and delete the
// run while the first is still waiting inside it.
bool enter(StreamObject* s) {
  if (s->busy) {
    PyErr_SetString(PyExc_ValueError, "the event stream is already in use by another thread");
    return false;
  }
  s->busy = true;
  return true;
}

// Converts the next block into pending; false at the end or with an exception set. An
// exception met inside a block (a read error) waits until the events before it are out.
bool stream_fill(StreamObject* s) {
  Run& run = *s->run;
  for (;;) {
    bool interrupted;
    Block* block = run.next(&interrupted);
    if (!block) {
      if (interrupted) return false;
      bool failed = end_failed(run);
      // run.result() is evaluated as an argument, before stream_end deletes the run. An end that
      // raises an exception is recorded as TAV_STOPPED.
      stream_end(s, failed ? TAV_STOPPED : run.result());
      return false;
    }
    PyObject* list = PyList_New(0);
    if (!list) {
      run.recycle(block);
      return false;
    }
    bool ok = convert(run, *s->converter, *block, [&](PyObject* e) {
      bool added = PyList_Append(list, e) == 0;
      Py_DECREF(e);
      return added;
    });
    run.recycle(block);
    if (!ok) {
      // The exception is taken out of the interpreter before stream_end, which may itself clear
      // the current error. From here on the local reference run is dangling, and both ways out of
      // the loop for a failed block avoid it.
      PyErr_Fetch(&s->exc_type, &s->exc_value, &s->exc_trace);
      stream_end(s, TAV_STOPPED);
    }
    // A block may yield no events. After a failure the exception is then due at once; otherwise
    // the next block is fetched, so a true return guarantees at least one pending event.
    if (PyList_GET_SIZE(list) == 0) {
      Py_DECREF(list);
      if (!ok) {
        raise_deferred(s);
        return false;
      }
      continue;
    }
    // Example: a block with three events and then a read error leaves three events in pending, the
    // exception in the exc_ fields and run null. Three calls to __next__ give the events and the
    // fourth raises.
    Py_XSETREF(s->pending, list);
    s->next = 0;
    return true;
  }
}

// The next pending event, counted when it is an Error, and kept among the first ones.
PyObject* hand_out(StreamObject* s) {
  // The list keeps its own reference, so e is borrowed until the Py_INCREF below. The caller must
  // have checked that next is within the list.
  PyObject* e = PyList_GET_ITEM(s->pending, s->next++);
  if (is_error(e)) {
    // With 1500 errors in the input, the list stops growing at 1000 while error_count goes on to
    // 1500.
    if (PyList_GET_SIZE(s->errors) < kErrorsKept && PyList_Append(s->errors, e) < 0) return nullptr;
    ++s->error_count;
  }
  Py_INCREF(e);
  return e;
}

// Serves in a fixed order: pending events, then a deferred exception, then a new block. Returning
// nullptr with no exception set is how tp_iternext signals the end of the iteration.
PyObject* stream_iternext(PyObject* self) {
  StreamObject* s = reinterpret_cast<StreamObject*>(self);
  if (s->pending && s->next < PyList_GET_SIZE(s->pending)) return hand_out(s);
  Py_CLEAR(s->pending);
  if (s->exc_type) {
    raise_deferred(s);
    return nullptr;
  }
  // The parse is over and nothing is left to hand out, so repeated calls keep ending the iteration
  // quietly.
  if (!s->run) return nullptr;
  if (!enter(s)) return nullptr;
  bool more = stream_fill(s);
  s->busy = false;
  if (!more) return nullptr;
  // stream_fill returned true, so pending holds at least one event and next is 0.
  return hand_out(s);
}

PyObject* stream_close(PyObject* self, PyObject*) {
  StreamObject* s = reinterpret_cast<StreamObject*>(self);
  // A stream whose run is already gone keeps its result, so closing twice is harmless to it. The
  // busy claim is needed just while there is a run to stop.
  if (s->run) {
    if (!enter(s)) return nullptr;
    s->run->stop();
    stream_end(s, TAV_STOPPED);
    s->busy = false;
  }
  // Events not yet handed out and a deferred exception are discarded, so iterating after close
  // ends at once instead of raising a late read error.
  Py_CLEAR(s->pending);
  Py_CLEAR(s->exc_type);
  Py_CLEAR(s->exc_value);
  Py_CLEAR(s->exc_trace);
  Py_RETURN_NONE;
}

PyObject* stream_enter(PyObject* self, PyObject*) {
  Py_INCREF(self);
  return self;
}

PyObject* stream_exit(PyObject* self, PyObject*) {
  PyObject* r = stream_close(self, nullptr);
  if (!r) return nullptr;
  Py_DECREF(r);
  // False lets an exception from the with-block propagate; the exception arguments are not looked
  // at.
  Py_RETURN_FALSE;
}

PyObject* stream_result(PyObject* self, void*) {
  PyObject* r = reinterpret_cast<StreamObject*>(self)->result;
  Py_INCREF(r);
  return r;
}

// Returns the live list, not a copy: errors handed out later show up in a list the caller already
// holds, and changes the caller makes to it affect the stream.
PyObject* stream_errors(PyObject* self, void*) {
  PyObject* r = reinterpret_cast<StreamObject*>(self)->errors;
  Py_INCREF(r);
  return r;
}

PyObject* stream_error_count(PyObject* self, void*) {
  return PyLong_FromUnsignedLongLong(reinterpret_cast<StreamObject*>(self)->error_count);
}

// Can be True while events are still pending, namely when a deferred exception has ended the parse
// before its last events are out.
PyObject* stream_closed(PyObject* self, void*) {
  return PyBool_FromLong(reinterpret_cast<StreamObject*>(self)->run == nullptr);
}

PyMethodDef stream_methods[] = {
    {"close", stream_close, METH_NOARGS,
     "close()\n--\n\nStops the parse; the result becomes Result.STOPPED unless the stream had "
     "ended."},
    {"__enter__", stream_enter, METH_NOARGS, nullptr},
    {"__exit__", stream_exit, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef stream_getset[] = {
    {"result", stream_result, nullptr,
     "The Result once the stream has ended or was closed, None before.", nullptr},
    {"errors", stream_errors, nullptr,
     "The Error events handed out so far, the first 1000 of them (see error_count).", nullptr},
    {"error_count", stream_error_count, nullptr,
     "How many Error events were handed out so far, all of them.", nullptr},
    {"closed", stream_closed, nullptr, "True once the parse has ended or was stopped.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyTypeObject stream_type;  // filled in by add_stream_type

bool add_stream_type(PyObject* module) {
  PyTypeObject& t = stream_type;
  // The static object starts zeroed, without the usual head initializer, so its reference count is
  // set by hand before PyType_Ready.
  Py_SET_REFCNT(reinterpret_cast<PyObject*>(&t), 1);
  t.tp_name = "tavreader.EventStream";
  t.tp_basicsize = sizeof(StreamObject);
  t.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC;
  t.tp_doc =
      "EventStream(source, mode=0)\n--\n\n"
      "The events of a source, one at a time, in bounded memory: the parse runs ahead by a\n"
      "few thousand events at most. Iterate it; close() or a with-block ends it early.";
  t.tp_new = stream_new;
  t.tp_dealloc = stream_dealloc;
  t.tp_traverse = stream_traverse;
  t.tp_iter = PyObject_SelfIter;
  t.tp_iternext = stream_iternext;
  t.tp_methods = stream_methods;
  t.tp_getset = stream_getset;
  if (PyType_Ready(&t) < 0) return false;
  // PyModule_AddObject takes over a reference on success only, so one is added for it and released
  // again if it fails.
  Py_INCREF(&t);
  if (PyModule_AddObject(module, "EventStream", reinterpret_cast<PyObject*>(&t)) < 0) {
    Py_DECREF(&t);
    return false;
  }
  return PyModule_AddIntConstant(module, "ERRORS_KEPT", kErrorsKept) == 0;
}

// --- Columns ---------------------------------------------------------------------------------

PyObject* core_columns(PyObject*, PyObject* args) {
  PyObject* inputs;
  PyObject* mode_object;
  int jobs;
  unsigned tables = kAllTables;
  if (!PyArg_ParseTuple(args, "OOi|I:_columns", &inputs, &mode_object, &jobs, &tables))
    return nullptr;
  int16_t mode;
  if (!parse_mode(mode_object, &mode)) return nullptr;
  if (tables == 0 || (tables & ~unsigned(kAllTables)) != 0) {
    PyErr_SetString(PyExc_ValueError, "tables must be 1 (notes), 2 (tags) or 3 (both)");
    return nullptr;
  }
  return read_columns(inputs, mode, jobs, tables);
}

PyObject* core_warnings(PyObject*, PyObject* data) { return read_warnings(data); }

// --- The library's names ---------------------------------------------------------------------

PyObject* core_register(PyObject*, PyObject* args) {
  PyObject *result, *error_code;
  if (!PyArg_ParseTuple(args, "OO:_register", &result, &error_code)) return nullptr;
  set_enums(result, error_code);
  Py_RETURN_NONE;
}

PyObject* core_version(PyObject*, PyObject*) { return PyUnicode_FromString(tav_version()); }

PyObject* core_result_name(PyObject*, PyObject* arg) {
  long v = PyLong_AsLong(arg);
  // -1 is also an ordinary number, so only a set exception tells a failed conversion from an
  // argument of -1.
  if (v == -1 && PyErr_Occurred()) return nullptr;
  return PyUnicode_FromString(tav_result_name(static_cast<tav_result>(v)));
}

PyObject* core_error_code_name(PyObject*, PyObject* arg) {
  long v = PyLong_AsLong(arg);
  if (v == -1 && PyErr_Occurred()) return nullptr;
  return PyUnicode_FromString(tav_error_code_name(static_cast<tav_error_code>(v)));
}

PyObject* core_mode_reports_notes(PyObject*, PyObject* arg) {
  int16_t mode;
  if (!parse_mode(arg, &mode)) return nullptr;
  return PyBool_FromLong(tav_mode_reports_notes(mode));
}

PyObject* core_mode_reports_tag(PyObject*, PyObject* args) {
  PyObject* mode_object;
  const char* name;
  if (!PyArg_ParseTuple(args, "Os:mode_reports_tag", &mode_object, &name)) return nullptr;
  int16_t mode;
  if (!parse_mode(mode_object, &mode)) return nullptr;
  return PyBool_FromLong(tav_mode_reports_tag(mode, name));
}

PyObject* core_mode_tags(PyObject*, PyObject* arg) {
  int16_t mode;
  if (!parse_mode(arg, &mode)) return nullptr;
  size_t count = 0;
  const char* const* names = tav_mode_tags(mode, &count);
  // A null list has two meanings: for TAV_MODE_ALL there is no finite list and the answer is None,
  // for another mode it gives an empty tuple.
  if (!names && mode == TAV_MODE_ALL) Py_RETURN_NONE;  // every name, known or not
  if (!names) count = 0;
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(count));
  if (!tuple) return nullptr;
  for (size_t i = 0; i < count; ++i) {
    PyObject* n = PyUnicode_FromString(names[i]);
    if (!n) {
      Py_DECREF(tuple);
      return nullptr;
    }
    // The tuple takes over the reference to n. If a later name fails, releasing the tuple frees
    // the names stored so far and skips the empty slots.
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), n);
  }
  return tuple;
}

// The flags must match each function's parameters: those with METH_KEYWORDS take a third argument,
// kwargs, and are therefore cast to PyCFunction by way of a plain function pointer.
PyMethodDef core_methods[] = {
    {"parse", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(core_parse)),
     METH_VARARGS | METH_KEYWORDS,
     "parse(source, mode=0)\n--\n\nParses a whole source: (result, events, errors)."},
    {"_columns", core_columns, METH_VARARGS,
     "_columns(inputs, mode, jobs, tables=3)\n--\n\nNotes (tables 1), tags and arguments (2) "
     "and errors as columns."},
    {"dump", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(core_dump)),
     METH_VARARGS | METH_KEYWORDS,
     "dump(source, mode=0, format='jsonl', name=None)\n--\n\nThe events as tav-dump's bytes."},
    {"_warnings", core_warnings, METH_O,
     "_warnings(data)\n--\n\nThe musical warnings of the bytes of an input."},
    {"_register", core_register, METH_VARARGS, "Gives the module the package's enum classes."},
    {"version", core_version, METH_NOARGS, "version()\n--\n\nThe reader library's version."},
    {"result_name", core_result_name, METH_O,
     "result_name(result)\n--\n\nThe library's short English name of a result."},
    {"error_code_name", core_error_code_name, METH_O,
     "error_code_name(code)\n--\n\nThe library's name of an error code."},
    {"mode_reports_notes", core_mode_reports_notes, METH_O,
     "mode_reports_notes(mode)\n--\n\nWhether the mode reports notes and chords."},
    {"mode_reports_tag", core_mode_reports_tag, METH_VARARGS,
     "mode_reports_tag(mode, name)\n--\n\nWhether the mode reports the tag of this name."},
    {"mode_tags", core_mode_tags, METH_O,
     "mode_tags(mode)\n--\n\nThe known tag names the mode reports, a tuple; None for mode 0, "
     "which reports every tag, known or not."},
    {"to_musicxml", core_to_musicxml, METH_VARARGS,
     "to_musicxml(data, mode=0)\n--\n\nThe notation in bytes as a MusicXML 4.0 score."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef core_module;  // filled in by PyInit__core

}  // namespace

}  // namespace tavpy

PyMODINIT_FUNC PyInit__core(void) {
  using namespace tavpy;
  // PyModuleDef_HEAD_INIT is a braced initializer, which works in a declaration but not in an
  // assignment to the member, so it goes through a local.
  PyModuleDef_Base head = PyModuleDef_HEAD_INIT;
  core_module.m_base = head;
  core_module.m_name = "tavreader._core";
  core_module.m_doc = "The compiled part of tavreader: the reader's C interface for Python.";
  // -1 says that the module keeps its state in globals, such as stream_type, and so does not
  // support being set up separately for several interpreters.
  core_module.m_size = -1;
  core_module.m_methods = core_methods;
  PyObject* m = PyModule_Create(&core_module);
  if (!m) return nullptr;
  // Stops at the first step that fails; releasing the module and returning nullptr then makes the
  // import fail.
  if (!add_event_types(m) || !add_stream_type(m) || !add_column_type(m)) {
    Py_DECREF(m);
    return nullptr;
  }
  return m;
}
