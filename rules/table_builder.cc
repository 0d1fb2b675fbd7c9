/*
 * Each listing of suffix rules is first grown into a trie of drafts by add_listing; build then
 * renumbers the drafts into the flat node, edge and row arrays of a built_table. Suffixes are
 * stored from their last byte to their first, so a lookup starts at the end of a word. build_table
 * and build_overlay share build and differ in whether a root must have an entry and in which rows
 * the numbering continues from. Mends holding (like X) entries must pass through expanded_mends
 * first, because add_listing rejects them.
 */
#include "rules/table_builder.h"

#include <algorithm>
#include <map>

#include "encoding/cp1251.h"

namespace nolva_flex::rules {
namespace {

// Children are indices into the vector of drafts, not pointers, so they stay good as the vector
// grows. The entry is borrowed from the caller's listing; null marks a node at which no entry
// ends.
struct draft_node {
  std::map<uint32_t, size_t> children;  // ordered by unsigned symbol, as the edges must be
  const rule_entry* entry = nullptr;
};

// The trie path of an entry: its bytes from the last to the first, then the start symbol 0 when
// the suffix is anchored.
std::vector<uint32_t> path_of(const rule_entry& entry) {
  // For the suffix "ab" the path is 98, 97, and for the anchored one 98, 97, 0. An empty,
  // unanchored suffix gives an empty path, which is the root itself.
  std::vector<uint32_t> path;
  for (auto it = entry.suffix.rbegin(); it != entry.suffix.rend(); ++it) {
    // Where char is signed, the byte 0xE0 would widen to 0xFFFFFFE0 without this cast, and the
    // checker accepts only symbols up to 0xFF.
    path.push_back(static_cast<unsigned char>(*it));
  }
  if (entry.anchored) path.push_back(0);
  return path;
}

std::string shown_suffix(const rule_entry& entry) {
  if (entry.suffix.empty() && !entry.anchored) return "(root)";
  return (entry.anchored ? "^" : "") + cp1251_to_utf8(entry.suffix);
}

// A root without an entry is an internal node: an overlay's roots leave the part to the table
// under them.
enum class root_entry { required, optional };

void add_listing(std::vector<draft_node>& drafts, size_t root, const listing& source,
                 root_entry root_rule) {
  for (const rule_entry& entry : source.entries) {
    if (entry.like) {
      throw listing_error(entry.origin + ": (like " + shown_suffix(entry) +
                          ") stands only in mends, which expanded_mends expands");
    }
    size_t at = root;
    for (uint32_t symbol : path_of(entry)) {
      // drafts.size() is the index that the emplace_back below gives a new draft. When the symbol
      // already has a child, emplace changes nothing and the walk follows that child, so suffixes
      // with a common ending share nodes.
      auto [child, created] = drafts[at].children.emplace(symbol, drafts.size());
      if (created) drafts.emplace_back();
      at = child->second;
    }
    // Equal suffixes with equal anchoring end at the same draft, so a filled entry means a
    // duplicate. This catches a second (root) entry too.
    if (const rule_entry* first = drafts[at].entry) {
      throw listing_error(entry.origin + ": the suffix '" + shown_suffix(entry) +
                          "' is listed twice (first at " + first->origin + ")");
    }
    drafts[at].entry = &entry;
  }
  if (root_rule == root_entry::required && drafts[root].entry == nullptr) {
    throw listing_error(source.file + ": no (root) entry, which every word part needs");
  }
}

int32_t row_for(const std::optional<endings_row>& endings, std::map<endings_row, int32_t>& index,
                std::vector<endings_row>& rows) {
  // No endings become -1, which the checker accepts as a rule without a row. Otherwise equal
  // endings share one row: with three rows stored, unseen endings get number 3 and are appended,
  // while known ones keep their old number.
  if (!endings) return -1;
  auto [it, created] = index.emplace(*endings, static_cast<int32_t>(rows.size()));
  if (created) rows.push_back(*endings);
  return it->second;
}

// The tables of build_table and build_overlay, with rows numbered after `seed_rows`.
built_table build(const std::vector<listing>& kinds, root_entry root_rule,
                  const std::vector<endings_row>& seed_rows, const listing_cases& cases) {
  // The first drafts are the roots, one per listing, so that draft and final node numbers agree
  // for them; add_listing appends all others behind.
  std::vector<draft_node> drafts(kinds.size());
  for (size_t root = 0; root < kinds.size(); ++root) {
    add_listing(drafts, root, kinds[root], root_rule);
  }

  // Breadth-first numbering from the roots.
  built_table table;
  table.roots = static_cast<int32_t>(kinds.size());
  table.cases_num = static_cast<int32_t>(cases.count);
  // order[i] is the draft that becomes node i. The vector serves as both the queue of the
  // breadth-first pass and the new numbering.
  std::vector<size_t> order(kinds.size());
  for (size_t root = 0; root < kinds.size(); ++root) order[root] = root;
  table.nodes.resize(drafts.size());
  table.rows = seed_rows;
  std::map<endings_row, int32_t> row_index;
  // Seed rows enter the index as well, so an entry whose endings match a seed row reuses its
  // number instead of adding a row.
  for (size_t row = 0; row < seed_rows.size(); ++row) {
    row_index.emplace(seed_rows[row], static_cast<int32_t>(row));
  }
  for (size_t at = 0; at < order.size(); ++at) {
    const draft_node& draft = drafts[order[at]];
    trie_node& node = table.nodes[at];
    node.edge_begin = static_cast<int32_t>(table.edges.size());
    for (const auto& [symbol, child] : draft.children) {
      // The size of order before the push is the child's final number. With two roots, the first
      // having two children and the second one, the children become nodes 2, 3 and 4, and the edge
      // ranges are 0..2 and 2..3.
      table.edges.push_back({symbol, static_cast<int32_t>(order.size())});
      order.push_back(child);
    }
    node.edge_end = static_cast<int32_t>(table.edges.size());
    if (const rule_entry* entry = draft.entry) {
      node.strip_len = static_cast<int16_t>(entry->strip);
      node.hyphen_only = entry->hyphen_only ? 1 : 0;
      node.male_rule = row_for(entry->male, row_index, table.rows);
      node.female_rule = row_for(entry->female, row_index, table.rows);
    } else {
      // strip_len -1 marks an internal node. Its zero rules do not mean row 0, so strip_len has to
      // be read before them; the checker insists on these exact values.
      node.strip_len = -1;
      node.hyphen_only = 0;
      node.male_rule = 0;
      node.female_rule = 0;
    }
  }
  return table;
}

bool same_path(const rule_entry& a, const rule_entry& b) {
  return a.anchored == b.anchored && a.suffix == b.suffix;
}

// Compares only what the entries do to a word: suffix, anchor, origin and the like flag are left
// out.
bool same_rule(const rule_entry& a, const rule_entry& b) {
  return a.strip == b.strip && a.hyphen_only == b.hyphen_only && a.male == b.male &&
         a.female == b.female;
}

}  // namespace

built_table build_table(const std::vector<listing>& kinds, const listing_cases& cases) {
  return build(kinds, root_entry::required, {}, cases);
}

built_table build_overlay(const std::vector<listing>& mends, const built_table& under) {
  return build(mends, root_entry::optional, under.rows, declension_cases);
}

listing expanded_mends(const listing& base, const listing& mends) {
  // True when the mends give this suffix a rule outright. Such a mend takes precedence over an
  // expansion, and skipping the entry below keeps the suffix from being listed twice.
  const auto listed = [&mends](const rule_entry& entry) {
    return std::any_of(mends.entries.begin(), mends.entries.end(),
                       [&entry](const rule_entry& m) { return !m.like && same_path(m, entry); });
  };
  listing expanded{mends.file, {}};
  for (const rule_entry& mend : mends.entries) {
    if (!mend.like) {
      expanded.entries.push_back(mend);
      continue;
    }
    const auto model = std::find_if(base.entries.begin(), base.entries.end(),
                                    [&mend](const rule_entry& e) { return same_path(e, mend); });
    if (model == base.entries.end()) {
      throw listing_error(mend.origin + ": (like " + shown_suffix(mend) + ") names no entry of " +
                          base.file);
    }
    // The model matches its own rule, so X itself is among the expanded suffixes unless the mends
    // list it.
    for (const rule_entry& entry : base.entries) {
      if (!same_rule(entry, *model) || listed(entry)) continue;
      if (static_cast<size_t>(mend.strip) > entry.suffix.size()) {
        throw listing_error(mend.origin + ": strip " + std::to_string(mend.strip) +
                            " is longer than the suffix '" + shown_suffix(entry) + "' of " +
                            entry.origin);
      }
      // The copy keeps the strip, endings and origin of the mend, so later errors point at the
      // (like X) line; only the path comes from the base entry.
      rule_entry alike = mend;
      alike.suffix = entry.suffix;
      alike.anchored = entry.anchored;
      alike.like = false;
      expanded.entries.push_back(std::move(alike));
    }
  }
  return expanded;
}

listing mended_listing(const listing& base, const listing& mends) {
  listing mended{base.file, {}};
  // Base entries without a mend keep their order, and all mends follow. With a and b in the base
  // and b and c in the mends, the result is a, then the mended b, then c.
  for (const rule_entry& entry : base.entries) {
    const auto mend = std::find_if(mends.entries.begin(), mends.entries.end(),
                                   [&entry](const rule_entry& m) { return same_path(m, entry); });
    if (mend != mends.entries.end() && same_rule(*mend, entry)) {
      throw listing_error(mend->origin + ": the suffix '" + shown_suffix(*mend) +
                          "' mends nothing: " + entry.origin + " gives the same");
    }
    if (mend == mends.entries.end()) mended.entries.push_back(entry);
  }
  mended.entries.insert(mended.entries.end(), mends.entries.begin(), mends.entries.end());
  return mended;
}

lang_table built_table::view(const char* ending_letters,
                             std::vector<const char*>& endings_storage) const {
  // The matrix is flat: with five cases, ending 1 of row 2 is at 2 * 5 + 1 = 11. The pointers lead
  // into the strings of `rows`, so changing the rows afterwards invalidates the view.
  endings_storage.clear();
  for (const endings_row& row : rows) {
    for (const std::string& ending : row) endings_storage.push_back(ending.c_str());
  }
  return lang_table{ending_letters,
                    0,
                    roots > 1 ? 1 : -1,
                    cases_num,
                    edges.data(),
                    endings_storage.data(),
                    nodes.data(),
                    static_cast<int32_t>(nodes.size()),
                    static_cast<int32_t>(edges.size()),
                    static_cast<int32_t>(rows.size())};
}

}  // namespace nolva_flex::rules
