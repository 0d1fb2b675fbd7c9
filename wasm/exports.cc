// The WebAssembly module's interface to JavaScript: flex over UTF-16 units in the module's own
// memory. The loader (lib/wasm.mjs) writes at most name_units_read units of the name and
// keyword_units_read of the case name and of the kind into the buffers that the *_units functions
// return, calls nolva_flex_flex with their counts and the two numbers, and reads the answer's
// units. UTF-16 is what a JavaScript string holds, so neither side transcodes more than once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "binding/argument_units.h"
#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"

#define NOLVA_FLEX_WASM_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace nolva_flex {
namespace {

template <std::size_t Capacity>
struct text_buffer {
  char16_t units[Capacity];
  char text[Capacity + 1];

  // The Windows-1251 text of the first `count` units, as the module reads an argument.
  int32_t read(int32_t count) {
    const int32_t bounded = std::clamp(count, int32_t{0}, static_cast<int32_t>(Capacity));
    return utf16_to_cp1251_text(units, bounded, text);
  }
};

text_buffer<name_units_read> name;
text_buffer<keyword_units_read> case_name;
text_buffer<keyword_units_read> kind;
// A declined name never exceeds the engine's buffer, and each byte gives one unit.
char16_t answer[flex_buffer_size];

int32_t int32_from_number(double number) {
  const double truncated = std::trunc(number);
  // Both comparisons are false for NaN.
  const bool in_range = truncated >= std::numeric_limits<int32_t>::min() &&
                        truncated <= std::numeric_limits<int32_t>::max();
  return in_range ? static_cast<int32_t>(truncated) : std::numeric_limits<int32_t>::min();
}

struct free_deleter {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace
}  // namespace nolva_flex

NOLVA_FLEX_WASM_EXPORT("nolva_flex_name_units") char16_t* nolva_flex_name_units() {
  return nolva_flex::name.units;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_case_units") char16_t* nolva_flex_case_units() {
  return nolva_flex::case_name.units;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_kind_units") char16_t* nolva_flex_kind_units() {
  return nolva_flex::kind.units;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_answer_units") char16_t* nolva_flex_answer_units() {
  return nolva_flex::answer;
}

// The count of the answer's units, or -1 when the name comes back as passed (a refused request,
// the empty name, no memory for the engine's result). `sex` and `lang` are the host's ToNumber of
// those arguments.
NOLVA_FLEX_WASM_EXPORT("nolva_flex_flex")
int32_t nolva_flex_flex(int32_t name_count, int32_t case_count, int32_t kind_count, double sex,
                        double lang) {
  using namespace nolva_flex;
  const int32_t name_length = name.read(name_count);
  case_name.read(case_count);
  kind.read(kind_count);
  int32_t declined = 0;
  const std::unique_ptr<char, free_deleter> result(
      decline_words(name.text, name_length, case_name.text, int32_from_number(sex), kind.text,
                    int32_from_number(lang), &declined));
  if (declined != 1 || result == nullptr) return -1;
  return cp1251_to_utf16(result.get(), answer);
}
