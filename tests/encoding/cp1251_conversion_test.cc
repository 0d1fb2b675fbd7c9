// utf8_to_cp1251 and cp1251_to_utf8: their rules, round trips and text forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encoding/cp1251.h"
#include "tests/encoding/conversion_probe.h"
#include "tests/reference/byte_text.h"
#include "tests/reference/iconv_reference.h"

namespace nolva_flex {
namespace {

using namespace std::string_literals;
using test::hex;

int32_t length_of(const std::string& text) { return static_cast<int32_t>(text.size()); }

// The reader over all of `utf8`, into a destination of the worst-case size.
test::probe read_all(const std::string& utf8) {
  // A character of one or two UTF-8 bytes becomes one byte, so the input's size plus the
  // terminator is enough.
  return test::probe_utf8_to_cp1251(utf8, length_of(utf8), utf8.size() + 1);
}

// Texts that both directions convert into each other.
struct both_ways_case {
  const char* label;
  std::string utf8;
  std::string cp1251;
};

// The reader test takes these left to right and the writer test right to left, so a row belongs
// here only if it holds in both directions.
const both_ways_case both_ways_cases[] = {
    {"Иван", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xC8\xE2\xE0\xED"},
    {"Ё", "\xD0\x81", "\xA8"},
    {"ґ", "\xD2\x91", "\xB4"},
    {"no-break space", "\xC2\xA0", "\xA0"},
    {"section sign", "\xC2\xA7", "\xA7"},
    {"Ђ and Ѓ", "\xD0\x82\xD0\x83", "\x80\x81"},
    {"я", "\xD1\x8F", "\xFF"},
    {"Олена-Їжак 7", "\xD0\x9E\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB0-\xD0\x87\xD0\xB6\xD0\xB0\xD0\xBA 7",
     "\xCE\xEB\xE5\xED\xE0-\xAF\xE6\xE0\xEA 7"},
    {"the empty text", "", ""},
};

TEST(Utf8ToCp1251, ConvertsTextsOfTheCodePage) {
  for (const both_ways_case& c : both_ways_cases) {
    SCOPED_TRACE(c.label);
    const test::probe run = read_all(c.utf8);
    EXPECT_EQ(run.result, 1);
    // The whole buffer is compared: Иван has 8 bytes of UTF-8, so its 9 must be C8 E2 E0 ED, a 0
    // and four '~'.
    EXPECT_EQ(hex(run.destination),
              hex(test::expected_destination(c.cp1251, true, c.utf8.size() + 1)));
  }
}

TEST(Cp1251ToUtf8, ConvertsTextsOfTheCodePage) {
  for (const both_ways_case& c : both_ways_cases) {
    SCOPED_TRACE(c.label);
    // One byte can grow to three, as B9 does to E2 84 96, and the terminator needs one more.
    std::string destination(3 * c.cp1251.size() + 1, '~');
    cp1251_to_utf8(destination.data(), c.cp1251.c_str());
    EXPECT_EQ(hex(destination), hex(test::expected_destination(c.utf8, true, destination.size())));
  }
}

// Reader inputs with the result and the bytes written (terminated only on success).
struct reader_case {
  const char* label;
  std::string utf8;
  int32_t result;
  std::string written;
};

// Leads and continuation bytes are treated differently. 90 90 passes because the low bits 0x10 and
// 0x10 make U+0410, which is C0; D1 before the terminator makes U+0440, which is F0. The `s`
// suffix keeps the bytes after an embedded 0, which a plain literal would lose on becoming a
// string.
const reader_case reader_cases[] = {
    {"é, a character the code page lacks", "\xC3\xA9", 0, ""},
    {"Ñ", "\xC3\x91", 0, ""},
    {"U+0080", "\xC2\x80", 0, ""},
    {"U+0098, where the code page has a hole", "\xC2\x98", 0, ""},
    {"U+0100", "\xC4\x80", 0, ""},
    {"U+0450", "\xD1\x90", 0, ""},
    {"numero sign, three bytes", "\xE2\x84\x96", 0, ""},
    {"a four-byte character after a letter", "A\xF0\x9F\x98\x80", 0, "A"},
    {"Аб€: what came before the euro sign stays", "\xD0\x90\xD0\xB1\xE2\x82\xAC", 0, "\xC0\xE1"},
    {"a 0 byte ends the text", "A\0\xE2\x84\x96z"s, 1, "A"},
    {"continuation bytes are not examined", "\x90\x90", 1, "\xC0"},
    {"a lead as the last byte takes the terminator along", "\xD1", 1, "\xF0"},
    {"a three-byte lead that would read as U+00A0", "\xE2\xA0\x80", 0, ""},
    {"a stray byte with bit 0x20 that would read as U+00A0", "\xA2\xA0", 0, ""},
    {"an overlong A", "\xC1\x81", 0, ""},
    {"an overlong 0", "\xC0\x80", 0, ""},
};

TEST(Utf8ToCp1251, FollowsItsRulesAndLeavesPartialOutputOnFailure) {
  for (const reader_case& c : reader_cases) {
    SCOPED_TRACE(c.label);
    const test::probe run = read_all(c.utf8);
    EXPECT_EQ(run.result, c.result);
    // On a refusal no terminator is expected: Аб€ leaves C0 E1 and then six '~' in its 8 bytes.
    EXPECT_EQ(hex(run.destination),
              hex(test::expected_destination(c.written, c.result == 1, c.utf8.size() + 1)));
  }
}

TEST(Utf8ToCp1251, ReadsOnlyLengthBytes) {
  const std::string text = "\xD0\x90\xD0\x91\xE2\x82\xAC";  // АБ€
  // Two bytes cover just the first letter. Reading on would add C1 for Б and then fail at the euro
  // sign, so both the result and the buffer would show it.
  const test::probe run = test::probe_utf8_to_cp1251(text, 2, text.size() + 1);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(hex(run.destination), hex(test::expected_destination("\xC0", true, text.size() + 1)));
}

TEST(Utf8ToCp1251, LengthOfZeroOrLessGivesTheEmptyText) {
  for (const int32_t length : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(length);
    // The reader refuses this source at its first byte when given its full length, so a result of
    // 1 shows that nothing was converted. The two bytes must end up as a 0 and a '~'.
    const test::probe run = test::probe_utf8_to_cp1251("\xE2\x84\x96", length, 2);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(hex(run.destination), hex(test::expected_destination("", true, 2)));
  }
}

// Writer inputs that the reader does not give back.
struct writer_case {
  const char* label;
  std::string cp1251;
  std::string utf8;
};

// E9 and D1 are é and Ñ in Latin-1, so those rows fail if bytes are taken for Latin-1 characters.
// The B after 98 is spelled \x42 because a plain B would be read as one more digit of the hex
// escape.
const writer_case writer_cases[] = {
    {"numero sign", "\xB9", "\xE2\x84\x96"},
    {"euro sign", "\x88", "\xE2\x82\xAC"},
    {"byte 0x98 is dropped", "\x41\x98\x42", "\x41\x42"},
    {"й, the byte of é", "\xE9", "\xD0\xB9"},
    {"С, the byte of Ñ", "\xD1", "\xD0\xA1"},
};

TEST(Cp1251ToUtf8, WritesEveryCharacterOfTheCodePage) {
  for (const writer_case& c : writer_cases) {
    SCOPED_TRACE(c.label);
    std::string destination(3 * c.cp1251.size() + 1, '~');
    cp1251_to_utf8(destination.data(), c.cp1251.c_str());
    EXPECT_EQ(hex(destination), hex(test::expected_destination(c.utf8, true, destination.size())));
  }
}

// The reader applied to what the writer makes of `cp1251`.
test::probe written_then_read(const std::string& cp1251) {
  // The destination is sized by the UTF-8, not by `cp1251`, so it can be longer than the text that
  // comes back; callers compare only its start.
  return read_all(cp1251_to_utf8(cp1251));
}

TEST(Cp1251RoundTrip, EveryByteBelowU0800ComesBackAloneAndInText) {
  std::string unreadable;  // bytes whose characters lie from U+0800 up
  std::string readable;
  for (unsigned value = 0x01; value <= 0xFF; ++value) {
    const char byte = static_cast<char>(value);
    // The writer drops this byte, so it would come back as the empty text.
    if (value == 0x98) continue;
    SCOPED_TRACE(hex(std::string(1, byte)));
    // UTF-8 takes three bytes from U+0800 up to U+FFFF, so the size of the writer's output tells
    // which bytes the reader must refuse.
    if (cp1251_to_utf8(std::string(1, byte)).size() == 3) {
      unreadable += byte;
      EXPECT_EQ(written_then_read(std::string(1, byte)).result, 0);
      continue;
    }
    readable += byte;
    // The second text puts the byte twice among one- and two-byte characters, e.g. C0 E1 B4 7A B4
    // A8 for B4, so a reader that falls out of step spoils what follows.
    for (const std::string& text :
         {std::string(1, byte), "\xC0\xE1"s + byte + "z" + byte + "\xA8"}) {
      const test::probe run = written_then_read(text);
      EXPECT_EQ(run.result, 1);
      EXPECT_EQ(hex(run.destination.substr(0, text.size() + 1)), hex(text + '\0'));
    }
  }
  // Pins the split itself, since the loop sorts bytes by the writer's output alone and a wrong
  // size there would otherwise just move a byte to the other group.
  EXPECT_EQ(hex(unreadable), "82 84 85 86 87 88 89 8B 91 92 93 94 95 96 97 99 9B B9");
  const test::probe all = written_then_read(readable);
  EXPECT_EQ(all.result, 1);
  EXPECT_EQ(hex(all.destination.substr(0, readable.size() + 1)), hex(readable + '\0'));
}

TEST(Utf8ToCp1251, EveryCodePointBelowU0800GivesItsCodePageByteOrFails) {
  if (!test::iconv_supports("UTF-8", "CP1251"))
    GTEST_SKIP() << "the C library's iconv has no CP1251 to serve as reference";
  // Starts above U+0000, which would end the text, and stops at the last code point that UTF-8
  // writes in two bytes.
  for (char32_t code_point = 0x0001; code_point <= 0x07FF; ++code_point) {
    const std::string utf8 = test::utf8_of(code_point);
    SCOPED_TRACE(hex(utf8));
    const std::optional<std::string> reference = test::iconv_converted("UTF-8", "CP1251", utf8);
    const test::probe run = read_all(utf8);
    // The reference is empty where iconv refuses the character. For é the result must then be 0
    // and all three destination bytes still '~'; for А it must be 1, with C0, a 0 and one '~'.
    EXPECT_EQ(run.result, reference ? 1 : 0);
    EXPECT_EQ(hex(run.destination),
              hex(test::expected_destination(reference.value_or(""), reference.has_value(),
                                             utf8.size() + 1)));
  }
}

// Text forms: a text in, the converted text out.
struct text_form_case {
  const char* label;
  std::string in;
  std::string out;
};

// Unlike the buffer form, which leaves C0 E1 behind for Аб€, this form gives up the partial text.
// An empty answer therefore stands for a failure as well as for an empty input.
TEST(Utf8ToCp1251Text, GivesTheConvertedTextOrTheEmptyTextOnFailure) {
  const text_form_case cases[] = {
      {"Иван", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xC8\xE2\xE0\xED"},
      {"the empty text", "", ""},
      {"up to a 0 byte", "\xD0\x90\0\xD0\x91"s, "\xC0"},
      {"Аб€ fails after two letters", "\xD0\x90\xD0\xB1\xE2\x82\xAC", ""},
      {"é fails", "\xC3\xA9", ""},
      {"a lead as the last byte takes the terminator along", "\xD1", "\xF0"},
  };
  for (const text_form_case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(hex(utf8_to_cp1251(c.in)), hex(c.out));
  }
}

// The answer has just the bytes written, without the terminator or spare room: 96 B9 gives exactly
// six. Input made up only of 98 gives the empty text, so an empty answer does not prove an empty
// input.
TEST(Cp1251ToUtf8Text, GivesTheConvertedTextUpToTheFirst0Byte) {
  const text_form_case cases[] = {
      {"Иван", "\xC8\xE2\xE0\xED", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
      {"the empty text", "", ""},
      {"up to a 0 byte", "\xC0\0\xC1"s, "\xD0\x90"},
      {"three-byte characters", "\x96\xB9", "\xE2\x80\x93\xE2\x84\x96"},
      {"byte 0x98 is dropped", "\x98", ""},
  };
  for (const text_form_case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(hex(cp1251_to_utf8(c.in)), hex(c.out));
  }
}

}  // namespace
}  // namespace nolva_flex
