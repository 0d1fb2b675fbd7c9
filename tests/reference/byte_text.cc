/*
 * Shows bytes and UTF-16 units as hex and converts between UTF-16, code points and UTF-8. utf8_of
 * encodes a single code point; utf8_as_v8_writes joins surrogate pairs first and feeds it each
 * resulting code point, while decode_utf8 reads the other way through read_utf8_character.
 */
#include "tests/reference/byte_text.h"

#include <cstdio>

#include "encoding/unicode.h"

namespace nolva_flex::test {

namespace {

void append_hex(std::string& shown, unsigned value, const char* format) {
  char digits[8];
  std::snprintf(digits, sizeof digits, format, value);
  if (!shown.empty()) shown += ' ';
  shown += digits;
}

}  // namespace

std::string hex(const std::string& bytes) {
  std::string shown;
  // Without the cast a signed char would be sign-extended, so that byte C8 became FFFFFFC8.
  for (const char byte : bytes) append_hex(shown, static_cast<unsigned char>(byte), "%02X");
  return shown;
}

std::string hex(const std::u16string& units) {
  std::string shown;
  for (const char16_t unit : units) append_hex(shown, unit, "%04X");
  return shown;
}

// Surrogates are not filtered: D800 becomes ED A0 80, which the lone-surrogate form other than
// replacement relies on.
std::string utf8_of(char32_t code_point) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code_point < 0x80) return std::string(1, byte(code_point));
  if (code_point < 0x800) return {byte(0xC0 | code_point >> 6), byte(0x80 | (code_point & 0x3F))};
  if (code_point < 0x10000)
    return {byte(0xE0 | code_point >> 12), byte(0x80 | (code_point >> 6 & 0x3F)),
            byte(0x80 | (code_point & 0x3F))};
  return {byte(0xF0 | code_point >> 18), byte(0x80 | (code_point >> 12 & 0x3F)),
          byte(0x80 | (code_point >> 6 & 0x3F)), byte(0x80 | (code_point & 0x3F))};
}

std::string utf8_as_v8_writes(const char16_t* units, std::size_t count, lone_surrogate_form form) {
  constexpr char32_t replacement_character = 0xFFFD;
  std::string utf8;
  utf8.reserve(3 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (is_high_surrogate(unit) && i + 1 < count && is_low_surrogate(units[i + 1])) {
      // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, plus 0x10000 = 0x1F600.
      utf8 += utf8_of(0x10000 + ((unit - 0xD800u) << 10 | (units[i + 1] - 0xDC00u)));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      utf8 += utf8_of(form == lone_surrogate_form::replacement ? replacement_character : unit);
    } else {
      utf8 += utf8_of(unit);
    }
  }
  return utf8;
}

std::string utf8_as_v8_writes(const std::u16string& units, lone_surrogate_form form) {
  return utf8_as_v8_writes(units.data(), units.size(), form);
}

bool decode_utf8(const char* text, std::size_t size, std::u32string* code_points) {
  code_points->clear();
  for (std::size_t i = 0; i < size;) {
    char32_t code_point = 0;
    const std::size_t length = read_utf8_character(text + i, size - i, &code_point);
    // Length 0 has to end the loop, since i would never advance; U+0000 is refused as well, and
    // code_points keeps what came before it.
    if (length == 0 || code_point == 0) return false;
    code_points->push_back(code_point);
    i += length;
  }
  return true;
}

}  // namespace nolva_flex::test
