// The invariant check catches each kind of broken table: a sound fixture, broken one field at a
// time.
#include "rules/table_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nolva_flex::rules {
namespace {

// Names root 0 -> а (2) -> ^а (5), 0 -> е (3, a blocker); surnames root 1 -> а (4, internal)
// -> ба (6). Node 4's own child is through б.
struct fixture {
  // The fields are strip_len, hyphen_only, male_rule, female_rule, edge_begin and edge_end. Edge
  // ranges are half-open and follow one another in node order, 0..2, 2..3, 3..4 and so on, and a
  // leaf has an empty one such as 5..5. A strip_len of -1 marks the internal node.
  trie_node nodes[7] = {
      {0, 0, 0, -1, 0, 2}, {0, 0, 0, -1, 2, 3},  {1, 0, 0, 0, 3, 4},  {1, 0, -1, -1, 4, 4},
      {-1, 0, 0, 0, 4, 5}, {1, 0, -1, -1, 5, 5}, {2, 1, 0, -1, 5, 5},
  };
  // Symbol and target. Symbols ascend only within one node's range, so 0xE5 of node 0 may stand
  // before 0xE0 of node 1. Symbol 0 is the start of a part. The five targets are nodes 2 to 6,
  // once each, and the roots have no edge to them.
  trie_edge edges[5] = {{0xE0, 2}, {0xE5, 3}, {0xE0, 4}, {0, 5}, {0xE1, 6}};
  const char* endings[5] = {"\xFB", "\xE5", "\xF3", "\xEE\xE9", "\xE5"};
  // Points at the arrays above in the same object, so a change to them shows through the table,
  // and a copied fixture would still refer to the first one's arrays.
  lang_table table{"\xE0\xE5", 0, 1, 5, edges, endings, nodes, 7, 5, 1};
};

// The cases below rest on this: as the fixture gives no fault, whatever they find comes from their
// own change.
TEST(TableCheck, SoundFixtureHasNoFault) {
  fixture f;
  EXPECT_EQ(table_faults(f.table), std::vector<std::string>{});
}

struct breakage {
  const char* what;
  std::function<void(fixture&)> apply;
  // Looked for as a part of a reported fault, so it may leave out the node or the edge number.
  const char* fault;
};

// One change can bring several faults, and the one named here is the one wanted. Sending edge 4 to
// node 5 gives that node two edges and also leaves node 6 with none. Node 5 lies two edges below
// its root but has 1 letter, as the start symbol is not one, so a strip of 2 is too long. In the
// last case the swap puts node 3 under node 4 with every target still reached once.
const breakage breakages[] = {
    {"roots swapped", [](fixture& f) { f.table.names_root = 1; },
     "the roots are not node 0 and node 1 or none"},
    {"four cases", [](fixture& f) { f.table.cases_num = 4; }, "cases_num is not 5"},
    {"edges unsorted", [](fixture& f) { std::swap(f.edges[0], f.edges[1]); },
     "node 0: edges not sorted strictly by symbol at edge 1"},
    {"symbol twice", [](fixture& f) { f.edges[1].symbol = 0xE0; }, "edges not sorted strictly"},
    {"symbol above a byte", [](fixture& f) { f.edges[4].symbol = 0x1E1; },
     "edge 4: symbol is not a byte"},
    {"target outside", [](fixture& f) { f.edges[0].target = 9; }, "edge 0: target 9 is not a node"},
    {"ranges overlap", [](fixture& f) { f.nodes[1].edge_begin = 1; }, "node 1: edge range 1..3"},
    {"range past the end", [](fixture& f) { f.nodes[6].edge_end = 6; }, "node 6: edge range 5..6"},
    {"node reached twice", [](fixture& f) { f.edges[4].target = 5; },
     "node 5: target of 2 edges, not 1"},
    {"root reached", [](fixture& f) { f.edges[4].target = 1; }, "node 1: target of 1 edges, not 0"},
    {"childless internal node", [](fixture& f) { f.nodes[6] = {-1, 0, 0, 0, 5, 5}; },
     "node 6: childless node is not terminal"},
    {"internal node with a rule", [](fixture& f) { f.nodes[4].male_rule = 3; },
     "node 4: internal node with rule fields set"},
    {"start symbol not last", [](fixture& f) { f.edges[2].symbol = 0; },
     "node 4: child of the start symbol has children"},
    {"root child through start", [](fixture& f) { f.edges[2].symbol = 0; },
     "node 1: a root has a child through the start symbol"},
    {"strip beyond the suffix", [](fixture& f) { f.nodes[5].strip_len = 2; },
     "node 5: strip_len 2 exceeds its 1 letters"},
    {"rule not a row", [](fixture& f) { f.nodes[2].female_rule = 1; },
     "node 2: rule 1 is not a row"},
    {"rule below -1", [](fixture& f) { f.nodes[3].male_rule = -2; },
     "node 3: rule -2 is not a row"},
    {"root with a female rule", [](fixture& f) { f.nodes[0].female_rule = 0; },
     "node 0: a root has a male rule and no female rule"},
    {"root not terminal", [](fixture& f) { f.nodes[1].strip_len = -1; },
     "node 1: a root must be terminal with strip_len 0"},
    {"hyphen flag not 0 or 1", [](fixture& f) { f.nodes[6].hyphen_only = 2; },
     "node 6: hyphen_only is not 0 or 1"},
    {"null ending", [](fixture& f) { f.endings[2] = nullptr; },
     "row 0: an ending is null or empty"},
    {"empty ending", [](fixture& f) { f.endings[4] = ""; }, "row 0: an ending is null or empty"},
    {"child before parent", [](fixture& f) { std::swap(f.edges[1].target, f.edges[4].target); },
     "node 3 does not come after its parent node 4"},
};

TEST(TableCheck, EachBrokenInvariantIsReported) {
  for (const breakage& b : breakages) {
    // A new fixture for each case keeps the changes from adding up.
    fixture f;
    b.apply(f);
    const std::vector<std::string> faults = table_faults(f.table);
    bool found = false;
    for (const std::string& fault : faults)
      found = found || fault.find(b.fault) != std::string::npos;
    // An expectation, not an assertion, so that one missing fault does not hide the cases after
    // it.
    EXPECT_TRUE(found) << b.what << ": wanted \"" << b.fault << "\", got "
                       << ::testing::PrintToString(faults);
  }
}

// A table of one kind, as the patronymics have: root 0, without a rule, -> а (1, female only).
struct one_kind_fixture {
  trie_node nodes[2] = {{0, 0, -1, -1, 0, 1}, {1, 0, -1, 0, 1, 1}};
  trie_edge edges[1] = {{0xE0, 1}};
  const char* endings[5] = {"\xFB", "\xE5", "\xF3", "\xEE\xE9", "\xE5"};
  // The surnames root of -1 makes this a table of one kind, which turns the demand on the root
  // round: with two kinds it must have a male rule, here it must have none.
  lang_table table{"\xE0", 0, -1, 5, edges, endings, nodes, 2, 1, 1};
};

TEST(TableCheck, OneKindTableHasOneRootWithoutARule) {
  one_kind_fixture f;
  EXPECT_EQ(table_faults(f.table), std::vector<std::string>{});
  f.nodes[0].male_rule = 0;
  EXPECT_EQ(table_faults(f.table),
            std::vector<std::string>{"node 0: the root of a one-kind table has no rule"});
  // The first change is undone so that the next is judged alone.
  f.nodes[0].male_rule = -1;
  // The only edge now leads back to the root, which also leaves node 1 without one, so just the
  // first fault is compared.
  f.edges[0].target = 0;
  EXPECT_EQ(table_faults(f.table).front(), "node 0: target of 1 edges, not 0");
}

}  // namespace
}  // namespace nolva_flex::rules
