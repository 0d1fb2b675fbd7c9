// Conversion between UTF-8 (and UTF-16) text and the Windows-1251 code page.
//
// The declension engine works on Windows-1251 bytes; callers hand over and take back UTF-8 or,
// from the Node.js module, UTF-16. Every routine here is a plain function over caller-supplied
// buffers and the two constant tables below; none allocates except the std::string text forms.
//
// What the readers accept: the code points U+0001 to U+007F, every Cyrillic letter of the code
// page, and the code points from U+0080 to U+00FF that Windows-1251 holds (the no-break space,
// the section sign and so on), each turned into its standard byte. Everything else fails,
// including every character of three or four UTF-8 bytes (U+0800 and up): the readers give up at
// the lead byte, so the eighteen Windows-1251 punctuation characters above U+07FF (dashes, curly
// quotes, the euro and numero signs, ...) cannot be read, while the writers produce them.
#ifndef NOLVA_FLEX_ENCODING_CP1251_H
#define NOLVA_FLEX_ENCODING_CP1251_H

#include <array>
#include <cstdint>
#include <string>

namespace nolva_flex {

// UTF-8 of the character of each byte 0x80..0xFF (index: byte - 0x80) in the standard code page,
// packed first byte in bits 0-7, second in bits 8-15, third (if any) in bits 16-23. Byte 0x98 has
// no character and the entry 0.
extern const std::array<uint32_t, 128> cp1251_utf8_table;

// The bytes 0x82..0xBF without 0x98, ascending, with the code point the code page gives each.
// Bytes 0x80, 0x81 and 0xC0..0xFF are handled by rule and have no row.
struct cp1251_extra_row {
  uint8_t byte;
  uint32_t code_point;
};
constexpr int cp1251_extra_rows = 61;
extern const std::array<cp1251_extra_row, cp1251_extra_rows> cp1251_extra_table;

// The byte the standard code page gives `code_point` (ASCII as itself), or -1 when it has none.
// Unlike the readers, it knows every character of the code page, the eighteen from U+0800 up too.
int cp1251_byte_of(uint32_t code_point);

// The converters. Each name says the direction, from_to; each takes the UTF-8 or UTF-16 text
// first and the Windows-1251 text second, the input const, followed by the length of the UTF
// side where a reader is given one (Windows-1251 texts end at their 0 byte):
// - readers, utf8_ and utf16_to_cp1251: result 1 when the whole text was converted, 0 at the
//   first character that cannot be (what was converted before it stays at the start of the
//   destination, with no terminator);
// - the suffix _or_empty: the empty text, not a part, when the text cannot be converted;
// - writers, cp1251_to_utf8 and _to_utf16: cannot fail; byte 0x98, which has no character, is
//   dropped;
// - the text forms take and give std::string and allocate their result; the reader's, like
//   _or_empty, gives the empty text when it cannot convert.
// None checks the bounds of its destination: each says how large it must be.

// Reads `length` bytes of UTF-8 from `utf8` and writes Windows-1251 to `cp1251`.
// - utf8 must be readable up to and including index `length` (a text's terminating 0 byte):
//   a two-byte lead at the last position takes that byte as its continuation, unexamined.
// - cp1251 must hold at least length + 1 bytes.
// A 0 byte before `length` ends the text there; a length of 0 or less gives the empty text.
[[nodiscard]] int32_t utf8_to_cp1251(const char* utf8, char* cp1251, int32_t length);

// Reads `length` UTF-16 units from `utf16` and writes Windows-1251 to `cp1251`, exactly as
// utf8_to_cp1251 reads the same units in UTF-8: a lone surrogate stands for U+FFFD and fails,
// U+0000 ends the text. cp1251 must hold at least length + 1 bytes.
[[nodiscard]] int32_t utf16_to_cp1251(const char16_t* utf16, char* cp1251, int32_t length);

// utf16_to_cp1251 giving the NUL-terminated text and its length in bytes, or the empty text and
// 0 when a unit cannot be converted, as the UTF-8 text form gives the empty text.
int32_t utf16_to_cp1251_or_empty(const char16_t* utf16, char* cp1251, int32_t length);

// Writes the NUL-terminated UTF-8 form of the NUL-terminated Windows-1251 text `cp1251` to
// `utf8`, which must hold at least 3 * strlen(cp1251) + 1 bytes.
void cp1251_to_utf8(char* utf8, const char* cp1251);

// Writes the UTF-16 form of the NUL-terminated Windows-1251 text `cp1251` to `utf16`, which must
// hold at least strlen(cp1251) units, with no terminator; returns the number of units written.
int32_t cp1251_to_utf16(char16_t* utf16, const char* cp1251);

// Text forms. A text that cannot be converted is never passed on garbled or cut short.
std::string utf8_to_cp1251(const std::string& utf8);
std::string cp1251_to_utf8(const std::string& cp1251);

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENCODING_CP1251_H
