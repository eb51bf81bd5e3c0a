// spans_test.cpp - the spans of events: a table of inputs with what lies between their tokens
// and the span of every event, the same spans however a stream cuts the input, and every
// span's bytes against the event it belongs to, over generated files of several sizes.
#include <gtest/gtest.h>
#include <tav/reader.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "stream_check.h"

namespace {

// One event as the handlers saw it, with its span.
struct Seen {
  char kind = 0;  // as in stream_check.h: I X q Q n c v C t a e E s
  tav_span span{};
  tav_note note{};
  std::string name;  // a tag's name; the stray bytes
  int32_t number = 0, tagno = 0, nargs = 0;
};

struct Log {
  tav_reader* R = nullptr;
  std::vector<Seen> events;
  Seen& add(char kind) {
    Seen s;
    s.kind = kind;
    s.span = tav_reader_span(R);
    events.push_back(s);
    return events.back();
  }
};

Log& logOf(void* u) { return *static_cast<Log*>(u); }

tav_handlers recording() {
  tav_handlers h = TAV_HANDLERS_INIT;
  h.segment_begin = [](void* u) { return logOf(u).add('I'), TAV_CONTINUE; };
  h.segment_end = [](void* u) { return logOf(u).add('X'), TAV_CONTINUE; };
  h.sequence_begin = [](void* u) { return logOf(u).add('q'), TAV_CONTINUE; };
  h.sequence_end = [](void* u) { return logOf(u).add('Q'), TAV_CONTINUE; };
  h.note = [](void* u, const tav_note* n) { return logOf(u).add('n').note = *n, TAV_CONTINUE; };
  h.chord_begin = [](void* u, tav_frac) { return logOf(u).add('c'), TAV_CONTINUE; };
  h.chord_voice = [](void* u) { return logOf(u).add('v'), TAV_CONTINUE; };
  h.chord_end = [](void* u, const tav_chord*) { return logOf(u).add('C'), TAV_CONTINUE; };
  h.tag_start = [](void* u, const tav_tag* t) {
    Seen& s = logOf(u).add('t');
    s.name = t->name;
    s.number = t->number;
    s.tagno = t->tagno;
    return TAV_CONTINUE;
  };
  h.tag_add = [](void* u, int32_t tagno, const tav_arg*, int16_t nargs) {
    Seen& s = logOf(u).add('a');
    s.tagno = tagno;
    s.nargs = nargs;
    return TAV_CONTINUE;
  };
  h.tag_end = [](void* u, const tav_tag_end* e) {
    logOf(u).add('e').tagno = e->tagno;
    return TAV_CONTINUE;
  };
  h.error = [](void* u, const tav_error*) { return logOf(u).add('E'), TAV_CONTINUE; };
  h.stray = [](void* u, const char* b, size_t n) {
    logOf(u).add('s').name.assign(b, n);
    return TAV_CONTINUE;
  };
  return h;
}

// Stray bytes come in runs as the buffer holds them, so a stream cuts them where its pieces
// end: runs that follow one another on a line are taken as one.
std::vector<Seen> strayRunsJoined(std::vector<Seen> events) {
  std::vector<Seen> out;
  for (Seen& e : events) {
    if (e.kind == 's' && !out.empty() && out.back().kind == 's' &&
        out.back().span.offset + out.back().span.length == e.span.offset &&
        out.back().span.line == e.span.line) {
      out.back().span.length += e.span.length;
      out.back().name += e.name;
      continue;
    }
    out.push_back(std::move(e));
  }
  return out;
}

// The events of a parse of the whole input at once, or of a stream that delivers it in
// pieces of the given sizes, used in turn.
std::vector<Seen> parse(const std::string& input, std::vector<size_t> pieces = {}) {
  Log log;
  log.R = tav_reader_create();
  tav_handlers h = recording();
  tav_reader_set_handlers(log.R, &h, &log);
  if (pieces.empty()) {
    tav_parse_buffer(log.R, input.data(), input.size(), 0);
  } else {
    struct Feed {
      const std::string* in;
      std::vector<size_t> pieces;
      size_t at = 0, turn = 0;
    } feed{&input, pieces};
    auto read = [](void* u, char* buf, size_t size) -> ptrdiff_t {
      Feed& f = *static_cast<Feed*>(u);
      size_t n = f.pieces[f.turn++ % f.pieces.size()];
      n = std::min({n, size, f.in->size() - f.at});
      std::memcpy(buf, f.in->data() + f.at, n);
      f.at += n;
      return static_cast<ptrdiff_t>(n);
    };
    tav_parse_stream(log.R, read, &feed, 0);
  }
  tav_reader_destroy(log.R);
  return strayRunsJoined(std::move(log.events));
}

std::string describe(const Seen& e, const std::string& text) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%c at %lld+%lld (%lld:%lld) ", e.kind,
                static_cast<long long>(e.span.offset), static_cast<long long>(e.span.length),
                static_cast<long long>(e.span.line), static_cast<long long>(e.span.column));
  std::string s = buf;
  if (e.span.offset >= 0 && static_cast<size_t>(e.span.offset) <= text.size())
    s += "\"" +
         text.substr(static_cast<size_t>(e.span.offset), 60)
             .substr(0, static_cast<size_t>(e.span.length)) +
         "\"";
  return s;
}

// The line and column of every span, counted afresh from the bytes before it.
void expectLinesAndColumns(const std::vector<Seen>& events, const std::string& text,
                           const std::string& what) {
  std::vector<int64_t> starts{0};  // where each line starts
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(static_cast<int64_t>(i + 1));
  for (const Seen& e : events) {
    if (e.span.line == 0) continue;  // an error with no place (none here)
    ASSERT_GE(e.span.offset, 0) << what;
    ASSERT_LE(static_cast<size_t>(e.span.offset + e.span.length), text.size())
        << what << ": " << describe(e, text);
    auto next = std::upper_bound(starts.begin(), starts.end(), e.span.offset);
    int64_t line = next - starts.begin();
    int64_t column = e.span.offset - next[-1] + 1;
    EXPECT_EQ(e.span.line, line) << what << ": " << describe(e, text);
    EXPECT_EQ(e.span.column, column) << what << ": " << describe(e, text);
  }
}

// --- What a span's bytes must be for its event ------------------------------------------------

// The bytes of a span with what lies between tokens taken out: blanks, line ends, block and
// line comments, and the bytes no token of a note or tag head takes.
std::string tokensOf(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "(*") == 0) {
      int depth = 0;
      do {
        if (s.compare(i, 2, "(*") == 0) ++depth, i += 2;
        else if (s.compare(i, 2, "*)") == 0) --depth, i += 2;
        else ++i;
      } while (depth > 0 && i < s.size());
    } else if (s[i] == '%') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else {
      unsigned char c = static_cast<unsigned char>(s[i++]);
      if (std::strchr("#&+-*/.<>:\\|_", c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
          (c >= 'A' && c <= 'Z' && !out.empty() && out.find('\\') != std::string::npos))
        out += static_cast<char>(c);
    }
  }
  return out;
}

// A number as the reader takes it: modulo 2^32.
int32_t num32(const std::string& digits) {
  uint32_t v = 0;
  for (char c : digits) v = v * 10u + static_cast<uint32_t>(c - '0');
  return static_cast<int32_t>(v);
}

int32_t pitchOf(const std::string& name) {
  static const struct {
    const char* name;
    int pc;
  } kNames[] = {{"c", 0},     {"cis", 1},   {"d", 2},   {"dis", 3}, {"e", 4},    {"f", 5},
                {"fis", 6},   {"g", 7},     {"gis", 8}, {"a", 9},   {"ais", 10}, {"h", 11},
                {"b", 11},    {"do", 0},    {"re", 2},  {"mi", 4},  {"fa", 5},   {"so", 7},
                {"sol", 7},   {"la", 9},    {"si", 11}, {"ti", 11}, {"ut", 0},   {"_", -1},
                {"rest", -1}, {"empty", -2}};
  for (const auto& n : kNames)
    if (name == n.name) return n.pc;
  return TAV_PC_REST;  // an unknown name is reported as a rest
}

// Checks each event's span against what the event is, and the spans against each other: a
// note's span holds its name, accidentals, octave, duration and dots as reported; a tag's
// its name and number, then through its arguments' ">"; a range's end is its ")"; chords,
// sequences and the segment run from their opening to their closing bracket and hold what
// they hold; stray bytes are their bytes.
void expectSpansFitEvents(const std::vector<Seen>& events, const std::string& text,
                          const std::string& what) {
  static const std::regex kNote(
      R"(^([a-z_]+)(<\d+>)?([#&]*)(([+-]?)(\d+))?(\*(\d+)(ms|s)?)?(/(\d+))?(\.{0,2})$)");
  static const std::regex kHead(R"(^(\\[A-Za-z_$][A-Za-z0-9_]*|\|)(:(\d+))?$)");
  // The sequences and chords begun and not ended: where their events start in the list.
  std::vector<size_t> open;
  std::vector<std::pair<int32_t, tav_span>> heads;  // tag number, span of its start
  tav_span segment{};
  auto bytes = [&](const tav_span& s) {
    return text.substr(static_cast<size_t>(s.offset), static_cast<size_t>(s.length));
  };
  auto within = [](const tav_span& in, const tav_span& s) {
    return s.offset >= in.offset && s.offset + s.length <= in.offset + in.length;
  };
  const tav_span* prevNote = nullptr;
  // A sequence or chord that ends holds the notes and tags reported since it began.
  auto closes = [&](const Seen& end, const std::string& at) {
    const Seen& begin = events[open.back()];
    EXPECT_EQ(end.span.offset, begin.span.offset) << at;
    for (size_t i = open.back() + 1; &events[i] != &end; ++i)
      if (std::strchr("ntae", events[i].kind)) {
        EXPECT_TRUE(within(end.span, events[i].span)) << at << " and " << describe(events[i], text);
      }
    open.pop_back();
  };
  for (const Seen& e : events) {
    size_t index = static_cast<size_t>(&e - events.data());
    std::string b = bytes(e.span), at = what + ": " + describe(e, text);
    switch (e.kind) {
      case 'I':
        segment = e.span;
        EXPECT_TRUE(b == "{" || b == "[") << at;
        break;
      case 'X':
        EXPECT_EQ(e.span.offset, segment.offset) << at;
        EXPECT_TRUE(b.back() == '}' || b.back() == ']') << at;
        break;
      case 'q':
        EXPECT_EQ(b, "[") << at;
        open.push_back(index);
        break;
      case 'Q':
        ASSERT_FALSE(open.empty()) << at;
        EXPECT_EQ(b.back(), ']') << at;
        closes(e, at);
        break;
      case 'c':
        EXPECT_EQ(b, "{") << at;
        open.push_back(index);
        break;
      case 'v':
        ASSERT_FALSE(open.empty()) << at;
        EXPECT_EQ(e.span.offset, events[open.back()].span.offset) << at;
        EXPECT_TRUE(b.back() == '{' || b.back() == ',') << at;
        break;
      case 'C':
        ASSERT_FALSE(open.empty()) << at;
        EXPECT_EQ(b.back(), '}') << at;
        closes(e, at);
        break;
      case 'n': {
        std::smatch m;
        std::string t = tokensOf(b);
        ASSERT_TRUE(std::regex_match(t, m, kNote)) << at << " as tokens \"" << t << "\"";
        EXPECT_EQ(pitchOf(m[1]), e.note.pitch_class) << at;
        int acc = 0;
        for (char c : m[3].str()) acc += c == '#' ? 1 : -1;
        EXPECT_EQ(acc, e.note.accidentals) << at;
        if (m[4].matched) {
          uint32_t v = static_cast<uint32_t>(num32(m[6]));
          EXPECT_EQ(static_cast<int16_t>(m[5] == "-" ? 0u - v : v), e.note.octave) << at;
        }
        if (m[9].matched) {
          EXPECT_EQ(e.note.absolute, 1) << at;
          EXPECT_EQ(e.note.duration.num, static_cast<int32_t>(static_cast<uint32_t>(num32(m[8])) *
                                                              (m[9] == "s" ? 1000u : 1u)))
              << at;
        } else if (m[7].matched) {
          EXPECT_EQ(e.note.duration.num, num32(m[8])) << at;
        }
        if (m[10].matched) {
          EXPECT_EQ(e.note.duration.den, num32(m[11])) << at;
        }
        if (m[10].matched || m[7].matched) {
          EXPECT_EQ(e.note.dots, m[12].length()) << at;
        }
        if (prevNote) {
          EXPECT_GE(e.span.offset, prevNote->offset + prevNote->length) << at;
        }
        prevNote = &e.span;
        break;
      }
      case 't': {
        std::smatch m;
        std::string t = tokensOf(b);
        ASSERT_TRUE(std::regex_match(t, m, kHead)) << at << " as tokens \"" << t << "\"";
        EXPECT_EQ(m[1] == "|" ? std::string("\\bar") : m[1].str(), e.name) << at;
        EXPECT_EQ(m[2].matched ? num32(m[3]) : 0, e.number) << at;
        heads.emplace_back(e.tagno, e.span);
        break;
      }
      case 'a':
      case 'e': {
        tav_span head{};
        for (auto it = heads.rbegin(); it != heads.rend(); ++it)
          if (it->first == e.tagno) {
            head = it->second;
            break;
          }
        ASSERT_NE(head.length, 0) << at << ": no tag_start " << e.tagno;
        if (e.kind == 'e' && b == ")") break;  // the end of a range
        EXPECT_EQ(e.span.offset, head.offset) << at;
        EXPECT_TRUE(e.span.length == head.length || b.back() == '>') << at;
        if (e.kind == 'a' && e.nargs > 0) {
          EXPECT_EQ(b.back(), '>') << at;
        }
        break;
      }
      case 's': EXPECT_EQ(b, e.name) << at; break;
      default: break;
    }
  }
}

// --- The table --------------------------------------------------------------------------------

// An event expected: its kind, and its span as the bytes it covers, found where they first
// follow the context written before them.
struct Expected {
  char kind;
  const char* span;
  const char* before = "";
};

struct Case {
  const char* what;
  std::string input;
  std::vector<Expected> events;
};

std::vector<Case> tableCases() {
  return {
      {"an unknown character between notes",
       "[ c d ? e ]",
       {{'I', "["},
        {'q', "["},
        {'n', "c"},
        {'E', "?"},
        {'n', "d"},
        {'n', "e"},
        {'Q', "[ c d ? e ]"},
        {'X', "[ c d ? e ]"}}},
      {"unknown characters inside a note and before its name",
       "[ X c @ 4 A d ]",
       {{'I', "["},
        {'q', "["},
        {'E', "X"},
        {'E', "@"},
        {'E', "A"},
        {'n', "c @ 4"},
        {'n', "d"},
        {'Q', "[ X c @ 4 A d ]"},
        {'X', "[ X c @ 4 A d ]"}}},
      {"every part of a note, and the last token read being the note's own",
       "[c#4*3/8.. d&&-1/16 e*500ms f<2>. g+2*3s a. ]",
       {{'I', "["},
        {'q', "["},
        {'n', "c#4*3/8.."},
        {'n', "d&&-1/16"},
        {'n', "e*500ms"},
        {'n', "f<2>."},
        {'n', "g+2*3s"},
        {'n', "a."},
        {'Q', "[c#4*3/8.. d&&-1/16 e*500ms f<2>. g+2*3s a. ]"},
        {'X', "[c#4*3/8.. d&&-1/16 e*500ms f<2>. g+2*3s a. ]"}}},
      {"comments, line comments and line ends between the tokens of a note",
       "[ c (* (* x *) y *) # % z\n\n 4 / (*)*) 8 . \n . d ]",
       {{'I', "["},
        {'q', "["},
        {'n', "c (* (* x *) y *) # % z\n\n 4 / (*)*) 8 . \n ."},
        {'n', "d"},
        {'Q', "[ c (* (* x *) y *) # % z\n\n 4 / (*)*) 8 . \n . d ]"},
        {'X', "[ c (* (* x *) y *) # % z\n\n 4 / (*)*) 8 . \n . d ]"}}},
      {"a note ending a line, the next one starting one after a comment",
       "{\n[ c4\n(* a\nb *) d\n]\n}",
       {{'I', "{"},
        {'q', "["},
        {'n', "c4"},
        {'n', "d"},
        {'Q', "[ c4\n(* a\nb *) d\n]"},
        {'X', "{\n[ c4\n(* a\nb *) d\n]\n}"}}},
      {"tags: arguments, ranges, bar lines, numbers, one after the other",
       "[ \\clef<\"treble\"> c \\slur(d e) | \\a:3 \\b f ]",
       {{'I', "["},
        {'q', "["},
        {'t', "\\clef"},
        {'a', "\\clef<\"treble\">"},
        {'e', "\\clef<\"treble\">"},
        {'n', "c", "> "},
        {'t', "\\slur"},
        {'a', "\\slur"},
        {'n', "d"},
        {'n', "e", "d "},
        {'e', ")"},
        {'t', "|"},
        {'a', "|"},
        {'e', "|"},
        {'t', "\\a:3"},
        {'a', "\\a:3"},
        {'e', "\\a:3"},
        {'t', "\\b"},
        {'a', "\\b"},
        {'e', "\\b"},
        {'n', "f", "b "},
        {'Q', "[ \\clef<\"treble\"> c \\slur(d e) | \\a:3 \\b f ]"},
        {'X', "[ \\clef<\"treble\"> c \\slur(d e) | \\a:3 \\b f ]"}}},
      {"one line end before each token that ends an event, and before a bar line",
       "[ c\nd\n\\t<1>\n| e\n]",
       {{'I', "["},
        {'q', "["},
        {'n', "c"},
        {'n', "d"},
        {'t', "\\t"},
        {'a', "\\t<1>"},
        {'e', "\\t<1>"},
        {'t', "|"},
        {'a', "|"},
        {'e', "|"},
        {'n', "e"},
        {'Q', "[ c\nd\n\\t<1>\n| e\n]"},
        {'X', "[ c\nd\n\\t<1>\n| e\n]"}}},
      {"a tag's parts apart, with comments, line ends and stray bytes",
       "[ \\t (* x *) : % y\n 7 < 1 ;, x=2,\n\"s\" > (c)]",
       {{'I', "["},
        {'q', "["},
        {'t', "\\t (* x *) : % y\n 7"},
        {'s', ";"},
        {'a', "\\t (* x *) : % y\n 7 < 1 ;, x=2,\n\"s\" >"},
        {'n', "c", "("},
        {'e', ")", "c"},
        {'Q', "[ \\t (* x *) : % y\n 7 < 1 ;, x=2,\n\"s\" > (c)]"},
        {'X', "[ \\t (* x *) : % y\n 7 < 1 ;, x=2,\n\"s\" > (c)]"}}},
      {"a string argument that holds line ends, and the note after it",
       "[ \\text<\"a\nb\n\"> c ]",
       {{'I', "["},
        {'q', "["},
        {'t', "\\text"},
        {'a', "\\text<\"a\nb\n\">"},
        {'e', "\\text<\"a\nb\n\">"},
        {'n', "c"},
        {'Q', "[ \\text<\"a\nb\n\"> c ]"},
        {'X', "[ \\text<\"a\nb\n\"> c ]"}}},
      {"ranges within ranges, ends one after the other",
       "[\\a(\\b(c)\\d(e))]",
       {{'I', "["},
        {'q', "["},
        {'t', "\\a"},
        {'a', "\\a"},
        {'t', "\\b"},
        {'a', "\\b"},
        {'n', "c"},
        {'e', ")", "c"},
        {'t', "\\d"},
        {'a', "\\d"},
        {'n', "e"},
        {'e', ")", "e"},
        {'e', ")", "e)"},
        {'Q', "[\\a(\\b(c)\\d(e))]"},
        {'X', "[\\a(\\b(c)\\d(e))]"}}},
      {"chords: voices, tags on a voice, a chord of one voice",
       "[ {c, e/8 \\acc} {(* } *) d} ]",
       {{'I', "["},
        {'q', "["},
        {'c', "{"},
        {'v', "{"},
        {'n', "c"},
        {'v', "{c,"},
        {'n', "e/8"},
        {'t', "\\acc"},
        {'a', "\\acc"},
        {'e', "\\acc"},
        {'C', "{c, e/8 \\acc}"},
        {'c', "{", "} "},
        {'v', "{", "} "},
        {'n', "d"},
        {'C', "{(* } *) d}"},
        {'Q', "[ {c, e/8 \\acc} {(* } *) d} ]"},
        {'X', "[ {c, e/8 \\acc} {(* } *) d} ]"}}},
      {"a braced segment of sequences, with what lies between them",
       "(* a *) { [c] , % b\n [ _ empty ] }",
       {{'I', "{"},
        {'q', "["},
        {'n', "c"},
        {'Q', "[c]"},
        {'q', "[", "% b\n "},
        {'n', "_"},
        {'n', "empty"},
        {'Q', "[ _ empty ]"},
        {'X', "{ [c] , % b\n [ _ empty ] }"}}},
      {"tabs, a control byte, bytes beyond ASCII and carriage returns",
       "[\tc\x01\t\xC3\xA9 d\r\n\re ]",
       {{'I', "["},
        {'q', "["},
        {'E', "\x01"},
        {'E', "\xC3"},
        {'E', "\xA9"},
        {'n', "c"},
        {'n', "d"},
        {'n', "e"},
        {'Q', "[\tc\x01\t\xC3\xA9 d\ne ]"},
        {'X', "[\tc\x01\t\xC3\xA9 d\ne ]"}}},
      {"an unknown note name and the note after it",
       "[ bes c ]",
       {{'I', "["},
        {'q', "["},
        {'E', "bes"},
        {'n', "bes"},
        {'n', "c"},
        {'Q', "[ bes c ]"},
        {'X', "[ bes c ]"}}},
      {"an absolute duration right before a name",
       "[c*5msd*2se]",
       {{'I', "["},
        {'q', "["},
        {'n', "c*5ms"},
        {'n', "d*2s"},
        {'n', "e"},
        {'Q', "[c*5msd*2se]"},
        {'X', "[c*5msd*2se]"}}},
      {"a syntax error after a note: the note, then the error",
       "[ c4 , d ]",
       {{'I', "["}, {'q', "["}, {'n', "c4"}, {'E', ","}}},
  };
}

TEST(Spans, TableOfInputs) {
  for (const Case& c : tableCases()) {
    std::string text = check::textMode(c.input);
    std::vector<Seen> got = parse(c.input);
    std::string listing;
    for (const Seen& e : got) listing += "  " + describe(e, text) + "\n";
    ASSERT_EQ(got.size(), c.events.size()) << c.what << ":\n" << listing;
    for (size_t i = 0; i < got.size(); ++i) {
      const Expected& x = c.events[i];
      std::string pattern = std::string(x.before) + x.span;
      size_t at = text.find(pattern);
      ASSERT_NE(at, std::string::npos) << c.what << ": the table's " << pattern;
      at += std::strlen(x.before);
      EXPECT_EQ(got[i].kind, x.kind) << c.what << ", event " << i << ":\n" << listing;
      EXPECT_EQ(got[i].span.offset, static_cast<int64_t>(at))
          << c.what << ", event " << i << " (" << x.span << "):\n"
          << listing;
      EXPECT_EQ(got[i].span.length, static_cast<int64_t>(std::strlen(x.span)))
          << c.what << ", event " << i << " (" << x.span << "):\n"
          << listing;
    }
    expectLinesAndColumns(got, text, c.what);
    expectSpansFitEvents(got, text, c.what);
    // The same through a stream of single bytes.
    std::vector<Seen> bytewise = parse(c.input, {1});
    ASSERT_EQ(bytewise.size(), got.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(std::memcmp(&bytewise[i].span, &got[i].span, sizeof(tav_span)), 0)
          << c.what << ", byte by byte: " << describe(bytewise[i], text) << " against "
          << describe(got[i], text);
  }
}

// --- Far apart: what an event covers read in several blocks ------------------------------------

// Inputs whose events cover more than a read block, or begin in one block and are reported
// in another: long comments inside notes and tags, long strings, long lines, many line
// ends. Each is checked as the generated files are, and a few of their spans exactly.
TEST(Spans, EventsAcrossReadBlocks) {
  const std::string pad(20000, 'x'), dots(9000, '.');
  struct Far {
    const char* what;
    std::string input;
    char kind;         // an event to check exactly: the first of this kind...
    std::string span;  // ...covers these bytes
    std::string before;
  } cases[] = {
      {"a comment of 20000 bytes inside a note", "[ c (*" + pad + "*) 4 d ]", 'n',
       "c (*" + pad + "*) 4", "[ "},
      {"a note at the end of a line of 20000 bytes", "[ (*" + pad + "*) c\n\n d ]", 'n', "c",
       pad + "*) "},
      {"a note 20000 line ends after a long line",
       "[ %" + pad + "\n c" + std::string(20000, '\n') + "4 d ]", 'n',
       "c" + std::string(20000, '\n') + "4", "\n "},
      {"a tag whose string argument is 12000 bytes",
       "[ \\text<\"" + pad.substr(0, 12000) + "\"> c ]", 'a',
       "\\text<\"" + pad.substr(0, 12000) + "\">", "[ "},
      {"a tag with a comment of 20000 bytes before its number", "[ \\s: (*" + pad + "*) 2 c ]", 't',
       "\\s: (*" + pad + "*) 2", "[ "},
      {"a chord that holds 20000 bytes", "[ {c, (*" + pad + "*) e} ]", 'C',
       "{c, (*" + pad + "*) e}", "[ "},
      {"a range that holds 20000 bytes", "[ \\a(c (*" + pad + "*) )d ]", 'e', ")", "*) "},
      {"many dots of stray bytes in an argument list", "[ \\t<" + dots + "1> c ]", 'a',
       "\\t<" + dots + "1>", "[ "},
      {"two notes 20000 line comments apart",
       "{ [ c" + std::string(2000, '%') + "\n" + std::string(20000, '\n') + " d ] }", 'Q',
       "[ c" + std::string(2000, '%') + "\n" + std::string(20000, '\n') + " d ]", "{ "},
  };
  for (const Far& c : cases) {
    std::string text = check::textMode(c.input);
    std::vector<Seen> got = parse(c.input);
    expectLinesAndColumns(got, text, c.what);
    expectSpansFitEvents(got, text, c.what);
    bool found = false;
    for (const Seen& e : got) {
      if (e.kind != c.kind) continue;
      size_t at = text.find(c.before + c.span) + c.before.size();
      EXPECT_EQ(e.span.offset, static_cast<int64_t>(at)) << c.what << ": " << describe(e, text);
      EXPECT_EQ(e.span.length, static_cast<int64_t>(c.span.size())) << c.what;
      found = true;
      break;
    }
    EXPECT_TRUE(found) << c.what;
    for (size_t piece : {size_t{1}, size_t{8191}, size_t{4099}}) {
      std::vector<Seen> cut = parse(c.input, {piece});
      ASSERT_EQ(cut.size(), got.size()) << c.what;
      for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(std::memcmp(&cut[i].span, &got[i].span, sizeof(tav_span)), 0)
            << c.what << ", pieces of " << piece << ": " << describe(cut[i], text) << " against "
            << describe(got[i], text);
    }
  }
}

// --- Generated files --------------------------------------------------------------------------

std::string generated(const std::string& args) {
  std::string cmd = std::string(TAV_GEN_PATH) + " " + args;
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// Generated files of several sizes and shapes, read whole and through streams cut into
// pieces of one byte and of odd sizes: the same events with the same spans, and every span
// the bytes of its event.
TEST(Spans, GeneratedFilesWholeAndInPieces) {
  struct File {
    const char* args;
    std::vector<std::vector<size_t>> cuts;
  } files[] = {
      {"1K 1", {{1}, {7}, {3, 5, 8191}}},           {"15K 1", {{1}, {8193}, {4095, 13}}},
      {"40K 2", {{1}, {8191}, {1000, 7, 9001}}},    {"300K 3", {{8191}, {12345}, {3, 9000}}},
      {"--shape comments 60K 1", {{1}, {8191}}},    {"--shape strings 60K 1", {{1}, {8193}}},
      {"--shape lineends 30K 1", {{1}, {8191}}},    {"--shape crlf 30K 1", {{1}, {8191}}},
      {"--shape realargs 40K 1", {{1}, {8193}}},    {"--shape nested 30K 1", {{1}, {8191}}},
      {"--shape tagargs 30K 1", {{1}, {8191}}},     {"--shape bigchord 40K 1", {{8191}}},
      {"--shape longnumbers 30K 1", {{1}, {8191}}},
  };
  for (const File& f : files) {
    std::string input = generated(f.args);
    ASSERT_GT(input.size(), 500u) << f.args;
    std::string text = check::textMode(input);
    std::vector<Seen> whole = parse(input);
    ASSERT_GT(whole.size(), 10u) << f.args;
    for (const Seen& e : whole) ASSERT_NE(e.kind, 'E') << f.args << ": " << describe(e, text);
    expectLinesAndColumns(whole, text, f.args);
    expectSpansFitEvents(whole, text, f.args);
    for (const auto& cut : f.cuts) {
      std::vector<Seen> got = parse(input, cut);
      ASSERT_EQ(got.size(), whole.size()) << f.args;
      for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(std::memcmp(&got[i].span, &whole[i].span, sizeof(tav_span)), 0)
            << f.args << ", pieces of " << cut[0] << "...: " << describe(got[i], text)
            << " against " << describe(whole[i], text);
    }
  }
}

}  // namespace
