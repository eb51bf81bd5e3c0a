// natavro.cpp - the client interface's entry points and tag argument getters.
#include "tav/natavro.h"

#include "tavro.h"

namespace {

// One parse at a time: a callback that starts another parse gets -1 and nothing happens.
bool parsing = false;

// One complete parse run: lists built, the parse, lists and buffer released.
template <class Parse>
int16_t parseRun(Parse parse) {
  if (parsing) return -1;
  parsing = true;
  tav::tv_init();
  int16_t result = parse();
  tav::tv_exit();
  parsing = false;
  return result;
}

}  // namespace

extern "C" {

int16_t na_parseTAVFileMode(const char* filename, int16_t mode) {
  return parseRun([&] { return tav::tv_parse(filename, mode); });
}

int16_t na_parseTAVFile(const char* filename) { return na_parseTAVFileMode(filename, 0); }

int16_t na_parseTAVBufferMode(const char* data, size_t length, int16_t mode) {
  return parseRun([&] { return tav::tv_parseBuffer(data, length, mode); });
}

int16_t na_parseTAVBuffer(const char* data, size_t length) {
  return na_parseTAVBufferMode(data, length, 0);
}

char na_getTagArgType(int16_t n) { return tav::tv_getTagArgType(n); }
const char* na_getTagArgName(int16_t n) { return tav::tv_getTagArgName(n); }
int32_t na_getTagArgInt(int16_t n) { return tav::tv_getTagArgInt(n); }
double na_getTagArgFloat(int16_t n) { return tav::tv_getTagArgFloat(n); }
const char* na_getTagArgUnit(int16_t n) { return tav::tv_getTagArgUnit(n); }
const char* na_getTagArgStr(int16_t n) { return tav::tv_getTagArgStr(n); }

}  // extern "C"
