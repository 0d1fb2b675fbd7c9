// Declension over the real rule tables: every case column of the documented examples, the
// sex and hyphen rules, and the flag.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "engine/nolva_flex.h"
#include "tests/engine/decline_test_util.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

// A name in all five cases, in case order Gen, Dat, Acc, Ins, Abl.
struct all_cases_row {
  const char* name;
  const char* kind;
  int32_t lang;
  int32_t sex;
  const char* expected[case_count];
};

// clang-format off
const all_cases_row all_cases_rows[] = {
    {"Иванов", "surnames", 0, 0, {"Иванова", "Иванову", "Иванова", "Ивановым", "Иванове"}},
    {"Иванова", "surnames", 0, 1, {"Ивановой", "Ивановой", "Иванову", "Ивановой", "Ивановой"}},
    {"Иванов", "surnames", 0, 1, {"Иванов", "Иванов", "Иванов", "Иванов", "Иванов"}},
    {"Салтыков-Щедрин", "surnames", 0, 2, {"Салтыкова-Щедрина", "Салтыкову-Щедрину", "Салтыкова-Щедрина", "Салтыковым-Щедриным", "Салтыкове-Щедрине"}},
    {"Анна-Мария", "names", 0, 1, {"Анны-Марии", "Анне-Марии", "Анну-Марию", "Анной-Марией", "Анне-Марии"}},
    {"Лев", "names", 0, 0, {"Льва", "Льву", "Льва", "Львом", "Льве"}},
    {"Иван-Лев", "names", 0, 0, {"Ивана-Льва", "Ивану-Льву", "Ивана-Льва", "Иваном-Львом", "Иване-Льве"}},
    {"Левон", "names", 0, 0, {"Левона", "Левону", "Левона", "Левоном", "Левоне"}},
    {"Анна", "names", 0, 1, {"Анны", "Анне", "Анну", "Анной", "Анне"}},
    {"Андреа", "names", 0, 1, {"Андреа", "Андреа", "Андреа", "Андреа", "Андреа"}},
    {"Ка", "names", 0, 1, {"Кы", "Ке", "Ку", "Кой", "Ке"}},
    {"Ка-Ка", "names", 0, 1, {"Ка-Кы", "Ка-Ке", "Ка-Ку", "Ка-Кой", "Ка-Ке"}},
    {"Аль", "surnames", 0, 0, {"Аля", "Алю", "Аля", "Алем", "Але"}},
    {"Аль-Фараби", "surnames", 0, 0, {"Аль-Фараби", "Аль-Фараби", "Аль-Фараби", "Аль-Фараби", "Аль-Фараби"}},
    {"John", "names", 0, 0, {"John", "John", "John", "John", "John"}},
    {"Иван-", "names", 0, 0, {"Ивана-", "Ивану-", "Ивана-", "Иваном-", "Иване-"}},
    {"-Иван", "names", 0, 0, {"-Ивана", "-Ивану", "-Ивана", "-Иваном", "-Иване"}},
    {"Анна--Мария", "names", 0, 1, {"Анны--Марии", "Анне--Марии", "Анну--Марию", "Анной--Марией", "Анне--Марии"}},
    {"Шевченко", "surnames", 1, 0, {"Шевченка", "Шевченковi", "Шевченка", "Шевченком", "Шевченку"}},
    {"Олена", "names", 1, 1, {"Олени", "Оленi", "Олену", "Оленою", "Оленi"}},
    {"Ковальчук", "surnames", 1, 1, {"Ковальчук", "Ковальчук", "Ковальчук", "Ковальчук", "Ковальчук"}},
    // Only the hyphen splits a name: a blank does not.
    {"Иванов Петров", "surnames", 0, 0, {"Иванов Петрова", "Иванов Петрову", "Иванов Петрова", "Иванов Петровым", "Иванов Петрове"}},
    // A single hyphen and hyphens only: nothing to decline, the flag is still set.
    {"-", "names", 0, 0, {"-", "-", "-", "-", "-"}},
    {"---", "surnames", 1, 1, {"---", "---", "---", "---", "---"}},
};
// clang-format on

TEST(DeclineWords, ExamplesInEveryCase) {
  for (const all_cases_row& row : all_cases_rows) {
    for (int32_t ca = 0; ca < case_count; ++ca) {
      const declension got = decline(row.name, case_names[ca], row.sex, row.kind, row.lang);
      EXPECT_EQ(shown(got.text), shown(cp1251(row.expected[ca])))
          << row.name << " " << row.kind << " lang " << row.lang << " sex " << row.sex << " "
          << case_names[ca];
      EXPECT_EQ(got.declined, 1) << row.name;
    }
  }
}

// One word in one case, with what the row shows.
struct one_case_row {
  int32_t lang;
  const char* kind;
  const char* name;
  int32_t sex;
  const char* case_name;
  const char* expected;
};

// clang-format off
const one_case_row one_case_rows[] = {
    {0, "names", "Иван", 0, "Dat", "Ивану"},  // the root entry
    {0, "names", "Иван", 1, "Dat", "Иван"},  // the root entry has no female rule: unchanged
    {0, "names", "Никита", 0, "Ins", "Никитой"},  // entry а: the same endings for both sexes
    {0, "names", "Ольга", 1, "Gen", "Ольги"},  // entry га
    {0, "names", "Мария", 1, "Dat", "Марии"},  // entry ия, female endings
    {0, "names", "Мария", 0, "Dat", "Марие"},  // entry ия, male endings (Dat and Abl differ from the female ones)
    {0, "names", "Зульфия", 1, "Dat", "Зульфие"},  // anchored ^Зульфия takes the endings of я, not those of ия
    {0, "names", "Любовь", 1, "Acc", "Любовь"},  // entry ь, female Acc: strip 1, ending ь
    {0, "names", "Любовь", 1, "Ins", "Любовью"},  // entry ь, female Ins
    {0, "names", "Игорь", 0, "Ins", "Игорем"},  // entry ь, male
    {0, "names", "Николь", 1, "Gen", "Николь"},  // anchored entry without rules: unchanged
    {0, "names", "Лев", 0, "Ins", "Львом"},  // anchored ^Лев replaces the whole part
    {0, "names", "Лев", 1, "Ins", "Лев"},  // no female rule at ^Лев: unchanged
    {0, "names", "Юрок", 0, "Gen", "Юрка"},  // entry ок: strip 2
    {0, "names", "Дондок", 0, "Gen", "Дондока"},  // anchored ^Дондок keeps the root endings and so blocks ок
    {0, "names", "Аль", 0, "Gen", "Аля"},  // entry ь (the hyphen-only ^Аль does not apply without a hyphen)
    {0, "names", "Аль-Иван", 0, "Gen", "Аль-Ивана"},  // hyphen-only ^Аль leaves the first part unchanged; the second part is declined
    {0, "names", "ИВАН", 0, "Gen", "ИВАНа"},  // matching is by exact bytes: no entry for upper-case Н, so the root entry applies
    {0, "surnames", "Иванов", 0, "Ins", "Ивановым"},  // entry ов
    {0, "surnames", "Иванов", 1, "Gen", "Иванов"},  // entry ов has no female rule: unchanged
    {0, "surnames", "Иванова", 1, "Acc", "Иванову"},  // entry ова, female endings
    {0, "surnames", "Иванова", 0, "Gen", "Ивановы"},  // entry ова, male endings
    {0, "surnames", "Пушкин", 0, "Ins", "Пушкиным"},  // entry ин
    {0, "surnames", "Кин", 0, "Ins", "Кином"},  // anchored ^Кин keeps the root endings, so Ins is ом, not ым
    {0, "surnames", "Толстой", 0, "Gen", "Толстого"},  // entry ой
    {0, "surnames", "Цой", 0, "Gen", "Цоя"},  // anchored ^Цой takes the endings of й, not those of ой
    {0, "surnames", "Толстая", 1, "Acc", "Толстую"},  // entry ая, female endings
    {0, "surnames", "Достоевский", 0, "Dat", "Достоевскому"},  // entry кий
    {0, "surnames", "Горобец", 0, "Ins", "Горобцом"},  // anchored ^Горобец: strip 2, Ins цом
    {0, "surnames", "Немец", 0, "Ins", "Немцем"},  // entry ец: strip 2, Ins цем
    {0, "surnames", "Швец", 0, "Gen", "Швеца"},  // anchored ^Швец keeps the е
    {0, "surnames", "Орёл", 0, "Gen", "Орла"},  // entry ёл: strip 2
    {0, "surnames", "Ремень", 0, "Gen", "Ремня"},  // entry ень: strip 3
    {0, "surnames", "Шевченко", 0, "Gen", "Шевченко"},  // entry о has no rule: unchanged
    {0, "surnames", "Черных", 1, "Dat", "Черных"},  // entry ых has no rule: unchanged
    {0, "surnames", "ван Рой", 0, "Gen", "ван Роя"},  // anchored entry with a space
    {0, "surnames", "Петров-Водкин", 0, "Ins", "Петровым-Водкиным"},  // both parts declined, each by its own entry
    {0, "surnames", "Ван-Дамм", 0, "Gen", "Ван-Дамма"},  // hyphen-only ^Ван leaves the first part unchanged
    {0, "surnames", "Ван", 0, "Gen", "Вана"},  // without a hyphen ^Ван does not apply; the root entry does
    {0, "surnames", "Шчарбакоў", 0, "Gen", "Шчарбакоў"},  // ў is not among the Russian ending_letters: unchanged, and аў never applies
    {0, "surnames", "Синяя", 1, "Gen", "Синей"},  // entry яя, the only entry with a female rule alone
    {0, "surnames", "Синяя", 0, "Gen", "Синяя"},  // entry яя has no male rule: unchanged
    {1, "names", "Іван", 0, "Abl", "Івановi"},  // the root entry; the ending овi ends in the Latin i
    {1, "names", "Іван", 1, "Gen", "Іван"},  // the root entry has no female rule: unchanged
    {1, "names", "Олена", 1, "Dat", "Оленi"},  // entry а
    {1, "names", "Ольга", 1, "Dat", "Ользi"},  // entry га: strip 2, ending зi
    {1, "names", "Марія", 1, "Ins", "Марією"},  // entry ія
    {1, "names", "Настасья", 1, "Gen", "Настасiї"},  // anchored ^Настасья: strip 2
    {1, "names", "Любовь", 1, "Ins", "Любов&#39;ю"},  // anchored ^Любовь: the ending carries the reference &#39;
    {1, "names", "Ігор", 0, "Dat", "Ігоревi"},  // anchored ^Ігор replaces the whole part
    {1, "names", "Iгор", 0, "Gen", "Ігоря"},  // anchored ^Iгор (Latin I) gives the same endings, which begin with the Cyrillic І
    {1, "names", "Яків", 0, "Gen", "Якова"},  // anchored ^Яків replaces the whole part
    {1, "names", "Петро", 0, "Abl", "Петровi"},  // entry о
    {1, "names", "Олесь", 0, "Dat", "Олесевi"},  // entry ь, male
    {1, "names", "Андрій", 0, "Ins", "Андрієм"},  // entry й
    {1, "names", "Юрий", 0, "Gen", "Юрiя"},  // entry ий: the result carries the Latin i of the ending iя
    {1, "names", "Ніколь", 1, "Gen", "Ніколь"},  // anchored entry without rules: unchanged
    {1, "surnames", "Шевченко", 0, "Dat", "Шевченковi"},  // entry ко
    {1, "surnames", "Шевченко", 0, "Abl", "Шевченку"},  // entry ко: Abl ку
    {1, "surnames", "Шевченко", 1, "Gen", "Шевченко"},  // entry ко has no female rule: unchanged
    {1, "surnames", "Шевчук", 0, "Abl", "Шевчуковi"},  // the root entry
    {1, "surnames", "Ковальов", 0, "Ins", "Ковальовим"},  // entry ов
    {1, "surnames", "Ковальова", 1, "Dat", "Ковальовiй"},  // entry ова, female endings
    {1, "surnames", "Коцюбинська", 1, "Gen", "Коцюбинської"},  // entry ська, female endings
    {1, "surnames", "Грушевський", 0, "Gen", "Грушевського"},  // entry кий
    {1, "surnames", "Білий", 0, "Abl", "Білiм"},  // entry ий
    {1, "surnames", "Кравець", 0, "Gen", "Кравця"},  // entry ець: strip 3
    {1, "surnames", "Швець", 0, "Gen", "Швеця"},  // anchored ^Швець keeps the е
    {1, "surnames", "Воробей", 0, "Gen", "Вороб&#39;я"},  // anchored ^Воробей: the endings carry the reference &#39;
    {1, "surnames", "Палій", 0, "Gen", "Палія"},  // anchored ^Палій takes the endings of й, not those of ій
    {1, "surnames", "Кіт", 0, "Gen", "Кота"},  // anchored ^Кіт: strip 2
    {1, "surnames", "Бобро", 0, "Gen", "Бобро"},  // anchored entry with strip 0 and no rules: unchanged
    {1, "surnames", "Молода", 1, "Acc", "Молодую"},  // anchored ^Молода, female endings
    {1, "surnames", "Кобзар", 0, "Dat", "Кобзаревi"},  // anchored ^Кобзар: strip 0, Dat евi
    {1, "surnames", "Гончар", 0, "Dat", "Гончару"},  // no longer entry matches: the root entry, Dat у
    // Deeper rules win over shallower ones; the sexes do not fall back on each other.
    {0, "names", "Анна", 1, "Gen", "Анны"},  // а, strip 1
    {0, "names", "Мишель", 1, "Gen", "Мишель"},  // ^Мишель has no female rule; ь does not step in
    {0, "names", "Мишель", 0, "Gen", "Мишеля"},  // ^Мишель, male
    {0, "names", "Адель", 1, "Dat", "Адели"},  // ь, female
    {0, "surnames", "Шчарбакаў", 0, "Ins", "Шчарбакаў"},  // аў is listed but never applies
};
// clang-format on

TEST(DeclineWords, ExamplesOfTheRuleSets) {
  for (const one_case_row& row : one_case_rows) {
    const declension got = decline(row.name, row.case_name, row.sex, row.kind, row.lang);
    EXPECT_EQ(shown(got.text), shown(cp1251(row.expected)))
        << row.name << " " << row.kind << " lang " << row.lang << " sex " << row.sex << " "
        << row.case_name;
    EXPECT_EQ(got.declined, 1) << row.name;
  }
}

TEST(DeclineWords, OnlySexCodeOneIsFemale) {
  const std::string female = cp1251("Марии");
  const std::string male = cp1251("Марие");
  EXPECT_EQ(shown(decline("Мария", "Dat", 1, "names", 0).text), shown(female));
  for (int32_t sex : {0, 2, -1, 7, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(shown(decline("Мария", "Dat", sex, "names", 0).text), shown(male)) << sex;
  }
}

TEST(DeclineWords, EmptyNameGivesEmptyTextAndClearsTheFlag) {
  const declension got = decline("", "Gen", 0, "names", 0);
  EXPECT_FALSE(got.null_result);
  EXPECT_EQ(got.text, "");
  EXPECT_EQ(got.declined, 0);
}

TEST(DeclineWords, BytesAfterTheNameLengthAreNotRead) {
  // The name is the first four bytes; the caller's text goes on behind them.
  const std::string text = cp1251("Иван-Лев");
  int32_t declined = 0;
  char* result = decline_words(text.c_str(), 4, "Gen", 0, "names", 0, &declined);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(shown(result), shown(cp1251("Ивана")));
  std::free(result);
}

TEST(DeclineWords, NothingOfAnEarlierResultLeaksIntoALaterOne) {
  decline("Салтыков-Щедрин", "Ins", 0, "surnames", 0);
  EXPECT_EQ(shown(decline("Лев", "Gen", 0, "names", 0).text), shown(cp1251("Льва")));
  EXPECT_EQ(decline("-", "Gen", 0, "names", 0).text, "-");
  EXPECT_EQ(decline("", "Gen", 0, "names", 0).text, "");
}

TEST(DeclineWords, ManyOneLetterPartsAreAllDeclined) {
  // 512 one-letter parts that each gain the three-byte root ending: the most parts a name within
  // the limit can have.
  std::string name;
  std::string expected;
  for (int part = 0; part < max_name_len / 2; ++part) {
    name += cp1251("Б-");
    expected += cp1251("Бовi-");
  }
  const declension got = decline_cp1251(name, "Abl", 0, "names", 1);
  EXPECT_EQ(got.text.size(), expected.size());
  EXPECT_EQ(got.text, expected);
  EXPECT_EQ(got.declined, 1);
}

}  // namespace
}  // namespace nolva_flex::test
