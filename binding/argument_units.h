// How much of each string argument the module reads, in UTF-16 units. A unit never gives more
// than one Windows-1251 byte, so a string cut short after one unit more than the longest text
// decline_words accepts gives a text that it refuses exactly as it refuses the whole string's.
// Free of V8, so that the fuzz target of the module's path reads strings the same way.
#ifndef NOLVA_FLEX_BINDING_ARGUMENT_UNITS_H
#define NOLVA_FLEX_BINDING_ARGUMENT_UNITS_H

#include <cstddef>

#include "engine/nolva_flex.h"

namespace nolva_flex {

// A name: one unit more than max_name_len bytes.
constexpr std::size_t name_units_read = std::size_t{max_name_len} + 1;

// A case name or a word kind: one unit more than the longest one, "surnames".
constexpr std::size_t keyword_units_read = sizeof "surnames";

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_BINDING_ARGUMENT_UNITS_H
