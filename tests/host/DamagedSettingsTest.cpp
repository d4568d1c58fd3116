// Damaged settings (eye layout, a signal's look, the camera, the plot-wide and view ids, host
// ranges, sub-views): each is repaired once with the message naming it, or kept.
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

}  // namespace
