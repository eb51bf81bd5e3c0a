// sqlite.cpp - tav-dump --format sqlite: the notes, chords, tags, arguments and errors of many
// files in one SQLite database, one row per note as the Python package's notes tables have
// them, written into a new file beside the output and renamed over it once complete. Built as
// the module tav-dump-sqlite.so (modules.h), which tav-dump loads for this format only.
#include "modules.h"

#include <sqlite3.h>
#include <tav/reader.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#ifndef TAV_VERSION
// Has to be a string literal, because tav_dump_module_version joins it to its neighbours at
// compile time.
#define TAV_VERSION "unknown"
#endif

namespace dump {

namespace {

// The schema, also in docs/python.md. Integer columns that have nothing to say hold -1 (a
// note outside a chord, the MIDI key of a rest), as the Python tables do.
const char kSchema[] = R"(
CREATE TABLE files (file INTEGER PRIMARY KEY, path TEXT NOT NULL, result TEXT NOT NULL,
  errors INTEGER NOT NULL);
CREATE TABLE sequences (file INTEGER NOT NULL, sequence INTEGER NOT NULL, notes INTEGER NOT NULL,
  PRIMARY KEY (file, sequence));
CREATE TABLE notes (file INTEGER NOT NULL, sequence INTEGER NOT NULL, chord INTEGER NOT NULL,
  voice INTEGER NOT NULL, pitch_class INTEGER NOT NULL, octave INTEGER NOT NULL,
  accidentals INTEGER NOT NULL, midi_key INTEGER NOT NULL, position_num INTEGER NOT NULL,
  position_den INTEGER NOT NULL, duration_num INTEGER NOT NULL, duration_den INTEGER NOT NULL,
  dots INTEGER NOT NULL, absolute INTEGER NOT NULL, onset REAL NOT NULL, quarters REAL NOT NULL);
CREATE TABLE chords (file INTEGER NOT NULL, sequence INTEGER NOT NULL, chord INTEGER NOT NULL,
  voices INTEGER NOT NULL, position_num INTEGER NOT NULL, position_den INTEGER NOT NULL,
  duration_num INTEGER NOT NULL, duration_den INTEGER NOT NULL, dots INTEGER NOT NULL,
  PRIMARY KEY (file, chord));
CREATE TABLE tags (file INTEGER NOT NULL, sequence INTEGER NOT NULL, tagno INTEGER NOT NULL,
  name TEXT NOT NULL, number INTEGER NOT NULL, position_num INTEGER NOT NULL,
  position_den INTEGER NOT NULL, end_num INTEGER NOT NULL, end_den INTEGER NOT NULL,
  PRIMARY KEY (file, tagno));
CREATE TABLE args (file INTEGER NOT NULL, tagno INTEGER NOT NULL, idx INTEGER NOT NULL,
  type TEXT NOT NULL, name TEXT NOT NULL, value, unit TEXT NOT NULL,
  PRIMARY KEY (file, tagno, idx));
CREATE TABLE errors (file INTEGER NOT NULL, code TEXT NOT NULL, message TEXT NOT NULL,
  line INTEGER NOT NULL, column INTEGER NOT NULL, offset INTEGER NOT NULL);
)";

// The lowest and highest MIDI key: the notation's key is clamped to these.
constexpr int64_t kMidiLow = 0, kMidiHigh = 127;
// Rows per transaction: the database grows in large steps and stays readable when a long run
// is cut short only up to the last commit (the file is renamed into place at the end anyway).
constexpr int kRowsPerCommit = 1 << 20;

// Owns one prepared statement. Finalizing null does nothing, so one that was never prepared, or
// was set back to null, is harmless here.
struct Statement {
  sqlite3_stmt* s = nullptr;
  ~Statement() { sqlite3_finalize(s); }
};

// The state shared by the parse callbacks, which receive it as their user pointer: the connection,
// its prepared statements and the counters of the file being read. Once failed is set, row()
// writes nothing more and the callbacks that write stop the parse. The connection itself is closed
// by writeSqlite, not by a destructor.
struct Writer {
  sqlite3* db = nullptr;
  Statement file, sequence, note, chord, tag, tag_end, arg, error;
  bool failed = false;
  int rows = 0;
  // The current file.
  int64_t fileNo = 0;
  // seq, chordNo and voice count from 0, with -1 meaning none. chords is the number for the next
  // chord and runs on across the sequences of a file, as the key (file, chord) requires.
  int32_t seq = -1, chords = 0, chordNo = -1, voice = -1;
  int64_t seqNotes = 0, errors = 0;

  // Only the first failure is printed; later calls often fail merely as a result of it. DONE and
  // ROW are the normal results of a step.
  void check(int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW && !failed) {
      std::fprintf(stderr, "tav-dump: sqlite: %s\n", sqlite3_errmsg(db));
      failed = true;
    }
  }
  // Returns false after any failure so far, which lets the caller chain calls with && and stop at
  // the first bad one.
  bool prepare(Statement& st, const char* sql) {
    check(sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr));
    return !failed;
  }
  // Binds the values in order and runs the statement.
  template <class... T>
  void row(Statement& st, T... values) {
    if (failed) return;
    int i = 0;
    (bind(st.s, ++i, values), ...);
    // The comma fold above binds from left to right, so the arguments must stand in the order of
    // the statement's placeholders, which SQLite numbers from 1.
    check(sqlite3_step(st.s));
    // A stepped statement must be reset before it can be bound again. An error was already
    // reported by the step, so the result here is not looked at.
    sqlite3_reset(st.s);
    if (++rows >= kRowsPerCommit) {
      rows = 0;
      // BEGIN follows at once so that a transaction is open at all times, which the final COMMIT
      // in writeSqlite relies on.
      check(sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr));
    }
  }
  static void bind(sqlite3_stmt* s, int i, int64_t v) { sqlite3_bind_int64(s, i, v); }
  static void bind(sqlite3_stmt* s, int i, int32_t v) { sqlite3_bind_int64(s, i, v); }
  static void bind(sqlite3_stmt* s, int i, double v) { sqlite3_bind_double(s, i, v); }
  static void bind(sqlite3_stmt* s, int i, const char* v) {
    // SQLITE_TRANSIENT makes SQLite copy the text: bindings outlast a reset, while the caller's
    // string may be a local array. A null pointer becomes SQL NULL, which the NOT NULL columns
    // refuse.
    if (v) sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT);
    else sqlite3_bind_null(s, i);
  }
  // Writes the open sequence's row; seqNotes is -1 while no sequence is open.
  void endSequence() {
    if (seqNotes >= 0) row(sequence, fileNo, seq, seqNotes);
    // Marks the sequence as written, so a second call, as after a parse that ended normally, adds
    // no row.
    seqNotes = -1;
  }
};

Writer& w(void* u) { return *static_cast<Writer*>(u); }
double quarters(tav_frac f) { return f.den ? 4.0 * f.num / f.den : 0.0; }

int onSequenceBegin(void* u) {
  Writer& x = w(u);
  ++x.seq;
  x.seqNotes = 0;
  // A note outside a chord is stored with these -1 values.
  x.chordNo = x.voice = -1;
  return TAV_CONTINUE;
}

int onSequenceEnd(void* u) {
  Writer& x = w(u);
  x.endSequence();
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

int onNote(void* u, const tav_note* n) {
  Writer& x = w(u);
  int64_t key = -1;
  if (n->pitch_class >= 0) {
    // Octave 1, pitch class 9 and one flat (-1) give 12 * 5 + 9 - 1 = 68. The sum is made in 64
    // bits so that extreme values reach the clamp without overflow. A negative pitch class skips
    // this and keeps -1.
    key = 12 * (static_cast<int64_t>(n->octave) + 4) + n->pitch_class + n->accidentals;
    key = key < kMidiLow ? kMidiLow : key > kMidiHigh ? kMidiHigh : key;
  }
  // Only the quarters column uses the effective duration; duration_num, duration_den and dots are
  // stored as the note has them. An absolute duration is no fraction of a whole note, so its
  // quarters are 0.
  const tav_frac e = tav_effective_duration(n);
  x.row(x.note, x.fileNo, x.seq, x.chordNo, x.voice, int32_t{n->pitch_class}, int32_t{n->octave},
        int32_t{n->accidentals}, key, n->position.num, n->position.den, n->duration.num,
        n->duration.den, int32_t{n->dots}, int32_t{n->absolute ? 1 : 0}, quarters(n->position),
        n->absolute ? 0.0 : quarters(e));
  ++x.seqNotes;
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

int onChordBegin(void* u, tav_frac) {
  Writer& x = w(u);
  x.chordNo = x.chords++;
  // Each voice event adds one before its notes arrive, so the first voice is 0.
  x.voice = -1;
  return TAV_CONTINUE;
}

int onChordVoice(void* u) {
  ++w(u).voice;
  return TAV_CONTINUE;
}

int onChordEnd(void* u, const tav_chord* c) {
  Writer& x = w(u);
  x.row(x.chord, x.fileNo, x.seq, x.chordNo, int32_t{c->voices}, c->position.num, c->position.den,
        c->duration.num, c->duration.den, int32_t{c->dots});
  // Notes after the chord must not carry its number.
  x.chordNo = x.voice = -1;
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

int onTagStart(void* u, const tav_tag* t) {
  Writer& x = w(u);
  // The position is written twice, the second time as the end, so a tag that gets no end event
  // ends where it starts. onTagEnd overwrites the end later.
  x.row(x.tag, x.fileNo, x.seq, t->tagno, t->name, t->number, t->position.num, t->position.den,
        t->position.num, t->position.den);
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

int onTagAdd(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
  Writer& x = w(u);
  // Binds by hand instead of through row(), since the type of the value is known only at run time.
  // The value column has no declared type and keeps integers, floats and text as they are bound.
  for (int16_t i = 0; i < nargs && !x.failed; ++i) {
    const tav_arg& a = args[i];
    char type[2] = {a.type, 0};
    sqlite3_stmt* s = x.arg.s;
    Writer::bind(s, 1, x.fileNo);
    Writer::bind(s, 2, tagno);
    Writer::bind(s, 3, int32_t{i});
    Writer::bind(s, 4, type);
    // The name and unit columns are NOT NULL, so a missing one is stored as empty text.
    Writer::bind(s, 5, a.name ? a.name : "");
    if (a.type == TAV_ARG_INT) Writer::bind(s, 6, a.int_value);
    else if (a.type == TAV_ARG_FLOAT) Writer::bind(s, 6, a.float_value);
    else Writer::bind(s, 6, a.string_value);
    Writer::bind(s, 7, a.unit ? a.unit : "");
    x.check(sqlite3_step(s));
    sqlite3_reset(s);
  }
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

int onTagEnd(void* u, const tav_tag_end* e) {
  Writer& x = w(u);
  // The end comes first and the key last, following the placeholders of the UPDATE.
  x.row(x.tag_end, e->position.num, e->position.den, x.fileNo, e->tagno);
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

int onError(void* u, const tav_error* e) {
  Writer& x = w(u);
  // Counted for the errors column of the file's row. An error does not end the parse from here;
  // only a failed write does.
  ++x.errors;
  x.row(x.error, x.fileNo, tav_error_code_name(e->code), e->message, e->token_line, e->token_column,
        static_cast<int64_t>(e->offset));
  return x.failed ? TAV_STOP : TAV_CONTINUE;
}

// Retries a read that a signal interrupted. Zero at the end of input and a negative value on
// failure go back to the reader.
ptrdiff_t readStdin(void*, char* buffer, size_t size) {
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// The database of files[0, count), as sqlite.h says.
int writeSqlite(const char* const* files, std::size_t count, int16_t mode, const char* output) {
  std::string temporary = std::string(output) + ".part";
  // A leftover from an earlier run would make CREATE TABLE fail.
  std::remove(temporary.c_str());
  Writer x;
  if (sqlite3_open(temporary.c_str(), &x.db) != SQLITE_OK) {
    std::fprintf(stderr, "tav-dump: cannot create %s: %s\n", temporary.c_str(),
                 sqlite3_errmsg(x.db));
    // SQLite usually hands out a connection even when opening fails; it holds the message and
    // still has to be closed.
    sqlite3_close(x.db);
    return 1;
  }
  // Without a journal a failed write cannot be rolled back. That is acceptable because the
  // temporary file is deleted on failure and output is untouched until the rename.
  x.check(sqlite3_exec(x.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                       nullptr));
  x.check(sqlite3_exec(x.db, kSchema, nullptr, nullptr, nullptr));
  x.check(sqlite3_exec(x.db, "BEGIN", nullptr, nullptr, nullptr));
  // Preparing needs the tables to exist, so this comes after the schema.
  x.prepare(x.file, "INSERT INTO files VALUES (?, ?, ?, ?)") &&
      x.prepare(x.sequence, "INSERT INTO sequences VALUES (?, ?, ?)") &&
      x.prepare(x.note,
                "INSERT INTO notes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
      x.prepare(x.chord, "INSERT INTO chords VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
      x.prepare(x.tag, "INSERT INTO tags VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
      x.prepare(x.tag_end,
                "UPDATE tags SET end_num = ?, end_den = ? WHERE file = ? AND tagno = ?") &&
      x.prepare(x.arg, "INSERT INTO args VALUES (?, ?, ?, ?, ?, ?, ?)") &&
      x.prepare(x.error, "INSERT INTO errors VALUES (?, ?, ?, ?, ?, ?)");

  tav_handlers h = TAV_HANDLERS_INIT;
  h.sequence_begin = onSequenceBegin;
  h.sequence_end = onSequenceEnd;
  h.note = onNote;
  h.chord_begin = onChordBegin;
  h.chord_voice = onChordVoice;
  h.chord_end = onChordEnd;
  h.tag_start = onTagStart;
  h.tag_add = onTagAdd;
  h.tag_end = onTagEnd;
  h.error = onError;
  tav_reader* reader = tav_reader_create();
  if (!reader) {
    std::fputs("tav-dump: out of memory\n", stderr);
    x.failed = true;
  }
  // Kept apart from failed: a file that is not accepted makes the exit status 1, but the remaining
  // files are still read and the database is still put in place.
  bool allOk = true;
  for (std::size_t i = 0; i < count && !x.failed; ++i) {
    x.fileNo = static_cast<int64_t>(i);
    // One reader and one Writer serve all files, so every counter starts afresh here; -1 in
    // seqNotes says that no sequence is open yet.
    x.seq = -1;
    x.chords = 0;
    x.chordNo = x.voice = -1;
    x.seqNotes = -1;
    x.errors = 0;
    tav_reader_set_handlers(reader, &h, &x);
    bool in = std::strcmp(files[i], "-") == 0;
    tav_result r = in ? tav_parse_stream(reader, readStdin, nullptr, mode)
                      : tav_parse_file(reader, files[i], mode);
    x.endSequence();  // a sequence the parse stopped in
    if (r != TAV_OK) allOk = false;
    // Written after the parse, when the result and the number of errors are known.
    x.row(x.file, x.fileNo, in ? "-" : files[i], tav_result_name(r), x.errors);
  }
  tav_reader_destroy(reader);
  x.check(sqlite3_exec(x.db, "COMMIT", nullptr, nullptr, nullptr));
  // sqlite3_close refuses while statements are unfinalized, and the destructors run only on
  // return. Setting each to null keeps them from finalizing it a second time.
  for (Statement* s :
       {&x.file, &x.sequence, &x.note, &x.chord, &x.tag, &x.tag_end, &x.arg, &x.error}) {
    sqlite3_finalize(s->s);
    s->s = nullptr;
  }
  if (sqlite3_close(x.db) != SQLITE_OK && !x.failed) {
    std::fprintf(stderr, "tav-dump: sqlite: cannot close %s\n", temporary.c_str());
    x.failed = true;
  }
  // Renamed only after a successful close, so a failed run leaves an existing output as it was.
  if (!x.failed && std::rename(temporary.c_str(), output) != 0) {
    std::fprintf(stderr, "tav-dump: cannot write %s: %s\n", output, std::strerror(errno));
    x.failed = true;
  }
  if (x.failed) {
    std::remove(temporary.c_str());
    return 1;
  }
  return allOk ? 0 : 1;
}

}  // namespace

}  // namespace dump

const char* tav_dump_module_version(void) { return TAV_VERSION "/" TAV_DUMP_MODULE_INTERFACE; }

// No exception leaves the module: the program's C++ runtime is not the module's.
int tav_dump_write_sqlite(const char* const* files, size_t count, int16_t mode,
                          const char* output) {
  try {
    return dump::writeSqlite(files, count, mode, output);
  } catch (const std::bad_alloc&) {
    std::fputs("tav-dump: out of memory\n", stderr);
    return 1;
  }
}
