/*
 * Declines a name by cutting it at its hyphens and looking up each part in a trie from its last
 * byte to its first. The deepest node that applies says how many bytes to strip and which endings
 * row to use; the case picks the column. The three public functions differ in the tables, root and
 * column they choose, then share decline_in_column. A refused request gives back the name
 * unchanged up to its first NUL.
 */
#include "tests/reference/reference_decline.h"

#include <cstring>

namespace nolva_flex::reference {
namespace {

constexpr int32_t longest_name = 1024;

int32_t index_of(const char* text, const char* const* list, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (std::strcmp(text, list[i]) == 0) return i;
  }
  return -1;
}

// The deepest applicable terminal node: the part's bytes from the last to the first, then the
// start symbol 0.
int32_t deepest_rule(const lang_table& lang, int32_t root, const std::string& part,
                     bool hyphen_follows) {
  int32_t chosen = -1;
  int32_t node = root;
  // For a part of 3 bytes, k runs from 4 to 0: 4, 3 and 2 follow part[2], part[1] and part[0], 1
  // follows the start symbol, and 0 only tests the last node. The break at 0 comes before --k
  // could wrap the unsigned counter.
  for (size_t k = part.size() + 1; node >= 0; --k) {
    const trie_node& n = lang.nodes[node];
    if (n.strip_len >= 0 && (n.hyphen_only == 0 || hyphen_follows)) chosen = node;
    if (k == 0) break;
    node = child_by_scan(lang, node, k > 1 ? static_cast<unsigned char>(part[k - 2]) : 0u);
  }
  return chosen;
}

std::string declined_part(const lang_table& lang, int32_t root, int32_t ca, bool female,
                          const std::string& part, bool hyphen_follows) {
  if (part.empty()) return part;
  const char last = part.back();
  // strchr also finds the terminator of its list, so a NUL byte has to be ruled out first.
  if (last == '\0' || std::strchr(lang.ending_letters, last) == nullptr) return part;
  const int32_t chosen = deepest_rule(lang, root, part, hyphen_follows);
  if (chosen < 0) return part;
  const trie_node& node = lang.nodes[chosen];
  const int32_t rule = female ? node.female_rule : node.male_rule;
  if (rule < 0) return part;
  const char* ending = lang.endings[rule * lang.cases_num + ca];
  if (ending == nullptr) return part;
  const size_t strip = static_cast<size_t>(node.strip_len);
  // A strip count longer than the part removes all of it, without wrapping the unsigned
  // difference.
  return part.substr(0, part.size() > strip ? part.size() - strip : 0) + ending;
}

std::string up_to_nul(const std::string& text) { return text.substr(0, text.find('\0')); }

// The table of language `lang` in `tables`, or null.
const lang_table* table_of(const lang_table* const* tables, int32_t lang) {
  return lang >= 0 && static_cast<uint32_t>(lang) < lang_count ? tables[lang] : nullptr;
}

result decline_in_column(const lang_table& lang, int32_t root, const std::string& name, int32_t ca,
                         int32_t sex) {
  std::string out;
  // Every hyphen is copied, so empty parts survive: "a-" gives the part "a" and its hyphen, then
  // start equals the size and the loop ends.
  for (size_t start = 0; start < name.size();) {
    const size_t hyphen = name.find('-', start);
    const size_t end = hyphen == std::string::npos ? name.size() : hyphen;
    out += declined_part(lang, root, ca, sex == 1, name.substr(start, end - start),
                         hyphen != std::string::npos);
    if (hyphen != std::string::npos) out += '-';
    start = end + 1;
  }
  return {false, up_to_nul(out)};
}

result decline_with(const lang_table& lang, int32_t root, const std::string& name,
                    const char* case_name, int32_t sex) {
  // An unknown case refuses the request before any part is declined.
  const int32_t ca = index_of(case_name, case_names, case_count);
  if (ca < 0) return {true, up_to_nul(name)};
  return decline_in_column(lang, root, name, ca, sex);
}

}  // namespace

int32_t child_by_scan(const lang_table& lang, int32_t node, uint32_t symbol) {
  const trie_node& n = lang.nodes[node];
  for (int32_t e = n.edge_begin; e < n.edge_end; ++e) {
    if (lang.edges[e].symbol == symbol) return lang.edges[e].target;
  }
  return -1;
}

result decline(const std::string& name, const char* case_name, int32_t sex, const char* kind,
               int32_t lang_index) {
  const result refused{true, up_to_nul(name)};
  const lang_table* lang = table_of(langs, lang_index);
  const char* const kinds[] = {"names", "surnames"};
  const int32_t kind_index = index_of(kind, kinds, 2);
  if (name.size() > longest_name || lang == nullptr || kind_index < 0) return refused;
  return decline_with(*lang, kind_index == 0 ? lang->names_root : lang->surnames_root, name,
                      case_name, sex);
}

result decline_patronymic(const std::string& name, const char* case_name, int32_t sex,
                          int32_t lang_index) {
  const lang_table* lang = table_of(patronymic_langs, lang_index);
  if (name.size() > longest_name || lang == nullptr) return {true, up_to_nul(name)};
  return decline_with(*lang, lang->names_root, name, case_name, sex);
}

result decline_vocative(const std::string& name, int32_t sex, const char* kind,
                        int32_t lang_index) {
  const char* const kinds[] = {"names", "surnames", "patronymics"};
  const int32_t kind_index = index_of(kind, kinds, 3);
  // An unknown kind (-1) also picks vocative_langs here, but the check below refuses it before the
  // table is used.
  const lang_table* lang =
      table_of(kind_index == 2 ? vocative_patronymic_langs : vocative_langs, lang_index);
  if (name.size() > longest_name || lang == nullptr || kind_index < 0) {
    return {true, up_to_nul(name)};
  }
  const int32_t root = kind_index == 1 ? lang->surnames_root : lang->names_root;
  // The vocative takes no case name and reads column 0.
  return decline_in_column(*lang, root, name, 0, sex);
}

}  // namespace nolva_flex::reference
