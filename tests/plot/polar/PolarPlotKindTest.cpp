// The polar family's model in a plot whose manager is the polar display-type manager: the
// chart's stock sources per plot type, linking traces into polar curve drawings, the mediator's
// legend and mapper, the automatic and manual rho range with the builds it gives, the radii of
// the rho circles and the group's answer to host commands.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "datamodel/LegendDataSource.h"
#include "engine/BaseCurveBuilder.h"
#include "engine/PlotKinds.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDoc.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCurveDrawing.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDataSourceLinkVisitor.h"
#include "polar/PolarDisplayTypeManager.h"
#include "polar/PolarGridDataSource.h"
#include "support/samplekind/SampleCameraView.h"

namespace {

// Borrowed pointer to the manager made last. The plot code sees it only as IDisplayTypeManager, so
// this static carries the concrete type back to the fixture, whose TearDown sets it to null before
// the next plot.
PolarDisplayTypeManager* s_polarManager = nullptr;

// A free function, since PlotKindMakers takes plain function addresses and so leaves no room for a
// captured fixture. The result therefore goes out twice: to the caller as the return value and to
// the fixture through the static.
IDisplayTypeManager* MakePolarManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  s_polarManager = new PolarDisplayTypeManager(doc, plotType);
  return s_polarManager;
}

CView* MakeSampleView(IPlotDoc& doc) { return new SampleCameraView(doc); }

class PolarPlotKindTest : public PlotModuleTest {
 protected:
  // Also called in the middle of tests that loop over plot types, so it must leave the fixture
  // ready for another MakePlot.
  void TearDown() override {
    // The plot goes before the sources because its curve drawings were linked to sources that
    // m_sources owns. The other order would leave those drawings pointing at freed traces while
    // the plot is being destroyed.
    m_plot.reset();
    m_sources.clear();
    s_polarManager = nullptr;
    // Clears the override of each type these tests use, not just the one made last, so that no
    // later test gets this file's makers.
    for (int type : {2, 3, 4}) SetPlotKindOverride(type, nullptr);
    PlotModuleTest::TearDown();
  }
  // Builds a real plot of the given type around the polar manager. The override must be in place
  // before the plot is created and initialized. An ASSERT that fails here leaves only this helper,
  // not the test, and m_manager is then not updated.
  void MakePlot(int plotType) {
    const PlotKindMakers makers{&MakePolarManager, &MakeSampleView};
    SetPlotKindOverride(plotType, &makers);
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    // Null here means the plot was set up without calling MakePolarManager, so the override did
    // not take effect.
    ASSERT_NE(s_polarManager, nullptr);
    m_manager = s_polarManager;
  }
  IPlotDoc& DocI() { return Doc(*m_plot); }
  // The accessors from here on walk from the manager to the mediator, its curve group and the
  // group's rho axis on each call. Their references end with the plot, so fetch them again after a
  // TearDown inside a loop.
  PolarCurveMediator& Mediator() { return *m_manager->GetPolarMediator(); }
  PolarCurveGroup& Group() { return *Mediator().GetPolarCurveGroup(); }
  PolarRhoAxisAttribute& Rho() { return *Group().GetRhoAxisAttributeForEdit(); }
  // A complex trace whose magnitudes are the given values (angles spread over a turn), linked.
  PolarCurveDrawing* AddTrace(const std::vector<double>& magnitudes,
                              TraceType type = TRACE_CONTINUOUS) {
    std::vector<double> xs;
    std::vector<AComplex<double>> ys;
    for (std::size_t i = 0; i < magnitudes.size(); ++i) {
      // The angles start at 0 and stay below 6 radians, just short of a full turn. Three
      // magnitudes get 0, 2 and 4 radians.
      const double a = 6.0 * static_cast<double>(i) / static_cast<double>(magnitudes.size());
      xs.push_back(static_cast<double>(i));
      ys.emplace_back(magnitudes[i] * std::cos(a), magnitudes[i] * std::sin(a));
    }
    m_sources.push_back(CurveBuildTestSource::Complex(xs, ys));
    // The source is already in the vector when its size is read, so the first trace gets 9001 and
    // the second 9002.
    m_sources.back()->SetID(9000 + static_cast<long>(m_sources.size()));
    // The trace type is stored under the source's ID before the link visit below, so it is already
    // there when the drawing is made and its range is recorded. The circle data test depends on
    // this order.
    if (type != TRACE_CONTINUOUS) {
      bool created = false;
      CurveRenderAttribute* cra = nullptr;
      DocI().GetDocAttribServer().GetAttribForEdit(created, &cra, m_sources.back()->GetID());
      cra->SetTraceType(type);
    }
    m_manager->GetLinkVisitor().VisitCurve(*m_sources.back());
    // Null when the group has no drawing for the source or holds one of another type. Tests that
    // use the result assert on it first.
    return dynamic_cast<PolarCurveDrawing*>(
        Group().GetCurveDrawingForSource(m_sources.back()->GetID()));
  }
  // Hands the group a command with a hand-made plot record and keeps Synchronize's answer in
  // m_refreshed. Zero for either argument leaves that entry out. ownerBit is a bit position, not a
  // mask: 4 stands for the flag 1 << 4, which is 0x10.
  void RunCommand(std::size_t ownerBit, long editedSource) {
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    if (ownerBit != 0) record->SetOwnerChangeFlag(m_owner.GetID(), ownerBit);
    if (editedSource != 0) record->RecordEditedSource(editedSource, m_owner.GetID());
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    m_refreshed = Group().Synchronize(&command);
  }
  std::vector<long> LegendIDs() {
    std::vector<long> ids;
    Mediator().GetLegendDataSource()->GetCurveIDs(ids);
    return ids;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  PolarDisplayTypeManager* m_manager = nullptr;
  // Held through unique_ptr so that a source keeps its address when the vector grows, because
  // drawings linked earlier still refer to it.
  std::vector<std::unique_ptr<CurveBuildTestSource>> m_sources;
  bool m_refreshed = false;
};

TEST_F(PolarPlotKindTest, StockSourcesAreSetUpForThePlotTypeAndSaveIt) {
  const struct {
    int type;
    int major, minor;
    bool grids;
  } cases[] = {{2, 12, 6, true}, {3, 12, 6, true}, {4, 36, 5, false}};
  // Each round needs a fresh plot, so the body ends by calling TearDown and SetUp itself. That
  // closing SetUp also gives gtest's own final TearDown a matching partner.
  for (const auto& c : cases) {
    MakePlot(c.type);
    const PolarCircleAxisAttribute* axis = Group().GetCircleAxisAttribute();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->GetMajorDivCount(), c.major) << c.type;
    EXPECT_EQ(axis->GetMinorDivCount(), c.minor) << c.type;
    const PolarPlotRenderAttribute* render = nullptr;
    DocI().GetDocAttribServer().GetAttrib(&render, id::invalidID);
    EXPECT_EQ(render->GetShowCircleGrid(), c.grids) << c.type;
    EXPECT_EQ(render->GetShowAngleGrid(), c.grids) << c.type;
    EXPECT_EQ(Group().GetCircleAxisDataSource()->GetName(), AString(L"CircleAxis"));
    EXPECT_EQ(Group().GetGridDataSource()->GetName(), AString(L"PolarGrid"));

    // A round trip through a block: false writes the grid source and true reads it back.
    io::CBlock saved(L"Parent");
    const_cast<PolarGridDataSource*>(Group().GetGridDataSource())->DoDataExchange(saved, false);
    // Starts with ID 1 and plot type 2, so matching values afterwards must come from the block.
    // For the type itself only the rounds for 3 and 4 show this, since 2 is also the starting
    // value.
    PolarGridDataSource reread(1, nullptr, 2);
    EXPECT_EQ(0, reread.DoDataExchange(saved, true));
    EXPECT_EQ(reread.GetPlotType(), c.type);
    EXPECT_EQ(reread.GetID(), Group().GetGridDataSource()->GetID());
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    TearDown();
    PlotModuleTest::SetUp();
  }
}

TEST_F(PolarPlotKindTest, ARadiationPatternLeavesTheGridFlagsAlone) {
  MakePlot(3);
  bool created = false;
  PolarPlotRenderAttribute* render = nullptr;
  DocI().GetDocAttribServer().GetAttribForEdit(created, &render, id::invalidID);
  // The two flags differ on purpose. Code that switched both on would change the circle flag, and
  // code that switched both off would change the angle flag, so either write shows up below.
  render->SetShowCircleGrid(false);
  render->SetShowAngleGrid(true);
  // A second group on the same document has no sources yet, so CreateStockSources runs its whole
  // course instead of reporting that they exist.
  PolarCurveGroup second(nullptr, &DocI(), 3, nullptr, 1);
  second.CreateStockSources();
  EXPECT_FALSE(render->GetShowCircleGrid());
  EXPECT_TRUE(render->GetShowAngleGrid());
}

TEST_F(PolarPlotKindTest, ASecondStockSourceCreationReportsAndKeepsTheFirstSources) {
  MakePlot(2);
  const PolarCircleAxisDataSource* circle = Group().GetCircleAxisDataSource();
  const PolarGridDataSource* grid = Group().GetGridDataSource();
  // MakePlot has already created the sources, so this is the second call. The sink records the
  // failed checks by the text of their condition, so rewording those conditions in the group means
  // changing the strings below.
  Group().CreateStockSources();
  EXPECT_TRUE(diag::AssertSink::Has("m_pCicAxisDS == 0"));
  EXPECT_TRUE(diag::AssertSink::Has("m_pGridDS == 0"));
  EXPECT_EQ(Group().GetCircleAxisDataSource(), circle);
  EXPECT_EQ(Group().GetGridDataSource(), grid);
}

TEST_F(PolarPlotKindTest, AComplexTraceBecomesAPolarCurveInTheLegendAndTheGroup) {
  MakePlot(4);
  PolarCurveDrawing* curve = AddTrace({0.5, 0.5, 0.5});
  ASSERT_NE(curve, nullptr);
  // The bits are compared because the depth is one float step above 30.0f, whose pattern is
  // 0x41F00000. The difference is about 0.0000019, which gtest's float comparison would accept as
  // equal.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(curve->GetDepth()), 0x41F00001u);
  EXPECT_EQ(LegendIDs(), std::vector<long>{m_sources.back()->GetID()});
  std::vector<AString> types;
  curve->GetAllowedTraceTypeNames(types);
  EXPECT_EQ(types, (std::vector<AString>{L"Continuous", L"Discrete", L"Stick Zero"}));
  // Linking the source again makes no second drawing.
  m_manager->GetLinkVisitor().VisitCurve(*m_sources.back());
  EXPECT_EQ(Group().GetNumCurves(), 1);
}

TEST_F(PolarPlotKindTest, APolarVisitWithoutACurveGroupLinksNothing) {
  MakePlot(2);
  // The null argument is the curve group. The visit must then report and return without making a
  // drawing for the grid source.
  PolarDataSourceLinkVisitor orphan(DocI(), *m_manager, nullptr, 2);
  PolarGridDataSource grid(4242, &DocI().GetDocAttribServer(), 2);
  static_cast<IPlotDataSourceVisitor&>(orphan).VisitOther(grid);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_FALSE(m_manager->HasDrawingForSource(grid));
}

TEST_F(PolarPlotKindTest, MediatorCountsLegendUsesAndMapsEveryCurveToKeyOne) {
  MakePlot(2);
  PolarCurveDrawing* curve = AddTrace({1.0, 2.0});
  ASSERT_NE(curve, nullptr);
  const long sourceID = m_sources.back()->GetID();
  // A second drawing of the same source raises the use count: one removal keeps it listed.
  Mediator().GetLegendDataSourceForEdit()->AddCurve(sourceID);
  // Shares the trace's source but is a different drawing. The legend goes by source and the group
  // by drawing, so removing it takes away one legend use and leaves the group's curve alone.
  PolarCurveDrawing stranger(777, nullptr, &Group(), m_sources.back().get(), 30.0f, &DocI(), 2);
  Mediator().RemoveCurveDrawing(stranger);
  EXPECT_EQ(LegendIDs(), std::vector<long>{sourceID});
  EXPECT_EQ(Group().GetNumCurves(), 1) << "the group did not hold the stranger";
  // Linking the trace gave one use and AddCurve above a second, so this second removal empties the
  // legend. The group still holds the real curve, which the drawing ID lookup below relies on.
  Mediator().RemoveCurveDrawing(stranger);
  EXPECT_TRUE(LegendIDs().empty());

  std::vector<long> keys;
  // The source ID is unknown to the plot, yet the answer is still one definition with key 1. The
  // mediator does not look the source up here.
  EXPECT_EQ(Mediator().GetCurveDefinitions(keys, 123456), 1u);
  EXPECT_EQ(keys, std::vector<long>{1});
  EXPECT_EQ(Mediator().CheckCurve(98765), 1);
  EXPECT_EQ(Mediator().GetCurveDrawingID(sourceID, 1), curve->GetDrawingID());
  EXPECT_EQ(Mediator().GetCurveDrawingID(555, 1), id::invalidID);
}

TEST_F(PolarPlotKindTest, ASmithChartsAutomaticRangeContainsTheUnitDisc) {
  MakePlot(4);
  AddTrace({0.2, 0.4, 0.6});
  Group().EnsureValid(0);
  double min = -1, max = -1;
  // GetRhoRange returns false while the range is automatic and true once it is manual. It fills in
  // the limits either way.
  EXPECT_FALSE(Rho().GetRhoRange(min, max));
  EXPECT_LE(min, 0.0);
  // The largest magnitude is 0.6, so a range taken from the data alone could end below 1. Reaching
  // 1 shows that the unit disc was added.
  EXPECT_GE(max, 1.0);
  EXPECT_FALSE(Group().NeedsRebuild());
  const ScreenTransformConfig& t = Group().GetCurveBuilder()->GetScreenTransformConfig();
  EXPECT_EQ(t.m_transformType, TRANSFORM_POLAR);
  // Compared exactly, since the builder must get the same limit that the axis reports.
  EXPECT_EQ(t.m_maxMag, max);
}

TEST_F(PolarPlotKindTest, AManualRangeSurvivesANewTraceAndDecidesTheTransform) {
  const struct {
    int type;
    int transform;
    double expectedMin;
  } cases[] = {{2, TRANSFORM_POLAR, 0.0}, {3, TRANSFORM_POLARSLICE, 2.0}};
  for (const auto& c : cases) {
    MakePlot(c.type);
    AddTrace({1.0, 5.0});
    Group().EnsureValid(0);
    Rho().SetAutoMode(false);
    Rho().SetManualDataRange(2.0, 8.0);
    // Both magnitudes lie above the manual maximum of 8. An automatic range would have to grow to
    // at least 30, so an unchanged 2 to 8 shows that the new trace did not touch it.
    AddTrace({20.0, 30.0});
    Group().EnsureValid(0);
    double min = 0, max = 0;
    EXPECT_TRUE(Rho().GetRhoRange(min, max));
    EXPECT_EQ(min, 2.0);
    EXPECT_EQ(max, 8.0);
    const ScreenTransformConfig& t = Group().GetCurveBuilder()->GetScreenTransformConfig();
    // The same manual range gives a different transform per plot type. Type 3 uses the slice
    // transform, whose lower limit follows the manual minimum of 2.
    EXPECT_EQ(t.m_transformType, c.transform) << c.type;
    EXPECT_EQ(t.m_maxMag, 8.0);
    if (c.type == 3) {
      EXPECT_EQ(t.m_minMag, c.expectedMin);
    }
    TearDown();
    PlotModuleTest::SetUp();
  }
}

TEST_F(PolarPlotKindTest, CircleDataCountsAsTheUnitRangeAndOneDrawingHasOneRecord) {
  MakePlot(2);
  PolarCurveDrawing* circles = AddTrace({5.0, 7.0}, TRACE_CIRC_DATA);
  ASSERT_NE(circles, nullptr);
  // The details are keyed by drawing ID, not source ID. at() throws when the record is missing,
  // which fails the test.
  const PolarCurveDetails& details = Group().GetCurveDetails().at(circles->GetDrawingID());
  // The magnitudes are 5 and 7, so limits of 0 and 1 show that circle data is not measured by its
  // values.
  EXPECT_EQ(details.m_yMin, 0.0);
  EXPECT_EQ(details.m_yMax, 1.0);
  Group().AddCurve(circles);
  EXPECT_EQ(Group().GetCurveDetails().size(), 1u);
}

TEST_F(PolarPlotKindTest, RhoCirclesOfARangeByItsSpacing) {
  MakePlot(2);
  Rho().SetAutoMode(false);
  Rho().SetManualDataRange(0.0, 10.0);
  Rho().SetManualTickSpacing(2.0);
  std::vector<double> minor, major;
  ASSERT_TRUE(Group().GetRhoGridRadii(minor, major));
  // Radii are fractions of the outer circle. Spacing 2 over 0 to 10 puts circles at 0, 2, 4, 6, 8
  // and 10, each divided by 10.
  const std::vector<double> majors = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
  ASSERT_EQ(major.size(), majors.size());
  for (std::size_t i = 0; i < majors.size(); ++i) EXPECT_NEAR(major[i], majors[i], 1e-12) << i;
  // Five gaps between majors with four minors each. A gap of 2 is split into five steps of 0.4, so
  // the first minor is 0.4 / 10 = 0.04 and the last 9.6 / 10 = 0.96.
  ASSERT_EQ(minor.size(), 20u);
  EXPECT_NEAR(minor.front(), 0.04, 1e-12);
  EXPECT_NEAR(minor.back(), 0.96, 1e-12);

  // Majors so close that their minors would pass the limit: the majors alone.
  Rho().SetManualTickSpacing(20.0 / PolarCurveGroup::kMaxRhoRadii);
  ASSERT_TRUE(Group().GetRhoGridRadii(minor, major));
  EXPECT_TRUE(minor.empty());
  // With limit k the spacing is 20 / k, so the range of 10 holds k / 2 gaps. Four minors in each
  // would make 2k circles, over the limit, while the majors alone fit. The bound is set slightly
  // below k / 2 + 1 to allow for rounding at the ends.
  EXPECT_GE(major.size(), static_cast<std::size_t>(PolarCurveGroup::kMaxRhoRadii / 2 - 1));
  Rho().SetManualTickSpacing(2.0);

  // A spacing far wider than the range, up to the largest double, draws the centre and the outer
  // circle alone.
  Rho().SetManualDataRange(0.0, 0.1);
  for (double spacing : {1e300, std::numeric_limits<double>::max()}) {
    // At the largest double, even doubling the spacing overflows to infinity, so the radii must be
    // found without such a step.
    Rho().SetManualTickSpacing(spacing);
    ASSERT_TRUE(Group().GetRhoGridRadii(minor, major)) << spacing;
    EXPECT_EQ(major, (std::vector<double>{0.0, 1.0})) << spacing;
    EXPECT_TRUE(minor.empty()) << spacing;
  }
  Rho().SetManualDataRange(0.0, 10.0);

  // A user's or a damaged file's spacing gives no circles at once.
  for (double spacing : {0.0, 1e-12, std::numeric_limits<double>::quiet_NaN()}) {
    // Zero would divide by zero, and 1e-12 over a range of 10 would ask for 1e13 circles. NaN
    // makes every ordered comparison false, so a plain test for too small a value would let it
    // through.
    Rho().SetManualTickSpacing(spacing);
    EXPECT_FALSE(Group().GetRhoGridRadii(minor, major)) << spacing;
    // The vectors still hold the centre and outer circle from the loop above on the first round,
    // so this also shows that a refusal clears them.
    EXPECT_TRUE(minor.empty() && major.empty());
  }
  Rho().SetManualTickSpacing(2.0);
  // Zero minor divisions is reported through the assert sink but is not a refusal: the six majors
  // are still returned.
  Rho().SetNumMinorDivisions(0);
  EXPECT_TRUE(Group().GetRhoGridRadii(minor, major));
  EXPECT_TRUE(minor.empty());
  EXPECT_EQ(major.size(), 6u);
  EXPECT_TRUE(diag::AssertSink::Has("minorDivs >= 1"));
}

TEST_F(PolarPlotKindTest, InnerRhoCirclesAreLabelledUnderOrBesideTheAxis) {
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, 400, 400);
  const VKIFont font(FontAttribute().GetLogFont(), &device, true);
  // Top is larger than bottom, so y grows upwards here. The centre is (200, 200) and the radius is
  // 100.
  const PolarLabel::Box circle{.left = 100, .top = 300, .right = 300, .bottom = 100};
  for (int type : {2, 3}) {
    MakePlot(type);
    Rho().SetAutoMode(false);
    Rho().SetManualDataRange(0.0, 10.0);
    Rho().SetManualTickSpacing(2.5);
    std::vector<PolarLabel> labels;
    Group().GetGridDataSource()->BuildRadialLabels(labels, circle, font, Group(), 1.0f);
    // Spacing 2.5 puts circles at 0, 2.5, 5, 7.5 and 10. The centre and the outer circle get no
    // label, which leaves three.
    ASSERT_EQ(labels.size(), 3u) << type;
    const double values[] = {2.5, 5.0, 7.5};
    for (int i = 0; i < 3; ++i) {
      const PolarLabel& l = labels[static_cast<std::size_t>(i)];
      // Only the leading number is parsed, so the check does not depend on how many decimals the
      // label shows.
      EXPECT_DOUBLE_EQ(std::wcstod(l.text.str().c_str(), nullptr), values[i]) << type;
      const int along = 200 + 25 * (i + 1);  // the circle crosses the axis there
      // Type 2 has a horizontal axis: the label is centred on the crossing and lies below the
      // axis. Type 3 has a vertical axis: the label starts at the axis and its bottom edge sits on
      // the crossing.
      if (type == 2) {
        EXPECT_EQ((l.rect.left + l.rect.right) / 2, along) << i;
        EXPECT_LT(l.rect.bottom, 200);
        EXPECT_EQ(l.horizAlign, 1);
        EXPECT_EQ(l.vertAlign, 0);
      } else {
        EXPECT_EQ(l.rect.left, 200);
        EXPECT_EQ(l.rect.bottom, along) << i;
        EXPECT_EQ(l.horizAlign, 0);
        EXPECT_EQ(l.vertAlign, 2);
      }
    }
    TearDown();
    PlotModuleTest::SetUp();
  }
}

// A radiation pattern's automatic rings over gains of -30 .. 3 dB: each label stands at a ring
// the axis calls nice, a whole multiple of its spacing from the range's nice start, and names
// its unit.
TEST_F(PolarPlotKindTest, RadiationPatternRingsAreLabelledAtNiceGainsWithTheirUnit) {
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, 400, 400);
  const VKIFont font(FontAttribute().GetLogFont(), &device, true);
  MakePlot(3);
  // Gains from -30 to 3 dB (the real part), the angle in radians (the imaginary part).
  std::vector<double> xs;
  std::vector<AComplex<double>> ys;
  for (int i = 0; i <= 33; ++i) {
    xs.push_back(i);
    // Built by hand because AddTrace turns magnitude and angle into a cosine and sine pair, while
    // here the real part is the gain itself. The last angle is 0.19 * 33 = 6.27 radians, just
    // under a full turn.
    ys.emplace_back(-30.0 + i, 0.19 * i);
  }
  m_sources.push_back(CurveBuildTestSource::Complex(xs, ys));
  // The unit is set before the link visit, so the source already carries decibels when its curve
  // is made and the range is built.
  m_sources.back()->m_y->SetUnits(Units::kDecibel);
  m_sources.back()->SetID(9001);
  m_manager->GetLinkVisitor().VisitCurve(*m_sources.back());
  Group().EnsureValid(0);
  double min = 0, max = 0, spacing = 0;
  Units::FullUnitType unit = Units::knone;
  Rho().GetRangeAndUnits(min, max, unit);
  Rho().GetTickSpacing(spacing);
  ASSERT_EQ(unit, Units::kDecibel);
  // The label texts below hold only for this spacing, so the test stops here if the automatic
  // choice differs.
  ASSERT_EQ(spacing, 5.0);
  std::vector<PolarLabel> labels;
  Group().GetGridDataSource()->BuildRadialLabels(
      labels, {.left = 100, .top = 300, .right = 300, .bottom = 100}, font, Group(), 1.0f);
  std::vector<std::wstring> texts;
  for (const PolarLabel& label : labels) texts.push_back(label.text.str());
  // From -30 in steps of 5 the first ring outside the centre is -25, and 0 is the last one inside
  // the outer edge. The list runs from the inside outwards, and the centre again gets no label.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"-25.00dB", L"-20.00dB", L"-15.00dB", L"-10.00dB",
                                              L"-5.00dB", L"0.00dB"}));
}

TEST_F(PolarPlotKindTest, ARadialFlagOrAListedSourceReachesTheGroup) {
  MakePlot(2);
  AddTrace({1.0, 3.0});
  Group().EnsureValid(0);
  // Plants a stale automatic range far beyond the data, whose largest magnitude is 3. A maximum
  // below 100 afterwards can only come from a rebuild.
  Rho().SetDataRange(0.0, 100.0, Units::knone);
  RunCommand(4, 0);  // owner flag 0x10
  double min = 0, max = 0;
  Rho().GetRhoRange(min, max);
  EXPECT_LT(max, 100.0) << "the group rebuilt its automatic range";
  // The radial flag rebuilds the range, but Synchronize answers true only when the record lists a
  // source that the group draws. The two commands below try one such source and one unknown ID.
  EXPECT_FALSE(m_refreshed);
  RunCommand(0, m_sources.back()->GetID());
  EXPECT_TRUE(m_refreshed);
  RunCommand(0, 4711);
  EXPECT_FALSE(m_refreshed);
}

// Which kind's visit a manager calls.
struct KindVisitor : IDisplayTypeManagerVisitor {
  void VisitDataTable(CDataTableDisplayTypeManager&) override { visits.push_back("data table"); }
  void VisitNyquist(NyquistDisplayTypeManager&) override { visits.push_back("Nyquist"); }
  void VisitDigital(DigitalDisplayTypeManager&) override { visits.push_back("digital"); }
  void VisitEyeDiagram(EyeDiagramDisplayTypeManager&) override { visits.push_back("eye"); }
  void VisitStacked(StackedDisplayTypeManager&) override { visits.push_back("stacked"); }
  void VisitBode(BodeDisplayTypeManager&) override { visits.push_back("Bode"); }
  // Also records the plot type, so a test can tell which polar manager made the call.
  void VisitPolar(PolarDisplayTypeManager& manager) override {
    visits.push_back("polar " + std::to_string(manager.GetPlotType()));
  }
  void VisitCartesian(CartesianDisplayTypeManager&) override { visits.push_back("Cartesian"); }
  std::vector<std::string> visits;
};

TEST_F(PolarPlotKindTest, TheManagerAcceptsVisitorsAsThePolarFamily) {
  MakePlot(3);
  KindVisitor visitor;
  m_manager->Accept(visitor);
  // Comparing the whole list shows that Accept made exactly one visit and called no other kind.
  EXPECT_EQ(visitor.visits, std::vector<std::string>{"polar 3"});
}

TEST_F(PolarPlotKindTest, TheAxisGridControllerFaceChangesNothing) {
  MakePlot(2);
  // The type given to typeid and the type in the cast must be the same pointer type, because the
  // cast itself checks nothing.
  auto* controller = static_cast<ICartesianAxisGridController*>(
      m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  ASSERT_NE(controller, nullptr);
  controller->SetAxisTitle(AXIS_X, L"t", true);
  // Zero major divisions passes without a report, while the two majors tried below raise an
  // assertion.
  controller->SetAxisDivisions(AXIS_X, 0, 3);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  controller->SetAxisDivisions(AXIS_X, 2, 3);
  EXPECT_EQ(diag::AssertSink::Count("0"), 1u);
  // A range is refused with a message to the host.
  EXPECT_FALSE(controller->TakesAxisRange(AXIS_X));
  // Cleared so that the list below holds only what SetAxisRange sends.
  GetRecordingMessageManager().Clear();
  controller->SetAxisRange(AXIS_X, 0.0, 1.0, true);
  // The count is still the one left by SetAxisDivisions: the refused range sends a message and
  // raises no assertion of its own.
  EXPECT_EQ(diag::AssertSink::Count("0"), 1u);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45194});
}

}  // namespace
