// Requests that decline_words refuses come back as an unchanged copy with the flag untouched; the
// length limit sits exactly at max_name_len bytes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "engine/nolva_flex.h"
#include "tests/engine/decline_test_util.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

struct refused_request {
  const char* what;
  const char* case_name;
  const char* kind;
  int32_t lang;
};

// Each row spoils one argument and keeps the other two acceptable, so a failing row points to a
// single check.
const refused_request refused_requests[] = {
    {"case in small letters", "gen", "names", 0},
    {"case in capitals", "GEN", "names", 0},
    {"unknown case", "Nom", "names", 0},
    {"empty case", "", "names", 0},
    {"case with a trailing blank", "Gen ", "names", 0},
    {"kind with a capital", "Gen", "Names", 0},
    {"empty kind", "Gen", "", 1},
    {"singular kind", "Gen", "surname", 1},
    {"the patronymics, which have tables of their own", "Gen", "patronymics", 0},
    {"language 2", "Gen", "names", 2},
    {"language -1", "Gen", "names", -1},
    {"language INT32_MIN", "Gen", "names", INT32_MIN},
};

TEST(DeclineWordsRefusal, UnknownCaseKindOrLanguageGivesTheNameUnchanged) {
  for (const refused_request& r : refused_requests) {
    // With Gen, names and language 0 this name becomes Ивана, so a row let through by mistake can
    // show in the text as well as in the flag.
    const declension got = decline("Иван", r.case_name, 0, r.kind, r.lang);
    EXPECT_EQ(shown(got.text), shown(cp1251("Иван"))) << r.what;
    EXPECT_EQ(got.declined, untouched_flag) << r.what;
  }
}

TEST(DeclineWordsRefusal, RefusedCopyEndsAtTheFirstNul) {
  const std::string name = cp1251("Ив") + std::string(1, '\0') + cp1251("ан");
  // Language 7 forces the refusal. The length passed is 5, with the NUL counted, yet only the two
  // bytes before it come back as text.
  const declension got = decline_cp1251(name, "Gen", 0, "names", 7);
  EXPECT_EQ(shown(got.text), shown(cp1251("Ив")));
  EXPECT_EQ(got.declined, untouched_flag);
}

TEST(DeclineWordsRefusal, LengthLimitIsInclusive) {
  // б...ба: a part that ends in а, whose longest listed suffix is а.
  const std::string b(static_cast<size_t>(max_name_len), cp1251("б")[0]);
  // Gives length - 1 times б and then а; the length in bytes is exact because each letter is one
  // byte in Windows-1251.
  const auto name_of_length = [&](int32_t length) {
    return b.substr(0, static_cast<size_t>(length - 1)) + cp1251("а");
  };
  const declension declined = decline_cp1251(name_of_length(max_name_len), "Gen", 0, "names", 0);
  // The final а gives way to ы, so the result is as long as the name: max_name_len - 1 times б,
  // then ы.
  EXPECT_EQ(declined.text, b.substr(1) + cp1251("ы"));
  EXPECT_EQ(declined.declined, 1);

  const std::string over_limit = b + cp1251("а");
  const declension refused = decline_cp1251(over_limit, "Gen", 0, "names", 0);
  EXPECT_EQ(refused.text, over_limit);
  EXPECT_EQ(refused.declined, untouched_flag);
}

TEST(DeclineWordsRefusal, NegativeLengthIsNoRefusal) {
  // The limit is compared as a signed number: a negative length declines the empty name.
  for (int32_t length : {-1, INT32_MIN}) {
    // The sentinel separates the outcomes: a refusal would leave it in place, while declining the
    // empty name writes 0.
    int32_t declined = untouched_flag;
    // Called directly, since decline_cp1251 derives the length from the string and leaves no way
    // to choose it.
    char* result = decline_words("\xC8\xE2\xE0\xED", length, "Gen", 0, "names", 0, &declined);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "") << length;
    EXPECT_EQ(declined, 0) << length;
    std::free(result);
  }
}

TEST(DeclinePatronymicRefusal, UnknownCaseOrLanguageOrTooLongGivesTheNameUnchanged) {
  const struct {
    const char* what;
    const char* case_name;
    int32_t lang;
  } requests[] = {
      {"case in small letters", "gen", 0},
      {"empty case", "", 1},
      {"language 2", "Gen", 2},
      {"language -1", "Gen", -1},
  };
  for (const auto& r : requests) {
    const declension got = decline_patronymic_utf8("Иванович", r.case_name, 0, r.lang);
    EXPECT_EQ(shown(got.text), shown(cp1251("Иванович"))) << r.what;
    EXPECT_EQ(got.declined, untouched_flag) << r.what;
  }
  // x...xич of exactly max_name_len bytes is declined; one more x and it is refused.
  const std::string x(static_cast<size_t>(max_name_len) - 2, 'x');
  // ич takes two bytes after conversion, though four in UTF-8, so max_name_len - 2 times x fills
  // the limit exactly.
  const declension at_limit = decline_patronymic_utf8(x + "ич", "Gen", 0, 0);
  EXPECT_EQ(at_limit.declined, 1);
  EXPECT_EQ(at_limit.text, x + cp1251("ича"));
  EXPECT_EQ(decline_patronymic_utf8("x" + x + "ич", "Gen", 0, 0).declined, untouched_flag);
}

// An empty name is a valid request with nothing to decline: the flag goes from -7 to 0, where a
// refusal would have kept -7.
TEST(DeclinePatronymicRefusal, EmptyNameClearsTheFlag) {
  const declension got = decline_patronymic_utf8("", "Gen", 0, 1);
  EXPECT_EQ(got.text, "");
  EXPECT_EQ(got.declined, 0);
}

}  // namespace
}  // namespace nolva_flex::test
