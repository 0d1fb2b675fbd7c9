// Byte and code-unit texts for the tests and the fuzz targets: readable failure output, reference
// UTF-8 encoders, among them the two ways V8 writes a lone surrogate, and a strict UTF-8 decoder.
// Free of any test framework, so that the fuzz targets link it too.
#ifndef NOLVA_FLEX_TESTS_REFERENCE_BYTE_TEXT_H
#define NOLVA_FLEX_TESTS_REFERENCE_BYTE_TEXT_H

#include <cstddef>
#include <string>

namespace nolva_flex::test {

// Bytes as two-digit hex numbers, e.g. "C8 E2 E0 ED", so that a failure shows every byte, 0 too.
std::string hex(const std::string& bytes);

// UTF-16 units as four-digit hex numbers, e.g. "0410 D800".
std::string hex(const std::u16string& units);

// The UTF-8 form of a code point below U+110000.
std::string utf8_of(char32_t code_point);

// How UTF-8 encoders of V8 write a surrogate that is not part of a pair: String::WriteUtf8 with
// REPLACE_INVALID_UTF8 (and Buffer, TextEncoder) as U+FFFD; String::Utf8Value as the surrogate's
// own three-byte form, ED A0 80 to ED BF BF. The reader refuses both forms at their lead byte.
enum class lone_surrogate_form { replacement, own_bytes };

// UTF-16 units in UTF-8 as V8 writes them: a surrogate pair as one four-byte character, U+0000
// as a 0 byte, a lone surrogate in `form`.
std::string utf8_as_v8_writes(const char16_t* units, std::size_t count, lone_surrogate_form form);
std::string utf8_as_v8_writes(const std::u16string& units, lone_surrogate_form form);

// Decodes well-formed UTF-8 (shortest forms only, no surrogates, nothing above U+10FFFF, no 0
// byte) into code points. False when `text` is anything else.
bool decode_utf8(const char* text, std::size_t size, std::u32string* code_points);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_REFERENCE_BYTE_TEXT_H
