// Every example's numbers read true: each example runs in-process with its pictures drawn to
// the view's screen (the `boxes` listing draws them, and lists what covers what) instead of
// written to files; then each rectangular plot it drew is zoomed 10x, 1,000x and 100,000x about
// a point. At full view and at every depth the axes listing's tick labels (a logarithmic
// axis's decades among them) must each differ from their neighbours, read back as their ticks,
// and never show a non-zero tick as zero; each data table it drew shows in each cell of its page
// the value of the model's row within the cell's last digit, in its column's unit; no table
// or legend in its default place and no colour key may cover a tick label, nor may a Bode plot's
// axis title (a zoom that widens its labels widens their strip); and none of it may report an
// internal check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxcore/string/NumberText.h"
#include "kxcore/units/Units.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ExampleScenarios.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = fs::path(buildpaths::SourceDir()) / "examples";

std::vector<std::string> ExampleNames() { return support::ScenarioNamesIn(kExamples); }

// The example with each `render NAME FILE ...` drawn to the screen and listed by `boxes NAME`;
// the names of the plots drawn, in the order first drawn, and those of its Bode plots.
std::string DrawnToTheScreen(const std::string& text, std::vector<std::string>& plots,
                             std::set<std::string>& bode) {
  static const std::regex render(R"(^render\s+(\S+)\s)");
  static const std::regex bodeInit(R"(^init\s+(\S+)\s+20\s)");
  std::istringstream lines(text);
  std::ostringstream out;
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch found;
    if (std::regex_search(line, found, bodeInit)) bode.insert(found[1].str());
    if (!std::regex_search(line, found, render)) {
      out << line << "\n";
      continue;
    }
    out << "boxes " << found[1].str() << "\n";
    if (std::find(plots.begin(), plots.end(), found[1].str()) == plots.end())
      plots.push_back(found[1].str());
  }
  return out.str();
}

// A label's number and the unit it is in: a unit text after the number (a logarithmic axis's
// decade "1kHz"), else the axis's display unit. False when the label is no number.
bool LabelValueSI(const std::string& label, Units::FullUnitType axisUnit, double& si) {
  AString text = AString::FromUtf8(label);
  text.Trim();
  double value = 0;
  const std::size_t read = NumberText::Parse(text.str(), value);
  if (read == 0) return false;
  const AString rest(text.str().substr(read).c_str());
  Units::FullUnitType unit = axisUnit;
  if (!rest.empty()) {
    unit = Units::GetFullUnitType(rest, Units::kNoneType);
    if (unit == Units::knone) return false;
  }
  si = Units::ConvertToSI(value, unit);
  return true;
}

struct Label {
  double si = 0;
  std::string text;
};

// Checks the labels of every axis the `axes` listing printed; `where` names the view.
void ExpectLabelsReadTrue(const std::string& listing, const std::string& where) {
  static const std::regex axisLine(
      R"(^  (X|Y[1-4]): shown, .* nice unit (-?[0-9]+), (linear|log))");
  static const std::regex label(R"re((-?[0-9.eE+\-]+|nan|inf|-inf) "([^"]*)")re");
  std::istringstream lines(listing);
  std::string line, axis;
  Units::FullUnitType unit = Units::knone;
  while (std::getline(lines, line)) {
    std::smatch found;
    if (std::regex_search(line, found, axisLine)) {
      axis = found[1].str();
      unit = static_cast<Units::FullUnitType>(std::stoi(found[2].str()));
      continue;
    }
    const std::size_t at = line.find("    labels:");
    if (at != 0) continue;
    std::vector<Label> labels;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), label);
         it != std::sregex_iterator(); ++it) {
      double si = 0;
      NumberText::FromText(AString::FromUtf8((*it)[1].str()).str(), si);
      labels.push_back({si, (*it)[2].str()});
    }
    const std::string what = where + ", axis " + axis + ": " + line;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const double step = i + 1 < labels.size() ? std::fabs(labels[i + 1].si - labels[i].si)
                          : i > 0               ? std::fabs(labels[i].si - labels[i - 1].si)
                                                : std::fabs(labels[i].si);
      if (i + 1 < labels.size()) {
        EXPECT_NE(labels[i].text, labels[i + 1].text) << "neighbours alike, " << what;
      }
      double shown = 0;
      ASSERT_TRUE(LabelValueSI(labels[i].text, unit, shown)) << "no number, " << what;
      // Exact within far less than a step; a logarithmic axis's ticks are relative.
      const double tolerance = std::max(step * 1e-6, std::fabs(labels[i].si) * 1e-12);
      EXPECT_NEAR(shown, labels[i].si, tolerance) << "\"" << labels[i].text << "\", " << what;
      if (std::fabs(labels[i].si) > tolerance) {
        EXPECT_NE(shown, 0.0) << "a non-zero tick shown as zero, " << what;
      }
    }
  }
}

// A quoted text's number in the unit the column header names ("Trace 1 [mV]"); false when it is
// no number.
bool CellValueSI(const std::string& text, Units::FullUnitType unit, double& si, double& digit) {
  double value = 0;
  const std::wstring wide = AString::FromUtf8(text).str();
  const std::size_t first = wide.find_first_not_of(L' ');
  if (first == std::wstring::npos) return false;
  const std::size_t read = NumberText::Parse(wide.substr(first), value);
  if (read == 0 || wide.find_first_not_of(L' ', first + read) != std::wstring::npos) return false;
  // Half a unit of the last digit shown, in the exponent's scale.
  const std::wstring number = wide.substr(first, read);
  const std::size_t exponentAt = number.find_first_of(L"eE");
  const std::wstring mantissa = number.substr(0, exponentAt);
  const std::size_t point = mantissa.find(L'.');
  const int decimals =
      point == std::wstring::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double exponent =
      exponentAt == std::wstring::npos ? 0.0 : std::stod(number.substr(exponentAt + 1));
  digit = Units::ConvertToSI(0.5 * std::pow(10.0, exponent - decimals), unit) -
          Units::ConvertToSI(0.0, unit);
  si = Units::ConvertToSI(value, unit);
  return true;
}

// The cells of a data table's page read as the model's values of their rows: each real cell of
// a value column within half its last digit of the value, in the unit its header names. The
// model's rows are counted from the data's row TOP.
void ExpectCellsReadTrue(const std::string& cells, const std::string& model, long top,
                         const std::string& where) {
  static const std::regex header(R"re(^  header (\d+): "([^"]*)")re");
  static const std::regex unitText(R"(\[([^\]]+)\]$)");
  static const std::regex cell(R"re( (\d+)="([^"]*)"#(-?\d+))re");
  static const std::regex column(R"(^  column \d+ \(source (\d+), unit [^,)]+\): )");
  static const std::regex topRow(R"(top row (\d+))");
  static const std::regex rowLabel(R"re( 0="([^"]*)"#-1)re");
  std::map<std::string, Units::FullUnitType> units;  // by header column
  std::map<long, std::vector<std::string>> values;   // by source id, the model's rows
  std::istringstream modelLines(model);
  std::string line;
  long source = -1;
  while (std::getline(modelLines, line)) {
    std::smatch found;
    if (std::regex_search(line, found, column)) {
      source = std::stol(found[1].str());
      continue;
    }
    if (source >= 0 && line.rfind("    values:", 0) == 0) {
      std::istringstream words(line.substr(11));
      for (std::string word; words >> word;) values[source].push_back(word);
      source = -1;
    }
  }
  std::istringstream lines(cells);
  long first = 0;
  int checked = 0;
  while (std::getline(lines, line)) {
    std::smatch found;
    if (std::regex_search(line, found, topRow)) first = std::stol(found[1].str());
    if (std::regex_search(line, found, header)) {
      const std::string title = found[2].str();
      std::smatch unit;
      units[found[1].str()] =
          std::regex_search(title, unit, unitText)
              ? Units::GetFullUnitType(AString::FromUtf8(unit[1].str()), Units::kNoneType)
              : Units::knone;
      continue;
    }
    if (line.rfind("  row ", 0) != 0) continue;
    // A row headed by its number (from 1) is that row of the data; the marks of a filter (the
    // local minimum and maximum, the pared-to row) above the data are headed by their names and
    // have no row of the model.
    long row = first + std::stol(line.substr(6));
    std::smatch label;
    if (std::regex_search(line, label, rowLabel)) {
      if (label[1].length() == 0 ||
          !std::all_of(label[1].first, label[1].second,
                       [](unsigned char c) { return std::isdigit(c) != 0; }))
        continue;
      row = std::stol(label[1].str()) - 1 - top;
    }
    for (auto it = std::sregex_iterator(line.begin(), line.end(), cell);
         it != std::sregex_iterator(); ++it) {
      const auto unit = units.find((*it)[1].str());
      const auto model = values.find(std::stol((*it)[3].str()));
      if (unit == units.end() || model == values.end() || row < 0 ||
          row >= static_cast<long>(model->second.size()))
        continue;
      double si = 0, digit = 0, expected = 0;
      if (!CellValueSI((*it)[2].str(), unit->second, si, digit) ||
          !NumberText::FromText(AString::FromUtf8(model->second[row]).str(), expected))
        continue;
      ++checked;
      // The model's values have six digits.
      EXPECT_NEAR(si, expected, digit + std::fabs(expected) * 1e-5)
          << where << ": row " << row << " \"" << (*it)[2].str() << "\" in " << line;
    }
  }
  if (!values.empty()) {
    EXPECT_GT(checked, 0) << where << ": no cell read\n" << cells << model;
  }
}

// Nothing in the `boxes` listings covers a tick label (a polar chart's angle labels among
// them): no table or legend in its default place, no colour key, and with `titles` no axis
// title.
void ExpectNothingCoversALabel(const std::string& listing, const std::string& where,
                               bool titles = false) {
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    const bool defaultBox = line.find(": default place, box ") != std::string::npos;
    const bool key = line.rfind("  key ", 0) == 0;
    // Titles are held on Bode plots; elsewhere a label a pixel wider than those the strip was
    // laid out for may still touch its title.
    const bool title = titles && line.rfind("  title ", 0) == 0;
    if (defaultBox || key || title) {
      EXPECT_NE(line.find("covers nothing"), std::string::npos) << where << ": " << line;
    }
  }
}

class ExampleNumbersTest : public ProcessStateTest,
                           public testing::WithParamInterface<std::string> {
 protected:
  // Runs scenario text in the example's runner; its output.
  std::string Run(ScenarioRunner& runner, std::ostringstream& log, const std::string& text) {
    log.str("");
    runner.RunText(GetParam(), text);
    return log.str();
  }

  TempDir m_out;
  PlotHost m_host;
};

TEST_P(ExampleNumbersTest, LabelsTellTheirTicksApartAtEveryZoomAndNothingCoversThem) {
  // The example reads its data files from beside it: a copy of them (without the pictures)
  // holds the example as run here.
  const fs::path copy = m_out / "examples";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kExamples)) {
    if (entry.is_directory() || entry.path().extension() == ".png") continue;
    const fs::path target = copy / fs::relative(entry.path(), kExamples);
    fs::create_directories(target.parent_path());
    fs::copy_file(entry.path(), target);
  }
  std::ostringstream original;
  original << std::ifstream(kExamples / (GetParam() + ".scn")).rdbuf();
  std::vector<std::string> plots;
  std::set<std::string> bode;
  std::ofstream(copy / (GetParam() + ".scn"), std::ios::binary)
      << DrawnToTheScreen(original.str(), plots, bode);
  RegistryStore::SetFolder(m_out.String() + "/registry");
  std::string error;
  ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  std::ostringstream log;
  ScenarioRunner runner(m_host, (m_out / "out").string(), log, log);
  runner.RunFile((copy / (GetParam() + ".scn")).string());
  ExpectNothingCoversALabel(log.str(), GetParam());

  // A data table's page as drawn, against the model's rows from its top row.
  for (const std::string& plot : plots) {
    const std::string cells = Run(runner, log, "datatable " + plot + " cells\n");
    if (cells.rfind("datatable " + plot + " cells:", 0) != 0) continue;
    static const std::regex page(R"(top row (\d+))");
    std::smatch top;
    ASSERT_TRUE(std::regex_search(cells, top, page)) << cells;
    // The model's rows from the page's first row of data (its number, from 1, heads it), or
    // from the top row when the rows are not numbered.
    static const std::regex firstLabel(R"re(  row \d+: 0="(\d+)"#-1)re");
    std::smatch label;
    const long from =
        std::regex_search(cells, label, firstLabel) ? std::stol(label[1]) - 1 : std::stol(top[1]);
    const std::string model =
        Run(runner, log, "datatable " + plot + " " + std::to_string(from) + " 1000\n");
    // The model's rows are counted from the row asked.
    ExpectCellsReadTrue(std::regex_replace(cells, page, "top row 0"), model, from,
                        GetParam() + ", data table " + plot);
  }

  // Zoomed about a point off the centre, so that no depth lands on round numbers only.
  constexpr double kX = 0.3719, kY = 0.6143;
  for (const std::string& plot : plots) {
    for (const double depth : {1.0, 10.0, 1e3, 1e5}) {
      const double hx = 0.5 / depth, hy = 0.5 / depth;
      std::ostringstream zoom;
      zoom.precision(17);
      zoom << "zoom " << plot << " " << kX - hx << " " << kX + hx << " " << kY - hy << " "
           << kY + hy << "\n";
      // Plots without rectangular axes refuse the zoom: their drawing was checked above.
      if (Run(runner, log, zoom.str()).find("stopped at") != std::string::npos) break;
      const std::string where =
          GetParam() + ", plot " + plot + " zoomed " + std::to_string(static_cast<long>(depth));
      ExpectLabelsReadTrue(Run(runner, log, "axes " + plot + "\n"), where);
      ExpectNothingCoversALabel(Run(runner, log, "boxes " + plot + "\n"), where,
                                bode.contains(plot));
    }
  }
  // The zooms and listings report no internal check (the example's own are its business).
  const std::string checks = Run(runner, log, "checks\n");
  EXPECT_NE(checks.find("internal checks: 0 new"), std::string::npos) << checks;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleNumbersTest, testing::ValuesIn(ExampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return support::TestNameOf(info.param);
                         });

}  // namespace
