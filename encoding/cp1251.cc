#include "encoding/cp1251.h"

#include <array>
#include <cstddef>

namespace nolva_flex {

// Each entry is the UTF-8 form of the byte's character packed little end first: the first UTF-8
// byte in bits 0-7, the second in bits 8-15, the third (characters from U+0800 up) in bits 16-23,
// and bits 24-31 zero. Byte 0xC0, U+0410 (D0 90), is 0x000090D0; byte 0x88, U+20AC (E2 82 AC), is
// 0x00AC82E2. A third byte is never 0, so a zero third byte means a two-byte character.
// clang-format off
constexpr uint32_t cp1251_utf8_table[128] = {
    // 0x80: Ђ Ѓ ‚ ѓ „ … † ‡
    0x000082D0, 0x000083D0, 0x009A80E2, 0x000093D1, 0x009E80E2, 0x00A680E2, 0x00A080E2, 0x00A180E2,
    // 0x88: € ‰ Љ ‹ Њ Ќ Ћ Џ
    0x00AC82E2, 0x00B080E2, 0x000089D0, 0x00B980E2, 0x00008AD0, 0x00008CD0, 0x00008BD0, 0x00008FD0,
    // 0x90: ђ ‘ ’ “ ” • – —
    0x000092D1, 0x009880E2, 0x009980E2, 0x009C80E2, 0x009D80E2, 0x00A280E2, 0x009380E2, 0x009480E2,
    // 0x98: (none) ™ љ › њ ќ ћ џ
    0x00000000, 0x00A284E2, 0x000099D1, 0x00BA80E2, 0x00009AD1, 0x00009CD1, 0x00009BD1, 0x00009FD1,
    // 0xA0: NBSP Ў ў Ј ¤ Ґ ¦ §
    0x0000A0C2, 0x00008ED0, 0x00009ED1, 0x000088D0, 0x0000A4C2, 0x000090D2, 0x0000A6C2, 0x0000A7C2,
    // 0xA8: Ё © Є « ¬ SHY ® Ї
    0x000081D0, 0x0000A9C2, 0x000084D0, 0x0000ABC2, 0x0000ACC2, 0x0000ADC2, 0x0000AEC2, 0x000087D0,
    // 0xB0: ° ± І і ґ µ ¶ ·
    0x0000B0C2, 0x0000B1C2, 0x000086D0, 0x000096D1, 0x000091D2, 0x0000B5C2, 0x0000B6C2, 0x0000B7C2,
    // 0xB8: ё № є » ј Ѕ ѕ ї
    0x000091D1, 0x009684E2, 0x000094D1, 0x0000BBC2, 0x000098D1, 0x000085D0, 0x000095D1, 0x000097D1,
    // 0xC0: А Б В Г Д Е Ж З
    0x000090D0, 0x000091D0, 0x000092D0, 0x000093D0, 0x000094D0, 0x000095D0, 0x000096D0, 0x000097D0,
    // 0xC8: И Й К Л М Н О П
    0x000098D0, 0x000099D0, 0x00009AD0, 0x00009BD0, 0x00009CD0, 0x00009DD0, 0x00009ED0, 0x00009FD0,
    // 0xD0: Р С Т У Ф Х Ц Ч
    0x0000A0D0, 0x0000A1D0, 0x0000A2D0, 0x0000A3D0, 0x0000A4D0, 0x0000A5D0, 0x0000A6D0, 0x0000A7D0,
    // 0xD8: Ш Щ Ъ Ы Ь Э Ю Я
    0x0000A8D0, 0x0000A9D0, 0x0000AAD0, 0x0000ABD0, 0x0000ACD0, 0x0000ADD0, 0x0000AED0, 0x0000AFD0,
    // 0xE0: а б в г д е ж з
    0x0000B0D0, 0x0000B1D0, 0x0000B2D0, 0x0000B3D0, 0x0000B4D0, 0x0000B5D0, 0x0000B6D0, 0x0000B7D0,
    // 0xE8: и й к л м н о п
    0x0000B8D0, 0x0000B9D0, 0x0000BAD0, 0x0000BBD0, 0x0000BCD0, 0x0000BDD0, 0x0000BED0, 0x0000BFD0,
    // 0xF0: р с т у ф х ц ч
    0x000080D1, 0x000081D1, 0x000082D1, 0x000083D1, 0x000084D1, 0x000085D1, 0x000086D1, 0x000087D1,
    // 0xF8: ш щ ъ ы ь э ю я
    0x000088D1, 0x000089D1, 0x00008AD1, 0x00008BD1, 0x00008CD1, 0x00008DD1, 0x00008ED1, 0x00008FD1,
};

// The readers search these rows for the characters that no rule of cp1251_byte_of covers.
constexpr cp1251_extra_row cp1251_extra_table[cp1251_extra_rows] = {
    {0x82, 0x201A}, {0x83, 0x0453}, {0x84, 0x201E}, {0x85, 0x2026},  // ‚ ѓ „ …
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x20AC}, {0x89, 0x2030},  // † ‡ € ‰
    {0x8A, 0x0409}, {0x8B, 0x2039}, {0x8C, 0x040A}, {0x8D, 0x040C},  // Љ ‹ Њ Ќ
    {0x8E, 0x040B}, {0x8F, 0x040F}, {0x90, 0x0452}, {0x91, 0x2018},  // Ћ Џ ђ ‘
    {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},  // ’ “ ” •
    {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9A, 0x0459},  // – — ™ љ
    {0x9B, 0x203A}, {0x9C, 0x045A}, {0x9D, 0x045C}, {0x9E, 0x045B},  // › њ ќ ћ
    {0x9F, 0x045F}, {0xA0, 0x00A0}, {0xA1, 0x040E}, {0xA2, 0x045E},  // џ NBSP Ў ў
    {0xA3, 0x0408}, {0xA4, 0x00A4}, {0xA5, 0x0490}, {0xA6, 0x00A6},  // Ј ¤ Ґ ¦
    {0xA7, 0x00A7}, {0xA8, 0x0401}, {0xA9, 0x00A9}, {0xAA, 0x0404},  // § Ё © Є
    {0xAB, 0x00AB}, {0xAC, 0x00AC}, {0xAD, 0x00AD}, {0xAE, 0x00AE},  // « ¬ SHY ®
    {0xAF, 0x0407}, {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB2, 0x0406},  // Ї ° ± І
    {0xB3, 0x0456}, {0xB4, 0x0491}, {0xB5, 0x00B5}, {0xB6, 0x00B6},  // і ґ µ ¶
    {0xB7, 0x00B7}, {0xB8, 0x0451}, {0xB9, 0x2116}, {0xBA, 0x0454},  // · ё № є
    {0xBB, 0x00BB}, {0xBC, 0x0458}, {0xBD, 0x0405}, {0xBE, 0x0455},  // » ј Ѕ ѕ
    {0xBF, 0x0457},  // ї
};
// clang-format on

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
    const uint32_t packed = cp1251_utf8_table[*in - 0x80];
    if (packed == 0) continue;  // byte 0x98 has no character
    *out++ = static_cast<char>(packed & 0xFF);
    *out++ = static_cast<char>(packed >> 8 & 0xFF);
    if (packed >> 16 != 0) *out++ = static_cast<char>(packed >> 16);
  }
  return out;
}

// The code point whose UTF-8 form `packed` holds (see cp1251_utf8_table); 0 for the entry 0.
constexpr char16_t unpacked_code_point(uint32_t packed) {
  const uint32_t first = packed & 0xFF, second = packed >> 8 & 0xFF, third = packed >> 16;
  const uint32_t code_point = third == 0
                                  ? (first & 0x1F) << 6 | (second & 0x3F)
                                  : (first & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F);
  return static_cast<char16_t>(code_point);  // every character of the code page is below U+10000
}

// The UTF-16 unit of every byte, decoded once from cp1251_utf8_table; 0 for bytes 0 and 0x98.
constexpr std::array<char16_t, 256> make_utf16_of_byte() {
  std::array<char16_t, 256> units{};
  for (std::size_t byte = 0; byte < 0x80; ++byte) units[byte] = static_cast<char16_t>(byte);
  for (std::size_t byte = 0x80; byte < 0x100; ++byte)
    units[byte] = unpacked_code_point(cp1251_utf8_table[byte - 0x80]);
  return units;
}
constexpr std::array<char16_t, 256> utf16_of_byte = make_utf16_of_byte();

// --- UTF-8 and UTF-16 to Windows-1251 ---

constexpr int no_byte = -1;

int extra_table_byte(uint32_t code_point) {
  for (const cp1251_extra_row& row : cp1251_extra_table)
    if (row.code_point == code_point) return row.byte;
  return no_byte;
}

// The byte of every code point from U+0400 to U+045F that the code page holds, 0 for the others:
// the Cyrillic letters of Russian, Ukrainian and their neighbours but for Ґ ґ. Made once from
// the rule for А..я, Ђ and Ѓ and the rows of cp1251_extra_table.
constexpr uint32_t cyrillic_first = 0x400, cyrillic_end = 0x460;
constexpr std::array<uint8_t, cyrillic_end - cyrillic_first> make_cyrillic_bytes() {
  std::array<uint8_t, cyrillic_end - cyrillic_first> bytes{};
  for (uint32_t letter = 0; letter < 0x40; ++letter) {  // А..я are 0xC0..0xFF in order
    bytes[0x410 + letter - cyrillic_first] = static_cast<uint8_t>(0xC0 + letter);
  }
  bytes[0x402 - cyrillic_first] = 0x80;  // Ђ
  bytes[0x403 - cyrillic_first] = 0x81;  // Ѓ
  for (const cp1251_extra_row& row : cp1251_extra_table) {
    if (row.code_point >= cyrillic_first && row.code_point < cyrillic_end) {
      bytes[row.code_point - cyrillic_first] = row.byte;
    }
  }
  return bytes;
}
constexpr std::array<uint8_t, cyrillic_end - cyrillic_first> cyrillic_bytes = make_cyrillic_bytes();

// The Windows-1251 byte of a code point read from a two-byte UTF-8 sequence or a UTF-16 unit from
// U+0080 up, or no_byte when the code page lacks the character (an overlong ASCII code point
// included). The Cyrillic letters, nearly all of the text, are one look-up; the table search
// serves the rest.
int cp1251_byte_of(uint32_t code_point) {
  if (code_point >= cyrillic_first && code_point < cyrillic_end) {
    const uint8_t byte = cyrillic_bytes[code_point - cyrillic_first];
    return byte != 0 ? byte : no_byte;
  }
  return extra_table_byte(code_point);
}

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
    const int byte = cp1251_byte_of((lead & 0x1F) << 6 | (in[1] & 0x3Fu));
    if (byte == no_byte) return nullptr;
    *out++ = static_cast<char>(byte);
    in += 2;
  }
  return out;
}

// Converts UTF-16 units as the UTF-8 reader converts their UTF-8 form; returns the position of
// the terminator it wrote, or null at the first unit it cannot convert.
char* read_utf16(const char16_t* source, int32_t length, char* out) {
  for (int32_t i = 0; i < length && source[i] != 0; ++i) {
    const char16_t unit = source[i];
    if (unit < 0x80) {
      *out++ = static_cast<char>(unit);
      continue;
    }
    // As UTF-8, a unit from U+0800 up, a lone surrogate (U+FFFD) and a surrogate pair all take
    // three or four bytes, which the UTF-8 reader refuses at the lead byte.
    const int byte = unit < 0x800 ? cp1251_byte_of(unit) : no_byte;
    if (byte == no_byte) return nullptr;
    *out++ = static_cast<char>(byte);
  }
  *out = '\0';
  return out;
}

}  // namespace

int32_t utf8_to_cp1251(const char* source, char* destination, int32_t length) {
  const unsigned char* in = as_bytes(source);
  char* const end = length > 0 ? read_utf8(in, in + length, destination) : destination;
  if (end == nullptr) return 0;
  *end = '\0';
  return 1;
}

void cp1251_to_utf8(char* destination, const char* source) {
  *write_utf8(as_bytes(source), destination) = '\0';
}

std::string utf8_to_cp1251(const std::string& text) {
  std::string result(text.size(), '\0');  // one byte per source byte at most
  const unsigned char* in = as_bytes(text.c_str());
  const char* const end = read_utf8(in, in + text.size(), result.data());
  if (end == nullptr) return {};
  result.resize(static_cast<std::size_t>(end - result.data()));
  return result;
}

std::string cp1251_to_utf8(const std::string& text) {
  std::string result(3 * text.size(), '\0');  // three bytes per source byte at most
  const char* const end = write_utf8(as_bytes(text.c_str()), result.data());
  result.resize(static_cast<std::size_t>(end - result.data()));
  return result;
}

int32_t utf16_to_cp1251(const char16_t* source, int32_t length, char* destination) {
  return read_utf16(source, length, destination) != nullptr ? 1 : 0;
}

int32_t utf16_to_cp1251_text(const char16_t* source, int32_t length, char* destination) {
  const char* end = read_utf16(source, length, destination);
  if (end == nullptr) {
    destination[0] = '\0';
    return 0;
  }
  return static_cast<int32_t>(end - destination);
}

int32_t cp1251_to_utf16(const char* source, char16_t* destination) {
  char16_t* out = destination;
  for (const unsigned char* in = as_bytes(source); *in != 0; ++in) {
    const char16_t unit = utf16_of_byte[*in];
    if (unit != 0) *out++ = unit;  // byte 0x98 has no character
  }
  return static_cast<int32_t>(out - destination);
}

}  // namespace nolva_flex
