// No example's picture has a label covered by a table or legend in its default place: each
// example runs from a copy in which every `render` of a plot is followed by `boxes` of it,
// which lists the floating tables as drawn and the axis texts each one covers (the angle labels
// of polar charts among them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/ExampleScenarios.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = fs::path(buildpaths::SourceDir()) / "examples";

std::vector<std::string> ExampleNames() { return support::ScenarioNamesIn(kExamples); }

// The scenario with `boxes NAME` after each `render NAME FILE`; the number of renders.
std::string WithBoxes(const std::string& text, int& renders) {
  static const std::regex render(R"(^render\s+(\S+)\s)");
  std::istringstream lines(text);
  std::ostringstream out;
  std::string line;
  renders = 0;
  while (std::getline(lines, line)) {
    out << line << "\n";
    std::smatch found;
    if (!std::regex_search(line, found, render)) continue;
    out << "boxes " << found[1].str() << "\n";
    ++renders;
  }
  return out.str();
}

class DefaultBoxesTest : public testing::TestWithParam<std::string> {};

TEST_P(DefaultBoxesTest, NoTableOrLegendInItsDefaultPlaceCoversAnAxisText) {
  TempDir dir("default-boxes");
  // The copy reads its data files from beside it, as the example does.
  const fs::path copy = dir / "examples";
  fs::copy(kExamples, copy, fs::copy_options::recursive);
  std::ostringstream original;
  original << std::ifstream(kExamples / (GetParam() + ".scn")).rdbuf();
  int renders = 0;
  std::ofstream(copy / (GetParam() + ".scn"), std::ios::binary)
      << WithBoxes(original.str(), renders);

  const PlothostResult r = RunPlothost(
      dir, {"run", "--out", (dir / "out").string(), (copy / (GetParam() + ".scn")).string()},
      buildpaths::FastPlothostPath());
  // Examples named for their error stop at it, as meant.
  if (GetParam().find("error") == std::string::npos) {
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
  }

  std::istringstream lines(r.out);
  std::string line;
  int listings = 0;
  static const std::regex listing(R"(^boxes \S+: [0-9]+ floating table\(s\), ([0-9]+) axis)");
  while (std::getline(lines, line)) {
    std::smatch found;
    if (std::regex_search(line, found, listing)) {
      ++listings;
      // Every other example draws plots with axes that have texts to cover: rectangular axes,
      // or the angle labels round a polar, radiation pattern or Smith chart; a data table has
      // no axes.
      static const std::set<std::string> kNoAxes = {"datatable", "first-data-table",
                                                    "edit-data-table"};
      // Examples that show a data table beside plots with axes, by the table's plot.
      static const std::set<std::string> kTablePlots = {"units T"};
      const std::string plot = line.substr(6, line.find(':') - 6);
      if (!kNoAxes.contains(GetParam()) && !kTablePlots.contains(GetParam() + " " + plot)) {
        EXPECT_GT(std::stoi(found[1].str()), 0) << line;
      }
    }
    if (line.find(": default place, box ") != std::string::npos) {
      EXPECT_NE(line.find("covers nothing"), std::string::npos) << line;
    }
  }
  if (r.exit == 0) {
    EXPECT_GE(listings, renders) << r.out << r.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, DefaultBoxesTest, testing::ValuesIn(ExampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return support::TestNameOf(info.param);
                         });

}  // namespace
