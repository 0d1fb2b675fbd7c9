// The rule tables that the declension routine walks.
//
// Format. Each language has one lang_table: a byte-wise suffix trie with two roots, node 0 for
// first names ("names") and node 1 for surnames ("surnames"), and a matrix of ending strings. A
// word part is looked up backwards: from the root of its kind, one edge per byte from the part's
// last byte to its first, and then one more edge through the start symbol 0, which only an
// anchored suffix (^Лев) has. All text is Windows-1251.
//
// A node with strip_len >= 0 is terminal: it is one rule entry. Its rule cuts strip_len bytes from
// the end of the part and appends the ending of row male_rule (every sex code but 1) or
// female_rule (sex code 1) in the column of the case. A rule of -1 leaves the part unchanged; a
// terminal node with -1 for both sexes is a blocker, which stops a shallower rule on the same path
// from applying. A node with hyphen_only 1 applies only to a part that a hyphen follows. An
// internal node has strip_len -1, hyphen_only 0 and 0 in both rule fields.
//
// A node's children are edges[edge_begin .. edge_end - 1], sorted strictly ascending by symbol
// (the byte taken unsigned). Every node but the roots is the target of exactly one edge, children
// come after their parents, and the edge ranges lie in the order of their nodes. A node reached
// through the start symbol has no children; every node without children is terminal.
//
// The endings matrix is row after row of cases_num pointers: the ending of row r in case ca is
// endings[r * cases_num + ca]. Rows with the same five endings are stored once and shared.
//
// The tables are generated at build time from the listings in rules/ and are constant. A
// patronymic table has the same format with one trie.
#ifndef NOLVA_FLEX_ENGINE_TABLES_H
#define NOLVA_FLEX_ENGINE_TABLES_H

#include <cstdint>

namespace nolva_flex {

struct trie_node {
  int16_t strip_len;     // bytes to cut for a terminal node; -1 for an internal node
  uint16_t hyphen_only;  // 1: applies only to a part followed by a hyphen
  int32_t male_rule;     // endings row for every sex code but 1, or -1
  int32_t female_rule;   // endings row for sex code 1, or -1
  int32_t edge_begin;    // first child edge
  int32_t edge_end;      // one past the last child edge
};

struct trie_edge {
  uint32_t symbol;  // Windows-1251 byte, or 0 for the start of the word part
  int32_t target;   // child node
};

struct lang_table {
  const char* ending_letters;  // a part is looked up only if its last byte is one of these
  int32_t names_root;          // root node of the first-name trie; negative: no rules
  int32_t surnames_root;       // root node of the surname trie; negative: no rules
  int32_t cases_num;           // columns of the endings matrix
  const trie_edge* edges;
  const char* const* endings;  // endings_rows * cases_num entries
  const trie_node* nodes;
  // Sizes of the three arrays, for code that walks the whole table.
  int32_t nodes_num;
  int32_t edges_num;
  int32_t endings_rows;
};

// Case names in the order of the endings columns: "Gen", "Dat", "Acc", "Ins", "Abl".
constexpr int32_t case_count = 5;
extern const char* const case_names[case_count];

// The generated tables, indexed by language (0 Russian, 1 Ukrainian: the order of
// rules/languages.txt). langs holds the tables of first names and surnames that decline_words
// walks, patronymic_langs the tables of decline_patronymic, whose one trie starts at names_root
// (their surnames_root is -1).
extern const uint32_t lang_count;
extern const lang_table* const langs[];
extern const lang_table* const patronymic_langs[];

// The vocative, a case of its own: tables of the same two shapes with one column, the vocative's
// ending, for find_vocative_declension. Null for a language without the vocative (Russian, which
// addresses people in the nominative).
constexpr int32_t vocative_case_count = 1;
extern const lang_table* const vocative_langs[];
extern const lang_table* const vocative_patronymic_langs[];

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENGINE_TABLES_H
