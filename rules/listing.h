// Reading the list of languages and the rule listings: UTF-8 text files of rule entries, grouped
// under header lines.
//
//   Strip 1; male: ы, е, у, ой, е; female: ы, е, у, ой, е
//   а, ^Кева, ^Рева
//
// A header gives the strip count, an optional ", hyphen only", and five endings per sex in case
// order (Gen, Dat, Acc, Ins, Abl) or "none"; a vocative listing gives one ending per sex, the
// vocative's, in the same notation. The next line lists the group's suffixes, separated by
// ", "; a leading ^ anchors a suffix to the start of the word part and (root) is the empty suffix.
// In a listing of mends, (like X) stands for every entry of the listing it mends that declines as
// the entry of the suffix X does, so that one mend changes a whole group, its anchored names
// included (expanded_mends). Blank lines and lines that start with # are ignored.
#ifndef NOLVA_FLEX_RULES_LISTING_H
#define NOLVA_FLEX_RULES_LISTING_H

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nolva_flex::rules {

using endings_row = std::vector<std::string>;  // Windows-1251, one ending per case

// The cases whose endings a listing's headers give, in their order.
struct listing_cases {
  size_t count;
  const char* names;  // as messages show them
};
constexpr listing_cases declension_cases = {5, "Gen, Dat, Acc, Ins, Abl"};
constexpr listing_cases vocative_cases = {1, "Voc"};

struct rule_entry {
  std::string suffix;  // Windows-1251, in reading order, without the anchor
  bool anchored = false;
  int strip = 0;
  bool hyphen_only = false;
  std::optional<endings_row> male;
  std::optional<endings_row> female;
  std::string origin;  // "file:line" of the suffix, for messages
  bool like = false;   // written (like X): stands for the entries declined as X (expanded_mends)
};

// A fault in a listing; what() reads "file:line: fault".
struct listing_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a listing whose headers give the endings of `cases`; file_name only labels the messages.
// Throws listing_error.
std::vector<rule_entry> parse_listing(std::istream& in, const std::string& file_name,
                                      const listing_cases& cases = declension_cases);

// Opens and parses the listing at path. Throws listing_error, also when it cannot be read.
std::vector<rule_entry> read_listing(const std::string& path,
                                     const listing_cases& cases = declension_cases);

// One line of the list of languages (rules/languages.txt):
//
//   russian ru АБВГД...эюя
//
// the name of the language's tables in the generated code, the prefix of its listings and the
// letters that a word part must end with to be looked up. The lines are in the order of the
// language index; blank lines and lines that start with # are ignored.
struct language_entry {
  std::string name;
  std::string prefix;
  std::string ending_letters;  // Windows-1251
};

// Parses the list of languages; file_name only labels the messages. Throws listing_error.
std::vector<language_entry> parse_languages(std::istream& in, const std::string& file_name);

// Opens and parses the list of languages at path. Throws listing_error.
std::vector<language_entry> read_languages(const std::string& path);

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_LISTING_H
