// The steps of decline_words for one word part, defined here so that they inline into the
// routine and tests can run them over the real tables and over small fixture tables.
#ifndef NOLVA_FLEX_ENGINE_TRIE_WALK_H
#define NOLVA_FLEX_ENGINE_TRIE_WALK_H

#include <cstdint>

#include "engine/walk_table.h"

namespace nolva_flex::detail {

// The index of the lowest byte of `word` that equals `byte`, or 8 when none does. Of the
// borrow-based zero-byte test only the lowest flagged byte is exact, which is the one taken.
inline int32_t lowest_byte_equal(uint64_t word, uint32_t byte) {
  constexpr uint64_t ones = 0x0101010101010101u;
  const uint64_t x = word ^ (ones * byte);
  const uint64_t zero_bytes = (x - ones) & ~x & (ones << 7);
  return zero_bytes == 0 ? 8 : __builtin_ctzll(zero_bytes) >> 3;
}

// The child of `node` through `symbol` (a byte, or 0 for the start of the part), or -1: the
// answer of the source table's edges, found in one load of the node and at most one of its row.
inline int32_t find_child(const walk_table& walk, int32_t node, uint32_t symbol) {
  const walk_node& n = walk.nodes[node];
  if (n.wide_row >= 0) {
    return walk.wide_children[n.wide_row * walk.classes_num + walk.symbol_class[symbol]];
  }
  // Unused slots hold 0 and may match the start symbol, but only past a real 0, which sorts
  // first, or past child_count.
  const int32_t i = lowest_byte_equal(n.symbols, symbol);
  return i < n.child_count ? n.first_child + i : no_child;
}

// The deepest applicable terminal node on the walk of the part's bytes from the last to the
// first and then the start symbol 0, and the count of symbols read to reach it; node -1 and depth
// -1 when there is none. A hyphen-only node applies only when a hyphen follows the part. The walk
// goes on past terminal nodes; only a missing child or the start symbol ends it, so a deeper
// blocker overrides a shallower rule.
struct chosen_node {
  int32_t node;
  int32_t depth;
};

inline chosen_node choose_deepest(const walk_table& walk, int32_t root, const unsigned char* part,
                                  int32_t part_len, bool hyphen_follows) {
  const uint8_t wanted = hyphen_follows ? applies_always | applies_before_hyphen : applies_always;
  chosen_node chosen{-1, -1};
  int32_t tt = root;
  for (int32_t k = part_len;; --k) {
    if ((walk.nodes[tt].applies & wanted) != 0) chosen = {tt, part_len - k};
    if (k < 0) break;  // the start symbol has been read
    tt = find_child(walk, tt, k > 0 ? part[k - 1] : 0);
    if (tt < 0) break;
  }
  return chosen;
}

// The node alone of choose_deepest, or -1.
inline int32_t choose_node(const walk_table& walk, int32_t root, const unsigned char* part,
                           int32_t part_len, bool hyphen_follows) {
  return choose_deepest(walk, root, part, part_len, hyphen_follows).node;
}

// The terminal node whose rule declines the part, or null: the node that choose_deepest finds in
// `walk`, or, with an `under` table that `walk` overlays, the one it finds there when that is
// deeper. Both tables number their roots alike.
inline const trie_node* rule_node(const walk_table& walk, const walk_table* under, int32_t root,
                                  const unsigned char* part, int32_t part_len,
                                  bool hyphen_follows) {
  const chosen_node over = choose_deepest(walk, root, part, part_len, hyphen_follows);
  if (under != nullptr) {
    const chosen_node below = choose_deepest(*under, root, part, part_len, hyphen_follows);
    if (below.depth > over.depth) return &under->source->nodes[below.node];
  }
  return over.node < 0 ? nullptr : &walk.source->nodes[over.node];
}

// The change of the part: none when it is empty, ends in a byte outside the language's
// ending_letters, reaches no applicable node, or its rule for the sex is -1 or has a null ending
// in case ca; otherwise keep max(0, part_len - strip_len) bytes and append the ending. With
// `under`, `walk` is an overlay on it (rule_node), whose endings matrix holds every row of
// `under` by the same number.
inline part_change part_change_of(const walk_table& walk, int32_t root, int32_t ca, bool female,
                                  const unsigned char* part, int32_t part_len, bool hyphen_follows,
                                  const walk_table* under = nullptr) {
  const part_change unchanged{part_len, -1};
  if (part_len == 0 || walk.ending_letter[part[part_len - 1]] == 0) return unchanged;
  const trie_node* chosen = rule_node(walk, under, root, part, part_len, hyphen_follows);
  if (chosen == nullptr) return unchanged;
  const lang_table& lang = *walk.source;
  const trie_node& node = *chosen;
  const int32_t rule = female ? node.female_rule : node.male_rule;
  if (rule < 0) return unchanged;
  const int32_t entry = rule * lang.cases_num + ca;
  if (lang.endings[entry] == nullptr) return unchanged;
  return {part_len > node.strip_len ? part_len - node.strip_len : 0, entry};
}

}  // namespace nolva_flex::detail

#endif  // NOLVA_FLEX_ENGINE_TRIE_WALK_H
