#include "encoding/cp1251.h"

#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nolva_flex {

namespace {

// The code page itself: the code point of each byte 0x80..0xFF (index: byte - 0x80), 0 for byte
// 0x98, which has no character. Every table below is made from this one at compile time.
// clang-format off
constexpr std::array<char16_t, 128> code_point_of_byte = {
    // 0x80: Ђ Ѓ ‚ ѓ „ … † ‡
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    // 0x88: € ‰ Љ ‹ Њ Ќ Ћ Џ
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    // 0x90: ђ ‘ ’ “ ” • – —
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    // 0x98: (none) ™ љ › њ ќ ћ џ
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    // 0xA0: NBSP Ў ў Ј ¤ Ґ ¦ §
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    // 0xA8: Ё © Є « ¬ SHY ® Ї
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    // 0xB0: ° ± І і ґ µ ¶ ·
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    // 0xB8: ё № є » ј Ѕ ѕ ї
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0: А Б В Г Д Е Ж З
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    // 0xC8: И Й К Л М Н О П
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    // 0xD0: Р С Т У Ф Х Ц Ч
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    // 0xD8: Ш Щ Ъ Ы Ь Э Ю Я
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xE0: а б в г д е ж з
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    // 0xE8: и й к л м н о п
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // 0xF0: р с т у ф х ц ч
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    // 0xF8: ш щ ъ ы ь э ю я
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

// The UTF-8 form of a code point from U+0080 to U+FFFF, packed as cp1251_utf8_table holds it.
constexpr uint32_t packed_utf8(uint32_t code_point) {
  if (code_point < 0x800) return (0xC0 | code_point >> 6) | (0x80 | (code_point & 0x3F)) << 8;
  return (0xE0 | code_point >> 12) | (0x80 | (code_point >> 6 & 0x3F)) << 8 |
         (0x80 | (code_point & 0x3F)) << 16;
}

constexpr std::array<uint32_t, 128> make_utf8_table() {
  std::array<uint32_t, 128> table{};
  for (std::size_t index = 0; index < table.size(); ++index) {
    const uint32_t code_point = code_point_of_byte[index];
    table[index] = code_point == 0 ? 0 : packed_utf8(code_point);
  }
  return table;
}

// Bytes 0x82..0xBF but 0x98: what the code page holds between Ђ Ѓ and А..я, which the readers
// map by rule.
constexpr std::array<cp1251_extra_row, cp1251_extra_rows> make_extra_table() {
  std::array<cp1251_extra_row, cp1251_extra_rows> rows{};
  std::size_t row = 0;
  for (uint32_t byte = 0x82; byte < 0xC0; ++byte) {
    const uint32_t code_point = code_point_of_byte[byte - 0x80];
    if (code_point != 0) rows[row++] = {static_cast<uint8_t>(byte), code_point};
  }
  return rows;
}

}  // namespace

// Each entry is the UTF-8 form of the byte's character packed little end first: the first UTF-8
// byte in bits 0-7, the second in bits 8-15, the third (characters from U+0800 up) in bits 16-23,
// and bits 24-31 zero. Byte 0xC0, U+0410 (D0 90), is 0x000090D0; byte 0x88, U+20AC (E2 82 AC), is
// 0x00AC82E2. A third byte is never 0, so a zero third byte means a two-byte character.
constexpr std::array<uint32_t, 128> cp1251_utf8_table = make_utf8_table();

// The readers search these rows for the characters that no look-up of non_ascii_byte covers.
constexpr std::array<cp1251_extra_row, cp1251_extra_rows> cp1251_extra_table = make_extra_table();

namespace {

const unsigned char* as_bytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text);
}

// --- Windows-1251 to UTF-8 and UTF-16 ---

// Writes the UTF-8 form of the NUL-terminated text `in` to `out` and returns the end of what was
// written, without a terminator.
char* write_utf8(const unsigned char* in, char* out) {
  for (; *in != 0; ++in) {
    if (*in < 0x80) {
      *out++ = static_cast<char>(*in);
      continue;
    }
    const uint32_t packed = cp1251_utf8_table[*in - 0x80u];
    if (packed == 0) continue;  // byte 0x98 has no character
    *out++ = static_cast<char>(packed & 0xFF);
    *out++ = static_cast<char>(packed >> 8 & 0xFF);
    if (packed >> 16 != 0) *out++ = static_cast<char>(packed >> 16);
  }
  return out;
}

// The UTF-16 unit of every byte; 0 for bytes 0 and 0x98.
constexpr std::array<char16_t, 256> make_utf16_of_byte() {
  std::array<char16_t, 256> units{};
  for (std::size_t byte = 0; byte < 0x80; ++byte) units[byte] = static_cast<char16_t>(byte);
  for (std::size_t byte = 0x80; byte < 0x100; ++byte) units[byte] = code_point_of_byte[byte - 0x80];
  return units;
}
constexpr std::array<char16_t, 256> utf16_of_byte = make_utf16_of_byte();

// --- UTF-8 and UTF-16 to Windows-1251 ---

constexpr int no_byte = -1;

constexpr int extra_table_byte(uint32_t code_point) {
  for (const cp1251_extra_row& row : cp1251_extra_table)
    if (row.code_point == code_point) return row.byte;
  return no_byte;
}

// The byte of every code point from U+0400 to U+045F that the code page holds, 0 for the others:
// the Cyrillic letters of Russian, Ukrainian and their neighbours but for Ґ ґ.
constexpr uint32_t cyrillic_first = 0x400, cyrillic_end = 0x460;
constexpr std::array<uint8_t, cyrillic_end - cyrillic_first> make_cyrillic_bytes() {
  std::array<uint8_t, cyrillic_end - cyrillic_first> bytes{};
  for (uint32_t byte = 0x80; byte < 0x100; ++byte) {
    const uint32_t code_point = code_point_of_byte[byte - 0x80];
    if (code_point >= cyrillic_first && code_point < cyrillic_end) {
      bytes[code_point - cyrillic_first] = static_cast<uint8_t>(byte);
    }
  }
  return bytes;
}
constexpr std::array<uint8_t, cyrillic_end - cyrillic_first> cyrillic_bytes = make_cyrillic_bytes();

// The Windows-1251 byte of a code point read from a two-byte UTF-8 sequence or a UTF-16 unit from
// U+0080 up, or no_byte when the code page lacks the character (an overlong ASCII code point
// included). The Cyrillic letters, nearly all of the text, are one look-up; the table search
// serves the rest.
constexpr int non_ascii_byte(uint32_t code_point) {
  if (code_point >= cyrillic_first && code_point < cyrillic_end) {
    const uint8_t byte = cyrillic_bytes[code_point - cyrillic_first];
    return byte != 0 ? byte : no_byte;
  }
  return extra_table_byte(code_point);
}

// The byte of every UTF-16 unit below U+0800, for the UTF-16 reader: the unit itself below
// U+0080, else the byte of non_ascii_byte, and 0 for U+0000 and for every unit that the code
// page lacks (no other unit gives byte 0). One look-up per unit, where names are read by the
// million.
constexpr uint32_t two_byte_end = 0x800;
constexpr std::array<uint8_t, two_byte_end> make_byte_of_unit() {
  std::array<uint8_t, two_byte_end> bytes{};
  for (uint32_t unit = 0; unit < two_byte_end; ++unit) {
    const int byte = unit < 0x80 ? static_cast<int>(unit) : non_ascii_byte(unit);
    bytes[unit] = static_cast<uint8_t>(byte == no_byte ? 0 : byte);
  }
  return bytes;
}
constexpr std::array<uint8_t, two_byte_end> byte_of_unit = make_byte_of_unit();

// Converts the UTF-8 bytes from `in` up to `end`, or up to a 0 byte before it, into `out`; the
// byte at `end` must be readable. Returns the end of what was written, or nullptr at the first
// character the code page lacks (what was written before it stays).
char* read_utf8(const unsigned char* in, const unsigned char* end, char* out) {
  while (in < end && *in != 0) {
    const unsigned lead = *in;
    if (lead < 0x80) {
      *out++ = static_cast<char>(lead);
      ++in;
      continue;
    }
    // Bytes with bit 0x20 fail, among them every lead of a three- or four-byte sequence (U+0800
    // and up). Any other byte leads a two-byte sequence, whatever its continuation byte is.
    if ((lead & 0x20) != 0) return nullptr;
    const int byte = non_ascii_byte((lead & 0x1F) << 6 | (in[1] & 0x3Fu));
    if (byte == no_byte) return nullptr;
    *out++ = static_cast<char>(byte);
    in += 2;
  }
  return out;
}

// The letters А..я, U+0410..U+044F, are bytes 0xC0..0xFF: the unit less basic_letters_offset.
constexpr uint32_t basic_letters_first = 0x410, basic_letters_end = 0x450;
static_assert(byte_of_unit[basic_letters_first] == 0xC0 &&
              byte_of_unit[basic_letters_end - 1] == 0xFF);

// How many units from the start of `source` (length units) are converted at `out`, eight at a
// time while all eight are letters А..я, which make most of a name; the rest is left to the
// look-up of each unit.
// Without SSE2 every unit is looked up.
int32_t read_basic_letters([[maybe_unused]] const char16_t* source, [[maybe_unused]] int32_t length,
                           [[maybe_unused]] char* out) {
  int32_t i = 0;
#if defined(__SSE2__)
  constexpr uint32_t basic_letters_offset = basic_letters_first - 0xC0;
  // As signed numbers, units from U+0410 up are below U+0450 exactly when they lie below it
  // after both are moved down by U+8410, which brings U+0410 to the lowest 16-bit value.
  const __m128i shift = _mm_set1_epi16(static_cast<int16_t>(0x8000 + basic_letters_first));
  const __m128i end = _mm_set1_epi16(
      static_cast<int16_t>(static_cast<int32_t>(basic_letters_end - basic_letters_first) - 0x8000));
  const __m128i offset = _mm_set1_epi16(static_cast<int16_t>(basic_letters_offset));
  for (; i + 8 <= length; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i letters = _mm_cmplt_epi16(_mm_sub_epi16(units, shift), end);
    if (_mm_movemask_epi8(letters) != 0xFFFF) break;
    const __m128i bytes = _mm_sub_epi16(units, offset);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(bytes, bytes));
  }
#endif
  return i;
}

// Converts UTF-16 units as the UTF-8 reader converts their UTF-8 form; returns the position of
// the terminator it wrote, or null at the first unit it cannot convert.
char* read_utf16(const char16_t* source, int32_t length, char* out) {
  const int32_t letters = read_basic_letters(source, length, out);
  out += letters;
  for (int32_t i = letters; i < length; ++i) {
    const char16_t unit = source[i];
    // As UTF-8, a unit from U+0800 up, a lone surrogate (U+FFFD) and a surrogate pair all take
    // three or four bytes, which the UTF-8 reader refuses at the lead byte.
    const uint8_t byte = unit < two_byte_end ? byte_of_unit[unit] : 0;
    if (byte == 0) {
      if (unit == 0) break;
      return nullptr;
    }
    *out++ = static_cast<char>(byte);
  }
  *out = '\0';
  return out;
}

}  // namespace

int cp1251_byte_of(uint32_t code_point) {
  return code_point < 0x80 ? static_cast<int>(code_point) : non_ascii_byte(code_point);
}

int32_t utf8_to_cp1251(const char* utf8, char* cp1251, int32_t length) {
  const unsigned char* in = as_bytes(utf8);
  char* const end = length > 0 ? read_utf8(in, in + length, cp1251) : cp1251;
  if (end == nullptr) return 0;
  *end = '\0';
  return 1;
}

int32_t utf16_to_cp1251(const char16_t* utf16, char* cp1251, int32_t length) {
  return read_utf16(utf16, length, cp1251) != nullptr ? 1 : 0;
}

int32_t utf16_to_cp1251_or_empty(const char16_t* utf16, char* cp1251, int32_t length) {
  const char* end = read_utf16(utf16, length, cp1251);
  if (end == nullptr) {
    cp1251[0] = '\0';
    return 0;
  }
  return static_cast<int32_t>(end - cp1251);
}

void cp1251_to_utf8(char* utf8, const char* cp1251) { *write_utf8(as_bytes(cp1251), utf8) = '\0'; }

int32_t cp1251_to_utf16(char16_t* utf16, const char* cp1251) {
  char16_t* out = utf16;
  for (const unsigned char* in = as_bytes(cp1251); *in != 0; ++in) {
    const char16_t unit = utf16_of_byte[*in];
    if (unit != 0) *out++ = unit;  // byte 0x98 has no character
  }
  return static_cast<int32_t>(out - utf16);
}

std::string utf8_to_cp1251(const std::string& utf8) {
  std::string result(utf8.size(), '\0');  // one byte per source byte at most
  const unsigned char* in = as_bytes(utf8.c_str());
  const char* const end = read_utf8(in, in + utf8.size(), result.data());
  if (end == nullptr) return {};
  result.resize(static_cast<std::size_t>(end - result.data()));
  return result;
}

std::string cp1251_to_utf8(const std::string& cp1251) {
  std::string result(3 * cp1251.size(), '\0');  // three bytes per source byte at most
  const char* const end = write_utf8(as_bytes(cp1251.c_str()), result.data());
  result.resize(static_cast<std::size_t>(end - result.data()));
  return result;
}

}  // namespace nolva_flex
