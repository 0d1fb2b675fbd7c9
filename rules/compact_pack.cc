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
  // The wide value is compared before the cast could wrap it: 256 children fail for uint8_t, where
  // the cast alone would give 0.
  if (value < std::numeric_limits<Column>::min() || value > std::numeric_limits<Column>::max()) {
    throw listing_error("compact table: " + std::string(field) + " " + std::to_string(value) +
                        " of " + std::to_string(index) + " does not fit its column");
  }
  return static_cast<Column>(value);
}

template <typename Column>
void write_column(std::ostream& out, const char* type, const std::string& name,
                  const std::vector<Column>& column) {
  out << "constexpr " << type << " " << name << "[] = {";
  size_t written = 0;
  // The placeholder is not counted anywhere: readers go by the node and edge counts, not by the
  // array's length.
  if (column.empty()) out << " 0";  // C++ has no array of no elements
  for (const Column value : column) {
    // Unary plus promotes the 8-bit value to int, which the stream prints as a number and not as a
    // character. Elements 0, 24, 48 and so on start a new line.
    out << (written++ % 24 == 0 ? "\n   " : "") << " " << +value << ",";
  }
  out << "\n};\n";
}

}  // namespace

// Strip lengths of -1, 2, -1, 0 fill four places in the child and strip columns but only two in
// each rule column, for nodes 1 and 3.
packed_table pack_table(const lang_table& table) {
  packed_table packed;
  for (int32_t n = 0; n < table.nodes_num; ++n) {
    const trie_node& node = table.nodes[n];
    // Only the size of the edge range is kept. Unpacking gets its start by adding up the counts
    // before it, so the ranges must follow one another in node order.
    packed.child_counts.push_back(fitted<uint8_t>(node.edge_end - node.edge_begin, "children", n));
    packed.strip_lens.push_back(fitted<int8_t>(node.strip_len, "strip length", n));
    if (node.strip_len < 0) {
      // An internal node: the unpacked table gives it no rule, as the generator does.
      if (node.hyphen_only != 0 || node.male_rule != 0 || node.female_rule != 0) {
        // The rule columns have no place for an internal node, so going on here would silently
        // lose its rule.
        throw listing_error("compact table: internal node " + std::to_string(n) + " has a rule");
      }
      continue;
    }
    packed.hyphen_only.push_back(fitted<uint8_t>(node.hyphen_only, "hyphen-only flag", n));
    packed.male_rules.push_back(fitted<int8_t>(node.male_rule, "male rule", n));
    packed.female_rules.push_back(fitted<int8_t>(node.female_rule, "female rule", n));
  }
  for (int32_t e = 0; e < table.edges_num; ++e) {
    packed.symbols.push_back(fitted<uint8_t>(table.edges[e].symbol, "symbol", e));
  }
  return packed;
}

// The result borrows this object's vectors and the letters and endings of source, so all of them
// must outlive it. The initializers are positional, in the field order of compact_table.
compact_table packed_table::view(const lang_table& source, int32_t walk_endings_rows) const {
  return {source.ending_letters, source.names_root,   source.surnames_root, source.cases_num,
          source.endings,        source.nodes_num,    source.edges_num,     source.endings_rows,
          walk_endings_rows,     child_counts.data(), symbols.data(),       strip_lens.data(),
          hyphen_only.data(),    male_rules.data(),   female_rules.data()};
}

void write_packed_table(std::ostream& out, const std::string& name, const std::string& letters,
                        const std::string& endings, const lang_table& table,
                        int32_t walk_endings_rows, const packed_table& packed) {
  write_column(out, "uint8_t", name + "_child_counts", packed.child_counts);
  write_column(out, "uint8_t", name + "_symbols", packed.symbols);
  write_column(out, "int8_t", name + "_strip_lens", packed.strip_lens);
  write_column(out, "uint8_t", name + "_hyphen_only", packed.hyphen_only);
  write_column(out, "int8_t", name + "_male_rules", packed.male_rules);
  write_column(out, "int8_t", name + "_female_rules", packed.female_rules);
  // The letters and endings are written as they come, without quotes, so they must be C++
  // expressions that the generated code can resolve.
  out << "constexpr rules::compact_table " << name << "_compact = {" << letters << ", "
      << table.names_root << ", " << table.surnames_root << ", " << table.cases_num << ", "
      << endings << ", " << table.nodes_num << ", " << table.edges_num << ", " << table.endings_rows
      << ", " << walk_endings_rows << ", " << name << "_child_counts, " << name << "_symbols, "
      << name << "_strip_lens, " << name << "_hyphen_only, " << name << "_male_rules, " << name
      << "_female_rules};\n";
}

}  // namespace nolva_flex::rules
