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

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/nolva_flex.h"

namespace nolva_flex {

// Units read of a name: one more than max_name_len bytes.
constexpr std::size_t name_units_read = std::size_t{max_name_len} + 1;

// Units read of a case name or a word kind: one more than the longest one, "surnames".
constexpr std::size_t keyword_units_read = sizeof "surnames";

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

// An engine entry point of decline_words' shape (engine/nolva_flex.h): a Windows-1251 name and
// its length, case name, sex code, word kind, language, and the flag it sets when it declines.
using decline_function = char* (*)(const char* name, int32_t name_len, const char* case_name,
                                   int32_t sex, const char* kind, int32_t lang, int32_t* declined);

// decline_patronymic (engine/nolva_flex.h) in decline_words' shape, for flex_call: the kind is
// not read, so a host passes no units for it.
char* decline_patronymic_as_words(const char* name, int32_t name_len, const char* case_name,
                                  int32_t sex, const char* kind, int32_t lang, int32_t* declined);

// What a call gives back.
enum class flex_outcome {
  declined,   // the answer's units hold the declined name
  as_passed,  // the host returns the name as passed
  no_memory,  // a long answer found no memory for its units; the host makes no string
};

// The units of a declined name: on the answer's own storage, or on the heap for a long answer of
// many short parts.
class flex_answer {
 public:
  flex_answer() = default;
  flex_answer(const flex_answer&) = delete;
  flex_answer& operator=(const flex_answer&) = delete;

  const char16_t* units() const { return heap_units_ ? heap_units_.get() : stack_units_; }
  int32_t count() const { return count_; }

 private:
  friend flex_outcome flex_call(decline_function, const flex_arguments&, flex_answer*);

  // Only a long name of many short parts declines to more units than this.
  static constexpr std::size_t stack_capacity = 2 * std::size_t{max_name_len};

  char16_t stack_units_[stack_capacity];
  std::unique_ptr<char16_t[]> heap_units_;
  int32_t count_ = 0;
};

// Converts the three texts to Windows-1251, calls `decline` and, when it declines the name, puts
// the answer's units into `answer`. A refused request, the empty name and a missing result of
// the engine give flex_outcome::as_passed.
flex_outcome flex_call(decline_function decline, const flex_arguments& arguments,
                       flex_answer* answer);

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
