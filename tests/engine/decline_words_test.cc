// Declension over the real rule tables: every case column of the documented examples, the
// sex and hyphen rules, and the flag.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nolva_flex.h"
#include "tests/engine/decline_test_util.h"
#include "tests/support/cp1251_text.h"
#include "tests/support/data_file.h"

namespace nolva_flex::test {
namespace {

// One line of tests/data/declensions.tsv: a name and what it gives in each case checked.
struct declension_row {
  int line;
  int32_t lang;
  std::string kind;
  int32_t sex;
  std::string name;
  std::string expected[case_count];  // "." for a case not checked
};

std::vector<declension_row> read_declensions() {
  std::vector<declension_row> rows;
  for (const data_line& row : read_data_file("declensions.tsv", 9)) {
    const std::vector<std::string>& fields = row.fields;
    declension_row declension{
        row.line, fields[0] == "uk" ? 1 : 0, fields[1], std::stoi(fields[2]), fields[3], {}};
    for (int32_t ca = 0; ca < case_count; ++ca)
      declension.expected[ca] = fields[4 + static_cast<size_t>(ca)];
    rows.push_back(declension);
  }
  return rows;
}

// The patronymics go to decline_patronymic: no kind of decline_words reaches their tables.
declension decline_listed(const declension_row& row, int32_t ca) {
  if (row.kind == "patronymics") {
    return decline_patronymic_utf8(row.name, case_names[ca], row.sex, row.lang);
  }
  return decline(row.name, case_names[ca], row.sex, row.kind.c_str(), row.lang);
}

TEST(DeclineWords, DeclinesTheListedExamples) {
  const std::vector<declension_row> rows = read_declensions();
  ASSERT_GE(rows.size(), 120u);
  for (const declension_row& row : rows) {
    for (int32_t ca = 0; ca < case_count; ++ca) {
      if (row.expected[ca] == ".") continue;
      const declension got = decline_listed(row, ca);
      EXPECT_EQ(shown(got.text), shown(cp1251(row.expected[ca])))
          << "declensions.tsv:" << row.line << " " << case_names[ca];
      EXPECT_EQ(got.declined, 1) << "declensions.tsv:" << row.line;
    }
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
