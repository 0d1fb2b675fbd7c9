// Look-up structures that the generator derives from each lang_table (tables.h) at build time,
// so that a walk takes one load per level. The lang_table stays the source: it keeps the rules,
// the endings and the plain edges, and these structures answer exactly as its lookup does.
//
// Layout they rely on, which the generator checks: a node's children are consecutive nodes, the
// child through edge e being node e + the number of roots (breadth-first numbering from them). A
// node with at most narrow_children children keeps their symbols inside itself; a wider node has a
// row of wide_children, indexed by the symbol's class in the language's alphabet (the few distinct
// symbols that edges carry).
#ifndef NOLVA_FLEX_ENGINE_WALK_TABLE_H
#define NOLVA_FLEX_ENGINE_WALK_TABLE_H

#include <cstdint>

#include "engine/tables.h"

namespace nolva_flex {

constexpr int32_t narrow_children = 8;

// Longest ending, in bytes, that a table may store.
constexpr int32_t max_ending_len = 7;

constexpr int16_t no_child = -1;

// Bits of walk_node::applies for a terminal node.
constexpr uint8_t applies_always = 1;         // a rule for every part
constexpr uint8_t applies_before_hyphen = 2;  // a hyphen-only rule

struct walk_node {
  uint64_t symbols;     // narrow node: the symbol of child i in bits 8i..8i+7, ascending
  int32_t first_child;  // node of the first child; the others follow it
  int16_t wide_row;     // row of wide_children for a wide node, else -1
  uint8_t child_count;  // children of a narrow node; 0 for a wide node
  uint8_t applies;      // applies_always, applies_before_hyphen, or 0 for an internal node
};

struct walk_table {
  const lang_table* source;      // the tables these structures are derived from
  const walk_node* nodes;        // one per source node
  const int16_t* wide_children;  // wide_rows * classes_num: the child node, or no_child
  const uint8_t* symbol_class;   // 256 entries: the class of each byte; class 0 is no symbol
  int32_t classes_num;           // columns of wide_children
  int32_t wide_rows;
  const uint8_t* ending_letter;   // 256 entries: 1 for the bytes of source->ending_letters
  const uint8_t* ending_lengths;  // one per source ending: its length, 0 for none
  // max_ending_len per source ending: its UTF-16 units (one per byte), then 0s.
  const char16_t* ending_units;
};

// The UTF-16 units of ending `entry` of the source's endings (walk.ending_lengths[entry] of them).
inline const char16_t* ending_units_of(const walk_table& walk, int32_t entry) {
  return walk.ending_units + entry * max_ending_len;
}

// What one part of a name turns into: its first `keep` bytes (or units), then, unless `ending`
// is -1 (the part unchanged), ending number `ending` of the walk's source: ending_lengths[ending]
// bytes of source->endings[ending], as UTF-16 the units at ending_units_of(walk, ending).
struct part_change {
  int32_t keep;
  int32_t ending;
};

// Indexed by language, as langs, patronymic_langs and the vocative tables are; generated with
// them, and null where they are.
extern const walk_table* const walk_tables[];
extern const walk_table* const patronymic_walk_tables[];
extern const walk_table* const vocative_walk_tables[];
extern const walk_table* const vocative_patronymic_walk_tables[];

// The mends of each language's first names and surnames (rules/*_mends.txt), which the people API
// declines with: an overlay on walk_tables[lang], with the same roots and ending letters, whose
// endings matrix begins with all the rows of walk_tables[lang]. A part is declined by the deeper
// of the nodes that the two walks choose, the overlay's where they are equally deep
// (detail::part_change_of).
extern const walk_table* const mended_walk_tables[];

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENGINE_WALK_TABLE_H
