// Turning the rule entries of one language into the arrays of its lang_table.
#ifndef NOLVA_FLEX_RULES_TABLE_BUILDER_H
#define NOLVA_FLEX_RULES_TABLE_BUILDER_H

#include <string>
#include <vector>

#include "engine/tables.h"
#include "rules/listing.h"

namespace nolva_flex::rules {

// The entries of one listing and the file they came from.
struct listing {
  std::string file;
  std::vector<rule_entry> entries;
};

struct built_table {
  std::vector<trie_node> nodes;
  std::vector<trie_edge> edges;
  std::vector<endings_row> rows;

  // A lang_table over these arrays; endings_storage receives the matrix of ending pointers and
  // must outlive the view, as must this object.
  lang_table view(const char* ending_letters, std::vector<const char*>& endings_storage) const;
};

// Builds the two tries of a language: node 0 is the root of the first names, node 1 of the
// surnames. Nodes are numbered breadth first, so every child comes after its parent and the edge
// ranges lie in node order; each node's edges are sorted by symbol. Rows with equal endings are
// stored once, in the order of first use. Throws listing_error for a suffix listed twice and for a
// listing without a (root) entry.
built_table build_table(const listing& names, const listing& surnames);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_TABLE_BUILDER_H
