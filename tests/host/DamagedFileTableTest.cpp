// Saved plots of the fourteen kinds, damaged. The table CI runs sets every number of a key at
// once (every line of that key) to -1, 0, 2^31-1, 2^31, NaN and 1e308: each damaged plot loads,
// keeping the value (it saves it back as given) or repairing it with message 45181 naming the
// key, paints with no internal check and saves back a file of as many lines as the undamaged
// plot gives. The optimised plothost runs all of a kind's cases in one process; the sanitizer
// build's own table (tests/scenarios/DamagedFileScenarioTest.cpp) runs every key the file
// holds, once each, under the sanitizers.
//
// The walk of every item damages one item at a time: every number, colour and flag, keyed or a
// list's entry, at each of support::kItemDamageValues; every item's line deleted (a list then
// one entry short), repeated and its key renamed; every block repeated. Each damaged plot loads,
// gets its traces back as a host gives them once a project's results are there, paints and
// saves twice: no internal check, the two saves the same bytes, as many lines as the undamaged
// plot saves, the value kept or repaired with 45181 naming it, and the file saved loads again
// with no message and saves the same bytes. A block repeated whole is read once (a copy of a
// source, characteristic or settings block is dropped with 45181 naming its id); the plot's own
// block repeated leaves text after the file's block, and the load is refused naming that line. CI
// walks every 500th case (a different share per kind); the whole walk is some 78,000 loads,
// about two hours of CPU (an hour of it the statistical eye's, whose cloud paints cell by cell),
// and runs when asked:
//   PLOT_DAMAGED_TABLE_STRIDE=1 build/asan/tests/test_host --gtest_filter='*.EveryItem*'
// A stride N runs every Nth case of each kind (a different share per kind);
// PLOT_DAMAGED_TABLE_KEYS=PtID,view walks only the cases of the keys or lists named, and
// PLOT_DAMAGED_TABLE_BLOCKS=1 only the blocks repeated. PLOT_DAMAGED_TABLE_PART=K/N walks the
// Kth of N parts of a kind's cases (every Nth from the Kth, K from 0), so that one kind's walk
// runs in several processes (scripts/walk-damaged-table).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DamagedWalk.h"
#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/DamagedSavedPlot.h"
#include "support/TempDir.h"

namespace {

struct NumberCase {
  std::string key;  // empty: the undamaged plot
  std::string value;
};

// The commands of one case: the messages and checks of the case alone, after its marker line.
std::string NumberCaseScenario(std::size_t index, int type) {
  const std::string i = std::to_string(index);
  return "echo CASE " + i + "\nmessages\nchecks\nload P " + std::to_string(type) + " 200 150 in" +
         i + ".blk\nrender P out" + i + ".png\nsave P out" + i +
         ".blk report\nmessages\nchecks\ndestroy P\n";
}

class DamagedFileTableTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(DamagedFileTableTest, EveryNumberIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;

  std::vector<NumberCase> cases = {{}};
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
    for (std::size_t i = first; i < cases.size(); ++i) scenario << NumberCaseScenario(i, kind.type);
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
    const NumberCase& c = cases[i];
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
    const bool dropped =
        (support::RepairDropsItsBlock(c.key) && support::RepairedKeys(log).count(c.key)) ||
        support::SaysDropped(log, c.key);
    if (support::LineCount(saved) != lines && !support::SizesAList(c.key) && !dropped)
      faults.push_back(what + "saved " + std::to_string(support::LineCount(saved)) +
                       " lines where the plot saves " + std::to_string(lines));
    if (!support::RepairedKeys(log).count(c.key) && !support::LaidOutAnew(c.key)) {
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

TEST_P(DamagedFileTableTest, EveryItemIsKeptOrRepairedOnceAndThePlotPaintsAndSavesWhole) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;
  // CI walks a sample of every 500th case, a different share per kind.
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  const std::size_t stride = given ? std::max(1L, std::strtol(given, nullptr, 10)) : 500;
  const std::size_t kindIndex = support::KindIndex(GetParam());
  std::vector<support::DamageCase> cases =
      support::DamageCases(seed, (kindIndex * 7) % stride, stride);
  // PLOT_DAMAGED_TABLE_KEYS=A,B walks only the cases of those keys or lists (and the undamaged
  // plot the others are held against).
  if (const char* keys = std::getenv("PLOT_DAMAGED_TABLE_KEYS"); keys && *keys) {
    const std::string wanted = std::string(",") + keys + ",";
    auto named = [&wanted](const std::string& name) {
      return !name.empty() && wanted.find("," + name + ",") != std::string::npos;
    };
    std::erase_if(cases, [&](const support::DamageCase& c) {
      return &c != &cases.front() && !named(c.name) && !named(c.list);
    });
  }
  // PLOT_DAMAGED_TABLE_BLOCKS=1 walks only the blocks repeated, which name no key.
  if (const char* blocks = std::getenv("PLOT_DAMAGED_TABLE_BLOCKS"); blocks && *blocks == '1')
    std::erase_if(cases, [&](const support::DamageCase& c) {
      return &c != &cases.front() && !c.name.empty();
    });
  std::erase_if(cases, [&](const support::DamageCase& c) {
    return &c != &cases.front() && !InWalkedPart(static_cast<std::size_t>(&c - &cases[1]));
  });

  TempDir dir("damaged-table");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];
  ASSERT_GT(lines, 10u) << logs[0];

  std::vector<std::string> faults;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const support::DamageCase& c = cases[i];
    const std::string& log = logs[i];
    const CaseLog parts = SplitAtReload(log);
    const std::string& loaded = parts.loaded;
    auto fault = [&](const std::string& why, const std::string& shown) {
      faults.push_back(c.what + ": " + why + "\n" + shown);
    };
    if (c.refusedAt != 0) {
      const std::string refusal =
          "is no saved plot: line " + std::to_string(c.refusedAt) + ": unexpected text";
      if (loaded.find(refusal) == std::string::npos || loaded.find(" painted") != std::string::npos)
        fault("not refused at line " + std::to_string(c.refusedAt), log);
      continue;
    }
    const std::optional<std::string> judged = JudgeLoadedCase(dir, i, log, parts, fault);
    if (!judged) continue;
    const std::string& saved = *judged;
    const bool dropped =
        (support::RepairDropsItsBlock(c.name) && support::RepairedKeys(loaded).count(c.name)) ||
        support::SaysDropped(loaded, c.name);
    if (support::LineCount(saved) != lines && !support::SizesAList(c.name) && !dropped &&
        !(c.value && support::KeptForItsTrace(c.name, c.what.substr(c.what.rfind(" at ") + 4))))
      fault("saved " + std::to_string(support::LineCount(saved)) + " lines where the plot saves " +
                std::to_string(lines),
            "");
    if (c.value && c.text != seed && saved == whole &&
        !support::RepairedKeys(loaded).count(c.name) && !support::LaidOutAnew(c.name))
      fault("changed without a message", loaded);
  }
  ExpectNoFaults(kind, faults, cases.size() - 1, given ? faults.size() : 60);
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
    scenario += NumberCaseScenario(i, cases[i].type);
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

// A curve of a stacked plot whose saved row id is damaged (an id of no row, none, or its line
// deleted) finds its row again once its trace is back: the one saved row no curve holds, where
// its axes' settings wait. The id read is said with the message, and the plot saves back as the
// undamaged one does.
TEST(DamagedCurveRowTest, ACurveWhoseRowIdIsDamagedTakesTheSavedRowNoCurveHolds) {
  const support::SavedKind& kind = support::kSavedKinds[9];
  const std::string seed = support::SeedPlot(kind.file);
  // The first curve's row id is its row, 24 (the entries before it name the X axis row, 6).
  const std::vector<support::SavedItem> items = support::ValueItems(seed);
  const auto row = std::find_if(items.begin(), items.end(), [&](const support::SavedItem& item) {
    return item.name == "stacked.row" && support::RestatesItem(seed, item, "24");
  });
  ASSERT_NE(row, items.end());
  std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  for (const char* value : {"-1", "1", "2147483648", "nan"})
    cases.push_back({.what = value,
                     .name = row->name,
                     .list = row->list,
                     .text = support::DamagedItem(seed, *row, value)});
  cases.push_back({.what = "deleted",
                   .name = row->name,
                   .list = row->list,
                   .text = support::CutAt(seed, row->line, support::Cut::kLineDeleted)});
  TempDir dir("damaged-curve-row");
  const std::vector<std::string> logs = RunCases(dir, cases, kind);
  const std::string whole = dir.ReadFile("out0.blk");
  for (std::size_t i = 1; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string said = "[stacked.row, " + cases[i].what + ", ";
    EXPECT_EQ(logs[i].find(said) != std::string::npos, cases[i].what != "deleted") << logs[i];
    EXPECT_EQ(logs[i].compare(logs[i].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[i];
    EXPECT_EQ(dir.ReadFile("out" + std::to_string(i) + ".blk"), whole);
  }
}

// A row's X axis on a stacked and a digital plot, and the magnitude's on a Bode plot, is the X
// axis of the plot's X axis row (the phase's): a saved copy that differs from it is damage.
// Once the traces come back, the copy's font takes the X axis's with the message naming the
// field, and the plot saves back as the undamaged one does; the file saved loads clean.
TEST(DamagedXAxisCopyTest, ARowsXAxisFontTakesThePlotsXAxisFontWithTheMessage) {
  struct Case {
    const char* file;
    long copyID;  // the stock id of the row's copy of the X axis
  };
  const Case cases[] = {{.file = "stacked.blk", .copyID = 26},
                        {.file = "digital.blk", .copyID = 29},
                        {.file = "bode.blk", .copyID = 19}};
  TempDir dir("damaged-copy");
  for (const Case& c : cases) {
    const support::SavedKind& kind = support::kSavedKinds[support::KindIndex({c.file, 0, ""})];
    const std::string seed = support::SeedPlot(c.file);
    const std::string owner = "\"DataSourceID\" i64 " + std::to_string(c.copyID) + "\n";
    const std::size_t ownerLine = support::LineCount(seed.substr(0, seed.find(owner)));
    const std::vector<support::SavedItem> items = support::ValueItems(seed);
    const auto height = std::find_if(items.begin(), items.end(), [&](const auto& item) {
      return item.line > ownerLine && item.name == "Height";
    });
    ASSERT_NE(height, items.end()) << c.file;
    const std::vector<support::DamageCase> both = {
        {.what = "undamaged", .name = "", .list = "", .text = seed},
        {.what = "copy",
         .name = "Height",
         .list = "",
         .value = true,
         .text = support::DamagedItem(seed, *height, "-20")}};
    const std::vector<std::string> logs = RunCases(dir, both, kind);
    SCOPED_TRACE(c.file);
    const std::string loaded = logs[1].substr(0, logs[1].find("RELOAD\n"));
    EXPECT_NE(loaded.find("message 45181 severity 1 group 15 [Height, -20, -12]"),
              std::string::npos)
        << logs[1];
    EXPECT_EQ(logs[1].find("message 45181", loaded.size()), std::string::npos) << logs[1];
    EXPECT_EQ(dir.ReadFile("out1.blk"), dir.ReadFile("out0.blk"));
  }
}

// A block saved twice whole (a marker, delta marker, note or x-marker of the source list, a trace
// characteristic, the settings of one owner, a class's settings) names the same object again: the
// copy is dropped, said once with the message naming its id, and the plot saves back as the
// undamaged one does. A copy that differs is another object, and is kept; the plot's own block
// repeated is text after the file's block, and the load is refused naming that line.
TEST(DamagedRepeatedBlockTest, ABlockSavedTwiceWholeIsReadOnceAndADistinctCopyIsKept) {
  struct Case {
    std::size_t kind;               // in support::kSavedKinds
    const char* block;              // the block repeated: the last opening this name before...
    const char* holding;            // ...the first line holding this
    const char* said;               // the message's arguments
    const char* renamed = nullptr;  // a name the copy's own name is changed to: a distinct copy
  };
  const Case cases[] = {
      {.kind = 0, .block = "ListItem", .holding = "\"m1\"", .said = "[MarkerID, 26, dropped]"},
      {.kind = 0, .block = "ListItem", .holding = "Marker1", .said = "[MarkerID, 32, dropped]"},
      {.kind = 12, .block = "ListItem", .holding = "Note1", .said = "[SourceID, 10, dropped]"},
      {.kind = 11,
       .block = "ListItem",
       .holding = "CartesianXMarkerID",
       .said = "[CartesianXMarkerID, 22, dropped]"},
      {.kind = 8,
       .block = "TraceCharacteristicsDataSource",
       .holding = "Maximum",
       .said = "[ID, 52, dropped]"},
      {.kind = 4,
       .block = "SubMapItem",
       .holding = "EyeDisplayTypeAttribute",
       .said = "[DataSourceID, -1, dropped]"},
      {.kind = 6,
       .block = "SubMapItem",
       .holding = "ContourAttribute",
       .said = "[DataSourceID, 1, dropped]"},
      {.kind = 0,
       .block = "MainMapItem",
       .holding = "CartesianGridDescAttribute",
       .said = "[DataSourceID, 12, dropped]"},
      {.kind = 0,
       .block = "ListItem",
       .holding = "\"m1\"",
       .said = "[MarkerID, 26, 44]",
       .renamed = "\"m9\""},
  };
  for (const Case& c : cases) {
    const support::SavedKind& kind = support::kSavedKinds[c.kind];
    SCOPED_TRACE(std::string(kind.file) + " " + c.block + " holding " + c.holding);
    const std::string seed = support::SeedPlot(kind.file);
    const std::string opening = "+ \"" + std::string(c.block) + "\"";
    const std::size_t at = seed.rfind(opening, seed.find(c.holding));
    ASSERT_NE(at, std::string::npos);
    const std::size_t line = support::LineCount(seed.substr(0, at)) - 1;
    std::string text = support::CutAt(seed, line, support::Cut::kBlockRepeated);
    if (c.renamed != nullptr) {
      const std::size_t copy = text.find(c.holding, text.find(c.holding) + 1);
      text.replace(copy, std::string(c.holding).size(), c.renamed);
    }
    const std::vector<support::DamageCase> both = {
        {.what = "undamaged", .name = "", .list = "", .text = seed},
        {.what = "repeated", .name = "", .list = "", .text = text}};
    TempDir dir("damaged-repeated-block");
    const std::vector<std::string> logs = RunCases(dir, both, kind);
    const std::size_t reload = logs[1].find("RELOAD\n");
    ASSERT_NE(reload, std::string::npos) << logs[1];
    const std::string loaded = logs[1].substr(0, reload);
    const std::size_t said =
        loaded.find("message 45181 severity 1 group 15 " + std::string(c.said));
    EXPECT_NE(said, std::string::npos) << loaded;
    EXPECT_EQ(logs[1].find("message 45181", reload), std::string::npos) << logs[1];
    EXPECT_EQ(logs[1].compare(logs[1].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[1];
    const std::string saved = dir.ReadFile("out1.blk");
    if (c.renamed == nullptr) {
      EXPECT_EQ(loaded.find("message 45181", said + 1), std::string::npos) << loaded;
      EXPECT_EQ(saved, dir.ReadFile("out0.blk"));
    } else {
      // A new id is handed out, past the saved next one.
      EXPECT_NE(saved.find(c.holding), std::string::npos);
      EXPECT_NE(saved.find(c.renamed), std::string::npos);
    }
    EXPECT_EQ(dir.ReadFile("clean1.blk"), saved);
  }
  // The plot's own block repeated.
  const std::string seed = support::SeedPlot(support::kSavedKinds[0].file);
  const std::vector<support::DamageCase> root = {
      {.what = "undamaged", .name = "", .list = "", .text = seed},
      {.what = "repeated",
       .name = "",
       .list = "",
       .text = support::CutAt(seed, 1, support::Cut::kBlockRepeated)}};
  TempDir dir("damaged-repeated-plot");
  const std::vector<std::string> logs = RunCases(dir, root, support::kSavedKinds[0]);
  const std::string refusal = "'in1.blk' is no saved plot: line " +
                              std::to_string(support::LineCount(seed) + 1) +
                              ": unexpected text after the block";
  EXPECT_NE(logs[1].find(refusal), std::string::npos) << logs[1];
  EXPECT_EQ(logs[1].find("painted"), std::string::npos) << logs[1];
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

// The eye settings a damaged plot holds: the eye view's layout is fixed (both plots shown, at
// fixed shares), so another saved value is repaired with the message; a transparency too small
// for its single-precision field and a mask's point count that is no count of the points held
// are repaired too; the full waveform switched off is a setting of the plot, and is kept. Each
// is said once: the file saved loads with no message.
TEST(DamagedEyeSettingsTest, EyeLayoutCloudAndMaskValuesAreRepairedOnceOrKept) {
  struct Case {
    const char* file;
    const char* key;
    const char* value;
    const char* said;  // the message's arguments; null when the value is kept
  };
  const Case cases[] = {
      {"eye.blk", "ShowHistogram", "0", "[ShowHistogram, no, yes]"},
      {"pmf.blk", "ShowHistogram", "0", "[ShowHistogram, no, yes]"},
      {"pmf.blk", "ShowCartesianPlot", "0", "[ShowCartesianPlot, no, yes]"},
      {"eye.blk", "HistogramPlotRatio", "0.5", "[HistogramPlotRatio, 0.5, 0.15]"},
      {"eye.blk", "CloudTrans", "1e-320", "[CloudTrans, 1e-320, 0]"},
      {"eye.blk", "MaskPoints", "nan", "[MaskPoints, nan, 0]"},
      {"contour.blk", "MaskPoints", "1", "[MaskPoints, 1, 0]"},
      {"smith-contour.blk", "MaskPoints", "1e-320", "[MaskPoints, 1e-320, 0]"},
      {"eye.blk", "ShowFullWave", "0", nullptr},
  };
  TempDir dir("damaged-eye");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key + " at " + c.value);
    const support::SavedKind& kind = support::kSavedKinds[support::KindIndex({c.file, 0, ""})];
    const std::string seed = support::SeedPlot(c.file);
    const std::vector<support::SavedItem> items = support::ValueItems(seed);
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const support::SavedItem& i) { return i.name == c.key; });
    ASSERT_NE(item, items.end());
    const std::vector<support::DamageCase> both = {
        {.what = "undamaged", .name = "", .list = "", .text = seed},
        {.what = c.value,
         .name = c.key,
         .list = item->list,
         .value = true,
         .text = support::DamagedItem(seed, *item, c.value)}};
    const std::vector<std::string> logs = RunCases(dir, both, kind);
    const std::string loaded = logs[1].substr(0, logs[1].find("RELOAD\n"));
    const std::string saved = dir.ReadFile("out1.blk");
    if (c.said != nullptr) {
      EXPECT_NE(loaded.find(std::string("message 45181 severity 1 group 15 ") + c.said),
                std::string::npos)
          << logs[1];
      EXPECT_EQ(saved, dir.ReadFile("out0.blk"));
    } else {
      EXPECT_EQ(loaded.find("message 45181"), std::string::npos) << logs[1];
      EXPECT_NE(saved.find("\"" + std::string(c.key) + "\" bool no"), std::string::npos);
    }
    EXPECT_EQ(logs[1].find("message 45181", loaded.size()), std::string::npos) << logs[1];
    EXPECT_EQ(logs[1].compare(logs[1].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[1];
    EXPECT_EQ(dir.ReadFile("clean1.blk"), saved);
  }
}

// A digital signal's look saved with the plot (symbols shown, their frequency, arrows) is the
// user's, though a new signal starts without them: when the signal's trace comes back after a
// load it keeps the look saved, with no message, and the file saved loads and saves the same.
TEST(DamagedSignalLookTest, ASignalsSavedLookIsKeptWhenItsTraceComesBack) {
  struct Case {
    const char* key;
    const char* value;
    const char* saved;  // the key's line as the plot saves it back
  };
  const Case cases[] = {{"ShowSymbols", "1", "\"ShowSymbols\" bool yes"},
                        {"ShowArrows", "1", "\"ShowArrows\" bool yes"},
                        {"SymbolFrequency", "5", "\"SymbolFrequency\" i32 5"}};
  const support::SavedKind& kind = support::kSavedKinds[11];
  const std::string seed = support::SeedPlot(kind.file);
  const std::vector<support::SavedItem> items = support::ValueItems(seed);
  std::vector<support::DamageCase> runs = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  for (const Case& c : cases) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const support::SavedItem& i) { return i.name == c.key; });
    ASSERT_NE(item, items.end()) << c.key;
    runs.push_back({.what = c.key,
                    .name = c.key,
                    .list = "",
                    .value = true,
                    .text = support::DamagedItem(seed, *item, c.value)});
  }
  TempDir dir("damaged-signal-look");
  const std::vector<std::string> logs = RunCases(dir, runs, kind);
  for (std::size_t i = 1; i < runs.size(); ++i) {
    SCOPED_TRACE(runs[i].what);
    const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
    EXPECT_EQ(logs[i].find("message 45181"), std::string::npos) << logs[i];
    EXPECT_NE(saved.find(cases[i - 1].saved), std::string::npos);
    EXPECT_EQ(support::LineCount(saved), support::LineCount(dir.ReadFile("out0.blk")));
    EXPECT_EQ(dir.ReadFile("clean" + std::to_string(i) + ".blk"), saved);
    EXPECT_EQ(logs[i].compare(logs[i].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[i];
  }
}

// A sub-view's fit-all camera is the one its group lays out at every synchronisation, and the
// spare values of a camera hold no limit: a saved fit-all that is not the group's, or a spare
// value that is no single, is repaired once with the message, and the plot saves back as the
// undamaged one does, painted or not. A zoom the user set is kept as saved.
TEST(DamagedCameraTest, AFitAllOrSpareValueIsRepairedOnceAndAZoomIsKept) {
  struct Case {
    std::size_t kind;  // in kSavedKinds
    std::size_t line;  // from 1
    const char* value;
    const char* said;  // the start of the message's arguments; null for a value kept
  };
  const Case cases[] = {
      // Fit-all x0 (rect), y0 (digital) and y1 (the eye's second sub-view).
      {.kind = 0, .line = 29, .value = "-1", .said = "[XYCam, -1 1 0 1, 0 1 0 1]"},
      {.kind = 11, .line = 31, .value = "nan", .said = "[XYCam, 0 1 nan 1.1, 0 1 -0.1 1.1]"},
      {.kind = 4,
       .line = 56,
       .value = "2147483648",
       .said = "[XYCam, 0 1 0 2.1474836e+09, 0 1 0 1]"},
      // Spare values.
      {.kind = 0, .line = 33, .value = "inf", .said = "[XYCam, inf, 0]"},
      {.kind = 1, .line = 25, .value = "1e-320", .said = "[PolCam, "},
      // Zooms: the current camera of a rectangular plot, the camera of a polar one, and one of
      // the statistical eye whose labels take another format than the file's (the strips laid
      // out for them at the first paint as at every later one).
      {.kind = 0, .line = 25, .value = "0.25", .said = nullptr},
      {.kind = 1, .line = 21, .value = "-0.5", .said = nullptr},
      {.kind = 13, .line = 25, .value = "-1", .said = nullptr},
  };
  for (const Case& c : cases) {
    const support::SavedKind& kind = support::kSavedKinds[c.kind];
    SCOPED_TRACE(std::string(kind.file) + " line " + std::to_string(c.line) + " at " + c.value);
    const std::string seed = support::SeedPlot(kind.file);
    const std::vector<support::SavedItem> items = support::ValueItems(seed);
    const auto item = std::find_if(items.begin(), items.end(), [&c](const support::SavedItem& i) {
      return i.line + 1 == c.line;
    });
    ASSERT_NE(item, items.end());
    const std::vector<support::DamageCase> runs = {
        {.what = "undamaged", .name = "", .list = "", .text = seed},
        {.what = c.value,
         .name = item->name,
         .list = item->list,
         .value = true,
         .text = support::DamagedItem(seed, *item, c.value)}};
    TempDir dir("damaged-camera");
    const std::vector<std::string> logs = RunCases(dir, runs, kind);
    const std::size_t reload = logs[1].find("RELOAD\n");
    ASSERT_NE(reload, std::string::npos) << logs[1];
    const std::string loaded = logs[1].substr(0, reload);
    const std::string saved = dir.ReadFile("out1.blk");
    if (c.said != nullptr) {
      const std::size_t at =
          loaded.find("message 45181 severity 1 group 15 " + std::string(c.said));
      EXPECT_NE(at, std::string::npos) << loaded;
      EXPECT_EQ(loaded.find("message 45181", at + 1), std::string::npos) << loaded;
      EXPECT_EQ(saved, dir.ReadFile("out0.blk"));
    } else {
      EXPECT_EQ(loaded.find("message 45181"), std::string::npos) << loaded;
      EXPECT_EQ(support::DamagedItem(saved, *item, c.value), saved);
    }
    EXPECT_EQ(logs[1].find("message 45181", reload), std::string::npos) << logs[1];
    EXPECT_EQ(dir.ReadFile("clean1.blk"), saved);
    EXPECT_EQ(logs[1].compare(logs[1].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[1];
  }
}

// The plot-wide ids a damaged file leaves unsound are settled at the first load: the next id
// to hand out, its line gone, continues past every id the plot holds, and an X-axis row id that
// is the header's (a plot of no rows) names no row. The file saved is the undamaged plot's, and
// loads again with no message.
TEST(DamagedPlotWideIDTest, AMissingNextIdOrAnXAxisRowOfASourceIsSettledAtTheFirstLoad) {
  struct Case {
    std::size_t kind;
    const char* key;
    const char* value;  // empty: the key's line cut
    support::Cut cut = support::Cut::kLineDeleted;
  };
  const Case cases[] = {
      {.kind = 0, .key = "NextUniqueID", .value = ""},
      {.kind = 0, .key = "NextUniqueID", .value = "", .cut = support::Cut::kKeyRenamed},
      {.kind = 1, .key = "NextUniqueID", .value = ""},
      {.kind = 0, .key = "XAxisStackID", .value = "1"},
      {.kind = 1, .key = "XAxisStackID", .value = "1"},
  };
  TempDir dir("damaged-plot-ids");
  std::string scenario;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string seed = support::SeedPlot(support::kSavedKinds[c.kind].file);
    std::string text = support::Damaged(seed, {c.key}, c.value);
    if (std::string(c.value).empty()) {
      const std::size_t at = seed.find(std::string("\"") + c.key + "\"");
      ASSERT_NE(at, std::string::npos);
      text = support::CutAt(seed, support::LineCount(seed.substr(0, at)) - 1, c.cut);
    }
    std::ofstream(dir / ("in" + std::to_string(i) + ".blk"), std::ios::binary) << text;
    std::ofstream(dir / ("seed" + std::to_string(i) + ".blk"), std::ios::binary) << seed;
    scenario += CaseScenario(i, support::kSavedKinds[c.kind]);
    const std::string undamaged = "u" + std::to_string(i);
    scenario += "echo UNDAMAGED\nload P " + std::to_string(support::kSavedKinds[c.kind].type) +
                " 200 150 seed" + std::to_string(i) + ".blk\n" +
                support::kSavedKinds[c.kind].traces + "save P " + undamaged +
                ".blk report\ndestroy P\n";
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
    const std::string n = std::to_string(i);
    SCOPED_TRACE(std::string(support::kSavedKinds[c.kind].file) + " " + c.key + " " + c.value);
    const std::string reload = logs[i].substr(logs[i].find("RELOAD"));
    EXPECT_EQ(reload.find("message 45181"), std::string::npos) << logs[i];
    EXPECT_EQ(logs[i].compare(logs[i].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[i];
    EXPECT_EQ(dir.ReadFile("out" + n + ".blk"), dir.ReadFile("u" + n + ".blk"));
    EXPECT_EQ(dir.ReadFile("clean" + n + ".blk"), dir.ReadFile("out" + n + ".blk"));
  }
}

// A host gives an axis's range with both ends: a saved range one of whose ends is lost (its line
// deleted or its key renamed) is no range, and is dropped once with the message naming the lost
// end; the file saved loads again with no message.
TEST(DamagedHostRangeTest, ARangeThatLostAnEndIsDroppedOnceWithTheMessage) {
  const support::SavedKind& kind = support::kSavedKinds[0];
  const std::string seed = support::SeedPlot(kind.file);
  const std::vector<support::SavedItem> items = support::ValueItems(seed);
  auto lineOf = [&](const char* key) {
    return std::find_if(items.begin(), items.end(),
                        [key](const support::SavedItem& item) { return item.name == key; })
        ->line;
  };
  const std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed},
      {.what = "RangeMin",
       .name = "RangeMin",
       .list = "",
       .text = support::CutAt(seed, lineOf("RangeMin"), support::Cut::kLineDeleted)},
      {.what = "RangeMax",
       .name = "RangeMax",
       .list = "",
       .text = support::CutAt(seed, lineOf("RangeMax"), support::Cut::kKeyRenamed)}};
  TempDir dir("damaged-host-range");
  const std::vector<std::string> logs = RunCases(dir, cases, kind);
  for (std::size_t i = 1; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::size_t reload = logs[i].find("RELOAD\n");
    ASSERT_NE(reload, std::string::npos) << logs[i];
    const std::string said =
        "message 45181 severity 1 group 15 [" + cases[i].what + ", ?, dropped]";
    EXPECT_NE(logs[i].substr(0, reload).find(said), std::string::npos) << logs[i];
    EXPECT_EQ(logs[i].find("message 45181", reload), std::string::npos) << logs[i];
    EXPECT_EQ(logs[i].compare(logs[i].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[i];
    EXPECT_EQ(support::ValuesOf(dir.ReadFile("out" + std::to_string(i) + ".blk"), "RangeMax"),
              std::vector<std::string>());
  }
}

// A sub-view whose entry in the sub-view map is damaged (its key or id set to another
// entry's, to another owner's id or to no whole number, the map saved under another plot type,
// a list one value short) takes back its saved id once the traces are back, with the message
// naming the map, and not a new id beside its saved settings and cameras: the plot saves back
// as the undamaged one does, and that file loads clean.
TEST(DamagedSubViewMapTest, ASubViewWhoseEntryIsDamagedTakesBackItsSavedId) {
  struct Case {
    const char* file;
    std::size_t item;  // of the map's list: its plot type, then key and sub-view id in turn
    const char* damage;
  };
  const Case cases[] = {{.file = "rect.blk", .item = 1, .damage = "0"},
                        {.file = "rect.blk", .item = 2, .damage = "1"},
                        {.file = "rect.blk", .item = 0, .damage = "2"},
                        {.file = "eye.blk", .item = 1, .damage = "4"},
                        {.file = "eye.blk", .item = 4, .damage = "nan"},
                        {.file = "bode.blk", .item = 4, .damage = "3"},
                        {.file = "stacked.blk", .item = 3, .damage = "2147483648"},
                        {.file = "stacked.blk", .item = 0, .damage = "deleted"}};
  TempDir dir("damaged-sub-view-map");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " item " + std::to_string(c.item) + " " + c.damage);
    const support::SavedKind& kind = support::kSavedKinds[support::KindIndex({c.file, 0, ""})];
    const std::string seed = support::SeedPlot(c.file);
    std::vector<support::SavedItem> items = support::ValueItems(seed);
    std::erase_if(items, [](const support::SavedItem& item) { return item.list != "PtID"; });
    ASSERT_LT(c.item, items.size());
    const support::SavedItem* entry = &items[c.item];
    const std::string damaged = std::string(c.damage) == "deleted"
                                    ? support::CutAt(seed, entry->line, support::Cut::kLineDeleted)
                                    : support::DamagedItem(seed, *entry, c.damage);
    const std::vector<support::DamageCase> both = {
        {.what = "undamaged", .name = "", .list = "", .text = seed},
        {.what = c.damage, .name = "PtID", .list = "PtID", .text = damaged}};
    const std::vector<std::string> logs = RunCases(dir, both, kind);
    const std::string loaded = logs[1].substr(0, logs[1].find("RELOAD\n"));
    EXPECT_NE(loaded.find("message 45181 severity 1 group 15 [PtID, "), std::string::npos)
        << logs[1];
    EXPECT_EQ(logs[1].find("message 45181", loaded.size()), std::string::npos) << logs[1];
    EXPECT_EQ(logs[1].compare(logs[1].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
              0)
        << logs[1];
    EXPECT_EQ(dir.ReadFile("out1.blk"), dir.ReadFile("out0.blk"));
  }
}

// A plot's view id is saved in the view block, under its per-view settings and in each camera
// entry. Any one of them damaged (to another object's id, one never handed out, no number, or
// its line deleted) takes back the id the others agree on, or, for the settings and a camera,
// goes to the view: said once with the message naming the item, and the plot saves back as the
// undamaged one does. On a data table, which keeps no camera, the view block and the settings
// alone name the view. A trace characteristic read under the header's id takes back the id its
// drawing waits under.
TEST(DamagedViewIDTest, AViewIdItsSettingsOrACameraNamesOtherwiseTakesBackTheIdTheOthersAgreeOn) {
  struct Item {
    std::size_t kind;   // in support::kSavedKinds
    const char* after;  // the item is the first of its name after the first line holding this
    const char* name;
    const char* value;  // nullptr: the line deleted
  };
  const Item items[] = {
      {.kind = 8, .after = "WrapperView", .name = "ID", .value = "1"},
      {.kind = 8, .after = "WrapperView", .name = "ID", .value = "2147483647"},
      {.kind = 8, .after = "WrapperView", .name = "ID", .value = "nan"},
      {.kind = 8, .after = "WrapperView", .name = "ID", .value = nullptr},
      {.kind = 8, .after = "svrc", .name = "view", .value = "1"},
      {.kind = 8, .after = "svrc", .name = "view", .value = "-1"},
      {.kind = 8, .after = "svrc", .name = "view", .value = "nan"},
      {.kind = 8, .after = "svrc", .name = "view", .value = nullptr},
      {.kind = 8, .after = "PerView", .name = "ItemID", .value = "1"},
      {.kind = 8, .after = "PerView", .name = "ItemID", .value = "2147483647"},
      {.kind = 8, .after = "TraceCharacteristicsDataSource", .name = "ID", .value = "1"},
      {.kind = 12, .after = "WrapperView", .name = "ID", .value = "1"},
      {.kind = 12, .after = "PerView", .name = "ItemID", .value = "1"},
  };
  for (std::size_t kind : {8u, 12u}) {
    const std::string seed = support::SeedPlot(support::kSavedKinds[kind].file);
    const std::vector<support::SavedItem> values = support::ValueItems(seed);
    std::vector<support::DamageCase> cases = {
        {.what = "undamaged", .name = "", .list = "", .text = seed}};
    std::vector<std::string> said;
    for (const Item& item : items) {
      if (item.kind != kind) continue;
      const std::size_t from = std::count(seed.begin(), seed.begin() + seed.find(item.after), '\n');
      const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) {
        return v.line > from && v.name == item.name;
      });
      ASSERT_NE(found, values.end()) << item.name << " after " << item.after;
      const std::string what = item.value ? item.value : "?";
      cases.push_back(
          {.what = std::string(item.name) + " after " + item.after + " at " + what,
           .name = item.name,
           .list = found->list,
           .text = item.value ? support::DamagedItem(seed, *found, item.value)
                              : support::CutAt(seed, found->line, support::Cut::kLineDeleted)});
      // The id repaired to is the one the undamaged plot saves there: the last word of its line.
      std::istringstream lines(seed);
      std::string line;
      for (std::size_t n = 0; n <= found->line; ++n) std::getline(lines, line);
      said.push_back("message 45181 severity 1 group 15 [" + std::string(item.name) + ", " + what +
                     ", " + line.substr(line.rfind(' ') + 1) + "]");
    }
    TempDir dir("damaged-view-id");
    const std::vector<std::string> logs = RunCases(dir, cases, support::kSavedKinds[kind]);
    const std::string whole = dir.ReadFile("out0.blk");
    for (std::size_t i = 1; i < cases.size(); ++i) {
      SCOPED_TRACE(cases[i].what);
      const std::size_t reload = logs[i].find("RELOAD\n");
      ASSERT_NE(reload, std::string::npos) << logs[i];
      EXPECT_NE(logs[i].find(said[i - 1]), std::string::npos) << said[i - 1] << "\n" << logs[i];
      EXPECT_EQ(logs[i].find("message 45181", reload), std::string::npos) << logs[i];
      EXPECT_EQ(logs[i].compare(logs[i].rfind("internal checks: "), 23, "internal checks: 0 new\n"),
                0)
          << logs[i];
      EXPECT_EQ(dir.ReadFile("out" + std::to_string(i) + ".blk"), whole);
    }
  }
}

// The kinds of damage a value meets beside a wrong number: a number where text is, text where a
// number is (the number as text), a name no table holds, and an id set to another item's id.
// Each case is one keyed item of a saved plot's text.
struct KindOfDamage {
  std::string what;
  std::string key;
  std::string text;  // the damaged file
  std::string line;  // the damaged line, as the file gives it
};

// The keyed items of the text, `. "Key" TYPE VALUE`, by line: key, type and value.
struct KeyedItem {
  std::size_t line;
  std::string key;
  std::string type;
  std::string value;
};
std::vector<KeyedItem> KeyedItems(const std::string& text) {
  std::vector<KeyedItem> items;
  std::istringstream lines(text);
  std::size_t n = 0;
  for (std::string line; std::getline(lines, line); ++n) {
    const std::size_t dot = line.find_first_not_of(' ');
    if (dot == std::string::npos || line.compare(dot, 3, ". \"") != 0) continue;
    const std::size_t close = line.find('"', dot + 3);
    if (close == std::string::npos || close + 1 >= line.size()) continue;
    const std::size_t space = line.find(' ', close + 2);
    if (space == std::string::npos) continue;
    items.push_back({.line = n,
                     .key = line.substr(dot + 3, close - dot - 3),
                     .type = line.substr(close + 2, space - close - 2),
                     .value = line.substr(space + 1)});
  }
  return items;
}

// The text with the item's line saying `TYPE VALUE` instead.
std::string Retagged(const std::string& text, const KeyedItem& item, const std::string& typed,
                     std::string& line) {
  std::istringstream lines(text);
  std::string out;
  std::size_t n = 0;
  for (std::string l; std::getline(lines, l); ++n) {
    if (n == item.line) {
      l = l.substr(0, l.find('"') + item.key.size() + 2) + " " + typed;
      line = l.substr(l.find_first_not_of(' '));
    }
    out += l + "\n";
  }
  return out;
}

// Every text retagged as a number and set to a name no table holds, every number given as its
// text (a value with a unit by its number), every `stride`th of them from the `first`th.
std::vector<KindOfDamage> TypeAndNameCases(const std::string& seed, std::size_t first,
                                           std::size_t stride) {
  std::vector<KindOfDamage> all;
  for (const KeyedItem& item : KeyedItems(seed)) {
    std::string line;
    const std::string at = item.key + " (line " + std::to_string(item.line + 1) + ")";
    if (item.type == "str") {
      std::string text = Retagged(seed, item, "i64 5", line);
      all.push_back({.what = at + " as a number", .key = item.key, .text = text, .line = line});
      text = Retagged(seed, item, "str \"NoSuchName\"", line);
      all.push_back(
          {.what = at + " named out of its table", .key = item.key, .text = text, .line = line});
    } else if (item.type == "val" || item.type[0] == 'i' || item.type[0] == 'u' ||
               item.type[0] == 'f') {
      const std::string number = item.value.substr(0, item.value.find(' '));
      const std::string text = Retagged(seed, item, "str \"" + number + "\"", line);
      all.push_back({.what = at + " as text", .key = item.key, .text = text, .line = line});
    }
  }
  std::vector<KindOfDamage> cases;
  for (std::size_t i = first; i < all.size(); i += stride) cases.push_back(all[i]);
  return cases;
}

class DamagedKindTableTest : public testing::TestWithParam<support::SavedKind> {};

// The stride of CI's share of a kind's cases. Every 25th case keeps most kinds at 10 to 15
// cases, some 30 s under the sanitizers; the statistical eye paints its cloud cell by cell and
// the eye PMF plot is as slow (some 10 s a case), and the stacked, Bode and digital plots hold
// the most keys, so sparser strides keep their shares near that time.
std::size_t KindStride(const support::SavedKind& kind) {
  const std::string name = support::KindName(kind);
  if (name == "eye") return 160;
  if (name == "stacked") return 150;
  if (name == "bode") return 55;
  if (name == "digital") return 35;
  if (name == "pmf") return 100;
  return 25;
}

// Each damaged plot loads, gets its traces back, paints and saves twice with no internal check:
// the two saves the same bytes, the file saved loads again with no message and saves the same
// bytes; the item damaged is repaired with 45181 naming its key (or kept as given, a text no
// table judges), and every other item is kept: the file saves as many lines as the undamaged
// plot, unless the repair says it dropped what the damaged value left without meaning, or the
// value repaired is one the plot does not save (an empty title). CI walks every 25th case (a
// different share per kind), sparser for the kinds whose cases are many or slow (KindStride);
// PLOT_DAMAGED_TABLE_STRIDE=1 walks them all.
TEST_P(DamagedKindTableTest, ATypeTagOrNameOutOfPlaceIsRepairedWithTheMessageOrKept) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  const std::size_t stride =
      given ? std::max(1L, std::strtol(given, nullptr, 10)) : KindStride(kind);
  std::vector<KindOfDamage> damage =
      TypeAndNameCases(seed, support::KindIndex(kind) % stride, stride);
  std::erase_if(damage, [&](const KindOfDamage& d) {
    return !InWalkedPart(static_cast<std::size_t>(&d - damage.data()));
  });
  std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  for (const KindOfDamage& d : damage)
    cases.push_back({.what = d.what, .name = d.key, .list = "", .value = true, .text = d.text});

  TempDir dir("damaged-kinds");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];

  const std::vector<std::string> faults = FaultsOfEachCase(
      dir, cases, logs,
      [&](const support::DamageCase& c, std::size_t i, const std::string& loaded,
          const std::string& saved, const FaultSink& fault) {
        const bool said = support::RepairedKeys(loaded).count(c.name) != 0;
        if (!said && !support::LaidOutAnew(c.name) &&
            saved.find(damage[i - 1].line + "\n") == std::string::npos)
          fault("changed without a message", loaded);
        if (support::LineCount(saved) != lines && loaded.find(", dropped]") == std::string::npos &&
            !(said && support::LineCount(saved) + 1 == lines))
          fault("saved " + std::to_string(support::LineCount(saved)) +
                    " lines where the plot saves " + std::to_string(lines),
                loaded);
      });
  ExpectNoFaults(kind, faults, cases.size() - 1, given ? faults.size() : 40);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedKindTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

// Every id a saved plot holds (an item's own, or one naming another item: a marker's curve, a
// settings block's owner, a drawing list's entries, the stock map's, a curve's source id) set to
// each other id the file holds, another item's, and to a deleted item's. Each damaged plot is
// judged as the item table judges it: it loads, gets its traces back, paints and saves twice with
// no internal check, the two saves the same bytes, the file saved loads again with no message and
// saves the same bytes; the damaged id is kept as given or repaired with 45181 naming it, and the
// file saves as many lines as the undamaged plot unless the repair says what it dropped. The
// whole walk (every pair, some 57,000 plots over the 14 kinds) runs when asked, as the item
// table's does: PLOT_DAMAGED_TABLE_STRIDE=N walks every Nth case of each kind,
// PLOT_DAMAGED_TABLE_PART=K/N a part of them (scripts/walk-damaged-table).
class DamagedIDTableTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(DamagedIDTableTest, AnIdSetToAnotherItemsIdIsRepairedWithTheMessageOrKept) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  if (given == nullptr || *given == '\0')
    GTEST_SKIP() << "walked when asked: PLOT_DAMAGED_TABLE_STRIDE=N";
  const std::size_t stride = std::max(1L, std::strtol(given, nullptr, 10));
  std::vector<support::DamageCase> cases =
      support::IdCases(seed, (support::KindIndex(kind) * 7) % stride, stride);
  std::erase_if(cases, [&](const support::DamageCase& c) {
    return &c != &cases.front() && !InWalkedPart(static_cast<std::size_t>(&c - &cases[1]));
  });

  TempDir dir("damaged-ids");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];

  const std::vector<std::string> faults = FaultsOfEachCase(
      dir, cases, logs,
      [&](const support::DamageCase& c, std::size_t, const std::string& loaded,
          const std::string& saved, const FaultSink& fault) {
        const std::set<std::string> repaired = support::RepairedKeys(loaded);
        const bool said =
            repaired.count(c.name) != 0 || (!c.list.empty() && repaired.count(c.list));
        if (!said && saved == whole) fault("changed without a message", loaded);
        if (support::LineCount(saved) != lines && loaded.find(", dropped]") == std::string::npos)
          fault("saved " + std::to_string(support::LineCount(saved)) +
                    " lines where the plot saves " + std::to_string(lines),
                loaded);
      });
  ExpectNoFaults(kind, faults, cases.size() - 1, faults.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedIDTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

// One item of a saved plot damaged, and the message its repair gives.
struct RepairCase {
  std::size_t line;    // 1-based, in the kind's saved plot
  const char* damage;  // a value, or "deleted", "repeated", "renamed", "swapped" (with the next)
  const char* said;
  // Where the repaired item takes a new id: text the saved plot keeps (the undamaged neighbour's
  // line), the plot saving as many lines as the undamaged one in place of the same bytes.
  const char* kept = nullptr;
};

// The text with the line (from 0) and the next one swapped.
std::string SwappedWithNext(const std::string& text, std::size_t line) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (line + 1 >= lines.size()) return text;
  std::swap(lines[line], lines[line + 1]);
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Each case's plot loads, gets its traces back and paints with no internal check; the repair
// is said once (the file saved loads again with no message) and the plot saves back as the
// undamaged one does.
void ExpectRepairedOnceAsTheUndamagedPlot(const support::SavedKind& kind,
                                          const std::vector<RepairCase>& table) {
  const std::string seed = support::SeedPlot(kind.file);
  const std::vector<support::SavedItem> items = support::ValueItems(seed);
  std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  for (const RepairCase& c : table) {
    const std::string damage = c.damage;
    const std::size_t line = c.line - 1;
    const auto item = std::find_if(items.begin(), items.end(),
                                   [line](const support::SavedItem& i) { return i.line == line; });
    ASSERT_NE(item, items.end()) << kind.file << " " << c.line;
    const std::string text =
        damage == "swapped"    ? SwappedWithNext(seed, line)
        : damage == "deleted"  ? support::CutAt(seed, line, support::Cut::kLineDeleted)
        : damage == "repeated" ? support::CutAt(seed, line, support::Cut::kLineRepeated)
        : damage == "renamed"  ? support::CutAt(seed, line, support::Cut::kKeyRenamed)
                               : support::DamagedItem(seed, *item, damage);
    cases.push_back({.what = std::string(kind.file) + " " + std::to_string(c.line) + " " + damage,
                     .name = item->name,
                     .list = item->list,
                     .text = text});
  }
  TempDir dir("damaged-repair");
  const std::vector<std::string> logs = RunCases(dir, cases, kind);
  const std::string whole = dir.ReadFile("out0.blk");
  for (std::size_t i = 1; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string& log = logs[i];
    const std::string loaded = log.substr(0, log.find("RELOAD\n"));
    const std::size_t said =
        loaded.find(std::string("message 45181 severity 1 group 15 ") + table[i - 1].said);
    EXPECT_NE(said, std::string::npos) << log;
    EXPECT_EQ(log.find("message 45181", loaded.size()), std::string::npos) << log;
    EXPECT_EQ(log.compare(log.rfind("internal checks: "), 23, "internal checks: 0 new\n"), 0)
        << log;
    const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
    if (table[i - 1].kept == nullptr) {
      EXPECT_EQ(saved, whole);
      continue;
    }
    EXPECT_EQ(support::LineCount(saved), support::LineCount(whole));
    EXPECT_NE(saved.find(table[i - 1].kept), std::string::npos) << table[i - 1].kept;
  }
}

// An entry of the curves' id map, of a drawing list or of the stock map that a damaged file
// left naming nothing (its id or key damaged, a line of it deleted, repeated or swapped with the
// next, a stock name lost or renamed; on a Bode plot, a list's source deleted after a key that is
// also a stock source's id) is repaired to what it meant once the plot knows it: the curve's
// saved settings, the source's drawing, the stock source's settings (a marker legend and a data
// table are known by their drawings' places, an eye part by the tag of its half alone, an entry
// of a row or half by a prefix no other entry shares, one that keeps no settings by a name no
// plot asks for). So is a drawing list's source set to the header's id beside the header's own
// entry, and a drawing map saved under another plot type's number. A curve's key damaged to
// another whole key names another curve, whose trace may yet come back: it is kept, and the
// trace given back comes as a new curve.
TEST(DamagedMapEntryTest, AnEntryThatNamesNothingIsRepairedToWhatItMeantOnce) {
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0],
      {{.line = 661, .damage = "nan", .said = "[IDMapItem, nan, 22]"},
       {.line = 661, .damage = "1", .said = "[IDMapItem, 1, 22]"},
       {.line = 661, .damage = "deleted", .said = "[IDMapItem, -1, 22]"},
       {.line = 658, .damage = "repeated", .said = "[IDMapItem, 1, dropped]"},
       {.line = 698, .damage = "deleted", .said = "[TransSrcDwg, -, -1]"},
       {.line = 699, .damage = "deleted", .said = "[TransSrcDwg, -, 14]"},
       {.line = 700, .damage = "repeated", .said = "[TransSrcDwg, 15, dropped]"},
       {.line = 728, .damage = "repeated", .said = "[TransSrcDwg, 1, dropped]"},
       {.line = 698, .damage = "1", .said = "[TransSrcDwg, 1, -1]"},
       {.line = 699, .damage = "1", .said = "[TransSrcDwg, 1, 14]"},
       {.line = 730, .damage = "1", .said = "[TransSrcDwg, 1, 4]"},
       {.line = 734, .damage = "1", .said = "[TransSrcDwg, 1, 8]"},
       {.line = 696, .damage = "2", .said = "[ID, 2, 1]"},
       // A pair's two ids swapped: the note's (38, drawn as 39), the x-marker's (40, 41) and the
       // header's (1, 20).
       {.line = 719, .damage = "swapped", .said = "[TransSrcDwg, 39, 38]"},
       {.line = 721, .damage = "swapped", .said = "[TransSrcDwg, 41, 40]"},
       {.line = 728, .damage = "swapped", .said = "[TransSrcDwg, 20, 1]"},
       {.line = 58, .damage = "deleted", .said = "[AxisX, -, 7]"},
       {.line = 58, .damage = "renamed", .said = "[RenamedAxisX, 7, AxisX]"},
       {.line = 67, .damage = "renamed", .said = "[RenamedLegend, 4, Legend]"},
       {.line = 66, .damage = "deleted", .said = "[Header, -, 1]"},
       {.line = 68, .damage = "deleted", .said = "[MarkerLegend, -, 28]"},
       {.line = 64,
        .damage = "renamed",
        .said = "[RenamedDeltaMarkerLegend, 36, DeltaMarkerLegend]"},
       // Stock sources that keep no settings, known by a name no plot asks for.
       {.line = 63,
        .damage = "renamed",
        .said = "[RenamedCartesianMarkerIntersectionDS, 18, CartesianMarkerIntersectionDS]"},
       {.line = 69, .damage = "renamed", .said = "[RenamedRangeMask, 14, RangeMask]"},
       {.line = 70, .damage = "renamed", .said = "[RenamedXYHorizScroller, 6, XYHorizScroller]"},
       {.line = 71,
        .damage = "renamed",
        .said = "[RenamedXYHorizScrollerLayout, 2, XYHorizScrollerLayout]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[4],
      {{.line = 87, .damage = "deleted", .said = "[EyeHistogram, -, 13]"},
       {.line = 88, .damage = "renamed", .said = "[RenamedEyeMask, 14, EyeMask]"},
       {.line = 80,
        .damage = "renamed",
        .said = "[RenamedEyeCartesian_FullSignalOverlay, 29, EyeCartesian_FullSignalOverlay]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[8],
      {{.line = 81,
        .damage = "renamed",
        .said = "[RenamedBodeMag_RangeMask, 26, BodeMag_RangeMask]"},
       // The source after a list's key 2, which is also the scroller layout's id, deleted: the
       // list reads as one that lost its key.
       {.line = 1199, .damage = "deleted", .said = "[TransSrcDwg, -, 33]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9],
      {{.line = 128, .damage = "renamed", .said = "[RenamedStack24_AxisX, 26, Stack24_AxisX]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[12],
      {{.line = 27, .damage = "deleted", .said = "[DataTable, -, 4]"},
       {.line = 27, .damage = "renamed", .said = "[RenamedDataTable, 4, DataTable]"},
       {.line = 29, .damage = "renamed", .said = "[RenamedPrimarySweep, 2, PrimarySweep]"}});
  // A digital record's entry whose sub-curve key reads as none is the record's that comes back
  // under its trace and variation, not a curve of its own: no record is saved without one.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[11],
      {{.line = 76, .damage = "renamed", .said = "[RenamedDigital::Grid, 18, Digital::Grid]"},
       {.line = 994, .damage = "-1", .said = "[IDMapItem, -1, 2]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[13],
      {{.line = 51, .damage = "deleted", .said = "[EyeCompositePMF, -, 15]"}});
}

// A settings block whose owner id a damaged file changed. An x-marker's tag place, laid out
// anew once drawn, under an id no drawing has (none, the plot's, the header's, one never handed
// out, no id) is dropped with the message. The polar chart's grid switches and the eye's display
// settings, kept under the plot's id, and the eye's layout, kept under the view's, go back there
// from the header's id.
TEST(DamagedOwnerIDTest, ASettingOfNoOwnerItMayHaveIsSaidAndGoesBackOrIsLaidOutAnew) {
  const std::vector<RepairCase> xMarkerTag = {
      {.line = 569, .damage = "-1", .said = "[DataSourceID, -1, -]"},
      {.line = 569, .damage = "0", .said = "[DataSourceID, 0, -]"},
      {.line = 569, .damage = "1", .said = "[DataSourceID, 1, -]"},
      {.line = 569, .damage = "2147483647", .said = "[DataSourceID, 2147483647, -]"},
      {.line = 569, .damage = "nan", .said = "[DataSourceID, nan, -]"}};
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[0], xMarkerTag);
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[1], {{.line = 192, .damage = "1", .said = "[DataSourceID, 1, -1]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[4], {{.line = 591, .damage = "1", .said = "[DataSourceID, 1, -1]"},
                                {.line = 1021, .damage = "1", .said = "[DataSourceID, 1, 32]"}});
}

// An id a damaged file set to another item's id: the damaged item is the one repaired. A trace
// characteristic given a curve's, a marker's, a note's or an x-marker's id takes back the id its
// drawings wait under, and the plot saves back as the undamaged one does: the curve keeps its
// trace, the other item stays. A marker whose curve id names a characteristic, another marker,
// a note, an x-marker or a drawing stands on no curve and is dropped, said with its curve id;
// the other markers, the delta marker and the note stay.
TEST(DamagedIDOfAnotherItemTest, TheItemWhoseIdIsDamagedIsTheOneRepaired) {
  // rect.blk: curves 22 and 24, markers 26 (line 76, its curve id at 79), 30 and 31, the delta
  // marker 32, the note 38, the x-marker 40 and the characteristic 42 (its id at line 672).
  std::vector<RepairCase> characteristic;
  for (const char* id : {"22", "24", "26", "32", "38", "40"})
    characteristic.push_back({.line = 672, .damage = id, .said = nullptr});
  std::vector<std::string> said;
  for (const RepairCase& c : characteristic)
    said.push_back("[ID, " + std::string(c.damage) + ", 42]");
  for (std::size_t i = 0; i < characteristic.size(); ++i) characteristic[i].said = said[i].c_str();
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[0], characteristic);
  // digital.blk: a settings block's owner id set to an item that keeps no settings of its
  // class (the grid's, line 119, to the sub-view's 7, the digital grid's 18, the curve's
  // drawing's 38 or the x-marker's 22; the curve's, line 141, to the legend's 3; an axis's row
  // tag, line 692, to the sub-view's; the second row's grid's and sub-view's, lines 129 and 882,
  // to the row's 27): the settings go back to the item of their kind that
  // lacks them, where they were kept under the wrong id and that item took new settings.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[11], {{.line = 119, .damage = "7", .said = "[DataSourceID, 7, 13]"},
                                 {.line = 119, .damage = "18", .said = "[DataSourceID, 18, 13]"},
                                 {.line = 119, .damage = "38", .said = "[DataSourceID, 38, 13]"},
                                 {.line = 119, .damage = "22", .said = "[DataSourceID, 22, 13]"},
                                 {.line = 141, .damage = "3", .said = "[DataSourceID, 3, 26]"},
                                 {.line = 692, .damage = "7", .said = "[DataSourceID, 7, 8]"},
                                 {.line = 129, .damage = "27", .said = "[DataSourceID, 27, 34]"},
                                 {.line = 882, .damage = "27", .said = "[DataSourceID, 27, 28]"}});
  // A settings block's owner id set to the id of an item that keeps none of its class: a view,
  // which keeps its own layout alone (pmf.blk, the eye X axis's look, line 172, to the view 20),
  // or a range mask's drawing (eye.blk, the eye Y1 axis's half tag, line 668, to the drawing 26).
  // The settings go back to the axis that lacks them.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[13], {{.line = 172, .damage = "20", .said = "[DataSourceID, 20, 7]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[4], {{.line = 668, .damage = "26", .said = "[DataSourceID, 26, 9]"}});
  // A delta marker and its drawing keep no settings either (polar.blk, the circle axis's look,
  // line 203, set to the delta marker 19; rect.blk, an axis drawing's place, line 550, to the
  // delta marker's drawing 35): the settings go back to the item that lacks them.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[1], {{.line = 203, .damage = "19", .said = "[DataSourceID, 19, 5]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 550, .damage = "35", .said = "[DataSourceID, 35, 17]"}});
  // A drawing list's id set to the view's, which the view's settings and cameras were read
  // under (rect.blk: the note's drawing 39, line 720, to the view 21; polar.blk: the header's
  // source id 1 in its list, line 665, to the view 10): the view keeps its id, the drawing takes
  // back the id its place waits under, and the header takes back its entry.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 720, .damage = "21", .said = "[TransSrcDwg, 21, 39]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[1], {{.line = 665, .damage = "10", .said = "[TransSrcDwg, 10, 1]"}});
  // The view's settings' id set to a drawing's (eye.blk, line 856, the view 32 to the mask's
  // drawing 15, whose tag waits under it): the view's id is the damaged one.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[4],
                                       {{.line = 856, .damage = "15", .said = "[ItemID, 15, 32]"}});
  // A stock id set to the view's id (pmf.blk: the composite 15, line 51, to the view 20;
  // rect.blk: the marker legend 28, line 68, to the view 21): the view keeps its id, and the
  // stock source takes back its own.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[13],
      {{.line = 51, .damage = "20", .said = "[EyeCompositePMF, 20, 15]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 68, .damage = "21", .said = "[MarkerLegend, 21, 28]"}});
  // The other way round, the view's settings' id set to a stock id (rect.blk, line 494, the view
  // 21 to the Y2 axis 9, whose settings wait under it; polar.blk, line 441, the view 10 to the
  // marker legend 15, which its drawing's entry names): the view's id is the damaged one.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[0],
                                       {{.line = 494, .damage = "9", .said = "[ItemID, 9, 21]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[1],
                                       {{.line = 441, .damage = "15", .said = "[ItemID, 15, 10]"}});
  // A stock id set to a listed source's id, with none of its kind's settings under it while
  // they wait under an id nothing claims (rect.blk: the X axis 7, line 58, to the delta marker
  // 32; the Y4 axis 11, line 62, to the x-marker 40): the stock source takes back the id of its
  // settings, and the listed source keeps its own.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[0],
                                       {{.line = 58, .damage = "32", .said = "[AxisX, 32, 7]"},
                                        {.line = 62, .damage = "40", .said = "[AxisY4, 40, 11]"}});
  // contour.blk: the header's contour settings (line 346) set to the X axis's id 3: an axis
  // keeps none, and they go back to the header.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[6], {{.line = 346, .damage = "3", .said = "[DataSourceID, 3, 1]"}});
  // What the plot or its view keeps under its own id set to another item's id: the polar
  // chart's grid switches (polar.blk, line 192, the plot's -1 set to the characteristic's 27)
  // and the eye's layout (pmf.blk, line 549, the view's 20 set to the composite's 15) go back to
  // the plot and the view.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[1], {{.line = 192, .damage = "27", .said = "[DataSourceID, 27, -1]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[13], {{.line = 549, .damage = "15", .said = "[DataSourceID, 15, 20]"}});
  // An x-marker's tag place, laid out anew once drawn, under another source's drawing id
  // (bode.blk, line 1020, the x-marker's drawing 51 set to the phase X axis's drawing 27): no
  // x-marker's drawing keeps it there, and it is dropped with the message.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[8], {{.line = 1020, .damage = "27", .said = "[DataSourceID, 27, -]"}});
  // stacked.blk: a row's axis drawing id (the Y2 axis 28's drawing 62, line 2024) set to the
  // sub-view id of the X axis row (7), whose curve group's layout no drawing keeps: the sub-view
  // keeps its id, and the drawing takes back the id its place waits under.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 2024, .damage = "7", .said = "[TransSrcDwg, 7, 62]"}});
  // rect.blk: a curve's axis choice (line 145) and an axis's look (line 348) set to the drawing
  // id of the x-marker crossing (19), the grid's switches (line 133) to the characteristic's
  // drawing's (43): such drawings keep no class only sources keep. A place (line 498) set to the
  // marker's drawing's (27), the note's (line 606) to the characteristic's drawing's (43): a
  // marker's, x-marker's or characteristic's drawing keeps no place either. The settings go back
  // to the item that lacks them.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 145, .damage = "19", .said = "[DataSourceID, 19, 22]"},
                                {.line = 348, .damage = "19", .said = "[DataSourceID, 19, 9]"},
                                {.line = 133, .damage = "43", .said = "[DataSourceID, 43, 12]"},
                                {.line = 498, .damage = "27", .said = "[DataSourceID, 27, 3]"},
                                {.line = 606, .damage = "43", .said = "[DataSourceID, 43, 39]"}});
  // rect.blk: the places of the sub-view 3, the grid's drawing 13 and the header's drawing 20
  // (lines 498, 509 and 520), saved in that order: the first set to the last's id, or the last to
  // the first's. The one out of the saved order is the damaged one; the other keeps its place.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 498, .damage = "20", .said = "[DataSourceID, 20, 3]"},
                                {.line = 520, .damage = "3", .said = "[DataSourceID, 3, 20]"}});
  // An x-marker's or a note's id set to a drawing's id (rect.blk: the x-marker 40, line 123, to
  // the legend's drawing 5 or a curve's drawing 25; digital.blk: the x-marker 22, line 99, and
  // the note 39, line 106, to the curve's drawing 38 and the range mask's drawing 37): the
  // x-marker or note takes back the id its drawing waits under, and the drawing keeps its id.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0],
      {{.line = 123, .damage = "5", .said = "[CartesianXMarkerID, 5, 40]"},
       {.line = 123, .damage = "25", .said = "[CartesianXMarkerID, 25, 40]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[11],
      {{.line = 99, .damage = "38", .said = "[CartesianXMarkerID, 38, 22]"},
       {.line = 106, .damage = "37", .said = "[SourceID, 37, 39]"}});
  // A drawing list's source id set to another source's, where the drawing keeps settings the
  // other source's kind never draws and a source of the plot lacks its drawing: bode.blk, the
  // phase grid 13 (line 1190) to the phase Y3 axis 11; eye.blk, the eye X axis 8 (line 1099) to
  // the scroller layout 2. Where the drawing keeps nothing, the list's ascending order tells
  // (bode.blk, the marker crossing 29, line 1159, to the phase X axis 8); on digital.blk both tell
  // (the legend 3, line 1032, to a row's range mask 15). The source lacking its drawing takes it
  // back.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[8], {{.line = 1190, .damage = "11", .said = "[TransSrcDwg, 11, 13]"},
                                {.line = 1159, .damage = "8", .said = "[TransSrcDwg, 8, 29]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[4], {{.line = 1099, .damage = "2", .said = "[TransSrcDwg, 2, 8]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[11], {{.line = 1032, .damage = "15", .said = "[TransSrcDwg, 15, 3]"}});
  // A drawing id set to the id of a stock source of no kind whose own entry names it as its
  // source (nyquist.blk, the grid's drawing 13, line 650, to the range mask 14; smith.blk, the
  // marker legend's drawing 16, line 649, to the marker legend's own 15): the drawing takes back
  // the id its settings wait under, and the stock source keeps its id.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[10], {{.line = 650, .damage = "14", .said = "[TransSrcDwg, 14, 13]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[3], {{.line = 649, .damage = "15", .said = "[TransSrcDwg, 15, 16]"}});
  // A drawing that keeps its source's own settings beside another kind's had those moved onto
  // it, not its entry damaged (constellation.blk: the X axis drawing's place, line 497, set to
  // the grid's drawing 13): the settings go back, and the grid keeps its drawing.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[5], {{.line = 497, .damage = "13", .said = "[DataSourceID, 13, 16]"}});
  // A drawing id set to a stock source's id whose settings are the stock kind's own (bode.blk, the
  // magnitude range mask's drawing 27, line 1158, to the magnitude Y2 axis 21; constellation.blk,
  // the curve's drawing 23, line 651, to the X axis 7): the drawing takes a new id, and the stock
  // source keeps its id and settings.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[8],
                                       {{.line = 1158,
                                         .damage = "21",
                                         .said = "[TransSrcDwg, 21, 54]",
                                         .kept = "\"BodeMag_AxisY2\" i64 21\n"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[5],
      {{.line = 651, .damage = "7", .said = "[TransSrcDwg, 7, 40]", .kept = "\"AxisX\" i64 7\n"}});
  // pmf.blk: an axis's half tag (line 324) set to the legend's source id 3.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[13], {{.line = 324, .damage = "3", .said = "[DataSourceID, 3, 8]"}});
  // digital.blk: a drawing id set to another source's drawing's (the range mask's, line 1014,
  // and the curve's, line 1022, to the legend's 4; the marker crossing's, line 1018, to the grid's
  // 35): the damaged entry takes a new id, and the drawing whose settings wait under the id keeps
  // it.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[11],
                                       {{.line = 1014,
                                         .damage = "4",
                                         .said = "[TransSrcDwg, 4, 41]",
                                         .kept = ": i64 3\n          : i64 4\n"},
                                        {.line = 1022,
                                         .damage = "4",
                                         .said = "[TransSrcDwg, 4, 41]",
                                         .kept = ": i64 3\n          : i64 4\n"},
                                        {.line = 1018,
                                         .damage = "35",
                                         .said = "[TransSrcDwg, 35, 41]",
                                         .kept = ": i64 34\n          : i64 35\n"}});
  // A curve's id in the id map set to the X axis row's (6 in both plots): the curve takes back
  // the id its settings wait under, and the row stays the X axis row.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 1932, .damage = "6", .said = "[IDMapItem, 6, 23]"}});
  // eye.blk: the eye X axis's source id in the drawing list (line 1099) set to the curve's 33,
  // which the list names beside its own drawing: the axis takes back its drawing, and the curve
  // keeps its own.
  // Its drawing id (line 1100) set to the curve's drawing 35: the axis takes back the drawing
  // its settings wait under, and the curve keeps 35.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[4], {{.line = 1099, .damage = "33", .said = "[TransSrcDwg, 33, 8]"},
                                {.line = 1100, .damage = "35", .said = "[TransSrcDwg, 35, 16]"}});
  // stacked.blk: curves 23 and 49 in rows 24 and 50 (the row tags at lines 1395 and 1563), the
  // X axis row 6. A curve's row set to the other curve's row: the curve whose row id was damaged
  // goes back to the row left with no curve, where its axes wait.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 1395, .damage = "50", .said = "[stacked.row, 50, 24]"},
                                {.line = 1563, .damage = "24", .said = "[stacked.row, 24, 50]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[11], {{.line = 995, .damage = "6", .said = "[IDMapItem, 6, 26]"}});

  const support::SavedKind& kind = support::kSavedKinds[0];
  const std::string seed = support::SeedPlot(kind.file);
  const std::vector<support::SavedItem> items = support::ValueItems(seed);
  const auto curveID = std::find_if(items.begin(), items.end(),
                                    [](const support::SavedItem& i) { return i.line == 78; });
  ASSERT_NE(curveID, items.end());
  ASSERT_EQ(curveID->name, "CurveID");
  std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  // The characteristic's, the markers', the delta marker's, the note's and the x-marker's ids,
  // and the drawings' of the marker's curve and of the marker itself.
  const char* const others[] = {"42", "30", "32", "38", "40", "23", "27"};
  for (const char* id : others)
    cases.push_back({.what = id,
                     .name = "CurveID",
                     .list = "",
                     .value = true,
                     .text = support::DamagedItem(seed, *curveID, id)});
  TempDir dir("damaged-marker-curve");
  const std::vector<std::string> logs = RunCases(dir, cases, kind);
  const std::string whole = dir.ReadFile("out0.blk");
  for (std::size_t i = 1; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string& log = logs[i];
    const std::size_t reload = log.find("RELOAD\n");
    ASSERT_NE(reload, std::string::npos) << log;
    EXPECT_NE(log.substr(0, reload).find("message 45181 severity 1 group 15 [CurveID, " +
                                         cases[i].what + ", dropped]"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("message 45181", reload), std::string::npos) << log;
    EXPECT_EQ(log.compare(log.rfind("internal checks: "), 23, "internal checks: 0 new\n"), 0)
        << log;
    const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
    EXPECT_EQ(saved.find("\"MarkerID\" i64 26\n"), std::string::npos);
    for (const char* kept :
         {"\"MarkerID\" i64 30\n", "\"MarkerID\" i64 31\n", "\"MarkerID\" i64 32\n",
          "\"SourceID\" i64 38\n", "\"CartesianXMarkerID\" i64 40\n", "\"ID\" i64 42\n"})
      EXPECT_NE(saved.find(kept), std::string::npos) << kept;
    EXPECT_EQ(dir.ReadFile("clean" + std::to_string(i) + ".blk"), saved);
  }
}

// An item that names what the plot cannot hold: a marker on a view its plot type gives no
// marker, a characteristic measuring with a function neither the library nor (on an eye plot)
// the eye measurements hold, a delta marker one of whose ids names no marker, a stock source
// given the X axis row's id. The damaged item is repaired (or dropped, when nothing is left to
// stand on) with 45181 naming it, once: the plot paints with no internal check, and the file saved
// loads again with no message and saves the same bytes. Every other item stays.
TEST(DamagedReferenceTest, AnItemNamingWhatThePlotCannotHoldIsRepairedOrDroppedOnce) {
  struct Case {
    std::size_t line;  // from 1, in the kind's saved plot
    const char* from;  // the text of the line replaced
    const char* to;
    const char* said;  // the start of the message's arguments
    const char* gone;  // a line the saved plot no longer holds; null: saved as the undamaged one
  };
  const auto run = [](const support::SavedKind& kind, const std::vector<Case>& table,
                      const std::vector<std::string>& kept) {
    const std::string seed = support::SeedPlot(kind.file);
    std::vector<support::DamageCase> cases = {
        {.what = "undamaged", .name = "", .list = "", .text = seed}};
    for (const Case& c : table) {
      std::string text = seed;
      std::size_t at = 0;
      for (std::size_t line = 1; line < c.line; ++line) at = text.find('\n', at) + 1;
      const std::size_t found = text.find(c.from, at);
      ASSERT_LT(found, text.find('\n', at)) << kind.file << " " << c.line << " " << c.from;
      text.replace(found, std::string(c.from).size(), c.to);
      cases.push_back({.what = std::string(kind.file) + " " + std::to_string(c.line) + " " + c.to,
                       .name = "",
                       .list = "",
                       .value = true,
                       .text = text});
    }
    TempDir dir("damaged-reference");
    const std::vector<std::string> logs = RunCases(dir, cases, kind);
    const std::string whole = dir.ReadFile("out0.blk");
    for (std::size_t i = 1; i < cases.size(); ++i) {
      SCOPED_TRACE(cases[i].what);
      const Case& c = table[i - 1];
      const std::string& log = logs[i];
      const std::size_t reload = log.find("RELOAD\n");
      ASSERT_NE(reload, std::string::npos) << log;
      const std::string said = "message 45181 severity 1 group 15 " + std::string(c.said);
      const std::size_t first = log.find(said);
      EXPECT_LT(first, reload) << log;
      EXPECT_EQ(log.find(said, first + 1), std::string::npos) << log;
      EXPECT_EQ(log.find("message 45181", reload), std::string::npos) << log;
      EXPECT_EQ(log.compare(log.rfind("internal checks: "), 23, "internal checks: 0 new\n"), 0)
          << log;
      const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
      if (c.gone == nullptr) {
        EXPECT_EQ(saved, whole);
      } else {
        EXPECT_EQ(saved.find(c.gone), std::string::npos) << c.gone;
      }
      for (const std::string& item : kept) {
        if (c.gone == nullptr || item != c.gone) {
          EXPECT_NE(saved.find(item), std::string::npos) << item;
        }
      }
      EXPECT_EQ(dir.ReadFile("clean" + std::to_string(i) + ".blk"), saved);
    }
  };
  // rect.blk: marker 26 (its curve definition at line 80), the delta marker 32 of markers 30
  // and 31 (lines 107, 108), the note 38 and the characteristic 42 (its function at line 675;
  // an eye measurement is none on a rectangular plot).
  run(support::kSavedKinds[0],
      {{80, "\"Cartesian\"", "\"Polar\"", "[CurveDefinition, Polar, Cartesian]", nullptr},
       {80, "\"Cartesian\"", "\"Eye\"", "[CurveDefinition, Eye, Cartesian]", nullptr},
       {675, "\"Maximum\"", "\"NoSuchFunction\"", "[FunctionName, NoSuchFunction, dropped]",
        "\"ID\" i64 42\n"},
       {675, "\"Maximum\"", "\"EyeHeight\"", "[FunctionName, EyeHeight, dropped]",
        "\"ID\" i64 42\n"},
       {107, "i64 30", "i64 999", "[Marker1, 999, dropped]", "\"MarkerID\" i64 32\n"},
       {108, "i64 31", "i64 38", "[Marker2, 38, dropped]", "\"MarkerID\" i64 32\n"}},
      {"\"MarkerID\" i64 26\n", "\"MarkerID\" i64 30\n", "\"MarkerID\" i64 31\n",
       "\"MarkerID\" i64 32\n", "\"SourceID\" i64 38\n", "\"ID\" i64 42\n"});
  // stacked.blk: the X axis row is 6 (line 1970); a row's Y axis given that id.
  run(support::kSavedKinds[9],
      {{132, "i64 30", "i64 6", "[Stack24_AxisY4, 6, ", "\"Stack24_AxisY4\" i64 6\n"}},
      {"\"XAxisStackID\" i64 6\n"});
}

// A listed source's block a damaged file moved into another block (a font's, the next item's)
// is placed back in the plot's list, said once with 45181 naming the block and where it stood;
// no source is passed over in silence, and the file saved loads again with no message and saves
// the same bytes.
TEST(DamagedMovedBlockTest, ASourceMovedIntoAnotherBlockIsPlacedBackWithTheMessage) {
  const support::SavedKind& kind = support::kSavedKinds[0];
  const std::string seed = support::SeedPlot(kind.file);
  std::vector<std::string> lines;
  std::istringstream in(seed);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // rect.blk: the list item of marker 26 spans lines 74 to 83.
  ASSERT_EQ(lines[73], "      + \"ListItem\"");
  ASSERT_EQ(lines[82], "      -");
  const std::vector<std::string> item(lines.begin() + 73, lines.begin() + 83);
  std::vector<std::string> rest(lines.begin(), lines.begin() + 73);
  rest.insert(rest.end(), lines.begin() + 83, lines.end());
  // The item moved to just inside the first block opened by `opener`, indented to its depth.
  const auto movedInto = [&](const std::string& opener) {
    std::vector<std::string> out;
    bool moved = false;
    for (const std::string& line : rest) {
      out.push_back(line);
      if (moved || line.find("+ \"" + opener + "\"") == std::string::npos) continue;
      const std::string indent(line.find('+') + 2 - 6, ' ');
      for (const std::string& each : item) out.push_back(indent + each);
      moved = true;
    }
    std::string text;
    for (const std::string& line : out) text += line + "\n";
    return text;
  };
  const std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed},
      {.what = "Font", .name = "", .list = "", .text = movedInto("Font")},
      {.what = "ListItem", .name = "", .list = "", .text = movedInto("ListItem")}};
  TempDir dir("damaged-moved");
  const std::vector<std::string> logs = RunCases(dir, cases, kind);
  for (std::size_t i = 1; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string& log = logs[i];
    const std::size_t reload = log.find("RELOAD\n");
    ASSERT_NE(reload, std::string::npos) << log;
    const std::string said =
        "message 45181 severity 1 group 15 [ListItem, " + cases[i].what + ", SourceList]";
    const std::size_t first = log.find(said);
    EXPECT_LT(first, reload) << log;
    EXPECT_EQ(log.find(said, first + 1), std::string::npos) << log;
    EXPECT_EQ(log.find("message 45181", reload), std::string::npos) << log;
    EXPECT_EQ(log.compare(log.rfind("internal checks: "), 23, "internal checks: 0 new\n"), 0)
        << log;
    const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
    for (const char* kept : {"\"MarkerID\" i64 26\n", "\"MarkerID\" i64 30\n",
                             "\"MarkerID\" i64 31\n", "\"MarkerID\" i64 32\n"})
      EXPECT_NE(saved.find(kept), std::string::npos) << kept;
    EXPECT_EQ(dir.ReadFile("clean" + std::to_string(i) + ".blk"), saved);
  }
}

}  // namespace
