#include "rules/walk_builder.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "encoding/cp1251.h"
#include "rules/listing.h"

namespace nolva_flex::rules {
namespace {

[[noreturn]] void fail(const std::string& fault) {
  throw listing_error("walk structures: " + fault);
}

// Classes numbered from 1 in ascending order of the symbols that some edge carries.
int32_t number_classes(const lang_table& table, std::array<uint8_t, 256>& symbol_class) {
  std::array<bool, 256> used{};
  for (int32_t e = 0; e < table.edges_num; ++e) used[table.edges[e].symbol & 0xFFu] = true;
  int32_t classes = 1;
  for (size_t byte = 0; byte < used.size(); ++byte) {
    if (used[byte]) symbol_class[byte] = static_cast<uint8_t>(classes++);
  }
  return classes;
}

// The roots come first and every other node is the target of one edge, so a breadth-first
// table leads edge e to node e + roots.
int32_t roots_of(const lang_table& table) { return table.nodes_num - table.edges_num; }

void check_layout(const lang_table& table) {
  if (table.nodes_num > std::numeric_limits<int16_t>::max()) fail("too many nodes");
  const int32_t roots = roots_of(table);
  for (int32_t e = 0; e < table.edges_num; ++e) {
    if (table.edges[e].target != e + roots) {
      fail("edge " + std::to_string(e) + " leads to node " + std::to_string(table.edges[e].target) +
           ", not to node " + std::to_string(e + roots));
    }
  }
}

uint8_t applies_of(const trie_node& node) {
  if (node.strip_len < 0) return 0;
  return node.hyphen_only != 0 ? applies_before_hyphen : applies_always;
}

walk_node narrow_node(const lang_table& table, const trie_node& node) {
  walk_node out{0, node.edge_begin + roots_of(table), -1,
                static_cast<uint8_t>(node.edge_end - node.edge_begin), applies_of(node)};
  for (int32_t e = node.edge_begin; e < node.edge_end; ++e) {
    out.symbols |= uint64_t{table.edges[e].symbol} << (8 * (e - node.edge_begin));
  }
  return out;
}

}  // namespace

built_walk build_walk(const lang_table& table) {
  check_layout(table);
  built_walk walk;
  walk.classes_num = number_classes(table, walk.symbol_class);
  for (int32_t n = 0; n < table.nodes_num; ++n) {
    const trie_node& node = table.nodes[n];
    if (node.edge_end - node.edge_begin <= narrow_children) {
      walk.nodes.push_back(narrow_node(table, node));
      continue;
    }
    const size_t row = walk.wide_children.size() / static_cast<size_t>(walk.classes_num);
    if (row > static_cast<size_t>(std::numeric_limits<int16_t>::max())) fail("too many wide nodes");
    walk.wide_children.resize(walk.wide_children.size() + static_cast<size_t>(walk.classes_num),
                              no_child);
    for (int32_t e = node.edge_begin; e < node.edge_end; ++e) {
      const size_t column = walk.symbol_class[table.edges[e].symbol & 0xFFu];
      walk.wide_children[row * static_cast<size_t>(walk.classes_num) + column] =
          static_cast<int16_t>(table.edges[e].target);
    }
    walk.nodes.push_back(
        {0, node.edge_begin + roots_of(table), static_cast<int16_t>(row), 0, applies_of(node)});
  }
  for (const char* letter = table.ending_letters; *letter != '\0'; ++letter) {
    walk.ending_letter[static_cast<unsigned char>(*letter)] = 1;
  }
  for (int32_t i = 0; i < table.endings_rows * table.cases_num; ++i) {
    const size_t length = table.endings[i] != nullptr ? std::strlen(table.endings[i]) : 0;
    if (length > static_cast<size_t>(max_ending_len))
      fail("ending " + std::to_string(i) + " is too long");
    walk.ending_lengths.push_back(static_cast<uint8_t>(length));
    walk.ending_units.resize(walk.ending_units.size() + static_cast<size_t>(max_ending_len));
    char16_t units[max_ending_len + 1];
    if (table.endings[i] != nullptr &&
        cp1251_to_utf16(units, table.endings[i]) != static_cast<int32_t>(length)) {
      fail("ending " + std::to_string(i) + " has a byte without a character");
    }
    std::copy(units, units + length, walk.ending_units.end() - max_ending_len);
  }
  return walk;
}

walk_table built_walk::view(const lang_table* source) const {
  return walk_table{source,
                    nodes.data(),
                    wide_children.data(),
                    symbol_class.data(),
                    classes_num,
                    static_cast<int32_t>(wide_children.size() / static_cast<size_t>(classes_num)),
                    ending_letter.data(),
                    ending_lengths.data(),
                    ending_units.data()};
}

}  // namespace nolva_flex::rules
