// Unpacking a compact_table at start-up; nothing here throws (rules/compact_table.h).
#include "rules/compact_table.h"

namespace nolva_flex::rules {

unpacked_table::unpacked_table(const compact_table& compact) {
  // Every node but a root has one edge leading to it, so the difference is the number of roots: 10
  // nodes and 8 edges give 2, and edge 0 leads to node 2.
  const int32_t roots = compact.nodes_num - compact.edges_num;
  nodes_.reserve(static_cast<size_t>(compact.nodes_num));
  int32_t edge = 0;
  const int8_t* rule = compact.terminal_rules;
  for (int32_t n = 0; n < compact.nodes_num; ++n) {
    const int32_t edge_end = edge + (compact.nodes[n] & ~terminal_node);
    if ((compact.nodes[n] & terminal_node) == 0) {
      nodes_.push_back({-1, 0, 0, 0, edge, edge_end});
    } else {
      nodes_.push_back({rule[0], static_cast<uint16_t>(rule[1]), rule[2], rule[3], edge, edge_end});
      rule += rule_fields;
    }
    edge = edge_end;
  }
  edges_.reserve(static_cast<size_t>(compact.edges_num));
  for (int32_t e = 0; e < compact.edges_num; ++e) edges_.push_back({compact.symbols[e], e + roots});
  // Both vectors are full by now; growing them later would leave these pointers dangling.
  table_ = lang_table{compact.ending_letters, compact.names_root, compact.surnames_root,
                      compact.cases_num,      edges_.data(),      compact.endings,
                      nodes_.data(),          compact.nodes_num,  compact.edges_num,
                      compact.endings_rows};
  // Only this copy gets the walk's row count, for deriving the ending arrays; the view below takes
  // table_, since the copy ends with the constructor.
  lang_table walk_rows = table_;
  walk_rows.endings_rows = compact.walk_endings_rows;
  built_ = derive_walk(walk_rows);
  walk_ = built_.view(&table_);
}

}  // namespace nolva_flex::rules
