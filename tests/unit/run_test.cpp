// run_test.cpp - parses through the reader object's interface: results, what one parse leaves
// for the next (nothing), readers in use, stopping, the fatal conditions as results, the three
// kinds of input, and where each error is placed.
#include <gtest/gtest.h>

#include <tav/reader.h>
#include <tav/reader.hpp>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "files.h"
#include "recorder.h"

namespace {

using Events = std::vector<std::string>;

Events events(std::initializer_list<const char*> list) { return Events(list.begin(), list.end()); }

}  // namespace

TEST(ParseRun, Results) {
  rec::Recorder r;
  EXPECT_EQ(r.parseFile(files::write("ok.tav", "[c]")), tav::result::ok);
  EXPECT_EQ(r.parseFile(files::write("syntax.tav", "[c")), tav::result::syntax_error);
  EXPECT_EQ(r.parseFile(files::write("deep.tav", "[" + std::string(40, '{') + "c]")),
            tav::result::syntax_error);
  EXPECT_EQ(r.parse("[" + std::string(16382, 'c')), tav::result::token_too_long);
  EXPECT_STREQ(tav_result_name(TAV_TOO_DEEP), "nesting too deep");
  EXPECT_STREQ(tav_error_code_name(TAV_ERR_COMMENT_MARKER), "comment_marker");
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
    EXPECT_EQ(seen.events, Events(all.events.begin(), all.events.begin() + stopAt + 1))
        << stopAt;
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
      {"a note name of 16382 bytes", "[c " + std::string(16382, 'a') + " d]",
       tav::result::token_too_long,
       {"segmInit", "seqInit", "error 1 3 fatal error - scanner input buffer overflow"}},
      {"an unclosed quote followed by 16381 bytes",
       "[\\t<\"" + std::string(16381, 'x') + ">]", tav::result::token_too_long,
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
  // A read error is reported and taken as the end of the input.
  rec::Recorder r;
  tav::reader reader;
  EXPECT_EQ(reader.parse_stream(Feed{"[c d e]", 3, 4}, r), tav::result::syntax_error);
  // The error comes while the look-ahead after c is read, before c is taken.
  EXPECT_EQ(r.events, events({"segmInit", "seqInit", "error 1 3 Could not read input",
                              "note 0 1 0 1/4 0 @0/1", "note 2 1 0 1/4 0 @1/4",
                              "error 1 4 parse error"}));
  EXPECT_EQ(r.errors[0].code, tav::error_code::read);
  EXPECT_EQ(r.errors[0].os_error, EIO);
}

TEST(ParseRun, AFileReadsLikeItsBytes) {
  const std::string text = "[c\r\n d \x01 e]\x1a f";
  rec::Recorder file, buffer;
  EXPECT_EQ(file.parseFile(files::write("bytes.tav", text)), tav::result::ok);
  EXPECT_EQ(buffer.parse(text), tav::result::ok);
  EXPECT_EQ(file.events, buffer.events);
  // A directory opens but cannot be read: reported, then read as empty input.
  EXPECT_EQ(file.parseFile(TAV_TEST_TMP), tav::result::syntax_error);
  EXPECT_EQ(file.events, events({"error 1 0 Could not read input", "segmInit",
                                 "error 1 0 parse error"}));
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
