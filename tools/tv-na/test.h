// test.h - the trace driver's application class.
#ifndef TAV_TEST_H
#define TAV_TEST_H

class TestTAVRO_NA {
 public:
  // Parses one notation file in mode 0; the callbacks print its trace.
  void readTAV(const char* tavfilename);
  void beep();
};

extern TestTAVRO_NA* app;  // the one application object, alive until the process ends

#endif  // TAV_TEST_H
