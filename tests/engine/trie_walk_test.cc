// The child lookup and the walk, over the real tables and over small broken fixtures.
#include "engine/trie_walk.h"

#include <gtest/gtest.h>

#include "engine/tables.h"

namespace nolva_flex::detail {
namespace {

int32_t child_by_scan(const lang_table& lang, int32_t node, uint32_t symbol) {
  const trie_node& n = lang.nodes[node];
  for (int32_t e = n.edge_begin; e < n.edge_end; ++e) {
    if (lang.edges[e].symbol == symbol) return lang.edges[e].target;
  }
  return -1;
}

TEST(FindChild, AgreesWithAPlainScanForEveryNodeAndByte) {
  for (const lang_table* const* tables : {langs, patronymic_langs}) {
    for (uint32_t l = 0; l < lang_count; ++l) {
      const lang_table* lang = tables[l];
      for (int32_t node = 0; node < lang->nodes_num; ++node) {
        for (uint32_t symbol = 0; symbol <= 0xFF; ++symbol) {
          ASSERT_EQ(find_child(*lang, node, symbol), child_by_scan(*lang, node, symbol))
              << "node " << node << " symbol " << symbol;
        }
      }
    }
  }
}

// Root 0 (a rule) with one edge 'a' to node 2 (a hyphen-only rule) whose target is set per test.
struct fixture {
  trie_node nodes[3] = {{0, 0, 0, -1, 0, 1}, {0, 0, 0, -1, 1, 1}, {0, 1, 0, -1, 1, 1}};
  trie_edge edges[1] = {{'a', 2}};
  const char* endings[5] = {"x", "x", "x", "x", "x"};
  lang_table table{"a", 0, 1, 5, edges, endings, nodes, 3, 1, 1};
};

TEST(ChooseNode, HyphenOnlyNodeAppliesOnlyBeforeAHyphen) {
  fixture f;
  const auto* part = reinterpret_cast<const unsigned char*>("a");
  EXPECT_EQ(choose_node(f.table, 0, part, 1, true), 2);
  EXPECT_EQ(choose_node(f.table, 0, part, 1, false), 0);
}

TEST(ChooseNode, EdgeTargetMinusOneEndsTheWalk) {
  fixture f;
  f.edges[0].target = -1;
  EXPECT_EQ(choose_node(f.table, 0, reinterpret_cast<const unsigned char*>("a"), 1, true), 0);
}

TEST(ChooseNodeDeathTest, NegativeNodeIsAFatalAssertion) {
  fixture f;
  f.edges[0].target = -2;
  EXPECT_DEATH(choose_node(f.table, 0, reinterpret_cast<const unsigned char*>("a"), 1, true),
               "nolva_flex\\.cc:[0-9]+: assertion failed: tt >= 0");
}

const auto* const a = reinterpret_cast<const unsigned char*>("a");

TEST(ChangeForPart, EndingOfTheChosenRuleAndSex) {
  fixture f;
  f.endings[3] = "y";
  const part_change change = change_for_part(f.table, 0, 3, false, a, 1, false);
  EXPECT_EQ(change.keep, 1);
  EXPECT_STREQ(change.ending, "y");
}

TEST(ChangeForPart, LeavesThePartUnchanged) {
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
    const part_change change = change_for_part(f.table, 0, 0, c.female, c.part, c.part_len, false);
    EXPECT_EQ(change.keep, c.part_len) << c.what;
    EXPECT_EQ(change.ending, nullptr) << c.what;
  }
}

TEST(ChangeForPart, NullEndingLeavesThePartUnchanged) {
  fixture f;
  f.endings[2] = nullptr;
  const part_change change = change_for_part(f.table, 0, 2, false, a, 1, false);
  EXPECT_EQ(change.keep, 1);
  EXPECT_EQ(change.ending, nullptr);
}

TEST(ChangeForPart, StripLongerThanThePartKeepsNothing) {
  fixture f;
  f.nodes[2].strip_len = 3;
  const part_change change = change_for_part(f.table, 0, 0, false, a, 1, true);
  EXPECT_EQ(change.keep, 0);
  EXPECT_STREQ(change.ending, "x");
}

}  // namespace
}  // namespace nolva_flex::detail
