// Deriving the walk structures of engine/walk_table.h from a lang_table (rules/table_writer.cc
// writes them out).
#ifndef NOLVA_FLEX_RULES_WALK_BUILDER_H
#define NOLVA_FLEX_RULES_WALK_BUILDER_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/walk_table.h"

namespace nolva_flex::rules {

struct built_walk {
  std::vector<walk_node> nodes;
  std::vector<int16_t> wide_children;
  std::array<uint8_t, 256> symbol_class{};
  int32_t classes_num = 0;
  std::array<uint8_t, 256> ending_letter{};
  std::vector<uint8_t> ending_lengths;
  std::vector<char16_t> ending_units;

  // A walk_table over these arrays and `source`, both of which must outlive it.
  walk_table view(const lang_table* source) const;
};

// Derives the walk structures of a sound table (rules::table_faults finds nothing in it). Throws
// listing_error when its layout is not the one they rely on: a child that is not node e + roots
// of its edge e (the roots being the nodes that no edge leads to), an ending longer than
// max_ending_len, or more nodes or wide nodes than their fields hold.
built_walk build_walk(const lang_table& table);

// The same structures of a table that build_walk accepts, with no check (rules/walk_derive.cc).
built_walk derive_walk(const lang_table& table);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_WALK_BUILDER_H
