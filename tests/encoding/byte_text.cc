/*
 * Shows bytes and UTF-16 units as hex text, and encodes code points and UTF-16 text as UTF-8. Both
 * hex overloads build their text through append_hex, and utf8_replacing_lone_surrogates joins
 * surrogate pairs before handing each code point to utf8_of.
 */
#include "tests/encoding/byte_text.h"

#include <cstdio>

namespace nolva_flex::test {

namespace {

// The space goes before every value but the first, so the text has none at its end.
void append_hex(std::string& shown, unsigned value, const char* format) {
  char digits[8];
  std::snprintf(digits, sizeof digits, format, value);
  if (!shown.empty()) shown += ' ';
  shown += digits;
}

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string hex(const std::string& bytes) {
  std::string shown;
  // Without the cast, a signed char of 0xE0 would widen to 0xFFFFFFE0.
  for (const char byte : bytes) append_hex(shown, static_cast<unsigned char>(byte), "%02X");
  return shown;
}

std::string hex(const std::u16string& units) {
  std::string shown;
  for (const char16_t unit : units) append_hex(shown, unit, "%04X");
  return shown;
}

// U+0418 takes two bytes: 0xC0 | 0x10 is D0 and 0x80 | 0x18 is 98.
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

std::string utf8_replacing_lone_surrogates(const std::u16string& units) {
  constexpr char32_t replacement_character = 0xFFFD;
  std::string utf8;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (is_high_surrogate(unit) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
      // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and adding 0x10000 makes U+1F600. The low
      // half is then skipped, or it would count as a lone one.
      utf8 += utf8_of(0x10000 + ((unit - 0xD800u) << 10 | (units[i + 1] - 0xDC00u)));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      utf8 += utf8_of(replacement_character);
    } else {
      utf8 += utf8_of(unit);
    }
  }
  return utf8;
}

}  // namespace nolva_flex::test
