// A plain declension straight over the rule tables of engine/tables.h: a scan of each node's
// edges, one part after another, the result built as a string. It leaves out every structure
// that the library derives from the tables, so that tests and fuzz targets can check the
// library's routine against it.
#ifndef NOLVA_FLEX_TESTS_REFERENCE_REFERENCE_DECLINE_H
#define NOLVA_FLEX_TESTS_REFERENCE_REFERENCE_DECLINE_H

#include <cstdint>
#include <string>

#include "engine/tables.h"

namespace nolva_flex::reference {

// The child of `node` through `symbol`, found by scanning the node's edges, or -1.
int32_t child_by_scan(const lang_table& lang, int32_t node, uint32_t symbol);

struct result {
  bool refused;      // the request is refused and the name comes back up to its first NUL
  std::string text;  // Windows-1251, up to the first NUL
};

// What decline_words answers for `name` (all of its bytes) and the keywords, sex and language.
result decline(const std::string& name, const char* case_name, int32_t sex, const char* kind,
               int32_t lang);

// What decline_patronymic answers.
result decline_patronymic(const std::string& name, const char* case_name, int32_t sex,
                          int32_t lang);

// What decline_into answers with the declension of find_vocative_declension for the kind
// ("names", "surnames" or "patronymics"), or refused when it finds none.
result decline_vocative(const std::string& name, int32_t sex, const char* kind, int32_t lang);

}  // namespace nolva_flex::reference

#endif  // NOLVA_FLEX_TESTS_REFERENCE_REFERENCE_DECLINE_H
