/*
 * Turns UTF-8 lines into rule entries and language entries, stopping at the first fault with a
 * listing_error that tells where it is. A listing is read in a two-step cycle: a header line is
 * parsed and held open, then the suffixes of the next line each take a copy of its strip count,
 * flag and endings. The notation is matched on the UTF-8 text, but suffixes, endings and letters
 * are stored as Windows-1251, so strip counts are measured in bytes of that encoding.
 */
#include "rules/listing.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <string_view>

#include "encoding/cp1251.h"
#include "encoding/unicode.h"

namespace nolva_flex::rules {
namespace {

// Also tells a second header from a line of suffixes in parse_listing.
constexpr std::string_view header_start = "Strip ";
constexpr std::string_view hyphen_only_mark = ", hyphen only";
constexpr std::string_view male_mark = "; male: ";
constexpr std::string_view female_mark = "; female: ";
constexpr std::string_view separator = ", ";
constexpr std::string_view root_suffix = "(root)";
constexpr std::string_view like_start = "(like ";
constexpr std::string_view like_end = ")";

[[noreturn]] void fail(const std::string& where, const std::string& fault) {
  throw listing_error(where + ": " + fault);
}

// Keeps empty items, so that callers can report them: an empty text gives one empty item, and a
// separator at the end gives an empty last one. The items are views into text and live no longer
// than it does.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> items;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    // For the last item end is npos, and substr cuts the oversized length down to what is left.
    items.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return items;
    start = end + separator.size();
  }
}

// The Windows-1251 bytes of a UTF-8 text from a listing, converted one character at a time so
// that a fault names the character. The module's UTF-8 reader takes fewer characters (none from
// U+0800 up); the listings may hold any character of the code page.
std::string to_cp1251(std::string_view text, const std::string& where) {
  std::string bytes;
  for (size_t i = 0; i < text.size();) {
    char32_t code_point = 0;
    const size_t length = read_utf8_character(text.data() + i, text.size() - i, &code_point);
    // A zero length must stop the loop here, since i would never advance. A zero character is
    // refused too, although it is well-formed UTF-8.
    if (length == 0 || code_point == 0) {
      fail(where,
           "'" + std::string(text) + "' is not valid UTF-8 (byte " + std::to_string(i + 1) + ")");
    }
    const int byte = cp1251_byte_of(code_point);
    if (byte < 0) {
      fail(where, "'" + std::string(text) + "' has the character '" +
                      std::string(text.substr(i, length)) + "', which Windows-1251 lacks");
    }
    bytes += static_cast<char>(byte);
    i += length;
  }
  return bytes;
}

// Removes the prefix from the front of text and returns true, or leaves text untouched and returns
// false, so an optional part can be tried without harm.
bool consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<endings_row> parse_endings(std::string_view text, const char* sex,
                                         const listing_cases& cases, const std::string& where) {
  // No endings at all is a valid answer for one sex, and is kept apart from a row by the empty
  // optional.
  if (text == "none") return std::nullopt;
  const std::vector<std::string_view> items = split(text);
  if (items.size() != cases.count) {
    fail(where, std::string(sex) + " endings: " + std::to_string(items.size()) + " given, " +
                    std::to_string(cases.count) + " needed (" + cases.names + ") or none");
  }
  endings_row row;
  for (std::string_view item : items) {
    if (item.empty()) fail(where, std::string(sex) + " endings: an ending is empty");
    row.push_back(to_cp1251(item, where));
  }
  return row;
}

struct group_header {
  int strip = 0;
  bool hyphen_only = false;
  std::optional<endings_row> male;
  std::optional<endings_row> female;
};

// Reads the line from left to right, each consume taking one part off the front of rest, so the
// parts must stand in this order.
group_header parse_header(std::string_view line, const listing_cases& cases,
                          const std::string& where) {
  const std::string endings =
      std::to_string(cases.count) + (cases.count == 1 ? " ending" : " endings");
  const std::string expected = "expected a header 'Strip N[, hyphen only]; male: " + endings +
                               " or none; female: " + endings + " or none'";
  group_header header;
  std::string_view rest = line;
  if (!consume(rest, header_start)) fail(where, expected);
  size_t digits = 0;
  long strip = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
    strip = strip * 10 + (rest[digits] - '0');
    // Checked at each digit, so strip cannot overflow however long the number is: 32768 stops at
    // its last digit, as 3276 * 10 + 8 is above 32767.
    if (strip > std::numeric_limits<int16_t>::max()) fail(where, "strip count too large");
    ++digits;
  }
  if (digits == 0) fail(where, expected);
  header.strip = static_cast<int>(strip);
  rest.remove_prefix(digits);
  header.hyphen_only = consume(rest, hyphen_only_mark);
  if (!consume(rest, male_mark)) fail(where, expected);
  // Everything between the two marks belongs to the male endings, so the female mark has to be
  // found before either part is split.
  const size_t female_at = rest.find(female_mark);
  if (female_at == std::string_view::npos) fail(where, expected);
  header.male = parse_endings(rest.substr(0, female_at), "male", cases, where);
  header.female =
      parse_endings(rest.substr(female_at + female_mark.size()), "female", cases, where);
  return header;
}

// The order of the checks matters: (root) is settled first, then the (like ) wrapping is taken
// off, then the anchor, and only the bare suffix is checked and converted.
rule_entry parse_suffix(std::string_view item, const group_header& header,
                        const std::string& where) {
  rule_entry entry;
  entry.strip = header.strip;
  entry.hyphen_only = header.hyphen_only;
  entry.male = header.male;
  entry.female = header.female;
  entry.origin = where;
  const bool root = item == root_suffix;
  const std::string shown = "suffix '" + std::string(item) + "'";
  if (root && entry.strip > 0) {
    fail(where,
         "strip " + std::to_string(entry.strip) + " is longer than the " + shown + " (0 bytes)");
  }
  // The suffix stays empty here, which the checks below would refuse.
  if (root) return entry;
  // The size test keeps the length below from wrapping. An item of (like а) has 9 bytes in UTF-8,
  // and 9 - 6 - 1 leaves the 2 bytes of the letter.
  if (item.substr(0, like_start.size()) == like_start && item.size() > like_start.size() &&
      item.substr(item.size() - like_end.size()) == like_end) {
    entry.like = true;
    item = item.substr(like_start.size(), item.size() - like_start.size() - like_end.size());
  }
  entry.anchored = consume(item, "^");
  if (item.empty())
    fail(where, "empty suffix (the empty suffix is written " + std::string(root_suffix) + ")");
  // Catches a separator written without its blank, which split leaves inside one item.
  if (item.find(',') != std::string_view::npos) fail(where, shown + " contains a comma");
  if (item.find('-') != std::string_view::npos) fail(where, shown + " contains a hyphen");
  if (item.find('^') != std::string_view::npos) fail(where, shown + ": ^ stands only first");
  // An extra blank after a separator ends up here, at the front of the next item.
  if (item.front() == ' ' || item.back() == ' ') {
    fail(where, shown + " begins or ends with a blank");
  }
  entry.suffix = to_cp1251(item, where);
  // Compared after the conversion, when a character is one byte: Кева allows a strip of up to 4,
  // though it takes 8 bytes in UTF-8.
  if (static_cast<size_t>(entry.strip) > entry.suffix.size()) {
    fail(where, "strip " + std::to_string(entry.strip) + " is longer than the " + shown + " (" +
                    std::to_string(entry.suffix.size()) + " bytes)");
  }
  return entry;
}

// A line of blanks alone, or one with a blank before its #, is not ignored.
bool is_ignored(std::string_view line) { return line.empty() || line.front() == '#'; }

// Calls use(line, "file:line") for every line that is not blank or a comment, without its line end.
template <typename Use>
void for_each_line(std::istream& in, const std::string& file_name, Use use) {
  std::string line;
  // Ignored lines are counted too, so the numbers match the file. The buffer is reused, so use
  // must not keep the view after it returns.
  for (int number = 1; std::getline(in, line); ++number) {
    // Done before the test for blank lines, so that an empty line ending in CR LF counts as blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!is_ignored(line)) use(std::string_view(line), file_name + ":" + std::to_string(number));
  }
}

template <typename Parse>
auto parse_file(const std::string& path, Parse parse) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw listing_error(path + ": cannot be read");
  return parse(in, path);
}

// A name in the generated code or in a file name: small Latin letters and underscores.
bool is_plain_name(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!(c >= 'a' && c <= 'z') && c != '_') return false;
  }
  return true;
}

// Cuts at the first two blanks only; the rest of the line is the letters. A doubled blank after
// the name gives an empty prefix, which is_plain_name refuses.
language_entry parse_language(std::string_view line, const std::string& where) {
  const size_t first_space = line.find(' ');
  // Without this choice a missing first blank would wrap npos + 1 to 0 and search from the start
  // again.
  const size_t second_space =
      first_space == std::string_view::npos ? first_space : line.find(' ', first_space + 1);
  if (second_space == std::string_view::npos || second_space + 1 == line.size()) {
    fail(where, "expected 'name prefix letters', as in 'russian ru АБВ'");
  }
  language_entry entry;
  entry.name = std::string(line.substr(0, first_space));
  entry.prefix = std::string(line.substr(first_space + 1, second_space - first_space - 1));
  if (!is_plain_name(entry.name) || !is_plain_name(entry.prefix)) {
    fail(where, "a name and a prefix are written in small Latin letters and _");
  }
  entry.ending_letters = to_cp1251(line.substr(second_space + 1), where);
  return entry;
}

}  // namespace

std::vector<rule_entry> parse_listing(std::istream& in, const std::string& file_name,
                                      const listing_cases& cases) {
  std::vector<rule_entry> entries;
  std::optional<group_header> open_group;  // a header whose suffix line is still to come
  // Kept beside the header because a missing suffix line is noticed later, and the message should
  // point at the header.
  std::string open_where;
  for_each_line(in, file_name, [&](std::string_view line, const std::string& where) {
    if (!open_group) {
      open_group = parse_header(line, cases, where);
      open_where = where;
      return;
    }
    if (line.substr(0, header_start.size()) == header_start) {
      fail(open_where, "the group has no line of suffixes");
    }
    for (std::string_view item : split(line)) {
      entries.push_back(parse_suffix(item, *open_group, where));
    }
    // A header serves one line of suffixes; the next line has to be a header again.
    open_group.reset();
  });
  // The file may end right after a header, which no later line would reveal.
  if (open_group) fail(open_where, "the group has no line of suffixes");
  return entries;
}

std::vector<rule_entry> read_listing(const std::string& path, const listing_cases& cases) {
  return parse_file(path, [&cases](std::istream& in, const std::string& file_name) {
    return parse_listing(in, file_name, cases);
  });
}

std::vector<language_entry> parse_languages(std::istream& in, const std::string& file_name) {
  std::vector<language_entry> languages;
  for_each_line(in, file_name, [&](std::string_view line, const std::string& where) {
    language_entry entry = parse_language(line, where);
    for (const language_entry& earlier : languages) {
      // Sharing either one is enough to refuse the line, as names label tables and prefixes choose
      // listing files.
      if (earlier.name == entry.name || earlier.prefix == entry.prefix) {
        fail(where, "the language " + entry.name + " (" + entry.prefix + ") is listed twice");
      }
    }
    languages.push_back(std::move(entry));
  });
  if (languages.empty()) fail(file_name, "no language is listed");
  return languages;
}

std::vector<language_entry> read_languages(const std::string& path) {
  return parse_file(path, parse_languages);
}

}  // namespace nolva_flex::rules
