// Writing built tables out as C++ constant arrays.
#ifndef NOLVA_FLEX_RULES_TABLE_WRITER_H
#define NOLVA_FLEX_RULES_TABLE_WRITER_H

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
};

// How the tables are written: as the constant arrays that the engine walks, or packed in few
// bytes and unpacked at start-up (rules/compact_table.h), for a module that is downloaded.
enum class table_form { constant, compact };

// Writes a translation unit that defines, for each language in the order of the language index,
// <name>_table and <name>_patronymic_table, and the engine's lang_count, langs and
// patronymic_langs over them. The output depends on nothing but its arguments; `sources` (file
// names without folders) go into its banner.
void write_tables(std::ostream& out, const std::vector<language_tables>& languages,
                  const std::vector<std::string>& sources, table_form form = table_form::constant);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_TABLE_WRITER_H
