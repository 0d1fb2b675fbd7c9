// The C library's iconv as an independent reference for the Windows-1251 code page.
#ifndef NOLVA_FLEX_TESTS_REFERENCE_ICONV_REFERENCE_H
#define NOLVA_FLEX_TESTS_REFERENCE_ICONV_REFERENCE_H

#include <optional>
#include <string>

namespace nolva_flex::test {

// Whether iconv can convert from the encoding `from` to `to` (a C library may lack CP1251).
bool iconv_supports(const char* from, const char* to);

// `bytes` converted by iconv from `from` to `to`, or nothing when iconv refuses any of them.
std::optional<std::string> iconv_converted(const char* from, const char* to,
                                           const std::string& bytes);

// The code point iconv gives the single Windows-1251 byte `byte`, or nothing when it has none.
std::optional<char32_t> iconv_code_point_of_cp1251(unsigned char byte);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_REFERENCE_ICONV_REFERENCE_H
