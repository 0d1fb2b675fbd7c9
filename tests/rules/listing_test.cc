// Reading listings: what a sound listing gives, and the message each kind of fault stops the
// build with.
#include "rules/listing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/table_builder.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::rules {
namespace {

// Parses text as a declension listing. The name "x.txt" is never opened; it only appears in
// origins and fault messages.
std::vector<rule_entry> parse(const std::string& text) {
  std::istringstream in(text);
  return parse_listing(in, "x.txt");
}

// The message parse() throws, or "" when it does not throw.
std::string fault_of(const std::string& text) {
  // Only listing_error is caught, so an exception of another type still fails the test that calls
  // this.
  try {
    parse(text);
  } catch (const listing_error& e) {
    return e.what();
  }
  return "";
}

TEST(Listing, ReadsGroupsAndEntries) {
  const auto entries = parse(
      "# comment\n"
      "Strip 0; male: а, у, а, ом, овi; female: none\n"
      "(root), ^Лев\n"
      "\n"
      "Strip 3, hyphen only; male: none; female: none\n"
      "^Дин У, &#1240;л\r\n");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].suffix, "");
  EXPECT_FALSE(entries[0].anchored);
  ASSERT_TRUE(entries[0].male.has_value());
  // Index 4 is the last of the five endings, Abl.
  EXPECT_EQ(test::shown((*entries[0].male)[4]), test::shown(test::cp1251("овi")));
  EXPECT_FALSE(entries[0].female.has_value());
  EXPECT_EQ(entries[0].origin, "x.txt:3");
  EXPECT_TRUE(entries[1].anchored);
  EXPECT_EQ(test::shown(entries[1].suffix), test::shown(test::cp1251("Лев")));
  EXPECT_EQ(entries[2].strip, 3);
  EXPECT_TRUE(entries[2].hyphen_only);
  // A space inside a suffix is kept; only the one after the comma is dropped.
  EXPECT_EQ(test::shown(entries[2].suffix), test::shown(test::cp1251("Дин У")));
  // 1240 is the decimal number of Ә, which Windows-1251 lacks. Written as a reference it is
  // accepted, while the raw letter is a fault in the table of broken listings. The match also
  // shows that the carriage return is not part of the suffix.
  EXPECT_EQ(test::shown(entries[3].suffix), test::shown(test::cp1251("&#1240;л")));
  EXPECT_FALSE(entries[3].anchored);
  EXPECT_EQ(entries[3].origin, "x.txt:6");
}

TEST(Listing, ReadsALikeEntryAsItsSuffixMarked) {
  // The marker and the anchor combine, and the same suffix may follow unmarked: "й" stands here
  // both as a like entry and as a plain one.
  const auto entries =
      parse("Strip 1; male: я, ю, я, єм, євi; female: none\n(like й), (like ^Кий), й\n");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].like);
  EXPECT_EQ(test::shown(entries[0].suffix), test::shown(test::cp1251("й")));
  EXPECT_FALSE(entries[0].anchored);
  EXPECT_TRUE(entries[1].like);
  EXPECT_TRUE(entries[1].anchored);
  EXPECT_EQ(test::shown(entries[1].suffix), test::shown(test::cp1251("Кий")));
  EXPECT_FALSE(entries[2].like);
}

TEST(Listing, TakesEveryCharacterOfTheCodePage) {
  // The module's UTF-8 reader stops short of characters from U+0800 up; a listing does not.
  const auto entries = parse("Strip 0; male: №, —, €, ў, ї; female: none\nҐ\n");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].suffix, "\xA5");
  // Each character becomes one byte, whatever its length in UTF-8: the three bytes E2 82 AC of €
  // become 0x88.
  EXPECT_EQ(*entries[0].male, (endings_row{"\xB9", "\x97", "\x88", "\xA2", "\xBF"}));
}

// `message` is a part of the expected text, not always the whole of it, so several rows give only
// its beginning.
struct broken_listing {
  const char* text;
  const char* message;
};

const char* const good_header = "Strip 1; male: ы, е, у, ой, е; female: none\n";

// Each row should fail for one reason. Strip counts are compared with Windows-1251 bytes, so "ова"
// has 3 although it takes 6 in UTF-8. The positions of bad UTF-8 are counted in the source bytes
// instead: after the two bytes of "а", the wrong one is byte 3. A group without suffixes is
// reported at its own header, even when the next header is what ends it.
const broken_listing broken_listings[] = {
    {"Strip; male: none; female: none\nа\n",
     "x.txt:1: expected a header 'Strip N[, hyphen only]; male: 5 endings or none; female: 5 "
     "endings or none'"},
    {"\nstrip 1; male: none; female: none\nа\n", "x.txt:2: expected a header"},
    {"Strip 1, hyphen; male: none; female: none\nа\n", "x.txt:1: expected a header"},
    {"Strip 1; male: none\nа\n", "x.txt:1: expected a header"},
    {"Strip 1; male: ы, е, у, ой; female: none\nа\n",
     "x.txt:1: male endings: 4 given, 5 needed (Gen, Dat, Acc, Ins, Abl) or none"},
    {"Strip 1; male: none; female: ы, е, у, ой, е, е\nа\n",
     "x.txt:1: female endings: 6 given, 5 needed"},
    {"Strip 1; male: ы, , у, ой, е; female: none\nа\n",
     "x.txt:1: male endings: an ending is empty"},
    {"Strip 1; male: ы, е, у, ой, е; female: none\n\nStrip 2; male: none; female: none\nа\n",
     "x.txt:1: the group has no line of suffixes"},
    {"Strip 1; male: ы, е, у, ой, е; female: none\n", "x.txt:1: the group has no line of suffixes"},
    {"Strip 4; male: none; female: none\nова, ^Лев\n",
     "x.txt:2: strip 4 is longer than the suffix 'ова' (3 bytes)"},
    {"Strip 1; male: none; female: none\nов,ев\n", "x.txt:2: suffix 'ов,ев' contains a comma"},
    {"Strip 1; male: none; female: none\n^Аль-Фараби\n",
     "x.txt:2: suffix '^Аль-Фараби' contains a hyphen"},
    {"Strip 0; male: none; female: none\nа, , о\n", "x.txt:2: empty suffix"},
    {"Strip 0; male: none; female: none\n^\n", "x.txt:2: empty suffix"},
    {"Strip 0; male: none; female: none\nа^б\n", "x.txt:2: suffix 'а^б': ^ stands only first"},
    {"Strip 0; male: none; female: none\nова \n", "x.txt:2: suffix 'ова ' begins or ends"},
    {"Strip 1; male: none; female: none\n^Әл\n",
     "x.txt:2: '\xD3\x98л' has the character '\xD3\x98', which Windows-1251 lacks"},
    {"Strip 1; male: ы, е, у, ой, ☺; female: none\nа\n",
     "x.txt:1: '☺' has the character '☺', which Windows-1251 lacks"},
    {"Strip 1; male: none; female: none\nа😀\n",
     "x.txt:2: 'а😀' has the character '😀', which Windows-1251 lacks"},
    {"Strip 2; male: а, у, а, ом, е; female: none\n(root)\n",
     "x.txt:2: strip 2 is longer than the suffix '(root)' (0 bytes)"},
    {"Strip 1; male: none; female: none\n\xD0\n", "x.txt:2: '\xD0' is not valid UTF-8 (byte 1)"},
    {"Strip 1; male: none; female: none\nа\xC0\x80\n",
     "x.txt:2: 'а\xC0\x80' is not valid UTF-8 (byte 3)"},
    {"Strip 99999; male: none; female: none\nа\n", "x.txt:1: strip count too large"},
};

TEST(Listing, FaultsNameTheFileLineAndFault) {
  for (const broken_listing& b : broken_listings) {
    const std::string message = fault_of(b.text);
    // An empty message, meaning that nothing was thrown, fails here too, because no expected text
    // is empty.
    EXPECT_NE(message.find(b.message), std::string::npos)
        << "listing:\n"
        << b.text << "gave: " << message << "\nwanted: " << b.message;
  }
}

TEST(Listing, VocativeListingsGiveOneEndingPerSex) {
  std::istringstream in("Strip 1; male: о; female: о\nа\n");
  const auto entries = parse_listing(in, "v.txt", vocative_cases);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(*entries[0].male, (endings_row{"\xEE"}));
  EXPECT_EQ(*entries[0].female, (endings_row{"\xEE"}));

  // fault_of reads with the declension's five cases, so the vocative needs its own version.
  const auto fault_in_vocative = [](const char* text) {
    std::istringstream listing(text);
    try {
      parse_listing(listing, "v.txt", vocative_cases);
    } catch (const listing_error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // The count and the case names in the message follow the cases passed in: 1 and Voc here, 5 and
  // Gen to Abl for a declension.
  EXPECT_EQ(fault_in_vocative("Strip 1; male: о, о; female: none\nа\n"),
            "v.txt:1: male endings: 2 given, 1 needed (Voc) or none");
  EXPECT_NE(fault_in_vocative("Strip 1; male: ы, е, у, ой, е; female: none\nа\n")
                .find("5 given, 1 needed (Voc)"),
            std::string::npos);
  EXPECT_NE(fault_in_vocative("Strip; male: о; female: none\nа\n")
                .find("male: 1 ending or none; female: 1 ending or none"),
            std::string::npos);
  // A declension listing refuses a vocative header.
  EXPECT_NE(fault_of("Strip 1; male: о; female: none\nа\n").find("1 given, 5 needed"),
            std::string::npos);
}

TEST(Listing, NulByteIsAFault) {
  // The NUL is added as a std::string of its own, since a NUL within a char literal would end the
  // text there.
  const std::string text = std::string(good_header) + "а" + std::string(1, '\0') + "б\n";
  EXPECT_NE(fault_of(text).find("x.txt:2: "), std::string::npos);
}

TEST(Listing, UnreadableFileIsAFault) {
  EXPECT_THROW(read_listing("/nonexistent/listing.txt"), listing_error);
}

// The file name goes into the listing and into the origin of every entry, so a build fault can
// point to its source line.
listing parsed(const std::string& text, const char* file) {
  std::istringstream in(text);
  return {file, parse_listing(in, file)};
}

// The smallest listing the builder accepts. Used for the surnames, it leaves the first names as
// the only possible source of a fault.
const char* const root_only = "Strip 0; male: а, у, а, ом, е; female: none\n(root)\n";

// The message build_table throws for these first names and the root-only surnames, or "".
std::string build_fault_of(const std::string& names_text) {
  try {
    // First names come before surnames in the list.
    build_table({parsed(names_text, "n.txt"), parsed(root_only, "s.txt")});
  } catch (const listing_error& e) {
    return e.what();
  }
  return "";
}

TEST(TableBuilder, SuffixListedTwiceIsAFault) {
  EXPECT_EQ(build_fault_of("Strip 0; male: а, у, а, ом, е; female: none\n(root), ^Лев\n"
                           "Strip 1; male: none; female: none\nе, ^Лев\n"),
            "n.txt:4: the suffix '^Лев' is listed twice (first at n.txt:2)");
}

TEST(TableBuilder, SameSuffixInBothKindsIsNoDuplicate) {
  // The same text serves as both listings: duplicates are looked for within one kind, as each has
  // its own trie.
  const char* text = "Strip 0; male: а, у, а, ом, е; female: none\n(root), ^Лев\n";
  EXPECT_NO_THROW(build_table({parsed(text, "n.txt"), parsed(text, "s.txt")}));
}

TEST(TableBuilder, ListingWithoutRootIsAFault) {
  // The fault names only the file, because a missing entry has no line to point to.
  EXPECT_EQ(build_fault_of("Strip 1; male: none; female: none\nе\n"),
            "n.txt: no (root) entry, which every word part needs");
}

}  // namespace
}  // namespace nolva_flex::rules
