// The trie walk behind decline_words, exposed for tests that run it over small fixture tables.
#ifndef NOLVA_FLEX_ENGINE_TRIE_WALK_H
#define NOLVA_FLEX_ENGINE_TRIE_WALK_H

#include <cstdint>

#include "engine/tables.h"

namespace nolva_flex::detail {

// The child of `node` through `symbol`, or -1. Up to four edges are scanned in order; wider
// nodes (the roots have dozens of children) are binary-searched.
int32_t find_child(const lang_table& lang, int32_t node, uint32_t symbol);

// The deepest applicable terminal node on the walk of the part's bytes from the last to the
// first and then the start symbol 0, or -1. A hyphen-only node applies only when a hyphen
// follows the part. The walk goes on past terminal nodes; only a missing child or the start
// symbol ends it, so a deeper blocker overrides a shallower rule.
int32_t choose_node(const lang_table& lang, int32_t root, const unsigned char* part,
                    int32_t part_len, bool hyphen_follows);

}  // namespace nolva_flex::detail

#endif  // NOLVA_FLEX_ENGINE_TRIE_WALK_H
