// The invariants every lang_table meets, checked on any table: the generator's before it writes
// one, the tests' on the tables compiled into the library. The format and its invariants are
// described in engine/tables.h; the check sits here with the generator rather than beside them
// because the engine never checks its constant tables at run time, so the engine library carries
// none of this code.
#ifndef NOLVA_FLEX_RULES_TABLE_CHECK_H
#define NOLVA_FLEX_RULES_TABLE_CHECK_H

#include <string>
#include <vector>

#include "engine/tables.h"

namespace nolva_flex::rules {

// One message per broken invariant found, naming the node, edge or row; empty for a sound table
// whose rows hold `cases` endings each (the five cases, or the vocative's one).
std::vector<std::string> table_faults(const lang_table& table, int32_t cases = case_count);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_TABLE_CHECK_H
