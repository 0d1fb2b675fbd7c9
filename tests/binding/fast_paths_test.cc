// The module's fast ways against the plain ones: flex_call, which declines straight into UTF-16
// units, against decline_words with the answer converted afterwards; the change numbers of names
// of one part against decline_name; and the declension of a flexCoded number against
// find_declension of the keywords it stands for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "binding/flex_call.h"
#include "encoding/cp1251.h"
#include "engine/malloc_text.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

using namespace std::string_literals;

const char* const kinds[] = {"names", "surnames"};

// One past the highest code of a request: every code below it is one for some case column, and
// the codes of the languages past the last are refused.
const int32_t codes_end = static_cast<int32_t>(lang_count) << code_language_shift;

std::vector<std::u16string> names_to_decline() {
  std::vector<std::u16string> names;
  for (const char* utf8 : {"Иван",
                           "Лев",
                           "Анна-Мария",
                           "Салтыков-Щедрин",
                           "Иванова",
                           "Олена",
                           "Шевченко",
                           "Коцюбинська",
                           "Любовь",
                           "Воробей",
                           "John",
                           "Ка-Ка",
                           "-",
                           "Иван-",
                           "-Петров",
                           "аў",
                           "Иван\u00A0Петров",
                           "Я",
                           "Ёж",
                           "Иванович",
                           "Ильич",
                           "Петровна",
                           "Григорович",
                           "Петрівна",
                           "Гейдар-оглы"}) {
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

// The answer that change_code's number stands for under the request `code`, made from the name's
// units as the module's caller makes it; nullopt for no_change_code.
std::optional<std::u16string> answer_of_change(const std::u16string& name, int32_t change,
                                               int32_t code) {
  if (change == no_change_code) return std::nullopt;
  if (change == unchanged_code) return name;
  EXPECT_GE(change, 0);
  const text_units ending = change_ending(code >> code_language_shift,
                                          (code & code_patronymic) != 0, change % change_endings);
  EXPECT_GT(ending.count, 0) << change;
  return name.substr(0, static_cast<size_t>(change / change_endings)) +
         std::u16string(ending.units, static_cast<size_t>(ending.count));
}

TEST(ChangeCode, StandsForTheAnswerOfANameOfOnePartAndDefersTheRest) {
  // The answer of a change is made from it both as the caller of flexCoded makes it and with
  // put_coded_change, as the module makes a long one.
  std::vector<std::u16string> names = names_to_decline();
  for (const std::u16string& other : {u""s, u"Иван\0Петр"s, u"Анна\xD800"s, u"Ren\u00E9e"s,
                                      std::u16string(1024, u'я'), std::u16string(1025, u'я')}) {
    names.push_back(other);
  }
  int32_t changed = 0;
  for (const std::u16string& name : names) {
    const bool one_part = !name.empty() && name.size() <= size_t{max_name_len} &&
                          name.find_first_of(u"-\0\xD800\u00E9"s) == std::u16string::npos;
    const text_units units{name.data(), static_cast<int32_t>(name.size())};
    for (int32_t code = 0; code < codes_end; ++code) {
      declension d{};
      if (!declension_of_code(code, &d)) continue;
      const int32_t change = change_code(d, units);
      flex_answer answer;
      const flex_outcome outcome = decline_name(d, units, &answer);
      // The vocative's changes are not numbered: it is declined by decline_name.
      const bool vocative = (code & code_case_mask) == case_count;
      EXPECT_EQ(change != no_change_code, one_part && !vocative) << code;
      if (change == no_change_code) continue;
      ASSERT_EQ(outcome, flex_outcome::declined) << code;
      EXPECT_EQ(answer_of_change(name, change, code),
                std::u16string(answer.units(), static_cast<size_t>(answer.count())))
          << code;
      if (change >= 0) {
        ++changed;
        flex_answer made;
        put_coded_change(d, units, change, &made);
        EXPECT_EQ(std::u16string(made.units(), static_cast<size_t>(made.count())),
                  std::u16string(answer.units(), static_cast<size_t>(answer.count())))
            << code;
        EXPECT_EQ(change_units_count(d, change), made.count()) << code;
      }
    }
  }
  EXPECT_GT(changed, 100);
}

TEST(ChangeCode, FindsAHyphenAtEveryPlaceInNamesOfUpTo24Units) {
  // The hyphen is looked for four units at a time before the name is converted.
  declension d{};
  const int32_t code = 1 | code_female;
  ASSERT_TRUE(declension_of_code(code, &d));
  for (size_t len = 1; len <= 24; ++len) {
    for (size_t at = 0; at <= len; ++at) {
      std::u16string name(len, u'а');
      if (at < len) name[at] = u'-';
      const text_units units{name.data(), static_cast<int32_t>(len)};
      const int32_t change = change_code(d, units);
      EXPECT_EQ(change == no_change_code, at < len) << "length " << len << ", hyphen at " << at;
      flex_answer answer;
      ASSERT_EQ(decline_name(d, units, &answer), flex_outcome::declined);
      if (change != no_change_code) {
        EXPECT_EQ(answer_of_change(name, change, code),
                  std::u16string(answer.units(), static_cast<size_t>(answer.count())))
            << "length " << len;
      }
    }
  }
}

// The units of each of `table`'s `count` endings: those that change_ending gives for them.
void expect_endings_of(const lang_table& table, int32_t count, int32_t lang, bool patronymics) {
  for (int32_t ending = 0; ending < count; ++ending) {
    const text_units units = change_ending(lang, patronymics, ending);
    const char* bytes = table.endings[ending];
    std::u16string expected(bytes != nullptr ? std::strlen(bytes) + 1 : 1, u'\0');
    expected.resize(bytes != nullptr ? static_cast<size_t>(cp1251_to_utf16(expected.data(), bytes))
                                     : 0);
    EXPECT_EQ(std::u16string(units.units, static_cast<size_t>(units.count)), expected)
        << lang << " " << patronymics << " " << ending;
  }
  for (const int32_t ending : {-1, count, change_endings, INT32_MIN}) {
    EXPECT_EQ(change_ending(lang, patronymics, ending).count, 0) << lang << " " << ending;
  }
}

TEST(ChangeCode, NumbersEveryEndingOfTheTablesAndNothingElse) {
  for (int32_t lang = 0; lang < static_cast<int32_t>(lang_count); ++lang) {
    // The mended tables' endings, which begin with those of flex's tables by the same numbers.
    const lang_table& source = *mended_walk_tables[lang]->source;
    const lang_table& flex_source = *langs[lang];
    const int32_t count = change_endings_count(lang, false);
    ASSERT_EQ(count, source.endings_rows * source.cases_num);
    ASSERT_GE(count, flex_source.endings_rows * flex_source.cases_num);
    for (int32_t ending = 0; ending < flex_source.endings_rows * flex_source.cases_num; ++ending) {
      EXPECT_STREQ(source.endings[ending], flex_source.endings[ending]) << lang << " " << ending;
    }
    EXPECT_LE(count, change_endings) << "an ending's number would not fit its change's number";
    expect_endings_of(source, count, lang, false);
    // The patronymics' endings, numbered by their own table.
    const lang_table& patronymics = *patronymic_langs[lang];
    const int32_t patronymic_count = change_endings_count(lang, true);
    ASSERT_EQ(patronymic_count, patronymics.endings_rows * patronymics.cases_num);
    EXPECT_LE(patronymic_count, change_endings);
    expect_endings_of(patronymics, patronymic_count, lang, true);
  }
  for (const int32_t lang : {-1, static_cast<int32_t>(lang_count), INT32_MAX}) {
    EXPECT_EQ(change_endings_count(lang, false), 0);
    EXPECT_EQ(change_endings_count(lang, true), 0);
  }
}

TEST(DeclensionOfCode, IsTheDeclensionOfTheKeywordsItStandsFor) {
  int32_t vocatives = 0;
  for (int32_t code = 0; code < codes_end; ++code) {
    const int32_t ca = code & code_case_mask;
    declension coded{};
    if (ca > case_count) {
      EXPECT_FALSE(declension_of_code(code, &coded)) << code;
      continue;
    }
    const int32_t sex = (code & code_female) != 0 ? 1 : 0;
    const int32_t lang = code >> code_language_shift;
    declension found{};
    if (ca == case_count) {
      // flexVocative's request: the kind by its bit, no mends; none for a language without
      // the vocative.
      const bool patronymics = (code & code_patronymic) != 0;
      const bool surnames = (code & code_surnames) != 0;
      const char* kind = patronymics ? "patronymics" : kinds[surnames ? 1 : 0];
      const bool taken = (code & code_mended) == 0 && !(patronymics && surnames) &&
                         find_vocative_declension(sex, kind, lang, &found);
      ASSERT_EQ(declension_of_code(code, &coded), taken) << code;
      if (!taken) continue;
      if ((code & (code_plain_only | code_plain_text)) == 0) ++vocatives;
      EXPECT_EQ(coded.walk, found.walk) << code;
      EXPECT_EQ(coded.root, found.root) << code;
      EXPECT_EQ(coded.case_index, found.case_index) << code;
      EXPECT_EQ(coded.female, found.female) << code;
      continue;
    }
    if ((code & code_patronymic) != 0) {
      // flexPatronymic's request, which has no kind and no mends.
      if ((code & (code_surnames | code_mended)) != 0) {
        EXPECT_FALSE(declension_of_code(code, &coded)) << code;
        continue;
      }
      ASSERT_TRUE(find_patronymic_declension(case_names[ca], sex, lang, &found));
      ASSERT_TRUE(declension_of_code(code, &coded)) << code;
      EXPECT_EQ(coded.walk, found.walk) << code;
      EXPECT_EQ(coded.under, nullptr) << code;
      EXPECT_EQ(coded.root, found.root) << code;
      EXPECT_EQ(coded.case_index, found.case_index) << code;
      EXPECT_EQ(coded.female, found.female) << code;
      continue;
    }
    ASSERT_TRUE(find_declension(case_names[ca], sex, kinds[(code & code_surnames) != 0 ? 1 : 0],
                                lang, &found));
    ASSERT_TRUE(declension_of_code(code, &coded)) << code;
    // With code_mended, the mends' overlay over the tables that flex walks.
    const bool mended = (code & code_mended) != 0;
    EXPECT_EQ(coded.walk, mended ? mended_walk_tables[lang] : found.walk) << code;
    EXPECT_EQ(coded.under, mended ? found.walk : nullptr) << code;
    EXPECT_EQ(coded.root, found.root) << code;
    EXPECT_EQ(coded.case_index, found.case_index) << code;
    EXPECT_EQ(coded.female, found.female) << code;
  }
  // Ukrainian's first names, surnames and patronymics, of either sex (and each again with
  // code_plain_only and code_plain_text, which the declension does not read).
  EXPECT_EQ(vocatives, 6);
  for (const int32_t code : {-1, codes_end, codes_end + 1, INT32_MAX, INT32_MIN}) {
    declension coded{};
    EXPECT_FALSE(declension_of_code(code, &coded)) << code;
  }
}

TEST(PlainName, IsCapitalisedCyrillicPartsJoinedByHyphens) {
  const std::pair<const char16_t*, bool> rows[] = {
      {u"Иванов", true},
      {u"Салтыков-Щедрин", true},
      {u"Ёлкин", true},
      {u"Іванна-Ївга", true},
      {u"Єва", true},
      {u"Ян", true},
      {u"Я", false},
      {u"ИВАНОВ", false},
      {u"иванов", false},
      {u"Иванов-", false},
      {u"-Иванов", false},
      {u"Салтыков-щедрин", false},
      {u"Салтыков\u2013Щедрин", false},
      {u"Мар\u2019яна", false},
      {u"Мар'яна", false},
      {u"Иван Петров", false},
      {u"Иванoв", false},
      {u"Ґалаґан", false},
      {u"", false},
  };
  for (const auto& [name, plain] : rows) {
    const std::u16string units(name);
    EXPECT_EQ(plain_name({units.data(), static_cast<int32_t>(units.size())}), plain)
        << std::string(units.begin(), units.end()).size();
  }
  const char16_t with_nul[] = {u'И', u'в', u'\0', u'н'};
  EXPECT_FALSE(plain_name({with_nul, 4}));
  const char16_t with_surrogate[] = {u'И', u'в', u'\xD800'};
  EXPECT_FALSE(plain_name({with_surrogate, 3}));
  // A plain-only request of a language and case column of the engine's, and no other number.
  EXPECT_TRUE(asks_plain_only(code_plain_only | case_count));
  EXPECT_FALSE(asks_plain_only(case_count));
  EXPECT_FALSE(asks_plain_only(code_plain_only | codes_end));
  EXPECT_FALSE(asks_plain_only(code_plain_only | 6));
  EXPECT_FALSE(asks_plain_only(-1));
}

TEST(PlainText, WritesTheStoredFormsOfTheAnswerOfAPlainNameAsLetters) {
  const auto declined = [](const std::u16string& name, int32_t code) {
    declension d{};
    EXPECT_TRUE(declension_of_code(code, &d)) << code;
    flex_answer answer;
    EXPECT_EQ(decline_name(d, {name.data(), static_cast<int32_t>(name.size())}, &answer),
              flex_outcome::declined);
    put_plain_text(code, &answer);
    return std::u16string(answer.units(), static_cast<std::size_t>(answer.count()));
  };
  const int32_t ukrainian = 1 << code_language_shift;
  const int32_t dative = 1;
  const int32_t instrumental = 3;
  // The kept part keeps the name's own units; an ending's і is stored as the Latin i.
  const int32_t first_name = instrumental | code_female | code_mended | ukrainian;
  const int32_t first_name_dative = dative | code_female | code_mended | ukrainian;
  EXPECT_EQ(declined(u"Олена", first_name_dative), u"Оленi");
  const int32_t plain_text = code_plain_text | code_plain_only;
  EXPECT_EQ(declined(u"Олена", first_name_dative | plain_text), u"Олен\u0456");
  // Only the answers of plain names, which code_plain_only asks for.
  EXPECT_EQ(declined(u"Олена", first_name_dative | code_plain_text), u"Оленi");
  EXPECT_EQ(declined(u"Любовь", first_name), u"Любов&#39;ю");
  EXPECT_EQ(declined(u"Любовь", first_name | plain_text), u"Любов\u2019ю");
}

TEST(ProtocolConstants, NameEachNumberOfTheCodedCallOnce) {
  const protocol_constants_list constants = protocol_constants();
  std::set<std::string> names;
  for (const protocol_constant& constant : constants) {
    EXPECT_TRUE(names.insert(constant.name).second) << constant.name;
  }
  const auto value_of = [&constants](const std::string& name) {
    for (const protocol_constant& constant : constants) {
      if (name == constant.name) return constant.value;
    }
    ADD_FAILURE() << name;
    return 0;
  };
  EXPECT_EQ(value_of("languageCount"), static_cast<int32_t>(lang_count));
  EXPECT_EQ(value_of("longestName"), max_name_len);
  EXPECT_EQ(value_of("nameUnitsRead"), max_name_len + 1);
  EXPECT_EQ(value_of("femaleCode"), code_female);
  EXPECT_EQ(value_of("patronymicCode"), code_patronymic);
  EXPECT_EQ(value_of("caseMask"), code_case_mask);
  // A language's bit is set exactly when some kind of it has a vocative to find.
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    bool found = false;
    for (const char* kind : {"names", "surnames", "patronymics"}) {
      declension d{};
      found = find_vocative_declension(0, kind, static_cast<int32_t>(lang), &d) || found;
    }
    EXPECT_EQ((value_of("vocativeLanguages") >> lang & 1) != 0, found) << lang;
  }
  // The fields of a code do not overlap: the language comes above the others.
  const int32_t flags = code_surnames | code_female | code_mended | code_patronymic;
  EXPECT_EQ(code_case_mask & flags, 0);
  EXPECT_EQ(flags >> code_language_shift, 0);
  for (const int32_t flag : {code_surnames, code_female, code_mended, code_patronymic}) {
    EXPECT_EQ(flag & (flags & ~flag), 0) << flag;
  }
  EXPECT_GE(code_case_mask + 1, case_count);
}

}  // namespace
}  // namespace nolva_flex::test
