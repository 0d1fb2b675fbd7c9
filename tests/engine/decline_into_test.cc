// decline_words and its lower-level steps against the plain reference declension over the rule
// tables, and decline_into against decline_words: on every name that the tables list, in every
// case, for both sexes, kinds and languages, and on names with hyphens and NUL bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"
#include "tests/reference/reference_decline.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

// The whole names that a trie lists: the path from the root to each node reached through the
// start symbol, read backwards.
void collect_whole_names(const lang_table& t, int32_t node, std::string& reversed,
                         std::vector<std::string>& out) {
  const trie_node& n = t.nodes[node];
  for (int32_t e = n.edge_begin; e < n.edge_end; ++e) {
    if (t.edges[e].symbol == 0) {
      out.emplace_back(reversed.rbegin(), reversed.rend());
      continue;
    }
    reversed.push_back(static_cast<char>(t.edges[e].symbol));
    collect_whole_names(t, t.edges[e].target, reversed, out);
    reversed.pop_back();
  }
}

std::vector<std::string> names_to_check() {
  std::vector<std::string> names;
  for (uint32_t l = 0; l < lang_count; ++l) {
    const lang_table* lang = langs[l];
    std::string reversed;
    collect_whole_names(*lang, lang->names_root, reversed, names);
    collect_whole_names(*lang, lang->surnames_root, reversed, names);
  }
  const char* const utf8_names[] = {
      "",      "-",   "--",    "Иван-",           "-Иван",       "Анна-Мария-",
      "Ка-Ка", "Ка",  "Ир-Ка", "Аль-Фараби",      "Шевченко",    "Олена",
      "John",  "аў",  "Б-Б-Б", "Салтыков-Щедрин", "Иван Петров", "Ивановa",
      "Лев",   "ЛЕВ", "я"};
  for (const char* name : utf8_names) names.push_back(cp1251(name));
  // NUL bytes inside: before a letter that a rule strips, in a part before a hyphen, alone.
  for (const std::string& name :
       {std::string("\0", 1), std::string("\0\xE0\xE0", 3), std::string("\xC8\xE2\0\xE0\xED", 5),
        std::string("\0\xE0-\xC8\xE2\xE0\xED", 7), std::string("\xC8\xE2\xE0\xED-\0", 6)}) {
    names.push_back(name);
  }
  return names;
}

// The UTF-16 unit of each byte of `bytes`, one for one; false when a byte has no character
// (0x98) or is a NUL, which decline_into_utf16 does not take.
bool units_of(const std::string& bytes, std::u16string* units) {
  units->assign(bytes.size() + 1, u'\0');
  const int32_t count = cp1251_to_utf16(units->data(), bytes.c_str());
  units->resize(static_cast<size_t>(count));
  return static_cast<size_t>(count) == bytes.size();
}

std::u16string declined_into_utf16(const nolva_flex::declension& d, const std::string& name,
                                   const std::u16string& units) {
  const auto len = static_cast<int32_t>(name.size());
  std::u16string out(static_cast<size_t>(declined_capacity(len)), u'\x7F');
  const int32_t written = decline_into_utf16(d, name.data(), units.data(), len, out.data());
  EXPECT_LE(written, declined_capacity(len));
  return out.substr(0, static_cast<size_t>(written));
}

std::string declined_into(const nolva_flex::declension& d, const std::string& name) {
  const auto len = static_cast<int32_t>(name.size());
  std::string out(static_cast<size_t>(declined_capacity(len)), '\x7F');
  const int32_t written = decline_into(d, name.data(), len, out.data());
  EXPECT_LT(written, declined_capacity(len));
  EXPECT_EQ(out[static_cast<size_t>(written)], '\0');
  return out.substr(0, static_cast<size_t>(written));
}

// decline_into's text of a name of one part as part_change_of gives it: the bytes kept, then the
// ending.
std::string changed_part(const nolva_flex::declension& d, const std::string& name) {
  const part_change change = part_change_of(d, name.data(), static_cast<int32_t>(name.size()));
  EXPECT_GE(change.keep, 0);
  EXPECT_LE(change.keep, static_cast<int32_t>(name.size()));
  if (change.ending < 0) {
    EXPECT_EQ(change.ending, -1);
    return name.substr(0, static_cast<size_t>(change.keep));
  }
  const char* ending = d.walk->source->endings[change.ending];
  EXPECT_NE(ending, nullptr);
  EXPECT_EQ(static_cast<size_t>(d.walk->ending_lengths[change.ending]), std::strlen(ending));
  return name.substr(0, static_cast<size_t>(change.keep)) + ending;
}

TEST(DeclineInto, AgreesWithDeclineWordsAndTheReferenceOnEveryListedName) {
  const std::vector<std::string> names = names_to_check();
  int64_t compared = 0;
  for (int32_t lang = 0; lang < static_cast<int32_t>(lang_count); ++lang) {
    for (const char* kind : {"names", "surnames"}) {
      for (const char* case_name : case_names) {
        for (const int32_t sex : {0, 1}) {
          nolva_flex::declension d{};
          ASSERT_TRUE(find_declension(case_name, sex, kind, lang, &d));
          for (const std::string& name : names) {
            const reference::result expected = reference::decline(name, case_name, sex, kind, lang);
            ASSERT_FALSE(expected.refused);
            int32_t declined = -7;
            char* got = decline_words(name.c_str(), static_cast<int32_t>(name.size()), case_name,
                                      sex, kind, lang, &declined);
            ASSERT_NE(got, nullptr);
            const std::string words = got;
            std::free(got);
            ASSERT_EQ(shown(words), shown(expected.text))
                << shown(name) << " " << lang << " " << kind << " " << case_name << " " << sex;
            ASSERT_EQ(declined, name.empty() ? 0 : 1);
            ASSERT_EQ(shown(declined_into(d, name)), shown(words)) << shown(name);
            std::u16string units;
            std::u16string expected_units;
            const bool as_utf16 = units_of(name, &units) && units_of(words, &expected_units);
            if (as_utf16) {
              ASSERT_EQ(declined_into_utf16(d, name, units), expected_units) << shown(name);
            }
            if (name.find('\0') == std::string::npos && name.find('-') == std::string::npos) {
              ASSERT_EQ(shown(changed_part(d, name)), shown(words)) << shown(name);
              if (as_utf16) {
                std::u16string changed(units.size() + max_ending_len, u'\x7F');
                changed.resize(static_cast<size_t>(
                    put_change(d, units.data(),
                               part_change_of(d, name.data(), static_cast<int32_t>(name.size())),
                               changed.data())));
                ASSERT_EQ(changed, expected_units) << shown(name);
              }
            }
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 50000);
}

TEST(DeclineWords, FindsAHyphenOrANulAtEveryPlaceInNamesOfUpTo24Bytes) {
  // One-part and hyphenated names take different paths, a NUL ends the text early, and the
  // search for both reads the name a word at a time; "аааа...", with the byte anywhere, checked
  // against the reference.
  nolva_flex::declension d{};
  ASSERT_TRUE(find_declension("Ins", 1, "names", 0, &d));
  for (const char special : {'-', '\0'}) {
    for (size_t len = 1; len <= 24; ++len) {
      for (size_t at = 0; at <= len; ++at) {
        std::string name(len, '\xE0');
        if (at < len) name[at] = special;
        const reference::result expected = reference::decline(name, "Ins", 1, "names", 0);
        int32_t declined = 0;
        char* got =
            decline_words(name.c_str(), static_cast<int32_t>(len), "Ins", 1, "names", 0, &declined);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(shown(got), shown(expected.text))
            << "length " << len << ", byte " << int{special} << " at " << at;
        std::free(got);
        EXPECT_EQ(shown(declined_into(d, name)), shown(expected.text))
            << "length " << len << ", byte " << int{special} << " at " << at;
      }
    }
  }
}

TEST(DeclineIntoUtf16, CopiesTheKeptUnitsFromTheNamesUnits) {
  // The bytes of Иван-Петр with other units in their places: the answer keeps those units and
  // adds the endings as UTF-16.
  const std::string name = cp1251("Иван-Петр");
  const std::u16string units = u"ABCD-EFGH";
  nolva_flex::declension d{};
  ASSERT_TRUE(find_declension("Ins", 0, "names", 0, &d));
  EXPECT_EQ(declined_into_utf16(d, name, units), u"ABCDом-EFGHом");
}

TEST(FindDeclension, RefusesWhatDeclineWordsRefuses) {
  struct request {
    const char* case_name;
    const char* kind;
    int32_t lang;
    bool found;
  };
  const request requests[] = {
      {"Gen", "names", 0, true},      {"Abl", "surnames", 1, true},  {"Acc", "names", 1, true},
      {"Ab", "names", 0, false},      {"Abll", "names", 0, false},   {"Acb", "names", 0, false},
      {"gen", "names", 0, false},     {"", "names", 0, false},       {"Gen", "", 0, false},
      {"Gen", "sur", 0, false},       {"Gen", "surname", 0, false},  {"Gen", "names ", 0, false},
      {"Gen", "surnames", 2, false},  {"Gen", "names", -1, false},   {"Gen", "nam", 0, false},
      {"Gen", "surnamesX", 0, false}, {"Gen", "xurnames", 0, false},
  };
  for (const request& r : requests) {
    nolva_flex::declension d{};
    EXPECT_EQ(find_declension(r.case_name, 0, r.kind, r.lang, &d), r.found)
        << r.case_name << " " << r.kind << " " << r.lang;
    EXPECT_EQ(reference::decline("x", r.case_name, 0, r.kind, r.lang).refused, !r.found)
        << r.case_name << " " << r.kind << " " << r.lang;
  }
}

TEST(FindDeclension, GivesTheColumnTheRootAndTheSex) {
  nolva_flex::declension d{};
  ASSERT_TRUE(find_declension("Ins", 1, "surnames", 1, &d));
  EXPECT_EQ(d.walk, walk_tables[1]);
  EXPECT_EQ(d.root, langs[1]->surnames_root);
  EXPECT_EQ(d.case_index, 3);
  EXPECT_TRUE(d.female);
  ASSERT_TRUE(find_declension("Abl", 7, "names", 0, &d));
  EXPECT_EQ(d.root, langs[0]->names_root);
  EXPECT_EQ(d.case_index, 4);
  EXPECT_FALSE(d.female);
}

TEST(DeclineInto, TheLongestNameOfMostPartsFitsItsCapacity) {
  std::string name;
  for (int part = 0; part < max_name_len / 2; ++part) name += cp1251("Б-");
  nolva_flex::declension d{};
  ASSERT_TRUE(find_declension("Abl", 0, "names", 1, &d));
  EXPECT_EQ(declined_into(d, name).size(), name.size() + 3 * (name.size() / 2));
}

}  // namespace
}  // namespace nolva_flex::test
