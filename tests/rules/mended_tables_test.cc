// The mends' overlay compiled into the library: it holds exactly the mends, its roots leave every
// part to the tables under it, and a declension with it and the tables under it gives what the
// table of the mended listings gives, built here from the listings by the generator's own steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nolva_flex.h"
#include "rules/table_builder.h"
#include "rules/walk_builder.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

// Indexed by the language number, in step with langs and mended_walk_tables, so the order here
// must follow theirs and there must be an entry for each number below lang_count.
const char* const prefixes[] = {"ru", "uk"};
// Each string serves twice: as the part of a listing's file name after the prefix, as in
// "ru_names.txt", and as the kind passed to find_declension.
const char* const kinds[] = {"names", "surnames"};

rules::listing listing_of(const std::string& file) {
  const std::string path = std::string(NOLVA_FLEX_RULES_DIR) + "/" + file;
  return {path, rules::read_listing(path)};
}

// The mends of a language's listing of `kind`, each (like X) expanded, as the generator reads them.
rules::listing mends_of(const char* prefix, const char* kind) {
  const std::string file = std::string(prefix) + "_" + kind;
  return rules::expanded_mends(listing_of(file + ".txt"), listing_of(file + "_mends.txt"));
}

// A table and its walk, built as the generator builds them, for a declension of its own.
struct built_walk_table {
  // Each initializer reads the members before it: source is a view of table, walk is built from
  // source, and view is given source's address. An object is therefore used where it was built and
  // not copied, since a copy's view would have been made for the first object's source.
  explicit built_walk_table(const std::vector<rules::listing>& listings, const char* letters)
      : table(rules::build_table(listings)),
        source(table.view(letters, endings)),
        walk(rules::build_walk(source)),
        view(walk.view(&source)) {}

  // Members are initialized in the order declared here, not in the order of the constructor's
  // list, so this order must stay as it is.
  rules::built_table table;
  std::vector<const char*> endings;
  lang_table source;
  rules::built_walk walk;
  walk_table view;
};

// Words that reach every entry of `entries` as a whole part, as the first part before a hyphen
// and as the last after one.
std::vector<std::string> words_of(const std::vector<rules::rule_entry>& entries) {
  // The stems end in different letters, р and л, so that a suffix is met after more than one
  // letter.
  const std::vector<std::string> stems = {cp1251("Бор"), cp1251("Ковал"), cp1251("Мил")};
  std::vector<std::string> words;
  for (const rules::rule_entry& entry : entries) {
    // An anchored suffix has to be the whole part, so it gets no stem and gives 3 words in the
    // end; any other gives 3 parts and so 9 words. The empty suffix of a root leaves the bare
    // stems: "Бор", "Бор-Бор", "Мил-Бор".
    const std::vector<std::string> parts =
        entry.anchored ? std::vector<std::string>{entry.suffix}
                       : std::vector<std::string>{stems[0] + entry.suffix, stems[1] + entry.suffix,
                                                  stems[2] + entry.suffix};
    for (const std::string& part : parts) {
      words.push_back(part);
      words.push_back(part + "-" + stems[0]);
      words.push_back(stems[2] + "-" + part);
    }
  }
  return words;
}

std::string declined(const declension& d, const std::string& name) {
  // The buffer gets its full capacity before decline_into writes to it; the count that call
  // returns then cuts off the unused tail.
  std::string out(static_cast<size_t>(declined_capacity(static_cast<int32_t>(name.size()))), '\0');
  out.resize(static_cast<size_t>(
      decline_into(d, name.data(), static_cast<int32_t>(name.size()), out.data())));
  return out;
}

TEST(MendedTables, HoldExactlyTheMendsOverRootsWithoutRules) {
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    const lang_table& overlay = *mended_walk_tables[lang]->source;
    EXPECT_EQ(overlay.ending_letters, langs[lang]->ending_letters);
    for (int32_t root : {overlay.names_root, overlay.surnames_root}) {
      // A strip_len below 0 marks a node that is no terminal. This is the reverse of a full table
      // of two kinds, whose roots must be terminal with strip_len 0.
      EXPECT_LT(overlay.nodes[root].strip_len, 0) << "language " << lang;
    }
    // Both kinds are summed because their tries share one array of nodes, which the count below
    // goes through as a whole.
    int32_t mends = 0;
    for (int32_t kind = 0; kind < 2; ++kind) {
      mends += static_cast<int32_t>(mends_of(prefixes[lang], kinds[kind]).entries.size());
    }
    int32_t terminals = 0;
    // Each terminal adds 1, so a mend lost or a rule too many shows in the sum. What the rules say
    // is left to the next test.
    for (int32_t n = 0; n < overlay.nodes_num; ++n) terminals += overlay.nodes[n].strip_len >= 0;
    EXPECT_EQ(terminals, mends) << "language " << lang;
  }
}

TEST(MendedTables, DeclineAsTheTableOfTheMendedListings) {
  for (uint32_t lang = 0; lang < lang_count; ++lang) {
    std::vector<rules::listing> mended_listings;
    std::vector<rules::rule_entry> entries;
    for (const char* kind : kinds) {
      const std::string file = std::string(prefixes[lang]) + "_" + kind;
      const rules::listing base = listing_of(file + ".txt");
      const rules::listing mends = mends_of(prefixes[lang], kind);
      mended_listings.push_back(rules::mended_listing(base, mends));
      // Words are made from the entries of the base and of the mends alike, so they reach suffixes
      // that a mend replaces, adds or leaves alone. A suffix found in both only repeats its words.
      entries.insert(entries.end(), base.entries.begin(), base.entries.end());
      entries.insert(entries.end(), mends.entries.begin(), mends.entries.end());
    }
    const built_walk_table expected(mended_listings, langs[lang]->ending_letters);
    const std::vector<std::string> words = words_of(entries);
    // Counts the answers that the mends change. Were there none, the comparison below would hold
    // even if with_mends did nothing, so the test asks for at least one in each language.
    int32_t differ_from_flex = 0;
    for (const char* kind : kinds) {
      for (int32_t ca = 0; ca < case_count; ++ca) {
        for (const bool female : {false, true}) {
          declension d{};
          ASSERT_TRUE(find_declension(case_names[ca], female ? 1 : 0, kind,
                                      static_cast<int32_t>(lang), &d));
          const declension with_mended = with_mends(d, static_cast<int32_t>(lang));
          // The root found in the library's table is used here as an index into the table built
          // above, so both must number the roots of names and surnames alike. The declension
          // points into expected, which has to outlive it.
          const declension of_mended_listings{&expected.view, d.root, ca, female, nullptr};
          for (const std::string& word : words) {
            const std::string answer = declined(with_mended, word);
            // Compared in the form shown gives, so that a failure tells Latin and Cyrillic letters
            // apart. The assertion ends the test at the first difference, as one wrong rule could
            // fail a great many words.
            ASSERT_EQ(shown(answer), shown(declined(of_mended_listings, word)))
                << shown(word) << ", " << kind << ", language " << lang << ", case " << ca
                << ", female " << female;
            differ_from_flex += answer != declined(d, word);
          }
        }
      }
    }
    EXPECT_GT(differ_from_flex, 0) << "language " << lang;
  }
}

// An entry is known by its suffix together with its anchoring. The mend of plain "a" takes the
// place of the base's entry, at index 1, while the anchored "a" has no counterpart in the base and
// is appended, which makes 3 entries.
TEST(MendedListing, ReplacesTheEntryOfASuffixAndRefusesAMendThatChangesNothing) {
  rules::rule_entry a{"a",          false,   1, false, rules::endings_row{"b", "c", "d", "e", "f"},
                      std::nullopt, "base:2"};
  rules::rule_entry root{
      "", false, 0, false, rules::endings_row{"u", "v", "w", "x", "y"}, std::nullopt, "base:1"};
  rules::rule_entry mend = a;
  // Only the strip differs, 0 for 1, with the endings kept: that is change enough for a mend to be
  // accepted.
  mend.strip = 0;
  mend.origin = "mends:1";
  rules::rule_entry added = a;
  added.anchored = true;
  const rules::listing mended =
      rules::mended_listing({"base", {root, a}}, {"mends", {mend, added}});
  ASSERT_EQ(mended.entries.size(), 3u);
  EXPECT_EQ(mended.entries[0].origin, "base:1");
  EXPECT_EQ(mended.entries[1].origin, "mends:1");
  EXPECT_TRUE(mended.entries[2].anchored);
  // Here the mend is the base's own entry, so it would change nothing and is refused.
  EXPECT_THROW(rules::mended_listing({"base", {root, a}}, {"mends", {a}}), rules::listing_error);
}

TEST(ExpandedMends, ALikeMendTakesEveryEntryDeclinedAsItsSuffixButTheMendedOnes) {
  const rules::endings_row soft{"b", "c", "d", "e", "f"};
  const rules::rule_entry root{
      "", false, 0, false, rules::endings_row{"u", "v", "w", "x", "y"}, std::nullopt, "base:1"};
  const rules::rule_entry a{"a", false, 1, false, soft, std::nullopt, "base:2"};
  // Declined as "a" is, with the same strip and endings, so the like mend reaches it; its own
  // suffix and anchoring must survive the expansion.
  rules::rule_entry named = a;
  named.suffix = "ka";
  named.anchored = true;
  // Also declined as "a" is, but it has a mend of its own below, which must win.
  rules::rule_entry listed = a;
  listed.suffix = "ma";
  // Shares the endings of "a" but strips 0 letters, so it is not declined alike and must stay out.
  rules::rule_entry other = a;
  other.suffix = "o";
  other.strip = 0;
  const rules::listing base{"base", {root, a, named, listed, other}};

  rules::rule_entry like = a;
  like.male = rules::endings_row{"b", "c", "d", "e", "g"};
  like.like = true;
  like.origin = "mends:1";
  // Listed after the like mend, so its precedence cannot come from being read first.
  rules::rule_entry own = listed;
  own.male = rules::endings_row{"h", "c", "d", "e", "f"};
  own.origin = "mends:2";
  const rules::listing expanded = rules::expanded_mends(base, {"mends", {like, own}});

  // The like mend becomes two entries, "a" and "ka", in the base's order, and the mend of "ma"
  // follows; "o" and the root bring none.
  ASSERT_EQ(expanded.entries.size(), 3u);
  for (size_t i : {0u, 1u}) {
    EXPECT_FALSE(expanded.entries[i].like);
    EXPECT_EQ(expanded.entries[i].male, like.male);
    EXPECT_EQ(expanded.entries[i].origin, "mends:1");
  }
  EXPECT_EQ(expanded.entries[0].suffix, "a");
  EXPECT_FALSE(expanded.entries[0].anchored);
  EXPECT_EQ(expanded.entries[1].suffix, "ka");
  EXPECT_TRUE(expanded.entries[1].anchored);
  EXPECT_EQ(expanded.entries[2].origin, "mends:2");

  // The base has no entry "z" whose declension could be looked for.
  rules::rule_entry unknown = like;
  unknown.suffix = "z";
  EXPECT_THROW(rules::expanded_mends(base, {"mends", {unknown}}), rules::listing_error);
  // Stripping 2 letters is more than the suffix "a" has.
  rules::rule_entry too_long = like;
  too_long.strip = 2;
  EXPECT_THROW(rules::expanded_mends(base, {"mends", {too_long}}), rules::listing_error);
  // A like mend has to be expanded first: build_table refuses one that is still marked.
  EXPECT_THROW(rules::build_table({{"mends", {root, like}}}), rules::listing_error);
}

}  // namespace
}  // namespace nolva_flex::test
