// derive_walk, which throws nothing, so that a build that unpacks its tables at start-up (the
// WebAssembly module, compiled without exceptions) derives the walk structures as the generator
// does.
#include <algorithm>
#include <cstring>

#include "encoding/cp1251.h"
#include "rules/walk_builder.h"

namespace nolva_flex::rules {
namespace {

// Classes numbered from 1 in ascending order of the symbols that some edge carries.
int32_t number_classes(const lang_table& table, std::array<uint8_t, 256>& symbol_class) {
  // Class 0 is left to the bytes that no edge carries, and the count returned includes it: edges
  // carrying only 0xE0 and 0xE2 give those classes 1 and 2, and the result is 3.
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

// A negative strip_len gives 0 whatever hyphen_only holds.
uint8_t applies_of(const trie_node& node) {
  if (node.strip_len < 0) return 0;
  return node.hyphen_only != 0 ? applies_before_hyphen : applies_always;
}

// Packs the edges' symbols into one integer, the first edge in the lowest byte: 0xE0 then 0xE2
// gives 0xE2E0. A symbol's byte position is also its child's offset from the first child, since
// the targets are consecutive. The -1 stands where a wide node has its row.
walk_node narrow_node(const lang_table& table, const trie_node& node) {
  walk_node out{0, node.edge_begin + roots_of(table), -1,
                static_cast<uint8_t>(node.edge_end - node.edge_begin), applies_of(node)};
  for (int32_t e = node.edge_begin; e < node.edge_end; ++e) {
    // Widened before the shift, because a fifth edge is already shifted by 32 bits.
    out.symbols |= uint64_t{table.edges[e].symbol} << (8 * (e - node.edge_begin));
  }
  return out;
}

// Appends one row to wide_children, so the classes must be numbered first. With 5 classes and 10
// entries present, the new row is 2 and takes entries 10 to 14.
walk_node wide_node(const lang_table& table, const trie_node& node, built_walk& walk) {
  const size_t columns = static_cast<size_t>(walk.classes_num);
  const size_t row = walk.wide_children.size() / columns;
  walk.wide_children.resize(walk.wide_children.size() + columns, no_child);
  // Column 0 keeps no_child, as the symbols of edges have classes from 1 up.
  for (int32_t e = node.edge_begin; e < node.edge_end; ++e) {
    const size_t column = walk.symbol_class[table.edges[e].symbol & 0xFFu];
    walk.wide_children[row * columns + column] = static_cast<int16_t>(table.edges[e].target);
  }
  return {0, node.edge_begin + roots_of(table), static_cast<int16_t>(row), 0, applies_of(node)};
}

// Each ending takes max_ending_len units whatever its length, so ending i starts at i *
// max_ending_len. A null ending still takes its place, with length 0, exactly as an empty one
// does.
void add_ending(const char* ending, built_walk& walk) {
  const size_t length = ending != nullptr ? std::strlen(ending) : 0;
  walk.ending_lengths.push_back(static_cast<uint8_t>(length));
  walk.ending_units.resize(walk.ending_units.size() + static_cast<size_t>(max_ending_len));
  char16_t units[max_ending_len + 1];
  if (ending != nullptr) cp1251_to_utf16(units, ending);
  // Copies to the start of the block just added; the units after the ending stay zero from the
  // resize.
  std::copy(units, units + length, walk.ending_units.end() - max_ending_len);
}

}  // namespace

// Nodes and endings keep the order of the table, so an index into one serves for the other.
built_walk derive_walk(const lang_table& table) {
  built_walk walk;
  walk.classes_num = number_classes(table, walk.symbol_class);
  walk.nodes.reserve(static_cast<size_t>(table.nodes_num));
  for (int32_t n = 0; n < table.nodes_num; ++n) {
    const trie_node& node = table.nodes[n];
    walk.nodes.push_back(node.edge_end - node.edge_begin <= narrow_children
                             ? narrow_node(table, node)
                             : wide_node(table, node, walk));
  }
  for (const char* letter = table.ending_letters; *letter != '\0'; ++letter) {
    walk.ending_letter[static_cast<unsigned char>(*letter)] = 1;
  }
  for (int32_t i = 0; i < table.endings_rows * table.cases_num; ++i) {
    add_ending(table.endings[i], walk);
  }
  return walk;
}

// Needs a walk that derive_walk filled: classes_num is then at least 1, and it divides here. The
// pointers hold only while the vectors are not resized.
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
