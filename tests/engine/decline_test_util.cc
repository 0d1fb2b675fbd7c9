/*
 * Each helper presets the flag, passes the name's bytes and size to the engine, and gives the
 * result to taken, which copies it into a declension before freeing it. decline only converts its
 * UTF-8 name and goes on through decline_cp1251; the patronymic helper calls the engine itself.
 */
#include "tests/engine/decline_test_util.h"

#include <cstdlib>

#include "engine/nolva_flex.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {

namespace {

// Takes over a result of the engine and frees it.
declension taken(char* result, int32_t declined) {
  declension out{{}, declined, result == nullptr};
  // Copies up to the first NUL; a null result leaves text empty and is told from an empty answer
  // by null_result.
  if (result != nullptr) out.text = result;
  std::free(result);
  return out;
}

}  // namespace

declension decline_cp1251(const std::string& name, const char* case_name, int32_t sex,
                          const char* kind, int32_t lang) {
  int32_t declined = untouched_flag;
  char* result = decline_words(name.c_str(), static_cast<int32_t>(name.size()), case_name, sex,
                               kind, lang, &declined);
  return taken(result, declined);
}

declension decline(const std::string& utf8_name, const char* case_name, int32_t sex,
                   const char* kind, int32_t lang) {
  return decline_cp1251(cp1251(utf8_name), case_name, sex, kind, lang);
}

declension decline_patronymic_utf8(const std::string& utf8_name, const char* case_name, int32_t sex,
                                   int32_t lang) {
  const std::string name = cp1251(utf8_name);
  int32_t declined = untouched_flag;
  char* result = decline_patronymic(name.c_str(), static_cast<int32_t>(name.size()), case_name, sex,
                                    lang, &declined);
  return taken(result, declined);
}

}  // namespace nolva_flex::test
