// README.md as a new user reads it: its table of plot types names every plot type with its type
// number and links one scenario of examples/ for it; each linked scenario exists, makes a plot of
// that type from a file of examples/data/, renders it, and runs to its end keeping its
// expectations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ExampleScenarioTest.h"
#include "buildpaths/BuildPaths.h"

namespace {

struct PlotTypeRow {
  std::string name;
  std::string type;
  std::string scenario;  // the linked file below examples/
};

// The rows of the table whose header starts "| plot type | type |", up to the first line that
// is no row.
std::vector<PlotTypeRow> ReadmePlotTypes() {
  std::ifstream in(std::filesystem::path(buildpaths::SourceDir()) / "README.md");
  std::vector<PlotTypeRow> rows;
  bool inTable = false;
  const std::regex row(R"(^\| ([^|]+) \| (\d+) \| [^|]+ \| \[[^\]]+\]\(examples/([^)]+)\) \|$)");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| plot type | type |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("|", 0) != 0) break;
    std::smatch m;
    if (std::regex_match(line, m, row))
      rows.push_back({m[1].str(), m[2].str(), m[3].str()});
    else
      rows.push_back({line, "", ""});  // a row the test cannot read fails below
  }
  return rows;
}

TEST(ReadmePlotTypes, EveryPlotTypeHasItsTypeNumberAndOneScenario) {
  const std::map<std::string, std::string> kinds = {
      {"rectangular", "1"},
      {"constellation", "6"},
      {"polar", "2"},
      {"radiation pattern", "3"},
      {"Smith", "4"},
      {"eye", "5"},
      {"statistical eye", "26"},
      {"Cartesian contour", "7"},
      {"Smith contour", "8"},
      {"Bode", "20"},
      {"stacked", "21"},
      {"Nyquist", "23"},
      {"digital waveforms", "24"},
      {"data table", "25"},
  };
  std::map<std::string, int> seen;
  for (const PlotTypeRow& row : ReadmePlotTypes()) {
    ASSERT_TRUE(kinds.count(row.name)) << "README.md: a row for no plot type: " << row.name;
    EXPECT_EQ(row.type, kinds.at(row.name)) << row.name;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(buildpaths::SourceDir()) /
                                                 "examples" / row.scenario))
        << row.name << ": no " << row.scenario;
    ++seen[row.name];
  }
  for (const auto& [name, type] : kinds)
    EXPECT_EQ(seen[name], 1) << "README.md links no scenario (or several) for " << name;
}

class ReadmeScenarioTest : public ExampleScenarioTest,
                           public testing::WithParamInterface<PlotTypeRow> {};

TEST_P(ReadmeScenarioTest, MakesItsPlotFromADataFileAndRendersIt) {
  const PlotTypeRow& row = GetParam();
  ASSERT_FALSE(row.scenario.empty()) << row.name;
  RunExample(row.scenario);
  const std::string text = ReadFile(Examples() / row.scenario);
  EXPECT_NE(text.find(" csv data/"), std::string::npos) << "reads no file of examples/data";
  EXPECT_TRUE(
      std::regex_search(m_output, std::regex("init \\S+ type " + row.type + " \\d+x\\d+: true")))
      << m_output;
  EXPECT_TRUE(std::regex_search(m_output, std::regex("render \\S+ \\S+\\.png: \\d+x\\d+ painted")))
      << m_output;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeScenarioTest, testing::ValuesIn(ReadmePlotTypes()),
                         [](const testing::TestParamInfo<PlotTypeRow>& info) {
                           std::string name;
                           for (char c : info.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
