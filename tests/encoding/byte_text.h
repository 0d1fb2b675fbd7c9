// Byte and code-unit texts for the encoding tests: readable failure output and reference UTF-8
// encoders.
#ifndef NOLVA_FLEX_TESTS_ENCODING_BYTE_TEXT_H
#define NOLVA_FLEX_TESTS_ENCODING_BYTE_TEXT_H

#include <string>

namespace nolva_flex::test {

// Bytes as two-digit hex numbers, e.g. "C8 E2 E0 ED", so that a failure shows every byte, 0 too.
std::string hex(const std::string& bytes);

// UTF-16 units as four-digit hex numbers, e.g. "0410 D800".
std::string hex(const std::u16string& units);

// The UTF-8 form of a code point below U+110000.
std::string utf8_of(char32_t code_point);

// UTF-16 units in UTF-8: a valid surrogate pair as one four-byte character, a lone surrogate as
// U+FFFD, U+0000 as a 0 byte. (V8 writes a lone surrogate as its own three bytes instead; the
// reader refuses both forms at their lead byte.)
std::string utf8_replacing_lone_surrogates(const std::u16string& units);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_ENCODING_BYTE_TEXT_H
