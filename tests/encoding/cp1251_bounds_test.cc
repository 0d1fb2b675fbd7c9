// The converters stay inside their buffers for every short input. Each input sits in an exactly
// sized heap buffer and each destination is exactly the documented worst case, so that
// AddressSanitizer (the NOLVA_FLEX_SANITIZE build) reports any access outside them; every build
// checks that the output's terminator is written inside its destination, which is filled with a
// non-zero byte before each call.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "encoding/cp1251.h"
#include "tests/reference/byte_text.h"

namespace nolva_flex {
namespace {

using test::hex;

std::unique_ptr<char[]> bytes_of_size(std::size_t size) {
  return std::unique_ptr<char[]>(new char[size]);
}

// A destination holding no 0 byte, so that a terminator found after a call is the call's own.
char* unterminated(const std::unique_ptr<char[]>& buffer, std::size_t size) {
  std::memset(buffer.get(), 'Z', size);
  return buffer.get();
}

bool terminated_within(const char* buffer, std::size_t size) {
  return std::memchr(buffer, 0, size) != nullptr;
}

// Calls `visit` with every sequence of `length` bytes drawn from [first, 0xFF], in `bytes`.
template <typename Visit>
void for_each_sequence(char* bytes, int length, unsigned first, const Visit& visit) {
  if (length == 0) {
    visit();
    return;
  }
  for (unsigned value = first; value <= 0xFF; ++value) {
    bytes[0] = static_cast<char>(value);
    for_each_sequence(bytes + 1, length - 1, first, visit);
  }
}

TEST(Cp1251Bounds, Utf8ReaderStaysWithinLengthPlusOneForEverySequenceUpTo3Bytes) {
  for (int length = 1; length <= 3; ++length) {
    const auto size = static_cast<std::size_t>(length) + 1;
    const auto source = bytes_of_size(size);  // the sequence, then its terminator
    const auto destination = bytes_of_size(size);
    source[size - 1] = '\0';
    for_each_sequence(source.get(), length, 0x00, [&] {
      if (utf8_to_cp1251(source.get(), unterminated(destination, size), length) == 1) {
        ASSERT_TRUE(terminated_within(destination.get(), size))
            << hex(std::string(source.get(), size - 1));
      }
    });
  }
}

TEST(Cp1251Bounds, Utf8WriterStaysWithinThreeTimesLengthPlusOneForEverySequenceUpTo3Bytes) {
  for (int length = 1; length <= 3; ++length) {
    const auto text_size = static_cast<std::size_t>(length);
    const auto source = bytes_of_size(text_size + 1);
    const auto destination = bytes_of_size(3 * text_size + 1);
    source[text_size] = '\0';
    for_each_sequence(source.get(), length, 0x01, [&] {
      cp1251_to_utf8(unterminated(destination, 3 * text_size + 1), source.get());
      ASSERT_TRUE(terminated_within(destination.get(), 3 * text_size + 1))
          << hex(std::string(source.get(), text_size));
    });
  }
}

// Units that lead the UTF-16 reader into each of its branches, with their neighbours.
const std::u16string boundary_units = {0x0000, 0x0001, 0x0041, 0x007F, 0x0080, 0x0098, 0x00A0,
                                       0x00FF, 0x0100, 0x0401, 0x0402, 0x040D, 0x0410, 0x044F,
                                       0x0450, 0x0491, 0x07FF, 0x0800, 0x2116, 0xD800, 0xDBFF,
                                       0xDC00, 0xDFFF, 0xFFFD, 0xFFFF};

TEST(Cp1251Bounds, Utf16ReaderStaysWithinLengthPlusOne) {
  const auto check = [](const std::u16string& units) {
    const std::unique_ptr<char16_t[]> source(new char16_t[units.size()]);  // no terminator
    std::copy(units.begin(), units.end(), source.get());
    const auto destination = bytes_of_size(units.size() + 1);
    const auto length = static_cast<int32_t>(units.size());
    if (utf16_to_cp1251(source.get(), unterminated(destination, units.size() + 1), length) == 1) {
      ASSERT_TRUE(terminated_within(destination.get(), units.size() + 1)) << hex(units);
    }
  };
  for (char32_t value = 0; value <= 0xFFFF; ++value)
    check(std::u16string(1, static_cast<char16_t>(value)));
  for (const char16_t first : boundary_units)
    for (const char16_t second : boundary_units) check({first, second});
}

TEST(Cp1251Bounds, Utf16WriterWritesAtMostOneUnitPerByteForEverySequenceUpTo2Bytes) {
  for (int length = 1; length <= 2; ++length) {
    const auto text_size = static_cast<std::size_t>(length);
    const auto source = bytes_of_size(text_size + 1);
    const std::unique_ptr<char16_t[]> destination(new char16_t[text_size]);
    source[text_size] = '\0';
    for_each_sequence(source.get(), length, 0x01, [&] {
      ASSERT_LE(cp1251_to_utf16(destination.get(), source.get()), length)
          << hex(std::string(source.get(), text_size));
    });
  }
}

}  // namespace
}  // namespace nolva_flex
