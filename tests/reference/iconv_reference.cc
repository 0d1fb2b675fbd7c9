/*
 * Opens an iconv converter for each call, runs it once over the whole input and closes it again,
 * so no state passes between calls. The code-point lookup converts one byte to UTF-32LE and puts
 * the four output bytes together as a number.
 */
#include "tests/reference/iconv_reference.h"

#include <iconv.h>

#include <vector>

namespace nolva_flex::test {

namespace {

const auto no_converter = reinterpret_cast<iconv_t>(-1);

}  // namespace

bool iconv_supports(const char* from, const char* to) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == no_converter) return false;
  iconv_close(converter);
  return true;
}

std::optional<std::string> iconv_converted(const char* from, const char* to,
                                           const std::string& bytes) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == no_converter) return std::nullopt;
  std::string in = bytes;                       // iconv takes a non-const input pointer
  // The extra 4 keeps the buffer non-empty when `bytes` is empty.
  std::vector<char> out(4 * bytes.size() + 4);  // room for UTF-32 of every byte
  char* in_next = in.data();
  std::size_t in_left = in.size();
  char* out_next = out.data();
  std::size_t out_left = out.size();
  const std::size_t status = iconv(converter, &in_next, &in_left, &out_next, &out_left);
  iconv_close(converter);
  // Other non-zero results only count irreversible conversions, so they pass.
  if (status == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
  return std::string(out.data(), out_next);
}

std::optional<char32_t> iconv_code_point_of_cp1251(unsigned char byte) {
  const std::optional<std::string> utf32 =
      iconv_converted("CP1251", "UTF-32LE", std::string(1, static_cast<char>(byte)));
  if (!utf32 || utf32->size() != 4) return std::nullopt;
  char32_t code_point = 0;
  // The highest byte comes last in UTF-32LE, hence the backward loop: 10 04 00 00 gives 0x0410.
  for (std::size_t i = 4; i-- > 0;)
    code_point = code_point << 8 | static_cast<unsigned char>((*utf32)[i]);
  return code_point;
}

}  // namespace nolva_flex::test
