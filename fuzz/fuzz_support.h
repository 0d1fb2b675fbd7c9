// Helpers shared by the libFuzzer targets: exact heap blocks that let AddressSanitizer catch a
// read or write one byte past what a routine may touch, UTF-16 from arbitrary bytes, and the
// choice of a call's sex code, language, case name and word kind from the first bytes of an input.
#ifndef NOLVA_FLEX_FUZZ_FUZZ_SUPPORT_H
#define NOLVA_FLEX_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/malloc_text.h"
#include "tests/reference/byte_text.h"
#include "tests/reference/check.h"

namespace nolva_flex::fuzz {

// The owner of decline_words' results, for the targets that call the engine.
using nolva_flex::malloc_text;

// A heap block of exactly `count` elements, uninitialised, so that any access past it is caught.
template <typename T>
std::unique_ptr<T[]> exact_block(std::size_t count) {
  return std::unique_ptr<T[]>(new T[count]);
}

// `size` bytes and a terminating 0 in a block of exactly size + 1 bytes.
std::unique_ptr<char[]> exact_text(const char* bytes, std::size_t size);
std::unique_ptr<char[]> exact_text(const std::string& bytes);

// What a reader to Windows-1251 must give: result 1 and these bytes with a terminator when it
// converts the whole text, else result 0 with these bytes (the characters before the first one
// it cannot convert) at the start of its destination.
struct expected_reading {
  bool converted;
  std::string bytes;
};

// Checks a reader's result and destination against `expected`.
void check_reading(int32_t result, const char* destination, const expected_reading& expected);

// Reads bytes as UTF-8 and turns every byte that is not part of a well-formed sequence (a stray
// continuation, a cut sequence, an overlong form, an encoded surrogate, anything above U+10FFFF)
// into the lone surrogate U+DC00 + byte. Any input so gives text with well-formed characters,
// surrogate pairs, lone surrogates and U+0000, and a UTF-8 seed reads as the text it shows.
std::u16string units_from_bytes(const uint8_t* data, std::size_t size);

// The reference UTF-8 encoders and decoder that the tests use too.
using test::decode_utf8;
using test::lone_surrogate_form;
using test::utf8_as_v8_writes;

// The numbers and keywords of one call, taken from the first four bytes of an input. Half of
// the byte values give the usual codes (sex 0 or 1, language 0 or 1); the others give other
// small numbers, negative ones and both 32-bit extremes. The keyword picks stay raw bytes: each
// target chooses its keyword with pick_case or pick_kind from its own variants.
struct call_choice {
  int32_t sex;
  int32_t lang;
  uint8_t case_pick;
  uint8_t kind_pick;
};
constexpr std::size_t call_choice_bytes = 4;

// Reads the choice from data[0..3]; `data` must hold at least call_choice_bytes.
call_choice read_call_choice(const uint8_t* data);

extern const char* const known_case_names[5];
extern const char* const known_kinds[2];

// A keyword chosen by a pick byte: known_case_names[known] or known_kinds[known] when known is
// 0 or more, else the target's variant number `variant`. Five of eight case picks choose a case
// name, two of four kind picks a kind.
struct keyword_pick {
  int known;
  std::size_t variant;
};
keyword_pick pick_case(uint8_t pick, std::size_t variants);
keyword_pick pick_kind(uint8_t pick, std::size_t variants);

}  // namespace nolva_flex::fuzz

#endif  // NOLVA_FLEX_FUZZ_FUZZ_SUPPORT_H
