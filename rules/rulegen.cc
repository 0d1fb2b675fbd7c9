// Build-time generator of the rule tables: reads the list of languages and each language's
// listings beside it, builds and checks the tables, and writes them as one C++ source file:
// constant tables, or with --compact packed ones that are unpacked at start-up.
//
//   nolva_flex_rulegen OUT LANGUAGES [--compact]
//
// LANGUAGES is rules/languages.txt; a language with the prefix ru has the listings ru_names.txt,
// ru_surnames.txt and ru_patronymics.txt in the same folder, and the mends of the first two,
// ru_names_mends.txt and ru_surnames_mends.txt, from which it builds an overlay of their tables;
// a language with the vocative (uk) has uk_vocative_names.txt, uk_vocative_surnames.txt and
// uk_vocative_patronymics.txt too. Any fault stops it with
// "file:line: fault" on stderr, exit status 1, and no output file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "rules/table_builder.h"
#include "rules/table_check.h"
#include "rules/table_writer.h"

namespace {

using namespace nolva_flex::rules;

// The kinds of listing, by the end of their file names: flex's table of a language holds the
// first two, in the order of its roots; the patronymics have a table of their own.
constexpr const char* flex_kinds[] = {"names", "surnames"};
constexpr const char* patronymic_kind = "patronymics";
// The vocative's listings, of one ending per sex, in the same two shapes: a language has them all
// or none.
constexpr const char* vocative_kinds[] = {"vocative_names", "vocative_surnames"};
constexpr const char* vocative_patronymic_kind = "vocative_patronymics";

std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string base_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string listing_path(const language_entry& lang, const std::string& folder, const char* kind,
                         const char* suffix = "") {
  return folder + lang.prefix + "_" + kind + suffix + ".txt";
}

// The listings <prefix>_<kind><suffix>.txt of `kinds`, whose headers give the endings of
// `cases`, their file names added to `sources`.
std::vector<listing> read_listings(const language_entry& lang, const std::string& folder,
                                   const std::vector<const char*>& kinds, const char* suffix,
                                   std::vector<std::string>& sources,
                                   const listing_cases& cases = declension_cases) {
  std::vector<listing> listings;
  for (const char* kind : kinds) {
    const std::string path = listing_path(lang, folder, kind, suffix);
    listings.push_back({path, read_listing(path, cases)});
    sources.push_back(base_name(path));
  }
  return listings;
}

// Builds the table of `listings`, whose headers give the endings of `cases`, and stops on a
// broken invariant.
built_table checked_table(const language_entry& lang, const std::string& what,
                          const std::vector<listing>& listings,
                          const listing_cases& cases = declension_cases) {
  built_table table = build_table(listings, cases);
  std::vector<const char*> endings;
  const std::vector<std::string> faults = table_faults(
      table.view(lang.ending_letters.c_str(), endings), static_cast<int32_t>(cases.count));
  if (!faults.empty()) {
    std::string message = lang.name + " " + what + " table is unsound:";
    for (const std::string& fault : faults) message += "\n  " + fault;
    throw listing_error(message);
  }
  return table;
}

// The overlay of the mends on `table`, built from `listings`; the table of the mended listings
// must be sound, since the overlay declines as it does.
built_table checked_overlay(const language_entry& lang, const std::vector<listing>& listings,
                            const std::vector<listing>& mends, const built_table& table) {
  std::vector<listing> mended;
  for (size_t kind = 0; kind < listings.size(); ++kind) {
    mended.push_back(mended_listing(listings[kind], mends[kind]));
  }
  checked_table(lang, "mended", mended);
  return build_overlay(mends, table);
}

language_tables tables_of(const language_entry& lang, const std::string& folder,
                          std::vector<std::string>& sources) {
  const std::vector<const char*> kinds(std::begin(flex_kinds), std::end(flex_kinds));
  const std::vector<listing> listings = read_listings(lang, folder, kinds, "", sources);
  built_table table = checked_table(lang, kinds.front(), listings);
  std::vector<listing> mends = read_listings(lang, folder, kinds, "_mends", sources);
  for (size_t kind = 0; kind < kinds.size(); ++kind) {
    mends[kind] = expanded_mends(listings[kind], mends[kind]);
  }
  built_table overlay = checked_overlay(lang, listings, mends, table);
  built_table patronymics = checked_table(
      lang, patronymic_kind, read_listings(lang, folder, {patronymic_kind}, "", sources));
  language_tables tables{
      lang.name,          lang.ending_letters, std::move(table), std::move(patronymics),
      std::move(overlay), std::nullopt,        std::nullopt};
  if (std::ifstream(listing_path(lang, folder, vocative_kinds[0]))) {
    const std::vector<const char*> vocative(std::begin(vocative_kinds), std::end(vocative_kinds));
    tables.vocative = checked_table(
        lang, vocative.front(), read_listings(lang, folder, vocative, "", sources, vocative_cases),
        vocative_cases);
    tables.vocative_patronymics = checked_table(
        lang, vocative_patronymic_kind,
        read_listings(lang, folder, {vocative_patronymic_kind}, "", sources, vocative_cases),
        vocative_cases);
  }
  return tables;
}

}  // namespace

int main(int argc, char** argv) {
  const bool compact = argc == 4 && std::string(argv[3]) == "--compact";
  if (argc != 3 && !compact) {
    std::cerr << "usage: " << argv[0] << " OUT LANGUAGES [--compact]\n";
    return 2;
  }
  const std::string out_path = argv[1];
  const std::string languages_path = argv[2];
  try {
    const std::string folder = folder_of(languages_path);
    std::vector<std::string> sources = {base_name(languages_path)};
    std::vector<language_tables> tables;
    for (const language_entry& lang : read_languages(languages_path)) {
      tables.push_back(tables_of(lang, folder, sources));
    }
    std::ostringstream text;
    write_tables(text, tables, sources, compact ? table_form::compact : table_form::constant);
    std::ofstream out(out_path, std::ios::binary);
    if (!(out << text.str()) || !out.flush()) throw listing_error(out_path + ": cannot be written");
  } catch (const listing_error& e) {
    std::cerr << "nolva_flex_rulegen: " << e.what() << "\n";
    std::remove(out_path.c_str());
    return 1;
  }
  return 0;
}
