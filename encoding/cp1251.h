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

// Reads `length` bytes of UTF-8 from `source` and writes Windows-1251 to `destination`.
// - source must be readable up to and including index `length` (a text's terminating 0 byte):
//   a two-byte lead at the last position takes that byte as its continuation, unexamined.
// - destination must hold at least length + 1 bytes.
// Returns 1 with a NUL-terminated result when everything was converted; a 0 byte before `length`
// ends the text there. Returns 0 at the first character that cannot be converted: the bytes
// converted before it stay at the start of `destination`, with no terminator.
int32_t utf8_to_cp1251(const char* source, char* destination, int32_t length);

// Writes the UTF-8 form of the NUL-terminated Windows-1251 text `source` to `destination`, which
// must hold at least 3 * strlen(source) + 1 bytes. Byte 0x98 has no character and is dropped.
void cp1251_to_utf8(char* destination, const char* source);

// Text forms. The UTF-8 reader's gives the empty text when the conversion fails, so a text that
// cannot be converted is never passed on garbled or cut short.
std::string utf8_to_cp1251(const std::string& text);
std::string cp1251_to_utf8(const std::string& text);

// UTF-16 forms for hosts that hold strings as UTF-16 code units (V8). The reader gives exactly
// what encoding the same units as UTF-8 and calling utf8_to_cp1251 would give: a lone surrogate
// stands for U+FFFD and fails, U+0000 ends the text with result 1.
// - destination must hold at least length + 1 bytes; on failure it holds the bytes converted
//   before the failing unit, without a terminator.
int32_t utf16_to_cp1251(const char16_t* source, int32_t length, char* destination);

// The UTF-16 reader's text form, into a caller's buffer of at least length + 1 bytes: writes the
// NUL-terminated Windows-1251 text and returns its length in bytes. When a unit cannot be
// converted it writes the empty text and returns 0, as the UTF-8 text form gives the empty text.
int32_t utf16_to_cp1251_text(const char16_t* source, int32_t length, char* destination);

// Writes the UTF-16 form of the NUL-terminated Windows-1251 text `source` to `destination`, which
// must hold at least strlen(source) units (no terminator is written), and returns the number of
// units written. Byte 0x98 is dropped.
int32_t cp1251_to_utf16(const char* source, char16_t* destination);

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENCODING_CP1251_H
