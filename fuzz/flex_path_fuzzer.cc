// The path of a flex call without a JavaScript host, over arbitrary names and every sex code,
// language, case name and word kind, both ways the module can take it:
// - through UTF-8, as a host's UTF-8 reading gives each text argument (taken up to its first 0
//   byte): the text form of utf8_to_cp1251, decline_words, the text form of cp1251_to_utf8;
// - through UTF-16 units, the module's own steps: at most 1,025 units of the name and 12 of a case
//   name or kind, each in a block of exactly that size, handed to flex_call, and the change
//   number of the name, which must stand for the same answer.
// Cutting a string short at those counts must not change the outcome: both ways decline or
// leave the name as passed alike, and when they decline their answers are the same text. The
// name as passed that the module makes of a name's units is checked against the UTF-8 reading
// with replacement characters.
// Input: the four bytes of a call choice (fuzz_support.h), then the name as UTF-8, which
// units_from_bytes reads leniently (a stray byte gives a lone surrogate).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "binding/flex_call.h"
#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"
#include "fuzz/fuzz_support.h"

namespace nolva_flex::fuzz {
namespace {

using namespace std::string_view_literals;

// Case names and kinds around the 12 units read and the conversion: U+0000 before or after the
// cut, a unit the code page lacks or a lone surrogate before, at or after it.
constexpr std::u16string_view keyword_variants[] = {
    u"gen"sv,
    u"Gen\0Dat"sv,
    u"Gen\xD800"sv,
    u"\xDC00Gen"sv,
    u"Gen\0\xD800"sv,
    u"Abl\u0416"sv,
    u"surnames\0"sv,
    u"surnames\0abc"sv,
    u"surnamesX"sv,
    u"surnamesXY\xD800"sv,
    u"names\0\0\0\0\0\0\0x"sv,
    u""sv,
    u"Names"sv,
    u"Ins\0 padding beyond the units read \xDFFF"sv,
    u"names\u20AC"sv,
    u"surnames\U0001F600"sv,
    u"surnames\0\0\0\0x"sv,
    u"patronymicsX"sv,
};

std::u16string widened(const char* ascii) {
  return std::u16string(ascii, ascii + std::strlen(ascii));
}

struct call_texts {
  std::u16string name;
  std::u16string case_name;
  std::u16string kind;
};

call_texts texts_of(const call_choice& choice, const uint8_t* name, std::size_t name_size) {
  const keyword_pick case_pick = pick_case(choice.case_pick, std::size(keyword_variants));
  const keyword_pick kind_pick = pick_kind(choice.kind_pick, std::size(keyword_variants));
  return {units_from_bytes(name, name_size),
          case_pick.known >= 0 ? widened(known_case_names[case_pick.known])
                               : std::u16string(keyword_variants[case_pick.variant]),
          kind_pick.known >= 0 ? widened(known_kinds[kind_pick.known])
                               : std::u16string(keyword_variants[kind_pick.variant])};
}

struct answer {
  int32_t declined;
  std::string utf8;  // the declined text; empty when the name comes back as passed
};

malloc_text decline(const char* name, int32_t length, const char* case_name, int32_t sex,
                    const char* kind, int32_t lang, int32_t* declined) {
  malloc_text result(decline_words(name, length, case_name, sex, kind, lang, declined));
  NOLVA_FLEX_CHECK(result != nullptr);
  return result;
}

// --- Through UTF-8 ---

std::string cp1251_through_utf8(const std::u16string& units) {
  std::string utf8 = utf8_as_v8_writes(units.data(), units.size(), lone_surrogate_form::own_bytes);
  utf8.resize(std::strlen(utf8.c_str()));
  return utf8_to_cp1251(utf8);
}

answer answer_through_utf8(const call_texts& texts, int32_t sex, int32_t lang) {
  const std::string name = cp1251_through_utf8(texts.name);
  const auto name_text = exact_text(name);
  const auto case_text = exact_text(cp1251_through_utf8(texts.case_name));
  const auto kind_text = exact_text(cp1251_through_utf8(texts.kind));
  int32_t declined = 0;
  const malloc_text result = decline(name_text.get(), static_cast<int32_t>(name.size()),
                                     case_text.get(), sex, kind_text.get(), lang, &declined);
  if (declined != 1) return {declined, {}};
  return {declined, cp1251_to_utf8(std::string(result.get()))};
}

// --- Through UTF-16, the module's own steps ---

// The change number of the name as read under declension `d` must stand for the answer that
// decline_name gives (`outcome`, `declined`): the answer made of the name's units and the
// numbered ending, or the name itself; no number only for a name that is not of one part, which
// decline_name declines too when it declines at all.
void check_change_code(const declension& d, const flex_arguments& arguments, flex_outcome outcome,
                       const flex_answer& declined) {
  const int32_t change = change_code(d, arguments.name);
  if (change == no_change_code) return;
  NOLVA_FLEX_CHECK(outcome == flex_outcome::declined);
  const std::u16string_view name(arguments.name.units,
                                 static_cast<std::size_t>(arguments.name.count));
  const std::u16string_view answer(declined.units(), static_cast<std::size_t>(declined.count()));
  if (change == unchanged_code) {
    NOLVA_FLEX_CHECK(answer == name);
    return;
  }
  NOLVA_FLEX_CHECK(change >= 0);
  const auto keep = static_cast<std::size_t>(change / change_endings);
  const text_units ending = change_ending(arguments.lang, false, change % change_endings);
  NOLVA_FLEX_CHECK(keep <= name.size() && ending.count > 0);
  NOLVA_FLEX_CHECK(answer.substr(0, keep) == name.substr(0, keep));
  NOLVA_FLEX_CHECK(answer.substr(keep) ==
                   std::u16string_view(ending.units, static_cast<std::size_t>(ending.count)));
  // As the module makes a long answer from the change.
  flex_answer made;
  put_coded_change(d, arguments.name, change, &made);
  NOLVA_FLEX_CHECK(made.count() == change_units_count(d, change));
  NOLVA_FLEX_CHECK(std::u16string_view(made.units(), static_cast<std::size_t>(made.count())) ==
                   answer);
}

// When the keywords as read make a request, its change number stands for flex_call's answer, and
// the change number of the same request with the mends for what decline_name gives with them.
void check_change_codes(const flex_arguments& arguments, flex_outcome outcome,
                        const flex_answer& declined) {
  char case_bytes[keyword_units_read + 1];
  char kind_bytes[keyword_units_read + 1];
  utf16_to_cp1251_or_empty(arguments.case_name.units, case_bytes, arguments.case_name.count);
  utf16_to_cp1251_or_empty(arguments.kind.units, kind_bytes, arguments.kind.count);
  declension d{};
  if (!find_declension(case_bytes, arguments.sex, kind_bytes, arguments.lang, &d)) return;
  check_change_code(d, arguments, outcome, declined);
  const declension mended = with_mends(d, arguments.lang);
  flex_answer mended_answer;
  const flex_outcome mended_outcome = decline_name(mended, arguments.name, &mended_answer);
  NOLVA_FLEX_CHECK(mended_outcome == outcome);
  check_change_code(mended, arguments, mended_outcome, mended_answer);
}

// The first `units_read` units of `units` in a block of exactly that many.
std::unique_ptr<char16_t[]> units_as_read(const std::u16string& units, std::size_t units_read,
                                          int32_t* count) {
  const std::size_t read = std::min(units.size(), units_read);
  auto block = exact_block<char16_t>(read);
  std::copy(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(read), block.get());
  *count = static_cast<int32_t>(read);
  return block;
}

answer answer_through_utf16(const call_texts& texts, int32_t sex, int32_t lang) {
  int32_t name_count = 0;
  int32_t case_count = 0;
  int32_t kind_count = 0;
  const auto name = units_as_read(texts.name, name_units_read, &name_count);
  const auto case_name = units_as_read(texts.case_name, keyword_units_read, &case_count);
  const auto kind = units_as_read(texts.kind, keyword_units_read, &kind_count);
  const flex_arguments arguments{
      {name.get(), name_count}, {case_name.get(), case_count}, {kind.get(), kind_count}, sex, lang};
  flex_answer declined;
  const flex_outcome outcome = flex_call(find_declension, arguments, &declined);
  NOLVA_FLEX_CHECK(outcome != flex_outcome::no_memory);
  check_change_codes(arguments, outcome, declined);
  if (outcome != flex_outcome::declined) return {0, {}};
  NOLVA_FLEX_CHECK(declined.count() >= 0);
  return {1, utf8_as_v8_writes(declined.units(), static_cast<std::size_t>(declined.count()),
                               lone_surrogate_form::own_bytes)};
}

// The name as passed that the module makes of all its units must be what the UTF-8 reading with
// replacement characters gives, up to its first 0 byte; unchanged exactly when no unit changes.
void check_name_as_passed(const std::u16string& name) {
  std::string expected =
      utf8_as_v8_writes(name.data(), name.size(), lone_surrogate_form::replacement);
  expected.resize(std::strlen(expected.c_str()));
  const auto units = exact_block<char16_t>(name.size());
  std::copy(name.begin(), name.end(), units.get());
  const as_passed repaired = as_passed_units(units.get(), static_cast<int32_t>(name.size()));
  NOLVA_FLEX_CHECK(repaired.count >= 0 && static_cast<std::size_t>(repaired.count) <= name.size());
  const std::u16string_view result(units.get(), static_cast<std::size_t>(repaired.count));
  NOLVA_FLEX_CHECK(
      utf8_as_v8_writes(result.data(), result.size(), lone_surrogate_form::own_bytes) == expected);
  NOLVA_FLEX_CHECK(repaired.changed == (result != std::u16string_view(name)));
}

}  // namespace
}  // namespace nolva_flex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nolva_flex::fuzz;
  if (size < call_choice_bytes) return 0;
  const call_choice choice = read_call_choice(data);
  const call_texts texts = texts_of(choice, data + call_choice_bytes, size - call_choice_bytes);
  const answer via_utf8 = answer_through_utf8(texts, choice.sex, choice.lang);
  const answer via_utf16 = answer_through_utf16(texts, choice.sex, choice.lang);
  NOLVA_FLEX_CHECK(via_utf16.declined == via_utf8.declined);
  NOLVA_FLEX_CHECK(via_utf16.utf8 == via_utf8.utf8);
  check_name_as_passed(texts.name);
  return 0;
}
