// compare.cpp - the two drivers behind one yyparse, the probe they both read tokens and
// release token strings through, a recording client, and the comparison of their runs.
#include "compare.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "reader.h"
#include "tav/reader.h"

namespace {

// The parse being recorded.
struct Probe {
  drv::Driver driver = drv::Driver::kDirect;
  drv::Options options;
  std::vector<std::string> trace;
  int calls = 0;        // scanner calls so far
  int events = 0;       // events so far
  int allocations = 0;  // allocations so far
  int strings = 0;      // token strings handed to the parser so far
  // Strings handed out and not yet released, by number; one string (the bar line's name) may
  // be handed out again before it is released, and each release takes its oldest hand-out.
  std::multimap<const char*, int> live;
};

// One global holds the whole recording because the parser, scanner, free and handler hooks receive
// no argument that leads to it. Two runs must therefore not overlap; run() resets it at both ends.
Probe probe;

void note(const std::string& line) { probe.trace.push_back(line); }

// Token codes whose value is a string the parser owns.
bool carriesString(int code) {
  // For these codes alone the probe reads yylval->str and files the pointer as live, so a string
  // code missing here would show its release as a string not handed out.
  return code == tav::STRING || code == tav::UNIT || code == tav::TAGNAME || code == tav::IDENT;
}

}  // namespace

namespace tav {

// The parsers, compiled from the same grammar under other names.
int tav_bison_yyparse(Reader* R);
int tav_direct_yyparse(Reader* R);
int tav_switch_yyparse(Reader* R);

// The reader's one parse entry point; it forwards to whichever driver run() stored in the probe
// before parsing.
int yyparse(Reader* R) {
  switch (probe.driver) {
    case drv::Driver::kBison: return tav_bison_yyparse(R);
    case drv::Driver::kDirect: return tav_direct_yyparse(R);
    default: return tav_switch_yyparse(R);
  }
}

// Stands between the parser and tv_nextToken. The call is counted before the comparison, so
// injectAt 1 hits the first call and 0 never matches.
int tav_probe_yylex(TokenValue* yylval, Reader* R) {
  ++probe.calls;
  if (probe.calls == probe.options.injectAt) {
    note("lex " + std::to_string(probe.options.injectCode) + " injected");
    // Neither yylval nor the scanner is touched, so no token is lost: with injectAt 2 the parser
    // gets the scanner's first token, then the injected code, then the scanner's second token.
    return probe.options.injectCode;
  }
  int code = tv_nextToken(yylval, R);
  if (carriesString(code)) {
    int n = ++probe.strings;
    // The key is the pointer, not the text, so equal strings at different addresses stay apart,
    // while one address handed out twice holds two entries.
    probe.live.emplace(yylval->str, n);
    note("lex " + std::to_string(code) + " #" + std::to_string(n));
  } else {
    note("lex " + std::to_string(code));
  }
  return code;
}

void tav_probe_free(Reader* R, char* s) {
  auto it = probe.live.find(s);
  if (it == probe.live.end()) {
    note(s ? "free of a string not handed out" : "free of null");
  } else {
    note("free #" + std::to_string(it->second));
    probe.live.erase(it);
  }
  // Every pointer is passed on, known to the probe or not; the recording only observes and does
  // not replace the reader's own release.
  tv_tokFree(R, s);
}

}  // namespace tav

namespace {

// --- The recording client ------------------------------------------------------------------

std::string frac(tav_frac f) { return std::to_string(f.num) + "/" + std::to_string(f.den); }

// Records one event; the handler of the event chosen asks to stop.
int event(const std::string& line) {
  note(line);
  // The event is noted before the stop is decided, so the stopping event itself appears in the
  // trace. The count is at least 1 here, which is why stopAt 0 never stops.
  return ++probe.events == probe.options.stopAt ? TAV_STOP : TAV_CONTINUE;
}

int onSegmentBegin(void*) { return event("segment_begin"); }
int onSegmentEnd(void*) { return event("segment_end"); }
int onSequenceBegin(void*) { return event("sequence_begin"); }
int onSequenceEnd(void*) { return event("sequence_end"); }
// Fractions go into the trace unreduced, so 2/4 against 1/2 counts as a difference between
// drivers.
int onNote(void*, const tav_note* n) {
  return event("note " + std::to_string(n->pitch_class) + " " + std::to_string(n->octave) + " " +
               std::to_string(n->accidentals) + " " + std::to_string(n->dots) + " " +
               frac(n->duration) + (n->absolute ? " ms" : "") + " @" + frac(n->position));
}
int onChordBegin(void*, tav_frac position) { return event("chord_begin @" + frac(position)); }
int onChordVoice(void*) { return event("chord_voice"); }
int onChordEnd(void*, const tav_chord* c) {
  return event("chord_end " + std::to_string(c->voices) + " " + std::to_string(c->dots) + " " +
               frac(c->duration) + " @" + frac(c->position));
}
int onTagStart(void*, const tav_tag* t) {
  return event(std::string("tag_start ") + t->name + " " + std::to_string(t->number) + " " +
               std::to_string(t->tagno) + " @" + frac(t->position));
}
int onTagAdd(void*, int32_t tagno, const tav_arg* args, int16_t nargs) {
  std::string line = "tag_add " + std::to_string(tagno);
  for (int16_t i = 0; i < nargs; ++i) {
    const tav_arg& a = args[i];
    line += std::string(" [") + a.type + " " + a.name + "=";
    if (a.type == TAV_ARG_INT) {
      line += std::to_string(a.int_value);
    } else if (a.type == TAV_ARG_FLOAT) {
      char buf[40];
      // Seventeen significant digits tell any two different finite doubles apart, so even a
      // last-bit difference shows in the trace; the longest such text has 24 characters and fits
      // the buffer.
      std::snprintf(buf, sizeof buf, "%.17g", a.float_value);
      line += buf;
    } else {
      // Appending a null char pointer to a std::string is undefined, so a missing value gets a
      // text of its own.
      line += a.string_value ? a.string_value : "(null)";
    }
    line += std::string(" ") + a.unit + "]";
  }
  return event(line);
}
int onTagEnd(void*, const tav_tag_end* e) {
  return event("tag_end " + std::to_string(e->tagno) + " @" + frac(e->position) + " before " +
               frac(e->before));
}
int onError(void*, const tav_error* e) {
  return event("error " + std::to_string(e->code) + " " + e->message + " " +
               std::to_string(e->line) + ":" + std::to_string(e->character) + " at " +
               std::to_string(e->offset) + " " + std::to_string(e->token_line) + ":" +
               std::to_string(e->token_column));
}
int onStray(void*, const char* bytes, size_t length) {
  // The length bounds the copy, so the bytes need no terminator and zero bytes among them are
  // kept.
  return event("stray " + std::string(bytes, length));
}

// The initializers are positional, so their order must follow the fields of tav_handlers.
const tav_handlers kHandlers = {sizeof(tav_handlers),
                                onSegmentBegin,
                                onSegmentEnd,
                                onSequenceBegin,
                                onSequenceEnd,
                                onNote,
                                onChordBegin,
                                onChordVoice,
                                onChordEnd,
                                onTagStart,
                                onTagAdd,
                                onTagEnd,
                                onError,
                                onStray};

// The heap, with the allocation chosen failing.
bool failNow() { return ++probe.allocations == probe.options.failAt; }
// Shares one count with heapRealloc, so failAt numbers both kinds of request in a single sequence;
// frees are not counted.
void* heapMalloc(void*, size_t n) { return failNow() ? nullptr : std::malloc(n); }
// A refused request leaves the old block untouched and still owned by the caller, as a real
// realloc failure does.
void* heapRealloc(void*, void* p, size_t n) { return failNow() ? nullptr : std::realloc(p, n); }
void heapFree(void*, void* p) { std::free(p); }
const tav_allocator kAllocator = {heapMalloc, heapRealloc, heapFree, nullptr};

std::string printable(const std::string& s) {
  std::string out;
  // Unsigned, so that a byte such as 0xe9 prints as \xe9 and is not sign-extended by the %02x
  // conversion.
  for (unsigned char c : s) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

namespace drv {

Run run(Driver driver, const std::string& input, const Options& options) {
  probe = Probe{};
  probe.driver = driver;
  probe.options = options;
  Run r;
  tav_reader* reader = tav_reader_create_with(&kAllocator);
  if (!reader) {
    // The result keeps its initial 0 in this case, so this trace line is what sets the run apart
    // from a successful parse.
    note("no reader");
  } else {
    tav_reader_set_handlers(reader, &kHandlers, nullptr);
    r.result = tav_parse_buffer(reader, input.data(), input.size(), 0);
    // What is still live once the parse has returned was never released by the parser.
    for (const auto& [s, n] : probe.live) {
      note("leak #" + std::to_string(n));
      // Calls tv_tokFree directly: tav_probe_free would add a free line to the trace and erase
      // from the map during this loop. It must also precede the reader's destruction, since the
      // call needs the reader.
      tav::tv_tokFree(reader, const_cast<char*>(s));
    }
    tav_reader_destroy(reader);
    note(std::string("result ") + tav_result_name(static_cast<tav_result>(r.result)));
  }
  r.calls = probe.calls;
  r.events = probe.events;
  r.allocations = probe.allocations;
  r.trace = std::move(probe.trace);
  probe = Probe{};
  return r;
}

// Bison's run serves as the reference for both other drivers. Only the traces are compared; the
// result takes part through its last line, the allocation count not at all.
std::string difference(const std::string& input, const Options& options) {
  Run b = run(Driver::kBison, input, options);
  for (Driver driver : {Driver::kDirect, Driver::kDirectSwitch}) {
    Run d = run(driver, input, options);
    if (b.trace == d.trace) continue;
    std::size_t i = 0;
    while (i < b.trace.size() && i < d.trace.size() && b.trace[i] == d.trace[i]) ++i;
    std::string where = "input \"" + printable(input) + "\"";
    if (options.injectAt)
      where += ", code " + std::to_string(options.injectCode) + " before scanner call " +
               std::to_string(options.injectAt);
    if (options.stopAt) where += ", stopped at event " + std::to_string(options.stopAt);
    if (options.failAt) where += ", allocation " + std::to_string(options.failAt) + " failing";
    return where + ": line " + std::to_string(i + 1) + " is \"" +
           (i < b.trace.size() ? b.trace[i] : "(end)") + "\" with bison's driver, \"" +
           (i < d.trace.size() ? d.trace[i] : "(end)") + "\" with the direct-coded one" +
           (driver == Driver::kDirectSwitch ? " built with switches" : "");
  }
  return {};
}

}  // namespace drv
