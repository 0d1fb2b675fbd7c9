// A lang_table in few bytes, for a build that ships its tables over a network (the WebAssembly
// module of the browser entry): the trie's shape and rules in columns of small numbers, from
// which the lang_table and its walk structures are made once, at start-up, in memory.
//
// The trie is numbered breadth first (rules/table_builder.h), so its edges need no targets (edge
// e leads to node e + roots) and its nodes no edge ranges (each node's edges follow those of the
// node before it): a node keeps its child count and whether it is terminal, in one byte, and an
// edge its symbol. Only a terminal node has a rule, whose four fields follow those of the terminal
// node before it; an internal node's are those of every internal node (engine/tables.h).
#ifndef NOLVA_FLEX_RULES_COMPACT_TABLE_H
#define NOLVA_FLEX_RULES_COMPACT_TABLE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "engine/walk_table.h"
#include "rules/walk_builder.h"

namespace nolva_flex::rules {

// A node's byte: its child count, with terminal_node set for a terminal node.
constexpr uint8_t terminal_node = 0x80;
// The fields of a terminal node's rule, in their order in terminal_rules.
constexpr int32_t rule_fields = 4;  // strip_len, hyphen_only, male_rule, female_rule

struct compact_table {
  const char* ending_letters;
  int32_t names_root;
  int32_t surnames_root;
  int32_t cases_num;
  const char* const* endings;  // endings_rows * cases_num, as in lang_table
  int32_t nodes_num;
  int32_t edges_num;
  int32_t endings_rows;
  int32_t walk_endings_rows;     // rows that the walk's ending arrays cover, endings_rows or more
  const uint8_t* nodes;          // one per node: its child count | terminal_node
  const uint8_t* symbols;        // one per edge
  const int8_t* terminal_rules;  // rule_fields per terminal node, in the order of the nodes
};

// The columns of a compact_table, made by the generator.
struct packed_table {
  std::vector<uint8_t> nodes;
  std::vector<uint8_t> symbols;
  std::vector<int8_t> terminal_rules;

  // A compact_table over these columns and the scalars and endings of `source`, its walk's
  // ending arrays covering `walk_endings_rows` rows of the endings.
  compact_table view(const lang_table& source, int32_t walk_endings_rows) const;
};

// The columns of a table that build_walk accepts. Throws listing_error when a field does not fit
// its column, or an internal node's fields are not those that its unpacking gives it.
packed_table pack_table(const lang_table& table);

// Writes the columns as constant arrays <name>_nodes, <name>_symbols and <name>_terminal_rules,
// and the constant compact_table <name>_compact over them, the endings <endings> and the letters
// <letters>, for the inside of an unnamed namespace of nolva_flex.
void write_packed_table(std::ostream& out, const std::string& name, const std::string& letters,
                        const std::string& endings, const lang_table& table,
                        int32_t walk_endings_rows, const packed_table& packed);

// The lang_table and the walk structures of a compact_table, made when it is constructed
// (rules/compact_table.cc, which throws nothing). Neither copied nor moved: table and walk point
// into it.
class unpacked_table {
 public:
  explicit unpacked_table(const compact_table& compact);
  unpacked_table(const unpacked_table&) = delete;
  unpacked_table& operator=(const unpacked_table&) = delete;

  const lang_table& table() const { return table_; }
  const walk_table& walk() const { return walk_; }

 private:
  std::vector<trie_node> nodes_;
  std::vector<trie_edge> edges_;
  lang_table table_{};
  built_walk built_;
  walk_table walk_{};
};

}  // namespace nolva_flex::rules

#endif  // NOLVA_FLEX_RULES_COMPACT_TABLE_H
