// Declension of Russian and Ukrainian first names and surnames, over Windows-1251 text.
#ifndef NOLVA_FLEX_ENGINE_NOLVA_FLEX_H
#define NOLVA_FLEX_ENGINE_NOLVA_FLEX_H

#include <cstdint>

#include "engine/tables.h"
#include "engine/walk_table.h"

namespace nolva_flex {

// Longest name, in bytes, that decline_words declines.
constexpr int32_t max_name_len = 1024;

// Size of the buffer, one per thread, in which decline_words assembles its output.
constexpr int32_t flex_buffer_size = 65536;

// Puts `name` (Windows-1251, name_len bytes followed by a NUL) into the case `case_name` ("Gen",
// "Dat", "Acc", "Ins" or "Abl") for the sex code `sex` (1 female, anything else male), the word
// kind `kind` ("names" or "surnames") and the language `lang` (0 Russian, 1 Ukrainian). Each
// hyphen-separated part is declined on its own.
//
// Returns a new NUL-terminated Windows-1251 text from malloc, which the caller frees, or null when
// that allocation fails.
// - A refused request (name over max_name_len bytes, unknown language, kind or case name, all
//   compared exactly) returns an unchanged copy of the name and leaves *declined as it was.
// - Otherwise *declined is set to 1 for a name of at least one byte, whether or not a rule
//   changed it, and to 0 for the empty name.
//
// Safe to call from several threads at once: each thread assembles its results in a buffer of
// its own.
char* decline_words(const char* name, int32_t name_len, const char* case_name, int32_t sex,
                    const char* kind, int32_t lang, int32_t* declined);

// Puts the patronymic `name` into a case, exactly as decline_words declines a first name but with
// the patronymic tables of the language, which no `kind` of decline_words reaches. A refused
// request (name over max_name_len bytes, unknown language or case name) returns an unchanged copy
// and leaves *declined as it was. Safe from several threads at once, as decline_words is.
char* decline_patronymic(const char* name, int32_t name_len, const char* case_name, int32_t sex,
                         int32_t lang, int32_t* declined);

// The lower-level steps of decline_words, for callers that bring their own buffer.

// A request that is not refused: the language's walk, the root of the kind, the case column
// and the sex. A declension with the mends (mended_walk_tables) has the overlay as its walk and
// the table under it as `under`; flex's has no `under`.
struct declension {
  const walk_table* walk;
  int32_t root;
  int32_t case_index;
  bool female;
  const walk_table* under;
};

// Whether decline_words would decline with these keywords, sex and language rather than refuse
// (the name's length aside); if so, *out is set to the declension it would use.
bool find_declension(const char* case_name, int32_t sex, const char* kind, int32_t lang,
                     declension* out);

// The same for decline_patronymic.
bool find_patronymic_declension(const char* case_name, int32_t sex, int32_t lang, declension* out);

// The declension `d` of first names or surnames that find_declension found for language `lang`,
// with the mends' overlay over its tables (mended_walk_tables), as the people API declines.
declension with_mends(const declension& d, int32_t lang);

// The vocative of a first name or surname (`kind` "names" or "surnames") or of a patronymic
// ("patronymics") in the language `lang`, from the vocative tables; false for a language without
// them or another kind. decline_into then gives the vocative as decline_words gives a case.
bool find_vocative_declension(int32_t sex, const char* kind, int32_t lang, declension* out);

// Bytes that decline_into may write for a name of name_len bytes, the terminator included.
constexpr int32_t declined_capacity(int32_t name_len) {
  return name_len + max_ending_len * ((name_len + 1) / 2) + 1;
}

// Writes what decline_words returns for `name` (name_len bytes, 0 to max_name_len; no NUL needed
// after them) into `out`, which holds declined_capacity(name_len) bytes, and returns its length
// without the terminator. Only `out` is written.
int32_t decline_into(const declension& d, const char* name, int32_t name_len, char* out);

// decline_into for a host that holds the name as UTF-16: `name_units` has one unit for each byte
// of `name`, which holds no NUL byte. Writes the answer's UTF-16 units into `out`, which holds
// declined_capacity(name_len) of them, and returns their count; no terminator. They are
// decline_into's text with each kept byte of the name replaced by its unit in name_units and each
// byte of an ending by its UTF-16 unit.
int32_t decline_into_utf16(const declension& d, const char* name, const char16_t* name_units,
                           int32_t name_len, char16_t* out);

// The change by which decline_into declines `part` (part_len bytes, 0 to max_name_len, with no
// hyphen and no NUL among them), a name of a single part. A host that holds the name can so make
// the answer from the name itself.
part_change part_change_of(const declension& d, const char* part, int32_t part_len);

// Writes the UTF-16 answer of `change` (part_change_of) into `out`, which holds change.keep +
// max_ending_len units: the first change.keep units of `part_units`, then the ending. Returns
// the count of units written; no terminator.
int32_t put_change(const declension& d, const char16_t* part_units, const part_change& change,
                   char16_t* out);

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENGINE_NOLVA_FLEX_H
