// Every number of a saved plot of each of the fourteen kinds damaged, one key at a time (every
// line of that key at once), to -1, 0, 2^31-1, 2^31, NaN and 1e308. Each damaged plot loads,
// either keeping the value (it saves it back as given) or repairing it with message 45181
// naming the key; it paints with no internal check; and it saves back a file of as many lines
// as the undamaged plot gives, so no setting is lost and none comes twice. The optimised
// plothost runs all of a kind's cases in one process (a few thousand loads in all); the
// sanitizer build's own table (tests/scenarios/DamagedFileScenarioTest.cpp) runs the keys that
// size counts, ids and widths under the sanitizers.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/DamagedSavedPlot.h"
#include "support/TempDir.h"

namespace {

// Saved results of the layout, which the plot lays out anew at every load and paint, so that the
// value in the file is not used: the places of what the layout places (a place the user set is
// kept, or repaired with the message), the tick labels' number formats per axis, the x-marker
// tags' places and the eye's plot ratios. A value out of its key's range is still repaired with
// the message; one in it may come back as laid out.
bool LaidOutAnew(const std::string& key) {
  static const std::set<std::string> kKeys = {"Left",
                                              "Top",
                                              "Right",
                                              "Bottom",
                                              "TextBoxHeight",
                                              "TextBoxMaxY",
                                              "LineMaxYXInGrid",
                                              "LineMaxYXOutOfGrid",
                                              "CartesianPlotRatio",
                                              "HistogramPlotRatio"};
  auto endsWith = [&key](const char* tail) {
    const std::size_t n = std::char_traits<char>::length(tail);
    return key.size() > n && key.compare(key.size() - n, n, tail) == 0;
  };
  return kKeys.count(key) || endsWith("_spc") || endsWith("_fwd") || endsWith("_fpr");
}

struct DamageCase {
  std::string key;  // empty: the undamaged plot
  std::string value;
};

// The commands of one case: the messages and checks of the case alone, after its marker line.
std::string CaseScenario(std::size_t index, int type) {
  const std::string i = std::to_string(index);
  return "echo CASE " + i + "\nmessages\nchecks\nload P " + std::to_string(type) + " 200 150 in" +
         i + ".blk\nrender P out" + i + ".png\nsave P out" + i +
         ".blk report\nmessages\nchecks\ndestroy P\n";
}

// The output of each case, by the marker lines the run printed.
void SplitByCase(const std::string& out, std::vector<std::string>& logs) {
  std::istringstream lines(out);
  std::size_t current = logs.size();
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("CASE ", 0) == 0) {
      current = std::stoul(line.substr(5));
      continue;
    }
    if (current < logs.size()) logs[current] += line + "\n";
  }
}

class DamagedFileTableTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(DamagedFileTableTest, EveryNumberIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;

  std::vector<DamageCase> cases = {{}};
  for (const std::string& key : support::NumberKeys(seed))
    for (const char* value : support::kDamageValues) cases.push_back({key, value});

  TempDir dir("damaged-table");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::ofstream(dir / ("in" + std::to_string(i) + ".blk"), std::ios::binary)
        << (cases[i].key.empty() ? seed : support::Damaged(seed, {cases[i].key}, cases[i].value));
  }
  // A run stops at a case whose load is refused: that case is reported, the run goes on after it.
  std::vector<std::string> logs(cases.size());
  for (std::size_t first = 0; first < cases.size();) {
    std::ofstream scenario(dir / "cases.scn", std::ios::binary | std::ios::trunc);
    for (std::size_t i = first; i < cases.size(); ++i) scenario << CaseScenario(i, kind.type);
    scenario.close();
    const PlothostResult r =
        RunPlothost(dir, {"run", "--out", dir.String(), (dir / "cases.scn").string()},
                    buildpaths::FastPlothostPath());
    SplitByCase(r.out + r.err, logs);
    if (r.exit == 0) break;
    std::size_t stopped = first;
    while (stopped + 1 < cases.size() && !logs[stopped + 1].empty()) ++stopped;
    ASSERT_GT(stopped + 1, first) << r.out << r.err;
    first = stopped + 1;
  }

  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];
  const std::size_t lines = support::LineCount(dir.ReadFile("out0.blk"));
  ASSERT_GT(lines, 10u) << logs[0];

  std::vector<std::string> faults;
  for (std::size_t i = 1; i < cases.size(); ++i) {
    const DamageCase& c = cases[i];
    const std::string& log = logs[i];
    const std::string what = c.key + " at " + c.value + ": ";
    if (log.find("render P out" + std::to_string(i) + ".png: 200x150 painted") ==
        std::string::npos) {
      faults.push_back(what + "not painted\n" + log);
      continue;
    }
    const std::size_t checks = log.rfind("internal checks: ");
    if (checks == std::string::npos || log.compare(checks, 23, "internal checks: 0 new\n") != 0)
      faults.push_back(what + "an internal check fired\n" + log);
    const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
    if (support::LineCount(saved) != lines)
      faults.push_back(what + "saved " + std::to_string(support::LineCount(saved)) +
                       " lines where the plot saves " + std::to_string(lines));
    if (!support::RepairedKeys(log).count(c.key) && !LaidOutAnew(c.key)) {
      const std::string sent = dir.ReadFile("in" + std::to_string(i) + ".blk");
      if (support::ValuesOf(saved, c.key) != support::ValuesOf(sent, c.key))
        faults.push_back(what + "changed without a message");
    }
  }
  std::string listed;
  for (const std::string& fault : faults) listed += "  " + fault + "\n";
  EXPECT_TRUE(faults.empty()) << kind.file << ": " << faults.size() << " of " << cases.size() - 1
                              << " damaged plots:\n"
                              << listed;
}

// The X-axis row of a stacked and a digital plot is the row that holds no curve (6 in both
// saved plots): an id of a row of curves, none or one past the last row is repaired to it with
// the message, and the plot saves back as the undamaged one does.
TEST(DamagedXAxisRowTest, AnIdOfACurvesRowNoneOrPastTheLastRowTakesTheRowOfNoCurve) {
  struct Case {
    const char* file;
    int type;
    const char* value;
  };
  const Case cases[] = {{.file = "stacked.blk", .type = 21, .value = "6"},
                        {.file = "stacked.blk", .type = 21, .value = "24"},
                        {.file = "stacked.blk", .type = 21, .value = "50"},
                        {.file = "stacked.blk", .type = 21, .value = "-1"},
                        {.file = "stacked.blk", .type = 21, .value = "51"},
                        {.file = "digital.blk", .type = 24, .value = "6"},
                        {.file = "digital.blk", .type = 24, .value = "27"},
                        {.file = "digital.blk", .type = 24, .value = "-1"},
                        {.file = "digital.blk", .type = 24, .value = "28"}};
  TempDir dir("damaged-row");
  std::string scenario;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::ofstream(dir / ("in" + std::to_string(i) + ".blk"), std::ios::binary)
        << support::Damaged(support::SeedPlot(cases[i].file), {"XAxisStackID"}, cases[i].value);
    scenario += CaseScenario(i, cases[i].type);
  }
  std::ofstream(dir / "cases.scn", std::ios::binary) << scenario;
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", dir.String(), (dir / "cases.scn").string()},
                  buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  std::vector<std::string> logs(std::size(cases));
  SplitByCase(r.out + r.err, logs);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.file) + " at " + c.value);
    const bool kept = std::string(c.value) == "6";
    EXPECT_EQ(logs[i].find("[XAxisStackID, " + std::string(c.value) + ", 6]") != std::string::npos,
              !kept)
        << logs[i];
    EXPECT_EQ(logs[i].compare(logs[i].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[i];
    EXPECT_EQ(support::ValuesOf(dir.ReadFile("out" + std::to_string(i) + ".blk"), "XAxisStackID"),
              std::vector<std::string>{"6"});
    // Laid out as the undamaged plot: the same file.
    EXPECT_EQ(dir.ReadFile("out" + std::to_string(i) + ".blk"),
              dir.ReadFile("out" +
                           std::to_string(kept               ? i
                                          : c.file[0] == 's' ? 0
                                                             : 5) +
                           ".blk"));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
