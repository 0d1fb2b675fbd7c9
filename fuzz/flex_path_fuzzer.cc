// The path of a flex call without V8, over arbitrary names and every sex code, language, case
// name and word kind, both ways the module can take it:
// - through UTF-8, as String::Utf8Value gives each text argument (taken up to its first 0 byte):
//   the text form of utf8_to_cp1251, decline_words, the text form of cp1251_to_utf8;
// - through UTF-16 units, as the module reads a string: at most 1,025 units of the name and 9 of
//   a case name or kind, utf16_to_cp1251, the text's length found in the units (up to the first
//   U+0000; the empty text when a unit cannot be converted), decline_words, cp1251_to_utf16.
// Cutting a string short at those counts must not change the outcome: both ways decline or
// leave the name as passed alike, and when they decline their answers are the same text. The
// module's own steps sit behind V8 types and cannot run here, so this follows them with the same
// library calls, each in blocks of exactly the sizes it needs.
// Input: the four bytes of a call choice (fuzz_support.h), then the name as UTF-8, which
// units_from_bytes reads leniently (a stray byte gives a lone surrogate).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "binding/argument_units.h"
#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"
#include "fuzz/fuzz_support.h"

namespace nolva_flex::fuzz {
namespace {

using namespace std::string_view_literals;

// Case names and kinds around the 9 units read and the conversion: U+0000 before or after the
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
  NOLVA_FLEX_FUZZ_CHECK(result != nullptr);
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

// --- Through UTF-16 ---

struct cp1251_text {
  std::unique_ptr<char[]> bytes;
  int32_t length;
};

cp1251_text cp1251_through_utf16(const std::u16string& units, std::size_t units_read) {
  const std::size_t count = std::min(units.size(), units_read);
  const auto source = exact_block<char16_t>(count);
  std::copy(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(count), source.get());
  cp1251_text text{exact_block<char>(count + 1), 0};
  text.length = utf16_to_cp1251_text(source.get(), static_cast<int32_t>(count), text.bytes.get());
  return text;
}

answer answer_through_utf16(const call_texts& texts, int32_t sex, int32_t lang) {
  const cp1251_text name = cp1251_through_utf16(texts.name, name_units_read);
  const cp1251_text case_name = cp1251_through_utf16(texts.case_name, keyword_units_read);
  const cp1251_text kind = cp1251_through_utf16(texts.kind, keyword_units_read);
  int32_t declined = 0;
  const malloc_text result = decline(name.bytes.get(), name.length, case_name.bytes.get(), sex,
                                     kind.bytes.get(), lang, &declined);
  if (declined != 1) return {declined, {}};
  const std::size_t length = std::strlen(result.get());
  const auto units = exact_block<char16_t>(length);
  const int32_t count = cp1251_to_utf16(result.get(), units.get());
  NOLVA_FLEX_FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) <= length);
  return {declined, utf8_as_v8_writes(units.get(), static_cast<std::size_t>(count),
                                      lone_surrogate_form::own_bytes)};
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
  NOLVA_FLEX_FUZZ_CHECK(via_utf16.declined == via_utf8.declined);
  NOLVA_FLEX_FUZZ_CHECK(via_utf16.utf8 == via_utf8.utf8);
  return 0;
}
