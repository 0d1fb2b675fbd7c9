// Writing built tables out as C++ constant arrays.
#ifndef NOLVA_FLEX_RULES_TABLE_WRITER_H
#define NOLVA_FLEX_RULES_TABLE_WRITER_H

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/table_builder.h"

namespace nolva_flex::rules {

struct language_tables {
  std::string name;            // the C++ name prefix: russian gives russian_table
  std::string ending_letters;  // Windows-1251
  built_table table;           // first names and surnames
  built_table patronymics;
  built_table mends;  // the overlay of the mends on `table` (build_overlay)
  // The vocative of first names and surnames, and of patronymics, for a language that has it.
  std::optional<built_table> vocative;
  std::optional<built_table> vocative_patronymics;
};

// How the tables are written: as the constant arrays that the engine walks, or packed in few
// bytes and unpacked at start-up (rules/compact_table.h), for a module that is downloaded.
enum class table_form { constant, compact };

// Writes a translation unit that defines, for each language in the order of the language index,
// <name>_table, <name>_patronymic_table and <name>_mends_table (and <name>_vocative_table and
// <name>_vocative_patronymic_table where it has the vocative), and the engine's lang_count,
// langs, patronymic_langs, vocative_langs, vocative_patronymic_langs and the walk tables over
// them. The output depends on nothing but its arguments; `sources` (file
// names without folders) go into its banner.
void write_tables(std::ostream& out, const std::vector<language_tables>& languages,
                  const std::vector<std::string>& sources, table_form form = table_form::constant);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_TABLE_WRITER_H
