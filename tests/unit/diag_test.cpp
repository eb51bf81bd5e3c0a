// diag_test.cpp - the parts of the interface that let it grow and tell where things are: the
// handler table's and the error record's sizes, the last error, and spans outside handlers.
#include <gtest/gtest.h>
#include <tav/reader.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Seen {
  int notes = 0;
  int errors = 0;
};

int onNote(void* u, const tav_note*) { return ++static_cast<Seen*>(u)->notes, TAV_CONTINUE; }
int onError(void* u, const tav_error*) { return ++static_cast<Seen*>(u)->errors, TAV_CONTINUE; }

// A program built against a later header: its table has a handler the library does not know.
struct LaterTable {
  tav_handlers known;
  int (*later)(void*);
};

// The handlers a table's size covers are used, those beyond it are not; a size of 0 is the
// table of 2.0.0; a size too small to hold the size itself is refused.
TEST(HandlerTable, ItsSizeSaysWhatItHolds) {
  struct Case {
    const char* what;
    size_t size;
    tav_result set;
    int notes, errors;
  } cases[] = {
      {"the whole table", sizeof(tav_handlers), TAV_OK, 2, 1},
      {"0, the table of 2.0.0", 0, TAV_OK, 2, 1},
      {"an older table, up to the note handler", offsetof(tav_handlers, chord_begin), TAV_OK, 2, 0},
      {"less than its size member", 1, TAV_INVALID_ARGUMENT, 0, 0},
      {"a later, larger table", sizeof(LaterTable), TAV_OK, 2, 1},
  };
  for (const Case& c : cases) {
    LaterTable t{};
    t.known.size = c.size;
    t.known.note = onNote;
    t.known.error = onError;  // beyond the older table's size: never called for it
    t.later = [](void*) { return TAV_STOP; };
    tav_reader* R = tav_reader_create();
    Seen seen;
    EXPECT_EQ(tav_reader_set_handlers(R, &t.known, &seen), c.set) << c.what;
    EXPECT_EQ(tav_parse_buffer(R, "[ c X d ]", 9, 0), TAV_OK) << c.what;
    EXPECT_EQ(seen.notes, c.notes) << c.what;
    EXPECT_EQ(seen.errors, c.errors) << c.what;
    tav_reader_destroy(R);
  }
}

// The record says how much of it the library filled; a program reads a member only when it
// is there. An older library's record is smaller.
TEST(ErrorRecord, ItsSizeSaysWhatItHolds) {
  tav_reader* R = tav_reader_create();
  EXPECT_EQ(tav_parse_buffer(R, "[ c, d ]", 8, 0), TAV_SYNTAX_ERROR);
  const tav_error* e = tav_reader_last_error(R);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->size, sizeof(tav_error));
  EXPECT_TRUE(TAV_ERROR_HAS(e, hint));
  tav_error older{};
  older.size = offsetof(tav_error, span);
  EXPECT_TRUE(TAV_ERROR_HAS(&older, os_error));
  EXPECT_FALSE(TAV_ERROR_HAS(&older, text));
  EXPECT_FALSE(TAV_ERROR_HAS(&older, hint));
  tav_reader_destroy(R);
}

// The last error of the last parse, kept without an error handler, until the next parse;
// NULL for a parse without errors, before any parse and for a null reader.
TEST(LastError, OfTheLastParse) {
  tav_reader* R = tav_reader_create();
  EXPECT_EQ(tav_reader_last_error(R), nullptr);
  EXPECT_EQ(tav_reader_last_error(nullptr), nullptr);
  EXPECT_EQ(tav_parse_buffer(R, "[ X bes ]", 9, 0), TAV_OK);
  const tav_error* e = tav_reader_last_error(R);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->code, TAV_ERR_UNKNOWN_NOTE_NAME);
  EXPECT_STREQ(e->text, "unknown note name 'bes', replaced by a rest");
  EXPECT_STREQ(e->message, "Unknown notename, replaced by rest.");
  EXPECT_EQ(e->span.offset, 4);
  EXPECT_EQ(e->span.length, 3);
  EXPECT_EQ(e->span.column, 5);
  ASSERT_NE(e->hint, nullptr);
  EXPECT_EQ(tav_parse_buffer(R, "[ c ]", 5, 0), TAV_OK);
  EXPECT_EQ(tav_reader_last_error(R), nullptr);
  EXPECT_EQ(tav_parse_file(R, "/no/such/file.tav", 0), TAV_NOT_OPENED);
  e = tav_reader_last_error(R);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->code, TAV_ERR_NOT_OPENED);
  tav_reader_destroy(R);
}

// An unclosed range is named by its "(", whatever tags without a range, or ranges closed,
// stand inside it or before it.
TEST(LastError, TheUnclosedRangeAmongTags) {
  struct Case {
    const char* input;
    const char* related;
  } cases[] = {
      {"[ \\a(c \\b d \\e<1> e ]", "'(' opened at 1:5 is not closed"},
      {"[ \\a(\\b(c) \\d d ]", "'(' opened at 1:5 is not closed"},
      {"[ \\a(c) \\b(\\c d ]", "'(' opened at 1:11 is not closed"},
      {"[ \\x \\a<2>(| c \\y<1> ]", "'(' opened at 1:11 is not closed"},
  };
  tav_reader* R = tav_reader_create();
  for (const Case& c : cases) {
    EXPECT_EQ(tav_parse_buffer(R, c.input, std::strlen(c.input), 0), TAV_SYNTAX_ERROR) << c.input;
    const tav_error* e = tav_reader_last_error(R);
    ASSERT_NE(e, nullptr) << c.input;
    std::string related;
    for (std::size_t i = 0; i < e->related_count; ++i)
      related += (i ? " | " : "") + std::string(e->related[i].message);
    EXPECT_EQ(related, c.related) << c.input;
  }
  tav_reader_destroy(R);
}

// Outside a handler there is no event: the span is all zero; inside the error handler it is
// the offending token's.
TEST(Span, OnlyInsideAHandler) {
  tav_reader* R = tav_reader_create();
  tav_span s = tav_reader_span(R);
  EXPECT_EQ(s.offset | s.length | s.line | s.column, 0);
  s = tav_reader_span(nullptr);
  EXPECT_EQ(s.offset | s.length | s.line | s.column, 0);
  struct Ctx {
    tav_reader* R;
    std::vector<tav_span> spans;
  } ctx{R, {}};
  tav_handlers h = TAV_HANDLERS_INIT;
  h.error = [](void* u, const tav_error*) {
    auto* c = static_cast<Ctx*>(u);
    c->spans.push_back(tav_reader_span(c->R));
    return TAV_CONTINUE;
  };
  tav_reader_set_handlers(R, &h, &ctx);
  EXPECT_EQ(tav_parse_buffer(R, "[ c\n  Xd ]", 10, 0), TAV_OK);
  ASSERT_EQ(ctx.spans.size(), 1u);
  EXPECT_EQ(ctx.spans[0].offset, 6);
  EXPECT_EQ(ctx.spans[0].length, 1);
  EXPECT_EQ(ctx.spans[0].line, 2);
  EXPECT_EQ(ctx.spans[0].column, 3);
  s = tav_reader_span(R);
  EXPECT_EQ(s.offset | s.length | s.line | s.column, 0);
  tav_reader_destroy(R);
}

// The modes are one enumeration; the parse functions take any int16_t value.
TEST(Modes, OneEnumeration) {
  tav_mode all[] = {TAV_MODE_ALL, TAV_MODE_NOTES, TAV_MODE_LAYOUT, TAV_MODE_CLEF_KEY,
                    TAV_MODE_NONE};
  EXPECT_EQ(tav_mode_reports_notes(all[1]), 1);
  EXPECT_EQ(tav_mode_reports_notes(all[2]), 0);
  EXPECT_EQ(TAV_VERSION_NUMBER, 20000);
  EXPECT_STREQ(tav_version(), "2.0.0");
}

}  // namespace
