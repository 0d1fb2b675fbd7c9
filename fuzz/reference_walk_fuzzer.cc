// decline_words and decline_patronymic, which walk the structures derived from the rule tables,
// against a plain walk over the tables themselves (reference_decline.h), on arbitrary
// Windows-1251 names with every sex code, language, case name and word kind, known or not:
// - both give the same text, and the flag is set exactly when the reference declines rather
//   than refuses;
// - decline_into, given the declension that find_declension (find_patronymic_declension,
//   find_vocative_declension for the kind and for the patronymics) finds,
//   writes the same text and returns its length, within declined_capacity, and for a name within
//   the length limit a declension is found exactly when the request is not refused;
// - decline_into_utf16, given the UTF-16 unit of each byte of a name without NUL and 0x98 (the
//   bytes that have no unit), writes the units of that text.
// Input: the four bytes of a call choice (fuzz_support.h), then the name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"
#include "fuzz/fuzz_support.h"
#include "tests/reference/reference_decline.h"

namespace nolva_flex::fuzz {
namespace {

constexpr const char* keyword_variants[] = {"gen",     "Ge",  "Genn",      "",   "name",
                                            "surname", "sur", "surnamesX", "Ab", "Acb"};

constexpr int32_t untouched = 0x5A5A5A5A;

void check_result(const std::string& name, char* text, int32_t declined,
                  const reference::result& expected) {
  const malloc_text result(text);
  NOLVA_FLEX_CHECK(result != nullptr);
  NOLVA_FLEX_CHECK(result.get() == expected.text);
  NOLVA_FLEX_CHECK(declined == (expected.refused ? untouched : name.empty() ? 0 : 1));
}

// The UTF-16 units of a Windows-1251 text, one for each byte; false when a byte has none.
bool units_of(const std::string& bytes, std::u16string* units) {
  units->assign(bytes.size() + 1, u'\0');
  const int32_t count = cp1251_to_utf16(units->data(), bytes.c_str());
  units->resize(static_cast<std::size_t>(count));
  return static_cast<std::size_t>(count) == bytes.size();
}

void check_decline_into_utf16(const std::string& name, const char* source, const declension& d,
                              const reference::result& expected) {
  std::u16string name_units;
  std::u16string expected_units;
  if (!units_of(name, &name_units) || !units_of(expected.text, &expected_units)) return;
  const auto len = static_cast<int32_t>(name.size());
  const auto out = exact_block<char16_t>(static_cast<std::size_t>(declined_capacity(len)));
  const auto units = exact_block<char16_t>(name_units.size());
  std::copy(name_units.begin(), name_units.end(), units.get());
  const int32_t written = decline_into_utf16(d, source, units.get(), len, out.get());
  NOLVA_FLEX_CHECK(std::u16string(out.get(), static_cast<std::size_t>(written)) == expected_units);
}

void check_decline_into(const std::string& name, bool found, const declension& d,
                        const reference::result& expected) {
  if (name.size() > max_name_len) return;  // refused for its length, whatever the keywords
  NOLVA_FLEX_CHECK(found == !expected.refused);
  if (!found) return;
  const auto len = static_cast<int32_t>(name.size());
  const auto out = exact_block<char>(static_cast<std::size_t>(declined_capacity(len)));
  const auto source = exact_text(name);
  const int32_t written = decline_into(d, source.get(), len, out.get());
  NOLVA_FLEX_CHECK(written == static_cast<int32_t>(expected.text.size()));
  NOLVA_FLEX_CHECK(std::memcmp(out.get(), expected.text.data(), expected.text.size()) == 0);
  NOLVA_FLEX_CHECK(out.get()[written] == '\0');
  check_decline_into_utf16(name, source.get(), d, expected);
}

}  // namespace
}  // namespace nolva_flex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nolva_flex;
  using namespace nolva_flex::fuzz;
  if (size < call_choice_bytes) return 0;
  const call_choice choice = read_call_choice(data);
  const keyword_pick case_pick = pick_case(choice.case_pick, std::size(keyword_variants));
  const keyword_pick kind_pick = pick_kind(choice.kind_pick, std::size(keyword_variants));
  const char* case_name = case_pick.known >= 0 ? known_case_names[case_pick.known]
                                               : keyword_variants[case_pick.variant];
  const char* kind =
      kind_pick.known >= 0 ? known_kinds[kind_pick.known] : keyword_variants[kind_pick.variant];
  const std::string name(reinterpret_cast<const char*>(data) + call_choice_bytes,
                         size - call_choice_bytes);
  const auto source = exact_text(name);
  const auto len = static_cast<int32_t>(name.size());

  const reference::result expected =
      reference::decline(name, case_name, choice.sex, kind, choice.lang);
  int32_t declined = untouched;
  check_result(
      name, decline_words(source.get(), len, case_name, choice.sex, kind, choice.lang, &declined),
      declined, expected);
  declension d{};
  bool found = find_declension(case_name, choice.sex, kind, choice.lang, &d);
  check_decline_into(name, found, d, expected);

  const reference::result patronymic =
      reference::decline_patronymic(name, case_name, choice.sex, choice.lang);
  declined = untouched;
  check_result(name,
               decline_patronymic(source.get(), len, case_name, choice.sex, choice.lang, &declined),
               declined, patronymic);
  found = find_patronymic_declension(case_name, choice.sex, choice.lang, &d);
  check_decline_into(name, found, d, patronymic);

  for (const char* vocative_kind : {kind, "patronymics"}) {
    const reference::result vocative =
        reference::decline_vocative(name, choice.sex, vocative_kind, choice.lang);
    found = find_vocative_declension(choice.sex, vocative_kind, choice.lang, &d);
    check_decline_into(name, found, d, vocative);
  }
  return 0;
}
