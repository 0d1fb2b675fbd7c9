/*
 * A lang_table is checked in stages, and each broken rule adds a message to one shared list. The
 * header comes first, then the edge ranges; a fault in either ends the run, because the later
 * passes index arrays by these fields. After that come the incoming edges, the depth of each node,
 * the rules of each node and the endings. The depth pass must precede the node checks, which read
 * the letter counts it fills.
 */
#include "rules/table_check.h"

namespace nolva_flex::rules {
namespace {

// Good for one run: the fault list and next_edge_ carry on from where they were and are not reset.
class checker {
 public:
  checker(const lang_table& table, int32_t cases) : t_(table), cases_(cases) {}

  std::vector<std::string> run() {
    if (!check_header()) return faults_;
    for (int32_t n = 0; n < t_.nodes_num; ++n) check_edges_of(n);
    if (!faults_.empty()) return faults_;  // the walks below need sound edges
    check_targets();
    walk_depths();
    for (int32_t n = 0; n < t_.nodes_num; ++n) check_node(n);
    check_endings();
    return faults_;
  }

 private:
  void fault(const std::string& message) { faults_.push_back(message); }
  static std::string node_name(int32_t n) { return "node " + std::to_string(n); }

  bool check_header() {
    if (t_.ending_letters == nullptr) fault("ending_letters is null");
    if (t_.names_root != 0 || (t_.surnames_root != 1 && t_.surnames_root != -1)) {
      fault("the roots are not node 0 and node 1 or none");
    }
    // Set before the node count is compared with it; the target and root checks rely on it later.
    // All header tests run even after a fault, so one call reports them together.
    roots_ = t_.surnames_root == 1 ? 2 : 1;
    if (t_.cases_num != cases_) fault("cases_num is not " + std::to_string(cases_));
    if (t_.nodes_num < roots_ || t_.nodes == nullptr) fault("fewer nodes than roots");
    if (t_.edges_num < 0 || (t_.edges_num > 0 && t_.edges == nullptr)) fault("bad edge array");
    if (t_.endings_rows < 0 || (t_.endings_rows > 0 && t_.endings == nullptr)) {
      fault("bad endings matrix");
    }
    return faults_.empty();
  }

  // Edge ranges in bounds, laid out in node order without overlap, sorted strictly by symbol,
  // with targets that are nodes.
  void check_edges_of(int32_t n) {
    const trie_node& node = t_.nodes[n];
    // Nodes must be visited in ascending order, since next_edge_ holds the end of the last
    // non-empty range. If ranges 0..2 and 2..5 have been seen, one starting at 4 overlaps and is
    // reported.
    if (node.edge_begin < next_edge_ || node.edge_end < node.edge_begin ||
        node.edge_end > t_.edges_num) {
      fault(node_name(n) + ": edge range " + std::to_string(node.edge_begin) + ".." +
            std::to_string(node.edge_end) + " is out of bounds or overlaps another");
      // The edges of a bad range are not read, as they may lie outside the array.
      return;
    }
    // An empty range holds no edges, so it does not move the bound for the nodes after it.
    if (node.edge_end > node.edge_begin) next_edge_ = node.edge_end;
    for (int32_t e = node.edge_begin; e < node.edge_end; ++e) {
      const trie_edge& edge = t_.edges[e];
      if (edge.symbol > 0xFF) fault("edge " + std::to_string(e) + ": symbol is not a byte");
      if (edge.target < 0 || edge.target >= t_.nodes_num) {
        fault("edge " + std::to_string(e) + ": target " + std::to_string(edge.target) +
              " is not a node");
      }
      // Only neighbours within one node are compared; symbols start afresh at the next node. Using
      // >= rejects a repeated symbol as well, which would give one letter two children.
      if (e > node.edge_begin && t_.edges[e - 1].symbol >= edge.symbol) {
        fault(node_name(n) + ": edges not sorted strictly by symbol at edge " + std::to_string(e));
      }
    }
  }

  // Every node but the roots is the target of exactly one edge; the roots of none.
  void check_targets() {
    std::vector<int> incoming(static_cast<size_t>(t_.nodes_num), 0);
    for (int32_t e = 0; e < t_.edges_num; ++e) ++incoming[static_cast<size_t>(t_.edges[e].target)];
    for (int32_t n = 0; n < t_.nodes_num; ++n) {
      const int expected = n < roots_ ? 0 : 1;
      // A count of 0 leaves a node unreachable. A count of 2 gives it two paths, while letters_
      // has room for the depth of just one.
      if (incoming[static_cast<size_t>(n)] != expected) {
        fault(node_name(n) + ": target of " + std::to_string(incoming[static_cast<size_t>(n)]) +
              " edges, not " + std::to_string(expected));
      }
    }
  }

  // Letters matched on the way to each node (the start symbol not counted), and which nodes are
  // reached through the start symbol. Children come after their parents, so one pass suffices.
  void walk_depths() {
    letters_.assign(static_cast<size_t>(t_.nodes_num), 0);
    after_start_.assign(static_cast<size_t>(t_.nodes_num), false);
    for (int32_t n = 0; n < t_.nodes_num; ++n) {
      const trie_node& node = t_.nodes[n];
      for (int32_t e = node.edge_begin; e < node.edge_end; ++e) {
        const trie_edge& edge = t_.edges[e];
        // A child at or before its parent would get its count after its own edges had been
        // handled, leaving its descendants with stale depths.
        if (edge.target <= n) {
          fault(node_name(edge.target) + " does not come after its parent " + node_name(n));
          continue;
        }
        const auto child = static_cast<size_t>(edge.target);
        // Along the path 'b', 'a', start symbol, the counts are 1, 2 and 2: the start symbol marks
        // the beginning of the word and is no letter that could be stripped.
        letters_[child] = letters_[static_cast<size_t>(n)] + (edge.symbol == 0 ? 0 : 1);
        after_start_[child] = edge.symbol == 0;
      }
    }
  }

  void check_node(int32_t n) {
    const trie_node& node = t_.nodes[n];
    const bool childless = node.edge_begin == node.edge_end;
    const auto at = static_cast<size_t>(n);
    // Nothing can precede the start of a word, so no path continues beyond the start symbol.
    if (after_start_[at] && !childless)
      fault(node_name(n) + ": child of the start symbol has children");
    if (n < roots_) check_root(n);
    // Negative means internal. Such a node exists only to lead to longer suffixes, so one without
    // children serves no path.
    if (node.strip_len < 0) {
      if (node.strip_len != -1 || node.hyphen_only != 0 || node.male_rule != 0 ||
          node.female_rule != 0) {
        fault(node_name(n) + ": internal node with rule fields set");
      }
      if (childless) fault(node_name(n) + ": childless node is not terminal");
      return;
    }
    if (node.hyphen_only > 1) fault(node_name(n) + ": hyphen_only is not 0 or 1");
    // A rule may strip only letters its path has matched. A node two letters deep may have
    // strip_len 0 to 2, and 3 is reported.
    if (node.strip_len > letters_[at]) {
      fault(node_name(n) + ": strip_len " + std::to_string(node.strip_len) + " exceeds its " +
            std::to_string(letters_[at]) + " letters");
    }
    for (int32_t rule : {node.male_rule, node.female_rule}) {
      // -1 stands for no rule; with 10 rows the valid numbers are 0 to 9.
      if (rule < -1 || rule >= t_.endings_rows) {
        fault(node_name(n) + ": rule " + std::to_string(rule) + " is not a row");
      }
    }
  }

  // A table of first names and surnames declines, for a man, every part that no longer suffix
  // covers; a table of one kind (the patronymics) leaves such a part unchanged for either sex.
  void check_root(int32_t n) {
    const trie_node& root = t_.nodes[n];
    // A root has matched no letters, so there is nothing it could strip.
    if (root.strip_len != 0) fault(node_name(n) + ": a root must be terminal with strip_len 0");
    if (roots_ == 2 && (root.male_rule < 0 || root.female_rule != -1)) {
      fault(node_name(n) + ": a root has a male rule and no female rule");
    }
    if (roots_ == 1 && (root.male_rule != -1 || root.female_rule != -1)) {
      fault(node_name(n) + ": the root of a one-kind table has no rule");
    }
    // Looking at the first edge is enough: 0 is the smallest symbol and the edges are already
    // known to be sorted. Such a child would stand for an anchored empty suffix.
    if (root.edge_end > root.edge_begin && t_.edges[root.edge_begin].symbol == 0) {
      fault(node_name(n) + ": a root has a child through the start symbol");
    }
  }

  void check_endings() {
    // Walks the flat matrix, so with five cases entry 12 belongs to row 2. Each bad ending adds
    // its own message, and a row can therefore be named more than once.
    for (int32_t i = 0; i < t_.endings_rows * t_.cases_num; ++i) {
      const char* ending = t_.endings[i];
      if (ending == nullptr || *ending == '\0') {
        fault("row " + std::to_string(i / t_.cases_num) + ": an ending is null or empty");
      }
    }
  }

  // Held by reference, so the table must outlive the checker.
  const lang_table& t_;
  int32_t cases_;
  std::vector<std::string> faults_;
  int32_t roots_ = 2;
  // The lowest edge index at which the next non-empty range may begin.
  int32_t next_edge_ = 0;
  // Both vectors are indexed by node number and filled by walk_depths.
  std::vector<int> letters_;
  std::vector<bool> after_start_;
};

}  // namespace

std::vector<std::string> table_faults(const lang_table& table, int32_t cases) {
  return checker(table, cases).run();
}

}  // namespace nolva_flex::rules
