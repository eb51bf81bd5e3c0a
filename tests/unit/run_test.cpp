// run_test.cpp - parses through the reader object's interface: results, what one parse leaves
// for the next (nothing), readers in use, stopping, the fatal conditions as results, the three
// kinds of input, and where each error is placed.
#include <gtest/gtest.h>

#include <tav/reader.h>
#include <tav/reader.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "files.h"
#include "recorder.h"

namespace {

using Events = std::vector<std::string>;

Events events(std::initializer_list<const char*> list) { return Events(list.begin(), list.end()); }

}  // namespace

// Calls made the way a C program makes them (support/c_values.c).
extern "C" const char* tav_test_result_name(int value);
extern "C" const char* tav_test_error_code_name(int value);

TEST(ParseRun, Results) {
  rec::Recorder r;
  EXPECT_EQ(r.parseFile(files::write("ok.tav", "[c]")), tav::result::ok);
  EXPECT_EQ(r.parseFile(files::write("syntax.tav", "[c")), tav::result::syntax_error);
  EXPECT_EQ(r.parseFile(files::write("deep.tav", "[" + std::string(40, '{') + "c]")),
            tav::result::syntax_error);
  EXPECT_EQ(r.parse("[" + std::string(16382, 'c')), tav::result::token_too_long);
  EXPECT_STREQ(tav_result_name(TAV_TOO_DEEP), "nesting too deep");
  EXPECT_STREQ(tav_result_name(TAV_READ_ERROR), "read error");
  EXPECT_STREQ(tav_error_code_name(TAV_ERR_COMMENT_MARKER), "comment_marker");
}

// A C program may pass any int as a result or a code: a value without a name is "unknown",
// and reading it is no undefined behaviour (the sanitizer build checks that).
TEST(ParseRun, NamesOfValuesThatAreNone) {
  for (int v : {-2, 9, 99, 1 << 20, INT_MIN, INT_MAX})
    EXPECT_STREQ(tav_test_result_name(v), "unknown") << v;
  for (int v : {-1, 0, 10, 99, INT_MIN, INT_MAX})
    EXPECT_STREQ(tav_test_error_code_name(v), "unknown") << v;
  EXPECT_STREQ(tav_test_result_name(-1), "not opened");
  EXPECT_STREQ(tav_test_error_code_name(9), "read");
}

TEST(ParseRun, FileThatCannotBeOpened) {
  struct Case {
    const char* path;
    int os_error;
  } cases[] = {{"", ENOENT}, {"no/such/file.tav", ENOENT}, {TAV_TEST_TMP "/missing.tav", ENOENT}};
  for (const Case& c : cases) {
    rec::Recorder r;
    EXPECT_EQ(r.parseFile(c.path), tav::result::not_opened) << c.path;
    EXPECT_EQ(r.events, events({"error 1 0 Could not open file"})) << c.path;
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, tav::error_code::not_opened);
    EXPECT_EQ(r.errors[0].os_error, c.os_error) << c.path;
  }
  tav_reader* R = tav_reader_create();
  EXPECT_EQ(tav_parse_file(R, nullptr, 0), TAV_NOT_OPENED);
  EXPECT_EQ(tav_parse_buffer(R, nullptr, 1, 0), TAV_INVALID_ARGUMENT);
  EXPECT_EQ(tav_parse_buffer(R, nullptr, 0, 0), TAV_SYNTAX_ERROR);  // empty input
  EXPECT_EQ(tav_parse_stream(R, nullptr, nullptr, 0), TAV_INVALID_ARGUMENT);
  tav_reader_destroy(R);
  EXPECT_EQ(tav_parse_buffer(nullptr, "[c]", 3, 0), TAV_INVALID_ARGUMENT);
}

TEST(ParseRun, EveryParseStartsAfresh) {
  rec::Recorder r;
  tav::reader reader;
  // Stopped inside a comment, an argument list and two open ranges, with arguments stored.
  EXPECT_EQ(reader.parse_buffer("[\\a<1,\"s\">( \\b( c (* x", r), tav::result::syntax_error);
  EXPECT_EQ(reader.parse_buffer("[<x\n", r), tav::result::syntax_error);
  // The next parse counts from line 1, char 0, outside any sequence.
  r.clear();
  EXPECT_EQ(reader.parse_buffer("X[\\clef]", r, 13), tav::result::ok);
  EXPECT_EQ(r.events, events({"error 1 0 Unknown character", "segmInit", "seqInit",
                              "tagStart \\clef 0 1 @0/1", "tagAdd 1 0", "tagEnd 1 @0/1 before 0/1",
                              "seqExit", "segmExit"}));
  // The start of the last event is not carried over: a tag before the first note of a file
  // follows nothing, whatever the reader parsed before.
  EXPECT_EQ(reader.parse_buffer("[c d/2 e]", r), tav::result::ok);  // e starts at 3/4
  r.clear();
  EXPECT_EQ(reader.parse_buffer("[\\x()]", r), tav::result::ok);
  EXPECT_EQ(r.events[4], "tagEnd 1 @0/1 before 0/1");
}

TEST(ParseRun, AReaderParsesOneInputAtATime) {
  // A handler that starts a parse on its own reader is refused; another reader may parse.
  tav::reader outer, other;
  rec::Recorder r, inner;
  tav::result own = tav::result::ok, second = tav::result::busy;
  r.onSeqInit = [&] {
    own = outer.parse_buffer("[d]", inner);
    second = other.parse_buffer("[d]", inner);
  };
  EXPECT_EQ(outer.parse_buffer("[c d]", r), tav::result::ok);
  EXPECT_EQ(own, tav::result::busy);
  EXPECT_EQ(second, tav::result::ok);
  EXPECT_EQ(r.events, events({"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1",
                              "note 2 1 0 1/4 0 @1/4", "seqExit", "segmExit"}));
  EXPECT_EQ(inner.events.size(), 5u);  // only the other reader's parse
}

TEST(ParseRun, HandlersThatAreNotSetAreSkipped) {
  int notes = 0;
  tav::reader reader;
  auto countNotes = [&](const tav::note& n) { notes += n.pitch_class >= 0; };
  EXPECT_EQ(reader.parse_buffer("[c _ {d, e} \\t(f) g]", countNotes), tav::result::ok);
  EXPECT_EQ(notes, 5);
  tav_reader* R = tav_reader_create();
  EXPECT_EQ(tav_parse_buffer(R, "[c \\t<1>(d) | X]", 16, 0), TAV_OK);  // no handlers at all
  tav_reader_set_handlers(R, nullptr, nullptr);
  EXPECT_EQ(tav_parse_buffer(R, "[c", 2, 0), TAV_SYNTAX_ERROR);
  tav_reader_destroy(R);
}

// A handler may stop the parse at any event: nothing is called after it, and the result says
// it was stopped, also when the parse would have ended on its own right after.
TEST(ParseRun, StoppedByAHandler) {
  const std::string text = "[c {d, e} \\t<1>(f) X]";
  rec::Recorder all;
  ASSERT_EQ(all.parse(text), tav::result::ok);
  for (std::size_t stopAt = 0; stopAt < all.events.size(); ++stopAt) {
    rec::Recorder seen;
    std::size_t n = 0;
    auto stopper = [&](const auto& event) {
      seen(event);
      return ++n <= stopAt;  // false stops
    };
    tav::reader reader;
    EXPECT_EQ(reader.parse_buffer(text, stopper), tav::result::stopped) << stopAt;
    EXPECT_EQ(seen.events, Events(all.events.begin(), all.events.begin() + stopAt + 1)) << stopAt;
  }
  // The call form, from a C handler, and a non-zero return of an error handler.
  tav_reader* R = tav_reader_create();
  tav_handlers h = TAV_HANDLERS_INIT;
  h.note = [](void* u, const tav_note*) {
    tav_reader_stop(static_cast<tav_reader*>(u));
    return TAV_CONTINUE;
  };
  tav_reader_set_handlers(R, &h, R);
  EXPECT_EQ(tav_parse_buffer(R, "[c d e]", 7, 0), TAV_STOPPED);
  h = tav_handlers
      TAV_HANDLERS_INIT;  // at the last event, after which no handler would be called anyway
  h.segment_end = [](void* u) {
    tav_reader_stop(static_cast<tav_reader*>(u));
    return TAV_CONTINUE;
  };
  tav_reader_set_handlers(R, &h, R);
  EXPECT_EQ(tav_parse_buffer(R, "[c d e]", 7, 0), TAV_STOPPED);
  h = tav_handlers TAV_HANDLERS_INIT;
  h.error = [](void*, const tav_error*) { return TAV_STOP; };
  h.sequence_end = [](void*) { return TAV_STOP; };  // never reached
  tav_reader_set_handlers(R, &h, nullptr);
  EXPECT_EQ(tav_parse_buffer(R, "[c X d]", 7, 0), TAV_STOPPED);
  tav_reader_stop(R);  // outside a parse: nothing
  tav_reader_set_handlers(R, nullptr, nullptr);
  EXPECT_EQ(tav_parse_buffer(R, "[c]", 3, 0), TAV_OK);
  tav_reader_destroy(R);
}

namespace {

// A C handler table whose handlers record what they get and do one thing at a chosen call:
// return TAV_STOP, call tav_reader_stop, or destroy the reader.
struct Scripted {
  enum Act { kReturnStop, kCallStop, kDestroy };
  tav_reader* reader = nullptr;
  std::string at;  // the handler, "note", "error", ...
  int nth = 1;     // its call that acts, from 1
  Act act = kReturnStop;
  int calls = 0;
  bool acted = false;
  int after = 0;  // handler calls after the act
  std::vector<std::string> seen;

  static int hit(void* u, const char* name) {
    auto* s = static_cast<Scripted*>(u);
    if (s->acted) {
      ++s->after;
      return TAV_CONTINUE;
    }
    s->seen.push_back(name);
    if (s->at != name || ++s->calls != s->nth) return TAV_CONTINUE;
    s->acted = true;
    if (s->act == kReturnStop) return TAV_STOP;
    if (s->act == kCallStop) tav_reader_stop(s->reader);
    else tav_reader_destroy(s->reader);
    return TAV_CONTINUE;
  }
  static tav_handlers table() {
    tav_handlers h = TAV_HANDLERS_INIT;
    h.segment_begin = [](void* u) { return hit(u, "segment_begin"); };
    h.segment_end = [](void* u) { return hit(u, "segment_end"); };
    h.sequence_begin = [](void* u) { return hit(u, "sequence_begin"); };
    h.sequence_end = [](void* u) { return hit(u, "sequence_end"); };
    h.note = [](void* u, const tav_note*) { return hit(u, "note"); };
    h.tag_start = [](void* u, const tav_tag*) { return hit(u, "tag_start"); };
    h.tag_add = [](void* u, int32_t, const tav_arg*, int16_t) { return hit(u, "tag_add"); };
    h.tag_end = [](void* u, const tav_tag_end*) { return hit(u, "tag_end"); };
    h.error = [](void* u, const tav_error*) { return hit(u, "error"); };
    h.stray = [](void* u, const char*, size_t) { return hit(u, "stray"); };
    return h;
  }
};

// A read function over a text that fails (EIO) once the text is out.
struct ThenFail {
  std::string text;
  std::size_t pos = 0;
  static ptrdiff_t read(void* user, char* buffer, size_t size) {
    auto* f = static_cast<ThenFail*>(user);
    std::size_t n = std::min(size, f->text.size() - f->pos);
    if (n == 0) {
      errno = EIO;
      return -1;
    }
    std::memcpy(buffer, f->text.data() + f->pos, n);
    f->pos += n;
    return static_cast<ptrdiff_t>(n);
  }
};

// An allocator that counts the blocks it has out and fails its k-th allocation (0: none).
struct Counted {
  long live = 0, calls = 0, failAt = 0;
  static void* malloc(void* c, size_t n) {
    auto* a = static_cast<Counted*>(c);
    if (++a->calls == a->failAt) return nullptr;
    ++a->live;
    return std::malloc(n);
  }
  static void* realloc(void* c, void* p, size_t n) {
    auto* a = static_cast<Counted*>(c);
    if (++a->calls == a->failAt) return nullptr;
    if (!p) ++a->live;
    return std::realloc(p, n);
  }
  static void free(void* c, void* p) {
    if (p) --static_cast<Counted*>(c)->live;
    std::free(p);
  }
  tav_allocator allocator() { return tav_allocator{malloc, realloc, free, this}; }
};

}  // namespace

// A read that fails makes the result TAV_READ_ERROR whatever handlers are set: none at all,
// some that hear of no error, an error handler that goes on, one that asks to stop. The
// report is the parse's last call.
TEST(ParseRun, AReadErrorIsTheResultWhateverTheHandlers) {
  const tav_handlers all = Scripted::table();
  tav_handlers notesOnly = TAV_HANDLERS_INIT;
  notesOnly.note = all.note;
  tav_handlers errorOnly = TAV_HANDLERS_INIT;
  errorOnly.error = all.error;
  struct Case {
    const char* what;
    const tav_handlers* handlers;
    bool stopAtError;
  } cases[] = {{"no handlers", nullptr, false},
               {"a note handler", &notesOnly, false},
               {"an error handler that goes on", &errorOnly, false},
               {"an error handler that stops", &errorOnly, true},
               {"every handler", &all, false}};
  for (const Case& c : cases)
    for (const char* text : {"[ c d ]", "", "{[c], [d", "[c \\t<1,"}) {
      tav_reader* R = tav_reader_create();
      Scripted s;
      s.at = c.stopAtError ? "error" : "none";
      tav_reader_set_handlers(R, c.handlers, &s);
      ThenFail source{text};
      EXPECT_EQ(tav_parse_stream(R, ThenFail::read, &source, 0), TAV_READ_ERROR)
          << c.what << ", " << text;
      if (c.handlers && c.handlers->error) {
        ASSERT_FALSE(s.seen.empty()) << c.what << ", " << text;
        EXPECT_EQ(s.seen.back(), "error") << c.what << ", " << text;
        EXPECT_EQ(s.after, 0) << c.what << ", " << text;
      }
      // A file that opens but cannot be read, the same way.
      EXPECT_EQ(tav_parse_file(R, TAV_TEST_TMP, 0), TAV_READ_ERROR) << c.what;
      tav_reader_destroy(R);
    }
}

// The exception of parse_stream's read callable stops the parse and comes out of it, as one
// of a handler does; no read error is reported for it.
TEST(ParseRun, AnExceptionOfTheReadCallableComesThrough) {
  tav::reader reader;
  rec::Recorder r;
  int reads = 0;
  auto read = [&](char* buffer, size_t size) -> ptrdiff_t {
    if (++reads == 2) throw std::runtime_error("the disk went away");
    const std::size_t n = std::min<std::size_t>(size, 5);
    std::memcpy(buffer, "[c d]", n);
    return static_cast<ptrdiff_t>(n);
  };
  EXPECT_THROW(reader.parse_stream(read, r), std::runtime_error);
  EXPECT_EQ(reads, 2);
  EXPECT_TRUE(r.errors.empty());
  // The segment ends with its "]"; the read that throws is the one for what follows it.
  EXPECT_EQ(r.events, events({"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1",
                              "note 2 1 0 1/4 0 @1/4", "seqExit", "segmExit"}));
  EXPECT_EQ(reader.parse_buffer("[c]", r), tav::result::ok);  // the reader is fine
}

namespace {

// A sequence of n nested ranges around one note, unclosed: 36 is one more than the parser's
// stack holds.
std::string ranges(int n) {
  std::string s = "[ ";
  for (int i = 0; i < n; ++i) s += "\\s(";
  return s + "c";
}

}  // namespace

// An error that ends the parse is its last call whatever its handler does: a stop asked for
// there changes nothing, and the result is that error's. At an error the parse goes on from,
// the stop is a stop.
TEST(ParseRun, AStopAtTheErrorThatEndsTheParse) {
  struct Case {
    const char* what;
    std::string text;  // parsed from a stream that fails after it, or a file name
    bool file, readFails;
    long failAt;  // the allocation that fails, 0 for none (the reader itself is the first)
    tav_result result;
  } cases[] = {
      {"a syntax error", "[c", false, false, 0, TAV_SYNTAX_ERROR},
      {"too deep a nesting", ranges(36), false, false, 0, TAV_TOO_DEEP},
      {"a token too long", "[c " + std::string(16382, 'a') + " d]", false, false, 0,
       TAV_TOKEN_TOO_LONG},
      {"no memory for the buffer", "[c]", false, false, 2, TAV_OUT_OF_MEMORY},
      {"a file that cannot be opened", TAV_TEST_TMP "/no-such-file.tav", true, false, 0,
       TAV_NOT_OPENED},
      {"a read error", "[c d", false, true, 0, TAV_READ_ERROR},
      {"an unknown character", "[c X d]", false, false, 0, TAV_STOPPED},
  };
  for (const Case& c : cases)
    for (Scripted::Act act : {Scripted::kReturnStop, Scripted::kCallStop}) {
      Counted memory;
      memory.failAt = c.failAt;
      tav_allocator a = memory.allocator();
      tav_reader* R = tav_reader_create_with(&a);
      ASSERT_NE(R, nullptr);
      Scripted s;
      s.reader = R;
      s.at = "error";
      s.act = act;
      tav_handlers h = Scripted::table();
      tav_reader_set_handlers(R, &h, &s);
      ThenFail source{c.text};
      tav_result r = c.file        ? tav_parse_file(R, c.text.c_str(), 0)
                     : c.readFails ? tav_parse_stream(R, ThenFail::read, &source, 0)
                                   : tav_parse_buffer(R, c.text.data(), c.text.size(), 0);
      EXPECT_EQ(r, c.result) << c.what << ", act " << act;
      EXPECT_TRUE(s.acted) << c.what;
      EXPECT_EQ(s.after, 0) << c.what << ", act " << act;
      tav_reader_destroy(R);
      EXPECT_EQ(memory.live, 0) << c.what;
    }
}

// A handler may destroy its own reader: the parse stops there, no handler is called after
// it, and the reader goes, all its memory with it, when the parse returns TAV_STOPPED.
TEST(ParseRun, AHandlerDestroysItsReader) {
  const std::string text = "[c \\t<1, \"s\" ;>(d {e, g}) X \\u f]";
  struct Case {
    const char* at;
    int nth;
    int source;  // 0 bytes in memory, 1 a stream, 2 a file
  } cases[] = {{"segment_begin", 1, 0}, {"note", 2, 0},         {"tag_start", 1, 0},
               {"tag_add", 2, 1},       {"stray", 1, 0},        {"error", 1, 1},
               {"tag_end", 2, 2},       {"sequence_end", 1, 0}, {"segment_end", 1, 2},
               {"error", 1, 3}};
  const std::string path = files::write("destroyed.tav", text);
  for (const Case& c : cases) {
    Counted memory;
    tav_allocator a = memory.allocator();
    tav_reader* R = tav_reader_create_with(&a);
    ASSERT_NE(R, nullptr);
    Scripted s;
    s.reader = R;
    s.at = c.at;
    s.nth = c.nth;
    s.act = Scripted::kDestroy;
    tav_handlers h = Scripted::table();
    tav_reader_set_handlers(R, &h, &s);
    ThenFail source{text};
    tav_result r = c.source == 0   ? tav_parse_buffer(R, text.data(), text.size(), 0)
                   : c.source == 1 ? tav_parse_stream(R, ThenFail::read, &source, 0)
                   : c.source == 2 ? tav_parse_file(R, path.c_str(), 0)
                                   : tav_parse_file(R, "", 0);  // the error it cannot open
    EXPECT_EQ(r, TAV_STOPPED) << c.at << " " << c.nth;
    EXPECT_TRUE(s.acted) << c.at << " " << c.nth;
    EXPECT_EQ(s.after, 0) << c.at << " " << c.nth;
    EXPECT_EQ(memory.live, 0) << c.at << " " << c.nth;
  }
}

// The same through the C++ wrapper: a handler that destroys its tav::reader, or assigns
// another to it, stops the parse, which returns result::stopped and touches neither.
TEST(ParseRun, AHandlerDestroysItsCxxReader) {
  auto owned = std::make_unique<tav::reader>();
  int notes = 0, after = 0;
  auto destroying = [&](const tav::note&) {
    if (!owned) {
      ++after;
      return;
    }
    if (++notes == 2) owned.reset();
  };
  tav::reader* raw = owned.get();
  EXPECT_EQ(raw->parse_buffer("[c d e f]", destroying), tav::result::stopped);
  EXPECT_EQ(notes, 2);
  EXPECT_EQ(after, 0);

  tav::reader reader;
  bool replaced = false;
  auto replacing = [&](const tav::note&) {
    EXPECT_FALSE(replaced);
    reader = tav::reader();
    replaced = true;
  };
  EXPECT_EQ(reader.parse_buffer("[c d e f]", replacing), tav::result::stopped);
  rec::Recorder r;
  EXPECT_EQ(reader.parse_buffer("[c]", r), tav::result::ok);  // the new reader
}

TEST(ParseRun, AnExceptionOfAHandlerStopsTheParseAndComesThrough) {
  tav::reader reader;
  int notes = 0;
  auto throwing = [&](const tav::note&) {
    if (++notes == 2) throw std::runtime_error("enough");
  };
  EXPECT_THROW(reader.parse_buffer("[c d e f]", throwing), std::runtime_error);
  EXPECT_EQ(notes, 2);
  EXPECT_EQ(reader.parse_buffer("[c]", throwing), tav::result::ok);  // the reader is fine
}

// The conditions that ended the process in the existing interface are results here.
TEST(ParseRun, FatalConditionsAreResults) {
  struct Case {
    const char* what;
    std::string text;
    tav::result result;
    Events events;
  } cases[] = {
      {"a note name of 16382 bytes",
       "[c " + std::string(16382, 'a') + " d]",
       tav::result::token_too_long,
       {"segmInit", "seqInit", "error 1 3 fatal error - scanner input buffer overflow"}},
      {"an unclosed quote followed by 16381 bytes",
       "[\\t<\"" + std::string(16381, 'x') + ">]",
       tav::result::token_too_long,
       {"segmInit", "seqInit", "tagStart \\t 0 1 @0/1",
        "error 1 4 fatal error - scanner input buffer overflow"}},
  };
  for (const Case& c : cases) {
    rec::Recorder r;
    EXPECT_EQ(r.parse(c.text), c.result) << c.what;
    EXPECT_EQ(r.events, c.events) << c.what;
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors.back().code, tav::error_code::token_too_long);
  }
  // The reader is whole afterwards.
  rec::Recorder r;
  EXPECT_EQ(r.parse("[c]"), tav::result::ok);
}

namespace {

// Feeds a text in pieces of a given size, with an error after a given number of bytes.
struct Feed {
  std::string text;
  std::size_t piece;
  std::size_t failAt = std::string::npos;
  std::size_t pos = 0;
  ptrdiff_t operator()(char* buf, size_t size) {
    if (pos >= failAt) {
      errno = EIO;
      return -1;
    }
    std::size_t n = std::min({piece, size, text.size() - pos, failAt - pos});
    std::memcpy(buf, text.data() + pos, n);
    pos += n;
    return static_cast<ptrdiff_t>(n);
  }
};

}  // namespace

TEST(ParseRun, StreamsGiveTheEventsOfTheSameBytes) {
  std::string text = "{[c d/8 \\slur( e f ) \\t<\"x\">],\r\n[ {c, e} % comment\n (* (* *) *) g ]}";
  text += std::string(9000, ' ') + "\n";
  rec::Recorder whole;
  ASSERT_EQ(whole.parse(text), tav::result::ok);
  for (std::size_t piece : {1u, 2u, 7u, 100u, 8192u, 100000u}) {
    rec::Recorder r;
    tav::reader reader;
    EXPECT_EQ(reader.parse_stream(Feed{text, piece}, r), tav::result::ok) << piece;
    EXPECT_EQ(r.events, whole.events) << piece;
  }
  // A read error is reported and ends the parse. It comes while the look-ahead after d is
  // read, before c is taken (a note is reported once the token after it is known).
  rec::Recorder r;
  tav::reader reader;
  EXPECT_EQ(reader.parse_stream(Feed{"[c d e]", 3, 4}, r), tav::result::read_error);
  EXPECT_EQ(r.events, events({"segmInit", "seqInit", "error 1 3 Could not read input"}));
  EXPECT_EQ(r.errors[0].code, tav::error_code::read);
  EXPECT_EQ(r.errors[0].os_error, EIO);
}

TEST(ParseRun, AFileReadsLikeItsBytes) {
  const std::string text = "[c\r\n d \x01 e]\x1a f";
  rec::Recorder file, buffer;
  EXPECT_EQ(file.parseFile(files::write("bytes.tav", text)), tav::result::ok);
  EXPECT_EQ(buffer.parse(text), tav::result::ok);
  EXPECT_EQ(file.events, buffer.events);
  // A directory opens but cannot be read: reported, and the parse ends there.
  EXPECT_EQ(file.parseFile(TAV_TEST_TMP), tav::result::read_error);
  EXPECT_EQ(file.events, events({"error 1 0 Could not read input"}));
  EXPECT_EQ(file.errors[0].os_error, EISDIR);
}

// Each error is placed at the start of its offending token: byte offset, line and column as
// people count them, besides the counters the reader has always reported.
TEST(ParseRun, WhereErrorsStand) {
  struct Case {
    const char* text;
    tav::error_code code;
    uint64_t offset;
    int32_t line, column;
  } cases[] = {
      {"[c X]", tav::error_code::unknown_character, 3, 1, 4},
      {"[c\n  X]", tav::error_code::unknown_character, 5, 2, 3},
      {"(* \x01 *)[]", tav::error_code::comment_marker, 3, 1, 4},
      {"[c\n zz\n\n d]", tav::error_code::unknown_note_name, 4, 2, 2},
      {"[zz<1>]", tav::error_code::unknown_note_name, 1, 1, 2},
      {"[xx yy]", tav::error_code::unknown_note_name, 1, 1, 2},
      {"[c , d]", tav::error_code::syntax, 3, 1, 4},
      {"[c \"a\nb\" ]", tav::error_code::syntax, 3, 1, 4},
      {"[c\n", tav::error_code::syntax, 3, 2, 1},
      {"", tav::error_code::syntax, 0, 1, 1},
  };
  for (const Case& c : cases) {
    rec::Recorder r;
    r.parse(c.text);
    ASSERT_FALSE(r.errors.empty()) << c.text;
    const tav::error& e = r.errors[0];
    EXPECT_EQ(e.code, c.code) << c.text;
    EXPECT_EQ(e.offset, c.offset) << c.text;
    EXPECT_EQ(e.token_line, c.line) << c.text;
    EXPECT_EQ(e.token_column, c.column) << c.text;
  }
  // Two unknown names in a row are each placed at their own start.
  rec::Recorder r;
  r.parse("[xx yy]");
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[1].offset, 4u);
  // A string over several lines that cannot be taken is placed where it starts.
  r.parse("[c\n\"a\nb\nc\" ]");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].code, tav::error_code::syntax);
  EXPECT_EQ(r.errors[0].offset, 3u);
  EXPECT_EQ(r.errors[0].token_line, 2);
  EXPECT_EQ(r.errors[0].token_column, 1);
}

TEST(ParseRun, ModeQuestions) {
  EXPECT_EQ(tav_mode_reports_notes(TAV_MODE_NOTES), 1);
  EXPECT_EQ(tav_mode_reports_notes(TAV_MODE_LAYOUT), 0);
  EXPECT_EQ(tav_mode_reports_tag(TAV_MODE_ALL, "\\anything"), 1);
  EXPECT_EQ(tav_mode_reports_tag(TAV_MODE_CLEF_KEY, "\\key"), 1);
  EXPECT_EQ(tav_mode_reports_tag(TAV_MODE_CLEF_KEY, "\\Key"), 0);
  EXPECT_EQ(tav_mode_reports_tag(TAV_MODE_NONE, "\\key"), 0);
  std::size_t n = 0;
  const char* const* names = tav_mode_tags(TAV_MODE_LAYOUT, &n);
  ASSERT_EQ(n, 9u);
  EXPECT_STREQ(names[7], "\\bar");
  EXPECT_EQ(tav_mode_tags(TAV_MODE_ALL, &n), nullptr);
  EXPECT_EQ(n, 0u);
  EXPECT_STREQ(tav_version(), TAV_VERSION_STRING);
  EXPECT_EQ(tav_version_number(), TAV_VERSION_NUMBER);
}
