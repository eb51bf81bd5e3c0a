// run.h - one parse of one source for Python: the reader writes compact records into blocks
// without the interpreter, on the caller's thread for a small input and on a thread of its
// own otherwise, handing blocks over through a short queue, so memory stays bounded however
// long the input is. Nothing on the parse thread calls the interpreter: a file object is
// read by the consumer, on request.
#ifndef TAVPY_RUN_H
#define TAVPY_RUN_H

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "records.h"

namespace tavpy {

// The mode argument: an int of the reader's 16-bit range; TAV_MODE_ALL when absent. False
// with TypeError or ValueError set otherwise.
bool parse_mode(PyObject* object, int16_t* mode);

class Run {
 public:
  // Classifies the source, opens it and starts the parse in the given mode. Called with the
  // interpreter held; returns nullptr with a Python exception set when the source is not one
  // (TypeError, ValueError) or cannot be opened (OSError), or memory is short.
  static Run* start(PyObject* source, int16_t mode);

  // Stops the parse if it still runs and waits for its thread. With the interpreter held.
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The next block of records, or nullptr at the end of the run, or nullptr with a Python
  // exception set when a signal handler raised one while waiting (*interrupted is then
  // true). With the interpreter held; it is released while the block is awaited. Reads
  // of a file object that the parse thread asks for are made here.
  Block* next(bool* interrupted);
  // Gives a block that next() returned back for reuse.
  void recycle(Block* block);
  // Ends the parse early: the reader stops at its next event or read. With the interpreter
  // held; returns once the parse thread has ended.
  void stop();

  // After next() returned the end: the reader's result, and whether the run itself ran out
  // of memory for its records.
  tav_result result() const { return result_; }
  bool out_of_memory() const { return out_of_memory_; }

  // Sets the Python exception that an error record with `raise` stands for.
  void raise(const ErrorRecord& e);

 private:
  enum class Source { buffer, file, python };

  Run(Source kind, int16_t mode);
  bool open_path(PyObject* source);
  bool open_buffer(PyObject* source);
  bool open_python(PyObject* source);
  bool launch();
  void parse();
  void finish(tav_result result);

  Record* push();
  bool hand_over();
  bool pass_events();
  Block* fresh_block();
  bool refill();
  void serve_read();

  friend struct Handlers;
  static ptrdiff_t read_fd(void* user, char* buffer, size_t size);
  static ptrdiff_t read_python(void* user, char* buffer, size_t size);

  const Source kind_;
  const int16_t mode_;
  tav_reader* reader_ = nullptr;
  bool threaded_ = false;

  // The source.
  Py_buffer view_{};
  bool have_view_ = false;
  int fd_ = -1;
  bool regular_ = false;               // fd_ is a regular file, which never keeps a read waiting
  PyObject* path_ = nullptr;           // the name as given, for OSError
  PyObject* reader_method_ = nullptr;  // the bound readinto or read of a file object
  bool readinto_ = false;
  std::vector<char> chunk_;  // what the file object gave and the reader has not taken yet
  std::size_t chunk_pos_ = 0, chunk_len_ = 0;
  bool python_ended_ = false;
  // A read of the file object: asked for by the parse thread, made by the consumer.
  enum class ReadState { none, wanted, serving, read, failed };
  ReadState read_ = ReadState::none;  // guarded by mutex_
  std::condition_variable read_cv_;
  // The exception a file object raised, held until the consumer reaches its read error.
  PyObject* exc_type_ = nullptr;
  PyObject* exc_value_ = nullptr;
  PyObject* exc_trace_ = nullptr;

  // Blocks: all of them owned here; cur_ is being written by the parse, ready_ waits for
  // the consumer, free_ has been given back.
  std::vector<std::unique_ptr<Block>> blocks_;
  Block* cur_ = nullptr;
  std::deque<Block*> ready_;
  std::vector<Block*> free_;

  std::mutex mutex_;
  std::condition_variable ready_cv_, room_cv_;
  bool done_ = false;       // the parse has ended and cur_ has been handed over
  bool cancelled_ = false;  // stop() was called
  std::atomic<bool> stopping_{false};
  bool raised_ = false;  // an error record with raise was written: nothing follows it
  bool out_of_memory_ = false;
  tav_result result_ = TAV_OK;

  std::thread worker_;
  std::mutex join_mutex_;
};

}  // namespace tavpy

#endif  // TAVPY_RUN_H
