// cp1251_to_utf8 over arbitrary Windows-1251 text into exactly 3 * length + 1 bytes, and
// cp1251_to_utf16 into exactly length units. Both writers give well-formed text with one
// character for every byte but 0x98 (ASCII as itself), the same characters both ways; and the
// readers give the bytes back, up to the first character they cannot read (U+0800 and up).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "encoding/cp1251.h"
#include "fuzz/fuzz_support.h"

namespace nolva_flex::fuzz {
namespace {

constexpr char no_character = '\x98';

std::string without_dropped_bytes(const std::string& text) {
  std::string kept;
  for (const char byte : text) {
    if (byte != no_character) kept.push_back(byte);
  }
  return kept;
}

// The characters the UTF-8 writer gives for `text`, checked to be well-formed UTF-8 in the
// destination's bounds and to be what the text form gives.
std::u32string checked_utf8_characters(const std::string& text, std::string* utf8) {
  const auto source = exact_text(text);
  const auto destination = exact_block<char>(3 * text.size() + 1);
  cp1251_to_utf8(destination.get(), source.get());
  *utf8 = destination.get();
  std::u32string characters;
  NOLVA_FLEX_CHECK(decode_utf8(utf8->data(), utf8->size(), &characters));
  NOLVA_FLEX_CHECK(cp1251_to_utf8(text) == *utf8);
  return characters;
}

// The units the UTF-16 writer gives for `text`, in a destination of exactly its length.
std::u16string utf16_units(const std::string& text) {
  const auto source = exact_text(text);
  const auto destination = exact_block<char16_t>(text.size());
  const int32_t count = cp1251_to_utf16(destination.get(), source.get());
  NOLVA_FLEX_CHECK(count >= 0 && static_cast<std::size_t>(count) <= text.size());
  return std::u16string(destination.get(), static_cast<std::size_t>(count));
}

void check_characters(const std::string& kept, const std::u32string& characters,
                      const std::u16string& units) {
  NOLVA_FLEX_CHECK(characters.size() == kept.size());
  NOLVA_FLEX_CHECK(units.size() == kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const auto byte = static_cast<uint8_t>(kept[i]);
    if (byte < 0x80) NOLVA_FLEX_CHECK(characters[i] == byte);
    NOLVA_FLEX_CHECK(units[i] == characters[i]);  // every character of the code page is BMP
  }
}

// The readers take every character below U+0800 back to its byte and fail at the first other.
expected_reading reading_back(const std::string& kept, const std::u32string& characters) {
  std::size_t readable = 0;
  while (readable < characters.size() && characters[readable] < 0x800) ++readable;
  return {readable == kept.size(), kept.substr(0, readable)};
}

void check_reading_back(const std::string& utf8, const std::u16string& units,
                        const expected_reading& expected) {
  const auto utf8_source = exact_text(utf8);
  const auto from_utf8 = exact_block<char>(utf8.size() + 1);
  check_reading(
      utf8_to_cp1251(utf8_source.get(), from_utf8.get(), static_cast<int32_t>(utf8.size())),
      from_utf8.get(), expected);
  NOLVA_FLEX_CHECK(utf8_to_cp1251(utf8) == (expected.converted ? expected.bytes : ""));

  const auto units_source = exact_block<char16_t>(units.size());
  std::copy(units.begin(), units.end(), units_source.get());
  const auto from_utf16 = exact_block<char>(units.size() + 1);
  check_reading(
      utf16_to_cp1251(units_source.get(), from_utf16.get(), static_cast<int32_t>(units.size())),
      from_utf16.get(), expected);
}

}  // namespace
}  // namespace nolva_flex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nolva_flex::fuzz;
  // A Windows-1251 text ends at its first 0 byte.
  const auto* bytes = reinterpret_cast<const char*>(data);
  const std::string text(bytes, strnlen(bytes, size));
  const std::string kept = without_dropped_bytes(text);
  std::string utf8;
  const std::u32string characters = checked_utf8_characters(text, &utf8);
  const std::u16string units = utf16_units(text);
  check_characters(kept, characters, units);
  check_reading_back(utf8, units, reading_back(kept, characters));
  return 0;
}
