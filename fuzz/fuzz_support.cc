/*
 * Turns raw fuzz input into call arguments and checks what a reader wrote. The first four bytes
 * pass through read_call_choice, whose two raw pick bytes then go to pick_case or pick_kind; later
 * bytes become exact-size text or UTF-16 units. Nothing is kept between calls, so equal input
 * gives equal arguments.
 */
#include "fuzz/fuzz_support.h"

#include <cstring>
#include <limits>

#include "encoding/unicode.h"

namespace nolva_flex::fuzz {

std::unique_ptr<char[]> exact_text(const char* bytes, std::size_t size) {
  std::unique_ptr<char[]> text = exact_block<char>(size + 1);
  // An empty source may come with a null pointer, which memcpy must not receive even for zero
  // bytes.
  if (size > 0) std::memcpy(text.get(), bytes, size);
  text[size] = '\0';
  return text;
}

std::unique_ptr<char[]> exact_text(const std::string& bytes) {
  return exact_text(bytes.data(), bytes.size());
}

void check_reading(int32_t result, const char* destination, const expected_reading& expected) {
  NOLVA_FLEX_CHECK(result == (expected.converted ? 1 : 0));
  NOLVA_FLEX_CHECK(std::memcmp(destination, expected.bytes.data(), expected.bytes.size()) == 0);
  // After a failed conversion only the prefix is compared, so what follows it is left unchecked.
  if (expected.converted) NOLVA_FLEX_CHECK(destination[expected.bytes.size()] == '\0');
}

namespace {

// Sex codes and language indices: 0 or 1 for half the bytes, else 0 to 63, -1 to -62 and the
// two extremes.
int32_t code_from_byte(uint8_t byte) {
  if (byte < 0x80) return byte & 1;
  if (byte < 0xC0) return byte - 0x80;
  if (byte < 0xFE) return -(byte - 0xBF);
  return byte == 0xFE ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

keyword_pick pick_from(uint8_t pick, int known_count, int choices_per_cycle, std::size_t variants) {
  const int slot = pick % choices_per_cycle;
  if (slot < known_count) return {slot, 0};
  // The quotient picks the variant: with 8 choices and 5 known, pick 13 has slot 5 and gives
  // variant 1.
  return {-1, static_cast<std::size_t>(pick / choices_per_cycle) % variants};
}

}  // namespace

std::u16string units_from_bytes(const uint8_t* data, std::size_t size) {
  std::u16string units;
  units.reserve(size);
  for (std::size_t i = 0; i < size;) {
    char32_t code_point = 0;
    const std::size_t length =
        read_utf8_character(reinterpret_cast<const char*>(data + i), size - i, &code_point);
    if (length == 0) {
      units.push_back(static_cast<char16_t>(0xDC00 + data[i]));
      // Only one byte is skipped, so the next may still start a well-formed sequence.
      ++i;
      continue;
    }
    if (code_point < 0x10000) {
      units.push_back(static_cast<char16_t>(code_point));
    } else {
      // U+1F600 gives 0xD83D, then 0xDE00; the low half needs no subtraction because 0x10000 is a
      // multiple of 0x400.
      units.push_back(static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
    }
    i += length;
  }
  return units;
}

call_choice read_call_choice(const uint8_t* data) {
  return {code_from_byte(data[0]), code_from_byte(data[1]), data[2], data[3]};
}

const char* const known_case_names[5] = {"Gen", "Dat", "Acc", "Ins", "Abl"};
const char* const known_kinds[2] = {"names", "surnames"};

keyword_pick pick_case(uint8_t pick, std::size_t variants) {
  return pick_from(pick, 5, 8, variants);
}

keyword_pick pick_kind(uint8_t pick, std::size_t variants) {
  return pick_from(pick, 2, 4, variants);
}

}  // namespace nolva_flex::fuzz
