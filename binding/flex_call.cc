#include "binding/flex_call.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "encoding/cp1251.h"
#include "encoding/unicode.h"
#include "engine/malloc_text.h"

namespace nolva_flex {
namespace {

// A text argument's Windows-1251 text, as the text form of utf8_to_cp1251 gives it: up to the
// first U+0000, and the empty text when a unit cannot be converted.
template <std::size_t Capacity>
struct cp1251_argument {
  explicit cp1251_argument(text_units text)
      : length(utf16_to_cp1251_or_empty(text.units, bytes, text.count)) {}

  char bytes[Capacity + 1];
  int32_t length;
};

}  // namespace

flex_outcome flex_call(decline_function decline, const flex_arguments& arguments,
                       flex_answer* answer) {
  const cp1251_argument<name_units_read> name(arguments.name);
  const cp1251_argument<keyword_units_read> case_name(arguments.case_name);
  const cp1251_argument<keyword_units_read> kind(arguments.kind);
  int32_t declined = 0;
  const malloc_text result(decline(name.bytes, name.length, case_name.bytes, arguments.sex,
                                   kind.bytes, arguments.lang, &declined));
  // A refused request or the empty name leaves the flag at 0; a missing result has no text.
  if (declined != 1 || result == nullptr) return flex_outcome::as_passed;

  const std::size_t length = std::strlen(result.get());
  char16_t* units = answer->stack_units_;
  if (length > flex_answer::stack_capacity) {
    answer->heap_units_.reset(new (std::nothrow) char16_t[length]);
    if (answer->heap_units_ == nullptr) return flex_outcome::no_memory;
    units = answer->heap_units_.get();
  }
  answer->count_ = cp1251_to_utf16(units, result.get());
  return flex_outcome::declined;
}

char* decline_patronymic_as_words(const char* name, int32_t name_len, const char* case_name,
                                  int32_t sex, const char* /*kind*/, int32_t lang,
                                  int32_t* declined) {
  return decline_patronymic(name, name_len, case_name, sex, lang, declined);
}

int32_t int32_from_number(double number) {
  const double truncated = std::trunc(number);
  // Both comparisons are false for NaN.
  const bool in_range = truncated >= std::numeric_limits<int32_t>::min() &&
                        truncated <= std::numeric_limits<int32_t>::max();
  return in_range ? static_cast<int32_t>(truncated) : std::numeric_limits<int32_t>::min();
}

as_passed as_passed_units(char16_t* units, int32_t count) {
  bool changed = false;
  for (int32_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (unit == 0) return {i, true};
    if (is_high_surrogate(unit) && i + 1 < count && is_low_surrogate(units[i + 1])) {
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      units[i] = u'\uFFFD';
      changed = true;
    }
  }
  return {count, changed};
}

}  // namespace nolva_flex
