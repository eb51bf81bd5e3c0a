// reader.h - the reader object: the state of every module of one reader, side by side.
#ifndef TAV_READER_STATE_H
#define TAV_READER_STATE_H

#include "args.h"
#include "diag.h"
#include "known_tags.h"
#include "memory.h"
#include "notes.h"
#include "run.h"
#include "scanner.h"
#include "tags.h"
#include "tokstr.h"

struct tav_reader {
  tav::Memory mem;
  tav::RunState run;
  tav::Scanner scan;
  tav::NoteState notes;
  tav::TagState tags;
  tav::ArgStore args;
  tav::TokPool pool;
  tav::tv_input input;  // the stream of the current parse
  tav::DiagState diag;
};

namespace tav {

// Takes up a stop that tav_reader_stop asked for, from any thread: true when there was one,
// and the parse is stopped now.
inline bool tv_stopAsked(Reader* R) {
  if (!R->run.stopAsked.load(std::memory_order_relaxed)) return false;
  tv_stop(R);
  return true;
}

// Calls the handler f of this parse, if it is set; a non-zero return stops the parse, and so
// does a stop asked for meanwhile, before the call.
template <class F, class... A>
[[gnu::always_inline]] inline void tv_notify(Reader* R, F f, A... a) {
  if (f && (R->run.stopAsked.load(std::memory_order_relaxed) || f(R->run.user, a...))) tv_stop(R);
}

// A token string of size bytes (its terminator included); null when no memory is left.
inline char* tv_tokAlloc(Reader* R, std::size_t size) {
  TokSlot* s = R->pool.freeSlots;
  if (size < kTokSlotSize && s) {
    TAV_UNPOISON_BYTES(s, sizeof(TokSlot));
    R->pool.freeSlots = s->next;
    char* b = reinterpret_cast<char*>(s);
    TAV_POISON_BYTES(b, kTokSlotSize);
    TAV_UNPOISON_BYTES(b, size + 1);
    b[0] = kTokPooled;
    return b + 1;
  }
  return tv_tokAllocSlow(R, size);
}

// A pooled string allocated with room for more than it came to hold: the rest is given back
// to the poisoned part of its block.
inline void tv_tokShrink(char* s, std::size_t room, std::size_t size) {
  TAV_POISON_BYTES(s + size, room - size);
  (void)s, (void)room, (void)size;
}

inline void tv_tokFree(Reader* R, char* s) {
  if (s && s[-1] == kTokPooled) {
    auto* slot = reinterpret_cast<TokSlot*>(s - 1);
    TAV_UNPOISON_BYTES(slot, sizeof(TokSlot));
    slot->next = R->pool.freeSlots;
    R->pool.freeSlots = slot;
    TAV_POISON_BYTES(slot, kTokSlotSize);
    return;
  }
  if (s && s[-1] == kTokStatic) return;
  tv_tokFreeSlow(R, s);
}

// The same for an event that has a span: what it is is noted only when the handler is set.
template <class F, class... A>
[[gnu::always_inline]] inline void tv_notifyAs(Reader* R, SpanOf k, F f, A... a) {
  if (f) {
    R->diag.event = k;
    if (R->run.stopAsked.load(std::memory_order_relaxed) || f(R->run.user, a...)) tv_stop(R);
  }
}

// A reader made in storage of the caller's (the by-name interface's default reader), and
// what it holds given back while it stays usable. tav_reader_create and tav_reader_destroy
// do the same for readers of their own.
void tv_readerInit(Reader* R, const tav_allocator& a);
void tv_readerTrim(Reader* R);

}  // namespace tav

#endif  // TAV_READER_STATE_H
