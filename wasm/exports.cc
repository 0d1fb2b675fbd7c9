// The WebAssembly module's interface to JavaScript: flex over UTF-16 units in the module's own
// memory. The loader (lib/engine/wasm.mjs) writes at most name_units_read units of the name and
// keyword_units_read of the case name and of the kind into the buffers that the *_units functions
// return, calls nolva_flex_flex with their counts and the two numbers, and reads the answer's
// units. UTF-16 is what a JavaScript string holds, so neither side transcodes more than once.
// The steps between are flex_call's, as in the native module.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "binding/flex_call.h"

#define NOLVA_FLEX_WASM_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace nolva_flex {
namespace {

template <std::size_t Capacity>
struct text_buffer {
  char16_t units[Capacity];

  // The first `count` units, as the module reads an argument.
  text_units read(int32_t count) const {
    return {units, std::clamp(count, int32_t{0}, static_cast<int32_t>(Capacity))};
  }
};

text_buffer<name_units_read> name;
text_buffer<keyword_units_read> case_name;
text_buffer<keyword_units_read> kind;
// A declined name never exceeds the engine's buffer, and each byte gives one unit.
char16_t answer[flex_buffer_size];

// The count of the answer's units, put into `answer`, or -1 when the name comes back as passed (a
// refused request, the empty name, no memory for the engine's result or the answer's units).
int32_t answer_units(flex_outcome outcome, const flex_answer& declined) {
  if (outcome != flex_outcome::declined) return -1;
  std::copy_n(declined.units(), declined.count(), answer);
  return declined.count();
}

// One copy of flex_call's steps for the three calls below, which the usual keywords leave for the
// coded ones (lib/engine/keyword-codes.mjs): inlined into each, they would take 2 kB more.
[[gnu::noinline]] int32_t answer_units(find_function find, const flex_arguments& arguments) {
  flex_answer declined;
  return answer_units(flex_call(find, arguments, &declined), declined);
}

}  // namespace
}  // namespace nolva_flex

NOLVA_FLEX_WASM_EXPORT("nolva_flex_name_units") char16_t* nolva_flex_name_units() {
  return nolva_flex::name.units;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_case_units") char16_t* nolva_flex_case_units() {
  return nolva_flex::case_name.units;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_kind_units") char16_t* nolva_flex_kind_units() {
  return nolva_flex::kind.units;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_answer_units") char16_t* nolva_flex_answer_units() {
  return nolva_flex::answer;
}

// flex: the count of the answer's units, or -1 when the name comes back as passed. `sex` and
// `lang` are the host's ToNumber of those arguments.
NOLVA_FLEX_WASM_EXPORT("nolva_flex_flex")
int32_t nolva_flex_flex(int32_t name_count, int32_t case_count, int32_t kind_count, double sex,
                        double lang) {
  using namespace nolva_flex;
  return answer_units(find_declension,
                      {name.read(name_count), case_name.read(case_count), kind.read(kind_count),
                       int32_from_number(sex), int32_from_number(lang)});
}

// flexPatronymic: the same over the patronymic tables, with no kind.
NOLVA_FLEX_WASM_EXPORT("nolva_flex_flex_patronymic")
int32_t nolva_flex_flex_patronymic(int32_t name_count, int32_t case_count, double sex,
                                   double lang) {
  using namespace nolva_flex;
  return answer_units(find_patronymic_as_words,
                      {name.read(name_count), case_name.read(case_count), no_units,
                       int32_from_number(sex), int32_from_number(lang)});
}

// flexVocative: the same over the vocative tables, with a kind and no case name.
NOLVA_FLEX_WASM_EXPORT("nolva_flex_flex_vocative")
int32_t nolva_flex_flex_vocative(int32_t name_count, int32_t kind_count, double sex, double lang) {
  using namespace nolva_flex;
  return answer_units(find_vocative_as_words,
                      {name.read(name_count), no_units, kind.read(kind_count),
                       int32_from_number(sex), int32_from_number(lang)});
}

// flexCoded: flex with the case name, kind, sex and language told apart by the caller, in one
// number (declension_of_code, binding/flex_call.h); a number that is no request gives -1.
NOLVA_FLEX_WASM_EXPORT("nolva_flex_flex_coded")
int32_t nolva_flex_flex_coded(int32_t name_count, int32_t code) {
  using namespace nolva_flex;
  declension d{};
  if (!declension_of_code(code, &d)) return -1;
  flex_answer declined;
  const flex_outcome outcome = decline_name(d, name.read(name_count), &declined);
  if (outcome == flex_outcome::declined) put_plain_text(code, &declined);
  return answer_units(outcome, declined);
}

// flexCoded's change of a name of one part (change_code, binding/flex_call.h): a change number,
// unchanged_code for the name itself, no_change_code when nolva_flex_flex_coded declines it, or
// with code_plain_only not_plain_code for a name that is not plain (plain_name).
NOLVA_FLEX_WASM_EXPORT("nolva_flex_change_coded")
int32_t nolva_flex_change_coded(int32_t name_count, int32_t code) {
  using namespace nolva_flex;
  declension d{};
  if (asks_plain_only(code) && !plain_name(name.read(name_count))) return not_plain_code;
  if (!declension_of_code(code, &d)) return no_change_code;
  return change_code(d, name.read(name_count));
}

// flexEndings: how many endings the changes of language `lang` number (of its patronymics when
// `patronymics` is 1), and ending `ending` of them put into `answer`, with the count of its units.
NOLVA_FLEX_WASM_EXPORT("nolva_flex_change_endings_count")
int32_t nolva_flex_change_endings_count(int32_t lang, int32_t patronymics) {
  return nolva_flex::change_endings_count(lang, patronymics == 1);
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_change_ending")
int32_t nolva_flex_change_ending(int32_t lang, int32_t patronymics, int32_t ending) {
  const nolva_flex::text_units units = nolva_flex::change_ending(lang, patronymics == 1, ending);
  std::copy_n(units.units, units.count, nolva_flex::answer);
  return units.count;
}

// flexProtocol: how many numbers the coded call has (protocol_constants, binding/flex_call.h),
// and of number `index` its value and its name, put into `answer` as units, with their count; a
// name of no units and the value 0 for an index out of range.
namespace nolva_flex {
namespace {
protocol_constant protocol_constant_at(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= protocol_constants_count) return {"", 0};
  return protocol_constants()[static_cast<std::size_t>(index)];
}
}  // namespace
}  // namespace nolva_flex

NOLVA_FLEX_WASM_EXPORT("nolva_flex_protocol_count") int32_t nolva_flex_protocol_count() {
  return static_cast<int32_t>(nolva_flex::protocol_constants_count);
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_protocol_value")
int32_t nolva_flex_protocol_value(int32_t index) {
  return nolva_flex::protocol_constant_at(index).value;
}
NOLVA_FLEX_WASM_EXPORT("nolva_flex_protocol_name")
int32_t nolva_flex_protocol_name(int32_t index) {
  const char* name = nolva_flex::protocol_constant_at(index).name;
  const auto count = static_cast<int32_t>(std::strlen(name));
  std::copy_n(name, count, nolva_flex::answer);
  return count;
}
