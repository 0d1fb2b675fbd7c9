// The tables compiled into the library: sound, of the documented size, and holding exactly the
// entries of the listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "rules/listing.h"
#include "rules/table_check.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

// Checks the compiled rule tables in two ways: by totals and entry by entry. measure walks both
// tries of a table into a figures value, which expect_figures compares with fixed numbers for each
// language. For the second way, expect_listing_in reads a listing, follows each entry through the
// trie with node_of and compares its endings with expect_row. The remaining tests cover the rules
// on roots, letters, hyphens and language order that hold across tables. The tables are only read,
// so the tests can run in any order.
struct figures {
  int32_t nodes = 0, edges = 0;
  int name_terminals = 0, surname_terminals = 0;
  int anchored = 0, hyphen_only = 0;
  int largest_strip = 0, longest_path = 0, longest_ending = 0;
  int own_rows = 0;  // rows needed if every terminal node had its own row per sex with endings
  int distinct_rows = 0;
};

// Walks the trie from both roots, counting what the documented figures count.
figures measure(const lang_table& t) {
  // Both roots must be real nodes, since each is used as an index at once. A table whose
  // surnames_root is -1, as the patronymic ones have, cannot be measured here.
  figures f;
  f.nodes = t.nodes_num;
  f.edges = t.edges_num;
  struct visit {
    int32_t node;
    int path;
    // True only for a node reached directly through symbol 0, the edge that node_of takes last for
    // an anchored entry.
    bool after_start;
    bool surname;
  };
  std::vector<visit> stack = {{t.names_root, 0, false, false}, {t.surnames_root, 0, false, true}};
  // No visited set is kept: in a trie each node has one way in, so it is counted once. The order
  // of visits is free, because only sums and maxima are gathered.
  while (!stack.empty()) {
    const visit v = stack.back();
    stack.pop_back();
    const trie_node& n = t.nodes[v.node];
    f.longest_path = std::max(f.longest_path, v.path);
    // A negative strip_len marks an internal node, which carries no rule of its own.
    if (n.strip_len >= 0) {
      ++(v.surname ? f.surname_terminals : f.name_terminals);
      f.anchored += v.after_start ? 1 : 0;
      f.largest_strip = std::max<int>(f.largest_strip, n.strip_len);
      // A rule of -1 means that the entry has no endings for that sex, so a terminal adds 0, 1 or
      // 2 rows here.
      f.own_rows += (n.male_rule >= 0 ? 1 : 0) + (n.female_rule >= 0 ? 1 : 0);
    }
    // Counted outside the terminal branch, so a flag set on an internal node would change the
    // figure too.
    f.hyphen_only += n.hyphen_only != 0 ? 1 : 0;
    for (int32_t e = n.edge_begin; e < n.edge_end; ++e) {
      // The path counts edges, the one for symbol 0 included: an anchored suffix of 14 bytes gives
      // a path of 15.
      stack.push_back({t.edges[e].target, v.path + 1, t.edges[e].symbol == 0, v.surname});
    }
  }
  // Rows are compared by their text, not by their pointers, so two stored rows with the same
  // endings collapse into one.
  std::set<std::vector<std::string>> rows;
  for (int32_t r = 0; r < t.endings_rows; ++r) {
    std::vector<std::string> row;
    for (int32_t ca = 0; ca < t.cases_num; ++ca) {
      // Endings lie row after row with one column per case: with five cases, row 2 and case 3 are
      // at 2 * 5 + 3 = 13.
      row.emplace_back(t.endings[r * t.cases_num + ca]);
      f.longest_ending = std::max(f.longest_ending, static_cast<int>(row.back().size()));
    }
    rows.insert(row);
  }
  f.distinct_rows = static_cast<int>(rows.size());
  return f;
}

void expect_figures(const lang_table& t, const figures& expected) {
  const figures got = measure(t);
  EXPECT_EQ(got.nodes, expected.nodes);
  EXPECT_EQ(got.edges, expected.edges);
  EXPECT_EQ(got.name_terminals, expected.name_terminals);
  EXPECT_EQ(got.surname_terminals, expected.surname_terminals);
  EXPECT_EQ(got.anchored, expected.anchored);
  EXPECT_EQ(got.hyphen_only, expected.hyphen_only);
  EXPECT_EQ(got.largest_strip, expected.largest_strip);
  EXPECT_EQ(got.longest_path, expected.longest_path);
  EXPECT_EQ(got.longest_ending, expected.longest_ending);
  EXPECT_EQ(got.own_rows, expected.own_rows);
  // Rows with equal endings are shared, so every stored row is a different one.
  EXPECT_EQ(got.distinct_rows, expected.distinct_rows);
  // Together with the check above, this fails on a duplicate row, which would leave the set
  // smaller than endings_rows.
  EXPECT_EQ(t.endings_rows, expected.distinct_rows);
}

// The documented figures of each language's tables.
figures russian_figures() {
  figures f;
  // Two more nodes than edges, because each node but the two roots has exactly one edge leading to
  // it.
  f.nodes = 4046;
  f.edges = 4044;
  f.name_terminals = 147;
  f.surname_terminals = 1041;
  f.anchored = 1023;
  f.hyphen_only = 64;
  f.largest_strip = 14;
  f.longest_path = 15;
  f.longest_ending = 6;
  f.own_rows = 1106;
  f.distinct_rows = 46;
  return f;
}

figures ukrainian_figures() {
  figures f;
  f.nodes = 1714;
  f.edges = 1712;
  f.name_terminals = 71;
  f.surname_terminals = 456;
  f.anchored = 389;
  f.hyphen_only = 0;
  f.largest_strip = 7;
  f.longest_path = 14;
  f.longest_ending = 7;
  // The 71 + 456 = 527 terminals would need 526 rows of their own; sharing brings that down to the
  // 60 below.
  f.own_rows = 526;
  f.distinct_rows = 60;
  return f;
}

TEST(CompiledTables, RussianHasTheDocumentedSize) { expect_figures(*langs[0], russian_figures()); }

TEST(CompiledTables, UkrainianHasTheDocumentedSize) {
  expect_figures(*langs[1], ukrainian_figures());
}

TEST(CompiledTables, MeetEveryInvariant) {
  for (const lang_table* const* tables : {langs, patronymic_langs}) {
    for (uint32_t l = 0; l < lang_count; ++l) {
      EXPECT_EQ(rules::table_faults(*tables[l]), std::vector<std::string>{}) << "language " << l;
    }
  }
  // Vocative tables have their own number of cases, which table_faults must be told, and a
  // language without the vocative has a null pointer here.
  for (const lang_table* const* tables : {vocative_langs, vocative_patronymic_langs}) {
    for (uint32_t l = 0; l < lang_count; ++l) {
      if (tables[l] == nullptr) continue;
      EXPECT_EQ(rules::table_faults(*tables[l], vocative_case_count), std::vector<std::string>{})
          << "language " << l;
    }
  }
}

// A declined name keeps one part per part of the name: the people API takes the answer apart
// at its hyphens.
TEST(CompiledTables, NoEndingHasAHyphen) {
  for (const lang_table* const* tables :
       {langs, patronymic_langs, vocative_langs, vocative_patronymic_langs}) {
    for (uint32_t l = 0; l < lang_count; ++l) {
      if (tables[l] == nullptr) continue;
      const lang_table& t = *tables[l];
      // One flat index reaches every case of every row, as the rows are stored without gaps.
      for (int32_t i = 0; i < t.endings_rows * t.cases_num; ++i) {
        EXPECT_EQ(std::string(t.endings[i]).find('-'), std::string::npos) << "language " << l;
      }
    }
  }
}

TEST(CompiledTables, PatronymicTablesHaveOneTrie) {
  for (uint32_t l = 0; l < lang_count; ++l) {
    EXPECT_EQ(patronymic_langs[l]->names_root, 0);
    EXPECT_EQ(patronymic_langs[l]->surnames_root, -1);
    // This compares pointers, not text: the patronymic table has to share the letters of its
    // language, and an equal copy would fail.
    EXPECT_EQ(patronymic_langs[l]->ending_letters, langs[l]->ending_letters);
  }
}

TEST(CompiledTables, LanguagesAndCasesAreIndexedAsDocumented) {
  ASSERT_EQ(lang_count, 2u);
  // The number of first-name terminals differs between the languages, so it tells which table
  // stands at which index.
  EXPECT_EQ(measure(*langs[0]).name_terminals, 147);  // Russian first
  EXPECT_EQ(measure(*langs[1]).name_terminals, 71);
  const std::vector<std::string> names(case_names, case_names + case_count);
  EXPECT_EQ(names, (std::vector<std::string>{"Gen", "Dat", "Acc", "Ins", "Abl"}));
}

TEST(CompiledTables, EndingLettersAreExactlyTheDocumentedSets) {
  // Russian: А..Я and а..я without Ъ Ы ъ ы, with Ё ё; Ukrainian adds Latin I i and Cyrillic І і.
  std::string russian;
  for (int byte = 0xC0; byte <= 0xFF; ++byte) {
    if (byte != 0xDA && byte != 0xDB && byte != 0xFA && byte != 0xFB) russian += char(byte);
  }
  russian += "\xA8\xB8";
  const std::string ukrainian = russian + "Ii\xB2\xB3";
  // Sorting makes the order of letters irrelevant but keeps repeats, so a letter listed twice
  // still fails.
  const auto sorted = [](std::string s) {
    std::sort(s.begin(), s.end());
    return s;
  };
  EXPECT_EQ(sorted(langs[0]->ending_letters), sorted(russian));
  EXPECT_EQ(sorted(langs[1]->ending_letters), sorted(ukrainian));
  EXPECT_EQ(std::string(langs[0]->ending_letters).size(), 62u);
  EXPECT_EQ(std::string(langs[1]->ending_letters).size(), 66u);
}

// Follows an entry's path in the compiled trie; -1 when it leaves the trie.
int32_t node_of(const lang_table& t, int32_t root, const rules::rule_entry& entry) {
  int32_t node = root;
  // The trie is read from the end of the word, so the suffix is reversed: "ов", bytes EE E2,
  // becomes the path E2, EE, followed by 0 when anchored.
  std::vector<uint32_t> path(entry.suffix.rbegin(), entry.suffix.rend());
  // Where char is signed, byte E2 widens to FFFFFFE2, which would match no edge; the mask restores
  // E2.
  for (auto& symbol : path) symbol &= 0xFF;
  if (entry.anchored) path.push_back(0);
  for (uint32_t symbol : path) {
    const trie_node& n = t.nodes[node];
    int32_t next = -1;
    for (int32_t e = n.edge_begin; e < n.edge_end; ++e) {
      if (t.edges[e].symbol == symbol) next = t.edges[e].target;
    }
    if (next < 0) return -1;
    node = next;
  }
  return node;
}

void expect_row(const lang_table& t, int32_t row, const std::optional<rules::endings_row>& want,
                const std::string& origin) {
  if (!want) {
    // A sex without endings must be exactly -1, not merely some row with empty endings.
    EXPECT_EQ(row, -1) << origin;
    return;
  }
  // Leaves this function before a negative row could be used as an index below.
  ASSERT_GE(row, 0) << origin;
  for (int32_t ca = 0; ca < t.cases_num; ++ca) {
    EXPECT_EQ(shown(t.endings[row * t.cases_num + ca]), shown((*want)[static_cast<size_t>(ca)]))
        << origin;
  }
}

// Every listed entry is a terminal node with its own strip, hyphen flag and endings, and there
// are no other terminal nodes: the listings are turned into the tables entry for entry.
void expect_listing_in(const lang_table& t, int32_t root, const char* file, size_t entries,
                       const rules::listing_cases& cases = rules::declension_cases) {
  const auto listing = rules::read_listing(std::string(NOLVA_FLEX_RULES_DIR) + "/" + file, cases);
  ASSERT_EQ(listing.size(), entries) << file;
  for (const rules::rule_entry& entry : listing) {
    const int32_t node = node_of(t, root, entry);
    // A path that leaves the trie gives -1, so the check must come before the node is read.
    ASSERT_GE(node, 0) << entry.origin;
    const trie_node& n = t.nodes[node];
    EXPECT_EQ(n.strip_len, entry.strip) << entry.origin;
    EXPECT_EQ(n.hyphen_only, entry.hyphen_only ? 1 : 0) << entry.origin;
    expect_row(t, n.male_rule, entry.male, entry.origin);
    expect_row(t, n.female_rule, entry.female, entry.origin);
  }
}

TEST(CompiledTables, HoldExactlyTheListedEntries) {
  // The roots are written as numbers, which also pins first names to node 0 and surnames to node
  // 1. The four counts for first names and surnames equal the terminal counts in russian_figures
  // and ukrainian_figures, so an extra terminal would show up there.
  expect_listing_in(*langs[0], 0, "ru_names.txt", 147);
  expect_listing_in(*langs[0], 1, "ru_surnames.txt", 1041);
  expect_listing_in(*langs[1], 0, "uk_names.txt", 71);
  expect_listing_in(*langs[1], 1, "uk_surnames.txt", 456);
  expect_listing_in(*patronymic_langs[0], 0, "ru_patronymics.txt", 17);
  expect_listing_in(*patronymic_langs[1], 0, "uk_patronymics.txt", 15);
}

// Only Ukrainian has the vocative; Russian addresses people in the nominative.
TEST(CompiledTables, UkrainianAloneHasVocativeTablesOfItsListings) {
  ASSERT_EQ(lang_count, 2u);
  EXPECT_EQ(vocative_langs[0], nullptr);
  EXPECT_EQ(vocative_patronymic_langs[0], nullptr);
  // These must stop the test on null, since both pointers are dereferenced next.
  ASSERT_NE(vocative_langs[1], nullptr);
  ASSERT_NE(vocative_patronymic_langs[1], nullptr);
  const lang_table& words = *vocative_langs[1];
  const lang_table& patronymics = *vocative_patronymic_langs[1];
  EXPECT_EQ(words.cases_num, 1);
  EXPECT_EQ(words.surnames_root, 1);
  EXPECT_EQ(patronymics.surnames_root, -1);
  EXPECT_EQ(words.ending_letters, langs[1]->ending_letters);
  // vocative_cases makes the listing be read with the single case that cases_num gives above, in
  // place of the default declension_cases.
  expect_listing_in(words, 0, "uk_vocative_names.txt", 76, rules::vocative_cases);
  expect_listing_in(words, 1, "uk_vocative_surnames.txt", 391, rules::vocative_cases);
  expect_listing_in(patronymics, 0, "uk_vocative_patronymics.txt", 9, rules::vocative_cases);
}

}  // namespace
}  // namespace nolva_flex::test
