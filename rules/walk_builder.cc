#include "rules/walk_builder.h"

#include <cstring>
#include <limits>

#include "encoding/cp1251.h"
#include "rules/listing.h"

namespace nolva_flex::rules {
namespace {

[[noreturn]] void fail(const std::string& fault) {
  throw listing_error("walk structures: " + fault);
}

// The first fault of `table` that the walk structures cannot hold, or the empty text.
std::string first_walk_fault(const lang_table& table) {
  if (table.nodes_num > std::numeric_limits<int16_t>::max()) return "too many nodes";
  const int32_t roots = table.nodes_num - table.edges_num;
  for (int32_t e = 0; e < table.edges_num; ++e) {
    if (table.edges[e].target != e + roots) {
      return "edge " + std::to_string(e) + " leads to node " +
             std::to_string(table.edges[e].target) + ", not to node " + std::to_string(e + roots);
    }
  }
  int32_t wide_nodes = 0;
  for (int32_t n = 0; n < table.nodes_num; ++n) {
    wide_nodes += table.nodes[n].edge_end - table.nodes[n].edge_begin > narrow_children ? 1 : 0;
  }
  if (wide_nodes > std::numeric_limits<int16_t>::max() + 1) return "too many wide nodes";
  for (int32_t i = 0; i < table.endings_rows * table.cases_num; ++i) {
    if (table.endings[i] == nullptr) continue;
    const size_t length = std::strlen(table.endings[i]);
    if (length > static_cast<size_t>(max_ending_len)) {
      return "ending " + std::to_string(i) + " is too long";
    }
    char16_t units[max_ending_len + 1];
    if (cp1251_to_utf16(units, table.endings[i]) != static_cast<int32_t>(length)) {
      return "ending " + std::to_string(i) + " has a byte without a character";
    }
  }
  return {};
}

}  // namespace

built_walk build_walk(const lang_table& table) {
  const std::string fault = first_walk_fault(table);
  if (!fault.empty()) fail(fault);
  return derive_walk(table);
}

namespace {

// Numbers in rows of sixteen, as a C++ initializer list.
template <typename Numbers>
void write_numbers(std::ostream& out, const Numbers& numbers) {
  size_t column = 0;
  for (const auto number : numbers) {
    out << (column++ % 16 == 0 ? "\n   " : "") << " " << +number << ",";
  }
  out << "\n};\n";
}

}  // namespace

void write_walk_arrays(std::ostream& out, const std::string& name, const built_walk& walk) {
  out << "constexpr walk_node " << name << "_walk_nodes[] = {\n";
  for (const walk_node& n : walk.nodes) {
    out << "    {0x" << std::hex << n.symbols << std::dec << "u, " << n.first_child << ", "
        << n.wide_row << ", " << +n.child_count << ", " << +n.applies << "},\n";
  }
  out << "};\n";
  // A table without wide nodes still defines the array, with one row of no_child.
  out << "constexpr int16_t " << name << "_walk_wide_children[] = {";
  if (walk.wide_children.empty()) {
    write_numbers(out, std::vector<int16_t>(static_cast<size_t>(walk.classes_num), no_child));
  } else {
    write_numbers(out, walk.wide_children);
  }
  out << "constexpr uint8_t " << name << "_walk_symbol_class[] = {";
  write_numbers(out, walk.symbol_class);
  out << "constexpr uint8_t " << name << "_walk_ending_letter[] = {";
  write_numbers(out, walk.ending_letter);
  out << "constexpr uint8_t " << name << "_walk_ending_lengths[] = {";
  write_numbers(out, walk.ending_lengths);
  out << "constexpr char16_t " << name << "_walk_ending_units[] = {";
  write_numbers(out, walk.ending_units);
}

void write_walk_definition(std::ostream& out, const std::string& name, const built_walk& walk) {
  out << "constexpr walk_table " << name << "_walk = {&" << name << "_table, " << name
      << "_walk_nodes, " << name << "_walk_wide_children, " << name << "_walk_symbol_class, "
      << walk.classes_num << ", "
      << walk.wide_children.size() / static_cast<size_t>(walk.classes_num) << ", " << name
      << "_walk_ending_letter, " << name << "_walk_ending_lengths, " << name
      << "_walk_ending_units};\n";
}

}  // namespace nolva_flex::rules
