/* c_values.c - calls of the reader's C interface as a C program may make them: an enumeration
 * parameter takes any int value there. */
#include <tav/reader.h>

const char* tav_test_result_name(int value) { return tav_result_name((tav_result)value); }

const char* tav_test_error_code_name(int value) {
  return tav_error_code_name((tav_error_code)value);
}
