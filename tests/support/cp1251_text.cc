/*
 * Converts test text between UTF-8 and Windows-1251 with the library's own encoding functions, and
 * spells bytes out one by one for failure messages.
 */
#include "tests/support/cp1251_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "encoding/cp1251.h"

namespace nolva_flex::test {

std::string cp1251(const std::string& utf8_text) {
  // A character takes one byte in Windows-1251 and at least one in UTF-8, so this size, with the
  // final null, is enough.
  std::vector<char> out(utf8_text.size() + 1);
  if (utf8_to_cp1251(utf8_text.c_str(), out.data(), static_cast<int32_t>(utf8_text.size())) != 1) {
    ADD_FAILURE() << "fixture \"" << utf8_text << "\" has a character outside Windows-1251";
    return {};
  }
  return std::string(out.data());
}

std::string utf8(const std::string& cp1251_bytes) { return cp1251_to_utf8(cp1251_bytes); }

std::string shown(const std::string& cp1251_bytes) {
  std::string codes;
  for (char c : cp1251_bytes) {
    // Where char is signed, 0xE0 would be negative and pass for ASCII below.
    const auto byte = static_cast<unsigned char>(c);
    char unit[16];
    if (byte < 0x80) {
      std::snprintf(unit, sizeof unit, "'%c'", byte);
    } else {
      // Every character of the code page is one UTF-16 unit; byte 0x98, which has none, none.
      const char single[2] = {c, '\0'};
      char16_t cp = 0;
      cp1251_to_utf16(&cp, single);
      std::snprintf(unit, sizeof unit, "U+%04X", static_cast<unsigned>(cp));
    }
    if (!codes.empty()) codes += ' ';
    codes += unit;
  }
  return utf8(cp1251_bytes) + " <" + codes + ">";
}

}  // namespace nolva_flex::test
