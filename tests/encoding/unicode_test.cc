// read_utf8_character: the well-formed sequences of every length and the malformed ones it refuses.
#include "encoding/unicode.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/reference/byte_text.h"

namespace nolva_flex {
namespace {

struct character_case {
  std::string bytes;
  std::size_t length;  // 0: refused
  char32_t code_point;
};

TEST(ReadUtf8Character, TakesWellFormedCharactersAndRefusesTheRest) {
  const character_case cases[] = {
      {"A", 1, U'A'},
      {std::string(1, '\0'), 1, 0},
      {"\xD0\x98", 2, U'И'},
      {"\xC2\x80", 2, 0x80},  // smallest two-byte character
      {"\xE2\x84\x96", 3, U'№'},
      {"\xE0\xA0\x80", 3, 0x800},   // smallest three-byte character
      {"\xED\x9F\xBF", 3, 0xD7FF},  // just below the surrogates
      {"\xF0\x9F\x98\x80", 4, 0x1F600},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"\xD0\x98\xD0\xB2", 2, U'И'},  // reads one character only
      {"\x80", 0, 0},                 // stray continuation byte
      {"\xC0\x80", 0, 0},             // overlong U+0000
      {"\xC1\xBF", 0, 0},             // overlong U+007F
      {"\xE0\x9F\xBF", 0, 0},         // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", 0, 0},     // overlong U+FFFF
      {"\xED\xA0\x80", 0, 0},         // surrogate U+D800
      {"\xED\xBF\xBF", 0, 0},         // surrogate U+DFFF
      {"\xF4\x90\x80\x80", 0, 0},     // U+110000
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xFF", 0, 0},
      {"\xD0", 0, 0},      // cut after the lead
      {"\xE2\x84", 0, 0},  // cut after two of three
      {"\xD0\x41", 0, 0},  // no continuation byte
      {"\xE2\x41\x96", 0, 0},
      {"\xF0\x9F\x98\x41", 0, 0},
  };
  for (const character_case& c : cases) {
    SCOPED_TRACE(test::hex(c.bytes));
    char32_t code_point = U'?';
    EXPECT_EQ(read_utf8_character(c.bytes.data(), c.bytes.size(), &code_point), c.length);
    EXPECT_EQ(code_point, c.length == 0 ? U'?' : c.code_point) << "written only on success";
  }
}

TEST(ReadUtf8Character, ReadsNoByteBeyondSize) {
  const std::string two_bytes = "\xD0\x98";
  char32_t code_point = 0;
  EXPECT_EQ(read_utf8_character(two_bytes.data(), 1, &code_point), 0u);
  EXPECT_EQ(read_utf8_character(two_bytes.data(), 0, &code_point), 0u);
}

}  // namespace
}  // namespace nolva_flex
