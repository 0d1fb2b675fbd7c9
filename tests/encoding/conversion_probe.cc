/*
 * Runs a reader over a buffer already full of '~' and builds the expected buffer with the same
 * filler, so comparing the two strings whole checks the text, the terminator and the untouched
 * tail at once.
 */
#include "tests/encoding/conversion_probe.h"

#include "encoding/cp1251.h"

namespace nolva_flex::test {

namespace {

// A stray write shows unless it writes this very byte; no probed input holds a '~'.
constexpr char sentinel = '~';

}  // namespace

probe probe_utf8_to_cp1251(const std::string& source, int32_t length,
                           std::size_t destination_size) {
  probe run{0, std::string(destination_size, sentinel)};
  run.result = utf8_to_cp1251(source.c_str(), run.destination.data(), length);
  return run;
}

probe probe_utf16_to_cp1251(const std::u16string& source, int32_t length,
                            std::size_t destination_size) {
  probe run{0, std::string(destination_size, sentinel)};
  run.result = utf16_to_cp1251(source.c_str(), run.destination.data(), length);
  return run;
}

std::string expected_destination(const std::string& written, bool terminated, std::size_t size) {
  std::string destination = written;
  if (terminated) destination += '\0';
  // Pads with the filler, but also cuts: a `size` too small for the text and terminator drops
  // their end.
  destination.resize(size, sentinel);
  return destination;
}

}  // namespace nolva_flex::test
