// The Node.js module nolva_flex: registers the module and installs its one function, flex, which
// reads the JavaScript arguments, calls decline_words and hands the result back as a string.
//
// flex(name, sex, caseName, kind, lang) answers exactly as reading every text argument through the
// host's ToString as UTF-8 (up to its first 0 byte, String::Utf8Value) and making the answer with
// String::NewFromUtf8 would, but it takes the cheaper way through UTF-16 units on the stack.
#include <node.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "binding/argument_units.h"
#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"

namespace nolva_flex {
namespace {

using v8::Context;
using v8::Function;
using v8::FunctionCallbackInfo;
using v8::FunctionTemplate;
using v8::HandleScope;
using v8::Int32;
using v8::Isolate;
using v8::Local;
using v8::MaybeLocal;
using v8::NewStringType;
using v8::Object;
using v8::String;
using v8::Value;

// UTF-16 units of an answer that are made on the stack; only a long name of many short parts
// declines to more.
constexpr size_t answer_stack_units = 2 * size_t{max_name_len};

// A text argument: the host's ToString of the value, and its Windows-1251 text as the text form
// of utf8_to_cp1251 gives it (up to the first U+0000; the empty text when a character cannot be
// converted), taken from the string's first Capacity UTF-16 units. A unit never gives more than
// one byte, so a string cut short there gives a text of Capacity bytes or the empty text, and
// decline_words refuses either exactly as it refuses the whole string's text: Capacity is one more
// than the longest text it accepts.
template <size_t Capacity>
struct TextArgument {
  Local<String> string;
  char16_t units[Capacity];
  int32_t units_read;
  char text[Capacity + 1];
  int32_t length;
};

using NameArgument = TextArgument<name_units_read>;
using KeywordArgument = TextArgument<keyword_units_read>;

// Returns false, with the host's exception pending, when ToString throws.
template <size_t Capacity>
bool ReadText(Isolate* isolate, Local<Value> value, TextArgument<Capacity>* argument) {
  // ToString can run script (a toString or valueOf), which may call flex again: the argument lives
  // on this call's stack, so a nested call cannot disturb it.
  if (value->IsString()) {
    argument->string = value.As<String>();
  } else if (!value->ToString(isolate->GetCurrentContext()).ToLocal(&argument->string)) {
    return false;
  }
  // V8 writes its uint16_t code units; char16_t has the same size and representation.
  argument->units_read =
      argument->string->Write(isolate, reinterpret_cast<uint16_t*>(argument->units), 0,
                              static_cast<int>(Capacity), String::NO_NULL_TERMINATION);
  argument->length = utf16_to_cp1251_text(argument->units, argument->units_read, argument->text);
  return true;
}

// A number argument: the host's ToNumber truncated toward zero to 32 bits; NaN, the infinities
// and values outside the 32-bit range give the lowest 32-bit value. Returns false, with the host's
// exception pending, when ToNumber throws (a Symbol, a BigInt, a throwing valueOf).
bool ReadInt32(Isolate* isolate, Local<Value> value, int32_t* integer) {
  if (value->IsInt32()) {
    *integer = value.As<Int32>()->Value();
    return true;
  }
  double number = 0;
  if (!value->NumberValue(isolate->GetCurrentContext()).To(&number)) return false;
  const double truncated = std::trunc(number);
  // Both comparisons are false for NaN.
  const bool in_range = truncated >= std::numeric_limits<int32_t>::min() &&
                        truncated <= std::numeric_limits<int32_t>::max();
  *integer = in_range ? static_cast<int32_t>(truncated) : std::numeric_limits<int32_t>::min();
  return true;
}

// True when the host's UTF-8 reading gives these units back unchanged: it ends at U+0000 and turns
// a surrogate that is not part of a pair into replacement characters.
bool SurvivesUtf8Reading(const char16_t* units, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (unit == 0) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

// The name as passed: the string itself when the UTF-8 reading keeps it whole, else what that
// reading gives.
MaybeLocal<String> NameAsPassed(Isolate* isolate, const NameArgument& name) {
  if (name.units_read == name.string->Length() &&
      SurvivesUtf8Reading(name.units, name.units_read)) {
    return name.string;
  }
  // Utf8Value writes a lone surrogate as three bytes that NewFromUtf8 then reads as three U+FFFD;
  // NewFromUtf8 without a length stops at the first 0 byte.
  const String::Utf8Value utf8(isolate, name.string);
  return String::NewFromUtf8(isolate, *utf8);
}

// The string of a declined name's Windows-1251 text. Empty when the host makes no string or the
// units of a long answer find no memory.
MaybeLocal<String> NewStringFromCp1251(Isolate* isolate, const char* text) {
  const size_t length = std::strlen(text);
  char16_t stack_units[answer_stack_units];
  std::unique_ptr<char16_t[]> heap_units;
  char16_t* units = stack_units;
  if (length > answer_stack_units) {
    heap_units.reset(new (std::nothrow) char16_t[length]);
    if (heap_units == nullptr) return MaybeLocal<String>();
    units = heap_units.get();
  }
  const int32_t count = cp1251_to_utf16(text, units);
  return String::NewFromTwoByte(isolate, reinterpret_cast<const uint16_t*>(units),
                                NewStringType::kNormal, count);
}

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};
using MallocText = std::unique_ptr<char, FreeDeleter>;

void Flex(const FunctionCallbackInfo<Value>& info) {
  Isolate* const isolate = info.GetIsolate();

  // All five conversions, in the order name, case name, kind, sex, language, are finished before
  // decline_words runs: it assembles its output in one static buffer, and a conversion can run
  // script that calls flex again. A conversion that throws ends the call with the host's
  // exception; info[i] beyond the arguments passed reads as undefined.
  NameArgument name;
  KeywordArgument case_name;
  KeywordArgument kind;
  int32_t sex = 0;
  int32_t lang = 0;
  if (!ReadText(isolate, info[0], &name) || !ReadText(isolate, info[2], &case_name) ||
      !ReadText(isolate, info[3], &kind) || !ReadInt32(isolate, info[1], &sex) ||
      !ReadInt32(isolate, info[4], &lang)) {
    return;
  }

  int32_t declined = 0;
  const MallocText result(
      decline_words(name.text, name.length, case_name.text, sex, kind.text, lang, &declined));
  // A refused request or the empty name leaves the flag at 0; a null result has no text to give.
  const MaybeLocal<String> answer = declined == 1 && result != nullptr
                                        ? NewStringFromCp1251(isolate, result.get())
                                        : NameAsPassed(isolate, name);
  // An empty handle leaves the return value at its default, undefined.
  Local<String> answer_string;
  if (answer.ToLocal(&answer_string)) info.GetReturnValue().Set(answer_string);
}

}  // namespace

// The module's registration function: installs flex on the exports object.
void Init(Local<Object> exports, Local<Value> /*module*/, void* /*priv*/) {
  Isolate* const isolate = Isolate::GetCurrent();
  const HandleScope scope(isolate);
  const Local<Context> context = isolate->GetCurrentContext();
  Local<Function> function;
  Local<String> name;
  if (!FunctionTemplate::New(isolate, Flex)->GetFunction(context).ToLocal(&function) ||
      !String::NewFromUtf8(isolate, "flex").ToLocal(&name)) {
    return;
  }
  function->SetName(name);
  // Whether the store succeeded is not needed: require() shows the exports object either way.
  exports->Set(context, name, function).FromMaybe(false);
}

}  // namespace nolva_flex

// Registers the module record from a static initialiser while the library loads; the record
// carries NODE_MODULE_VERSION and no context-aware registration function.
NODE_MODULE(nolva_flex, nolva_flex::Init)
