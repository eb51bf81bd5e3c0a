// tavro_tags.cpp - tag numbering, filtering by parse mode, and the start and end of tag ranges.
#include "buffer.h"
#include "reader.h"
#include "tavro_frac.h"
#include "wrap.h"

namespace tav {

namespace {

// Whether the client hears of a tag of this name in this parse.
bool tagReported(const Reader* R, const char* id) {
  if (R->run.everyTagReported) return true;
  return R->run.tagsReported && tv_tagNamesHold(R->run.tagList, id);
}

// The running time position plus the voice offset: where a tag starts or ends. The position
// is in lowest terms already (it starts at 0/1 and every sum is brought to them; one with a
// zero denominator stays as it is), so an offset of 0, outside a chord voice's note, adds
// nothing to it.
tav_frac tagPosition(const NoteState& N) {
  tav_frac p = N.nt.position;
  if (N.rtp_ch.num != 0) tv_fracAdd(p, N.rtp_ch);
  return p;
}

}  // namespace

// Popped entries are kept for the next pushes: nesting is shallow and every range pushes one.
// They return to the heap when the stack is cleared at the end of a parse.
bool tv_tagStackPush(Reader* R, int32_t no, bool reported) {
  TagState& T = R->tags;
  tagStack* e = T.spare;
  if (e) T.spare = e->next;
  else if (!(e = static_cast<tagStack*>(R->mem.alloc(sizeof(tagStack))))) return false;
  e->tagno = no;
  e->reported = reported;
  e->open.p = nullptr;
  e->range = false;
  e->next = T.tagStackTop;
  T.tagStackTop = e;
  return true;
}

bool tv_tagStackPop(Reader* R, tagStack* out) {
  TagState& T = R->tags;
  tagStack* e = T.tagStackTop;
  if (!e) return false;
  *out = *e;
  T.tagStackTop = e->next;
  e->next = T.spare;
  T.spare = e;
  return true;
}

void tv_tagStackClear(Reader* R) {
  TagState& T = R->tags;
  tagStack e;
  while (tv_tagStackPop(R, &e)) {
  }
  while (T.spare) {
    tagStack* next = T.spare->next;
    R->mem.release(T.spare);
    T.spare = next;
  }
}

void tv_tagStart(Reader* R, const char* id, int32_t no) {
  TagState& T = R->tags;
  // Every occurrence takes a number, reported or not; wraps rather than overflows.
  T.tagno = tv_wrapAdd(T.tagno, 1);
  tv_tagArgsRelease(R);
  bool reported = tagReported(R, id);
  T.this_tagno = T.tagno;
  T.thisReported = reported;
  if (reported && R->run.h.tag_start) {
    tav_tag t{id, no, T.tagno, tagPosition(R->notes)};
    tv_notifyAs(R, SpanOf::tag_start, R->run.h.tag_start, &t);
  }
}

void tv_tagEnd(Reader* R, bool range) {
  // A tag without a range ends right after its start and arguments: it is the tag started
  // last. A range's entry is popped for its number and whether it is reported, all an end
  // needs; an end without a start reports tag number 0.
  TagState& T = R->tags;
  struct {
    int32_t tagno = 0;
    bool reported = true;
  } e;
  if (!range) {
    e.tagno = T.this_tagno;
    e.reported = T.thisReported;
  } else if (tagStack* top = T.tagStackTop) {
    e.tagno = top->tagno;
    e.reported = top->reported;
    T.tagStackTop = top->next;
    top->next = T.spare;
    T.spare = top;
  }
  if (e.reported && R->run.h.tag_end) {
    const NoteState& N = R->notes;
    // After a chord voice's note the tag follows that note, which began at the chord's
    // start; otherwise it follows the last event appended.
    bool inVoice = N.rtp_ch.num != 0;
    tav_tag_end t{e.tagno, tagPosition(N), inVoice ? N.nt.position : N.last_rtp};
    // A range ends at its ")", the last token read; a tag without one is its own span.
    tv_notifyAs(R, range ? SpanOf::range_end : SpanOf::tag_end, R->run.h.tag_end, &t);
  }
  tv_tagArgsRelease(R);
}

// A range begins: its "(" is the lookahead, the last token read. The tag started last takes
// an entry on the stack, which its end pops; tags without a range take none.
void tv_tagRange(Reader* R) {
  TagState& T = R->tags;
  if (!tv_tagStackPush(R, T.this_tagno, T.thisReported)) {
    tv_outOfMemory(R, "out of dynamic memory in tv_tagStackPush()");
    return;
  }
  T.tagStackTop->open.p = R->scan.tokStart;
  T.tagStackTop->range = true;
}

}  // namespace tav
