// compare.cpp - the two drivers behind one yyparse, the probe they both read tokens and
// release token strings through, and the comparison of their runs.
#include "compare.h"

#include <cstdio>
#include <map>

#include "recorder.h"
#include "scanner.h"
#include "tav/natavro.h"
#include "tavro.h"

namespace {

// The parse being recorded.
struct Probe {
  drv::Driver driver = drv::Driver::kDirect;
  drv::Injection inj;
  int calls = 0;                 // scanner calls so far
  int strings = 0;               // token strings handed out so far
  std::map<const char*, int> live;  // strings handed out and not yet released, by number
};

Probe probe;

void note(const std::string& line) { rec::events.push_back(line); }

// Token codes whose value is a string the parser owns.
bool carriesString(int code) {
  return code == tav::STRING || code == tav::UNIT || code == tav::TAGNAME ||
         code == tav::IDENT || code == tav::NOTENAME;
}

}  // namespace

namespace tav {

// Both parsers, compiled from the same grammar under other names.
int tav_bison_yyparse();
int tav_direct_yyparse();

int yyparse() {
  return probe.driver == drv::Driver::kBison ? tav_bison_yyparse() : tav_direct_yyparse();
}

int tav_probe_yylex(YYSTYPE* yylval) {
  ++probe.calls;
  if (probe.calls == probe.inj.at) {
    note("lex " + std::to_string(probe.inj.code) + " injected");
    return probe.inj.code;
  }
  int code = yylex(yylval);
  if (carriesString(code)) {
    int n = ++probe.strings;
    probe.live[yylval->str] = n;
    note("lex " + std::to_string(code) + " #" + std::to_string(n));
  } else {
    note("lex " + std::to_string(code));
  }
  return code;
}

void tav_probe_free(char* s) {
  auto it = probe.live.find(s);
  if (it == probe.live.end()) {
    note(s ? "free of a string not handed out" : "free of null");
  } else {
    note("free #" + std::to_string(it->second));
    probe.live.erase(it);
  }
  tv_tokFree(s);
}

}  // namespace tav

namespace drv {

Run run(Driver driver, const std::string& input, Injection inj) {
  // Stray bytes of argument lists are written out by the scanner; keep them out of the way.
  if (!tav::yyout) tav::yyout = std::fopen("/dev/null", "w");
  probe = Probe{};
  probe.driver = driver;
  probe.inj = inj;
  rec::clear();
  // The start of the last event carries over from one parse to the next in the reader; each
  // run starts from the value of a fresh process, so that runs can be compared.
  tav::last_rtp_enum = 0;
  tav::last_rtp_denom = 1;
  Run r;
  r.result = na_parseTAVBufferMode(input.data(), input.size(), 0);
  for (const auto& [s, n] : probe.live) {
    note("leak #" + std::to_string(n));
    tav::tv_tokFree(const_cast<char*>(s));
  }
  note("result " + std::to_string(r.result));
  r.tokens = probe.calls;
  r.trace = std::move(rec::events);
  rec::clear();
  return r;
}

namespace {

std::string printable(const std::string& s) {
  std::string out;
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

std::string difference(const std::string& input, Injection inj) {
  Run b = run(Driver::kBison, input, inj);
  Run d = run(Driver::kDirect, input, inj);
  if (b.trace == d.trace) return {};
  std::size_t i = 0;
  while (i < b.trace.size() && i < d.trace.size() && b.trace[i] == d.trace[i]) ++i;
  std::string where = "input \"" + printable(input) + "\"";
  if (inj.at) where += " with code " + std::to_string(inj.code) + " at call " + std::to_string(inj.at);
  return where + ": line " + std::to_string(i + 1) + " is \"" +
         (i < b.trace.size() ? b.trace[i] : "(end)") + "\" with bison's driver, \"" +
         (i < d.trace.size() ? d.trace[i] : "(end)") + "\" with the direct-coded one";
}

}  // namespace drv
