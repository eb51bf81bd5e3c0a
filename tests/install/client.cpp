// client.cpp - a C++ client of the installed tavreader, found with find_package(tavreader):
// lists every tag of a notation file with the span it covers, in whole notes.
#include <tav/natavro.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Tag {
  std::string name;  // copied: the reader's string lives only during the callback
  int32_t startN, startD, endN = 0, endD = 0;
};

std::vector<Tag> tags;
std::map<int32_t, std::size_t> byNumber;  // tagno -> index in tags

}  // namespace

extern "C" {

void na_segmInit(void) {}
void na_segmExit(void) {}
void na_seqInit(void) {}
void na_seqExit(void) {}
void na_seqAppendNote(int16_t, int16_t, int16_t, int32_t, int32_t, int16_t, int32_t, int32_t) {}
void na_chordInit(int32_t, int32_t) {}
void na_chordInitVoice(void) {}
void na_seqAppendChord(int16_t, int32_t, int32_t, int16_t, int32_t, int32_t) {}
void na_tagStart(const char* s, int32_t, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  byNumber[tagno] = tags.size();
  tags.push_back(Tag{s, durPosN, durPosD});
}
void na_tagAdd(int32_t, int16_t) {}
void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t, int32_t) {
  Tag& t = tags[byNumber.at(tagno)];
  t.endN = durPosN;
  t.endD = durPosD;
}
int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  std::fprintf(stderr, "%ld:%ld: %s\n", static_cast<long>(lnr), static_cast<long>(cnr), msg);
  return 0;
}
void na_tagIntArg(int32_t) {}
void na_tagFloatArg(double) {}
void na_tagStrArg(const char*) {}

}  // extern "C"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  int16_t result = na_parseTAVFile(argv[1]);
  for (const Tag& t : tags)
    std::printf("%s %ld/%ld..%ld/%ld\n", t.name.c_str(), static_cast<long>(t.startN),
                static_cast<long>(t.startD), static_cast<long>(t.endN), static_cast<long>(t.endD));
  std::printf("result %d\n", result);
  return result == 0 ? 0 : 1;
}
