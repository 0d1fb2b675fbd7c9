// Packing a lang_table into the columns of a compact_table, and writing them out
// (rules/compact_table.h).
#include <limits>

#include "rules/compact_table.h"
#include "rules/listing.h"

namespace nolva_flex::rules {
namespace {

// `value` as the column's type, or listing_error naming the field.
template <typename Column>
Column fitted(int64_t value, const char* field, int32_t index) {
  // The comparison runs in 64 bits, before the cast, so a value cannot wrap into range: for a
  // uint8_t column 256 and -1 both throw, where a bare cast would store 0 and 255.
  if (value < std::numeric_limits<Column>::min() || value > std::numeric_limits<Column>::max()) {
    throw listing_error("compact table: " + std::string(field) + " " + std::to_string(value) +
                        " of " + std::to_string(index) + " does not fit its column");
  }
  return static_cast<Column>(value);
}

// Node n's byte: its child count, which leaves terminal_node clear, with that flag for a terminal
// node; listing_error for more children than that.
uint8_t node_byte(const trie_node& node, int32_t n) {
  const auto children = fitted<uint8_t>(node.edge_end - node.edge_begin, "children", n);
  // fitted lets 0 to 255 through, but bit 0x80 belongs to the flag, so the limit is 127: a count
  // of 130 (0x82) would read back as a terminal node with 2 children.
  if (children >= terminal_node) {
    throw listing_error("compact table: node " + std::to_string(n) + " has " +
                        std::to_string(children) + " children, more than its byte holds");
  }
  // A strip length of 0 is terminal too. With 3 children the byte is 0x83 for a terminal node,
  // 0x03 for an internal one.
  return node.strip_len >= 0 ? static_cast<uint8_t>(children | terminal_node) : children;
}

template <typename Column>
void write_column(std::ostream& out, const char* type, const std::string& name,
                  const std::vector<Column>& column) {
  out << "constexpr " << type << " " << name << "[] = {";
  size_t written = 0;
  if (column.empty()) out << " 0";  // C++ has no array of no elements
  for (const Column value : column) {
    // The unary plus promotes an 8-bit value to int; without it the stream would print a
    // character.
    out << (written++ % 24 == 0 ? "\n   " : "") << " " << +value << ",";
  }
  out << "\n};\n";
}

}  // namespace

packed_table pack_table(const lang_table& table) {
  packed_table packed;
  for (int32_t n = 0; n < table.nodes_num; ++n) {
    const trie_node& node = table.nodes[n];
    packed.nodes.push_back(node_byte(node, n));
    // Such a node adds nothing to terminal_rules, so other field values would be lost silently;
    // they throw instead.
    if (node.strip_len < 0) {
      // An internal node: the unpacked table gives it the fields of one, as the generator does.
      if (node.strip_len != -1 || node.hyphen_only != 0 || node.male_rule != 0 ||
          node.female_rule != 0) {
        throw listing_error("compact table: internal node " + std::to_string(n) +
                            " has fields of a rule");
      }
      continue;
    }
    // The order matters: unpacked_table reads these back as rule[0] to rule[3]. Each field gets a
    // signed byte, so a rule number above 127 stops the packing.
    packed.terminal_rules.insert(packed.terminal_rules.end(),
                                 {fitted<int8_t>(node.strip_len, "strip length", n),
                                  fitted<int8_t>(node.hyphen_only, "hyphen-only flag", n),
                                  fitted<int8_t>(node.male_rule, "male rule", n),
                                  fitted<int8_t>(node.female_rule, "female rule", n)});
  }
  for (int32_t e = 0; e < table.edges_num; ++e) {
    packed.symbols.push_back(fitted<uint8_t>(table.edges[e].symbol, "symbol", e));
  }
  return packed;
}

compact_table packed_table::view(const lang_table& source, int32_t walk_endings_rows) const {
  // The last three members point into this object's vectors, so the view must not outlive it or
  // any change that reallocates a column.
  return {source.ending_letters, source.names_root, source.surnames_root, source.cases_num,
          source.endings,        source.nodes_num,  source.edges_num,     source.endings_rows,
          walk_endings_rows,     nodes.data(),      symbols.data(),       terminal_rules.data()};
}

void write_packed_table(std::ostream& out, const std::string& name, const std::string& letters,
                        const std::string& endings, const lang_table& table,
                        int32_t walk_endings_rows, const packed_table& packed) {
  write_column(out, "uint8_t", name + "_nodes", packed.nodes);
  write_column(out, "uint8_t", name + "_symbols", packed.symbols);
  write_column(out, "int8_t", name + "_terminal_rules", packed.terminal_rules);
  // The counts come from `table`, not from the column sizes, so `packed` must be what pack_table
  // made of that same table.
  out << "constexpr rules::compact_table " << name << "_compact = {" << letters << ", "
      << table.names_root << ", " << table.surnames_root << ", " << table.cases_num << ", "
      << endings << ", " << table.nodes_num << ", " << table.edges_num << ", " << table.endings_rows
      << ", " << walk_endings_rows << ", " << name << "_nodes, " << name << "_symbols, " << name
      << "_terminal_rules};\n";
}

}  // namespace nolva_flex::rules
