// One item of a saved plot damaged at a time (a map's entry, an owner, another item's id, a
// reference, a moved block): the item damaged is the one repaired, once, with the message, and
// the plot saves back as the undamaged one does.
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

// A drawing id set to the id of a stock source of no kind that keeps nothing and is drawn
// nowhere (the scroller's or its layout's), while what the drawing's source draws waits under
// the one id nothing names: the drawing id is the damaged one and takes that id back, and the
// stock source keeps its own (pmf.blk: the note's drawing 24, line 602, and the grid's drawing
// 11, line 615; rect.blk: the Y1 axis's drawing 17, line 735; constellation.blk: the header's
// drawing 20, line 672).
TEST(DamagedIDOfAnotherItemTest,
     ADrawingIdSetToAStockIdOfNoKindTakesBackTheIdItsSettingsWaitUnder) {
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[13], {{.line = 602, .damage = "6", .said = "[TransSrcDwg, 6, 24]"},
                                 {.line = 615, .damage = "2", .said = "[TransSrcDwg, 2, 11]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 735, .damage = "2", .said = "[TransSrcDwg, 2, 17]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[5], {{.line = 672, .damage = "6", .said = "[TransSrcDwg, 6, 20]"}});
}

// A drawing list's source id set to another source's, which the list then names under two keys:
// the entry whose drawing keeps nothing the source's kind draws waits, and the source that fits
// where it stood takes its drawing back, said; the other source keeps its own entry. rect.blk:
// the range mask 14 (line 699) set to the legend 4; constellation.blk: the marker crossing 18
// (line 648) to the legend 4; digital.blk: a row's range mask 36 (line 1023) to the row's grid
// 34.
TEST(DamagedIDOfAnotherItemTest, ADrawingListSourceSetToAnotherSourcesIdGoesToTheSourceThatFits) {
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 699, .damage = "4", .said = "[TransSrcDwg, 4, 14]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[5], {{.line = 648, .damage = "4", .said = "[TransSrcDwg, 4, 18]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[11], {{.line = 1023, .damage = "34", .said = "[TransSrcDwg, 34, 36]"}});
}

// A trace characteristic's id set to a drawing's id (rect.blk: the characteristic 42, line
// 672, to the first curve's drawing 23; bode.blk: 52, line 1128, to 49; stacked.blk: 65, line
// 1949, to 32), while its own drawing's entry names a source no item has: the characteristic
// takes that id back, said, and the drawing keeps its own.
TEST(DamagedIDOfAnotherItemTest,
     ACharacteristicGivenADrawingsIdTakesBackTheIdItsDrawingWaitsUnder) {
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[0],
                                       {{.line = 672, .damage = "23", .said = "[ID, 23, 42]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[8],
                                       {{.line = 1128, .damage = "49", .said = "[ID, 49, 52]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[9],
                                       {{.line = 1949, .damage = "32", .said = "[ID, 32, 65]"}});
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
  // An axis's stock id set to another axis's (rect.blk, the Y1 axis 8, line 59, to the Y2
  // axis's 9; contour.blk, the X axis 3, line 51, to the Y3 axis's 6; stacked.blk, row 24's Y2
  // axis 28, line 130, to row 6's Y3 axis's 11 and to row 50's X axis's 52): the axes are made
  // in the order of their names, and the axis whose id leaves its axes out of that order takes
  // back the id its settings wait under; the other keeps its id and settings.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[0],
                                       {{.line = 59, .damage = "9", .said = "[AxisY1, 9, 8]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[6],
                                       {{.line = 51, .damage = "6", .said = "[AxisX, 6, 3]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 130, .damage = "11", .said = "[Stack24_AxisY2, 11, 28]"},
                                {.line = 130, .damage = "52", .said = "[Stack24_AxisY2, 52, 28]"}});
  // A stock id set to another stock source's where the settings under it are the other's kind's
  // (polar.blk, the circle axis 5, line 43, to the legend's 3; stacked.blk, the delta marker
  // legend 77, line 124, to the legend's 3), or where the name's own kind's settings wait under
  // an id nothing claims (nyquist.blk, the legend 4, line 59, to the scroller layout's 3;
  // constellation.blk, the grid 12, line 58, to the marker legend's 26): the name whose kind the
  // id's settings are not takes back its own, and the other keeps its id.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[1],
                                       {{.line = 43, .damage = "3", .said = "[CircleAxis, 3, 5]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9],
      {{.line = 124, .damage = "3", .said = "[DeltaMarkerLegend, 3, 77]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[10],
                                       {{.line = 59, .damage = "3", .said = "[Legend, 3, 4]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[5],
                                       {{.line = 58, .damage = "26", .said = "[Grid, 26, 12]"}});
  // A stock id set to a row's id (stacked.blk, row 24's Y3 axis 29, line 131, to the row 50;
  // row 6's grid 13, line 154, to the row 24): a row's id is no source's, and the stock source
  // takes back its own.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 131, .damage = "50", .said = "[Stack24_AxisY3, 50, 29]"},
                                {.line = 154, .damage = "24", .said = "[Stack6_Grid, 24, 13]"}});
  // An axis's stock id set to a sub-view's (stacked.blk, row 24's Y4 axis 30, line 132, to the
  // X axis row's sub-view 7; eye.blk, the Y3 axis 21, line 78, to the sub-view 4): no axis's
  // settings stand under it while the axis's wait under an id nothing claims. The sub-view keeps
  // its id, and the axis takes back its own.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 132, .damage = "7", .said = "[Stack24_AxisY4, 7, 30]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[4],
      {{.line = 78, .damage = "4", .said = "[EyeCartesian_AxisY3, 4, 21]"}});
  // The header's entry set to the note's id (pattern.blk, line 45, to the note 25): the header's
  // source is made first, and the note keeps its id.
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[2],
                                       {{.line = 45, .damage = "25", .said = "[Header, 25, 1]"}});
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
  // A curve's id in the id map set to a drawing's (rect.blk, the curve 24, line 667, to the
  // marker's drawing 27; bode.blk, the curve 33, line 1123, to a stock source's drawing 43), to
  // the view's (datatable.blk, the curve 8, line 132, to the view 7) or to a row's (stacked.blk,
  // the curve 36, line 1938, to the row 37): the curve takes back the id its settings wait
  // under, and the other item keeps its own.
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[0], {{.line = 667, .damage = "27", .said = "[IDMapItem, 27, 24]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[8], {{.line = 1123, .damage = "43", .said = "[IDMapItem, 43, 33]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(support::kSavedKinds[12],
                                       {{.line = 132, .damage = "7", .said = "[IDMapItem, 7, 8]"}});
  ExpectRepairedOnceAsTheUndamagedPlot(
      support::kSavedKinds[9], {{.line = 1938, .damage = "37", .said = "[IDMapItem, 37, 36]"}});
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
