// The settings of polar charts: the radial axis's shown range and spacing, the circle axis's
// division counts, blocks and angle texts, the grid's blocks, the translated blocks of older
// projects and the stored defaults that reach the circle axis and the grid lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "StoredDefaultsTestFixture.h"
#include "attributes/PolarLayoutAttribute.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/SavedAttributeRegistry.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

using PolarAttributesTest = ProcessStateTest;

// A copy of the block without its item of that name.
io::CBlock Without(const io::CBlock& block, const wchar_t* name) {
  // The copy takes the block's own name, so a parent that receives it still offers it under the
  // name the reader looks for. Items are cloned in their order, and every item with the dropped
  // name is left out.
  io::CBlock copy(block.GetName());
  for (const auto& item : block)
    if (item->GetName() != AString(name)) copy.Add(item->Clone());
  return copy;
}

// The axis holds two sets of settings: the data's range, shown while automatic, and the manual
// range, shown otherwise. The test walks through the switches between them, so each step depends
// on the state the previous one left.
TEST_F(PolarAttributesTest, RhoAxisShowsTheDataRangeWhileAutomaticAndKeepsTheManualOne) {
  PolarRhoAxisAttribute rho;
  // The start values of -1 differ from each expected result, so an output that was not written
  // shows up.
  double min = -1, max = -1, spacing = -1;
  Units::FullUnitType unit = Units::FullUnitType(0);
  // The return value tells whether the shown range is manual; the outputs are filled in either
  // case.
  EXPECT_FALSE(rho.GetRhoRange(min, max));
  rho.GetTickSpacing(spacing);
  rho.GetDisplayUnits(unit);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 1.0);
  EXPECT_DOUBLE_EQ(spacing, 0.2);
  EXPECT_EQ(unit, Units::knone);
  // The shown range of 1.0 divided by the spacing of 0.2 gives the five divisions.
  EXPECT_EQ(rho.GetNumDivisions(), 5);

  rho.SetDataRange(0.0, 2.0, Units::knone);
  EXPECT_FALSE(rho.GetRhoRange(min, max));
  rho.GetTickSpacing(spacing);
  EXPECT_EQ(max, 2.0);
  // The spacing follows the data: 2.0 over five steps gives 0.4.
  EXPECT_DOUBLE_EQ(spacing, 0.4);
  // The data range leaves the manual one alone: switched to manual, the axis shows the user's
  // own range and spacing (here the defaults), as a saved plot keeps them.
  const auto manual = [&rho] {
    // Reads range and spacing in one go and also expects the axis to report itself as manual.
    double lo = -1, hi = -1, step = -1;
    EXPECT_TRUE(rho.GetRhoRange(lo, hi));
    rho.GetTickSpacing(step);
    return std::vector<double>{lo, hi, step};
  };
  rho.SetAutoMode(false);
  // The spacing of 1.0 is the manual default. Had the data range leaked into the manual settings,
  // this would read 0, 2 and 0.4.
  EXPECT_EQ(manual(), (std::vector<double>{0.0, 1.0, 1.0}));
  // Switching automatic on copies the data's range and spacing into the manual ones, which
  // later data ranges leave alone.
  rho.SetAutoMode(true);
  // At the switch above the data range was still 0 to 2 with spacing 0.4, and that is what was
  // copied. The range of 0 to 4 arrives afterwards and must not show up in the manual settings.
  rho.SetDataRange(0.0, 4.0, Units::knone);
  rho.SetAutoMode(false);
  EXPECT_EQ(manual(), (std::vector<double>{0.0, 2.0, 0.4}));
  // An edit from the automatic axis starts from what it shows.
  rho.SetAutoMode(true);
  rho.SetDataRange(0.0, 5.0, Units::knone);
  // Manual values set while the axis is automatic are not shown, so the switch below replaces them
  // by the shown 0 to 5 with its spacing of 5 / 5 = 1.0.
  rho.SetManualDataRange(7.0, 9.0);
  rho.SwitchToManualAsShown();
  EXPECT_EQ(manual(), (std::vector<double>{0.0, 5.0, 1.0}));
  // The axis is manual by now, so this range is the shown one and a second switch has nothing to
  // copy.
  rho.SetManualDataRange(7.0, 9.0);
  rho.SwitchToManualAsShown();
  EXPECT_EQ(manual(), (std::vector<double>{7.0, 9.0, 1.0})) << "a manual axis stays as it is";
  // Checked here because the next step makes an internal check fire on purpose.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // Making just the minimum automatic leaves the two ends in different modes. The axis still
  // answers as manual, but reports the mismatch.
  rho.SetAutoRangeMinMode(true);
  EXPECT_TRUE(rho.GetRhoRange(min, max));
  EXPECT_TRUE(diag::AssertSink::Has("bAutoMin == bAutoMax"));
}

// What is saved is the manual range. The data range belongs to the loaded data and starts from its
// default after a reload.
TEST_F(PolarAttributesTest, RhoAxisReloadKeepsManualSettingsAndLosesTheDataRange) {
  PolarRhoAxisAttribute rho;
  rho.SetDataRange(0.0, 4.0, Units::knone);
  rho.SetAutoMode(false);
  // Set after the switch to manual, and different from both the data range and the defaults, so a
  // reread 1 to 3 can come from the block alone.
  rho.SetManualDataRange(1.0, 3.0);
  io::CBlock saved(L"Parent");
  // The second argument gives the direction: false writes into the block, true reads from it.
  rho.DoDataExchange(saved, false);
  PolarRhoAxisAttribute reread;
  EXPECT_EQ(0, reread.DoDataExchange(saved, true));
  double min = 0, max = 0;
  EXPECT_TRUE(reread.GetRhoRange(min, max));
  EXPECT_EQ(min, 1.0);
  EXPECT_EQ(max, 3.0);
  Units::FullUnitType unit = Units::knone;
  reread.GetDataRange(min, max, unit);
  // The writer had a data range of 0 to 4; the reread axis answers the default maximum of 1.
  EXPECT_EQ(max, 1.0) << "the data range is not saved";
  io::CBlock empty(L"Parent");
  // A parent without the attribute's block is answered with 2, as opposed to 0 for a block that
  // was read.
  EXPECT_EQ(2, reread.DoDataExchange(empty, true));
}

TEST_F(PolarAttributesTest, RhoDivisionsOfAnUnusableSpacingAreNone) {
  // Each value fails in its own way: zero would divide by zero, a negative one would give a
  // negative count, 10 / 1e-12 = 1e13 does not fit an int, and NaN passes no comparison.
  for (double spacing : {0.0, -1.0, 1e-12, std::numeric_limits<double>::quiet_NaN()}) {
    PolarRhoAxisAttribute rho;
    rho.SetAutoMode(false);
    rho.SetManualDataRange(0.0, 10.0);
    diag::AssertSink::Reset();
    rho.SetManualTickSpacing(spacing);  // reported for the non-positive ones
    const int divisions = rho.GetNumDivisions();
    // A tiny spacing may end at no divisions or at the cap; either keeps a loop over the divisions
    // short.
    EXPECT_TRUE(divisions == 0 || divisions == PolarRhoAxisAttribute::kMaxDivisions) << spacing;
    // NaN needs its own test because NaN <= 0.0 is false.
    if (spacing <= 0.0 || std::isnan(spacing)) {
      EXPECT_EQ(divisions, 0) << spacing;
    }
  }
}

TEST_F(PolarAttributesTest, CircleAxisSettersKeepTheirBoundsAndBlocksAreReadInTheirRange) {
  PolarCircleAxisAttribute axis;
  // Each setter keeps its setting's one range and stores nothing outside it.
  EXPECT_FALSE(axis.SetMajorDivCount(3));
  EXPECT_FALSE(axis.SetMajorDivCount(361));
  EXPECT_FALSE(axis.SetMinorDivCount(1));
  EXPECT_FALSE(axis.SetMinorDivCount(101));
  EXPECT_FALSE(axis.SetDecimalFieldParams(101, 2));
  // Width and precision are taken as a pair: the -1 makes the call fail, and the 6 is not kept
  // either, as the 3 and 2 read back below show.
  EXPECT_FALSE(axis.SetDecimalFieldParams(6, -1));
  EXPECT_EQ(axis.GetMajorDivCount(), 12);
  EXPECT_EQ(axis.GetMinorDivCount(), 5);
  int width = 0, precision = 0;
  axis.GetDecimalFieldParams(width, precision);
  EXPECT_EQ(std::pair(width, precision), std::pair(3, 2));

  io::CBlock saved(L"Parent");
  axis.DoDataExchange(saved, false);
  // The lists are compared in order, so this fixes the sequence of the saved items as well as
  // their names.
  const std::vector<std::wstring> expected = {
      L"CircDecimalFieldWidth",   L"CircDecimalFieldPrecision",
      L"CircleAxisMinorDivCount", L"CircleAxisMajorDivCount",
      L"FontAttribute",           L"LineRenderAttribute"};
  EXPECT_EQ(SavedKeys(saved, L"PolarCircleAxisAttribute"), expected);

  // The setter refuses 2, so the saved block is edited instead. The old item is removed first,
  // which leaves the key in the block once, with the new value.
  io::CBlock edited =
      Without(SubBlock(saved, L"PolarCircleAxisAttribute"), L"CircleAxisMajorDivCount");
  int two = 2;
  io::DoDataExchange(edited, false, L"CircleAxisMajorDivCount", two);
  io::CBlock parent(L"Parent");
  parent << edited;
  PolarCircleAxisAttribute reread;
  // A saved count outside the axis's range is repaired to the default, with a message.
  EXPECT_EQ(io::kReadNotTaken, reread.DoDataExchange(parent, true));
  EXPECT_EQ(reread.GetMajorDivCount(), 12);
  io::CBlock empty(L"Parent");
  // With nothing to read, the counts stay at their defaults.
  EXPECT_EQ(2, reread.DoDataExchange(empty, true));
  EXPECT_EQ(reread.GetMajorDivCount(), 12);
}

// Type 2 counts 0 to 330 upwards. Type 3 starts at 90 and counts down, adding 360 below -180: the
// eleventh of 12 is 90 - 300 = -210, shown as 150. Type 4 counts up and takes off 360 above 180:
// 210 becomes -150. The half turn itself reads -180 on type 3 and 180 on type 4.
TEST_F(PolarAttributesTest, AngleTextsFollowThePlotType) {
  const struct {
    int plotType;
    int n;
    // The expected texts in label order; an empty list stands for a count that gives no labels,
    // being zero, negative or over the limit.
    std::vector<const wchar_t*> texts;
  } cases[] = {
      {2,
       12,
       {L"0", L"30", L"60", L"90", L"120", L"150", L"180", L"210", L"240", L"270", L"300", L"330"}},
      {3,
       12,
       {L"90", L"60", L"30", L"0", L"-30", L"-60", L"-90", L"-120", L"-150", L"-180", L"150",
        L"120"}},
      // Every division count labels the angle its label sits at.
      {4,
       12,
       {L"0", L"30", L"60", L"90", L"120", L"150", L"180", L"-150", L"-120", L"-90", L"-60",
        L"-30"}},
      {3, 2, {L"90", L"-90"}},
      {3, 24, {L"90",   L"75",   L"60",   L"45",  L"30",  L"15",   L"0",    L"-15",
               L"-30",  L"-45",  L"-60",  L"-75", L"-90", L"-105", L"-120", L"-135",
               L"-150", L"-165", L"-180", L"165", L"150", L"135",  L"120",  L"105"}},
      {2, 8, {L"0", L"45", L"90", L"135", L"180", L"225", L"270", L"315"}},
      {2, 7, {L"0", L"51.429", L"102.857", L"154.286", L"205.714", L"257.143", L"308.571"}},
      {4, 5, {L"0", L"72", L"144", L"-144", L"-72"}},
      {2, -5, {}},
      {4, 0, {}},
      {2, PolarCircleAxisDataSource::kMaxAngleLabels + 1, {}},
  };
  for (const auto& c : cases) {
    PolarCircleAxisDataSource source(1, nullptr, c.plotType);
    std::vector<AString> texts;
    source.BuildAngleTexts(texts, c.n);
    // Ends the test on a size mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(texts.size(), c.texts.size()) << c.plotType << " " << c.n;
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], AString(c.texts[i])) << i;
  }
  PolarCircleAxisDataSource smith(1, nullptr, 4);
  std::vector<AString> texts;
  smith.BuildAngleTexts(texts, 36);
  // With 36 labels the step is 10 degrees, so label 18 is the last before the sign changes: label
  // 19 is 190 - 360 = -170 and label 35 is 350 - 360 = -10.
  EXPECT_EQ(texts[18], AString(L"180"));
  EXPECT_EQ(texts[19], AString(L"-170"));
  EXPECT_EQ(texts[35], AString(L"-10"));
}

TEST_F(PolarAttributesTest, GridBlockNamesItsFamiliesAndOlderBlocksLoadDefaults) {
  PolarGridAttribute grid;
  grid.SetShowGridLabels(false);
  // The three colour bytes differ, so a swapped channel would not go unnoticed on reading.
  grid.GetAdmittanceBGridLineAttribute().SetColor(0x00010203);
  io::CBlock saved(L"Parent");
  grid.DoDataExchange(saved, false);
  const io::CBlock block = SubBlock(saved, L"PolarGridAttribute");
  const std::vector<std::wstring> expected = {L"ShowGridLabels", L"CircleGrid", L"AngleGrid",
                                              L"ImpedanceGrid", L"AdimittanceGrid"};
  // These keys are what a saved project is searched for, so their spelling has to stay exactly as
  // it is here.
  EXPECT_EQ(BlockKeys(block), expected);
  // The impedance and admittance families are nested blocks, each holding one block per line
  // family.
  EXPECT_EQ(SavedKeys(block, L"ImpedanceGrid"),
            (std::vector<std::wstring>{L"ImpedanceRGrid", L"ImpedanceXGrid"}));
  EXPECT_EQ(SavedKeys(block, L"AdimittanceGrid"),
            (std::vector<std::wstring>{L"AdimittanceGGrid", L"AdimittanceBGrid"}));

  PolarGridAttribute reread;
  EXPECT_EQ(0, reread.DoDataExchange(saved, true));
  EXPECT_FALSE(reread.GetShowGridLabels());
  EXPECT_EQ(reread.GetAdmittanceBGridLineAttribute().GetColor(), 0x00010203u);

  // Stands in for an older project by leaving out the whole admittance family.
  io::CBlock olderParent(L"Parent");
  olderParent << Without(block, L"AdimittanceGrid");
  PolarGridAttribute older;
  // A missing family is no failure: the read still answers 0, takes the label switch from the
  // block and leaves both admittance lines at their default colours.
  EXPECT_EQ(0, older.DoDataExchange(olderParent, true));
  EXPECT_FALSE(older.GetShowGridLabels());
  EXPECT_EQ(older.GetAdmittanceBGridLineAttribute().GetColor(), 0x00327878u);
  EXPECT_EQ(older.GetAdmittanceGGridLineAttribute().GetColor(), 0x00007878u);
}

TEST_F(PolarAttributesTest, TranslatedPolarAxisBlocksReachTheStockSourcesAttributes) {
  PolarCircleAxisAttribute circle;
  circle.SetMajorDivCount(8);
  // The font is fetched whole and changed in its height alone, so the other font fields keep their
  // defaults.
  LOGFONTA lf = circle.GetFontAttribute().GetLogFont();
  lf.lfHeight = 12;
  circle.GetFontAttributeForEdit().Set(lf);
  io::CBlock circleBlock(L"Translated");
  circle.DoDataExchange(circleBlock, false);
  PolarRhoAxisAttribute rho;
  rho.SetAutoMode(false);
  rho.SetManualDataRange(2.0, 7.0);
  io::CBlock rhoBlock(L"Translated");
  rho.DoDataExchange(rhoBlock, false);

  PlotAttributeManager manager;
  // 42 and 43 are the source IDs the attributes are filed under; the lookups below must use the
  // same ones.
  EXPECT_EQ(0, ReadTranslatedStockAttribute(circleBlock, 42, manager));
  EXPECT_EQ(0, ReadTranslatedStockAttribute(rhoBlock, 43, manager));
  const PolarCircleAxisAttribute* readCircle = nullptr;
  ASSERT_TRUE(manager.GetExplicitDocAttrib(&readCircle, 42));
  EXPECT_EQ(readCircle->GetMajorDivCount(), 8);
  // The height of 12 in the translated block is taken as points and converted to pixels on
  // reading, unlike the division count, which arrives unchanged.
  EXPECT_EQ(FontAttribute::PtsToPixels(12), readCircle->GetFontAttribute().GetLogFont().lfHeight);
  const PolarRhoAxisAttribute* readRho = nullptr;
  ASSERT_TRUE(manager.GetExplicitDocAttrib(&readRho, 43));
  double min = 0, max = 0;
  EXPECT_TRUE(readRho->GetRhoRange(min, max));
  EXPECT_EQ(min, 2.0);
  EXPECT_EQ(max, 7.0);
}

TEST_F(PolarAttributesTest, LayoutKeepsTheSquareUpwardsAndSavesItsThreeRectangles) {
  PolarLayoutAttribute layout;
  // RECT lists left, top, right, bottom. Here the top of 7000 lies above the bottom of 3000, so y
  // grows upwards.
  layout.SetPolarCircleRect(RECT{1000, 7000, 5000, 3000});
  // With true the rectangle comes back with y growing downwards, which swaps top and bottom; with
  // false it comes back as stored.
  const RECT down = layout.GetPolarCircleRect(true);
  EXPECT_EQ(down.top, 3000);
  EXPECT_EQ(down.bottom, 7000);
  EXPECT_EQ(layout.GetPolarCircleRect(false).top, 7000);
  io::CBlock saved(L"Parent");
  layout.DoDataExchange(saved, false);
  EXPECT_EQ(SavedKeys(saved, L"PolarLayoutAttribute"),
            (std::vector<std::wstring>{L"PolarCircleRect", L"AxisRect", L"AxisLabelRect"}));
  // The sides are saved as top, left, bottom, right, which is not the member order of RECT.
  EXPECT_EQ(SavedKeys(SubBlock(saved, L"PolarLayoutAttribute"), L"PolarCircleRect"),
            (std::vector<std::wstring>{L"Top", L"Left", L"Bottom", L"Right"}));
  PolarLayoutAttribute reread;
  EXPECT_EQ(0, reread.DoDataExchange(saved, true));
  EXPECT_EQ(reread.GetPolarCircleRect(false).right, 5000);
  io::CBlock empty(L"Parent");
  EXPECT_EQ(2, reread.DoDataExchange(empty, true));
}

using PolarDefaultsTest = StoredDefaultsTest;

TEST_F(PolarDefaultsTest, StoredCircularAxisAndPolarGridRecordsReachTheNextPlot) {
  // The records are written before the attribute manager exists, so its attributes can start from
  // them.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Axis\\Circular", L"AxisColor", 0x00A1B2C3));
  // The order must match that of the line attributes gathered below, since one index runs over
  // both.
  const wchar_t* records[] = {L"C", L"A", L"R", L"X", L"G", L"B"};
  for (int i = 0; i < 6; ++i) {
    const AString key = AString(L"Grid\\") + records[i];
    // Every record gets its own colour, from 0x00100000 to 0x00100005, so two mixed-up families
    // would be noticed.
    ASSERT_TRUE(Raw().WriteRegistryInt(0, key, L"LineColor", 0x00100000 + i));
    ASSERT_TRUE(Raw().WriteRegistryString(0, key, L"LineStyle", L"Dash"));
  }
  PlotAttributeManager manager;
  const PolarCircleAxisAttribute* circle = PlotWide<PolarCircleAxisAttribute>(manager);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetLineRenderAttribute().GetColor(), 0x00A1B2C3u);
  const PolarGridAttribute* grid = PlotWide<PolarGridAttribute>(manager);
  ASSERT_NE(grid, nullptr);
  const LineRenderAttribute* lines[] = {
      &grid->GetCircleGridLineAttribute(),      &grid->GetAngleGridLineAttribute(),
      &grid->GetImpedanceRGridLineAttribute(),  &grid->GetImpedanceXGridLineAttribute(),
      &grid->GetAdmittanceGGridLineAttribute(), &grid->GetAdmittanceBGridLineAttribute()};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[i]->GetColor(), static_cast<COLORREF>(0x00100000 + i)) << i;
    EXPECT_EQ(lines[i]->GetStyle(), LINESTYLE_DASH) << i;
  }
}

}  // namespace
