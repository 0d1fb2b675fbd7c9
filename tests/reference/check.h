// A check for code that runs without a test framework, the fuzz targets above all: a broken
// promise is reported with its expression, file and line, and the process aborts, which libFuzzer
// records as a finding with its input.
#ifndef NOLVA_FLEX_TESTS_REFERENCE_CHECK_H
#define NOLVA_FLEX_TESTS_REFERENCE_CHECK_H

namespace nolva_flex::test {

[[noreturn]] void check_failed(const char* expression, const char* file, int line);

}  // namespace nolva_flex::test

#define NOLVA_FLEX_CHECK(expression) \
  ((expression) ? void(0) : ::nolva_flex::test::check_failed(#expression, __FILE__, __LINE__))

#endif  // NOLVA_FLEX_TESTS_REFERENCE_CHECK_H
