#include "tests/engine/decline_test_util.h"

#include <cstdlib>

#include "engine/nolva_flex.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {

declension decline_cp1251(const std::string& name, const char* case_name, int32_t sex,
                          const char* kind, int32_t lang) {
  declension out{{}, untouched_flag, false};
  char* result = decline_words(name.c_str(), static_cast<int32_t>(name.size()), case_name, sex,
                               kind, lang, &out.declined);
  out.null_result = result == nullptr;
  if (result != nullptr) out.text = result;
  std::free(result);
  return out;
}

declension decline(const std::string& utf8_name, const char* case_name, int32_t sex,
                   const char* kind, int32_t lang) {
  return decline_cp1251(cp1251(utf8_name), case_name, sex, kind, lang);
}

}  // namespace nolva_flex::test
