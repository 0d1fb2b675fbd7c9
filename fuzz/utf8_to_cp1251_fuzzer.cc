// utf8_to_cp1251 over arbitrary bytes, with source and destination in blocks of exactly the sizes
// the text forms use (the text and its terminator; length + 1 bytes), against a plain reading of
// the reader's rules; and utf16_to_cp1251 over the same input read as UTF-16, against
// utf8_to_cp1251 over the UTF-8 that V8 makes of those units.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "encoding/cp1251.h"
#include "fuzz/fuzz_support.h"

namespace nolva_flex::fuzz {
namespace {

constexpr int no_byte = -1;

// The Windows-1251 byte of each code point below U+0800, from the writer's table read backwards:
// the reader takes exactly the two-byte characters that the writer writes.
std::array<int, 0x800> bytes_of_two_byte_code_points() {
  std::array<int, 0x800> bytes{};
  bytes.fill(no_byte);
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const uint32_t packed = cp1251_utf8_table[static_cast<std::size_t>(byte - 0x80)];
    if (packed == 0 || packed >> 16 != 0) continue;  // no character, or three UTF-8 bytes
    const char utf8[2] = {static_cast<char>(packed & 0xFF), static_cast<char>(packed >> 8)};
    std::u32string code_points;
    NOLVA_FLEX_CHECK(decode_utf8(utf8, 2, &code_points) && code_points.size() == 1);
    bytes[code_points[0]] = byte;
  }
  return bytes;
}
const std::array<int, 0x800> byte_of_code_point = bytes_of_two_byte_code_points();

// The reader's rules, one byte at a time: a 0 byte ends the text; ASCII is copied; a byte with
// bit 0x20 (every lead of three or four bytes) fails; any other byte leads a two-byte character
// with the next byte, which may be the terminator at text[size].
expected_reading read_by_the_rules(const char* text, std::size_t size) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  expected_reading reading{true, {}};
  for (std::size_t i = 0; i < size && bytes[i] != 0;) {
    const uint8_t lead = bytes[i];
    if (lead < 0x80) {
      reading.bytes.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const int byte = (lead & 0x20) != 0
                         ? no_byte
                         : byte_of_code_point[(lead & 0x1Fu) << 6 | (bytes[i + 1] & 0x3Fu)];
    if (byte == no_byte) {
      reading.converted = false;
      break;
    }
    reading.bytes.push_back(static_cast<char>(byte));
    i += 2;
  }
  return reading;
}

// The plain reader over `utf8` and its terminator, into length + 1 bytes, and the text form;
// both against the rules. Returns what they gave.
expected_reading check_utf8_reading(const std::string& utf8) {
  const auto length = static_cast<int32_t>(utf8.size());
  const auto source = exact_text(utf8);
  const auto destination = exact_block<char>(utf8.size() + 1);
  expected_reading expected = read_by_the_rules(source.get(), utf8.size());
  check_reading(utf8_to_cp1251(source.get(), destination.get(), length), destination.get(),
                expected);

  // The text form gives the empty text for a text it cannot convert.
  NOLVA_FLEX_CHECK(utf8_to_cp1251(utf8) == (expected.converted ? expected.bytes : ""));

  // A length of 0 or less reads nothing.
  const int32_t no_length = length == 0 ? std::numeric_limits<int32_t>::min() : -length;
  check_reading(utf8_to_cp1251(source.get(), destination.get(), no_length), destination.get(),
                {true, {}});
  return expected;
}

// utf16_to_cp1251 over `units`, exactly, into length + 1 bytes, gives what the UTF-8 reader gives
// for both ways V8 writes them as UTF-8.
void check_utf16_reading(const std::u16string& units) {
  const auto source = exact_block<char16_t>(units.size());
  std::copy(units.begin(), units.end(), source.get());
  const auto destination = exact_block<char>(units.size() + 1);
  const int32_t result =
      utf16_to_cp1251(source.get(), destination.get(), static_cast<int32_t>(units.size()));
  for (const lone_surrogate_form form :
       {lone_surrogate_form::replacement, lone_surrogate_form::own_bytes}) {
    const expected_reading as_utf8 =
        check_utf8_reading(utf8_as_v8_writes(units.data(), units.size(), form));
    check_reading(result, destination.get(), as_utf8);
  }
}

}  // namespace
}  // namespace nolva_flex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nolva_flex::fuzz;
  check_utf8_reading(std::string(reinterpret_cast<const char*>(data), size));
  check_utf16_reading(units_from_bytes(data, size));
  return 0;
}
