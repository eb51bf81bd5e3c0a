// ops_test.cpp - the reader's operations called directly, for what no notation file reaches:
// the time position with its advance switched off, and tag numbers that wrap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader.h"

using namespace tav;

namespace {

std::string frac(tav_frac f) { return std::to_string(f.num) + "/" + std::to_string(f.den); }

// A reader whose note, chord and sequence events are recorded as short lines.
struct Recording {
  tav_reader* R = tav_reader_create();
  std::vector<std::string> events;

  Recording() {
    tav_handlers h = TAV_HANDLERS_INIT;
    h.sequence_begin = [](void* u) { return add(u, "seqInit"); };
    h.note = [](void* u, const tav_note* n) {
      return add(u, "note " + std::to_string(n->pitch_class) + " " + frac(n->duration) + " @" +
                        frac(n->position));
    };
    h.chord_begin = [](void* u, tav_frac p) { return add(u, "chord @" + frac(p)); };
    h.chord_end = [](void* u, const tav_chord* c) {
      return add(u, "chordEnd " + std::to_string(c->voices) + " @" + frac(c->position));
    };
    tav_reader_set_handlers(R, &h, this);
    R->run.h = R->run.given;
    R->run.user = R->run.givenUser;
  }
  ~Recording() { tav_reader_destroy(R); }
  static int add(void* u, const std::string& e) {
    static_cast<Recording*>(u)->events.push_back(e);
    return TAV_CONTINUE;
  }
};

}  // namespace

TEST(Sequence, AdvanceSwitchedOff) {
  Recording r;
  Reader* R = r.R;
  tv_seqInit(R);
  tv_noteInit(R, 0);
  tv_seqAppendNote(R);  // at 0/1, advances to 1/4
  tv_durIncrOff(R);
  tv_noteInit(R, 2);
  tv_seqAppendNote(R);
  tv_chordInit(R);
  tv_chordInitNote(R);
  tv_noteInit(R, 4);
  tv_noteDenom(R, 2);
  tv_chordAppendNote(R);
  tv_seqAppendChord(R);
  tv_noteInit(R, 5);
  tv_seqAppendNote(R);
  EXPECT_EQ(R->notes.last_rtp.num, 0);  // the last event start stays where the advance stopped
  EXPECT_EQ(R->notes.last_rtp.den, 1);
  tv_durIncrOn(R);
  tv_noteInit(R, 7);
  tv_seqAppendNote(R);
  tv_seqInit(R);  // a new sequence switches the advance on again
  EXPECT_EQ(R->notes.rtp_auto_inc, 1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"seqInit", "note 0 1/4 @0/1", "note 2 1/4 @1/4",
                                                "chord @1/4", "note 4 1/2 @1/4", "chordEnd 1 @1/4",
                                                "note 5 1/2 @1/4", "note 7 1/2 @1/4", "seqInit"}));
  EXPECT_EQ(R->notes.last_rtp.num, 1);
  EXPECT_EQ(R->notes.last_rtp.den, 4);
}

// The tag number wraps like any 32-bit number; the one after 2^31 - 1 tags is negative, and
// -1 (after 2^32 - 1) is a number like the others: every reported tag gets all three events.
TEST(TagNumbers, WrapAndStayReported) {
  tav_reader* R = tav_reader_create();
  std::vector<std::string> events;
  tav_handlers h = TAV_HANDLERS_INIT;
  h.tag_start = [](void* u, const tav_tag* t) {
    static_cast<std::vector<std::string>*>(u)->push_back("start " + std::to_string(t->tagno));
    return TAV_CONTINUE;
  };
  h.tag_add = [](void* u, int32_t tagno, const tav_arg*, int16_t) {
    static_cast<std::vector<std::string>*>(u)->push_back("add " + std::to_string(tagno));
    return TAV_CONTINUE;
  };
  h.tag_end = [](void* u, const tav_tag_end* e) {
    static_cast<std::vector<std::string>*>(u)->push_back("end " + std::to_string(e->tagno));
    return TAV_CONTINUE;
  };
  tav_reader_set_handlers(R, &h, &events);
  R->run.h = R->run.given;
  R->run.user = R->run.givenUser;
  R->run.tagsReported = true;  // as a parse in mode 0 has them
  R->run.everyTagReported = true;
  for (int32_t before : {-2, -1, 2147483646}) {
    R->tags.tagno = before;
    tv_tagStart(R, "\\t", 0);
    tv_tagAdd(R);
    tv_tagEnd(R, false);
  }
  EXPECT_EQ(events,
            (std::vector<std::string>{"start -1", "add -1", "end -1", "start 0", "add 0", "end 0",
                                      "start 2147483647", "add 2147483647", "end 2147483647"}));
  tav_reader_destroy(R);
}

// Lines, columns and offsets are 64-bit in the reader object's interface: counters past
// 2^32 lines and 2^31 bytes on a line are reported as they are, not wrapped (the counters are
// moved there by a handler, as no test could read that much).
TEST(Counters, SixtyFourBit) {
  tav_reader* R = tav_reader_create();
  struct Ctx {
    tav_reader* R;
    std::vector<tav_error> errors;
    std::vector<tav_span> spans;
  } ctx{R, {}, {}};
  tav_handlers h = TAV_HANDLERS_INIT;
  h.sequence_begin = [](void* u) {
    Scanner& S = static_cast<Ctx*>(u)->R->scan;
    constexpr int64_t kLines = int64_t{1} << 32;  // 4294967296 line ends before this one
    constexpr uint64_t kColumns = uint64_t{1} << 31;
    S.line += kLines;
    S.lnr += kLines;
    S.bufBase += kColumns;  // 2^31 bytes came before, all on this line
    S.cnr += static_cast<int64_t>(kColumns);
    return TAV_CONTINUE;
  };
  h.note = [](void* u, const tav_note*) {
    auto* c = static_cast<Ctx*>(u);
    c->spans.push_back(tav_reader_span(c->R));
    return TAV_CONTINUE;
  };
  h.error = [](void* u, const tav_error* e) {
    static_cast<Ctx*>(u)->errors.push_back(*e);
    return TAV_CONTINUE;
  };
  tav_reader_set_handlers(R, &h, &ctx);
  // c at byte 2^31 + 2 stands in column 2^31 + 3 of line 2^32 + 1, X two bytes further.
  ASSERT_EQ(tav_parse_buffer(R, "[ c X ]", 7, 0), TAV_OK);
  ASSERT_EQ(ctx.errors.size(), 1u);
  const tav_error& e = ctx.errors[0];
  EXPECT_EQ(e.offset, (uint64_t{1} << 31) + 4);
  EXPECT_EQ(e.span.offset, (int64_t{1} << 31) + 4);
  EXPECT_EQ(e.token_line, (int64_t{1} << 32) + 1);
  EXPECT_EQ(e.token_column, (int64_t{1} << 31) + 5);
  EXPECT_EQ(e.line, (int64_t{1} << 32) + 1);
  EXPECT_GT(e.character, int64_t{1} << 31);
  ASSERT_EQ(ctx.spans.size(), 1u);
  EXPECT_EQ(ctx.spans[0].line, (int64_t{1} << 32) + 1);
  EXPECT_EQ(ctx.spans[0].column, (int64_t{1} << 31) + 3);
  tav_reader_destroy(R);
}
