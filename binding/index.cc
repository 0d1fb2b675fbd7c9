// The native module nolva_flex, on Node-API: one build loads under every runtime that provides
// NAPI_VERSION (Node.js 20 and later, Bun, Deno), in any number of threads and contexts, since it
// keeps no state of its own. It installs flex, which reads the JavaScript arguments through the
// host's ToString and ToNumber and leaves the rest to flex_call, flexPatronymic and flexVocative,
// the same over the patronymic and the vocative tables, which the people API (lib/people/) uses,
// and flexCoded with
// flexEndings, flex for a request whose keywords the caller has told apart already
// (lib/engine/keyword-codes.mjs).
#include <node_api.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "binding/flex_call.h"

namespace nolva_flex {
namespace {

// A text argument: the host's ToString of the value and its first Capacity UTF-16 units.
template <std::size_t Capacity>
struct text_argument {
  text_units read() const { return {units, static_cast<int32_t>(count)}; }

  napi_value string;
  char16_t units[Capacity + 1];  // Node-API writes a terminator after the units it copies
  std::size_t count;
};

using name_argument = text_argument<name_units_read>;
using keyword_argument = text_argument<keyword_units_read>;

// Returns false when ToString throws (a Symbol, a throwing toString), with the host's exception
// pending. The units come as UTF-16, so no other string can pass for a case name or a kind.
template <std::size_t Capacity>
bool read_text(napi_env env, napi_value value, text_argument<Capacity>* argument) {
  // A string is read at once; anything else first goes through ToString, which can run script
  // that calls flex again: the argument lives on this call's stack, so that cannot disturb it.
  napi_status status =
      napi_get_value_string_utf16(env, value, argument->units, Capacity + 1, &argument->count);
  if (status == napi_string_expected) {
    if (napi_coerce_to_string(env, value, &value) != napi_ok) return false;
    status =
        napi_get_value_string_utf16(env, value, argument->units, Capacity + 1, &argument->count);
  }
  argument->string = value;
  return status == napi_ok;
}

// Returns false when ToNumber throws (a Symbol, a BigInt, a throwing valueOf), with the host's
// exception pending.
bool read_int32(napi_env env, napi_value value, int32_t* integer) {
  double number = 0;
  napi_status status = napi_get_value_double(env, value, &number);
  if (status == napi_number_expected) {
    if (napi_coerce_to_number(env, value, &value) != napi_ok) return false;
    status = napi_get_value_double(env, value, &number);
  }
  *integer = int32_from_number(number);
  return status == napi_ok;
}

// The name as passed: the string itself when it holds no U+0000 and no lone surrogate, else
// the string made of its units cut at the first U+0000, with U+FFFD for each lone surrogate.
napi_value name_as_passed(napi_env env, name_argument* name) {
  char16_t* units = name->units;
  std::unique_ptr<char16_t[]> whole;
  std::size_t count = name->count;
  if (count == name_units_read) {
    // Only a name that the engine refuses for its length may be longer than the units read.
    std::size_t length = 0;
    if (napi_get_value_string_utf16(env, name->string, nullptr, 0, &length) != napi_ok) {
      return nullptr;
    }
    if (length > count) {
      whole.reset(new (std::nothrow) char16_t[length + 1]);
      if (whole == nullptr || napi_get_value_string_utf16(env, name->string, whole.get(),
                                                          length + 1, &count) != napi_ok) {
        return nullptr;
      }
      units = whole.get();
    }
  }
  const as_passed repaired = as_passed_units(units, static_cast<int32_t>(count));
  if (!repaired.changed) return name->string;
  napi_value string = nullptr;
  napi_create_string_utf16(env, units, static_cast<std::size_t>(repaired.count), &string);
  return string;
}

// Whether the answer has exactly the units of the name as read. A declined name has no U+0000
// and no lone surrogate, so such a name is also the whole string passed.
bool is_name_itself(const flex_answer& answer, const name_argument& name) {
  return static_cast<std::size_t>(answer.count()) == name.count &&
         std::memcmp(answer.units(), name.units, name.count * sizeof(char16_t)) == 0;
}

// The string a call gives back for the outcome of its engine steps: the declined name, or the
// name as passed. Null when the host makes no string.
napi_value string_of(napi_env env, flex_outcome outcome, const flex_answer& answer,
                     name_argument* name) {
  switch (outcome) {
    case flex_outcome::declined: {
      // A name that no rule changes is the string passed, which needs no new string.
      if (is_name_itself(answer, *name)) return name->string;
      napi_value string = nullptr;
      napi_create_string_utf16(env, answer.units(), static_cast<std::size_t>(answer.count()),
                               &string);
      return string;
    }
    case flex_outcome::as_passed:
      return name_as_passed(env, name);
    case flex_outcome::no_memory:
      break;
  }
  return nullptr;
}

// Where a reading call takes its arguments: flex(name, sex, caseName, kind, lang), and over
// tables of their own flexPatronymic(name, sex, caseName, lang), which takes no kind, and
// flexVocative(name, sex, kind, lang), which takes no case name. -1: not taken.
struct call_layout {
  find_function find;
  int case_at;
  int kind_at;
  int lang_at;
};

constexpr call_layout flex_layout = {find_declension, 2, 3, 4};
constexpr call_layout patronymic_layout = {find_patronymic_as_words, 2, -1, 3};
constexpr call_layout vocative_layout = {find_vocative_as_words, -1, 2, 3};

// Reads the text argument at `at` unless the call takes none there.
bool read_text_at(napi_env env, const napi_value* argv, int at, keyword_argument* argument) {
  if (at < 0) return true;
  return read_text(env, argv[at], argument);
}

text_units read_at(int at, const keyword_argument& argument) {
  return at < 0 ? no_units : argument.read();
}

// A call laid out as `layout` says: every argument is read through the host's ToString or
// ToNumber, in the order name, case name, kind, sex, language, before the engine runs; the first
// that throws ends the call with the host's exception. A null result leaves the call's value
// undefined; the binding throws nothing of its own.
napi_value reading_call(napi_env env, napi_callback_info info, const call_layout& layout) {
  // Positions beyond the arguments passed read as undefined.
  std::size_t argc = static_cast<std::size_t>(layout.lang_at) + 1;
  napi_value argv[5];
  if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok) return nullptr;

  name_argument name;
  keyword_argument case_name;
  keyword_argument kind;
  int32_t sex = 0;
  int32_t lang = 0;
  if (!read_text(env, argv[0], &name) || !read_text_at(env, argv, layout.case_at, &case_name) ||
      !read_text_at(env, argv, layout.kind_at, &kind) || !read_int32(env, argv[1], &sex) ||
      !read_int32(env, argv[layout.lang_at], &lang)) {
    return nullptr;
  }

  flex_answer answer;
  return string_of(env,
                   flex_call(layout.find,
                             {name.read(), read_at(layout.case_at, case_name),
                              read_at(layout.kind_at, kind), sex, lang},
                             &answer),
                   answer, &name);
}

napi_value flex(napi_env env, napi_callback_info info) {
  return reading_call(env, info, flex_layout);
}

napi_value flex_patronymic(napi_env env, napi_callback_info info) {
  return reading_call(env, info, patronymic_layout);
}

napi_value flex_vocative(napi_env env, napi_callback_info info) {
  return reading_call(env, info, vocative_layout);
}

// V8 makes the join of two strings into a rope when it has this many units or more, and copies
// the rope into a flat string only when its characters are first read (by a regular expression,
// charCodeAt, a comparison), which then costs more than making it flat here; a shorter join it
// copies at once.
constexpr int32_t shortest_rope = 13;

napi_value number_of(napi_env env, int32_t value) {
  napi_value number = nullptr;
  napi_create_int32(env, value, &number);
  return number;
}

// flexCoded(name, code): flex with the case name, kind, sex and language already told apart by
// the caller, in one number (declension_of_code, flex_call.h), which lib/engine/keyword-codes.mjs
// calls for the usual requests and flex for any other. The name is read as flex reads it. A name of
// one part that a rule changes into an answer shorter than a rope comes back as the number of its
// change (change_code), from which the caller makes the answer out of the name's own string with
// the endings of flexEndings: cheaper than a new string from here. Any other name gives flex's
// string, flat; with code_plain_only, a name that is not plain gives not_plain_code.
napi_value flex_coded(napi_env env, napi_callback_info info) {
  std::size_t argc = 2;
  napi_value argv[2];
  if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok) return nullptr;
  name_argument name;
  int32_t code = -1;
  if (!read_text(env, argv[0], &name)) return nullptr;
  // lib/engine/keyword-codes.mjs passes a number; anything that reads as none is no request.
  if (napi_get_value_int32(env, argv[1], &code) != napi_ok) code = -1;
  declension d{};
  if (asks_plain_only(code) && !plain_name(name.read())) return number_of(env, not_plain_code);
  if (!declension_of_code(code, &d)) return name_as_passed(env, &name);
  const int32_t change = change_code(d, name.read());
  if (change == unchanged_code) return name.string;
  flex_answer answer;
  if (change == no_change_code) {
    const flex_outcome outcome = decline_name(d, name.read(), &answer);
    if (outcome == flex_outcome::declined) put_plain_text(code, &answer);
    return string_of(env, outcome, answer, &name);
  }
  if (change_units_count(d, change) < shortest_rope) return number_of(env, change);
  put_coded_change(d, name.read(), change, &answer);
  put_plain_text(code, &answer);
  return string_of(env, flex_outcome::declined, answer, &name);
}

// flexEndings(lang, patronymics): the endings whose numbers flexCoded's changes give for the
// language `lang` (0 or 1), of its first names and surnames, or with `patronymics` true of its
// patronymics, as an array of strings; an empty array for any other language.
napi_value flex_endings(napi_env env, napi_callback_info info) {
  std::size_t argc = 2;
  napi_value argv[2] = {nullptr, nullptr};
  napi_value endings = nullptr;
  int32_t lang = -1;
  if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok ||
      napi_create_array(env, &endings) != napi_ok) {
    return nullptr;
  }
  // Some runtimes read any value as a number here; a language must be one.
  napi_valuetype type = napi_undefined;
  if (napi_typeof(env, argv[0], &type) != napi_ok || type != napi_number ||
      napi_get_value_int32(env, argv[0], &lang) != napi_ok) {
    lang = -1;
  }
  bool patronymics = false;
  if (argc < 2 || napi_typeof(env, argv[1], &type) != napi_ok || type != napi_boolean ||
      napi_get_value_bool(env, argv[1], &patronymics) != napi_ok) {
    patronymics = false;
  }
  const int32_t count = change_endings_count(lang, patronymics);
  for (int32_t ending = 0; ending < count; ++ending) {
    const text_units units = change_ending(lang, patronymics, ending);
    napi_value string = nullptr;
    if (napi_create_string_utf16(env, units.units, static_cast<std::size_t>(units.count),
                                 &string) != napi_ok ||
        napi_set_element(env, endings, static_cast<uint32_t>(ending), string) != napi_ok) {
      return nullptr;
    }
  }
  return endings;
}

// Installs `function` as exports[name]; the module has no other state to set up.
void install(napi_env env, napi_value exports, const char* name, napi_callback function) {
  napi_value value = nullptr;
  if (napi_create_function(env, name, NAPI_AUTO_LENGTH, function, nullptr, &value) == napi_ok) {
    napi_set_named_property(env, exports, name, value);
  }
}

// Installs flexProtocol, the numbers of the coded call (protocol_constants), as a frozen object.
void install_protocol(napi_env env, napi_value exports) {
  napi_value protocol = nullptr;
  if (napi_create_object(env, &protocol) != napi_ok) return;
  for (const protocol_constant& constant : protocol_constants()) {
    napi_value value = nullptr;
    if (napi_create_int32(env, constant.value, &value) != napi_ok ||
        napi_set_named_property(env, protocol, constant.name, value) != napi_ok) {
      return;
    }
  }
  if (napi_object_freeze(env, protocol) == napi_ok) {
    napi_set_named_property(env, exports, "flexProtocol", protocol);
  }
}

}  // namespace
}  // namespace nolva_flex

// Installs flex, flexPatronymic and flexVocative for the people API, and flexCoded with
// flexEndings and flexProtocol for lib/engine/keyword-codes.mjs, on the exports object of every
// instance of the module (each thread or context that loads it).
NAPI_MODULE_INIT() {
  nolva_flex::install(env, exports, "flex", nolva_flex::flex);
  nolva_flex::install(env, exports, "flexPatronymic", nolva_flex::flex_patronymic);
  nolva_flex::install(env, exports, "flexVocative", nolva_flex::flex_vocative);
  nolva_flex::install(env, exports, "flexCoded", nolva_flex::flex_coded);
  nolva_flex::install(env, exports, "flexEndings", nolva_flex::flex_endings);
  nolva_flex::install_protocol(env, exports);
  return exports;
}
