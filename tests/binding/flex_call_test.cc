// The host-free steps of a flex call that the native module and the WebAssembly module share:
// the outcome and the answer's units for the texts a host reads, the truncation of numbers, and
// the name as passed.
#include "binding/flex_call.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace nolva_flex::test {
namespace {

using namespace std::string_literals;

// Borrows the text, which must outlive the result; a temporary lives long enough inside the call's
// own expression. The count is explicit, so units after a U+0000 are passed too.
text_units units_of(const std::u16string& text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

// One request to flex_call with what it should give; `what` labels the row in a failure message.
struct call_row {
  const char* what;
  std::u16string name;
  std::u16string case_name;
  std::u16string kind;
  int32_t sex;
  int32_t lang;
  flex_outcome outcome;
  std::u16string answer;  // the declined name; empty unless declined
};

TEST(FlexCall, GivesTheOutcomeAndTheAnswersUnits) {
  // A Cyrillic letter is one byte in Windows-1251, so these 1,020 with the four of Иван make
  // 1,024, and Иванн makes 1,025. The limit is on the name given: the answer to the first is
  // itself 1,025 units and still counts as declined.
  const std::u16string limit(1020, u'А');
  // The s suffix keeps the units after \0, which a plain literal would lose on becoming a string.
  // U+0147 has the low byte 0x47, so a case name narrowed without a check would read as Gen.
  const call_row rows[] = {
      {"declined", u"Иван", u"Gen", u"names", 0, 0, flex_outcome::declined, u"Ивана"},
      {"female, Ukrainian", u"Олена", u"Dat", u"names", 1, 1, flex_outcome::declined, u"Оленi"},
      {"U+0000 ends the name", u"Иван\0Петров"s, u"Gen", u"names", 0, 0, flex_outcome::declined,
       u"Ивана"},
      {"U+0000 ends a case name", u"Иван", u"Gen\0x"s, u"names", 0, 0, flex_outcome::declined,
       u"Ивана"},
      {"exactly 1,024 bytes", limit + u"Иван", u"Gen", u"names", 0, 0, flex_outcome::declined,
       limit + u"Ивана"},
      {"1,025 bytes", limit + u"Иванн", u"Gen", u"names", 0, 0, flex_outcome::as_passed, u""},
      {"an unknown case name", u"Иван", u"gen", u"names", 0, 0, flex_outcome::as_passed, u""},
      {"a unit whose low byte is G", u"Иван", u"\u0147en", u"names", 0, 0, flex_outcome::as_passed,
       u""},
      {"an unknown language", u"Иван", u"Gen", u"names", 0, 2, flex_outcome::as_passed, u""},
      {"the empty name", u"", u"Gen", u"names", 0, 0, flex_outcome::as_passed, u""},
      {"a lone surrogate", u"Иван\xD800", u"Gen", u"names", 0, 0, flex_outcome::as_passed, u""},
      {"a character outside the code page", u"Иван€", u"Gen", u"names", 0, 0,
       flex_outcome::as_passed, u""},
  };
  for (const call_row& row : rows) {
    flex_answer answer;
    const flex_outcome outcome = flex_call(
        find_declension,
        {units_of(row.name), units_of(row.case_name), units_of(row.kind), row.sex, row.lang},
        &answer);
    EXPECT_EQ(outcome, row.outcome) << row.what;
    // Rows that are as_passed have no answer to compare.
    if (outcome == flex_outcome::declined) {
      EXPECT_EQ(std::u16string(answer.units(), static_cast<std::size_t>(answer.count())),
                row.answer)
          << row.what;
    }
  }
}

// Each one-letter part grows to four units, so 512 parts and 511 hyphens make 2,048 + 511 = 2,559.
TEST(FlexCall, ALongAnswerOfManyPartsIsMadeWhole) {
  // 512 one-letter parts: 1,023 units in, 2,559 out, more than the answer keeps in itself.
  std::u16string name = u"н";
  std::u16string expected = u"новi";
  for (int part = 1; part < 512; ++part) {
    name += u"-н";
    expected += u"-новi";
  }
  flex_answer answer;
  ASSERT_EQ(flex_call(find_declension, {units_of(name), units_of(u"Abl"), units_of(u"names"), 0, 1},
                      &answer),
            flex_outcome::declined);
  EXPECT_EQ(std::u16string(answer.units(), static_cast<std::size_t>(answer.count())), expected);
}

// The second call differs only in the small i of the case name, which shows that case names are
// matched exactly on this path too.
TEST(FlexCall, PatronymicsGoThroughTheirOwnEngineFunctionWithNoKind) {
  flex_answer answer;
  ASSERT_EQ(flex_call(find_patronymic_as_words,
                      {units_of(u"Иванович"), units_of(u"Ins"), no_units, 0, 0}, &answer),
            flex_outcome::declined);
  EXPECT_EQ(std::u16string(answer.units(), static_cast<std::size_t>(answer.count())),
            u"Ивановичем");
  EXPECT_EQ(flex_call(find_patronymic_as_words,
                      {units_of(u"Иванович"), units_of(u"ins"), no_units, 0, 0}, &answer),
            flex_outcome::as_passed);
}

// The lowest value is both the true result for -2147483648.0 and the mark of a number out of
// range, so the result alone does not tell them apart. 2147483647.9 still fits once truncated,
// while 2147483648.0 does not. 4294967297.0 would give 1 if it wrapped modulo 2^32.
TEST(Int32FromNumber, TruncatesTowardZeroAndGivesTheLowestValueOutsideTheRange) {
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  const struct {
    double number;
    int32_t integer;
  } rows[] = {
      {0.0, 0},
      {-0.0, 0},
      {1.9, 1},
      {-0.9, 0},
      {-1.5, -1},
      {2147483647.0, 2147483647},
      {2147483647.9, 2147483647},
      {2147483648.0, lowest},
      {-2147483648.0, lowest},
      {-2147483648.5, lowest},
      {-2147483649.0, lowest},
      {4294967297.0, lowest},
      {std::nan(""), lowest},
      {std::numeric_limits<double>::infinity(), lowest},
      {-std::numeric_limits<double>::infinity(), lowest},
  };
  for (const auto& row : rows) EXPECT_EQ(int32_from_number(row.number), row.integer) << row.number;
}

TEST(AsPassedUnits, CutsAtUPlus0000AndReplacesEachLoneSurrogate) {
  // In the row of two high surrogates and a low one, the first high has no low after it and is
  // replaced, while the other two form a pair and stay. In the last row the cut at U+0000 drops
  // the second lone surrogate. One literal is split because \xD800 followed by b would read as a
  // longer hex escape.
  const struct {
    std::u16string units;
    std::u16string expected;
    bool changed;
  } rows[] = {
      {u"Иван", u"Иван", false},
      {u"", u"", false},
      {u"Иван\xD83D\xDE00", u"Иван\xD83D\xDE00", false},
      {u"Иван\0Петров"s, u"Иван", true},
      {u"\0Иван"s, u"", true},
      {u"Иван\xD800", u"Иван\xFFFD", true},
      {u"\xDC00Иван", u"\xFFFDИван", true},
      {u"a\xD800"
       u"b\xDFFF",
       u"a\xFFFD"
       u"b\xFFFD",
       true},
      {u"\xD800\xD800\xDC00", u"\xFFFD\xD800\xDC00", true},
      {u"\xDC00\xD800", u"\xFFFD\xFFFD", true},
      {u"\xD800x\0y\xD800"s, u"\xFFFDx", true},
  };
  for (const auto& row : rows) {
    // The repair is made in place, so it works on a copy of the row's text.
    std::u16string units = row.units;
    const as_passed repaired = as_passed_units(units.data(), static_cast<int32_t>(units.size()));
    // The string keeps its old size after a cut; only the first `count` units are the result.
    EXPECT_EQ(units.substr(0, static_cast<std::size_t>(repaired.count)), row.expected);
    EXPECT_EQ(repaired.changed, row.changed);
  }
}

}  // namespace
}  // namespace nolva_flex::test
