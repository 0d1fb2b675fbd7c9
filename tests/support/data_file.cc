/*
 * Splits a fixture's lines at tabs and reports faults without stopping, so the caller still gets
 * the rows of the right width.
 */
#include "tests/support/data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nolva_flex::test {

std::vector<data_line> read_data_file(const std::string& file, std::size_t fields) {
  const std::string path = std::string(NOLVA_FLEX_TEST_DATA_DIR) + "/" + file;
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<data_line> lines;
  std::string text;
  // Skipped lines are counted too, which keeps the numbers those of the file.
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    data_line row{line, {}};
    std::istringstream columns(text);
    // No field follows a final tab.
    for (std::string field; std::getline(columns, field, '\t');) row.fields.push_back(field);
    EXPECT_EQ(row.fields.size(), fields) << path << ":" << line;
    if (row.fields.size() == fields) lines.push_back(std::move(row));
  }
  return lines;
}

}  // namespace nolva_flex::test
