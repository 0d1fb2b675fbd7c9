#include "engine/nolva_flex.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/trie_walk.h"

namespace nolva_flex {

const char* const case_names[case_count] = {"Gen", "Dat", "Acc", "Ins", "Abl"};

namespace {

// WebAssembly without the atomics feature runs one thread and has no thread-local storage.
#if defined(__wasm__) && !defined(__wasm_atomics__)
#define NOLVA_FLEX_PER_THREAD
#else
#define NOLVA_FLEX_PER_THREAD thread_local
#endif

// Every result is assembled here before it is copied out; each thread has its own, so calls on
// different threads never share it. The output never exceeds the name's 1,024 bytes + 7 bytes of
// ending for each of at most 512 non-empty parts + the terminator, so it always fits.
NOLVA_FLEX_PER_THREAD char flex_buffer[flex_buffer_size];

// A broken table invariant or an output position outside flex_buffer: report and stop, since
// going on would read or write outside the tables or the buffer.
[[noreturn]] void fail_check(const char* expression, const char* file, int line) {
  const char* slash = std::strrchr(file, '/');
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n", slash ? slash + 1 : file, line, expression);
  std::abort();
}

#define NOLVA_FLEX_ASSERT(expression) \
  ((expression) ? void(0) : fail_check(#expression, __FILE__, __LINE__))

char* copy_text(const char* text) {
  const size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

// Exact comparison of NUL-terminated texts. Up to seven run on every call, on texts of a few
// bytes, where a call of strcmp for each cost more than the comparisons (decline_words_bench).
inline bool same_text(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (*a != *b) return false;
    if (*a == '\0') return true;
  }
}

int32_t root_for_kind(const lang_table& lang, const char* kind) {
  if (same_text(kind, "names")) return lang.names_root;
  if (same_text(kind, "surnames")) return lang.surnames_root;
  return -1;
}

int32_t case_index(const char* case_name) {
  for (int32_t ca = 0; ca < case_count; ++ca) {
    if (same_text(case_name, case_names[ca])) return ca;
  }
  return -1;
}

bool is_ending_letter(const lang_table& lang, unsigned char byte) {
  return byte != 0 && std::strchr(lang.ending_letters, byte) != nullptr;
}

// The child of node `n` through `symbol`, or -1: a scan of up to four edges, a binary search of
// wider nodes, whose steps are chosen without branches since the symbols read are unpredictable.
inline int32_t child_of(const trie_node& n, const trie_edge* edges, uint32_t symbol) {
  int32_t lo = n.edge_begin;
  int32_t hi = n.edge_end;
  if (hi - lo <= 4) {
    for (; lo < hi; ++lo) {
      if (edges[lo].symbol == symbol) return edges[lo].target;
    }
    return -1;
  }
  while (hi - lo > 1) {
    const int32_t mid = lo + (hi - lo) / 2;
    const bool above = edges[mid].symbol > symbol;
    hi = above ? mid : hi;
    lo = above ? lo : mid;
  }
  return edges[lo].symbol == symbol ? edges[lo].target : -1;
}

inline int32_t deepest_applicable_node(const lang_table& lang, int32_t root,
                                       const unsigned char* part, int32_t part_len,
                                       bool hyphen_follows) {
  const trie_node* const nodes = lang.nodes;
  const trie_edge* const edges = lang.edges;
  int32_t chosen = -1;
  int32_t tt = root;
  for (int32_t k = part_len;; --k) {
    NOLVA_FLEX_ASSERT(tt >= 0);
    const trie_node& node = nodes[tt];
    if (node.strip_len >= 0 && (node.hyphen_only == 0 || hyphen_follows)) chosen = tt;
    if (k < 0) break;  // the start symbol has been read
    const uint32_t symbol = k > 0 ? part[k - 1] : 0;
    tt = child_of(node, edges, symbol);
    if (tt == -1) break;
  }
  return chosen;
}

}  // namespace

namespace detail {

int32_t find_child(const lang_table& lang, int32_t node, uint32_t symbol) {
  return child_of(lang.nodes[node], lang.edges, symbol);
}

int32_t choose_node(const lang_table& lang, int32_t root, const unsigned char* part,
                    int32_t part_len, bool hyphen_follows) {
  return deepest_applicable_node(lang, root, part, part_len, hyphen_follows);
}

part_change change_for_part(const lang_table& lang, int32_t root, int32_t ca, bool female,
                            const unsigned char* part, int32_t part_len, bool hyphen_follows) {
  const part_change unchanged{part_len, nullptr};
  if (part_len == 0 || !is_ending_letter(lang, part[part_len - 1])) return unchanged;
  const int32_t chosen = deepest_applicable_node(lang, root, part, part_len, hyphen_follows);
  if (chosen < 0) return unchanged;
  const trie_node& node = lang.nodes[chosen];
  const int32_t rule = female ? node.female_rule : node.male_rule;
  if (rule < 0) return unchanged;
  const char* ending = lang.endings[rule * lang.cases_num + ca];
  if (ending == nullptr) return unchanged;
  return {part_len > node.strip_len ? part_len - node.strip_len : 0, ending};
}

}  // namespace detail

namespace {

void put_byte(int32_t& pos, char byte) {
  NOLVA_FLEX_ASSERT(pos >= 0 && pos < flex_buffer_size);
  flex_buffer[pos++] = byte;
}

// Declines every hyphen-separated part into flex_buffer and terminates it. Returns the output
// position: every byte written, with each part's hyphen or terminator.
int32_t decline_parts(const lang_table& lang, int32_t root, int32_t ca, bool female,
                      const unsigned char* name, int32_t name_len) {
  int32_t pos = 0;
  bool terminated = false;
  for (int32_t i = 0; i < name_len;) {
    const auto* hyphen = static_cast<const unsigned char*>(
        std::memchr(name + i, '-', static_cast<size_t>(name_len - i)));
    const int32_t j = hyphen ? static_cast<int32_t>(hyphen - name) : name_len;
    const detail::part_change change =
        detail::change_for_part(lang, root, ca, female, name + i, j - i, hyphen != nullptr);
    std::memcpy(flex_buffer + pos, name + i, static_cast<size_t>(change.keep));
    pos += change.keep;
    if (change.ending != nullptr) {
      const size_t ending_len = std::strlen(change.ending);
      std::memcpy(flex_buffer + pos, change.ending, ending_len);
      pos += static_cast<int32_t>(ending_len);
    }
    put_byte(pos, hyphen ? '-' : '\0');
    terminated = hyphen == nullptr;
    i = j + 1;
  }
  if (!terminated) {  // an empty name, or one that ends with a hyphen
    int32_t end = pos;
    put_byte(end, '\0');
  }
  return pos;
}

}  // namespace

namespace {

// The table of language `lang` in `tables`, or null for a language that has none.
const lang_table* table_of(const lang_table* const* tables, int32_t lang) {
  const auto lang_index = static_cast<uint32_t>(lang);
  return lang_index < lang_count ? tables[lang_index] : nullptr;
}

// Declines with the trie at `root` of `table`, once the name's length, the language and the kind
// have been accepted: refuses an unknown case name, else sets *declined.
char* decline_with(const lang_table& table, int32_t root, const char* name, int32_t name_len,
                   const char* case_name, int32_t sex, int32_t* declined) {
  const int32_t ca = case_index(case_name);
  if (ca < 0 || ca >= table.cases_num) return copy_text(name);
  NOLVA_FLEX_ASSERT(ca >= 0 && ca < table.cases_num);

  const int32_t pos = decline_parts(table, root, ca, sex == 1,
                                    reinterpret_cast<const unsigned char*>(name), name_len);
  *declined = pos > 0 ? 1 : 0;
  return copy_text(flex_buffer);
}

}  // namespace

char* decline_words(const char* name, int32_t name_len, const char* case_name, int32_t sex,
                    const char* kind, int32_t lang, int32_t* declined) {
  if (name_len > max_name_len) return copy_text(name);
  const lang_table* cur_lang = table_of(langs, lang);
  if (cur_lang == nullptr) return copy_text(name);
  const int32_t root = root_for_kind(*cur_lang, kind);
  if (root < 0) return copy_text(name);
  return decline_with(*cur_lang, root, name, name_len, case_name, sex, declined);
}

char* decline_patronymic(const char* name, int32_t name_len, const char* case_name, int32_t sex,
                         int32_t lang, int32_t* declined) {
  if (name_len > max_name_len) return copy_text(name);
  const lang_table* patronymics = table_of(patronymic_langs, lang);
  if (patronymics == nullptr) return copy_text(name);
  return decline_with(*patronymics, patronymics->names_root, name, name_len, case_name, sex,
                      declined);
}

}  // namespace nolva_flex
