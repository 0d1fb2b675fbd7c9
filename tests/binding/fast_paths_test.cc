// The module's fast ways against the plain ones: flex_call, which declines straight into UTF-16
// units, against decline_words with the answer converted afterwards, and the declension of a
// flexCoded number against find_declension of the keywords it stands for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "binding/flex_call.h"
#include "encoding/cp1251.h"
#include "engine/malloc_text.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

const char* const kinds[] = {"names", "surnames"};

std::vector<std::u16string> names_to_decline() {
  std::vector<std::u16string> names;
  for (const char* utf8 : {"Иван", "Лев", "Анна-Мария", "Салтыков-Щедрин", "Иванова", "Олена",
                           "Шевченко", "Коцюбинська", "Любовь", "Воробей", "John", "Ка-Ка", "-",
                           "Иван-", "-Петров", "аў", "Иван\u00A0Петров", "Я", "Ёж"}) {
    std::u16string units(std::string(utf8).size() + 1, u'\0');
    units.resize(static_cast<size_t>(cp1251_to_utf16(units.data(), cp1251(utf8).c_str())));
    names.push_back(units);
  }
  return names;
}

// The plain way: decline_words on the name's Windows-1251 text, its answer converted to UTF-16.
std::u16string plain_answer(const std::u16string& name, const char* case_name, int32_t sex,
                            const char* kind, int32_t lang) {
  std::string bytes(name.size() + 1, '\0');
  const int32_t length =
      utf16_to_cp1251_or_empty(name.data(), bytes.data(), static_cast<int32_t>(name.size()));
  int32_t declined = 0;
  const malloc_text result(
      decline_words(bytes.c_str(), length, case_name, sex, kind, lang, &declined));
  std::u16string units(std::strlen(result.get()) + 1, u'\0');
  units.resize(static_cast<size_t>(cp1251_to_utf16(units.data(), result.get())));
  return units;
}

TEST(FlexCall, DeclinesAsDeclineWordsDoes) {
  for (const std::u16string& name : names_to_decline()) {
    for (int32_t lang = 0; lang < 2; ++lang) {
      for (const char* kind : kinds) {
        for (const char* case_name : case_names) {
          for (const int32_t sex : {0, 1}) {
            const std::u16string case_units(case_name, case_name + 3);
            const std::u16string kind_units(kind, kind + std::strlen(kind));
            const flex_arguments arguments{
                {name.data(), static_cast<int32_t>(name.size())},
                {case_units.data(), static_cast<int32_t>(case_units.size())},
                {kind_units.data(), static_cast<int32_t>(kind_units.size())},
                sex,
                lang};
            flex_answer answer;
            ASSERT_EQ(flex_call(find_declension, arguments, &answer), flex_outcome::declined);
            EXPECT_EQ(std::u16string(answer.units(), static_cast<size_t>(answer.count())),
                      plain_answer(name, case_name, sex, kind, lang))
                << kind << " " << case_name << " " << sex << " " << lang;
          }
        }
      }
    }
  }
}

TEST(DeclensionOfCode, IsTheDeclensionOfTheKeywordsItStandsFor) {
  for (int32_t code = 0; code < 64; ++code) {
    const int32_t ca = code & 7;
    declension coded{};
    if (ca >= case_count) {
      EXPECT_FALSE(declension_of_code(code, &coded)) << code;
      continue;
    }
    declension found{};
    ASSERT_TRUE(find_declension(case_names[ca], (code & 32) != 0 ? 1 : 0, kinds[code >> 3 & 1],
                                code >> 4 & 1, &found));
    ASSERT_TRUE(declension_of_code(code, &coded)) << code;
    EXPECT_EQ(coded.walk, found.walk) << code;
    EXPECT_EQ(coded.root, found.root) << code;
    EXPECT_EQ(coded.case_index, found.case_index) << code;
    EXPECT_EQ(coded.female, found.female) << code;
  }
  for (const int32_t code : {-1, 64, 65, 1 << 20, INT32_MIN}) {
    declension coded{};
    EXPECT_FALSE(declension_of_code(code, &coded)) << code;
  }
}

}  // namespace
}  // namespace nolva_flex::test
