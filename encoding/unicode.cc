#include "encoding/unicode.h"

#include <cstdint>

namespace nolva_flex {
namespace {

bool in_range(uint8_t byte, uint8_t low, uint8_t high) { return byte >= low && byte <= high; }

}  // namespace

std::size_t read_utf8_character(const char* bytes, std::size_t size, char32_t* code_point) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes);
  if (size == 0) return 0;
  const uint8_t lead = data[0];
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  }
  // The range of the second byte and the count of bytes that each lead allows; the third and
  // fourth bytes are plain continuations. This rules out overlong forms, surrogates and code
  // points above U+10FFFF.
  uint8_t second_low = 0x80, second_high = 0xBF;
  std::size_t length = 0;
  if (in_range(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in_range(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (in_range(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return 0;
  }
  if (size < length || !in_range(data[1], second_low, second_high)) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!in_range(data[i], 0x80, 0xBF)) return 0;
  }
  char32_t decoded = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) decoded = decoded << 6 | (data[i] & 0x3Fu);
  *code_point = decoded;
  return length;
}

}  // namespace nolva_flex
