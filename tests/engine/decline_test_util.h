// Calls decline_words and decline_patronymic on UTF-8 fixtures and hands back its result and flag.
#ifndef NOLVA_FLEX_TESTS_ENGINE_DECLINE_TEST_UTIL_H
#define NOLVA_FLEX_TESTS_ENGINE_DECLINE_TEST_UTIL_H

#include <cstdint>
#include <string>

namespace nolva_flex::test {

struct declension {
  std::string text;  // Windows-1251
  int32_t declined;  // the flag, which starts out as the sentinel below
  bool null_result;
};

constexpr int32_t untouched_flag = -7;

// Declines the Windows-1251 `name` (all of its bytes, as name_len) and frees the result.
declension decline_cp1251(const std::string& name, const char* case_name, int32_t sex,
                          const char* kind, int32_t lang);

// The same for a UTF-8 fixture name.
declension decline(const std::string& utf8_name, const char* case_name, int32_t sex,
                   const char* kind, int32_t lang);

// decline_patronymic on a UTF-8 fixture name, the result freed.
declension decline_patronymic_utf8(const std::string& utf8_name, const char* case_name, int32_t sex,
                                   int32_t lang);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_ENGINE_DECLINE_TEST_UTIL_H
