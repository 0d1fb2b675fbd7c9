// Build-time generator of the rule tables: reads the four listings, builds and checks each
// language's lang_table, and writes them as one C++ source file.
//
//   nolva_flex_rulegen OUT RU_NAMES RU_SURNAMES UK_NAMES UK_SURNAMES
//
// Any fault stops it with "file:line: fault" on stderr, exit status 1, and no output file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "encoding/cp1251.h"
#include "rules/table_builder.h"
#include "rules/table_check.h"
#include "rules/table_writer.h"

namespace {

using namespace nolva_flex::rules;

struct language {
  const char* name;
  // A word part is looked up only when it ends in one of these letters. Russian: А..я without
  // Ъ Ы ъ ы, with Ё and ё after Е and е. Ukrainian adds the Latin I and i and the Cyrillic І і.
  const char* ending_letters;
};

constexpr language languages[] = {
    {"russian", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщьэюя"},
    {"ukrainian", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЬЭЮЯIабвгдеёжзийклмнопрстуфхцчшщьэюяiІі"},
};

std::string base_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

language_tables build_language(const language& lang, const std::string& names_path,
                               const std::string& surnames_path) {
  language_tables out;
  out.name = lang.name;
  out.ending_letters = nolva_flex::utf8_to_cp1251(std::string(lang.ending_letters));
  out.table = build_table({names_path, read_listing(names_path)},
                          {surnames_path, read_listing(surnames_path)});
  std::vector<const char*> endings;
  const std::vector<std::string> faults =
      table_faults(out.table.view(out.ending_letters.c_str(), endings));
  if (!faults.empty()) {
    std::string message = std::string(lang.name) + " table is unsound:";
    for (const std::string& fault : faults) message += "\n  " + fault;
    throw listing_error(message);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: " << argv[0] << " OUT RU_NAMES RU_SURNAMES UK_NAMES UK_SURNAMES\n";
    return 2;
  }
  const std::string out_path = argv[1];
  try {
    std::vector<language_tables> tables;
    std::vector<std::string> sources;
    for (size_t i = 0; i < std::size(languages); ++i) {
      const std::string names = argv[2 + 2 * i];
      const std::string surnames = argv[3 + 2 * i];
      tables.push_back(build_language(languages[i], names, surnames));
      sources.push_back(base_name(names));
      sources.push_back(base_name(surnames));
    }
    std::ostringstream text;
    write_tables(text, tables, sources);
    std::ofstream out(out_path, std::ios::binary);
    if (!(out << text.str()) || !out.flush()) throw listing_error(out_path + ": cannot be written");
  } catch (const listing_error& e) {
    std::cerr << "nolva_flex_rulegen: " << e.what() << "\n";
    std::remove(out_path.c_str());
    return 1;
  }
  return 0;
}
