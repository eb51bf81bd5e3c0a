// test.cpp - the trace driver's application class: one parse of one file.
#include "test.h"

#include <cstdio>

#include "tav/natavro.h"

TestTAVRO_NA* app = nullptr;

void TestTAVRO_NA::readTAV(const char* tavfilename) { (void)na_parseTAVFile(tavfilename); }

void TestTAVRO_NA::beep() { std::printf("BEEP!\n"); }
