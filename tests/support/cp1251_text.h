// Test fixtures are written as readable UTF-8 literals; these helpers turn them into the
// Windows-1251 bytes the engine works on, and show bytes as escaped code points in failures.
#ifndef NOLVA_FLEX_TESTS_SUPPORT_CP1251_TEXT_H
#define NOLVA_FLEX_TESTS_SUPPORT_CP1251_TEXT_H

#include <string>

namespace nolva_flex::test {

// The Windows-1251 form of a UTF-8 literal. Records a test failure when the literal holds a
// character the code page lacks, so a broken fixture cannot pass as the empty text.
std::string cp1251(const std::string& utf8);

// The UTF-8 form of Windows-1251 bytes.
std::string utf8(const std::string& cp1251_bytes);

// Windows-1251 bytes as readable text with every non-ASCII character also shown as its code
// point, e.g. "Оленi <U+041E U+043B U+0435 U+043D 'i'>", so that Latin i and Cyrillic і differ.
std::string shown(const std::string& cp1251_bytes);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_SUPPORT_CP1251_TEXT_H
