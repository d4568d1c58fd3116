// The property servers of the polar family: the plot-wide tab of grid switches, the angle axis
// ("Axis") and grid ("Grid") servers with the radial axis rows both end with, what each edit
// stores and records, and the chart rebuilt when its radial axis changed.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PropertyTestFixture.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/numeric/AComplex.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarGridDataSource.h"
#include "properties/CMiscPolarPlotProperty.h"
#include "properties/CPolarCircleAxisProperty.h"
#include "properties/CPolarGridProperty.h"
#include "properties/CPolarRhoAxisProperty.h"

namespace {

constexpr int kAxisTab = CPolarCircleAxisProperty::kAxisTab;
constexpr int kGridTab = CPolarGridProperty::kGridTab;

// Make replaces the base fixture's document with a polar one of the requested type, and the
// accessors below look everything up in the current m_doc. A test that calls Make again must
// therefore fetch its groups, attributes and servers anew. Edits travel from a server through
// Apply into the document's attributes, while the change flags land in the command passed along.
class PolarPropertyServersTest : public PropertyTest {
 protected:
  // A chart of the plot type with one complex trace of magnitudes up to 2.
  void TearDown() override {
    // The document was handed m_source by reference but the fixture owns it, so the document goes
    // first and the source after it.
    m_command.reset();
    m_doc.reset();
    m_source.reset();
    PropertyTest::TearDown();
  }
  // A trace of magnitude 2 throughout, or spread from 0 to 2 (an axis range with some width).
  void Make(int plotType, bool spread = false) {
    // The old m_source stays alive until the assignment further down, when the document that was
    // given it is already gone. This lets a test call Make repeatedly. The function returns void
    // because the ASSERT macros need that.
    m_command.reset();
    m_doc.reset();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 600, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    m_command = NewCommand();
    std::vector<double> x;
    std::vector<AComplex<double>> y;
    for (int i = 0; i < 8; ++i) {
      x.push_back(i);
      // The phase advances 0.7 rad per point from 0, so without spread the first sample is exactly
      // (2, 0). With spread the magnitudes run 0, 2/7, 4/7 and so on up to 2 at i = 7.
      const double magnitude = spread ? 2.0 * i / 7.0 : 2.0;
      y.emplace_back(magnitude * std::cos(i * 0.7), magnitude * std::sin(i * 0.7));
    }
    m_source = CurveBuildTestSource::Complex(x, y);
    // The ID is set before the visitor receives the curve, so the document meets the source under
    // its final ID.
    m_source->SetID(9001);
    dynamic_cast<BaseDisplayTypeManager&>(*m_doc->GetDisplayTypeManager())
        .GetLinkVisitor()
        .VisitCurve(*m_source);
    ASSERT_NE(Group(), nullptr);
    Group()->EnsureValid(0);
  }
  PolarCurveGroup* Group() { return CPolarRhoAxisProperty::GetPolarCurveGroup(m_doc.get()); }
  CPlotPropertyServer& PolarTab() {
    return dynamic_cast<CPlotPropertyServer&>(
        *m_doc->GetDisplayTypeManager()->GetDisplayTypeProperty());
  }
  // A stock item such as the axis or the grid is reached by its source's ID, which must lead to
  // exactly one drawing. The casts are to references, so a drawing of another kind throws instead
  // of yielding null.
  CPlotPropertyServer& ServerOfStock(const IPlotDataSource* source) {
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(source->GetID(), drawings);
    EXPECT_EQ(drawings.size(), 1u);
    return ServerOf(dynamic_cast<BasePlotDrawing&>(*drawings.front()));
  }
  CPlotPropertyServer& AxisServer() { return ServerOfStock(Group()->GetCircleAxisDataSource()); }
  CPlotPropertyServer& GridServer() { return ServerOfStock(Group()->GetGridDataSource()); }
  const PolarPlotRenderAttribute& PlotWide() {
    const PolarPlotRenderAttribute* render = nullptr;
    // The plot-wide attribute is filed under the ID -1 rather than under a source's ID.
    m_doc->GetDocAttribServer().GetAttribute(&render, -1);
    return *render;
  }
  std::unique_ptr<CurveBuildTestSource> m_source;

  // The count is clamped to the size of the list, so a list that is too short comes back whole and
  // the comparison fails with readable names instead of stepping before begin(). For example, n =
  // 7 on a list of 5 gives all 5.
  static std::vector<AString> Tail(const std::vector<AString>& names, std::size_t n) {
    return std::vector<AString>(names.end() - static_cast<long>(std::min(n, names.size())),
                                names.end());
  }
};

TEST_F(PolarPropertyServersTest, ThePolarTabListsTheSwitchesOfThePlotType) {
  const struct {
    int type;
    int tab;
    const wchar_t* suffix;
    std::vector<AString> rows;
  } cases[] = {
      {2, 45114, L":Polar", {L"Show Cir. Grid", L"Show Angle Lines"}},
      {3, 45116, L":Rad Pat", {L"Show Cir. Grid", L"Show Angle Lines"}},
      {4,
       45115,
       L":Smith",
       {L"Show Imp. Grid", L"Show Adm. Grid", L"Show Cir. Grid", L"Show Angle Lines"}},
  };
  // The tab numbers do not follow the order of the plot types: type 3 has 45116 and type 4 has
  // 45115. Each server must offer exactly one tab, and its title is the owner's name with the
  // suffix of the type.
  for (const auto& c : cases) {
    Make(c.type);
    CPlotPropertyServer& tab = PolarTab();
    std::vector<int> tabs;
    tab.CollectTabTypes(tabs);
    EXPECT_EQ(tabs, std::vector<int>{c.tab}) << c.type;
    AString title = m_owner.GetOwnerName();
    title += c.suffix;
    EXPECT_EQ(tab.GetDisplayName(), title) << c.type;
    EXPECT_EQ(Names(*List(tab, c.tab)), c.rows) << c.type;
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(PolarPropertyServersTest, OnlyTheSmithGridSwitchesRecordTheirOwnerFlag) {
  Make(4);
  auto command = NewCommand();
  ASSERT_TRUE(Apply(PolarTab(), 45115, {{L"Show Cir. Grid", L"true"}}, command.get()));
  EXPECT_TRUE(PlotWide().GetShowCircleGrid());
  EXPECT_FALSE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(2));

  for (const wchar_t* row : {L"Show Imp. Grid", L"Show Adm. Grid"}) {
    // Each switch gets a command of its own, so a flag recorded by the first row cannot make the
    // second one pass.
    auto switched = NewCommand();
    ASSERT_TRUE(Apply(PolarTab(), 45115, {{row, L"false"}}, switched.get()));
    EXPECT_TRUE(Record(*switched)->GetOwnerChangeFlags(OwnerID()).test(2)) << AString(row).ToUtf8();
  }
  EXPECT_FALSE(PlotWide().GetShowImpedanceGrid());
  EXPECT_FALSE(PlotWide().GetShowAdmittanceGrid());
}

TEST_F(PolarPropertyServersTest, AnotherPlotTypeIsReportedAndServedAsAPolarPlot) {
  CMiscPolarPlotProperty server(m_doc.get());  // the fixture's rectangular plot
  // An unexpected type raises the assertion and then falls back to the tab and suffix of plot type
  // 2.
  EXPECT_EQ(server.GetTabType(), 45114);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  AString title = m_owner.GetOwnerName();
  title += L":Polar";
  EXPECT_EQ(server.GetDisplayName(), title);
}

TEST_F(PolarPropertyServersTest, BothTabsEndWithTheRhoRows) {
  const std::vector<AString> polar = {L"Rho value settings", L"Auto Scale", L"Rho",  L"Spacing",
                                      L"Manual Units",       L"Auto Units", L"Units"};
  const std::vector<AString> pattern = {L"Rho value settings", L"Auto Scale", L"Min Scale",
                                        L"Max Scale",          L"Spacing",    L"Manual Units",
                                        L"Auto Units",         L"Units"};
  for (int type : {2, 3}) {
    Make(type);
    const std::vector<AString>& rho = type == 3 ? pattern : polar;
    const auto axis = Names(*List(AxisServer(), kAxisTab));
    // Only the end of each list is compared, because the axis and grid servers put different rows
    // of their own in front. Type 2 has the single radius row "Rho", where type 3 has a minimum
    // and a maximum.
    EXPECT_EQ(Tail(axis, rho.size()), rho) << type;
    EXPECT_EQ(axis.front(), AString(L"Circle axis"));
    EXPECT_EQ(Tail(Names(*List(GridServer(), kGridTab)), rho.size()), rho) << type;
  }
  const auto list = List(AxisServer(), kAxisTab);
  // The raw value 264 is 256 + 8. "Major Divs." carries the 8 alone, and the direct GetProps call
  // below, with true as its last argument, returns "Units" without it, leaving 256.
  EXPECT_EQ(list->FindProp(L"Units")->GetFlags().GetRaw(), 264u);
  EXPECT_EQ(list->FindProp(L"Major Divs.")->GetFlags().GetRaw(), 8u);
  PropList all(1);
  AxisServer().GetProps(all, nullptr, kAxisTab, true);
  EXPECT_EQ(all.FindProp(L"Units")->GetFlags().GetRaw(), 256u);
}

TEST_F(PolarPropertyServersTest, ARhoValueMakesTheRangeManualAndRebuildsTheChart) {
  Make(2);
  // The curve drawing is held across the rebuild below, but the segment data is asked for again
  // after it, since the rebuild produces new coordinates.
  const ICurveDrawing* curve = Group()->GetCurveDetails().begin()->second.m_pCurveDrawing;
  const CurveSegmentRenderData* segment = nullptr;
  ASSERT_TRUE(curve->GetSegmentRenderData(segment, 0));
  const double before = segment->m_xVec[0];
  double min = 0, max = 0;
  // GetRhoRange answers false for an automatic axis yet still fills in the range being shown,
  // which the later checks use.
  ASSERT_FALSE(Group()->GetRhoAxisAttribute()->GetRhoRange(min, max));
  EXPECT_EQ(Value(AxisServer(), kAxisTab, L"Auto Scale"), AString(L"true"));

  auto command = NewCommand();
  // With a spacing that gives at most 1000 circles over the range the chart can draw.
  ASSERT_TRUE(Apply(GridServer(), kGridTab, {{L"Rho", L"4"}, {L"Spacing", L"1"}}, command.get()));
  double newMin = 7, newMax = 7;
  ASSERT_TRUE(Group()->GetRhoAxisAttribute()->GetRhoRange(newMin, newMax));
  // Only the maximum was edited, so the minimum must be carried over from the automatic range. The
  // starting values of 7 match neither expected result, so an output left unwritten would show.
  EXPECT_EQ(newMin, min);
  EXPECT_EQ(newMax, 4.0);
  const long grid = Group()->GetGridDataSource()->GetID();
  // The radial axis rows record under the grid source's ID, and the edits made through the axis
  // server below are looked up there too.
  EXPECT_TRUE(Record(*command)->GetSourceChangeFlags(grid, OwnerID()).test(0));
  // The radial axis edit alone rebuilds the chart: the curve is drawn at half its radius.
  Group()->Synchronize(command.get());
  ASSERT_TRUE(curve->GetSegmentRenderData(segment, 0));
  // Drawn radius is inversely proportional to the range's maximum, so going from 2 to 4 multiplies
  // the first point's x by 2 / 4.
  EXPECT_NEAR(segment->m_xVec[0], before * max / 4.0, 1e-9);

  auto off = NewCommand();
  ASSERT_TRUE(Apply(AxisServer(), kAxisTab, {{L"Auto Scale", L"false"}}, off.get()));
  // The "Rho" edit has already made the axis manual, so turning "Auto Scale" off changes nothing
  // and must record no flag.
  EXPECT_FALSE(Record(*off)->GetSourceChangeFlags(grid, OwnerID()).any());
  auto on = NewCommand();
  ASSERT_TRUE(Apply(AxisServer(), kAxisTab, {{L"Auto Scale", L"true"}}, on.get()));
  EXPECT_TRUE(Record(*on)->GetSourceChangeFlags(grid, OwnerID()).test(4));
  EXPECT_FALSE(Group()->GetRhoAxisAttribute()->GetRhoRange(newMin, newMax));
}

// The manual range and spacing are the user's own: an automatic axis keeps them (a saved plot
// holds them), and switching to manual brings them back; an edit of the radius or the spacing
// starts from what the automatic axis shows.
TEST_F(PolarPropertyServersTest, AnAutomaticAxisKeepsItsManualRangeAndAnEditStartsFromTheShown) {
  Make(2, true);
  // This reads the stored manual values whichever mode the axis is in, unlike GetRhoRange, which
  // gives the range in force. The two bool outputs are required by the call and ignored.
  const auto manual = [this] {
    double min = 7, max = 7, spacing = 7;
    bool autoMin = false, autoMax = false;
    Group()->GetRhoAxisAttribute()->GetManualDataRange(min, autoMin, max, autoMax);
    Group()->GetRhoAxisAttribute()->GetManualTickSpacing(spacing);
    return std::vector<double>{min, max, spacing};
  };
  // The manual values of a saved plot, and the data range of the trace's magnitudes (0 to 2),
  // which the chart keeps as its own.
  const auto holdSaved = [this] {
    // Storing manual values does not itself leave automatic mode. The numbers are chosen to differ
    // from what is shown: maximum 9 against 2, and spacing 3 against 0.4, a fifth of the data
    // range.
    Group()->GetRhoAxisAttributeForEdit()->SetManualDataRange(0.0, 9.0);
    Group()->GetRhoAxisAttributeForEdit()->SetManualTickSpacing(3.0);
    Group()->Rebuild();
  };
  holdSaved();
  double shownMin = 7, shownMax = 7, shownSpacing = 7;
  // What the automatic axis shows: the data range and a fifth of it.
  ASSERT_FALSE(Group()->GetRhoAxisAttribute()->GetRhoRange(shownMin, shownMax));
  Group()->GetRhoAxisAttribute()->GetTickSpacing(shownSpacing);
  EXPECT_EQ(manual(), (std::vector<double>{0.0, 9.0, 3.0}));
  ASSERT_TRUE(Apply(AxisServer(), kAxisTab, {{L"Auto Scale", L"false"}}, NewCommand().get()));
  double min = 7, max = 7;
  EXPECT_TRUE(Group()->GetRhoAxisAttribute()->GetRhoRange(min, max));
  EXPECT_EQ((std::vector<double>{min, max}), (std::vector<double>{0.0, 9.0}));

  ASSERT_TRUE(Apply(AxisServer(), kAxisTab, {{L"Auto Scale", L"true"}}, NewCommand().get()));
  // The saved values are put back before each edit, because an edit overwrites them and leaves the
  // axis manual.
  holdSaved();
  ASSERT_TRUE(Apply(GridServer(), kGridTab, {{L"Rho", L"4"}}, NewCommand().get()));
  // The untouched values come from the display, not from storage: the spacing is the shown one and
  // not the saved 3. In the spacing edit below, the maximum is likewise the shown one and not the
  // saved 9.
  EXPECT_EQ(manual(), (std::vector<double>{shownMin, 4.0, shownSpacing}));
  ASSERT_TRUE(Apply(AxisServer(), kAxisTab, {{L"Auto Scale", L"true"}}, NewCommand().get()));
  holdSaved();
  ASSERT_TRUE(Apply(GridServer(), kGridTab, {{L"Spacing", L"0.5"}}, NewCommand().get()));
  EXPECT_EQ(manual(), (std::vector<double>{shownMin, shownMax, 0.5}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(PolarPropertyServersTest, ARadialRangeOrSpacingTheChartCannotDrawIsRefusedWithItsMessage) {
  // The limits depend on the plot type. A range of 5 to 5 has no width, and -1e308 to 1e308 has
  // finite ends whose difference, 2e308, overflows a double to infinity.
  const struct {
    int type;
    PropertyTest::Rows rows;
    int posted;
  } cases[] = {
      {4, {{L"Rho", L"0"}}, 45143},
      {4, {{L"Rho", L"-1"}}, 45143},
      {2, {{L"Rho", L"-1"}}, 45143},
      {4, {{L"Spacing", L"0"}}, 45144},
      {2, {{L"Spacing", L"-2"}}, 45144},
      {3, {{L"Min Scale", L"5"}, {L"Max Scale", L"5"}}, 45143},
      {3, {{L"Min Scale", L"-1e308"}, {L"Max Scale", L"1e308"}}, 45143},
  };
  for (const auto& c : cases) {
    Make(c.type);
    // Messages are cleared after Make, so the list compared below holds only what the edit posted.
    GetRecordingMessageManager().Clear();
    double min = 0, max = 0;
    EXPECT_FALSE(Group()->GetRhoAxisAttribute()->GetRhoRange(min, max));
    EXPECT_FALSE(Apply(GridServer(), kGridTab, c.rows)) << c.type;
    EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{c.posted}) << c.type;
    // A refused edit must leave the axis automatic, not switched to manual with the old values.
    EXPECT_FALSE(Group()->GetRhoAxisAttribute()->GetRhoRange(min, max)) << c.type;
  }
  // A radiation pattern's range may lie below 0 (decibels); the other kinds scale by the maximum.
  Make(3);
  EXPECT_TRUE(Apply(GridServer(), kGridTab, {{L"Min Scale", L"-40"}, {L"Max Scale", L"-10"}}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(PolarPropertyServersTest, ASavedRangeTheChartCannotDrawGivesWayToTheDataRange) {
  // The cases are a maximum that is not positive, a range without width, and a NaN. NaN compares
  // false with everything, so a check written only as max <= min would let it through.
  for (const auto& [min, max] : {std::pair{-1.0, 0.0}, {1.0, 1.0}, {0.0, std::nan("")}}) {
    Make(4);
    GetRecordingMessageManager().Clear();
    PolarRhoAxisAttribute* rho = Group()->GetRhoAxisAttributeForEdit();
    // The attribute is written directly, because the property servers would refuse such a range.
    rho->SetAutoMode(false);
    rho->SetManualDataRange(min, max);  // as a damaged file reads
    Group()->Rebuild();
    double shownMin = 7, shownMax = 7;
    // The axis was set to manual, yet the rebuild answers as automatic and shows the data range,
    // posting the same message once as a refused edit does.
    EXPECT_FALSE(rho->GetRhoRange(shownMin, shownMax)) << min << " " << max;
    EXPECT_GT(shownMax, 0.0);
    EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45143});
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(PolarPropertyServersTest, AxisEditsStoreWhatTheirRowsName) {
  Make(2);
  const long axisID = Group()->GetCircleAxisDataSource()->GetID();
  const int major = Group()->GetCircleAxisAttribute()->GetMajorDivCount();
  auto command = NewCommand();
  ASSERT_TRUE(
      Apply(AxisServer(), kAxisTab,
            {{L"Field Width", L"7"}, {L"Minor Divs.", L"4"}, {L"Line Color", L"0x00123456"}},
            command.get()));
  const PolarCircleAxisAttribute& axis = *Group()->GetCircleAxisAttribute();
  int width = 0, precision = 0;
  axis.GetDecimalFieldParams(width, precision);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(axis.GetMinorDivCount(), 4);
  EXPECT_EQ(axis.GetLineRenderAttribute().GetColor(), 0x00123456u);
  EXPECT_TRUE(Record(*command)->GetSourceChangeFlags(axisID, OwnerID()).test(5));

  // Too few divisions are turned down without a report.
  PropList all(1);
  // The row is cloned from the full list and passed straight to the server. The row itself accepts
  // the text "3", so it is the server that must turn the value down and keep the count read at the
  // start.
  AxisServer().GetProps(all, nullptr, kAxisTab, true);
  auto row = all.FindProp(L"Major Divs.")->Clone();
  ASSERT_TRUE(row->SetValueText(L"3"));
  PropChanges changes = {{row.get(), PropChange::kValueChanged}};
  AxisServer().ApplyPropChanges(changes, m_command.get(), kAxisTab);
  EXPECT_EQ(Group()->GetCircleAxisAttribute()->GetMajorDivCount(), major);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(PolarPropertyServersTest, TheSmithGridBlocksFollowThePlotWideSwitches) {
  Make(4);
  EXPECT_TRUE(List(GridServer(), kGridTab)->DoesPropExist(L"Impedance grid"));
  EXPECT_FALSE(List(GridServer(), kGridTab)->DoesPropExist(L"Admittance grid"));
  ASSERT_TRUE(
      Apply(PolarTab(), 45115, {{L"Show Imp. Grid", L"false"}, {L"Show Cir. Grid", L"true"}}));
  // The list is fetched again after the switches change, since its blocks are chosen from the
  // plot-wide attribute when it is built.
  const auto list = List(GridServer(), kGridTab);
  EXPECT_FALSE(list->DoesPropExist(L"R Grid Color"));
  EXPECT_EQ(Names(*list)[0], AString(L"Show Grid Labels"));
  EXPECT_EQ(Names(*list)[1], AString(L"Circle grid"));

  // Rows are found by their exact name, so the spelling "Cic" must match the one the server uses.
  ASSERT_TRUE(Apply(GridServer(), kGridTab, {{L"Cic Grid Style", L"LongDash"}}));
  const PolarGridAttribute* grid = nullptr;
  m_doc->GetDocAttribServer().GetAttribute(&grid, Group()->GetGridDataSource()->GetID());
  EXPECT_EQ(grid->GetCircleGridLineAttribute().GetStyle(), LINESTYLE_LONGDASH);

  // A polar plot lists no Smith block, whatever the plot-wide switch says.
  Make(2);
  ASSERT_TRUE(Apply(PolarTab(), 45114, {{L"Show Cir. Grid", L"true"}}));
  bool created = false;
  PolarPlotRenderAttribute* render = nullptr;
  // The tab of a type 2 plot has no impedance row, so the switch can only be set here on the
  // attribute itself.
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &render, -1);
  render->SetShowImpedanceGrid(true);
  EXPECT_FALSE(List(GridServer(), kGridTab)->DoesPropExist(L"Impedance grid"));
}

}  // namespace
