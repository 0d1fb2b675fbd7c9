// The vocative: every class of the vocative listings by its example in tests/data/vocative.tsv,
// every entry against a plain walk over the tables, and the requests that
// find_vocative_declension refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nolva_flex.h"
#include "rules/listing.h"
#include "tests/reference/reference_decline.h"
#include "tests/support/cp1251_text.h"
#include "tests/support/data_file.h"

namespace nolva_flex::test {
namespace {

constexpr int32_t ukrainian = 1;

struct vocative_row {
  int line;
  std::string kind;
  int32_t sex;
  std::string name;
  std::string vocative;
};

std::vector<vocative_row> read_vocatives() {
  std::vector<vocative_row> rows;
  for (const data_line& row : read_data_file("vocative.tsv", 4)) {
    const std::vector<std::string>& f = row.fields;
    rows.push_back({row.line, f[0], std::stoi(f[1]), f[2], f[3]});
  }
  return rows;
}

// The vocative of a Windows-1251 name through decline_into.
std::string vocative_of_cp1251(const std::string& name, int32_t sex, const char* kind) {
  declension d{};
  EXPECT_TRUE(find_vocative_declension(sex, kind, ukrainian, &d)) << kind;
  std::string out(static_cast<size_t>(declined_capacity(static_cast<int32_t>(name.size()))), '\0');
  out.resize(static_cast<size_t>(
      decline_into(d, name.data(), static_cast<int32_t>(name.size()), out.data())));
  return out;
}

std::string vocative_of(const std::string& utf8_name, int32_t sex, const char* kind) {
  return vocative_of_cp1251(cp1251(utf8_name), sex, kind);
}

TEST(Vocative, DeclinesEveryListedClass) {
  const std::vector<vocative_row> rows = read_vocatives();
  ASSERT_GE(rows.size(), 100u);
  for (const vocative_row& row : rows) {
    EXPECT_EQ(shown(vocative_of(row.name, row.sex, row.kind.c_str())), shown(cp1251(row.vocative)))
        << "vocative.tsv:" << row.line;
  }
}

// Each listed suffix after a few stems (an anchored one alone, as the whole part), alone and
// before a hyphen, for both sexes: the walk of the derived structures answers as the tables do.
TEST(Vocative, EveryListedEntryAgreesWithAPlainWalkOverTheTables) {
  const char* const kinds[] = {"names", "surnames", "patronymics"};
  const std::string stems[] = {cp1251("Бор"), cp1251("Ковал"), ""};
  int checked = 0;
  for (const char* kind : kinds) {
    const std::string file = std::string(NOLVA_FLEX_RULES_DIR) + "/uk_vocative_" + kind + ".txt";
    for (const rules::rule_entry& entry : rules::read_listing(file, rules::vocative_cases)) {
      for (const std::string& stem : stems) {
        if (entry.anchored && !stem.empty()) continue;
        const std::string word = stem + entry.suffix;
        for (const std::string& name : {word, word + "-" + word}) {
          for (int32_t sex : {0, 1}) {
            EXPECT_EQ(shown(vocative_of_cp1251(name, sex, kind)),
                      shown(reference::decline_vocative(name, sex, kind, ukrainian).text))
                << entry.origin << " " << sex;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 2000);
}

// A woman's surname that the mends decline as an adjective (genitive -ої) keeps the nominative in
// the vocative, as an adjective has none of its own: the vocative listing must not drift from the
// mends.
TEST(Vocative, KeepsTheNominativeOfEveryWomansSurnameThatTheMendsDeclineAsAnAdjective) {
  const std::string file = std::string(NOLVA_FLEX_RULES_DIR) + "/uk_surnames_mends.txt";
  const std::string adjectival_genitive = cp1251("ої");
  const std::string stems[] = {cp1251("Бор"), cp1251("Ковал")};
  int checked = 0;
  for (const rules::rule_entry& entry : rules::read_listing(file)) {
    const std::string genitive = entry.female ? entry.female->front() : "";
    if (genitive.size() < adjectival_genitive.size() ||
        genitive.compare(genitive.size() - adjectival_genitive.size(), std::string::npos,
                         adjectival_genitive) != 0) {
      continue;
    }
    const std::vector<std::string> words =
        entry.anchored ? std::vector<std::string>{entry.suffix}
                       : std::vector<std::string>{stems[0] + entry.suffix, stems[1] + entry.suffix};
    for (const std::string& word : words) {
      EXPECT_EQ(shown(vocative_of_cp1251(word, 1, "surnames")), shown(word)) << entry.origin;
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
}

// A woman's first name in -ь that the mends decline (Нінель, Асель: genitive -і) takes -е in the
// vocative, as Любов and Нінель do: the vocative listing must not keep the nominative of a name
// that the mends decline.
TEST(Vocative, GivesEveryWomansNameInSoftSignThatTheMendsDeclineItsE) {
  const std::string file = std::string(NOLVA_FLEX_RULES_DIR) + "/uk_names_mends.txt";
  const std::string soft_sign = cp1251("ь");
  const std::string stem = cp1251("Мар");
  int checked = 0;
  for (const rules::rule_entry& entry : rules::read_listing(file)) {
    const bool declined_for_a_woman = entry.female && !entry.female->front().empty();
    if (!declined_for_a_woman || entry.suffix.size() < soft_sign.size() ||
        entry.suffix.compare(entry.suffix.size() - soft_sign.size(), std::string::npos,
                             soft_sign) != 0) {
      continue;
    }
    const std::string word = entry.anchored ? entry.suffix : stem + entry.suffix;
    const std::string expected = word.substr(0, word.size() - soft_sign.size()) + cp1251("е");
    EXPECT_EQ(shown(vocative_of_cp1251(word, 1, "names")), shown(expected)) << entry.origin;
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

TEST(Vocative, DeclinesEachPartOfAHyphenatedName) {
  EXPECT_EQ(shown(vocative_of("Олена-Марія", 1, "names")), shown(cp1251("Олено-Маріє")));
  EXPECT_EQ(shown(vocative_of("Квітка-Основ'яненко", 0, "surnames")),
            shown(cp1251("Квітко-Основ'яненку")));
}

TEST(Vocative, RefusesALanguageWithoutItAndOtherKinds) {
  declension d{};
  for (const char* kind : {"names", "surnames", "patronymics"}) {
    EXPECT_FALSE(find_vocative_declension(0, kind, 0, &d)) << "Russian " << kind;
    EXPECT_FALSE(find_vocative_declension(0, kind, 2, &d)) << kind;
    EXPECT_FALSE(find_vocative_declension(0, kind, -1, &d)) << kind;
  }
  for (const char* kind : {"Names", "patronymic", "", "surnamesx"}) {
    EXPECT_FALSE(find_vocative_declension(0, kind, ukrainian, &d)) << kind;
  }
}

}  // namespace
}  // namespace nolva_flex::test
