// Unicode facts that code outside the converters needs: reading well-formed UTF-8 one character at
// a time, for code that takes text from files and must name the first byte that is not UTF-8,
// and telling the halves of UTF-16 surrogate pairs. The converters to Windows-1251 in cp1251.h
// read far less strictly, as their contract describes.
#ifndef NOLVA_FLEX_ENCODING_UNICODE_H
#define NOLVA_FLEX_ENCODING_UNICODE_H

#include <cstddef>

namespace nolva_flex {

// The length of the well-formed UTF-8 character that starts `bytes` (of which `size` are
// readable), with its code point in *code_point, or 0 when there is none there: a stray
// continuation byte, a cut sequence, an overlong form, an encoded surrogate or anything above
// U+10FFFF. A 0 byte is the character U+0000, of length 1. *code_point is written only on success.
std::size_t read_utf8_character(const char* bytes, std::size_t size, char32_t* code_point);

// The two halves of a UTF-16 surrogate pair; a unit of either kind that is not part of a pair is a
// lone surrogate.
constexpr bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENCODING_UNICODE_H
