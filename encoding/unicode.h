// Reading well-formed UTF-8 one character at a time, for code that takes text from files and must
// name the first byte that is not UTF-8. The converters to Windows-1251 in cp1251.h read far less
// strictly, as their contract describes.
#ifndef NOLVA_FLEX_ENCODING_UNICODE_H
#define NOLVA_FLEX_ENCODING_UNICODE_H

#include <cstddef>

namespace nolva_flex {

// The length of the well-formed UTF-8 character that starts `bytes` (of which `size` are
// readable), with its code point in *code_point, or 0 when there is none there: a stray
// continuation byte, a cut sequence, an overlong form, an encoded surrogate or anything above
// U+10FFFF. A 0 byte is the character U+0000, of length 1. *code_point is written only on success.
std::size_t read_utf8_character(const char* bytes, std::size_t size, char32_t* code_point);

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENCODING_UNICODE_H
