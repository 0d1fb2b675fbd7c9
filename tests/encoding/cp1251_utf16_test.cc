// utf16_to_cp1251 against utf8_to_cp1251 over the UTF-8 that V8 makes of the same units, and
// cp1251_to_utf16 against cp1251_to_utf8.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "encoding/cp1251.h"
#include "tests/encoding/conversion_probe.h"
#include "tests/reference/byte_text.h"

namespace nolva_flex {
namespace {

using test::hex;
constexpr test::lone_surrogate_form replacement = test::lone_surrogate_form::replacement;

// Both readers over `units`, into destinations of the same size, give the same result and the
// same destination bytes.
void expect_read_as_its_utf8(const std::u16string& units) {
  SCOPED_TRACE(hex(units));
  const std::string utf8 = test::utf8_as_v8_writes(units, replacement);
  const std::size_t size = std::max(utf8.size(), units.size()) + 1;
  const test::probe via_utf8 =
      test::probe_utf8_to_cp1251(utf8, static_cast<int32_t>(utf8.size()), size);
  const test::probe via_utf16 =
      test::probe_utf16_to_cp1251(units, static_cast<int32_t>(units.size()), size);
  EXPECT_EQ(via_utf16.result, via_utf8.result);
  EXPECT_EQ(hex(via_utf16.destination), hex(via_utf8.destination));
}

TEST(Utf16ToCp1251, EveryUnitAloneAndInTextReadsAsItsUtf8) {
  for (char32_t value = 0; value <= 0xFFFF; ++value) {
    const auto unit = static_cast<char16_t>(value);
    expect_read_as_its_utf8(std::u16string(1, unit));
    expect_read_as_its_utf8({u'А', unit, u'b'});
  }
}

// Runs of the letters А..я are read eight units at a time: every unit, at the end of the first
// block, at the start of the next and among the units left after them, amid letters that span
// that range.
TEST(Utf16ToCp1251, EveryUnitAmongLettersReadsAsItsUtf8) {
  std::u16string letters;
  for (char16_t letter = u'А'; letters.size() < 19; letter += 3) letters += letter;
  letters.back() = u'я';
  const std::size_t positions[] = {7, 8, 18};
  for (char32_t value = 0; value <= 0xFFFF; ++value) {
    for (const std::size_t at : positions) {
      std::u16string text = letters;
      text[at] = static_cast<char16_t>(value);
      expect_read_as_its_utf8(text);
    }
  }
}

TEST(Utf16ToCp1251, SurrogatePairsReadAsTheirUtf8) {
  const std::u16string highs = {0xD800, 0xD801, 0xD83D, 0xDB40, 0xDBFF};
  const std::u16string lows = {0xDC00, 0xDC01, 0xDE00, 0xDFFE, 0xDFFF};
  for (const char16_t high : highs) {
    for (const char16_t low : lows) {
      expect_read_as_its_utf8({high, low});
      expect_read_as_its_utf8({u'Я', u'a', high, low, u'б'});
    }
  }
}

TEST(Utf16ToCp1251, LoneSurrogatesReadAsTheirUtf8) {
  const std::u16string texts[] = {
      {0xD800, u'А', u'б'},           {u'А', 0xD800, u'б'}, {u'А', u'б', 0xD800},
      {0xDC00, u'А', u'б'},           {u'А', 0xDFFF, u'б'}, {u'А', u'б', 0xDBFF},
      {u'А', 0xDC00, 0xD800, u'б'},  // a pair in the wrong order
      {u'А', 0xD800, 0xD800, 0xDC00},
  };
  for (const std::u16string& text : texts) expect_read_as_its_utf8(text);
}

TEST(Utf16ToCp1251, MixedTextsReadAsTheirUtf8) {
  const std::u16string texts[] = {
      u"Іван-Петро Ґудзь",
      u"Ёлка ё",
      u"José",
      u"Аб€",
      u"№ 5",
      u"a\u00A0b\u00A7",
      std::u16string(u"Аб\0€", 4),
      u"\u0402\u0403\u0490\u0491",
      u"",
      u"Ю\U0001F600",
  };
  for (const std::u16string& text : texts) expect_read_as_its_utf8(text);
}

// The UTF-16 writer's output, taken from an exactly sized destination.
std::u16string written_utf16(const std::string& cp1251) {
  const std::unique_ptr<char16_t[]> destination(
      new char16_t[std::max<std::size_t>(cp1251.size(), 1)]);
  const int32_t count = cp1251_to_utf16(destination.get(), cp1251.c_str());
  return std::u16string(destination.get(), static_cast<std::size_t>(count));
}

TEST(Utf16ToCp1251OrEmpty, GivesTheTextAndItsLengthOrTheEmptyText) {
  struct text_case {
    std::u16string units;
    std::string text;  // Windows-1251
  };
  const text_case cases[] = {
      {u"\u0418\u0432\u0430\u043D", "\xC8\xE2\xE0\xED"},  // Иван
      {u"", ""},
      {std::u16string(u"Ab\0cd", 5), "Ab"},                // ends at U+0000
      {u"Ab\u00E9", ""},                                   // é: not in the code page
      {std::u16string{u'A', u'b', char16_t{0xD800}}, ""},  // a lone surrogate
      {u"\u00A0\u0451", "\xA0\xB8"},                       // no-break space, ё
  };
  for (const text_case& c : cases) {
    std::string destination(c.units.size() + 1, 'Z');
    const int32_t length = utf16_to_cp1251_or_empty(c.units.data(), destination.data(),
                                                    static_cast<int32_t>(c.units.size()));
    EXPECT_EQ(length, static_cast<int32_t>(c.text.size())) << hex(c.units);
    EXPECT_EQ(destination.substr(0, c.text.size() + 1), c.text + '\0') << hex(c.units);
  }
}

TEST(Cp1251ToUtf16, EveryByteWritesWhatTheUtf8WriterWrites) {
  std::string all_bytes;
  for (unsigned value = 0x01; value <= 0xFF; ++value) {
    const std::string byte(1, static_cast<char>(value));
    SCOPED_TRACE(hex(byte));
    const std::u16string units = written_utf16(byte);
    EXPECT_EQ(units.size(), value == 0x98 ? 0u : 1u);
    EXPECT_EQ(hex(test::utf8_as_v8_writes(units, replacement)), hex(cp1251_to_utf8(byte)));
    all_bytes += byte;
  }
  EXPECT_EQ(hex(test::utf8_as_v8_writes(written_utf16(all_bytes), replacement)),
            hex(cp1251_to_utf8(all_bytes)));
}

TEST(Cp1251ToUtf16, StopsAtThe0Byte) {
  EXPECT_EQ(hex(written_utf16(std::string("\xC0\0\xC1", 3))), hex(u"\u0410"));
  EXPECT_EQ(hex(written_utf16("")), "");
}

}  // namespace
}  // namespace nolva_flex
