// Runs every notation example of a markdown guide through the trace tools and compares the output
// with the trace printed under it.
//
// Usage: check_examples GUIDE TV_NA TAV_DUMP WORKDIR
//
// An example is a fenced block whose info string is "tav", optionally followed by "mode=N".
// The next fenced block, with only blank lines in between, must have the info string "trace"
// and holds the exact expected output. The example's lines, each ending in a line end, are
// written to a file in WORKDIR and read by TV_NA, or by "TAV_DUMP --mode N --format trace"
// when a mode is given. Standard output must equal the trace byte for byte, the error stream
// must be empty and the exit status 0. In an example, the character U+2401 (the visible
// symbol for the control character SOH) stands for the byte 0x01, which cannot be shown in
// the guide itself. An example whose info string is "tav check" is read by "TAV_DUMP --check
// --color=never example.tav" in WORKDIR instead, and the next block, with the info string
// "diagnostics", holds its exact error stream (standard output empty, exit status 1 when there
// is any diagnostic). Every failure names the guide's line of the example; the program exits 1
// if any example failed, if a tav block has no trace, if a trace block belongs to no example,
// or if the guide holds no example at all.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// The visible stand-in for the byte 0x01 in examples, U+2401 in UTF-8.
const std::string kSohSymbol = "\xE2\x90\x81";

const std::string kFence = "```";

struct Example {
  int line = 0;          // line of the opening fence of the tav block, from 1
  std::string mode;      // empty: run tv-na; otherwise the mode for tav-dump
  std::string notation;  // the example's bytes
  std::string trace;     // the expected output
  bool has_trace = false;
  bool check = false;  // run through tav-dump --check; trace is its error stream
};

struct Guide {
  std::vector<Example> examples;
  std::vector<std::string> problems;  // structural faults, each naming its line
};

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> split_words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool is_blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Reads the guide and collects its examples and the trace block that follows each.
Guide read_guide(const std::string& path, const std::vector<std::string>& lines) {
  Guide guide;
  auto where = [&](int line) { return path + ":" + std::to_string(line) + ": "; };
  const size_t kNone = static_cast<size_t>(-1);
  size_t waiting = kNone;  // index of a tav block that still needs its trace block
  auto no_trace = [&]() {
    guide.problems.push_back(where(guide.examples[waiting].line) +
                             "example has no trace block after it");
    waiting = kNone;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!starts_with(line, kFence)) {
      if (waiting != kNone && !is_blank(line)) no_trace();
      continue;
    }
    const int open_line = static_cast<int>(i) + 1;
    const std::vector<std::string> info = split_words(line.substr(kFence.size()));
    std::string body;
    size_t j = i + 1;
    for (; j < lines.size() && lines[j] != kFence; ++j) body += lines[j] + "\n";
    if (j == lines.size()) {
      guide.problems.push_back(where(open_line) + "fenced block is not closed");
      break;
    }
    i = j;
    const std::string kind = info.empty() ? "" : info[0];
    if (waiting != kNone && kind != "trace" && kind != "diagnostics") no_trace();
    if (kind == "tav") {
      Example ex;
      ex.line = open_line;
      ex.notation = replace_all(body, kSohSymbol, "\x01");
      for (size_t k = 1; k < info.size(); ++k) {
        if (info[k] == "check") {
          ex.check = true;
          continue;
        }
        if (starts_with(info[k], "mode=") && info[k].size() > 5 &&
            info[k].find_first_not_of("-0123456789", 5) == std::string::npos) {
          ex.mode = info[k].substr(5);
        } else {
          guide.problems.push_back(where(open_line) + "unknown word \"" + info[k] + "\" after tav");
        }
      }
      guide.examples.push_back(ex);
      waiting = guide.examples.size() - 1;
    } else if (kind == "trace" || kind == "diagnostics") {
      if (waiting == kNone || guide.examples[waiting].check != (kind == "diagnostics")) {
        guide.problems.push_back(where(open_line) + "trace block follows no example");
      } else {
        guide.examples[waiting].trace = body;
        guide.examples[waiting].has_trace = true;
        waiting = kNone;
      }
    }
  }
  if (waiting != kNone) no_trace();
  return guide;
}

std::string shell_quote(const std::string& s) { return "'" + replace_all(s, "'", "'\\''") + "'"; }

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : s) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Tells where expected and actual output part, and shows the actual output in full.
std::string describe_difference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> e = split_lines(expected), a = split_lines(actual);
  size_t k = 0;
  while (k < e.size() && k < a.size() && e[k] == a[k]) ++k;
  std::string d =
      "output differs from the trace block, first in output line " + std::to_string(k + 1) + "\n" +
      "    expected: " + (k < e.size() ? e[k] : "(no more lines)") + "\n" +
      "    actual:   " + (k < a.size() ? a[k] : "(no more lines)") + "\n" + "  actual output:\n";
  for (const std::string& line : a) d += "    | " + line + "\n";
  if (!actual.empty() && actual.back() != '\n') d += "    (no line end at the end)\n";
  return d;
}

// Runs one example; returns an empty string when it passes, otherwise what went wrong.
std::string run_check(const Example& ex, const std::string& tav_dump, const std::string& workdir) {
  const std::string input = workdir + "/example.tav", out = workdir + "/example.out",
                    err = workdir + "/example.err";
  if (!write_file(input, ex.notation)) return "cannot write " + input;
  std::string command = "cd " + shell_quote(workdir) + " && " + shell_quote(tav_dump) +
                        " --check --color=never example.tav >" + shell_quote(out) + " 2>" +
                        shell_quote(err);
  const int status = std::system(command.c_str());
  std::string actual, errors;
  if (!read_file(out, actual) || !read_file(err, errors))
    return "cannot read the output of " + command;
  const int want = ex.trace.empty() ? 0 : 1;
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != want) {
    return "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
           " from " + command;
  }
  if (!actual.empty()) return "standard output not empty: " + actual;
  if (errors != ex.trace) return describe_difference(ex.trace, errors);
  return "";
}

std::string run_example(const Example& ex, const std::string& tv_na, const std::string& tav_dump,
                        const std::string& workdir) {
  if (ex.check) return run_check(ex, tav_dump, workdir);
  const std::string base = workdir + "/example-" + std::to_string(ex.line);
  const std::string input = base + ".tav", out = base + ".out", err = base + ".err";
  if (!write_file(input, ex.notation)) return "cannot write " + input;
  std::string command = ex.mode.empty()
                            ? shell_quote(tv_na)
                            : shell_quote(tav_dump) + " --mode " + ex.mode + " --format trace";
  command += " " + shell_quote(input) + " >" + shell_quote(out) + " 2>" + shell_quote(err);
  const int status = std::system(command.c_str());
  std::string actual, errors;
  if (!read_file(out, actual) || !read_file(err, errors))
    return "cannot read the output of " + command;
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
           " from " + command;
  }
  if (!errors.empty()) return "error stream not empty: " + errors;
  if (actual != ex.trace) return describe_difference(ex.trace, actual);
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: check_examples GUIDE TV_NA TAV_DUMP WORKDIR\n";
    return 2;
  }
  const std::string guide_path = argv[1], tv_na = argv[2], tav_dump = argv[3], workdir = argv[4];
  std::string text;
  if (!read_file(guide_path, text)) {
    std::cerr << "cannot read " << guide_path << "\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(workdir, ec);
  if (ec) {
    std::cerr << "cannot create " << workdir << ": " << ec.message() << "\n";
    return 2;
  }

  const Guide guide = read_guide(guide_path, split_lines(text));
  int failed = 0;
  for (const std::string& p : guide.problems) std::cout << p << "\n";
  for (const Example& ex : guide.examples) {
    if (!ex.has_trace) continue;  // already reported
    const std::string fault = run_example(ex, tv_na, tav_dump, workdir);
    if (!fault.empty()) {
      std::cout << guide_path << ":" << ex.line << ": " << fault;
      if (fault.back() != '\n') std::cout << "\n";
      ++failed;
    }
  }
  std::cout << guide.examples.size() << " examples, " << failed << " failed, "
            << guide.problems.size() << " problems in the guide's layout\n";
  if (guide.examples.empty()) std::cout << "no examples found\n";
  return (failed || !guide.problems.empty() || guide.examples.empty()) ? 1 : 0;
}
