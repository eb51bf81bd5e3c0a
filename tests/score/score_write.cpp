// score_write.cpp - the score writers from the command line for the script-driven tests:
// score_write midi|svg|table|json SCRIPT OUT [TITLE] reads an event script (script.h; "-" for
// standard input) and writes the chosen output to OUT ("-" for standard output).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "score/midi.h"
#include "score/stats.h"
#include "score/svg.h"
#include "script.h"

// Turns one event script into one output. The whole script is read into memory, from_script makes
// a Document of it, and the chosen writer fills a string. OUT is opened after that, so a script or
// writer that throws leaves an existing file as it was. The exit status is 2 for a wrong command
// line and 1 for an unreadable script, a thrown exception or an output file that cannot be opened.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: score_write midi|svg|table|json SCRIPT OUT [TITLE]\n";
    return 2;
  }
  std::string kind = argv[1], in = argv[2], outName = argv[3];
  std::string script;
  if (in == "-") {
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream f(in, std::ios::binary);
    if (!f) {
      std::cerr << "score_write: cannot read " << in << "\n";
      return 1;
    }
    script.assign(std::istreambuf_iterator<char>(f), {});
  }
  std::string out;
  try {
    tav::score::Document doc = scoretest::from_script(script);
    // Without TITLE the SCRIPT argument serves as title, "-" included; the midi output takes none.
    std::string title = argc > 4 ? argv[4] : in;
    if (kind == "midi") {
      tav::score::MidiReport r;
      out = tav::score::midi_file(doc, {}, &r);
      // The report goes to standard error, so that with OUT as "-" standard output carries nothing
      // but the MIDI bytes.
      std::cerr << "notes " << r.notes << " zero_length " << r.zero_length << " clamped_keys "
                << r.clamped_keys << " merged_unisons " << r.merged_unisons << " ignored_tags "
                << r.ignored_tags << " before_start " << r.before_start << " beyond_limit "
                << r.beyond_limit << " end_tick " << r.end_tick << "\n";
    } else if (kind == "svg") {
      tav::score::SvgOptions o;
      o.title = title;
      out = tav::score::svg_timeline(doc, o);
    } else if (kind == "table" || kind == "json") {
      tav::score::NamedStats s{title, tav::score::compute_stats(doc)};
      out = kind == "table" ? tav::score::stats_table({s}) : tav::score::stats_json(s);
    } else {
      std::cerr << "score_write: unknown output " << kind << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "score_write: " << e.what() << "\n";
    return 1;
  }
  if (outName == "-") {
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  std::ofstream f(outName, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return f ? 0 : 1;
}
