// client.cpp - a C++ client of the installed tavreader, found with find_package(tavreader):
// lists every tag of a notation file with the span it covers, in whole notes.
#include <tav/reader.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Tag {
  std::string name;  // copied: the reader's string lives only during the event
  tav::fraction start, end{0, 0};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::vector<Tag> tags;
  std::map<int32_t, std::size_t> byNumber;  // tagno -> index in tags
  tav::reader reader;
  tav::result result = reader.parse_file(
      argv[1], tav::overload{
                   [&](const tav::tag_start& t) {
                     byNumber[t.tagno] = tags.size();
                     tags.push_back(Tag{std::string(t.name), t.position});
                   },
                   [&](const tav::tag_end& e) { tags[byNumber.at(e.tagno)].end = e.position; },
                   [](const tav::error& e) {
                     std::fprintf(stderr, "%ld:%ld: %.*s\n", static_cast<long>(e.token_line),
                                  static_cast<long>(e.token_column),
                                  static_cast<int>(e.message.size()), e.message.data());
                   },
               });
  for (const Tag& t : tags)
    std::printf("%s %ld/%ld..%ld/%ld\n", t.name.c_str(), static_cast<long>(t.start.num),
                static_cast<long>(t.start.den), static_cast<long>(t.end.num),
                static_cast<long>(t.end.den));
  std::printf("result %d\n", static_cast<int>(result));
  return result == tav::result::ok ? 0 : 1;
}
