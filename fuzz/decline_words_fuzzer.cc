// decline_words over arbitrary Windows-1251 names, in a heap block of exactly length + 1 bytes,
// with every sex code, language, case name and word kind, known or not, against the routine's
// own promises:
// - a refused request (a name over 1,024 bytes; an unknown language, kind or case name) gives
//   the name up to its first 0 byte and leaves the flag as it was;
// - otherwise the flag is 1 for a name of at least one byte and 0 for the empty name, the result
//   holds at most the name's bytes plus 7 bytes of ending for each non-empty part, the parts
//   keep their hyphens, and every sex code but 1 gives what 0 gives;
// - the result is never null (an allocation of a few kilobytes does not fail here).
// decline_patronymic, with the same name, case name, sex code and language, keeps the same
// promises; it takes no kind, so no kind refuses it.
// Input: the four bytes of a call choice (fuzz_support.h), then the name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/nolva_flex.h"
#include "engine/tables.h"
#include "fuzz/fuzz_support.h"

namespace nolva_flex::fuzz {
namespace {

// Case names and kinds that must be refused: other letters, cut or lengthened, other bytes.
constexpr const char* keyword_variants[] = {
    "gen",          "GEN",   "Nom",   "",     "Ge",      "Genn",      "Gen ",      " Dat",
    "Abl\x01",      "Names", "NAMES", "name", "surname", "surnamesX", "names\xC0",
    "\xC8\xEC\xFF",  // Windows-1251 Имя
};

constexpr int32_t untouched = 0x5A5A5A5A;
constexpr std::size_t longest_ending = 7;

bool is_one_of(const char* text, const char* const* list, std::size_t count) {
  return std::any_of(list, list + count,
                     [text](const char* known) { return std::strcmp(text, known) == 0; });
}

std::size_t non_empty_parts(const char* name, std::size_t length) {
  std::size_t parts = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (name[i] != '-' && (i == 0 || name[i - 1] == '-')) ++parts;
  }
  return parts;
}

// The part check counts hyphens, so no ending may bring one of its own.
void check_endings_have_no_hyphen() {
  for (const lang_table* const* tables : {langs, patronymic_langs}) {
    for (uint32_t index = 0; index < lang_count; ++index) {
      const lang_table* lang = tables[index];
      if (lang == nullptr) continue;
      const int32_t entries = lang->endings_rows * lang->cases_num;
      for (int32_t i = 0; i < entries; ++i) {
        const char* ending = lang->endings[i];
        NOLVA_FLEX_CHECK(ending == nullptr || std::strchr(ending, '-') == nullptr);
      }
    }
  }
}

struct call {
  const char* name;
  int32_t length;
  const char* case_name;
  int32_t sex;
  const char* kind;
  int32_t lang;
  bool patronymic;  // decline_patronymic, which takes no kind, instead of decline_words
};

malloc_text decline(const call& c, int32_t sex, int32_t* declined) {
  malloc_text result(
      c.patronymic ? decline_patronymic(c.name, c.length, c.case_name, sex, c.lang, declined)
                   : decline_words(c.name, c.length, c.case_name, sex, c.kind, c.lang, declined));
  NOLVA_FLEX_CHECK(result != nullptr);
  return result;
}

bool is_refused(const call& c) {
  return c.length > max_name_len || static_cast<uint32_t>(c.lang) > 1 ||
         (!c.patronymic && !is_one_of(c.kind, known_kinds, std::size(known_kinds))) ||
         !is_one_of(c.case_name, known_case_names, std::size(known_case_names));
}

void check_declined(const call& c, const char* result, int32_t declined) {
  const auto length = static_cast<std::size_t>(c.length);
  NOLVA_FLEX_CHECK(declined == (length > 0 ? 1 : 0));
  NOLVA_FLEX_CHECK(std::strlen(result) <=
                   length + longest_ending * non_empty_parts(c.name, length));
  // A 0 byte inside the name ends the result early, and its hyphens with it.
  if (std::memchr(c.name, '\0', length) == nullptr) {
    NOLVA_FLEX_CHECK(std::count(result, result + std::strlen(result), '-') ==
                     std::count(c.name, c.name + length, '-'));
  }
  if (c.sex != 0 && c.sex != 1) {
    int32_t male_declined = untouched;
    NOLVA_FLEX_CHECK(std::strcmp(decline(c, 0, &male_declined).get(), result) == 0);
    NOLVA_FLEX_CHECK(male_declined == declined);
  }
}

void check_call(const call& c) {
  int32_t declined = untouched;
  const malloc_text result = decline(c, c.sex, &declined);
  if (is_refused(c)) {
    NOLVA_FLEX_CHECK(std::strcmp(result.get(), c.name) == 0);
    NOLVA_FLEX_CHECK(declined == untouched);
  } else {
    check_declined(c, result.get(), declined);
  }
}

}  // namespace
}  // namespace nolva_flex::fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  nolva_flex::fuzz::check_endings_have_no_hyphen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nolva_flex::fuzz;
  if (size < call_choice_bytes) return 0;
  const call_choice choice = read_call_choice(data);
  const keyword_pick case_pick = pick_case(choice.case_pick, std::size(keyword_variants));
  const keyword_pick kind_pick = pick_kind(choice.kind_pick, std::size(keyword_variants));
  const auto name =
      exact_text(reinterpret_cast<const char*>(data) + call_choice_bytes, size - call_choice_bytes);
  const call c{
      name.get(),
      static_cast<int32_t>(size - call_choice_bytes),
      case_pick.known >= 0 ? known_case_names[case_pick.known]
                           : keyword_variants[case_pick.variant],
      choice.sex,
      kind_pick.known >= 0 ? known_kinds[kind_pick.known] : keyword_variants[kind_pick.variant],
      choice.lang,
      false};
  check_call(c);
  call patronymic = c;
  patronymic.patronymic = true;
  check_call(patronymic);
  return 0;
}
