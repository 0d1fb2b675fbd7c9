/*
 * Prints the failed expression with its file and line to stderr, then aborts the process.
 */
#include "tests/reference/check.h"

#include <cstdio>
#include <cstdlib>

namespace nolva_flex::test {

[[noreturn]] void check_failed(const char* expression, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, expression);
  std::abort();
}

}  // namespace nolva_flex::test
