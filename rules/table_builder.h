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
  int32_t roots = 0;      // nodes 0 .. roots - 1, one per listing
  int32_t cases_num = 0;  // endings in each row
  std::vector<trie_node> nodes;
  std::vector<trie_edge> edges;
  std::vector<endings_row> rows;

  // A lang_table over these arrays; endings_storage receives the matrix of ending pointers and
  // must outlive the view, as must this object.
  lang_table view(const char* ending_letters, std::vector<const char*>& endings_storage) const;
};

// Builds one trie per listing, rooted at node 0, 1, ... in the order given: for flex's table of a
// language the first names and the surnames, for its patronymic table the patronymics alone. The
// view's names_root is node 0, its surnames_root node 1 or, with one listing, -1. Nodes are
// numbered breadth first, so every child comes after its parent and the edge ranges lie in node
// order; each node's edges are sorted by symbol. Rows with equal endings are stored once, in the
// order of first use. Throws listing_error for a suffix listed twice, for a listing without a
// (root) entry and for a (like X) entry, which expanded_mends expands first. The listings' headers
// give the endings of `cases`.
built_table build_table(const std::vector<listing>& kinds,
                        const listing_cases& cases = declension_cases);

// The entries of `base` with those of `mends` applied: a mend replaces the entry of the same
// suffix (anchor included) and is added where there is none. Throws listing_error for a mend that
// gives what the entry it replaces gives, which mends nothing.
listing mended_listing(const listing& base, const listing& mends);

// The mends with each (like X) entry replaced by entries of its rule for every entry of `base`
// that declines as the entry of X does, but for the suffixes that `mends` lists itself. Throws
// listing_error when `base` has no entry of X, or for a suffix shorter than the mend's strip.
listing expanded_mends(const listing& base, const listing& mends);

// The mends of a table alone, as an overlay on `under` (built from the listings they mend, in the
// same order): one trie per listing of mends, rooted at node 0, 1, ... as in build_table, whose
// roots carry no rule unless a mend is (root). Its rows begin with the rows of `under`, in their
// order, so a row number of either table names the same endings in the overlay's matrix. A walk
// that takes the deeper of the two tables' chosen nodes, the overlay's where they are equally
// deep, declines as the table of the mended listings does.
built_table build_overlay(const std::vector<listing>& mends, const built_table& under);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_TABLE_BUILDER_H
