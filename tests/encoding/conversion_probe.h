// Runs the readers into a destination prefilled with a sentinel byte and hands back the whole
// destination, so that a test sees the bytes written, whether a terminator follows them, and that
// nothing after them was touched.
#ifndef NOLVA_FLEX_TESTS_ENCODING_CONVERSION_PROBE_H
#define NOLVA_FLEX_TESTS_ENCODING_CONVERSION_PROBE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace nolva_flex::test {

struct probe {
  int32_t result;
  std::string destination;  // all of it, sentinel bytes included
};

// utf8_to_cp1251 over the first `length` bytes of `source` (whose terminator is readable).
probe probe_utf8_to_cp1251(const std::string& source, int32_t length, std::size_t destination_size);

// utf16_to_cp1251 over the first `length` units of `source`.
probe probe_utf16_to_cp1251(const std::u16string& source, int32_t length,
                            std::size_t destination_size);

// What a probed destination of `size` bytes holds when `written` was put at its start, followed
// by a terminator when `terminated`.
std::string expected_destination(const std::string& written, bool terminated, std::size_t size);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_ENCODING_CONVERSION_PROBE_H
