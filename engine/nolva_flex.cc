// decline_words and its lower-level steps: the keywords, the parts of the name and the result.
// The walk of one part is in trie_walk.h.
#include "engine/nolva_flex.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/trie_walk.h"

namespace nolva_flex {

constexpr const char* case_names[case_count] = {"Gen", "Dat", "Acc", "Ins", "Abl"};

namespace {

// WebAssembly without the atomics feature runs one thread and has no thread-local storage.
#if defined(__wasm__) && !defined(__wasm_atomics__)
#define NOLVA_FLEX_PER_THREAD
#else
#define NOLVA_FLEX_PER_THREAD thread_local
#endif

// Every hyphenated result is assembled here before it is copied out; each thread has its own, so
// calls on different threads never share it. The output never exceeds
// declined_capacity(max_name_len) bytes, so it always fits.
NOLVA_FLEX_PER_THREAD char flex_buffer[flex_buffer_size];
static_assert(declined_capacity(max_name_len) <= flex_buffer_size);

// The keyword tests below are chosen so that a request of any kind or case takes the same
// branches: requests come in any mix, and a mispredicted branch costs more than the tests.

// The first four bytes of a text as one number, reading no byte past its terminator; 0 when the
// text is shorter than three bytes.
constexpr uint32_t first_four_bytes(const char* text) {
  const auto byte = [text](int i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
  };
  if (byte(0) == 0 || byte(1) == 0 || byte(2) == 0) return 0;
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

constexpr std::array<uint32_t, case_count> case_keys = [] {
  std::array<uint32_t, case_count> keys{};
  for (size_t ca = 0; ca < keys.size(); ++ca) keys[ca] = first_four_bytes(case_names[ca]);
  return keys;
}();

// The case names differ in their second letter, so that byte picks the one candidate. (Two
// case names with the same second letter would stop the build here.)
constexpr std::array<int8_t, 256> case_by_second_byte = [] {
  std::array<int8_t, 256> cases{};
  for (int8_t& ca : cases) ca = -1;
  for (int8_t ca = 0; ca < case_count; ++ca) {
    int8_t& slot = cases[static_cast<unsigned char>(case_names[ca][1])];
    slot = slot < 0 ? ca : throw "two case names share their second letter";
  }
  return cases;
}();

// The column of a case name: every case name has three letters, so its four bytes with the
// terminator identify it.
int32_t case_index(const char* case_name) {
  const uint32_t key = first_four_bytes(case_name);
  const int32_t ca = case_by_second_byte[(key >> 8) & 0xFFu];
  return ca >= 0 && key == case_keys[static_cast<size_t>(ca)] ? ca : -1;
}

// The root for a kind. "surnames" is "sur" followed by "names".
int32_t root_for_kind(const lang_table& lang, const char* kind) {
  constexpr uint32_t name = first_four_bytes("name");
  const uint32_t head = first_four_bytes(kind);
  const bool surname = (head & 0xFFFFFFu) == (first_four_bytes("sur") & 0xFFFFFFu);
  const char* names = kind + 3 * int{surname};
  // Each byte is read only when those before it are letters of the kind.
  if (head == 0 || first_four_bytes(names) != name || names[4] != 's' || names[5] != '\0') {
    return -1;
  }
  return surname ? lang.surnames_root : lang.names_root;
}

// Whether `byte` is among the name's bytes: eight at a time, the last eight overlapping those
// before, or for a name of four to seven bytes its first four and last four as one word, so that
// a name of ordinary length takes one or two steps and no loop over its bytes.
bool has_byte(const char* name, int32_t name_len, uint32_t byte) {
  const auto word_at = [name](int32_t at, auto word) {
    std::memcpy(&word, name + at, sizeof word);
    return word;
  };
  const auto in_word = [byte](uint64_t word) { return detail::lowest_byte_equal(word, byte) < 8; };
  if (name_len >= 8) {
    for (int32_t i = 0; i + 8 < name_len; i += 8) {
      if (in_word(word_at(i, uint64_t{0}))) return true;
    }
    return in_word(word_at(name_len - 8, uint64_t{0}));
  }
  if (name_len >= 4) {
    return in_word(word_at(0, uint32_t{0}) | uint64_t{word_at(name_len - 4, uint32_t{0})} << 32);
  }
  for (int32_t i = 0; i < name_len; ++i) {
    if (static_cast<unsigned char>(name[i]) == byte) return true;
  }
  return false;
}

char* copy_bytes(const char* bytes, size_t len) {
  auto* copy = static_cast<char*>(std::malloc(len + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, bytes, len);
  copy[len] = '\0';
  return copy;
}

char* copy_text(const char* text) { return copy_bytes(text, std::strlen(text)); }

// The ending of a change in the units of the output: Windows-1251 bytes or UTF-16 units.
const char* ending_in(const walk_table& walk, int32_t ending, const char* /*out*/) {
  return walk.source->endings[ending];
}
const char16_t* ending_in(const walk_table& walk, int32_t ending, const char16_t* /*out*/) {
  return ending_units_of(walk, ending);
}

// The length of what a part turns into.
int32_t changed_length(const walk_table& walk, const part_change& change) {
  return change.keep + (change.ending < 0 ? 0 : walk.ending_lengths[change.ending]);
}

// Writes what a part turns into at `out`, its kept units copied from `part`, and returns the end
// of what it wrote.
template <typename Unit>
Unit* put_change(const walk_table& walk, const Unit* part, const part_change& change, Unit* out) {
  std::memcpy(out, part, static_cast<size_t>(change.keep) * sizeof(Unit));
  out += change.keep;
  if (change.ending < 0) return out;
  const int32_t ending_len = walk.ending_lengths[change.ending];
  std::memcpy(out, ending_in(walk, change.ending, out),
              static_cast<size_t>(ending_len) * sizeof(Unit));
  return out + ending_len;
}

part_change part_change_of(const declension& d, const unsigned char* part, int32_t part_len,
                           bool hyphen_follows) {
  return detail::part_change_of(*d.walk, d.root, d.case_index, d.female, part, part_len,
                                hyphen_follows, d.under);
}

// Every part of `name` declined at `out`, which receives the units of `units` (one per byte of
// the name) for the bytes kept; returns the end of what was written, without a terminator.
template <typename Unit>
Unit* put_parts(const declension& d, const unsigned char* name, const Unit* units, int32_t name_len,
                bool hyphen, Unit* out) {
  if (!hyphen) return put_change(*d.walk, units, part_change_of(d, name, name_len, false), out);
  int32_t start = 0;
  for (int32_t i = 0; i < name_len; ++i) {
    if (name[i] != '-') continue;
    out = put_change(*d.walk, units + start, part_change_of(d, name + start, i - start, true), out);
    *out++ = '-';
    start = i + 1;
  }
  // A name that ends with a hyphen has no last part.
  if (start == name_len) return out;
  return put_change(*d.walk, units + start,
                    part_change_of(d, name + start, name_len - start, false), out);
}

// The single part of a name without hyphens, into a block of exactly its size.
char* decline_one_part(const declension& d, const unsigned char* name, int32_t name_len) {
  const part_change change = part_change_of(d, name, name_len, false);
  auto* out =
      static_cast<char*>(std::malloc(static_cast<size_t>(changed_length(*d.walk, change)) + 1));
  if (out == nullptr) return nullptr;
  *put_change(*d.walk, reinterpret_cast<const char*>(name), change, out) = '\0';
  return out;
}

// The walk of language `lang` in `walks`, or null for a language that has none.
const walk_table* walk_of(const walk_table* const* walks, int32_t lang) {
  const auto lang_index = static_cast<uint32_t>(lang);
  return lang_index < lang_count ? walks[lang_index] : nullptr;
}

// The declension with the trie at `root` of `walk`, once the language and the kind have been
// accepted: false for an unknown case name.
bool find_case(const walk_table& walk, int32_t root, const char* case_name, int32_t sex,
               declension* out) {
  const int32_t ca = case_index(case_name);
  if (ca < 0 || ca >= walk.source->cases_num) return false;
  *out = {&walk, root, ca, sex == 1, nullptr};
  return true;
}

// What decline_words and decline_patronymic return for a request that is not refused.
char* decline_accepted(const declension& d, const char* name, int32_t name_len, int32_t* declined) {
  const int32_t len = name_len > 0 ? name_len : 0;  // a negative length declines the empty name
  *declined = len > 0 ? 1 : 0;
  if (!has_byte(name, len, '-')) {
    return decline_one_part(d, reinterpret_cast<const unsigned char*>(name), len);
  }
  return copy_bytes(flex_buffer, static_cast<size_t>(decline_into(d, name, len, flex_buffer)));
}

}  // namespace

bool find_declension(const char* case_name, int32_t sex, const char* kind, int32_t lang,
                     declension* out) {
  const walk_table* walk = walk_of(walk_tables, lang);
  if (walk == nullptr) return false;
  const int32_t root = root_for_kind(*walk->source, kind);
  return root >= 0 && find_case(*walk, root, case_name, sex, out);
}

bool find_patronymic_declension(const char* case_name, int32_t sex, int32_t lang, declension* out) {
  const walk_table* walk = walk_of(patronymic_walk_tables, lang);
  return walk != nullptr && find_case(*walk, walk->source->names_root, case_name, sex, out);
}

declension with_mends(const declension& d, int32_t lang) {
  return {mended_walk_tables[lang], d.root, d.case_index, d.female, d.walk};
}

bool find_vocative_declension(int32_t sex, const char* kind, int32_t lang, declension* out) {
  const bool patronymic = std::strcmp(kind, "patronymics") == 0;
  const walk_table* walk =
      walk_of(patronymic ? vocative_patronymic_walk_tables : vocative_walk_tables, lang);
  if (walk == nullptr) return false;
  const int32_t root = patronymic ? walk->source->names_root : root_for_kind(*walk->source, kind);
  if (root < 0) return false;
  *out = {walk, root, 0, sex == 1, nullptr};
  return true;
}

int32_t decline_into(const declension& d, const char* name, int32_t name_len, char* out) {
  char* end = put_parts(d, reinterpret_cast<const unsigned char*>(name), name, name_len,
                        has_byte(name, name_len, '-'), out);
  *end = '\0';
  // A NUL kept from the name ends the text early.
  if (has_byte(name, name_len, 0)) return static_cast<int32_t>(std::strlen(out));
  return static_cast<int32_t>(end - out);
}

int32_t decline_into_utf16(const declension& d, const char* name, const char16_t* name_units,
                           int32_t name_len, char16_t* out) {
  const bool hyphen = has_byte(name, name_len, '-');
  return static_cast<int32_t>(put_parts(d, reinterpret_cast<const unsigned char*>(name), name_units,
                                        name_len, hyphen, out) -
                              out);
}

part_change part_change_of(const declension& d, const char* part, int32_t part_len) {
  return part_change_of(d, reinterpret_cast<const unsigned char*>(part), part_len, false);
}

int32_t put_change(const declension& d, const char16_t* part_units, const part_change& change,
                   char16_t* out) {
  return static_cast<int32_t>(put_change(*d.walk, part_units, change, out) - out);
}

char* decline_words(const char* name, int32_t name_len, const char* case_name, int32_t sex,
                    const char* kind, int32_t lang, int32_t* declined) {
  declension d{};
  if (name_len > max_name_len || !find_declension(case_name, sex, kind, lang, &d)) {
    return copy_text(name);
  }
  return decline_accepted(d, name, name_len, declined);
}

char* decline_patronymic(const char* name, int32_t name_len, const char* case_name, int32_t sex,
                         int32_t lang, int32_t* declined) {
  declension d{};
  if (name_len > max_name_len || !find_patronymic_declension(case_name, sex, lang, &d)) {
    return copy_text(name);
  }
  return decline_accepted(d, name, name_len, declined);
}

}  // namespace nolva_flex
