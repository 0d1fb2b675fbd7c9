// Deriving the walk structures of engine/walk_table.h from a lang_table, and writing them out.
#ifndef NOLVA_FLEX_RULES_WALK_BUILDER_H
#define NOLVA_FLEX_RULES_WALK_BUILDER_H

#include <array>
#include <cstdint>
#include <ostream>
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

// Writes <name>_walk_* constant arrays, the ending arrays only `with_endings`, and with
// write_walk_definition the constant walk_table <name>_walk over them, the ending arrays of
// <endings>_walk and <name>_table, all for the inside of an unnamed namespace. A walk takes the
// ending arrays of another whose endings begin with all of its own, by the same numbers.
void write_walk_arrays(std::ostream& out, const std::string& name, const built_walk& walk,
                       bool with_endings);
void write_walk_definition(std::ostream& out, const std::string& name, const built_walk& walk,
                           const std::string& endings);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_WALK_BUILDER_H
