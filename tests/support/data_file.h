// The tab-separated fixtures of tests/data/, read alike by every C++ test.
#ifndef NOLVA_FLEX_TESTS_SUPPORT_DATA_FILE_H
#define NOLVA_FLEX_TESTS_SUPPORT_DATA_FILE_H

#include <cstddef>
#include <string>
#include <vector>

namespace nolva_flex::test {

// One line of a fixture: its number and its fields.
struct data_line {
  int line;
  std::vector<std::string> fields;
};

// The lines of tests/data/<file> that are not blank or comments (#). Records a test failure for a
// file that cannot be read and for a line of other than `fields` fields, which it leaves out.
std::vector<data_line> read_data_file(const std::string& file, std::size_t fields);

}  // namespace nolva_flex::test

#endif  // NOLVA_FLEX_TESTS_SUPPORT_DATA_FILE_H
