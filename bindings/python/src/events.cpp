// events.cpp - the event types of the Python package: small immutable objects with their
// fields in C, described once by a field table that gives their attributes, constructor,
// repr, equality, hash, pickling and pattern matching; and the making of them from records.
#include "events.h"

#include <structmember.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace tavpy {

namespace {

// --- Field tables ---------------------------------------------------------------------------

enum class FieldKind : uint8_t { s16, s32, s64, u64, flag, object };

// The order of a type's table is its Python interface: positional constructor arguments, repr,
// __match_args__, hash and the value tuple that pickles store all follow it. The order of the C
// struct is independent, since each entry carries its own offset. Moving a struct member changes
// nothing in Python, while moving a table entry changes the meaning of positional calls and of
// pickles already written.
struct Field {
  const char* name;
  FieldKind kind;
  Py_ssize_t offset;
  const char* doc;
};

// An event type: its Python type first, so that Py_TYPE(object) leads back to the table.
// The types cannot be subclassed, so every instance's type is one of these.
struct EventType {
  // Must stay the first member: event_type and event_new cast a PyTypeObject pointer straight to
  // an EventType pointer.
  PyTypeObject type;
  const Field* fields;
  int count;
  PyObject* singleton;  // the one instance of a type without fields
  Py_ssize_t span_at;   // where an instance's span follows its fields, when it has one
};

// Valid only for objects of the types in this table. For an object of another type the cast would
// read fields beyond the end of its PyTypeObject.
EventType& event_type(PyObject* o) { return *reinterpret_cast<EventType*>(Py_TYPE(o)); }

// T has to be the C type that f.kind stands for: int16_t for s16, int32_t for s32, int64_t for
// s64, uint64_t for u64, char for flag, PyObject* for object. Nothing checks this; a mismatch
// reads or writes the wrong number of bytes.
template <class T>
T& field_at(PyObject* o, const Field& f) {
  return *reinterpret_cast<T*>(reinterpret_cast<char*>(o) + f.offset);
}

// --- The objects ----------------------------------------------------------------------------

// Every object begins with the form of its span, where its event stands in the input as
// the reader gave it; the span itself follows the fields, in the object's own allocation,
// and is made a Span only when asked for. An object made by its constructor has none. Most
// spans fit four 32-bit values (an input under 4 GB): the narrow form, 16 bytes in place of
// 32, which keeps a note at 64 bytes. Every object made by the conversion is as long as its
// span's form needs, which the type's basic size (that of an object without one) does not
// count.
enum SpanForm : uint8_t { kNoSpan, kNarrowSpan, kWideSpan };

// Same order as the members make_span reads from a tav_span: offset, length, line, column. It is
// copied in and out with memcpy, so no reference to it ever points into an object's memory.
struct NarrowSpan {
  uint32_t offset, length, line, column;
};

// Every object struct starts with this, so the span form lies at the same place in all of them and
// get_span can read it without knowing the type.
#define TAV_EVENT_HEAD \
  PyObject_HEAD        \
  uint8_t span_form;

struct EmptyObject {
  TAV_EVENT_HEAD
};

// The members are ordered by size to avoid padding. With a 16-byte object head the span form is at
// 16, the four 32-bit values take 20 to 35, the four 16-bit values 36 to 43 and absolute is at 44;
// 45 bytes are rounded up to 48, and a narrow span of 16 brings the note to 64. One more 32-bit
// member would push it past that.
struct NoteObject {
  TAV_EVENT_HEAD
  int32_t duration_num, duration_den, position_num, position_den;
  int16_t pitch_class, octave, accidentals, dots;
  // A char and not a bool, because the T_BOOL member made by member_for reads a char.
  char absolute;
};

struct ChordBeginObject {
  TAV_EVENT_HEAD
  int32_t position_num, position_den;
};

struct ChordEndObject {
  TAV_EVENT_HEAD
  int32_t duration_num, duration_den, position_num, position_den;
  int16_t voices, dots;
};

struct TagStartObject {
  TAV_EVENT_HEAD
  PyObject* name;
  int32_t number, tagno, position_num, position_den;
};

struct TagAddObject {
  TAV_EVENT_HEAD
  int32_t tagno;
  PyObject* args;
};

struct TagEndObject {
  TAV_EVENT_HEAD
  int32_t tagno, position_num, position_den, before_num, before_den;
};

struct ArgObject {
  TAV_EVENT_HEAD
  PyObject *type, *name, *value, *unit;
};

// Only the members listed in error_fields take part in the constructor, repr, equality, hash and
// pickling. The last four are plain extra attributes: two errors that differ only in them compare
// equal, and an Error made by its constructor or unpickled leaves them null, which their T_OBJECT
// members show as None.
struct ErrorObject {
  TAV_EVENT_HEAD
  PyObject *code, *message;
  uint64_t offset;
  int64_t line, character, token_line, token_column;
  int32_t os_error;
  // Beside the fields: the full message, the tokens expected, the related places, the hint.
  PyObject *text, *expected, *related, *hint;
};

struct StrayObject {
  TAV_EVENT_HEAD
  PyObject* text;
};

// Ties the attribute name to the struct member by offsetof, so the two names may differ: the
// member character appears in Python as "char".
#define TAV_FIELD(T, member, name, kind, doc) \
  { name, FieldKind::kind, offsetof(T, member), doc }

const Field note_fields[] = {
    TAV_FIELD(NoteObject, pitch_class, "pitch_class", s16,
              "0 (c) to 11 (h), -1 for a rest, -2 for an empty event"),
    TAV_FIELD(NoteObject, octave, "octave", s16, "1 is the octave that starts at middle C"),
    TAV_FIELD(NoteObject, accidentals, "accidentals", s16, "+1 per sharp, -1 per flat"),
    TAV_FIELD(NoteObject, duration_num, "duration_num", s32,
              "numerator of the written duration, as written"),
    TAV_FIELD(NoteObject, duration_den, "duration_den", s32,
              "denominator of the written duration, as written (0 when 0 was written)"),
    TAV_FIELD(NoteObject, dots, "dots", s16, "0, 1 or 2"),
    TAV_FIELD(NoteObject, position_num, "position_num", s32, "numerator of the start"),
    TAV_FIELD(NoteObject, position_den, "position_den", s32, "denominator of the start"),
    TAV_FIELD(NoteObject, absolute, "absolute", flag,
              "True for a duration in milliseconds (duration_num ms over 1000)"),
};
const Field chord_begin_fields[] = {
    TAV_FIELD(ChordBeginObject, position_num, "position_num", s32, "numerator of the start"),
    TAV_FIELD(ChordBeginObject, position_den, "position_den", s32, "denominator of the start"),
};
// Here the table order differs from the struct: voices comes first for Python, while in
// ChordEndObject the 16-bit members follow the 32-bit ones.
const Field chord_end_fields[] = {
    TAV_FIELD(ChordEndObject, voices, "voices", s16, "the notes the chord received"),
    TAV_FIELD(ChordEndObject, duration_num, "duration_num", s32,
              "numerator of the written duration of the chord's last note"),
    TAV_FIELD(ChordEndObject, duration_den, "duration_den", s32,
              "denominator of the written duration of the chord's last note"),
    TAV_FIELD(ChordEndObject, dots, "dots", s16, "dots of the chord's last note"),
    TAV_FIELD(ChordEndObject, position_num, "position_num", s32, "numerator of the start"),
    TAV_FIELD(ChordEndObject, position_den, "position_den", s32, "denominator of the start"),
};
const Field tag_start_fields[] = {
    TAV_FIELD(TagStartObject, name, "name", object, "the name with its backslash ('\\\\slur')"),
    TAV_FIELD(TagStartObject, number, "number", s32, "written after a colon, 0 when none"),
    TAV_FIELD(TagStartObject, tagno, "tagno", s32, "running number of the tag, from 1"),
    TAV_FIELD(TagStartObject, position_num, "position_num", s32, "numerator of the start"),
    TAV_FIELD(TagStartObject, position_den, "position_den", s32, "denominator of the start"),
};
const Field tag_add_fields[] = {
    TAV_FIELD(TagAddObject, tagno, "tagno", s32, "the tag the arguments belong to"),
    TAV_FIELD(TagAddObject, args, "args", object, "tuple of Arg, in the order written"),
};
const Field tag_end_fields[] = {
    TAV_FIELD(TagEndObject, tagno, "tagno", s32, "the tag that ends"),
    TAV_FIELD(TagEndObject, position_num, "position_num", s32, "numerator of the end"),
    TAV_FIELD(TagEndObject, position_den, "position_den", s32, "denominator of the end"),
    TAV_FIELD(TagEndObject, before_num, "before_num", s32,
              "numerator of the start of the last event the tag covers or follows"),
    TAV_FIELD(TagEndObject, before_den, "before_den", s32, "denominator of that start"),
};
const Field arg_fields[] = {
    TAV_FIELD(ArgObject, type, "type", object, "'i' integer, 'f' real, 's' string"),
    TAV_FIELD(ArgObject, name, "name", object, "from name=value, '' when none"),
    TAV_FIELD(ArgObject, value, "value", object, "int, float or str"),
    TAV_FIELD(ArgObject, unit, "unit", object, "after a number: m cm mm in pt pc hs rl, or ''"),
};
const Field error_fields[] = {
    TAV_FIELD(ErrorObject, code, "code", object, "an ErrorCode"),
    TAV_FIELD(ErrorObject, message, "message", object, "the reader's English message"),
    TAV_FIELD(ErrorObject, line, "line", s64, "the reader's line counter, from 1"),
    TAV_FIELD(ErrorObject, character, "char", s64,
              "the reader's character counter: from 0 on the first line, from 1 on later ones"),
    TAV_FIELD(ErrorObject, offset, "offset", u64,
              "byte offset of the offending token (carriage returns not counted)"),
    TAV_FIELD(ErrorObject, token_line, "token_line", s64, "line of that token, from 1"),
    TAV_FIELD(ErrorObject, token_column, "token_column", s64, "its column, from 1"),
    TAV_FIELD(ErrorObject, os_error, "os_error", s32, "errno of a read or open error, else 0"),
};
const Field stray_fields[] = {
    TAV_FIELD(StrayObject, text, "text", object, "the bytes, as str (surrogateescape)"),
};

#undef TAV_FIELD

// --- Types ----------------------------------------------------------------------------------

enum TypeIndex {
  kSegmentBegin,
  kSegmentEnd,
  kSequenceBegin,
  kSequenceEnd,
  kNote,
  kChordBegin,
  kChordVoice,
  kChordEnd,
  kTagStart,
  kTagAdd,
  kTagEnd,
  kArg,
  kError,
  kStray,
  kTypeCount
};

// Static storage, so all of it is zero until ready_type fills it in: a singleton is null and every
// slot that is not set is left for PyType_Ready to inherit.
EventType types[kTypeCount];
// The Python types keep raw pointers into these vectors (tp_members, tp_getset, and the
// descriptors made from them), so a vector must not grow or be cleared once its type is ready.
std::vector<PyMemberDef> members[kTypeCount];
std::vector<PyGetSetDef> getsets[kTypeCount];

// These three are owned references that are kept for the life of the process. fraction_class is
// set by add_event_types, the two enums by set_enums.
PyObject* fraction_class = nullptr;
PyObject* result_enum = nullptr;
PyObject* error_code_enum = nullptr;

// The part of tp_name after the last dot: "tavreader.Note" gives "Note". Returns a new reference.
PyObject* short_name(PyObject* self) {
  const char* name = Py_TYPE(self)->tp_name;
  const char* dot = std::strrchr(name, '.');
  return PyUnicode_FromString(dot ? dot + 1 : name);
}

// Returns a new reference. An object field must already be set, as it is in every finished object:
// the Py_INCREF does not allow for null.
PyObject* field_value(PyObject* o, const Field& f) {
  switch (f.kind) {
    case FieldKind::s16: return PyLong_FromLong(field_at<int16_t>(o, f));
    case FieldKind::s32: return PyLong_FromLong(field_at<int32_t>(o, f));
    case FieldKind::s64: return PyLong_FromLongLong(field_at<int64_t>(o, f));
    case FieldKind::u64: return PyLong_FromUnsignedLongLong(field_at<uint64_t>(o, f));
    case FieldKind::flag: return PyBool_FromLong(field_at<char>(o, f));
    case FieldKind::object: {
      PyObject* v = field_at<PyObject*>(o, f);
      Py_INCREF(v);
      return v;
    }
  }
  return nullptr;
}

// Stores a constructor argument; false with an exception set.
bool set_field(PyObject* o, const Field& f, PyObject* v) {
  // Takes its own reference and overwrites the old pointer without releasing it, so the field must
  // still be null, as in the zeroed object of event_new. The type of v is not checked: any object
  // is accepted here, which is why raw_bytes tests for a str before it encodes.
  if (f.kind == FieldKind::object) {
    Py_INCREF(v);
    field_at<PyObject*>(o, f) = v;
    return true;
  }
  // Any object with a truth value will do; a negative result means that its __bool__ or __len__
  // raised.
  if (f.kind == FieldKind::flag) {
    int truth = PyObject_IsTrue(v);
    if (truth < 0) return false;
    field_at<char>(o, f) = static_cast<char>(truth);
    return true;
  }
  // Lets through ints and objects with __index__, and refuses the rest, so that 1.0 or "1" raises
  // TypeError with the field's name instead of being converted.
  if (!PyLong_Check(v) && !PyIndex_Check(v)) {
    PyErr_Format(PyExc_TypeError, "%s must be an int, not %.100s", f.name, Py_TYPE(v)->tp_name);
    return false;
  }
  // Handled apart because values above INT64_MAX do not fit the long long used below.
  // PyLong_AsUnsignedLongLong takes only real ints, hence the PyNumber_Index first; it raises
  // OverflowError itself for a negative or too large value.
  if (f.kind == FieldKind::u64) {
    PyObject* index = PyNumber_Index(v);
    if (!index) return false;
    unsigned long long u = PyLong_AsUnsignedLongLong(index);
    Py_DECREF(index);
    // The error value is also a valid one (the largest uint64_t), so only a pending exception
    // tells failure from success. The signed conversion below has the same ambiguity with -1.
    if (u == static_cast<unsigned long long>(-1) && PyErr_Occurred()) return false;
    field_at<uint64_t>(o, f) = u;
    return true;
  }
  long long x = PyLong_AsLongLong(v);
  if (x == -1 && PyErr_Occurred()) return false;
  // The conversion to long long has already bounded an s64 value, so the range test only matters
  // for the narrower kinds. An octave of 40000 converts well but exceeds INT16_MAX (32767) and
  // raises OverflowError rather than being cut to 16 bits.
  long long lo = f.kind == FieldKind::s16   ? INT16_MIN
                 : f.kind == FieldKind::s32 ? INT32_MIN
                                            : INT64_MIN;
  long long hi = f.kind == FieldKind::s16   ? INT16_MAX
                 : f.kind == FieldKind::s32 ? INT32_MAX
                                            : INT64_MAX;
  if (x < lo || x > hi) {
    PyErr_Format(PyExc_OverflowError, "%s must be between %lld and %lld, not %lld", f.name, lo, hi,
                 x);
    return false;
  }
  if (f.kind == FieldKind::s16) field_at<int16_t>(o, f) = static_cast<int16_t>(x);
  else if (f.kind == FieldKind::s64) field_at<int64_t>(o, f) = static_cast<int64_t>(x);
  else field_at<int32_t>(o, f) = static_cast<int32_t>(x);
  return true;
}

// The field values in table order as a new tuple, shared by event_hash and event_reduce. The span
// and the extra members of Error are not in the table and so are not in the tuple.
PyObject* values_tuple(PyObject* self) {
  const EventType& t = event_type(self);
  PyObject* tuple = PyTuple_New(t.count);
  if (!tuple) return nullptr;
  // PyTuple_SET_ITEM takes over the reference from field_value, so releasing the tuple after a
  // failure also releases the values already placed; slots not yet filled are null, which the
  // tuple's deallocation accepts.
  for (int i = 0; i < t.count; ++i) {
    PyObject* v = field_value(self, t.fields[i]);
    if (!v) {
      Py_DECREF(tuple);
      return nullptr;
    }
    PyTuple_SET_ITEM(tuple, i, v);
  }
  return tuple;
}

// Declared here because event_dealloc needs it; it is defined after ready_type.
bool is_error_type(const EventType& t);

// The types whose fields hold no object: nothing to release but the memory.
void plain_dealloc(PyObject* self) { PyObject_Free(self); }

// Uses Py_XDECREF because an object dropped halfway through event_new still has null fields.
// Objects from alloc are not zeroed, so their makers must set every object field before anything
// can release them. The types are static, so an instance holds no reference to its type that would
// have to be given back.
void event_dealloc(PyObject* self) {
  const EventType& t = event_type(self);
  for (int i = 0; i < t.count; ++i)
    if (t.fields[i].kind == FieldKind::object) Py_XDECREF(field_at<PyObject*>(self, t.fields[i]));
  if (is_error_type(t)) {
    auto* e = reinterpret_cast<ErrorObject*>(self);
    Py_XDECREF(e->text);
    Py_XDECREF(e->expected);
    Py_XDECREF(e->related);
    Py_XDECREF(e->hint);
  }
  PyObject_Free(self);
}

// --- Spans ------------------------------------------------------------------------------------

PyTypeObject* span_type = nullptr;
// Both struct sequence types are created by add_event_types, before any event can be made;
// make_span and make_error rely on that.
PyTypeObject* related_type = nullptr;

PyStructSequence_Field span_fields[] = {
    {"offset", "byte offset of the first byte (carriage returns dropped)"},
    {"length", "length in bytes"},
    {"line", "line of the first byte, from 1"},
    {"column", "its column, from 1, in bytes"},
    {nullptr, nullptr}};
PyStructSequence_Desc span_desc = {
    "tavreader.Span", "Where an event or an error stands in the input.", span_fields, 4};
// The order here is line, column, offset, length, message, unlike Span, which starts with the
// offset. make_error fills the items by position, so its array must be kept in step with this
// table.
PyStructSequence_Field related_fields[] = {
    {"line", "line, from 1"},
    {"column", "column, from 1, in bytes"},
    {"offset", "byte offset"},
    {"length", "length in bytes"},
    {"message", "what it is: \"'[' opened at 1:3 is not closed\""},
    {nullptr, nullptr}};
PyStructSequence_Desc related_desc = {"tavreader.Related",
                                      "A place an error names: the bracket or comment still open.",
                                      related_fields, 5};

// Makes a new Span at each call; nothing is cached in the event. The values must be in the order
// of span_fields, as the items are set by position.
PyObject* make_span(const tav_span& s) {
  PyObject* o = PyStructSequence_New(span_type);
  if (!o) return nullptr;
  const long long v[4] = {s.offset, s.length, s.line, s.column};
  for (int i = 0; i < 4; ++i) {
    PyObject* n = PyLong_FromLongLong(v[i]);
    if (!n) {
      Py_DECREF(o);
      return nullptr;
    }
    PyStructSequence_SET_ITEM(o, i, n);
  }
  return o;
}

// The common beginning of all object structs, for code that reads the span form of an object of
// any event type.
struct EventHead {
  TAV_EVENT_HEAD
};

// The bytes at span_at exist only when span_form says so: an object without a span ends at its
// basic size, so the form has to be tested before anything is read. A narrow span is widened to a
// tav_span first, so both forms yield the same kind of Span.
PyObject* get_span(PyObject* self, void*) {
  const auto* h = reinterpret_cast<EventHead*>(self);
  const char* at = reinterpret_cast<const char*>(self) + event_type(self).span_at;
  tav_span s;
  if (h->span_form == kNarrowSpan) {
    NarrowSpan n;
    std::memcpy(&n, at, sizeof n);
    s = tav_span{n.offset, n.length, n.line, n.column};
  } else if (h->span_form == kWideSpan) {
    std::memcpy(&s, at, sizeof s);
  } else {
    Py_RETURN_NONE;
  }
  return make_span(s);
}

// Every field is required, by position or by keyword. For example ChordBegin(1, position_den=4)
// takes position_num from args and position_den from kwargs. tp_alloc reserves the basic size
// only, and its zeroed span_form equals kNoSpan, so such an object reports None as its span.
PyObject* event_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  EventType& t = *reinterpret_cast<EventType*>(type);
  Py_ssize_t given = PyTuple_GET_SIZE(args);
  Py_ssize_t named = kwargs ? PyDict_GET_SIZE(kwargs) : 0;
  if (given > t.count) {
    PyErr_Format(PyExc_TypeError, "%s() takes %d arguments, %zd given", type->tp_name, t.count,
                 given);
    return nullptr;
  }
  // Types without fields hand out one shared instance here. The converter makes separate objects
  // for the same types, because each carries its own span; those compare equal to this one but are
  // not identical to it.
  if (t.singleton) {
    if (given || named) {
      PyErr_Format(PyExc_TypeError, "%s() takes no arguments", type->tp_name);
      return nullptr;
    }
    Py_INCREF(t.singleton);
    return t.singleton;
  }
  PyObject* self = type->tp_alloc(type, 0);  // zeroed, so a failure below deallocates cleanly
  if (!self) return nullptr;
  Py_ssize_t used = 0;
  for (int i = 0; i < t.count; ++i) {
    const Field& f = t.fields[i];
    // Both lookups give borrowed references; set_field takes its own when it stores the object.
    PyObject* v = i < given ? PyTuple_GET_ITEM(args, i) : nullptr;
    PyObject* kw = kwargs ? PyDict_GetItemString(kwargs, f.name) : nullptr;
    if (v && kw) {
      PyErr_Format(PyExc_TypeError, "%s() got two values for '%s'", type->tp_name, f.name);
      Py_DECREF(self);
      return nullptr;
    }
    if (kw) {
      v = kw;
      // Counts the keywords that matched a field. If fewer matched than were passed, at least one
      // name is unknown, which the test after the loop reports without searching for it.
      ++used;
    }
    if (!v) {
      PyErr_Format(PyExc_TypeError, "%s() missing argument '%s'", type->tp_name, f.name);
      Py_DECREF(self);
      return nullptr;
    }
    if (!set_field(self, f, v)) {
      Py_DECREF(self);
      return nullptr;
    }
  }
  if (used != named) {
    PyErr_Format(PyExc_TypeError, "%s() got an unknown keyword argument", type->tp_name);
    Py_DECREF(self);
    return nullptr;
  }
  return self;
}

// Builds for example "ChordBegin(position_num=1, position_den=4)". PyUnicode_AppendAndDel releases
// its right operand and sets out to null on failure, so the loop and the closing parenthesis only
// need to test out; a null result leaves with the exception already set.
PyObject* event_repr(PyObject* self) {
  const EventType& t = event_type(self);
  PyObject* out = short_name(self);
  if (!out) return nullptr;
  PyUnicode_AppendAndDel(&out, PyUnicode_FromString("("));
  for (int i = 0; out && i < t.count; ++i) {
    PyObject* v = field_value(self, t.fields[i]);
    if (!v) {
      Py_CLEAR(out);
      break;
    }
    PyUnicode_AppendAndDel(&out,
                           PyUnicode_FromFormat("%s%s=%R", i ? ", " : "", t.fields[i].name, v));
    Py_DECREF(v);
  }
  if (out) PyUnicode_AppendAndDel(&out, PyUnicode_FromString(")"));
  return out;
}

// Compares the fields directly, without making Python objects for the numbers. Spans are ignored,
// so the same note at two places of the input compares equal if its fields agree.
PyObject* event_richcompare(PyObject* a, PyObject* b, int op) {
  // For == between different types Python then falls back to identity, which gives False; for <
  // and the other orderings it raises TypeError.
  if ((op != Py_EQ && op != Py_NE) || Py_TYPE(a) != Py_TYPE(b)) Py_RETURN_NOTIMPLEMENTED;
  const EventType& t = event_type(a);
  bool equal = true;
  for (int i = 0; equal && i < t.count; ++i) {
    const Field& f = t.fields[i];
    switch (f.kind) {
      case FieldKind::s16: equal = field_at<int16_t>(a, f) == field_at<int16_t>(b, f); break;
      case FieldKind::s32: equal = field_at<int32_t>(a, f) == field_at<int32_t>(b, f); break;
      case FieldKind::s64: equal = field_at<int64_t>(a, f) == field_at<int64_t>(b, f); break;
      case FieldKind::u64: equal = field_at<uint64_t>(a, f) == field_at<uint64_t>(b, f); break;
      case FieldKind::flag: equal = field_at<char>(a, f) == field_at<char>(b, f); break;
      case FieldKind::object: {
        int r =
            PyObject_RichCompareBool(field_at<PyObject*>(a, f), field_at<PyObject*>(b, f), Py_EQ);
        // A comparison of two held objects can raise, since a constructor accepts any object; the
        // error is passed on instead of being taken as unequal.
        if (r < 0) return nullptr;
        equal = r == 1;
        break;
      }
    }
  }
  // One expression for both operators: for unequal objects and Py_NE it is false == false, which
  // is True; for unequal objects and Py_EQ it is false == true, which is False.
  return PyBool_FromLong(equal == (op == Py_EQ));
}

// Goes through the same table as event_richcompare, so equal events have equal hashes. It raises
// TypeError if a field holds something unhashable, such as a list passed as the args of a TagAdd.
Py_hash_t event_hash(PyObject* self) {
  PyObject* values = values_tuple(self);
  if (!values) return -1;
  Py_hash_t h = PyObject_Hash(values);
  Py_DECREF(values);
  if (h == -1) return -1;
  // Told apart from the bare tuple and from other types with the same values.
  h ^= static_cast<Py_hash_t>(reinterpret_cast<uintptr_t>(Py_TYPE(self)) >> 4);
  // -1 is the value that signals an exception to Python, so a computed hash of -1 has to be
  // replaced by another one.
  return h == -1 ? -2 : h;
}

// Gives (type, values), which pickle and copy turn back into an object by calling the type. The
// rebuilt object therefore passes through event_new: it has no span, and an Error loses its text,
// expected, related and hint.
PyObject* event_reduce(PyObject* self, PyObject*) {
  PyObject* values = values_tuple(self);
  if (!values) return nullptr;
  // "N" hands the tuple's reference over to the result, "O" takes a new one for the type, so
  // nothing is left to release here.
  return Py_BuildValue("(ON)", reinterpret_cast<PyObject*>(Py_TYPE(self)), values);
}

PyMethodDef event_methods[] = {
    {"__reduce__", event_reduce, METH_NOARGS, "For pickle and copy."},
    {nullptr, nullptr, 0, nullptr},
};

// --- Derived values ---------------------------------------------------------------------------

// A fraction as a Fraction; None for a denominator of 0, which Fraction refuses: reading a
// derived value never raises.
PyObject* fraction(long long num, long long den) {
  // Both fields can hold a 0 denominator: one written in the input for a duration, or anything
  // passed to a constructor.
  if (den == 0) Py_RETURN_NONE;
  PyObject* n = PyLong_FromLongLong(num);
  // Each step runs only if the one before succeeded, so a failure falls through to the common
  // release with result still null and the exception set.
  PyObject* d = n ? PyLong_FromLongLong(den) : nullptr;
  PyObject* result = nullptr;
  if (d) {
    PyObject* args[] = {n, d};
    result = PyObject_Vectorcall(fraction_class, args, 2, nullptr);
  }
  Py_XDECREF(n);
  Py_XDECREF(d);
  return result;
}

// The time the note takes, as the reader reckons it (tav_effective_duration). A zero
// denominator takes no time: the position does not move by it.
PyObject* effective(int32_t num, int32_t den, int16_t dots) {
  // Only the duration and the dots are filled in, the rest of the temporary record is zero. A
  // quarter with one dot (1, 4, 1) comes back as 3/8.
  tav_note n{};
  n.duration = {num, den};
  n.dots = dots;
  const tav_frac e = tav_effective_duration(&n);
  return e.den == 0 ? fraction(0, 1) : fraction(e.num, e.den);
}

// An unchecked cast. The getters below are installed only on the type whose struct they name, and
// that is what makes it valid.
template <class T>
T* as(PyObject* o) {
  return reinterpret_cast<T*>(o);
}

PyObject* note_duration(PyObject* o, void*) {
  return fraction(as<NoteObject>(o)->duration_num, as<NoteObject>(o)->duration_den);
}
PyObject* note_position(PyObject* o, void*) {
  return fraction(as<NoteObject>(o)->position_num, as<NoteObject>(o)->position_den);
}
PyObject* note_effective(PyObject* o, void*) {
  const NoteObject* n = as<NoteObject>(o);
  return effective(n->duration_num, n->duration_den, n->dots);
}
// For a dotted quarter that starts at 1/4 the result is 1/4 + 3/8 = 5/8, as exact Fractions.
PyObject* note_end(PyObject* o, void*) {
  PyObject* start = note_position(o, nullptr);
  // A position without a value has no end either. start is already an owned reference to None, so
  // it can be returned as it stands.
  if (start == Py_None) return start;
  PyObject* length = start ? note_effective(o, nullptr) : nullptr;
  PyObject* end = length ? PyNumber_Add(start, length) : nullptr;
  Py_XDECREF(start);
  Py_XDECREF(length);
  return end;
}
PyObject* note_is_rest(PyObject* o, void*) {
  return PyBool_FromLong(as<NoteObject>(o)->pitch_class == TAV_PC_REST);
}
PyObject* note_is_empty(PyObject* o, void*) {
  return PyBool_FromLong(as<NoteObject>(o)->pitch_class == TAV_PC_EMPTY);
}

// The MIDI key: 12 (octave + 4) + pitch class + accidentals, clamped to 0 ... 127; None for
// a rest or an empty event.
constexpr long long kMidiLow = 0, kMidiHigh = 127;
// For f#2 the pitch class is 5, the octave 2 and the accidentals 1: 12 * 6 + 5 + 1 = 78. An octave
// of -6 gives 12 * -2 = -24 for a c, which is clamped to 0. The sum is taken in long long, so
// extreme 16-bit fields cannot overflow it.
PyObject* note_midi_key(PyObject* o, void*) {
  const NoteObject* n = as<NoteObject>(o);
  if (n->pitch_class < 0) Py_RETURN_NONE;
  long long k = 12LL * (n->octave + 4) + n->pitch_class + n->accidentals;
  return PyLong_FromLongLong(k < kMidiLow ? kMidiLow : k > kMidiHigh ? kMidiHigh : k);
}

// The pitch as the guide writes it: the name of the pitch class, its accidentals and the
// octave ("f#2", "e&1", "cis0"); "_" for a rest, "empty" for an empty event.
const char* const kPitchNames[12] = {"c",   "cis", "d",   "dis", "e",   "f",
                                     "fis", "g",   "gis", "a",   "ais", "h"};
// Spelling is kept, not only pitch: class 6 without accidentals gives "fis", class 5 with one
// sharp "f#", although both have the same MIDI key. Two flats on class 4 in octave 1 give "e&&1".
PyObject* note_name(PyObject* o, void*) {
  const NoteObject* n = as<NoteObject>(o);
  if (n->pitch_class == TAV_PC_REST) return PyUnicode_FromString("_");
  // The constructor takes any 16-bit pitch class, so both ends are tested before the value indexes
  // the twelve names.
  if (n->pitch_class < 0 || n->pitch_class > 11) return PyUnicode_FromString("empty");
  std::string text = kPitchNames[n->pitch_class];
  // Widened to int first, so that negating the smallest 16-bit value does not overflow.
  int a = n->accidentals;
  text.append(static_cast<std::size_t>(a < 0 ? -a : a), a < 0 ? '&' : '#');
  text += std::to_string(n->octave);
  return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

PyGetSetDef note_getset[] = {
    {"duration", note_duration, nullptr,
     "The written duration as a Fraction (reduced); None for a written denominator of 0.", nullptr},
    {"midi_key", note_midi_key, nullptr,
     "The MIDI key, 12 * (octave + 4) + pitch_class + accidentals clamped to 0 ... 127 (c1 is "
     "60); None for a rest or an empty event.",
     nullptr},
    {"name", note_name, nullptr,
     "The pitch as the guide writes it: 'f#2', 'e&1'; '_' for a rest, 'empty' for an empty "
     "event.",
     nullptr},
    {"position", note_position, nullptr, "Where the note starts, as a Fraction.", nullptr},
    {"effective_duration", note_effective, nullptr,
     "The time the note takes: the written duration times 1, 3/2 or 7/4 for 0, 1 or 2 dots; "
     "0 for a written denominator of 0.",
     nullptr},
    {"end", note_end, nullptr, "position + effective_duration, exactly.", nullptr},
    {"is_rest", note_is_rest, nullptr, "pitch_class is -1.", nullptr},
    {"is_empty", note_is_empty, nullptr, "pitch_class is -2 (an empty event).", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyObject* chord_begin_position(PyObject* o, void*) {
  return fraction(as<ChordBeginObject>(o)->position_num, as<ChordBeginObject>(o)->position_den);
}
PyGetSetDef chord_begin_getset[] = {
    {"position", chord_begin_position, nullptr, "Where the chord starts, as a Fraction.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyObject* chord_end_duration(PyObject* o, void*) {
  return fraction(as<ChordEndObject>(o)->duration_num, as<ChordEndObject>(o)->duration_den);
}
PyObject* chord_end_position(PyObject* o, void*) {
  return fraction(as<ChordEndObject>(o)->position_num, as<ChordEndObject>(o)->position_den);
}
PyGetSetDef chord_end_getset[] = {
    {"duration", chord_end_duration, nullptr,
     "The written duration of the chord's last note, as a Fraction.", nullptr},
    {"position", chord_end_position, nullptr, "Where the chord starts, as a Fraction.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyObject* tag_start_position(PyObject* o, void*) {
  return fraction(as<TagStartObject>(o)->position_num, as<TagStartObject>(o)->position_den);
}
PyGetSetDef tag_start_getset[] = {
    {"position", tag_start_position, nullptr, "Where the tag starts, as a Fraction.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyObject* tag_end_position(PyObject* o, void*) {
  return fraction(as<TagEndObject>(o)->position_num, as<TagEndObject>(o)->position_den);
}
PyObject* tag_end_before(PyObject* o, void*) {
  return fraction(as<TagEndObject>(o)->before_num, as<TagEndObject>(o)->before_den);
}
PyGetSetDef tag_end_getset[] = {
    {"position", tag_end_position, nullptr, "Where the tag ends, as a Fraction.", nullptr},
    {"before", tag_end_before, nullptr,
     "The start of the last event the tag covers or follows, as a Fraction.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The bytes of a str made with surrogateescape.
PyObject* raw_bytes(PyObject* text) {
  // The value of an Arg may be an int or a float, and a constructor may have stored any other
  // object; None is the answer for all of these.
  if (!PyUnicode_Check(text)) Py_RETURN_NONE;
  // Reverses decode: an input byte 0xFF that is not valid UTF-8 was read as the lone surrogate
  // U+DCFF and becomes 0xFF again here.
  return PyUnicode_AsEncodedString(text, "utf-8", "surrogateescape");
}
PyObject* arg_value_bytes(PyObject* o, void*) { return raw_bytes(as<ArgObject>(o)->value); }
PyGetSetDef arg_getset[] = {
    {"value_bytes", arg_value_bytes, nullptr,
     "The exact bytes of a string value; None for a number.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyObject* stray_text_bytes(PyObject* o, void*) { return raw_bytes(as<StrayObject>(o)->text); }
PyGetSetDef stray_getset[] = {
    {"text_bytes", stray_text_bytes, nullptr, "The exact bytes.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// --- Readying the types -----------------------------------------------------------------------

struct TypeEntry {
  // Says which slot of types, members and getsets the entry fills, so the order of type_entries
  // need not match the enum.
  TypeIndex index;
  const char* name;
  std::size_t size;
  const Field* fields;
  int count;
  PyGetSetDef* getset;
  const char* doc;
};

// Takes the table by reference to an array, so the number of fields follows the table, and passing
// a mere pointer does not compile.
template <std::size_t N>
constexpr int count_of(const Field (&)[N]) {
  return static_cast<int>(N);
}

// The name is joined to "tavreader." at compile time. Python derives __module__ from the part
// before the last dot, and add_event_types skips exactly this prefix to get the module attribute's
// name.
#define TAV_TYPE(index, name, T, fields, getset, doc) \
  { index, "tavreader." name, sizeof(T), fields, count_of(fields), getset, doc }
#define TAV_EMPTY(index, name, doc) \
  { index, "tavreader." name, sizeof(EmptyObject), nullptr, 0, nullptr, doc }

const TypeEntry type_entries[] = {
    TAV_EMPTY(kSegmentBegin, "SegmentBegin", "SegmentBegin()\n--\n\nThe segment begins."),
    TAV_EMPTY(kSegmentEnd, "SegmentEnd", "SegmentEnd()\n--\n\nThe segment is complete."),
    TAV_EMPTY(kSequenceBegin, "SequenceBegin", "SequenceBegin()\n--\n\nA sequence begins."),
    TAV_EMPTY(kSequenceEnd, "SequenceEnd", "SequenceEnd()\n--\n\nThe sequence is complete."),
    TAV_TYPE(kNote, "Note", NoteObject, note_fields, note_getset,
             "Note(pitch_class, octave, accidentals, duration_num, duration_den, dots, "
             "position_num, position_den, absolute)\n--\n\n"
             "A note or rest, in a sequence or as the note of a chord voice. The duration is\n"
             "as written (2/8 stays 2 and 8), dots not applied; the position is reduced."),
    TAV_TYPE(kChordBegin, "ChordBegin", ChordBeginObject, chord_begin_fields, chord_begin_getset,
             "ChordBegin(position_num, position_den)\n--\n\nA chord begins."),
    TAV_EMPTY(kChordVoice, "ChordVoice",
              "ChordVoice()\n--\n\nA voice of the current chord begins."),
    TAV_TYPE(kChordEnd, "ChordEnd", ChordEndObject, chord_end_fields, chord_end_getset,
             "ChordEnd(voices, duration_num, duration_den, dots, position_num, position_den)"
             "\n--\n\nThe chord is complete; duration and dots are those of its last note."),
    TAV_TYPE(kTagStart, "TagStart", TagStartObject, tag_start_fields, tag_start_getset,
             "TagStart(name, number, tagno, position_num, position_den)\n--\n\n"
             "A tag's name has been read."),
    TAV_TYPE(kTagAdd, "TagAdd", TagAddObject, tag_add_fields, nullptr,
             "TagAdd(tagno, args)\n--\n\nThe tag's argument list: a tuple of Arg."),
    TAV_TYPE(kTagEnd, "TagEnd", TagEndObject, tag_end_fields, tag_end_getset,
             "TagEnd(tagno, position_num, position_den, before_num, before_den)\n--\n\n"
             "The tag's range is complete."),
    TAV_TYPE(kArg, "Arg", ArgObject, arg_fields, arg_getset,
             "Arg(type, name, value, unit)\n--\n\nOne tag argument."),
    TAV_TYPE(kError, "Error", ErrorObject, error_fields, nullptr,
             "Error(code, message, line, char, offset, token_line, token_column, os_error)"
             "\n--\n\nAn error the reader reported."),
    TAV_TYPE(kStray, "Stray", StrayObject, stray_fields, stray_getset,
             "Stray(text)\n--\n\nBytes inside an argument list that belong to no token."),
};

#undef TAV_TYPE
#undef TAV_EMPTY

// Makes the attribute read-only, which keeps the events immutable and their hashes stable. The T_
// code must match the width of the C member, in step with field_at's use by field_value.
// T_OBJECT_EX raises AttributeError for a null pointer, where T_OBJECT would give None.
PyMemberDef member_for(const Field& f) {
  int type = T_OBJECT_EX;
  switch (f.kind) {
    case FieldKind::s16: type = T_SHORT; break;
    case FieldKind::s32: type = T_INT; break;
    case FieldKind::s64: type = T_LONGLONG; break;
    case FieldKind::u64: type = T_ULONGLONG; break;
    case FieldKind::flag: type = T_BOOL; break;
    case FieldKind::object: type = T_OBJECT_EX; break;
  }
  return PyMemberDef{f.name, type, f.offset, READONLY, f.doc};
}

// Turns one zeroed slot of types into a usable Python type. It must run only once per type: a
// second run would append to vectors that the ready type already points into. False means that an
// exception is set.
bool ready_type(const TypeEntry& s) {
  EventType& e = types[s.index];
  PyTypeObject& t = e.type;
  // The type object comes from zeroed storage and not from a static initializer, so its reference
  // count has to be set by hand.
  Py_SET_REFCNT(reinterpret_cast<PyObject*>(&t), 1);
  t.tp_name = s.name;
  t.tp_basicsize = static_cast<Py_ssize_t>(s.size);
  // Neither Py_TPFLAGS_BASETYPE nor Py_TPFLAGS_HAVE_GC is set. The first keeps the types final,
  // which event_type and is_error depend on; the second means that the objects have no collector
  // header, so alloc may use PyObject_Malloc and the deallocators PyObject_Free.
  t.tp_flags = Py_TPFLAGS_DEFAULT;
  t.tp_doc = s.doc;
  // Chooses the deallocator. Error is named outright because it also holds objects outside its
  // field table; a type with any object field needs event_dealloc, or its references would leak.
  bool holds_objects = s.index == kError;
  for (int i = 0; i < s.count; ++i) holds_objects |= s.fields[i].kind == FieldKind::object;
  t.tp_dealloc = holds_objects ? event_dealloc : plain_dealloc;
  t.tp_repr = event_repr;
  t.tp_hash = event_hash;
  t.tp_richcompare = event_richcompare;
  t.tp_new = event_new;
  t.tp_methods = event_methods;
  // The entry's own getters are copied so that the shared span getter can be added behind them.
  // The null entry that ends the list must come last, and data() is taken only after the last
  // push_back, since growth may move the array.
  std::vector<PyGetSetDef>& g = getsets[s.index];
  for (PyGetSetDef* d = s.getset; d && d->name; ++d) g.push_back(*d);
  // An Arg is made without a span, so it gets no such attribute.
  if (s.index != kArg)
    g.push_back(PyGetSetDef{"span", get_span, nullptr,
                            "where the event stands in the input (a Span), None for an event "
                            "made by its constructor",
                            nullptr});
  g.push_back(PyGetSetDef{nullptr, nullptr, nullptr, nullptr, nullptr});
  t.tp_getset = g.data();
  e.fields = s.fields;
  e.count = s.count;
  // Rounds the object's size up to the alignment of tav_span. With an alignment of 8, a size of 20
  // gives (20 + 7) / 8 * 8 = 24, and 24 stays 24. alloc writes the span at this offset and
  // get_span reads it there.
  e.span_at = static_cast<Py_ssize_t>((s.size + alignof(tav_span) - 1) / alignof(tav_span) *
                                      alignof(tav_span));
  std::vector<PyMemberDef>& m = members[s.index];
  for (int i = 0; i < s.count; ++i) m.push_back(member_for(s.fields[i]));
  if (s.index == kError) {
    // T_OBJECT, unlike the T_OBJECT_EX of the table fields, reads a null pointer as None, which is
    // the state of these four in an Error made by its constructor.
    m.push_back(PyMemberDef{"text", T_OBJECT, offsetof(ErrorObject, text), READONLY,
                            "the full message people read: \"expected ',' or '>'\""});
    m.push_back(PyMemberDef{"expected", T_OBJECT, offsetof(ErrorObject, expected), READONLY,
                            "tuple of the tokens the grammar would have taken (a syntax "
                            "error), as people name them"});
    m.push_back(PyMemberDef{"related", T_OBJECT, offsetof(ErrorObject, related), READONLY,
                            "tuple of Related: the bracket, comment or string still open"});
    m.push_back(
        PyMemberDef{"hint", T_OBJECT, offsetof(ErrorObject, hint), READONLY, "advice, or None"});
  }
  m.push_back(PyMemberDef{nullptr, 0, 0, 0, nullptr});
  t.tp_members = m.data();
  if (PyType_Ready(&t) < 0) return false;

  // __match_args__ lets a class pattern name fields by position, so case ChordBegin(num, den)
  // binds position_num and position_den.
  PyObject* names = PyTuple_New(s.count);
  if (!names) return false;
  for (int i = 0; i < s.count; ++i) {
    PyObject* n = PyUnicode_InternFromString(s.fields[i].name);
    if (!n) {
      Py_DECREF(names);
      return false;
    }
    PyTuple_SET_ITEM(names, i, n);
  }
  // tp_dict exists only after PyType_Ready, so the entry is added here. As it bypasses the type's
  // own attribute setting, PyType_Modified has to tell Python to drop cached lookups.
  int failed = PyDict_SetItemString(t.tp_dict, "__match_args__", names);
  Py_DECREF(names);
  if (failed) return false;
  PyType_Modified(&t);

  // Made with tp_alloc directly, since event_new would return this very instance. Its zeroed span
  // form means no span.
  if (s.count == 0) {
    e.singleton = t.tp_alloc(&t, 0);
    if (!e.singleton) return false;
  }
  return true;
}

// Compares addresses within types, so it works only on the table's own entries and not on copies.
bool is_error_type(const EventType& t) { return &t == &types[kError]; }

// The largest 32-bit value still fits; a negative value or a greater one in any of the four
// members selects the wide form for the whole span.
bool fits_narrow(const tav_span& s) {
  for (int64_t v : {s.offset, s.length, s.line, s.column})
    if (v < 0 || static_cast<uint64_t>(v) > UINT32_MAX) return false;
  return true;
}

// A new object of the type, its fields not yet set; with the span of the record when one
// is given.
template <class T>
T* alloc(TypeIndex index, const tav_span* span) {
  // A ChordBegin, with a 16-byte object head, has a size and span_at of 32: it takes 32 bytes
  // without a span, 48 with a narrow and 64 with a wide one.
  const EventType& t = types[index];
  SpanForm form = !span ? kNoSpan : fits_narrow(*span) ? kNarrowSpan : kWideSpan;
  std::size_t size = form == kNoSpan ? sizeof(T)
                     : form == kNarrowSpan
                         ? static_cast<std::size_t>(t.span_at) + sizeof(NarrowSpan)
                         : static_cast<std::size_t>(t.span_at) + sizeof(tav_span);
  // This memory is not zeroed, unlike that of tp_alloc. The caller must set every field, and every
  // object pointer before the object can be released, or event_dealloc would follow a garbage
  // pointer.
  void* memory = PyObject_Malloc(size);
  if (!memory) {
    PyErr_NoMemory();
    return nullptr;
  }
  T* o = reinterpret_cast<T*>(
      PyObject_Init(static_cast<PyObject*>(memory), const_cast<PyTypeObject*>(&t.type)));
  o->span_form = form;
  char* at = static_cast<char*>(memory) + t.span_at;
  if (form == kNarrowSpan) {
    const NarrowSpan n{static_cast<uint32_t>(span->offset), static_cast<uint32_t>(span->length),
                       static_cast<uint32_t>(span->line), static_cast<uint32_t>(span->column)};
    std::memcpy(at, &n, sizeof n);
  } else if (form == kWideSpan) {
    std::memcpy(at, span, sizeof *span);
  }
  return o;
}

// Returns a new reference to one of three interned strings, made at first use and kept from then
// on; any other type character gets a string of its own. The static array has no lock, so callers
// must hold the interpreter's lock. Null with an exception set if a string cannot be made; a later
// call tries again.
PyObject* arg_type_text(char type) {
  static PyObject* letters[3];
  int i = type == TAV_ARG_INT ? 0 : type == TAV_ARG_FLOAT ? 1 : type == TAV_ARG_STRING ? 2 : -1;
  if (i < 0) return PyUnicode_FromStringAndSize(&type, 1);
  if (!letters[i]) letters[i] = PyUnicode_InternFromString(i == 0 ? "i" : i == 1 ? "f" : "s");
  Py_XINCREF(letters[i]);
  return letters[i];
}

// Strings up to this length go through the cache, at most kCacheEntries of them per run:
// names and units, which repeat, and short texts; longer ones rarely repeat.
constexpr std::size_t kCacheMaxLength = 64;
// The power of two lets a mask replace the modulo when a hash is turned into a slot index.
constexpr std::size_t kCacheSlots = 4096;  // a power of two
// 3072 of the 4096 slots. A table that is never full always has an empty slot, and that is what
// ends the search loop in StringCache::get.
constexpr std::size_t kCacheEntries = kCacheSlots / 4 * 3;

uint64_t hash_bytes(const char* s, std::size_t n) {
  uint64_t h = 14695981039346656037ULL;  // FNV-1a
  for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(s[i])) * 1099511628211ULL;
  return h;
}

// Bytes that are not valid UTF-8 become lone surrogates instead of raising, so any input text can
// be represented and raw_bytes can restore it.
PyObject* decode(const char* s, std::size_t n) {
  return PyUnicode_DecodeUTF8(s, static_cast<Py_ssize_t>(n), "surrogateescape");
}

}  // namespace

// --- Module interface -------------------------------------------------------------------------

bool add_event_types(PyObject* module) {
  PyObject* fractions = PyImport_ImportModule("fractions");
  if (!fractions) return false;
  // Looked up once here, so that the derived values need no import when they are read.
  fraction_class = PyObject_GetAttrString(fractions, "Fraction");
  Py_DECREF(fractions);
  if (!fraction_class) return false;
  span_type = PyStructSequence_NewType(&span_desc);
  related_type = PyStructSequence_NewType(&related_desc);
  if (!span_type || !related_type) return false;
  for (PyTypeObject* t : {span_type, related_type}) {
    // PyModule_AddObject takes over a reference only when it succeeds. The extra one taken here
    // goes to the module, the original stays with the global pointer, and on failure the extra one
    // is released by hand.
    Py_INCREF(t);
    const char* name = t == span_type ? "Span" : "Related";
    if (PyModule_AddObject(module, name, reinterpret_cast<PyObject*>(t)) < 0) {
      Py_DECREF(t);
      return false;
    }
  }
  for (const TypeEntry& s : type_entries) {
    if (!ready_type(s)) return false;
    // Skips the prefix that the entry macros put in front: "tavreader.Note" gives "Note".
    const char* name = s.name + std::strlen("tavreader.");
    PyObject* type = reinterpret_cast<PyObject*>(&types[s.index].type);
    Py_INCREF(type);
    if (PyModule_AddObject(module, name, type) < 0) {
      Py_DECREF(type);
      return false;
    }
  }
  return true;
}

// Until this has run, both globals are null and enum_member returns plain ints for results and
// error codes.
bool set_enums(PyObject* result, PyObject* error_code) {
  Py_XDECREF(result_enum);
  Py_XDECREF(error_code_enum);
  Py_INCREF(result);
  Py_INCREF(error_code);
  result_enum = result;
  error_code_enum = error_code;
  return true;
}

namespace {
// Returns a new reference: the member of cls with this value, or the int itself if there is no
// class or no such member. Any exception other than ValueError is passed on as null.
PyObject* enum_member(PyObject* cls, long value) {
  PyObject* v = PyLong_FromLong(value);
  if (!v || !cls) return v;
  PyObject* member = PyObject_CallOneArg(cls, v);
  if (!member && PyErr_ExceptionMatches(PyExc_ValueError)) {
    PyErr_Clear();  // a value the package does not know yet stays an int
    return v;
  }
  Py_DECREF(v);
  return member;
}
}  // namespace

PyObject* result_member(int value) { return enum_member(result_enum, value); }

// An exact comparison is enough because Error cannot be subclassed.
bool is_error(PyObject* o) { return Py_TYPE(o) == &types[kError].type; }

// Releases the cache's own references only; strings already handed out live on in the events. It
// changes reference counts, so the interpreter's lock must be held.
StringCache::~StringCache() {
  for (Slot& s : slots_) Py_XDECREF(s.value);
}

// Returns a new reference, or null with an exception set. The table uses open addressing with
// linear probing and never removes an entry, so an empty slot proves that the string is not
// further on.
PyObject* StringCache::get(const char* s, std::size_t n) {
  if (n > kCacheMaxLength) return decode(s, n);
  // The table is allocated at the first short string, so a converter that meets none pays nothing
  // for it.
  if (slots_.empty()) slots_.resize(kCacheSlots);
  uint64_t h = hash_bytes(s, n);
  std::size_t i = static_cast<std::size_t>(h) & (kCacheSlots - 1);
  for (;;) {
    Slot& slot = slots_[i];
    if (!slot.value) break;
    // The hash and the length are compared first to avoid most byte comparisons, but only the
    // bytes decide: different strings may share a hash.
    if (slot.hash == h && slot.key.size() == n && std::memcmp(slot.key.data(), s, n) == 0) {
      Py_INCREF(slot.value);
      return slot.value;
    }
    // Wraps around: after slot 4095 the search goes on at slot 0.
    i = (i + 1) & (kCacheSlots - 1);
  }
  PyObject* value = decode(s, n);
  // Once the limit is reached new strings are still decoded and returned, just not stored; those
  // already in the cache continue to be found. A failed decode is not stored either.
  if (!value || used_ >= kCacheEntries) return value;
  // i still points at the empty slot where the search ended, which is where a later search for
  // this string will look. The cache keeps one reference and the caller gets the other.
  Slot& slot = slots_[i];
  slot.hash = h;
  slot.key.assign(s, n);
  Py_INCREF(value);
  slot.value = value;
  ++used_;
  return value;
}

// Turns one record into a new event object; null with an exception set on failure. The meaning of
// the s16 and i32 slots depends on the kind: tagno is i32[3] in a tag start but i32[0] in a tag
// add or tag end. Whatever fills the records must use the same slots, and a change on one side
// needs the same change on the other.
PyObject* Converter::make(const Block& block, const Record& r) {
  const tav_span* span = &r.span;
  switch (r.kind) {
    // Each event of the input has its own span: no singletons here.
    case Kind::segment_begin:
      // Such objects have no fields to set, so a null from alloc can be returned directly, with
      // its MemoryError.
      return reinterpret_cast<PyObject*>(alloc<EmptyObject>(kSegmentBegin, span));
    case Kind::segment_end:
      return reinterpret_cast<PyObject*>(alloc<EmptyObject>(kSegmentEnd, span));
    case Kind::sequence_begin:
      return reinterpret_cast<PyObject*>(alloc<EmptyObject>(kSequenceBegin, span));
    case Kind::sequence_end:
      return reinterpret_cast<PyObject*>(alloc<EmptyObject>(kSequenceEnd, span));
    case Kind::chord_voice:
      return reinterpret_cast<PyObject*>(alloc<EmptyObject>(kChordVoice, span));
    case Kind::note: {
      NoteObject* o = alloc<NoteObject>(kNote, span);
      if (!o) return nullptr;
      o->pitch_class = r.s16[0];
      o->octave = r.s16[1];
      o->accidentals = r.s16[2];
      o->dots = r.s16[3];
      o->duration_num = r.i32[0];
      o->duration_den = r.i32[1];
      o->position_num = r.i32[2];
      o->position_den = r.i32[3];
      o->absolute = static_cast<char>(r.flag);
      return reinterpret_cast<PyObject*>(o);
    }
    case Kind::chord_begin: {
      ChordBeginObject* o = alloc<ChordBeginObject>(kChordBegin, span);
      if (!o) return nullptr;
      o->position_num = r.i32[0];
      o->position_den = r.i32[1];
      return reinterpret_cast<PyObject*>(o);
    }
    case Kind::chord_end: {
      ChordEndObject* o = alloc<ChordEndObject>(kChordEnd, span);
      if (!o) return nullptr;
      o->voices = r.s16[0];
      o->dots = r.s16[1];
      o->duration_num = r.i32[0];
      o->duration_den = r.i32[1];
      o->position_num = r.i32[2];
      o->position_den = r.i32[3];
      return reinterpret_cast<PyObject*>(o);
    }
    case Kind::tag_start: {
      // The name is made before the object, so a failure here leaves no object with an unset name
      // behind. The two parts of its Span are kept in signed slots and cast back, so values from
      // 2^31 up survive the round trip.
      PyObject* name =
          text(block, Span{static_cast<uint32_t>(r.i32[4]), static_cast<uint32_t>(r.i32[5])});
      if (!name) return nullptr;
      TagStartObject* o = alloc<TagStartObject>(kTagStart, span);
      if (!o) {
        Py_DECREF(name);
        return nullptr;
      }
      o->name = name;
      o->position_num = r.i32[0];
      o->position_den = r.i32[1];
      o->number = r.i32[2];
      o->tagno = r.i32[3];
      return reinterpret_cast<PyObject*>(o);
    }
    case Kind::tag_add: return make_tag_add(block, r);
    case Kind::tag_end: {
      TagEndObject* o = alloc<TagEndObject>(kTagEnd, span);
      if (!o) return nullptr;
      o->tagno = r.i32[0];
      o->position_num = r.i32[1];
      o->position_den = r.i32[2];
      o->before_num = r.i32[3];
      o->before_den = r.i32[4];
      return reinterpret_cast<PyObject*>(o);
    }
    case Kind::error: return make_error(block, r);
    case Kind::stray: {
      // Decoded directly from the block's bytes, i32[0] being the offset and i32[1] the length,
      // without going through the string cache.
      PyObject* t = decode(block.bytes.data() + static_cast<uint32_t>(r.i32[0]),
                           static_cast<uint32_t>(r.i32[1]));
      if (!t) return nullptr;
      StrayObject* o = alloc<StrayObject>(kStray, span);
      if (!o) {
        Py_DECREF(t);
        return nullptr;
      }
      o->text = t;
      return reinterpret_cast<PyObject*>(o);
    }
  }
  PyErr_SetString(PyExc_SystemError, "tavreader: unknown record");
  return nullptr;
}

// The record names a run of the block's args by first index and count: first 5 and count 3 take
// args 5, 6 and 7. A count of 0 gives an empty tuple.
PyObject* Converter::make_tag_add(const Block& block, const Record& r) {
  const int32_t first = r.i32[1], count = r.i32[2];
  PyObject* args = PyTuple_New(count);
  if (!args) return nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const ArgRecord& a = block.args[static_cast<std::size_t>(first + i)];
    ArgObject* o = alloc<ArgObject>(kArg, nullptr);
    if (!o) {
      Py_DECREF(args);
      return nullptr;
    }
    o->type = arg_type_text(a.type);
    o->name = text(block, a.name);
    o->unit = text(block, a.unit);
    // Tested before the type, so an argument that carries text gets it as its value whatever its
    // type character is. Without text, a type other than integer or real gets None.
    if (a.has_string) {
      o->value = text(block, a.value);
    } else if (a.type == TAV_ARG_INT) {
      o->value = PyLong_FromLong(a.int_value);
    } else if (a.type == TAV_ARG_FLOAT) {
      o->value = PyFloat_FromDouble(a.float_value);
    } else {
      Py_INCREF(Py_None);
      o->value = Py_None;
    }
    // The tuple takes over the Arg before its fields are checked, so from here on releasing the
    // tuple is the only clean-up needed.
    PyTuple_SET_ITEM(args, i, reinterpret_cast<PyObject*>(o));
    if (!o->type || !o->name || !o->unit || !o->value) {
      // A complete object for the tuple to release: the missing fields as None.
      for (PyObject** p : {&o->type, &o->name, &o->unit, &o->value})
        if (!*p) {
          Py_INCREF(Py_None);
          *p = Py_None;
        }
      Py_DECREF(args);
      return nullptr;
    }
  }
  // The tuple holds only Arg objects, which hold only strings and numbers: it takes part in
  // no cycle, so the cyclic collector need not look at it (no event type is tracked either).
  PyObject_GC_UnTrack(args);
  TagAddObject* o = alloc<TagAddObject>(kTagAdd, &r.span);
  if (!o) {
    Py_DECREF(args);
    return nullptr;
  }
  o->tagno = r.i32[0];
  o->args = args;
  return reinterpret_cast<PyObject*>(o);
}

// i32[0] of the record is an index into the block's errors, where the parts that do not fit a
// record are kept. The code and message are made first, then the object, and then the parts that
// hang on it, so that after alloc a single Py_DECREF of self releases everything.
PyObject* Converter::make_error(const Block& block, const Record& r) {
  const ErrorRecord& er = block.errors[static_cast<std::size_t>(r.i32[0])];
  const tav_error& e = er.error;
  PyObject* code = enum_member(error_code_enum, e.code);
  if (!code) return nullptr;
  // Goes to the cache directly because the message is a null-terminated C string and not a Span
  // into the block; it must not be a null pointer.
  PyObject* message = strings_.get(e.message, std::strlen(e.message));
  if (!message) {
    Py_DECREF(code);
    return nullptr;
  }
  ErrorObject* o = alloc<ErrorObject>(kError, &r.span);
  if (!o) {
    Py_DECREF(code);
    Py_DECREF(message);
    return nullptr;
  }
  o->code = code;
  o->message = message;
  o->line = e.line;
  o->character = e.character;
  o->offset = e.offset;
  o->token_line = e.token_line;
  o->token_column = e.token_column;
  o->os_error = e.os_error;
  // All object pointers get a value here, because alloc leaves them unset and event_dealloc
  // releases these four as well.
  o->text = nullptr;
  o->expected = nullptr;
  o->related = nullptr;
  o->hint = nullptr;
  PyObject* self = reinterpret_cast<PyObject*>(o);
  o->text = text(block, er.text);
  o->expected = PyTuple_New(static_cast<Py_ssize_t>(er.expected.size()));
  o->related = PyTuple_New(static_cast<Py_ssize_t>(er.related.size()));
  if (er.has_hint) {
    o->hint = text(block, er.hint);
  } else {
    Py_INCREF(Py_None);
    o->hint = Py_None;
  }
  // The four are checked together: each is either an owned object or null by now, and
  // event_dealloc accepts both.
  if (!o->text || !o->expected || !o->related || !o->hint) {
    Py_DECREF(self);
    return nullptr;
  }
  for (std::size_t i = 0; i < er.expected.size(); ++i) {
    PyObject* x = text(block, er.expected[i]);
    if (!x) {
      Py_DECREF(self);
      return nullptr;
    }
    // The tuple was sized from er.expected, so the index is in range; if a later item fails, the
    // slots still null do no harm when self is released.
    PyTuple_SET_ITEM(o->expected, static_cast<Py_ssize_t>(i), x);
  }
  for (std::size_t i = 0; i < er.related.size(); ++i) {
    const RelatedRecord& q = er.related[i];
    PyObject* x = PyStructSequence_New(related_type);
    if (!x) {
      Py_DECREF(self);
      return nullptr;
    }
    // Put into the tuple before its items are filled, so that releasing self also covers a failure
    // further down.
    PyTuple_SET_ITEM(o->related, static_cast<Py_ssize_t>(i), x);
    // All five are attempted without a check in between, in the order of related_fields. A missing
    // one is replaced by None to keep the Related complete, and the pending exception is then
    // found by PyErr_Occurred, which discards the whole error. This relies on no exception being
    // pending on entry.
    PyObject* v[5] = {PyLong_FromLongLong(q.span.line), PyLong_FromLongLong(q.span.column),
                      PyLong_FromLongLong(q.span.offset), PyLong_FromLongLong(q.span.length),
                      text(block, q.message)};
    for (int k = 0; k < 5; ++k) {
      if (!v[k]) {
        Py_INCREF(Py_None);
        v[k] = Py_None;
      }
      PyStructSequence_SET_ITEM(x, k, v[k]);
    }
    if (PyErr_Occurred()) {
      Py_DECREF(self);
      return nullptr;
    }
  }
  return self;
}

}  // namespace tavpy
