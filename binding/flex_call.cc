#include "binding/flex_call.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>

#include "encoding/cp1251.h"
#include "encoding/unicode.h"

namespace nolva_flex {
namespace {

// A text argument's Windows-1251 text, as the text form of utf8_to_cp1251 gives it: up to the
// first U+0000, and the empty text when a unit cannot be converted.
template <std::size_t Capacity>
struct cp1251_argument {
  explicit cp1251_argument(text_units text)
      : length(utf16_to_cp1251_or_empty(text.units, bytes, text.count)) {}

  char bytes[Capacity + 1];
  int32_t length;
};

}  // namespace

flex_outcome flex_call(find_function find, const flex_arguments& arguments, flex_answer* answer) {
  const cp1251_argument<keyword_units_read> case_name(arguments.case_name);
  const cp1251_argument<keyword_units_read> kind(arguments.kind);
  declension d{};
  if (!find(case_name.bytes, arguments.sex, kind.bytes, arguments.lang, &d)) {
    return flex_outcome::as_passed;
  }
  return decline_name(d, arguments.name, answer);
}

flex_outcome decline_name(const declension& d, text_units text, flex_answer* answer) {
  const cp1251_argument<name_units_read> name(text);
  if (name.length == 0 || name.length > max_name_len) return flex_outcome::as_passed;

  // The name's bytes and units correspond one to one up to the first U+0000, where the bytes end.
  const auto capacity = static_cast<std::size_t>(declined_capacity(name.length));
  char16_t* units = answer->stack_units_;
  if (capacity > flex_answer::stack_capacity) {
    answer->heap_units_.reset(new (std::nothrow) char16_t[capacity]);
    if (answer->heap_units_ == nullptr) return flex_outcome::no_memory;
    units = answer->heap_units_.get();
  }
  answer->count_ = decline_into_utf16(d, name.bytes, text.units, name.length, units);
  return flex_outcome::declined;
}

namespace {

// Whether a hyphen-minus is among the units: four at a time, the last four overlapping those
// before, so that a name of ordinary length takes a few steps. Of the borrow-based test for a
// zero unit only lanes above a true zero can be flagged falsely, so "any" is exact.
bool has_hyphen(text_units text) {
  constexpr uint64_t ones = 0x0001000100010001u;
  const auto hyphen_in = [&text](int32_t at) {
    uint64_t word = 0;
    std::memcpy(&word, text.units + at, sizeof word);
    const uint64_t x = word ^ (ones * u'-');
    return ((x - ones) & ~x & (ones << 15)) != 0;
  };
  if (text.count < 4) {
    for (int32_t i = 0; i < text.count; ++i) {
      if (text.units[i] == u'-') return true;
    }
    return false;
  }
  for (int32_t i = 0; i + 4 < text.count; i += 4) {
    if (hyphen_in(i)) return true;
  }
  return hyphen_in(text.count - 4);
}

}  // namespace

int32_t change_code(const declension& d, text_units text) {
  // A unit gives the byte '-' only if it is U+002D, so the parts can be told before converting.
  // The vocative's tables of one column have endings that change_ending does not number.
  if (d.walk->source->cases_num != case_count || has_hyphen(text)) return no_change_code;
  const cp1251_argument<name_units_read> name(text);
  // Fewer bytes than units: the name holds a U+0000, which ends its text.
  if (name.length == 0 || name.length > max_name_len || name.length != text.count) {
    return no_change_code;
  }
  const part_change change = part_change_of(d, name.bytes, name.length);
  if (change.ending < 0) return unchanged_code;
  return change.ending < change_endings ? change.keep * change_endings + change.ending
                                        : no_change_code;
}

int32_t change_units_count(const declension& d, int32_t change) {
  return change / change_endings + d.walk->ending_lengths[change % change_endings];
}

void put_coded_change(const declension& d, text_units name, int32_t change, flex_answer* answer) {
  // A kept part of at most max_name_len units and an ending fit the answer's own storage.
  answer->count_ = put_change(d, name.units, {change / change_endings, change % change_endings},
                              answer->stack_units_);
}

namespace {

// The walk whose endings a language's changes number: the overlay of the mends, whose endings
// begin with those of flex's table by the same numbers, so that its list serves the changes of
// both; or the patronymics'. Null for a language that is none.
const walk_table* endings_walk(int32_t lang, bool patronymics) {
  if (lang < 0 || static_cast<uint32_t>(lang) >= lang_count) return nullptr;
  return patronymics ? patronymic_walk_tables[lang] : mended_walk_tables[lang];
}

}  // namespace

int32_t change_endings_count(int32_t lang, bool patronymics) {
  const walk_table* walk = endings_walk(lang, patronymics);
  if (walk == nullptr) return 0;
  return walk->source->endings_rows * walk->source->cases_num;
}

text_units change_ending(int32_t lang, bool patronymics, int32_t ending) {
  if (ending < 0 || ending >= change_endings_count(lang, patronymics)) return no_units;
  const walk_table& walk = *endings_walk(lang, patronymics);
  return {ending_units_of(walk, ending), walk.ending_lengths[ending]};
}

namespace {

// The vocative of a code whose case column is case_count: the kind by the surnames or the
// patronymics bit (neither: the first names). The vocative has no mends, and a kind is one of
// the three.
bool vocative_of_code(int32_t code, int32_t lang, bool female, declension* out) {
  if ((code & code_mended) != 0) return false;
  const bool surnames = (code & code_surnames) != 0;
  const bool patronymics = (code & code_patronymic) != 0;
  if (surnames && patronymics) return false;
  const char* kind = patronymics ? "patronymics" : surnames ? "surnames" : "names";
  return find_vocative_declension(female ? 1 : 0, kind, lang, out);
}

// The languages that have vocative tables of some kind, one bit each by language index: the
// vocative of any other language is every name unchanged.
int32_t vocative_languages() {
  int32_t languages = 0;
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    if (vocative_walk_tables[lang] != nullptr || vocative_patronymic_walk_tables[lang] != nullptr) {
      languages |= int32_t{1} << lang;
    }
  }
  return languages;
}

}  // namespace

bool plain_name(text_units name) {
  const auto letter = [](char16_t unit) -> int {
    if (unit >= u'\u0410' && unit <= u'\u042f') return 2;
    if (unit >= u'\u0430' && unit <= u'\u044f') return 1;
    switch (unit) {
      case u'\u0401':
      case u'\u0404':
      case u'\u0406':
      case u'\u0407':
        return 2;
      case u'\u0451':
      case u'\u0454':
      case u'\u0456':
      case u'\u0457':
        return 1;
      default:
        return 0;
    }
  };
  const int32_t end = name.count;
  int32_t i = 0;
  for (;;) {
    if (end - i < 2 || letter(name.units[i]) != 2 || letter(name.units[i + 1]) != 1) return false;
    i += 2;
    while (i < end && letter(name.units[i]) != 0) ++i;
    if (i == end) return true;
    if (name.units[i] != u'-') return false;
    ++i;
  }
}

void put_plain_text(int32_t code, flex_answer* answer) {
  constexpr int32_t plain_text_of_plain_names = code_plain_text | code_plain_only;
  if ((code & plain_text_of_plain_names) != plain_text_of_plain_names) return;
  constexpr std::u16string_view stored_apostrophe = u"&#39;";
  char16_t* units = answer->writable_units();
  const std::u16string_view text(units, static_cast<std::size_t>(answer->count_));
  const auto stored_apostrophe_at = [&text, stored_apostrophe](std::size_t i) {
    return text.size() - i >= stored_apostrophe.size() &&
           std::u16string_view(text.data() + i, stored_apostrophe.size()) == stored_apostrophe;
  };
  int32_t out = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    if (unit == u'i') {
      unit = u'\u0456';
    } else if (unit == u'I') {
      unit = u'\u0406';
    } else if (unit == u'&' && stored_apostrophe_at(i)) {
      unit = plain_apostrophe;
      i += stored_apostrophe.size() - 1;
    }
    units[out++] = unit;
  }
  answer->count_ = out;
}

bool asks_plain_only(int32_t code) {
  return code >= 0 && (code & code_plain_only) != 0 &&
         static_cast<uint32_t>(code >> code_language_shift) < lang_count &&
         (code & code_case_mask) <= case_count;
}

bool declension_of_code(int32_t code, declension* out) {
  if (code < 0) return false;
  const int32_t ca = code & code_case_mask;
  const auto lang = static_cast<uint32_t>(code >> code_language_shift);
  if (ca > case_count || lang >= lang_count) return false;
  const bool female = (code & code_female) != 0;
  if (ca == case_count) return vocative_of_code(code, static_cast<int32_t>(lang), female, out);
  if ((code & code_patronymic) != 0) {
    if ((code & (code_surnames | code_mended)) != 0) return false;
    const walk_table* walk = patronymic_walk_tables[lang];
    *out = {walk, walk->source->names_root, ca, female, nullptr};
    return true;
  }
  const walk_table* walk = walk_tables[lang];
  const bool surnames = (code & code_surnames) != 0;
  const int32_t root = surnames ? walk->source->surnames_root : walk->source->names_root;
  const declension flex{walk, root, ca, female, nullptr};
  *out = (code & code_mended) != 0 ? with_mends(flex, static_cast<int32_t>(lang)) : flex;
  return true;
}

protocol_constants_list protocol_constants() {
  const protocol_constant constants[] = {
      {"longestName", max_name_len},
      {"nameUnitsRead", static_cast<int32_t>(name_units_read)},
      {"keywordUnitsRead", static_cast<int32_t>(keyword_units_read)},
      {"caseCount", case_count},
      {"caseMask", code_case_mask},
      {"vocativeLanguages", vocative_languages()},
      {"languageCount", static_cast<int32_t>(lang_count)},
      {"surnamesCode", code_surnames},
      {"femaleCode", code_female},
      {"mendedCode", code_mended},
      {"patronymicCode", code_patronymic},
      {"plainOnlyCode", code_plain_only},
      {"plainTextCode", code_plain_text},
      {"plainApostrophe", plain_apostrophe},
      {"notPlainCode", not_plain_code},
      {"languageShift", code_language_shift},
      {"changeEndingBits", change_ending_bits},
      {"unchangedCode", unchanged_code},
      {"noChangeCode", no_change_code},
  };
  static_assert(std::size(constants) == protocol_constants_count, "every constant, each once");
  protocol_constants_list list{};
  std::copy(std::begin(constants), std::end(constants), list.begin());
  return list;
}

bool find_patronymic_as_words(const char* case_name, int32_t sex, const char* /*kind*/,
                              int32_t lang, declension* out) {
  return find_patronymic_declension(case_name, sex, lang, out);
}

bool find_vocative_as_words(const char* /*case_name*/, int32_t sex, const char* kind, int32_t lang,
                            declension* out) {
  return find_vocative_declension(sex, kind, lang, out);
}

int32_t int32_from_number(double number) {
  // Exactly the numbers whose truncation is a 32-bit value lie strictly between these bounds, and
  // the conversion truncates toward zero itself. Both comparisons are false for NaN.
  constexpr double below = double{std::numeric_limits<int32_t>::min()} - 1;
  constexpr double above = double{std::numeric_limits<int32_t>::max()} + 1;
  const bool in_range = number > below && number < above;
  return in_range ? static_cast<int32_t>(number) : std::numeric_limits<int32_t>::min();
}

as_passed as_passed_units(char16_t* units, int32_t count) {
  bool changed = false;
  for (int32_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (unit == 0) return {i, true};
    if (is_high_surrogate(unit) && i + 1 < count && is_low_surrogate(units[i + 1])) {
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      units[i] = u'\uFFFD';
      changed = true;
    }
  }
  return {count, changed};
}

}  // namespace nolva_flex
