// The child lookup and the walk, over the real tables and over small fixture tables.
#include "engine/trie_walk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/tables.h"
#include "rules/listing.h"
#include "rules/walk_builder.h"
#include "tests/reference/reference_decline.h"

namespace nolva_flex::detail {
namespace {

// Every walk table with its source: the tables of first names and surnames, then those of the
// patronymics.
std::vector<std::pair<const walk_table*, const lang_table*>> every_walk() {
  std::vector<std::pair<const walk_table*, const lang_table*>> walks;
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    walks.emplace_back(walk_tables[lang], langs[lang]);
    walks.emplace_back(patronymic_walk_tables[lang], patronymic_langs[lang]);
  }
  return walks;
}

TEST(FindChild, AgreesWithAPlainScanForEveryNodeAndByte) {
  for (const auto& [walk, source] : every_walk()) {
    ASSERT_EQ(walk->source, source);
    for (int32_t node = 0; node < source->nodes_num; ++node) {
      for (uint32_t symbol = 0; symbol <= 0xFF; ++symbol) {
        ASSERT_EQ(find_child(*walk, node, symbol), reference::child_by_scan(*source, node, symbol))
            << source->nodes_num << "-node table, node " << node << " symbol " << symbol;
      }
    }
  }
}

// Both node forms must occur in the real tables, or the comparison with the plain scan would
// exercise only one of them. A node is wide when its wide_row is 0 or more, and wide_rows must
// equal the number of such nodes.
TEST(FindChild, TheRealTablesHaveNarrowAndWideNodes) {
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    const walk_table* walk = walk_tables[lang];
    int32_t narrow = 0;
    int32_t wide = 0;
    for (int32_t node = 0; node < walk->source->nodes_num; ++node) {
      ++(walk->nodes[node].wide_row >= 0 ? wide : narrow);
    }
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 0);
    EXPECT_EQ(wide, walk->wide_rows);
  }
}

TEST(EndingLetter, MarksExactlyTheBytesOfTheEndingLetters) {
  for (const auto& [walk, source] : every_walk()) {
    for (uint32_t byte = 0; byte <= 0xFF; ++byte) {
      // strchr also finds the terminating NUL, so byte 0 has to be ruled out first or it would
      // count as an ending letter.
      const bool listed =
          byte != 0 && std::strchr(walk->source->ending_letters, static_cast<int>(byte)) != nullptr;
      EXPECT_EQ(walk->ending_letter[byte] != 0, listed) << "byte " << byte;
    }
  }
}

TEST(EndingLengths, AreTheLengthsOfTheEndings) {
  for (const auto& [walk, source] : every_walk()) {
    const lang_table& lang = *walk->source;
    for (int32_t i = 0; i < lang.endings_rows * lang.cases_num; ++i) {
      // A null ending has no string to measure and must be recorded with length 0.
      const size_t expected = lang.endings[i] != nullptr ? std::strlen(lang.endings[i]) : 0;
      EXPECT_EQ(walk->ending_lengths[i], expected) << "ending " << i;
    }
  }
}

// Root 0 (a rule) with one edge 'a' to node 2 (a hyphen-only rule); the walk structures are
// derived from the fixture as the generator derives them, after a test has changed it.
struct fixture {
  trie_node nodes[3] = {{0, 0, 0, -1, 0, 1}, {0, 0, 0, -1, 1, 1}, {0, 1, 0, -1, 1, 1}};
  trie_edge edges[1] = {{'a', 2}};
  const char* endings[5] = {"x", "x", "x", "x", "x"};
  // table points at this object's own arrays, so a copy of the fixture would still refer to the
  // arrays of the first; keep each one where it was made.
  lang_table table{"a", 0, 1, 5, edges, endings, nodes, 3, 1, 1};
  rules::built_walk built;
  walk_table walk{};

  // Derives everything anew on each call, so a test changes nodes, edges or endings first and
  // calls this afterwards. A table that build_walk rejects makes it throw.
  const walk_table& derived() {
    built = rules::build_walk(table);
    walk = built.view(&table);
    return walk;
  }
};

const auto* const a = reinterpret_cast<const unsigned char*>("a");

TEST(ChooseNode, HyphenOnlyNodeAppliesOnlyBeforeAHyphen) {
  fixture f;
  EXPECT_EQ(choose_node(f.derived(), 0, a, 1, true), 2);
  // The walk for a still meets node 2, but its rule does not count without a hyphen, and the
  // root's rule is what remains.
  EXPECT_EQ(choose_node(f.derived(), 0, a, 1, false), 0);
}

TEST(ChooseNode, AMissingChildEndsTheWalk) {
  fixture f;
  // Bytes are taken from the end: a leads to node 2, b has no child there, and node 2 stays the
  // choice. With b alone the root has no matching child and its own rule is chosen.
  EXPECT_EQ(choose_node(f.derived(), 0, reinterpret_cast<const unsigned char*>("ba"), 2, true), 2);
  EXPECT_EQ(choose_node(f.derived(), 0, reinterpret_cast<const unsigned char*>("b"), 1, true), 0);
}

TEST(BuildWalk, RefusesAChildThatIsNotTheNodeAfterItsEdge) {
  // The walk finds the child through edge e as node e + 2; a table laid out otherwise (which
  // the breadth-first numbering never gives) cannot be derived.
  for (const int32_t target : {-2, -1, 0, 1}) {
    fixture f;
    f.edges[0].target = target;
    EXPECT_THROW(f.derived(), rules::listing_error) << "target " << target;
  }
}

TEST(BuildWalk, RefusesAnEndingLongerThanTheLongestAllowed) {
  fixture f;
  f.endings[1] = "12345678";
  EXPECT_THROW(f.derived(), rules::listing_error);
}

TEST(PartChangeOf, EndingOfTheChosenRuleAndSex) {
  fixture f;
  f.endings[3] = "yz";
  // No hyphen follows, so the root's rule applies; it strips nothing, and case 3 of the first row
  // of five is index 0 * 5 + 3 = 3.
  const part_change change = part_change_of(f.derived(), 0, 3, false, a, 1, false);
  EXPECT_EQ(change.keep, 1);
  ASSERT_EQ(change.ending, 3);
  EXPECT_STREQ(f.endings[change.ending], "yz");
}

TEST(PartChangeOf, LeavesThePartUnchanged) {
  struct unchanged_case {
    const char* what;
    const unsigned char* part;
    int32_t part_len;
    bool female;
  };
  const unchanged_case cases[] = {
      {"empty part", a, 0, false},
      {"last byte not an ending letter", reinterpret_cast<const unsigned char*>("ab"), 2, false},
      {"no rule for the sex", a, 1, true},
  };
  for (const unchanged_case& c : cases) {
    fixture f;
    const part_change change =
        part_change_of(f.derived(), 0, 0, c.female, c.part, c.part_len, false);
    // Unchanged means the whole length is kept and -1 stands in place of an index into endings.
    EXPECT_EQ(change.keep, c.part_len) << c.what;
    EXPECT_EQ(change.ending, -1) << c.what;
  }
}

TEST(PartChangeOf, NullEndingLeavesThePartUnchanged) {
  fixture f;
  f.endings[2] = nullptr;
  const part_change change = part_change_of(f.derived(), 0, 2, false, a, 1, false);
  EXPECT_EQ(change.keep, 1);
  EXPECT_EQ(change.ending, -1);
}

TEST(PartChangeOf, StripLongerThanThePartKeepsNothing) {
  fixture f;
  f.nodes[2].strip_len = 3;
  // The hyphen makes the walk choose node 2. Its strip of 3 from a part of 1 byte must stop at 0,
  // not give 1 - 3 = -2, and the ending is still added.
  const part_change change = part_change_of(f.derived(), 0, 0, false, a, 1, true);
  EXPECT_EQ(change.keep, 0);
  ASSERT_GE(change.ending, 0);
  EXPECT_STREQ(f.endings[change.ending], "x");
}

}  // namespace
}  // namespace nolva_flex::detail
