/*
 * Checks that a lang_table has the layout the walk structures rely on before deriving them.
 * first_walk_fault describes the first fault it meets as text, and build_walk turns a non-empty
 * text into a listing_error; derive_walk, which checks nothing itself, runs on a table that
 * passed.
 */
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
  // wide_children keeps targets as int16_t, so a higher node number would not survive
  // derive_walk's cast.
  if (table.nodes_num > std::numeric_limits<int16_t>::max()) return "too many nodes";
  const int32_t roots = table.nodes_num - table.edges_num;
  // Ten nodes and seven edges make three roots, so edge 0 must lead to node 3 and edge 6 to node
  // 9.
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
  // Rows count from 0: 32,768 wide nodes end at row 32,767, hence the + 1.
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

}  // namespace nolva_flex::rules
