// run.cpp - one parse of one source for Python: the sources, the reader's handlers that write
// records, and the hand-over of blocks (and of file object reads) between the parse thread
// and the consumer.
#include "run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <system_error>

namespace tavpy {

namespace {

// Inputs up to this size are parsed at once on the caller's thread (their records take a
// few megabytes at most); longer ones, and file objects, whose size is unknown, on a thread
// of their own, so that only kQueueBlocks blocks wait at any time.
constexpr uint64_t kInlineBytes = 1 << 20;
constexpr std::size_t kQueueBlocks = 4;
// Bytes asked of a file object per call: large, so that the parse thread waits for the
// consumer rarely.
constexpr std::size_t kPythonChunk = 256 * 1024;
// How long the consumer waits with the interpreter released before it looks at signals.
constexpr auto kSignalPoll = std::chrono::milliseconds(50);

PyObject* io_text_base() {
  static PyObject* text = nullptr;
  if (!text) {
    PyObject* io = PyImport_ImportModule("io");
    if (!io) return nullptr;
    text = PyObject_GetAttrString(io, "TextIOBase");
    Py_DECREF(io);
  }
  return text;
}

// Attribute names, made once: the interpreter's attribute cache keeps the name objects it
// is asked with, so a new string per call would fill it.
struct Names {
  PyObject *fspath, *readinto, *read, *release;
};
const Names* names() {
  static Names n{};
  if (!n.release) {
    n.fspath = PyUnicode_InternFromString("__fspath__");
    n.readinto = PyUnicode_InternFromString("readinto");
    n.read = PyUnicode_InternFromString("read");
    n.release = PyUnicode_InternFromString("release");
    if (!n.fspath || !n.readinto || !n.read || !n.release) {
      Py_CLEAR(n.release);
      return nullptr;
    }
  }
  return &n;
}

bool is_path(PyObject* source, const Names& n) {
  if (PyUnicode_Check(source)) return true;
  if (PyBytes_Check(source) || PyByteArray_Check(source)) return false;  // bytes are data
  return PyObject_HasAttr(reinterpret_cast<PyObject*>(Py_TYPE(source)), n.fspath);
}

}  // namespace

// --- The reader's handlers: one record per event ------------------------------------------

struct Handlers {
  static Run& run(void* user) { return *static_cast<Run*>(user); }

  // Every handler ends the parse rather than let an allocation failure out of it.
  template <class F>
  static int guarded(void* user, F&& write) {
    try {
      return write(run(user)) ? TAV_CONTINUE : TAV_STOP;
    } catch (const std::bad_alloc&) {
      run(user).out_of_memory_ = true;
      return TAV_STOP;
    }
  }

  static int simple(void* user, Kind kind) {
    return guarded(user, [kind](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      rec->kind = kind;
      return true;
    });
  }
  static int segment_begin(void* u) { return simple(u, Kind::segment_begin); }
  static int segment_end(void* u) { return simple(u, Kind::segment_end); }
  static int sequence_begin(void* u) { return simple(u, Kind::sequence_begin); }
  static int sequence_end(void* u) { return simple(u, Kind::sequence_end); }
  static int chord_voice(void* u) { return simple(u, Kind::chord_voice); }

  static int note(void* user, const tav_note* n) {
    return guarded(user, [n](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      rec->kind = Kind::note;
      rec->flag = n->absolute ? 1 : 0;
      rec->s16[0] = n->pitch_class;
      rec->s16[1] = n->octave;
      rec->s16[2] = n->accidentals;
      rec->s16[3] = n->dots;
      rec->i32[0] = n->duration.num;
      rec->i32[1] = n->duration.den;
      rec->i32[2] = n->position.num;
      rec->i32[3] = n->position.den;
      return true;
    });
  }

  static int chord_begin(void* user, tav_frac position) {
    return guarded(user, [position](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      rec->kind = Kind::chord_begin;
      rec->i32[0] = position.num;
      rec->i32[1] = position.den;
      return true;
    });
  }

  static int chord_end(void* user, const tav_chord* c) {
    return guarded(user, [c](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      rec->kind = Kind::chord_end;
      rec->s16[0] = c->voices;
      rec->s16[1] = c->dots;
      rec->i32[0] = c->duration.num;
      rec->i32[1] = c->duration.den;
      rec->i32[2] = c->position.num;
      rec->i32[3] = c->position.den;
      return true;
    });
  }

  static int tag_start(void* user, const tav_tag* t) {
    return guarded(user, [t](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      Span name = r.cur_->keep(t->name, std::strlen(t->name));
      rec->kind = Kind::tag_start;
      rec->i32[0] = t->position.num;
      rec->i32[1] = t->position.den;
      rec->i32[2] = t->number;
      rec->i32[3] = t->tagno;
      rec->i32[4] = static_cast<int32_t>(name.offset);
      rec->i32[5] = static_cast<int32_t>(name.length);
      return true;
    });
  }

  static Span keep(Block& b, const char* s) { return b.keep(s ? s : "", s ? std::strlen(s) : 0); }

  static int tag_add(void* user, int32_t tagno, const tav_arg* args, int16_t nargs) {
    return guarded(user, [=](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      Block& b = *r.cur_;
      rec->kind = Kind::tag_add;
      rec->i32[0] = tagno;
      rec->i32[1] = static_cast<int32_t>(b.args.size());
      rec->i32[2] = nargs > 0 ? nargs : 0;
      for (int16_t i = 0; i < nargs; ++i) {
        const tav_arg& a = args[i];
        ArgRecord ar{};
        ar.type = a.type;
        ar.int_value = a.int_value;
        ar.float_value = a.float_value;
        ar.name = keep(b, a.name);
        ar.unit = keep(b, a.unit);
        ar.has_string = a.type == TAV_ARG_STRING && a.string_value;
        if (ar.has_string) ar.value = keep(b, a.string_value);
        b.args.push_back(ar);
      }
      return true;
    });
  }

  static int tag_end(void* user, const tav_tag_end* e) {
    return guarded(user, [e](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      rec->kind = Kind::tag_end;
      rec->i32[0] = e->tagno;
      rec->i32[1] = e->position.num;
      rec->i32[2] = e->position.den;
      rec->i32[3] = e->before.num;
      rec->i32[4] = e->before.den;
      return true;
    });
  }

  static int error(void* user, const tav_error* e) {
    return guarded(user, [e](Run& r) {
      Record* rec = r.push();
      if (!rec) return false;
      rec->kind = Kind::error;
      rec->i32[0] = static_cast<int32_t>(r.cur_->errors.size());
      // A read error of a file is an OSError, and one of a file object the exception it
      // raised: the run ends there.
      bool raise = e->code == TAV_ERR_READ && r.kind_ != Run::Source::buffer;
      // The record's strings belong to the reader until its next error: kept in the block.
      ErrorRecord er{*e, {}, {}, false, {}, {}, raise};
      Block& b = *r.cur_;
      er.text = keep(b, e->text ? e->text : e->message);
      er.has_hint = e->hint != nullptr;
      if (e->hint) er.hint = keep(b, e->hint);
      for (size_t i = 0; i < e->expected_count; ++i) er.expected.push_back(keep(b, e->expected[i]));
      for (size_t i = 0; i < e->related_count; ++i)
        er.related.push_back(RelatedRecord{e->related[i].span, keep(b, e->related[i].message)});
      er.error.text = nullptr;
      er.error.hint = nullptr;
      er.error.expected = nullptr;
      er.error.related = nullptr;
      r.cur_->errors.push_back(std::move(er));
      if (raise) r.raised_ = true;
      return !raise;
    });
  }

  // Adjacent stray bytes make one record, cut into pieces of exactly kStrayPiece bytes when
  // they are more; a block handed over takes its trailing stray record along to the next
  // block, so that neither the sizes of reads nor those of blocks cut a run of them.
  static int stray(void* user, const char* bytes, size_t length) {
    return guarded(user, [&](Run& r) {
      while (length > 0) {
        if (r.raised_ || r.stopping_.load(std::memory_order_relaxed)) return false;
        if (r.cur_->full() && !r.hand_over()) return false;
        Record* last = r.cur_->trailing_stray();
        if (!last) {
          last = r.push();  // the block is not full: it stays cur_
          if (!last) return false;
          last->kind = Kind::stray;
          last->i32[0] = static_cast<int32_t>(r.cur_->bytes.size());
          last->i32[1] = 0;
        }
        std::size_t held = static_cast<uint32_t>(last->i32[1]);
        std::size_t n = length < kStrayPiece - held ? length : kStrayPiece - held;
        r.cur_->keep(bytes, n);
        last->i32[1] = static_cast<int32_t>(held + n);
        bytes += n;
        length -= n;
      }
      return true;
    });
  }

  static constexpr tav_handlers table = {sizeof(tav_handlers),
                                         segment_begin,
                                         segment_end,
                                         sequence_begin,
                                         sequence_end,
                                         note,
                                         chord_begin,
                                         chord_voice,
                                         chord_end,
                                         tag_start,
                                         tag_add,
                                         tag_end,
                                         error,
                                         stray};
};

// --- Sources ---------------------------------------------------------------------------------

Run::Run(Source kind, int16_t mode) : kind_(kind), mode_(mode) {}

Run* Run::start(PyObject* source, int16_t mode) {
  const Names* n = names();
  if (!n) return nullptr;
  Source kind;
  if (is_path(source, *n)) kind = Source::file;
  else if (PyObject_CheckBuffer(source)) kind = Source::buffer;
  else if (PyObject_HasAttr(source, n->readinto) || PyObject_HasAttr(source, n->read))
    kind = Source::python;
  else {
    PyErr_Format(PyExc_TypeError,
                 "source must be a path (str or os.PathLike), bytes-like data or a binary "
                 "file object, not %.100s",
                 Py_TYPE(source)->tp_name);
    return nullptr;
  }

  Run* run = new (std::nothrow) Run(kind, mode);
  if (!run) {
    PyErr_NoMemory();
    return nullptr;
  }
  bool opened = kind == Source::file     ? run->open_path(source)
                : kind == Source::buffer ? run->open_buffer(source)
                                         : run->open_python(source);
  if (!opened || !run->launch()) {
    delete run;
    return nullptr;
  }
  return run;
}

bool Run::open_path(PyObject* source) {
  path_ = PyOS_FSPath(source);
  if (!path_) return false;
  PyObject* encoded = nullptr;
  if (!PyUnicode_FSConverter(path_, &encoded)) return false;  // ValueError for a NUL byte
  const char* name = PyBytes_AS_STRING(encoded);
  int fd, err;
  struct stat st;
  for (;;) {  // a FIFO opens once a writer comes: it may wait, and a signal may end the wait
    Py_BEGIN_ALLOW_THREADS fd = ::open(name, O_RDONLY | O_CLOEXEC);
    err = fd < 0 ? errno : 0;
    Py_END_ALLOW_THREADS if (err != EINTR) break;
    if (PyErr_CheckSignals() < 0) {
      Py_DECREF(encoded);
      return false;
    }
  }
  Py_DECREF(encoded);
  if (!err && ::fstat(fd, &st) != 0) err = errno;
  if (!err && S_ISDIR(st.st_mode)) err = EISDIR;  // a directory opens, but has nothing to read
  if (err) {
    if (fd >= 0) ::close(fd);
    errno = err;
    PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, path_);
    return false;
  }
  fd_ = fd;
  regular_ = S_ISREG(st.st_mode);
  threaded_ = !regular_ || static_cast<uint64_t>(st.st_size) > kInlineBytes;
  return true;
}

bool Run::open_buffer(PyObject* source) {
  if (PyObject_GetBuffer(source, &view_, PyBUF_SIMPLE) != 0) {
    if (PyErr_ExceptionMatches(PyExc_BufferError)) {
      PyErr_Clear();
      PyErr_Format(PyExc_ValueError, "source data must be one contiguous block of bytes (%.100s)",
                   Py_TYPE(source)->tp_name);
    }
    return false;
  }
  have_view_ = true;
  threaded_ = static_cast<uint64_t>(view_.len) > kInlineBytes;
  return true;
}

bool Run::open_python(PyObject* source) {
  PyObject* text = io_text_base();
  if (!text) return false;
  int textual = PyObject_IsInstance(source, text);
  if (textual < 0) return false;
  if (textual) {
    PyErr_SetString(PyExc_TypeError,
                    "source is a text file: open it in binary mode ('rb') or pass its path");
    return false;
  }
  const Names& n = *names();
  readinto_ = PyObject_HasAttr(source, n.readinto);
  reader_method_ = PyObject_GetAttr(source, readinto_ ? n.readinto : n.read);
  if (!reader_method_) return false;
  try {
    chunk_.resize(kPythonChunk);
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
    return false;
  }
  threaded_ = true;
  return true;
}

ptrdiff_t Run::read_fd(void* user, char* buffer, size_t size) {
  Run& r = *static_cast<Run*>(user);
  for (;;) {
    if (r.stopping_.load(std::memory_order_relaxed)) return 0;
    // A pipe, terminal or device may keep the read waiting: the events so far go to the
    // consumer first, and the read waits in slices, so that a stopped parse ends.
    if (!r.regular_) {
      struct pollfd p = {r.fd_, POLLIN, 0};
      int ready = ::poll(&p, 1, 0);
      if (ready == 0) {
        if (!r.pass_events()) return 0;
        ready = ::poll(&p, 1, static_cast<int>(kSignalPoll.count()));
      }
      if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    }
    ssize_t n = ::read(r.fd_, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// A file object is called only from the consumer's thread, which holds the interpreter:
// the parse thread asks for the next chunk and waits until the consumer has read it, which
// it does whenever it looks for a block.
ptrdiff_t Run::read_python(void* user, char* buffer, size_t size) {
  Run& r = *static_cast<Run*>(user);
  if (r.chunk_pos_ == r.chunk_len_) {
    if (r.python_ended_ || !r.pass_events()) return 0;  // the read may take long
    std::unique_lock<std::mutex> lock(r.mutex_);
    if (r.cancelled_) return 0;
    r.read_ = ReadState::wanted;
    r.ready_cv_.notify_all();
    r.read_cv_.wait(lock, [&r] {
      return r.read_ == ReadState::read || r.read_ == ReadState::failed ||
             (r.read_ == ReadState::wanted && r.cancelled_);
    });
    ReadState state = r.read_;
    r.read_ = ReadState::none;
    if (state == ReadState::failed) {
      errno = EIO;
      return -1;
    }
    if (state != ReadState::read || r.chunk_len_ == 0) return 0;
  }
  std::size_t n = r.chunk_len_ - r.chunk_pos_;
  if (n > size) n = size;
  std::memcpy(buffer, r.chunk_.data() + r.chunk_pos_, n);
  r.chunk_pos_ += n;
  return static_cast<ptrdiff_t>(n);
}

void Run::serve_read() {
  bool ok = refill();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    read_ = ok ? ReadState::read : ReadState::failed;
  }
  read_cv_.notify_all();
}

// Fills chunk_ from the file object, with the interpreter held; false when it raised (the
// exception is kept until the consumer reaches the read error).
bool Run::refill() {
  Py_ssize_t got = -1;
  const Py_ssize_t room = static_cast<Py_ssize_t>(chunk_.size());
  if (readinto_) {
    PyObject* view = PyMemoryView_FromMemory(chunk_.data(), room, PyBUF_WRITE);
    PyObject* n = view ? PyObject_CallOneArg(reader_method_, view) : nullptr;
    if (view) {
      // Nothing may write into chunk_ once the call has returned. A file object that keeps
      // a view of it fails the release, and its read fails with that.
      PyObject *type, *value, *trace;
      PyErr_Fetch(&type, &value, &trace);
      PyObject* released = PyObject_CallMethodNoArgs(view, names()->release);
      if (released) {
        Py_DECREF(released);
        PyErr_Restore(type, value, trace);
      } else {
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(trace);
        Py_CLEAR(n);
      }
      Py_DECREF(view);
    }
    if (n == Py_None) {
      PyErr_SetString(PyExc_BlockingIOError, "the file object has no data ready (non-blocking)");
    } else if (n) {
      got = PyLong_AsSsize_t(n);
      if (got == -1 && PyErr_Occurred()) {
        PyErr_Format(PyExc_TypeError, "readinto() must return an int, not %.100s",
                     Py_TYPE(n)->tp_name);
      } else if (got < 0 || got > room) {
        PyErr_Format(PyExc_ValueError, "readinto() returned %zd for a buffer of %zd bytes", got,
                     room);
        got = -1;
      }
    }
    Py_XDECREF(n);
  } else {
    PyObject* data = PyObject_CallFunction(reader_method_, "n", room);
    if (data == Py_None) {
      PyErr_SetString(PyExc_BlockingIOError, "the file object has no data ready (non-blocking)");
    } else if (data && PyUnicode_Check(data)) {
      PyErr_SetString(PyExc_TypeError, "read() returned str: open the file in binary mode ('rb')");
    } else if (data) {
      Py_buffer b;
      if (PyObject_GetBuffer(data, &b, PyBUF_SIMPLE) == 0) {
        if (b.len > room) {
          PyErr_Format(PyExc_ValueError, "read(%zd) returned %zd bytes", room, b.len);
        } else {
          std::memcpy(chunk_.data(), b.buf, static_cast<std::size_t>(b.len));
          got = b.len;
        }
        PyBuffer_Release(&b);
      } else {
        PyErr_Format(PyExc_TypeError, "read() must return bytes, not %.100s",
                     Py_TYPE(data)->tp_name);
      }
    }
    Py_XDECREF(data);
  }
  if (got < 0) {
    PyErr_Fetch(&exc_type_, &exc_value_, &exc_trace_);
    return false;
  }
  chunk_pos_ = 0;
  chunk_len_ = static_cast<std::size_t>(got);
  if (got == 0) python_ended_ = true;
  return true;
}

void Run::raise(const ErrorRecord& e) {
  if (exc_type_) {
    PyErr_Restore(exc_type_, exc_value_, exc_trace_);
    exc_type_ = exc_value_ = exc_trace_ = nullptr;
    return;
  }
  errno = e.error.os_error ? e.error.os_error : EIO;
  PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, path_);
}

// --- The parse and the hand-over ----------------------------------------------------------

Block* Run::fresh_block() {
  if (!free_.empty()) {
    Block* b = free_.back();
    free_.pop_back();
    return b;
  }
  blocks_.push_back(std::make_unique<Block>());
  return blocks_.back().get();
}

bool Run::launch() {
  reader_ = tav_reader_create();
  if (!reader_) {
    PyErr_NoMemory();
    return false;
  }
  tav_reader_set_handlers(reader_, &Handlers::table, this);
  try {
    cur_ = fresh_block();
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
    return false;
  }
  if (!threaded_) {
    Py_BEGIN_ALLOW_THREADS parse();
    Py_END_ALLOW_THREADS return true;
  }
  try {
    worker_ = std::thread([this] { parse(); });
  } catch (const std::system_error& e) {
    PyErr_Format(PyExc_RuntimeError, "cannot start the parse thread: %s", e.what());
    return false;
  }
  return true;
}

void Run::parse() {
  tav_result result;
  switch (kind_) {
    case Source::buffer:
      result = tav_parse_buffer(reader_, view_.buf, static_cast<size_t>(view_.len), mode_);
      break;
    case Source::file: result = tav_parse_stream(reader_, read_fd, this, mode_); break;
    default: result = tav_parse_stream(reader_, read_python, this, mode_); break;
  }
  finish(result);
}

void Run::finish(tav_result result) {
  std::lock_guard<std::mutex> lock(mutex_);
  result_ = result;
  try {
    if (cur_ && !cur_->records.empty()) ready_.push_back(cur_);
  } catch (const std::bad_alloc&) {
    out_of_memory_ = true;  // the block stays owned by blocks_
  }
  cur_ = nullptr;
  done_ = true;
  ready_cv_.notify_all();
}

// Room for one more record in the current block; nullptr when the parse must stop.
Record* Run::push() {
  if (raised_ || stopping_.load(std::memory_order_relaxed)) return nullptr;
  if (cur_->full() && !hand_over()) return nullptr;
  cur_->records.emplace_back();
  Record* r = &cur_->records.back();
  r->span = tav_reader_span(reader_);
  return r;
}

// Passes the full current block to the consumer and takes an empty one, waiting while the
// queue is full; false when the run was stopped.
bool Run::hand_over() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (threaded_) room_cv_.wait(lock, [this] { return ready_.size() < kQueueBlocks || cancelled_; });
  if (cancelled_) return false;
  Record* stray = cur_->trailing_stray();
  if (stray && cur_->records.size() == 1) return true;  // nothing else to hand over yet
  Block* next = fresh_block();  // first: when an allocation fails, cur_ is still ours
  if (stray) {
    Span moved = next->keep(cur_->bytes.data() + static_cast<uint32_t>(stray->i32[0]),
                            static_cast<uint32_t>(stray->i32[1]));
    next->records.push_back(*stray);
    next->records.back().i32[0] = static_cast<int32_t>(moved.offset);
  }
  ready_.push_back(cur_);
  if (stray) cur_->records.pop_back();
  cur_ = next;
  ready_cv_.notify_one();
  return true;
}

// Hands the events so far over before a read that may wait; false when the run was stopped.
bool Run::pass_events() {
  try {
    return cur_->records.empty() || hand_over();
  } catch (const std::bad_alloc&) {
    out_of_memory_ = true;
    return false;
  }
}

Block* Run::next(bool* interrupted) {
  *interrupted = false;
  for (;;) {
    bool serve = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (read_ == ReadState::wanted) {
        read_ = ReadState::serving;  // first, so that the parse goes on meanwhile
        serve = true;
      } else if (!ready_.empty()) {
        Block* b = ready_.front();
        ready_.pop_front();
        room_cv_.notify_one();
        return b;
      } else if (done_) {
        return nullptr;
      }
    }
    if (serve) {
      serve_read();
      continue;
    }
    bool waited_out;
    Py_BEGIN_ALLOW_THREADS {
      std::unique_lock<std::mutex> lock(mutex_);
      waited_out = !ready_cv_.wait_for(lock, kSignalPoll, [this] {
        return !ready_.empty() || done_ || read_ == ReadState::wanted;
      });
    }
    Py_END_ALLOW_THREADS if (waited_out && PyErr_CheckSignals() < 0) {
      *interrupted = true;
      return nullptr;
    }
  }
}

void Run::recycle(Block* block) {
  block->clear();
  std::lock_guard<std::mutex> lock(mutex_);
  free_.push_back(block);
}

void Run::stop() {
  stopping_.store(true, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    room_cv_.notify_all();
    read_cv_.notify_all();
  }
  Py_BEGIN_ALLOW_THREADS {
    std::lock_guard<std::mutex> lock(join_mutex_);
    if (worker_.joinable()) worker_.join();
  }
  Py_END_ALLOW_THREADS
}

Run::~Run() {
  if (threaded_) stop();
  tav_reader_destroy(reader_);
  if (have_view_) PyBuffer_Release(&view_);
  if (fd_ >= 0) ::close(fd_);
  Py_XDECREF(path_);
  Py_XDECREF(reader_method_);
  Py_XDECREF(exc_type_);
  Py_XDECREF(exc_value_);
  Py_XDECREF(exc_trace_);
}

bool parse_mode(PyObject* object, int16_t* mode) {
  if (!object) {
    *mode = TAV_MODE_ALL;
    return true;
  }
  if (PyBool_Check(object) || !PyIndex_Check(object)) {
    PyErr_Format(PyExc_TypeError, "mode must be an int, not %.100s", Py_TYPE(object)->tp_name);
    return false;
  }
  PyObject* index = PyNumber_Index(object);
  if (!index) return false;
  int overflow = 0;
  long v = PyLong_AsLongAndOverflow(index, &overflow);
  Py_DECREF(index);
  if (v == -1 && PyErr_Occurred()) return false;
  if (overflow || v < INT16_MIN || v > INT16_MAX) {
    PyErr_SetString(PyExc_ValueError, "mode must be between -32768 and 32767");
    return false;
  }
  *mode = static_cast<int16_t>(v);
  return true;
}

}  // namespace tavpy
