#include "rules/table_writer.h"

#include <algorithm>

#include "encoding/cp1251.h"
#include "rules/compact_table.h"
#include "rules/walk_builder.h"

namespace nolva_flex::rules {
namespace {

// A C++ string literal of Windows-1251 bytes. Octal escapes take at most three digits, so a
// following character can never extend them.
std::string literal(const std::string& bytes) {
  static const char digits[] = "01234567";
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
    } else {
      out += '\\';
      out += digits[byte >> 6];
      out += digits[(byte >> 3) & 7];
      out += digits[byte & 7];
    }
  }
  return out + "\"";
}

void write_nodes(std::ostream& out, const std::string& name, const built_table& table) {
  out << "constexpr trie_node " << name << "_nodes[] = {\n";
  for (const trie_node& n : table.nodes) {
    out << "    {" << n.strip_len << ", " << n.hyphen_only << ", " << n.male_rule << ", "
        << n.female_rule << ", " << n.edge_begin << ", " << n.edge_end << "},\n";
  }
  out << "};\n";
}

// A table without edges (an overlay of no mends) still defines the array, with one edge that no
// node's range holds, since C++ has no arrays of no elements.
void write_edges(std::ostream& out, const std::string& name, const built_table& table) {
  out << "constexpr trie_edge " << name << "_edges[] = {";
  size_t column = 0;
  for (const trie_edge& e : table.edges) {
    out << (column++ % 6 == 0 ? "\n   " : "") << " {" << e.symbol << ", " << e.target << "},";
  }
  if (table.edges.empty()) out << "{0, -1}";
  out << "\n};\n";
}

// The endings matrix of `table`'s rows, <name>_endings, or in the compact form its text,
// <name>_endings_text (rules/compact_table.h). A row a line either way.
void write_endings(std::ostream& out, const std::string& name, const built_table& table,
                   table_form form) {
  const bool compact = form == table_form::compact;
  out << (compact ? "constexpr char " : "constexpr const char* ") << name
      << (compact ? "_endings_text[] =\n" : "_endings[] = {\n");
  for (const endings_row& row : table.rows) {
    std::string readable;
    std::vector<const char*> endings;
    out << "    ";
    for (const std::string& ending : row) {
      if (!compact) out << literal(ending) << ", ";
      endings.push_back(ending.c_str());
      readable += (readable.empty() ? "" : ", ") + cp1251_to_utf8(ending);
    }
    if (compact) {
      out << literal(endings_text(endings.data(), static_cast<int32_t>(endings.size()))) << " ";
    }
    out << "// " << readable << "\n";
  }
  out << (compact ? "    ;\n" : "};\n");
}

// The arrays of one table, named <name>_nodes and <name>_edges, and the table itself,
// <name>_table, over them, the letters <letters> and the endings matrix <endings>_endings (of
// write_endings), whose first t.rows.size() rows are the table's.
void write_table(std::ostream& out, const std::string& name, const std::string& letters,
                 const built_table& t, const std::string& endings) {
  out << "\n// " << name << ": " << t.nodes.size() << " nodes, " << t.edges.size() << " edges, "
      << t.rows.size() << " endings rows.\n";
  write_nodes(out, name, t);
  write_edges(out, name, t);
  out << "constexpr lang_table " << name << "_table = {" << letters << ", 0, "
      << (t.roots > 1 ? 1 : -1) << ", " << t.cases_num << ", " << name << "_edges, " << endings
      << "_endings, " << name << "_nodes, " << t.nodes.size() << ", " << t.edges.size() << ", "
      << t.rows.size() << "};\n";
}

// Numbers in rows of sixteen, as a C++ initializer list.
template <typename Numbers>
void write_numbers(std::ostream& out, const Numbers& numbers) {
  size_t column = 0;
  for (const auto number : numbers) {
    out << (column++ % 16 == 0 ? "\n   " : "") << " " << +number << ",";
  }
  out << "\n};\n";
}

// The <name>_walk_* constant arrays of `walk`, the ending arrays only `with_endings`.
void write_walk_arrays(std::ostream& out, const std::string& name, const built_walk& walk,
                       bool with_endings) {
  out << "constexpr walk_node " << name << "_walk_nodes[] = {\n";
  for (const walk_node& n : walk.nodes) {
    out << "    {0x" << std::hex << n.symbols << std::dec << "u, " << n.first_child << ", "
        << n.wide_row << ", " << +n.child_count << ", " << +n.applies << "},\n";
  }
  out << "};\n";
  // A table without wide nodes still defines the array, with one row of no_child.
  out << "constexpr int16_t " << name << "_walk_wide_children[] = {";
  if (walk.wide_children.empty()) {
    write_numbers(out, std::vector<int16_t>(static_cast<size_t>(walk.classes_num), no_child));
  } else {
    write_numbers(out, walk.wide_children);
  }
  out << "constexpr uint8_t " << name << "_walk_symbol_class[] = {";
  write_numbers(out, walk.symbol_class);
  out << "constexpr uint8_t " << name << "_walk_ending_letter[] = {";
  write_numbers(out, walk.ending_letter);
  if (!with_endings) return;
  out << "constexpr uint8_t " << name << "_walk_ending_lengths[] = {";
  write_numbers(out, walk.ending_lengths);
  out << "constexpr char16_t " << name << "_walk_ending_units[] = {";
  write_numbers(out, walk.ending_units);
}

// The constant walk_table <name>_walk over the arrays of write_walk_arrays, the ending arrays of
// <endings>_walk and <name>_table. A walk takes the ending arrays of another whose endings begin
// with all of its own, by the same numbers.
void write_walk_definition(std::ostream& out, const std::string& name, const built_walk& walk,
                           const std::string& endings) {
  out << "constexpr walk_table " << name << "_walk = {&" << name << "_table, " << name
      << "_walk_nodes, " << name << "_walk_wide_children, " << name << "_walk_symbol_class, "
      << walk.classes_num << ", "
      << walk.wide_children.size() / static_cast<size_t>(walk.classes_num) << ", " << name
      << "_walk_ending_letter, " << endings << "_walk_ending_lengths, " << endings
      << "_walk_ending_units};\n";
}

// The walk structures derived from table <name>_table (rules/walk_builder.h), and <name>_walk,
// with the ending arrays of <endings>_walk: its own when `endings` is `name`, derived then from
// all the rows of `t`.
void write_walk(std::ostream& out, const std::string& name, const std::string& ending_letters,
                const built_table& t, const std::string& endings) {
  std::vector<const char*> storage;
  const built_walk walk = build_walk(t.view(ending_letters.c_str(), storage));
  write_walk_arrays(out, name, walk, endings == name);
  write_walk_definition(out, name, walk, endings);
}

// <name>_table and <name>_walk made at start-up from <name>_compact (rules/compact_table.h): the
// packed columns of `t` over the endings text <endings>_endings_text, the walk's ending arrays
// derived from the rows of `walk_rows`.
void write_compact(std::ostream& out, const std::string& name, const std::string& letters,
                   const std::string& ending_letters, const built_table& t,
                   const built_table& walk_rows, const std::string& endings) {
  std::vector<const char*> storage;
  build_walk(walk_rows.view(ending_letters.c_str(), storage));  // the checks the walk relies on
  const lang_table table = t.view(ending_letters.c_str(), storage);
  out << "\n// " << name << ": " << t.nodes.size() << " nodes, " << t.edges.size() << " edges, "
      << t.rows.size() << " endings rows, packed.\n";
  write_packed_table(out, name, letters, endings + "_endings_text", table,
                     static_cast<int32_t>(walk_rows.rows.size()), pack_table(table));
  out << "const rules::unpacked_table " << name << "_unpacked{" << name << "_compact};\n"
      << "const lang_table& " << name << "_table = " << name << "_unpacked.table();\n"
      << "const walk_table& " << name << "_walk = " << name << "_unpacked.walk();\n";
}

// Table <name>_table of `t` over the endings matrix <endings>_endings, and its walk <name>_walk
// with ending arrays for the rows of `walk_rows` (`t` or a table of the same trie with more rows),
// in the form asked for.
void write_table_pair(std::ostream& out, const std::string& name, const std::string& letters,
                      const std::string& ending_letters, const built_table& t,
                      const built_table& walk_rows, const std::string& endings, table_form form) {
  if (form == table_form::compact) {
    write_compact(out, name, letters, ending_letters, t, walk_rows, endings);
    return;
  }
  write_table(out, name, letters, t, endings);
  write_walk(out, name, ending_letters, walk_rows, endings);
}

// A table with the endings of its own rows, and its walk.
void write_table_and_walk(std::ostream& out, const std::string& name, const std::string& letters,
                          const std::string& ending_letters, const built_table& t,
                          table_form form) {
  write_endings(out, name, t, form);
  write_table_pair(out, name, letters, ending_letters, t, t, name, form);
}

void write_language(std::ostream& out, const language_tables& lang, table_form form) {
  const std::string letters = lang.name + "_ending_letters";
  out << "\nconstexpr char " << letters << "[] = " << literal(lang.ending_letters) << ";\n";
  // The overlay of the mends numbers the rows of flex's table as that table does, then rows of
  // its own: one endings matrix and one set of ending arrays serve both.
  const std::vector<endings_row>& flex_rows = lang.table.rows;
  const std::vector<endings_row>& rows = lang.mends.rows;
  if (rows.size() < flex_rows.size() ||
      !std::equal(flex_rows.begin(), flex_rows.end(), rows.begin())) {
    throw listing_error(lang.name + " mends: the overlay does not begin with the rows it mends");
  }
  built_table with_mended_rows = lang.table;
  with_mended_rows.rows = lang.mends.rows;
  write_endings(out, lang.name, lang.mends, form);
  write_table_pair(out, lang.name, letters, lang.ending_letters, lang.table, with_mended_rows,
                   lang.name, form);
  write_table_and_walk(out, lang.name + "_patronymic", letters, lang.ending_letters,
                       lang.patronymics, form);
  write_table_pair(out, lang.name + "_mends", letters, lang.ending_letters, lang.mends, lang.mends,
                   lang.name, form);
  if (!lang.vocative) return;
  write_table_and_walk(out, lang.name + "_vocative", letters, lang.ending_letters, *lang.vocative,
                       form);
  write_table_and_walk(out, lang.name + "_vocative_patronymic", letters, lang.ending_letters,
                       *lang.vocative_patronymics, form);
}

// The array `array` of pointers to each language's <name><table_suffix>, or null for a language
// that `has` says has no such table.
void write_index(std::ostream& out, const char* type, const char* array,
                 const std::vector<language_tables>& languages, const char* table_suffix,
                 bool (*has)(const language_tables&) = nullptr) {
  out << "extern const " << type << "* const " << array << "[] = {";
  for (size_t i = 0; i < languages.size(); ++i) {
    out << (i == 0 ? "" : ", ");
    if (has == nullptr || has(languages[i])) {
      out << "&" << languages[i].name << table_suffix;
    } else {
      out << "nullptr";
    }
  }
  out << "};\n";
}

bool has_vocative(const language_tables& lang) { return lang.vocative.has_value(); }

}  // namespace

void write_tables(std::ostream& out, const std::vector<language_tables>& languages,
                  const std::vector<std::string>& sources, table_form form) {
  out << "// Generated by nolva_flex_rulegen from";
  for (size_t i = 0; i < sources.size(); ++i) out << (i == 0 ? " " : ", ") << sources[i];
  out << "; do not edit.\n// Edit the listings in rules/ and rebuild the target nolva_flex_rules.\n"
      << "#include \"engine/tables.h\"\n#include \"engine/walk_table.h\"\n"
      << (form == table_form::compact ? "#include \"rules/compact_table.h\"\n" : "") << "\n"
      << "namespace nolva_flex {\nnamespace {\n";
  for (const language_tables& lang : languages) write_language(out, lang, form);
  out << "\n}  // namespace\n\n";
  out << "extern const uint32_t lang_count = " << languages.size() << ";\n";
  write_index(out, "lang_table", "langs", languages, "_table");
  write_index(out, "lang_table", "patronymic_langs", languages, "_patronymic_table");
  write_index(out, "walk_table", "walk_tables", languages, "_walk");
  write_index(out, "walk_table", "patronymic_walk_tables", languages, "_patronymic_walk");
  write_index(out, "walk_table", "mended_walk_tables", languages, "_mends_walk");
  write_index(out, "lang_table", "vocative_langs", languages, "_vocative_table", has_vocative);
  write_index(out, "lang_table", "vocative_patronymic_langs", languages,
              "_vocative_patronymic_table", has_vocative);
  write_index(out, "walk_table", "vocative_walk_tables", languages, "_vocative_walk", has_vocative);
  write_index(out, "walk_table", "vocative_patronymic_walk_tables", languages,
              "_vocative_patronymic_walk", has_vocative);
  out << "\n}  // namespace nolva_flex\n";
}

}  // namespace nolva_flex::rules
