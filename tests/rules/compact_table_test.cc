// Packed tables: unpacked, every compiled table comes back field for field, with the walk
// structures that the generator derived from it; a field too wide for its column, or an internal
// node with fields other than an internal node's, which it keeps none of, stops the generator.
#include "rules/compact_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include "engine/tables.h"
#include "engine/walk_table.h"
#include "rules/listing.h"

namespace nolva_flex::rules {
namespace {

struct compiled {
  const lang_table* table;
  const walk_table* walk;
  int32_t walk_endings_rows;  // the walk of first names and surnames numbers the mends' rows too
};

// Every compiled table with its walk: first names and surnames, patronymics, the mends, and the
// vocative's where a language has them.
std::vector<compiled> every_table() {
  std::vector<compiled> tables;
  const auto add = [&tables](const walk_table* walk, int32_t rows) {
    if (walk != nullptr) tables.push_back({walk->source, walk, rows});
  };
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    const int32_t mended_rows = mended_walk_tables[lang]->source->endings_rows;
    add(walk_tables[lang], mended_rows);
    add(mended_walk_tables[lang], mended_rows);
    add(patronymic_walk_tables[lang], patronymic_langs[lang]->endings_rows);
    for (const walk_table* vocative :
         {vocative_walk_tables[lang], vocative_patronymic_walk_tables[lang]}) {
      add(vocative, vocative != nullptr ? vocative->source->endings_rows : 0);
    }
  }
  return tables;
}

void expect_same_table(const lang_table& got, const lang_table& want) {
  EXPECT_STREQ(got.ending_letters, want.ending_letters);
  EXPECT_EQ(got.names_root, want.names_root);
  EXPECT_EQ(got.surnames_root, want.surnames_root);
  EXPECT_EQ(got.cases_num, want.cases_num);
  EXPECT_EQ(got.endings, want.endings);
  ASSERT_EQ(got.nodes_num, want.nodes_num);
  ASSERT_EQ(got.edges_num, want.edges_num);
  EXPECT_EQ(got.endings_rows, want.endings_rows);
  for (int32_t n = 0; n < want.nodes_num; ++n) {
    const trie_node& a = got.nodes[n];
    const trie_node& b = want.nodes[n];
    ASSERT_EQ(std::make_tuple(a.strip_len, a.hyphen_only, a.male_rule, a.female_rule, a.edge_begin,
                              a.edge_end),
              std::make_tuple(b.strip_len, b.hyphen_only, b.male_rule, b.female_rule, b.edge_begin,
                              b.edge_end))
        << "node " << n;
  }
  for (int32_t e = 0; e < want.edges_num; ++e) {
    ASSERT_EQ(got.edges[e].symbol, want.edges[e].symbol) << "edge " << e;
    ASSERT_EQ(got.edges[e].target, want.edges[e].target) << "edge " << e;
  }
}

void expect_same_walk(const walk_table& got, const walk_table& want, int32_t endings_rows) {
  const int32_t nodes = want.source->nodes_num;
  for (int32_t n = 0; n < nodes; ++n) {
    const walk_node& a = got.nodes[n];
    const walk_node& b = want.nodes[n];
    ASSERT_EQ(std::make_tuple(a.symbols, a.first_child, a.wide_row, a.child_count, a.applies),
              std::make_tuple(b.symbols, b.first_child, b.wide_row, b.child_count, b.applies))
        << "walk node " << n;
  }
  ASSERT_EQ(got.classes_num, want.classes_num);
  ASSERT_EQ(got.wide_rows, want.wide_rows);
  const auto wide = static_cast<size_t>(want.wide_rows * want.classes_num);
  // A table with no wide rows has no array of them: memcmp takes no null pointer, even for 0 bytes.
  if (wide > 0) {
    EXPECT_EQ(std::memcmp(got.wide_children, want.wide_children, wide * sizeof(int16_t)), 0);
  }
  EXPECT_EQ(std::memcmp(got.symbol_class, want.symbol_class, 256), 0);
  EXPECT_EQ(std::memcmp(got.ending_letter, want.ending_letter, 256), 0);
  const auto endings = static_cast<size_t>(endings_rows * want.source->cases_num);
  EXPECT_EQ(std::memcmp(got.ending_lengths, want.ending_lengths, endings), 0);
  EXPECT_EQ(std::memcmp(got.ending_units, want.ending_units,
                        endings * static_cast<size_t>(max_ending_len) * sizeof(char16_t)),
            0);
}

TEST(CompactTable, UnpacksToEveryCompiledTableAndItsWalk) {
  const std::vector<compiled> tables = every_table();
  EXPECT_EQ(tables.size(), 3 * lang_count + 2);  // the vocative's two tables are Ukrainian only
  for (const compiled& c : tables) {
    const packed_table packed = pack_table(*c.table);
    const unpacked_table unpacked(packed.view(*c.table, c.walk_endings_rows));
    expect_same_table(unpacked.table(), *c.table);
    expect_same_walk(unpacked.walk(), *c.walk, c.walk_endings_rows);
    EXPECT_EQ(unpacked.walk().source, &unpacked.table());
  }
}

TEST(CompactTable, RefusesAFieldThatItsColumnsCannotHold) {
  const lang_table& real = *langs[0];
  std::vector<trie_node> nodes(real.nodes, real.nodes + real.nodes_num);
  lang_table changed = real;
  changed.nodes = nodes.data();
  nodes.back().strip_len = 200;
  EXPECT_THROW(pack_table(changed), listing_error);
  nodes.back().strip_len = real.nodes[real.nodes_num - 1].strip_len;
  nodes.back().male_rule = 128;
  EXPECT_THROW(pack_table(changed), listing_error);
  // An internal node keeps no rule fields: one with a rule would lose it.
  nodes.back() = real.nodes[real.nodes_num - 1];
  const auto internal = std::find_if(nodes.begin(), nodes.end(),
                                     [](const trie_node& node) { return node.strip_len < 0; });
  ASSERT_NE(internal, nodes.end());
  internal->male_rule = 3;
  EXPECT_THROW(pack_table(changed), listing_error);
  internal->male_rule = 0;
  EXPECT_NO_THROW(pack_table(changed));
  internal->strip_len = -2;
  EXPECT_THROW(pack_table(changed), listing_error);
}

}  // namespace
}  // namespace nolva_flex::rules
