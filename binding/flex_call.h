// The steps of a flex call that need no JavaScript host: from the UTF-16 units a host reads of
// the text arguments and the numbers it gives for the others, to the answer as UTF-16 units. The
// Node-API module, the fuzz target of the module's path and other hosts share them, so every host
// answers alike.
//
// A host reads at most name_units_read units of the name and keyword_units_read of a case name or
// a word kind (a unit never gives more than one Windows-1251 byte, so a string cut short after one
// unit more than the longest text the engine accepts is refused exactly as the whole string is),
// passes them to flex_call, and then either makes its string from the answer's units or, when the
// name is not declined, returns the name as passed (as_passed_units).
#ifndef NOLVA_FLEX_BINDING_FLEX_CALL_H
#define NOLVA_FLEX_BINDING_FLEX_CALL_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/nolva_flex.h"

namespace nolva_flex {

// Units read of a name: one more than max_name_len bytes.
constexpr std::size_t name_units_read = std::size_t{max_name_len} + 1;

// Units read of a case name or a word kind: one more than the longest one, flexVocative's
// "patronymics".
constexpr std::size_t keyword_units_read = sizeof "patronymics";

// The first units of a text argument as the host read them: at most the count above for its
// position. U+0000 ends the text; a unit that Windows-1251 lacks, or a lone surrogate, makes it
// a text that no case name, kind or declinable name equals.
struct text_units {
  const char16_t* units;
  int32_t count;
};

// The units of a text argument that the engine function does not read.
constexpr text_units no_units = {u"", 0};

// One call's arguments after the host's conversions, in the engine's terms.
struct flex_arguments {
  text_units name;
  text_units case_name;
  text_units kind;
  int32_t sex;
  int32_t lang;
};

// The engine's look-up of a declension in find_declension's shape (engine/nolva_flex.h): the
// Windows-1251 case name, sex code, word kind and language; false for a refused request.
// find_declension serves flex, find_patronymic_as_words flexPatronymic.
using find_function = bool (*)(const char* case_name, int32_t sex, const char* kind, int32_t lang,
                               declension* out);

// find_patronymic_declension in find_declension's shape, for flex_call: the kind is not read, so
// a host passes no units for it.
bool find_patronymic_as_words(const char* case_name, int32_t sex, const char* kind, int32_t lang,
                              declension* out);

// find_vocative_declension in find_declension's shape, for flexVocative: the case name is not
// read, so a host passes no units for it.
bool find_vocative_as_words(const char* case_name, int32_t sex, const char* kind, int32_t lang,
                            declension* out);

// What a call gives back.
enum class flex_outcome {
  declined,   // the answer's units hold the declined name
  as_passed,  // the host returns the name as passed
  no_memory,  // a long answer found no memory for its units; the host makes no string
};

// The units of a declined name: on the answer's own storage, or on the heap for a long name.
class flex_answer {
 public:
  flex_answer() = default;
  flex_answer(const flex_answer&) = delete;
  flex_answer& operator=(const flex_answer&) = delete;

  const char16_t* units() const { return heap_units_ ? heap_units_.get() : stack_units_; }
  int32_t count() const { return count_; }

 private:
  friend flex_outcome decline_name(const declension&, text_units, flex_answer*);
  friend void put_coded_change(const declension&, text_units, int32_t, flex_answer*);
  friend void put_plain_text(int32_t, flex_answer*);

  char16_t* writable_units() { return heap_units_ ? heap_units_.get() : stack_units_; }

  // Room for the answer of any name of up to 454 bytes (declined_capacity); a longer one takes
  // its units from the heap.
  static constexpr std::size_t stack_capacity = 2 * std::size_t{max_name_len};

  char16_t stack_units_[stack_capacity];
  std::unique_ptr<char16_t[]> heap_units_;
  int32_t count_ = 0;
};

// Converts the three texts to Windows-1251 and, when `find` finds a declension and the name is
// neither empty nor longer than max_name_len, declines it with decline_into, as decline_words
// (decline_patronymic) would, and puts the answer's units into `answer`. Anything else gives
// flex_outcome::as_passed. A name of ordinary length takes no allocation.
flex_outcome flex_call(find_function find, const flex_arguments& arguments, flex_answer* answer);

// The second half of flex_call, once a declension has been found: converts the name and, unless
// it is empty or longer than max_name_len, declines it into `answer`.
flex_outcome decline_name(const declension& d, text_units name, flex_answer* answer);

// A name of one part declined as a change of its own units, in one number for a host that can
// make the answer from the name's string (the native module's flexCoded,
// lib/engine/keyword-codes.mjs):
//   keep * change_endings + ending: the name's first `keep` units, then ending number `ending` of
//   the declension's walk table (whose units, for the first names and surnames of a language,
//   change_ending gives);
//   unchanged_code: the name itself, which no rule changes;
//   no_change_code: a name that the host declines with decline_name instead: a vocative (whose
//   endings change_ending does not number), one with a hyphen,
//   a U+0000, a unit that Windows-1251 lacks or a lone surrogate, the empty name, a name longer
//   than max_name_len bytes.
constexpr int32_t change_ending_bits = 10;
constexpr int32_t change_endings = 1 << change_ending_bits;
constexpr int32_t no_change_code = -1;
constexpr int32_t unchanged_code = -2;
int32_t change_code(const declension& d, text_units name);

// The answer that a change number of `name` (change_code, 0 or more) stands for: how many units
// it has, and the answer itself put into `answer`, for a host that makes the string after all.
int32_t change_units_count(const declension& d, int32_t change);
void put_coded_change(const declension& d, text_units name, int32_t change, flex_answer* answer);

// The endings of a language's first names and surnames, by the number that change_code gives them,
// as UTF-16, the same numbers for flex's tables and for the mended ones (code_mended), or with
// `patronymics` those of its patronymics (code_patronymic): the units of ending number `ending`,
// for 0 <= ending < change_endings_count(lang, patronymics); the empty text for any other number,
// which no change names.
int32_t change_endings_count(int32_t lang, bool patronymics);
text_units change_ending(int32_t lang, bool patronymics, int32_t ending);

// A request of flex whose keywords and numbers a host has already told apart, in one small
// number (the native module's flexCoded, which lib/engine/keyword-codes.mjs calls):
//   bits 0-2 the case column (0 Gen .. case_count - 1 Abl, and case_count the vocative, which
//   flexVocative declines), bit 3 the surnames (else the first names), bit 4 the female rules
//   (sex code 1), bit 5 the rule data with its mends (the overlay of mended_walk_tables, which
//   the people API declines with; the vocative has none), bit 6 the patronymics' tables
//   (flexPatronymic's request, with neither bit 3 nor bit 5), bit 7 a plain name only (the
//   people API's: any other name gives not_plain_code instead of its answer), bit 8 the answer of
//   a plain name (bit 7) made as a string written as plain text (put_plain_text), and from bit 9 on
//   the language index, which takes as many bits as rules/languages.txt has languages.
// Fills *out with the declension that find_declension (find_patronymic_declension) finds for that
// request, over the mended tables with code_mended; false for a number that is no such request.
constexpr int32_t code_case_mask = 7;
constexpr int32_t code_surnames = 8;
constexpr int32_t code_female = 16;
constexpr int32_t code_mended = 32;
constexpr int32_t code_patronymic = 64;
constexpr int32_t code_plain_only = 128;
constexpr int32_t code_plain_text = 256;
constexpr int32_t code_language_shift = 9;
bool declension_of_code(int32_t code, declension* out);

// True for a name whose every part is Cyrillic letters that Windows-1251 has, a capital and then
// at least one small letter first (Иванов, Салтыков-Щедрин), joined by the hyphen-minus: the
// people API's plain names, which it declines as typed in one call. The engine's answer to any
// other name of a request with code_plain_only is the number not_plain_code, and the people API
// takes its general way instead.
bool plain_name(text_units name);
constexpr int32_t not_plain_code = -3;

// With code_plain_text and code_plain_only in `code`, the stored forms of the answer's units
// written as plain text: the Latin i and I that stand for the Ukrainian і and І as those
// letters, and &#39; as the apostrophe plain_apostrophe, as the people API writes the answers of
// its plain names, whose own units hold none of them. Nothing for any other code.
constexpr char16_t plain_apostrophe = u'\u2019';
void put_plain_text(int32_t code, flex_answer* answer);

// Whether `code` is a request of a language and case column of the engine's with
// code_plain_only: its name is told plain or not before any declension is looked for, so that a
// request without one (the vocative of a language without vocative tables) tells it too.
bool asks_plain_only(int32_t code);

// The numbers of the coded call that a host's JavaScript reads instead of writing them again, by
// the names it reads them by (flexProtocol of both modules).
struct protocol_constant {
  const char* name;
  int32_t value;
};
constexpr std::size_t protocol_constants_count = 19;
using protocol_constants_list = std::array<protocol_constant, protocol_constants_count>;
protocol_constants_list protocol_constants();

// A number argument's value (the host's ToNumber) truncated toward zero to 32 bits; NaN, the
// infinities and values outside the 32-bit range give the lowest 32-bit value.
int32_t int32_from_number(double number);

// The name as passed, made from all of its units in place: cut at the first U+0000, with each
// surrogate that is not half of a pair replaced by U+FFFD. `changed` is false when the units
// stay as they were, so the host can hand back its own string.
struct as_passed {
  int32_t count;
  bool changed;
};
as_passed as_passed_units(char16_t* units, int32_t count);

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_BINDING_FLEX_CALL_H
