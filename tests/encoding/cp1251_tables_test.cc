// The two tables against the C library's Windows-1251 code page.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encoding/cp1251.h"
#include "tests/reference/byte_text.h"
#include "tests/reference/iconv_reference.h"

namespace nolva_flex {
namespace {

using test::hex;

constexpr unsigned char byte_without_character = 0x98;

class Cp1251Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::iconv_supports("CP1251", "UTF-8") || !test::iconv_supports("CP1251", "UTF-32LE"))
      GTEST_SKIP() << "the C library's iconv has no CP1251 to serve as reference";
  }
};

// The UTF-8 bytes an entry of cp1251_utf8_table holds: bits 0-7, 8-15 and, when not 0, 16-23.
std::string unpacked(uint32_t entry) {
  std::string bytes;
  for (uint32_t rest = entry; rest != 0; rest >>= 8) bytes += static_cast<char>(rest & 0xFF);
  return bytes;
}

TEST_F(Cp1251Tables, Utf8TableEntryIsTheCodePageCharacterOfEachByte) {
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    SCOPED_TRACE(hex(std::string(1, static_cast<char>(byte))));
    const uint32_t entry = cp1251_utf8_table[byte - 0x80];
    const std::optional<std::string> reference =
        test::iconv_converted("CP1251", "UTF-8", std::string(1, static_cast<char>(byte)));
    if (byte == byte_without_character) {
      EXPECT_FALSE(reference.has_value()) << "iconv gives it " << hex(*reference);
      EXPECT_EQ(entry, 0u);
      continue;
    }
    ASSERT_TRUE(reference.has_value()) << "iconv refuses it";
    EXPECT_EQ(entry >> 24, 0u);
    EXPECT_EQ(hex(unpacked(entry)), hex(*reference));
  }
}

TEST_F(Cp1251Tables, ExtraTableRowsAreBytes82ToBFButNot98InOrder) {
  unsigned expected_byte = 0x82;
  for (const cp1251_extra_row& row : cp1251_extra_table) {
    if (expected_byte == byte_without_character) ++expected_byte;
    EXPECT_EQ(unsigned{row.byte}, expected_byte);
    ++expected_byte;
  }
  EXPECT_EQ(expected_byte, 0xC0u) << "the rows end before byte 0xBF";
}

TEST_F(Cp1251Tables, ExtraTableCodePointIsTheCodePageCharacterOfTheByte) {
  for (const cp1251_extra_row& row : cp1251_extra_table) {
    SCOPED_TRACE(hex(std::string(1, static_cast<char>(row.byte))));
    const std::optional<char32_t> reference = test::iconv_code_point_of_cp1251(row.byte);
    ASSERT_TRUE(reference.has_value()) << "iconv refuses it";
    EXPECT_EQ(row.code_point, uint32_t{*reference});
  }
}

// Every code point up to past the last character of the code page (U+2122), against iconv's
// conversion of the code point to Windows-1251: the characters from U+0800 up have their byte
// too, and nothing else has one.
TEST_F(Cp1251Tables, ByteOfEachCodePointIsTheCodePageByte) {
  for (char32_t code_point = 1; code_point < 0x2200; ++code_point) {
    std::string utf32;
    for (int shift = 0; shift < 32; shift += 8)
      utf32 += static_cast<char>(code_point >> shift & 0xFF);
    const std::optional<std::string> reference = test::iconv_converted("UTF-32LE", "CP1251", utf32);
    const int expected = reference ? static_cast<unsigned char>(reference->at(0)) : -1;
    EXPECT_EQ(cp1251_byte_of(code_point), expected) << "U+" << std::hex << uint32_t{code_point};
  }
}

}  // namespace
}  // namespace nolva_flex
