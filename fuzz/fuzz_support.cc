#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace nolva_flex::fuzz {

[[noreturn]] void fail_check(const char* expression, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, expression);
  std::abort();
}

std::unique_ptr<char[]> exact_text(const char* bytes, std::size_t size) {
  std::unique_ptr<char[]> text = exact_block<char>(size + 1);
  if (size > 0) std::memcpy(text.get(), bytes, size);
  text[size] = '\0';
  return text;
}

std::unique_ptr<char[]> exact_text(const std::string& bytes) {
  return exact_text(bytes.data(), bytes.size());
}

void check_reading(int32_t result, const char* destination, const expected_reading& expected) {
  NOLVA_FLEX_FUZZ_CHECK(result == (expected.converted ? 1 : 0));
  NOLVA_FLEX_FUZZ_CHECK(std::memcmp(destination, expected.bytes.data(), expected.bytes.size()) ==
                        0);
  if (expected.converted) NOLVA_FLEX_FUZZ_CHECK(destination[expected.bytes.size()] == '\0');
}

namespace {

bool in_range(uint8_t byte, uint8_t low, uint8_t high) { return byte >= low && byte <= high; }

// The length of the well-formed UTF-8 sequence at data[0..size), or 0 when there is none there.
std::size_t well_formed_length(const uint8_t* data, std::size_t size) {
  const uint8_t lead = data[0];
  if (lead < 0x80) return 1;
  // The range of the second byte and the count of bytes that each lead allows; the third and
  // fourth bytes are plain continuations. This rules out overlong forms, surrogates and code
  // points above U+10FFFF.
  uint8_t second_low = 0x80, second_high = 0xBF;
  std::size_t length = 0;
  if (in_range(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in_range(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (in_range(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return 0;
  }
  if (size < length || !in_range(data[1], second_low, second_high)) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!in_range(data[i], 0x80, 0xBF)) return 0;
  }
  return length;
}

char32_t decoded(const uint8_t* data, std::size_t length) {
  if (length == 1) return data[0];
  const uint8_t lead_bits = static_cast<uint8_t>(0x7F >> length);
  char32_t code_point = data[0] & lead_bits;
  for (std::size_t i = 1; i < length; ++i) code_point = code_point << 6 | (data[i] & 0x3Fu);
  return code_point;
}

void append_utf8(char32_t code_point, std::string* out) {
  const auto put = [out](uint32_t byte) { out->push_back(static_cast<char>(byte)); };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    put(0xC0 | code_point >> 6);
    put(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    put(0xE0 | code_point >> 12);
    put(0x80 | (code_point >> 6 & 0x3F));
    put(0x80 | (code_point & 0x3F));
  } else {
    put(0xF0 | code_point >> 18);
    put(0x80 | (code_point >> 12 & 0x3F));
    put(0x80 | (code_point >> 6 & 0x3F));
    put(0x80 | (code_point & 0x3F));
  }
}

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Sex codes and language indices: 0 or 1 for half the bytes, else 0 to 63, -1 to -62 and the
// two extremes.
int32_t code_from_byte(uint8_t byte) {
  if (byte < 0x80) return byte & 1;
  if (byte < 0xC0) return byte - 0x80;
  if (byte < 0xFE) return -(byte - 0xBF);
  return byte == 0xFE ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

keyword_pick pick_from(uint8_t pick, int known_count, int choices_per_cycle, std::size_t variants) {
  const int slot = pick % choices_per_cycle;
  if (slot < known_count) return {slot, 0};
  return {-1, static_cast<std::size_t>(pick / choices_per_cycle) % variants};
}

}  // namespace

std::u16string units_from_bytes(const uint8_t* data, std::size_t size) {
  std::u16string units;
  units.reserve(size);
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = well_formed_length(data + i, size - i);
    if (length == 0) {
      units.push_back(static_cast<char16_t>(0xDC00 + data[i]));
      ++i;
      continue;
    }
    const char32_t code_point = decoded(data + i, length);
    if (code_point < 0x10000) {
      units.push_back(static_cast<char16_t>(code_point));
    } else {
      units.push_back(static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
    }
    i += length;
  }
  return units;
}

std::string utf8_as_v8_writes(const char16_t* units, std::size_t count, lone_surrogate_form form) {
  std::string utf8;
  utf8.reserve(3 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (is_high_surrogate(unit) && i + 1 < count && is_low_surrogate(units[i + 1])) {
      append_utf8(0x10000 + ((unit - 0xD800u) << 10) + (units[i + 1] - 0xDC00u), &utf8);
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      append_utf8(form == lone_surrogate_form::replacement ? 0xFFFD : unit, &utf8);
    } else {
      append_utf8(unit, &utf8);
    }
  }
  return utf8;
}

bool decode_utf8(const char* text, std::size_t size, std::u32string* code_points) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  code_points->clear();
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = well_formed_length(bytes + i, size - i);
    if (length == 0 || bytes[i] == 0) return false;
    code_points->push_back(decoded(bytes + i, length));
    i += length;
  }
  return true;
}

call_choice read_call_choice(const uint8_t* data) {
  return {code_from_byte(data[0]), code_from_byte(data[1]), data[2], data[3]};
}

const char* const known_case_names[5] = {"Gen", "Dat", "Acc", "Ins", "Abl"};
const char* const known_kinds[2] = {"names", "surnames"};

keyword_pick pick_case(uint8_t pick, std::size_t variants) {
  return pick_from(pick, 5, 8, variants);
}

keyword_pick pick_kind(uint8_t pick, std::size_t variants) {
  return pick_from(pick, 2, 4, variants);
}

}  // namespace nolva_flex::fuzz
