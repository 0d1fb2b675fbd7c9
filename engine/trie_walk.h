// The steps of decline_words for one word part, exposed for tests that run them over small
// fixture tables.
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

// What one part turns into: the bytes of the part to keep and the ending to append, or null to
// leave the part unchanged.
struct part_change {
  int32_t keep;
  const char* ending;
};

// The change for the part: none when it is empty, ends in a byte outside the language's
// ending_letters, reaches no applicable node, or its rule for the sex is -1 or has a null ending
// in case ca; otherwise keep max(0, part_len - strip_len) bytes and append the ending.
part_change change_for_part(const lang_table& lang, int32_t root, int32_t ca, bool female,
                            const unsigned char* part, int32_t part_len, bool hyphen_follows);

}  // namespace nolva_flex::detail

#endif  // NOLVA_FLEX_ENGINE_TRIE_WALK_H
