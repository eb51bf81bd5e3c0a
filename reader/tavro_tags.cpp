// tavro_tags.cpp - tag numbering, filtering by parse mode, and the start and end of tag ranges.
#include <cstdlib>

#include "strlist.h"
#include "tav/natavro.h"
#include "tavro.h"

namespace tav {

int32_t tagno = 0;
int32_t this_tagno = 0;
tagStack* tagStackTop = nullptr;

namespace {

// Whether the current parse mode reports a tag of this name.
bool tagReported(const char* id) {
  switch (parse_mode) {
    case 0: return true;
    case 2: return strlist_findStr(&tags2, id) != 0;
    case 11: return strlist_findStr(&tags11, id) != 0;
    case 13: return strlist_findStr(&tags13, id) != 0;
    default: return false;
  }
}

// The running time position plus the voice offset: where a tag starts or ends. Outside a
// chord voice's note the offset is 0/1, and the sum is the position in lowest terms.
void tagPosition(int32_t& n, int32_t& d) {
  n = rtp_enum;
  d = rtp_denom;
  if (rtp_ch_enum == 0 && rtp_ch_denom == 1)
    tv_fracNorm(n, d);
  else
    tv_fracAdd(n, d, rtp_ch_enum, rtp_ch_denom);
}

}  // namespace

// Popped entries are kept for the next pushes: nesting is shallow and every tag pushes one.
// They return to the heap when the stack is cleared at the end of a parse run.
namespace {
tagStack* spareEntries = nullptr;
}

void tv_tagStackPush(int32_t no) {
  tagStack* e = spareEntries;
  if (e)
    spareEntries = e->next;
  else if (!(e = static_cast<tagStack*>(std::malloc(sizeof(tagStack)))))
    return;
  e->tagno = no;
  e->next = tagStackTop;
  tagStackTop = e;
}

int32_t tv_tagStackPop() {
  tagStack* e = tagStackTop;
  if (!e) return 0;
  int32_t no = e->tagno;
  tagStackTop = e->next;
  e->next = spareEntries;
  spareEntries = e;
  return no;
}

void tv_tagStackClear() {
  while (tagStackTop) tv_tagStackPop();
  while (spareEntries) {
    tagStack* e = spareEntries;
    spareEntries = e->next;
    std::free(e);
  }
}

void tv_tagStart(const char* id, int32_t no) {
  // Every occurrence takes a number, reported or not; wraps rather than overflows.
  tagno = static_cast<int32_t>(static_cast<uint32_t>(tagno) + 1u);
  int32_t sn, sd;
  tagPosition(sn, sd);
  tv_tagArgsRelease();
  if (tagReported(id)) {
    tv_tagStackPush(tagno);
    this_tagno = tagno;
    na_tagStart(id, no, tagno, sn, sd);
  } else {
    tv_tagStackPush(-1);
    this_tagno = -1;
  }
}

void tv_tagEnd() {
  int32_t en, ed;
  tagPosition(en, ed);
  int32_t t = tv_tagStackPop();
  if (t != -1) {
    // After a chord voice's note the tag follows that note, which began at the chord's
    // start; otherwise it follows the last event appended.
    bool inVoice = rtp_ch_enum != 0;
    na_tagEnd(t, en, ed, inVoice ? rtp_enum : last_rtp_enum, inVoice ? rtp_denom : last_rtp_denom);
  }
  tv_tagArgsRelease();
}

void tv_tagRange() {}

}  // namespace tav
