#include "rules/table_writer.h"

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

void write_edges(std::ostream& out, const std::string& name, const built_table& table) {
  out << "constexpr trie_edge " << name << "_edges[] = {";
  size_t column = 0;
  for (const trie_edge& e : table.edges) {
    out << (column++ % 6 == 0 ? "\n   " : "") << " {" << e.symbol << ", " << e.target << "},";
  }
  out << "\n};\n";
}

void write_endings(std::ostream& out, const std::string& name, const built_table& table) {
  out << "constexpr const char* " << name << "_endings[] = {\n";
  for (const endings_row& row : table.rows) {
    std::string readable;
    out << "    ";
    for (const std::string& ending : row) {
      out << literal(ending) << ", ";
      readable += (readable.empty() ? "" : ", ") + cp1251_to_utf8(ending);
    }
    out << "// " << readable << "\n";
  }
  out << "};\n";
}

// The arrays of one table, named <name>_nodes, <name>_edges and <name>_endings, and the table
// itself, <name>_table, over them and the letters <letters>.
void write_table(std::ostream& out, const std::string& name, const std::string& letters,
                 const built_table& t) {
  out << "\n// " << name << ": " << t.nodes.size() << " nodes, " << t.edges.size() << " edges, "
      << t.rows.size() << " endings rows.\n";
  write_nodes(out, name, t);
  write_edges(out, name, t);
  write_endings(out, name, t);
  out << "constexpr lang_table " << name << "_table = {" << letters << ", 0, "
      << (t.roots > 1 ? 1 : -1) << ", " << case_count << ", " << name << "_edges, " << name
      << "_endings, " << name << "_nodes, " << t.nodes.size() << ", " << t.edges.size() << ", "
      << t.rows.size() << "};\n";
}

// The walk structures derived from table <name>_table (rules/walk_builder.h), and <name>_walk.
void write_walk(std::ostream& out, const std::string& name, const lang_table& table) {
  const built_walk walk = build_walk(table);
  write_walk_arrays(out, name, walk);
  write_walk_definition(out, name, walk);
}

// <name>_table and <name>_walk made at start-up from <name>_compact (rules/compact_table.h),
// which holds the endings and the packed columns of the table.
void write_compact(std::ostream& out, const std::string& name, const std::string& letters,
                   const built_table& t, const lang_table& table) {
  build_walk(table);  // its checks, which the unpacked table's walk relies on
  out << "\n// " << name << ": " << t.nodes.size() << " nodes, " << t.edges.size() << " edges, "
      << t.rows.size() << " endings rows, packed.\n";
  write_endings(out, name, t);
  write_packed_table(out, name, letters, name + "_endings", table, pack_table(table));
  out << "const rules::unpacked_table " << name << "_unpacked{" << name << "_compact};\n"
      << "const lang_table& " << name << "_table = " << name << "_unpacked.table();\n"
      << "const walk_table& " << name << "_walk = " << name << "_unpacked.walk();\n";
}

// Table <name>_table and its walk <name>_walk, in the form asked for.
void write_table_and_walk(std::ostream& out, const std::string& name, const std::string& letters,
                          const std::string& ending_letters, const built_table& t,
                          table_form form) {
  std::vector<const char*> endings;
  const lang_table table = t.view(ending_letters.c_str(), endings);
  if (form == table_form::compact) {
    write_compact(out, name, letters, t, table);
    return;
  }
  write_table(out, name, letters, t);
  write_walk(out, name, table);
}

void write_language(std::ostream& out, const language_tables& lang, table_form form) {
  const std::string letters = lang.name + "_ending_letters";
  out << "\nconstexpr char " << letters << "[] = " << literal(lang.ending_letters) << ";\n";
  write_table_and_walk(out, lang.name, letters, lang.ending_letters, lang.table, form);
  write_table_and_walk(out, lang.name + "_patronymic", letters, lang.ending_letters,
                       lang.patronymics, form);
}

void write_index(std::ostream& out, const char* type, const char* array,
                 const std::vector<language_tables>& languages, const char* table_suffix) {
  out << "extern const " << type << "* const " << array << "[] = {";
  for (size_t i = 0; i < languages.size(); ++i) {
    out << (i == 0 ? "" : ", ") << "&" << languages[i].name << table_suffix;
  }
  out << "};\n";
}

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
  out << "\n}  // namespace nolva_flex\n";
}

}  // namespace nolva_flex::rules
