// Damaged rows of stacked and digital plots, a row's X-axis font and blocks saved twice: each is
// repaired once with the message naming it, and the plot saves back as the undamaged one does.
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

}  // namespace
