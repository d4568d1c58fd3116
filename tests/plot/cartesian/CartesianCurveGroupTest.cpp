// The Cartesian curve group inside a plot of the sample kind: its stock sources and their
// stable ids, curve membership and Y axes, the host's axis settings, the update kinds of host
// commands, the two-phase synchronisation, axis aggregation and view-dependent rebuilds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "CartesianGroupFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianRangeMaskDataSource.h"
#include "engine/CurveBuilder.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "win32/WinSystem.h"

namespace {

using namespace cartesian_test;
using CartesianCurveGroupTest = CartesianGroupFixture;

// --- Stock sources

TEST_F(CartesianCurveGroupTest, StockSourcesTakeTheDocumentsIdsOfTheirPrefixedNames) {
  // A group name is put before each item with an underscore. An empty name adds nothing, not even
  // the underscore.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"Mag", L"Mag_"}, {L"", L""}};
  // Indexed by axis type in the loop below, so the order must match the enum from AXIS_X to
  // AXIS_Y4.
  const wchar_t* const items[] = {L"AxisX", L"AxisY1", L"AxisY2", L"AxisY3", L"AxisY4"};
  for (const auto& [name, prefix] : cases) {
    CartesianCurveGroup& g = MakeGroup(name);
    for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
      const long expected = DocI().GetIDForStockSource(AString(prefix) + items[axis]);
      EXPECT_EQ(g.GetAxisSource(static_cast<CartesianAxisType>(axis))->GetID(), expected)
          << items[axis];
    }
    EXPECT_EQ(g.GetGridSource()->GetID(), DocI().GetIDForStockSource(AString(prefix) + L"Grid"));
    m_group.reset();
  }
  // The prefix keeps the ids of two groups in one document apart.
  EXPECT_NE(DocI().GetIDForStockSource(L"Mag_AxisX"), DocI().GetIDForStockSource(L"AxisX"));
}

TEST_F(CartesianCurveGroupTest, CreatingStockSourcesAgainMakesNothingButResynchronises) {
  CartesianCurveGroup& g = MakeGroup();
  CartesianLineAxisDataSource* x = g.GetAxisSource(AXIS_X);
  CartesianGridDataSource* grid = g.GetGridSource();
  CartesianRangeMaskDataSource* mask = g.GetRangeMaskSource();
  // The grid and the range mask are linked once, the mask after the grid.
  std::vector<std::pair<char, long>> links;
  // Log entries pair an operation letter with a source id; L stands for a link and U for an
  // unlink.
  for (const auto& e : m_manager->m_log)
    if (e.first == 'L') links.push_back(e);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].second, grid->GetID());
  EXPECT_EQ(links[1].second, mask->GetID());

  AddCurve(10, rep::kY1Axis);
  // A new member leaves the group out of date until the next synchronisation.
  EXPECT_FALSE(g.IsValid());
  // The sources exist already, so this call only brings the group up to date. The pointers
  // compared below must stay the same, since drawings may hold them.
  g.CreateStockSources();
  EXPECT_TRUE(g.IsValid());
  EXPECT_EQ(g.GetAxisSource(AXIS_X), x);
  EXPECT_EQ(g.GetGridSource(), grid);
  EXPECT_EQ(g.GetRangeMaskSource(), mask);
}

TEST_F(CartesianCurveGroupTest, AGroupOverAReloadedDataManagerFindsTheSameAxisAttributes) {
  MakeGroup(L"Mag");
  const long y1 = AxisID(AXIS_Y1);
  m_group->GetAxisAttributeForEdit(AXIS_Y1)->SetManualTitle(L"Volts");
  io::CBlock saved(L"Doc");
  // The last argument gives the direction: false saves into the block, true loads from it.
  DocI().GetDisplayDataManager().DoDataExchange(saved, false);
  // The first group goes before the reload, so the second one can find the title only through the
  // reloaded attributes.
  m_group.reset();
  // Asks for one more name after the save, so that the axis must get its old id back even though
  // the document's names changed in between.
  DocI().GetIDForStockSource(L"Unrelated");
  ASSERT_EQ(DocI().GetDisplayDataManager().DoDataExchange(saved, true), 0);

  MakeGroup(L"Mag");
  EXPECT_EQ(AxisID(AXIS_Y1), y1);
  AString title;
  ASSERT_TRUE(m_group->GetAxisAttribute(AXIS_Y1)->GetManualTitle(title));
  EXPECT_EQ(title, AString(L"Volts"));
}

TEST_F(CartesianCurveGroupTest, DestroyingTheGroupUnlinksItsSevenSourcesBeforeDeletingThem) {
  // Declared before the group, which works with this builder but must not destroy it.
  CurveBuilder shared;
  auto g = std::make_unique<CartesianCurveGroup>(m_manager.get(), &DocI(), shared, &m_subViews,
                                                 kSubView, 0, L"");
  g->CreateStockSources();
  // Collected in the order in which the group must unlink: five axes, then the grid, then the
  // range mask.
  std::vector<long> expected;
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis)
    expected.push_back(g->GetAxisSource(static_cast<CartesianAxisType>(axis))->GetID());
  expected.push_back(g->GetGridSource()->GetID());
  expected.push_back(g->GetRangeMaskSource()->GetID());
  // Forgets what creation logged, so that only the destructor's calls are compared.
  m_manager->m_log.clear();
  m_manager->m_unlinkedNames.clear();
  g.reset();
  std::vector<long> unlinked;
  for (const auto& [op, id] : m_manager->m_log)
    if (op == 'U') unlinked.push_back(id);
  EXPECT_EQ(unlinked, expected);
  // Each source was still there to answer its name when it was unlinked.
  const std::vector<AString> names = {L"AxisX",
                                      L"AxisY1",
                                      L"AxisY2",
                                      L"AxisY3",
                                      L"AxisY4",
                                      L"Grid",
                                      L"CartesianRangeMaskDataSource"};
  // Asking a source for its name needs a live object, so a full list shows that no source was
  // deleted before its unlink.
  EXPECT_EQ(m_manager->m_unlinkedNames, names);
  // A shared builder outlives the group that used it.
  EXPECT_EQ(shared.GetColumnKinds().size(), 2u);
}

// --- Membership

TEST_F(CartesianCurveGroupTest, AddingAMemberAgainReplacesItsEntryAndResetsItsFactor) {
  CartesianCurveGroup& g = MakeGroup();
  CountingCurve& c = AddCurve(10, rep::kY2Axis);
  g.GetGroupDataForEdit().GetVisualScaling().SetScale(c.GetDrawingID(), 2.5);
  // The setting changes on the curve's source only; the group takes over the new axis when the
  // curve is added again.
  SetCurveAxis(m_sources.back()->GetID(), rep::kY3Axis);
  g.AddCurve(&c);
  EXPECT_EQ(g.GetNumCurves(), 1);
  EXPECT_EQ(g.GetCurveYAxis(c), AXIS_Y3);
  // Back from 2.5 to 1, because the factor belonged to the entry that was replaced.
  EXPECT_EQ(g.GetVisualYScalingContext()->GetScale(c.GetDrawingID()), 1.0);

  // A curve that was never added is reported on Y1, the fallback axis.
  SampleCurveDrawing outsider(900);
  EXPECT_EQ(g.GetCurveYAxis(outsider), AXIS_Y1);
  SampleCurveDrawing sourceless(901, nullptr, &DocI(), &g);
  // Clears earlier assertions, so the one found below must come from adding the curve without a
  // source.
  diag::AssertSink::Reset();
  g.AddCurve(&sourceless);
  EXPECT_TRUE(diag::AssertSink::Has("pCCA"));
  EXPECT_EQ(g.GetCurveYAxis(sourceless), AXIS_Y1);
  // The drawing is a local and ends before the group does, so the group must let go of it first.
  g.RemoveCurve(&sourceless);
}

TEST_F(CartesianCurveGroupTest, ARemovedCurveIsNotRebuiltBeforeTheNextSynchronisation) {
  CartesianCurveGroup& g = MakeGroup();
  CountingCurve& kept = AddCurve(10, rep::kY1Axis);
  AddCurve(10, rep::kY1Axis);
  g.EnsureValid(0);
  // The curve has to leave the group before its drawing is destroyed on the next line.
  g.RemoveCurve(m_curves.back().get());
  m_curves.pop_back();  // the drawing is gone
  // A curve without segments counts as dirty, which gives the call below something to rebuild.
  kept.m_segments.clear();
  // No synchronisation has run since the removal, so any list still naming the destroyed drawing
  // would be followed here.
  g.RebuildDirtyCurves();
  // One build from EnsureValid and one from the dirty rebuild.
  EXPECT_EQ(kept.m_builds, 2);
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_curvesShown.size(), 1u);
}

TEST_F(CartesianCurveGroupTest, UsedYAxesCountAxesWithCurves) {
  CartesianCurveGroup& g = MakeGroup();
  // Starts as true so that the false expected below proves the call sets it even for an empty
  // group.
  bool several = true;
  EXPECT_EQ(g.GetNumUsedYAxes(several), 0);
  EXPECT_FALSE(several);
  AddCurve(10, rep::kY1Axis);
  AddCurve(10, rep::kY3Axis);
  g.EnsureValid(0);
  EXPECT_EQ(g.GetNumUsedYAxes(several), 2);
  // The flag tells whether some axis carries more than one curve, not whether several axes are in
  // use: two axes with one curve each leave it false.
  EXPECT_FALSE(several);
  AddCurve(10, rep::kY1Axis);
  g.EnsureValid(0);
  EXPECT_EQ(g.GetNumUsedYAxes(several), 2);
  EXPECT_TRUE(several);
  EXPECT_EQ(g.GetCurveAxisName(*m_sources[1]), AString(L"t"));
}

// --- Host settings

TEST_F(CartesianCurveGroupTest, AxisScaleInvalidatesOnlyWhenItChanges) {
  CartesianCurveGroup& g = MakeGroup();
  ASSERT_TRUE(g.IsValid());
  // Setting the scale the axis already has must not cost a rebuild.
  g.SetAxisScale(AXIS_Y1, g.GetAxisAttribute(AXIS_Y1)->GetAxisScale(), false);
  EXPECT_TRUE(g.AreAxisAggregatesValid());
  EXPECT_TRUE(g.IsCurveBuildValid());
  // With false as the last argument the change only marks aggregates and curve builds as stale.
  // With true, as further down, the group is valid again when the call returns.
  g.SetAxisScale(AXIS_Y1, AXIS_LOGARTHMIC, false);
  EXPECT_FALSE(g.AreAxisAggregatesValid());
  EXPECT_FALSE(g.IsCurveBuildValid());
  EXPECT_EQ(g.GetAxisAttribute(AXIS_Y1)->GetAxisScale(), AXIS_LOGARTHMIC);
  g.SetAxisScale(AXIS_Y1, AXIS_LINEAR, true);
  EXPECT_TRUE(g.IsValid());
}

TEST_F(CartesianCurveGroupTest, XViewWindowTakesOnlyAFiniteWidthAndModeZeroSwitchesItOff) {
  CartesianCurveGroup& g = MakeGroup();
  const auto mode = [&] {
    return static_cast<int>(g.GetAxisAttribute(AXIS_X)->GetViewWindowMode());
  };
  g.SetXAxisViewWindow(static_cast<EViewWindowMode>(1), 4.0);
  EXPECT_EQ(mode(), 1);
  EXPECT_EQ(g.GetAxisAttribute(AXIS_X)->GetViewWindowWidth(), 4.0);
  // A width that is not a number rejects the whole call: the mode stays 1 as well, not just the
  // width at 4.
  g.SetXAxisViewWindow(static_cast<EViewWindowMode>(2), std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(mode(), 1);
  EXPECT_EQ(g.GetAxisAttribute(AXIS_X)->GetViewWindowWidth(), 4.0);
  g.SetXAxisViewWindow(static_cast<EViewWindowMode>(0), 7.0);
  EXPECT_EQ(mode(), 0);
}

// --- Update kinds

TEST_F(CartesianCurveGroupTest, UpdateKindIsTheLargestThatTheAxisFlagsCallFor) {
  CartesianCurveGroup& g = MakeGroup();
  AddCurve(10, rep::kY1Axis);
  g.EnsureValid(0);
  const long owner = m_owner.GetID();
  const long x = AxisID(AXIS_X), y2 = AxisID(AXIS_Y2);
  const long grid = g.GetGridSource()->GetID(), curve = m_sources.back()->GetID();
  struct Case {
    const char* what;
    std::vector<std::pair<long, std::size_t>> flags;  // (source id, bit)
    int kind;
  };
  // Each row gives the edited flags and the kind expected from them. Bit 2 alone gives 1; adding
  // bit 8 on another axis raises that to 3, since the largest kind wins. In the last row bit 8 is
  // set on the grid, which is not an axis, so the kind stays 0.
  const Case cases[] = {
      {"bit 2 only", {{x, 2}}, 1},
      {"bit 8", {{x, 2}, {y2, 8}}, 3},
      {"kinds 1 and 2 on two axes", {{x, 11}, {y2, 4}}, 2},
      {"grid and curve sources", {{grid, 8}, {curve, 0}}, 0},
  };
  for (const Case& c : cases) {
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    for (const auto& [id, bit] : c.flags) record->RecordEditedAxisWithFlag(id, owner, bit);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    EXPECT_EQ(g.GetUpdateKind(&command), std::make_pair(1, c.kind)) << c.what;
  }
  VelmarCommand bare{VelmarCommandContext()};
  // A command without a plot record gives the same answer as one whose flags concern no axis.
  EXPECT_EQ(g.GetUpdateKind(&bare), std::make_pair(1, 0));
}

TEST_F(CartesianCurveGroupTest, ARescaleRebuildsOnlyDirtyCurvesAndAResetRebuildsAll) {
  CartesianCurveGroup& g = MakeGroup();
  CountingCurve& a = AddCurve(10, rep::kY1Axis);
  CountingCurve& b = AddCurve(10, rep::kY1Axis);
  g.EnsureValid(0);
  ASSERT_EQ(a.m_builds, 1);
  b.m_segments.clear();  // dirty
  // Sends one command that flags the Y1 axis with the given bit, the way an edit by the host would
  // reach the group.
  auto run = [&](std::size_t bit) {
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    record->RecordEditedAxisWithFlag(AxisID(AXIS_Y1), m_owner.GetID(), bit);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    g.Synchronize(&command);
  };
  // Bit 2 is update kind 1, so only the dirty curve b is built again.
  run(2);
  EXPECT_EQ(a.m_builds, 1);
  EXPECT_EQ(b.m_builds, 2);
  // Bit 8 is update kind 3 and rebuilds both curves, although neither is dirty by now: a goes from
  // 1 to 2, b from 2 to 3.
  run(8);
  EXPECT_EQ(a.m_builds, 2);
  EXPECT_EQ(b.m_builds, 3);
}

// --- Two phases and axis display

TEST_F(CartesianCurveGroupTest, ApplyingSyncDataRebuildsOnlyWhenForcedOrStale) {
  CartesianCurveGroup& g = MakeGroup();
  CountingCurve& a = AddCurve(10, rep::kY1Axis);
  CountingCurve& b = AddCurve(10, rep::kY2Axis);
  g.EnsureValid(0);
  CartesianGroupSyncData sync;
  g.GetSyncData(sync, false, 0);
  // Nothing is stale after EnsureValid, so the call returns 1 and the sum stays at the two first
  // builds. Forced, it returns 0 and builds each curve once more.
  EXPECT_EQ(g.ApplySyncData(sync, false, 0), 1);
  EXPECT_EQ(a.m_builds + b.m_builds, 2);
  EXPECT_EQ(g.ApplySyncData(sync, true, 0), 0);
  EXPECT_EQ(a.m_builds, 2);
  EXPECT_EQ(b.m_builds, 2);
}

TEST_F(CartesianCurveGroupTest, AnEmptyGroupShowsXAndY1AndTheFirstCurvesAxisReplacesY1) {
  CartesianCurveGroup& g = MakeGroup();
  EXPECT_FALSE(m_manager->Unlinked(AxisID(AXIS_X)));
  EXPECT_FALSE(m_manager->Unlinked(AxisID(AXIS_Y1)));
  EXPECT_FALSE(m_manager->Unlinked(g.GetGridSource()->GetID()));
  for (CartesianAxisType axis : {AXIS_Y2, AXIS_Y3, AXIS_Y4})
    EXPECT_TRUE(m_manager->Unlinked(AxisID(axis))) << axis;

  // Drops the entries from creation, so the checks below see only what the first curve caused.
  m_manager->m_log.clear();
  AddCurve(10, rep::kY3Axis);
  g.EnsureValid(0);
  EXPECT_FALSE(m_manager->Unlinked(AxisID(AXIS_X)));
  EXPECT_FALSE(m_manager->Unlinked(AxisID(AXIS_Y3)));
  // Y1 was shown only to give the empty group a Y axis, and it goes once a curve uses another one.
  EXPECT_TRUE(m_manager->Unlinked(AxisID(AXIS_Y1)));
}

TEST_F(CartesianCurveGroupTest, AFullResyncMeasuresTheCurvesAgainAndDropsTheirFactors) {
  CartesianCurveGroup& g = MakeGroup();
  CountingCurve& c = AddCurve(10, rep::kY1Axis);  // y from 1 to 3
  g.EnsureValid(0);
  auto column = std::make_unique<DoubleColumn>();
  {
    // The inner block ends this scope object, which works on the column, before the column is
    // moved into the source.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*column);
    column->SetValues(std::vector<double>(10, 40.0));
  }
  // The data changes without the group being told, so it has no reason of its own to measure
  // again.
  m_sources.back()->m_y = std::move(column);
  // Without the full flag the group trusts its kept aggregates and still reports 3 as the maximum.
  g.Resync(false, 0);
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_dataMax, 3.0);  // the kept aggregate
  g.GetGroupDataForEdit().GetVisualScaling().SetScale(c.GetDrawingID(), 5.0);
  // The full pass reads the new column, hence 40, and discards the factor of 5 set just before.
  g.Resync(true, 0);
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_dataMax, 40.0);
  EXPECT_FALSE(g.GetVisualYScalingContext()->HasScaling());
  EXPECT_TRUE(g.IsValid());
}

// --- Aggregation

TEST_F(CartesianCurveGroupTest, AnEmptyGroupHasDetailsForXAndY1Only) {
  CartesianCurveGroup& g = MakeGroup();
  CartesianGroupSyncData sync;
  g.GetSyncData(sync, false, 0);
  // The flags stand in axis order: X, Y1, Y2, Y3, Y4.
  EXPECT_EQ(sync.m_bInitializedAxisDet, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(sync.m_axisDetails[AXIS_X].m_name, AString(L"X"));
  EXPECT_EQ(sync.m_axisDetails[AXIS_Y1].m_name, AString(L"Y1"));
  EXPECT_EQ(sync.m_axisDetails[AXIS_Y1].m_dataFut, Units::knone);
  // With no data to measure, the range falls back to 0 to 1, so that there is still something to
  // scale by.
  EXPECT_EQ(sync.m_axisDetails[AXIS_Y1].m_dataMin, 0.0);
  EXPECT_EQ(sync.m_axisDetails[AXIS_Y1].m_dataMax, 1.0);
  EXPECT_TRUE(sync.m_curveAggregateData.empty());
}

TEST_F(CartesianCurveGroupTest, ACurveThatALogAxisCannotShowDoesNotSetTheRange) {
  CartesianCurveGroup& g = MakeGroup();
  g.SetAxisScale(AXIS_Y1, AXIS_LOGARTHMIC, false);
  // Runs from -1 down to -10, so no value has a logarithm.
  CountingCurve& flat = AddCurve(10, rep::kY1Axis, [](int i) { return -1.0 - i; });
  CountingCurve& good = AddCurve(10, rep::kY1Axis, [](int i) { return 10.0 + i; });
  g.EnsureValid(0);
  const CartesianAxisDetails* y1 = g.GetAxisDetails(AXIS_Y1);
  ASSERT_NE(y1, nullptr);
  // The curve stays a member and is listed as not shown. Had it counted, the minimum would be -10
  // instead of the 10 that the good curve starts with.
  EXPECT_EQ(y1->m_curvesNotShown.count(&flat), 1u);
  EXPECT_EQ(y1->m_curvesShown.count(&good), 1u);
  EXPECT_EQ(y1->m_dataMin, 10.0);
  EXPECT_EQ(y1->m_dataMax, 19.0);
  EXPECT_EQ(good.m_builds, 1);
}

TEST_F(CartesianCurveGroupTest, ARangeTheHostSetsIsTheAxisRange) {
  CartesianCurveGroup& g = MakeGroup();
  AddCurve(10, rep::kY1Axis);  // y from 1 to 3
  g.EnsureValid(0);
  // With false the range is only stored, and the EnsureValid that follows applies it.
  g.SetAxisRange(AXIS_Y1, 2.0, 2.5, false);
  g.EnsureValid(0);
  // The host's limits are taken exactly, without rounding to nicer numbers or widening to the
  // data's 1 to 3.
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_niceMin, 2.0);
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_niceMax, 2.5);
  // Applied at once when asked, so that the refresh that follows reads no stale axes.
  g.SetAxisRange(AXIS_Y1, -3.0, 9.0, true);
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_niceMin, -3.0);
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_niceMax, 9.0);
}

TEST_F(CartesianCurveGroupTest, CurvesInUnitsOfOneKindShareTheKindsDefaultUnit) {
  CartesianCurveGroup& g = MakeGroup();
  AddCurve(10, rep::kY1Axis, nullptr, Units::kMeter);
  AddCurve(10, rep::kY1Axis, nullptr, Units::kMillimeter);
  AddCurve(10, rep::kY2Axis, nullptr, Units::kMeter);
  AddCurve(10, rep::kY2Axis, nullptr, Units::kSecond);
  g.EnsureValid(0);
  // Metres and millimetres are both lengths, so Y1 uses the default length unit. Metres and
  // seconds on Y2 share no kind, which leaves that axis without a unit.
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y1)->m_dataFut,
            Units::GetDefaultUnits(Units::ConvertToUnitType(Units::kMeter)));
  EXPECT_EQ(g.GetAxisDetails(AXIS_Y2)->m_dataFut, Units::knone);
}

TEST_F(CartesianCurveGroupTest, TheEnginesCurveDrawingIsBuiltInsideTheAxisRanges) {
  CartesianCurveGroup& g = MakeGroup();
  AddCurve(10, rep::kY1Axis);  // x 0 .. 9, y 1 .. 3
  // Reads the same source as the counting curve, but uses the engine's own drawing class, so real
  // points can be checked.
  CurveDrawing real(600, nullptr, &g, m_sources.back().get(), 30.0f, &DocI());
  g.AddCurve(&real);
  g.EnsureValid(0);
  ASSERT_GE(real.GetNumSegments(), 1u);
  std::vector<double> xs, ys;
  real.GetAllPoints(xs, ys);
  ASSERT_EQ(xs.size(), 10u);
  const CartesianAxisDetails& x = *g.GetAxisDetails(AXIS_X);
  const CartesianAxisDetails& y = *g.GetAxisDetails(AXIS_Y1);
  // Normalised over the nice ranges the axes show.
  EXPECT_DOUBLE_EQ(xs.front(), (0.0 - x.m_dataMinUN) / (x.m_dataMaxUN - x.m_dataMinUN));
  // A point is stored as its share of the axis range: on an axis from 0 to 10, the last x of 9
  // would be 0.9.
  EXPECT_DOUBLE_EQ(xs.back(), (9.0 - x.m_dataMinUN) / (x.m_dataMaxUN - x.m_dataMinUN));
  EXPECT_DOUBLE_EQ(ys.front(), (1.0 - y.m_dataMinUN) / (y.m_dataMaxUN - y.m_dataMinUN));
  // The drawing is a local and must leave the group before it goes out of scope.
  g.RemoveCurve(&real);
}

// --- View-dependent curves

TEST_F(CartesianCurveGroupTest, AZoomRebuildsOnlyCurvesWithMorePointsThanTheScreenIsWide) {
  ScreenConfig screen;
  // 5000 points exceed this width and 100 do not, which decides which curve depends on the view.
  screen.horzRes = 1920;
  SetScreenConfig(screen);
  m_subViews.Add(kViewID);
  CartesianCurveGroup& g = MakeGroup();
  CountingCurve& longCurve = AddCurve(5000, rep::kY1Axis);
  CountingCurve& shortCurve = AddCurve(100, rep::kY1Axis);
  g.EnsureValid(0);
  ASSERT_EQ(longCurve.m_builds, 1);
  ASSERT_EQ(shortCurve.m_builds, 1);
  // Zooms the registered view into a part of the plot; by itself this builds nothing.
  m_subViews.m_controllers[kViewID]->SetCurrentCameraSettings(0.2f, 0.4f, 0, 1, 0, 1, false);
  SampleViewContext view(kViewID);
  const bool unchanged = false;
  // A flag of false passed in holds the rebuild back. Without the flag, the next call rebuilds the
  // long curve for the zoomed view.
  g.RefreshCurvesForView(view, &unchanged);
  EXPECT_EQ(longCurve.m_builds, 1);
  g.RefreshCurvesForView(view);
  EXPECT_EQ(longCurve.m_builds, 2);
  EXPECT_EQ(shortCurve.m_builds, 1);
  SampleViewContext otherView(kViewID + 1);
  // No controller was added for this view, so there is no zoom to follow and the curve keeps its
  // two builds.
  g.RefreshCurvesForView(otherView);
  EXPECT_EQ(longCurve.m_builds, 2);
}

}  // namespace
