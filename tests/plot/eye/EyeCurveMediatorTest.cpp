// The eye plot's curve mediator: its two groups and their sub-views by plot type, curves routed
// by their sub-plot tag and found again by curve definition, the sub-view controllers, the axis
// settings, and the legend of a statistical plot following the eye filter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EyeGroupFixture.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "datamodel/LegendDataSource.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "eye/EyeDiagramDataSourceLinkVisitor.h"
#include "eye/FullSignalOverlayDataSource.h"
#include "plot/PlotSubViewController.h"

namespace {

using namespace eye_test;

// Builds an eye plot around a real EyeDiagramCurveMediator and checks how the mediator spreads
// curves, axis settings and legend entries over its groups. MakeMediator has to run first, because
// Link, Drawing and LegendCurves work on the plot and mediator it creates. Link sends a source
// through the link visitor so that its drawings arise, and the checks then ask the mediator by
// source id and sub-plot key, 4 for the eye and 0 for the full waveform. Reports gather in the
// shared diag::AssertSink, so a test that provokes some resets the sink afterwards.
class EyeCurveMediatorTest : public EyeGroupFixture {
 protected:
  // Drawings are taken away first, while the plot, the manager and the mediator can still be asked
  // for the sources they belong to.
  void TearDown() override {
    // A source that can no longer be found gives a null pointer and is skipped, so a test may drop
    // a source it has linked.
    for (long id : m_linked)
      if (const IPlotDataSource* source = FindSource(id))
        m_manager->RemoveDrawingsForSource(*source);
    // The composite source is never passed to Link and so is missing from m_linked; it needs its
    // own removal. Both tests guard a fixture whose MakeMediator did not run or whose group has no
    // composite.
    if (m_mediator && m_mediator->GetEyeCurveGroup()->GetCompositeSource())
      m_manager->RemoveDrawingsForSource(*m_mediator->GetEyeCurveGroup()->GetCompositeSource());
    // The plot's own manager shows the legend once it was refreshed.
    if (auto* own = ScopedSamplePlotKind::LastManager(); own && m_mediator)
      own->RemoveDrawingsForSource(*m_mediator->GetLegendDataSource());
    // The visitor holds a raw pointer to the mediator and therefore goes first. Both are reset by
    // hand because the base TearDown runs before the member destructors would.
    m_visitor.reset();
    m_mediator.reset();
    EyeGroupFixture::TearDown();
  }
  // Creates each object after the ones it is handed: the plot before the manager that takes its
  // document, the manager before the mediator, and the mediator before the visitor. The plot type
  // is set on owner, sample kind, plot and manager alike, so that all of them agree on it.
  void MakeMediator(int plotType) {
    m_owner.SetPlotType(plotType);
    m_kind = std::make_unique<ScopedSamplePlotKind>(plotType);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(plotType);
    m_manager = std::make_unique<EyeLinkRecorder>(Doc(*m_plot), plotType);
    m_mediator = std::make_unique<EyeDiagramCurveMediator>(m_manager.get(), &m_subViews, &DocI());
    m_mediator->CreateStockSources();
    m_visitor =
        std::make_unique<EyeDiagramDataSourceLinkVisitor>(DocI(), *m_manager, m_mediator.get());
  }
  const IPlotDataSource* FindSource(long id) {
    // The cast gives null both for an unknown id and for a curve that is no IPlotDataSource.
    return dynamic_cast<const IPlotDataSource*>(Doc(*m_plot).GetCurveForID(id));
  }
  // The source's drawings, made by the eye link visitor.
  long Link(long sourceID) {
    // The lookup returns a const pointer, while the visit needs a mutable source. The id must
    // belong to an existing source, because the result is used without a check.
    auto* source = const_cast<IPlotDataSource*>(FindSource(sourceID));
    source->Accept(*m_visitor);
    m_linked.push_back(sourceID);
    return sourceID;
  }
  // The key is the sub-plot tag: one source can have a drawing under 4 and another under 0. The
  // tests expect id::invalidID for a key without a drawing.
  long Drawing(long sourceID, long key) const {
    return m_mediator->GetCurveDrawingID(sourceID, key);
  }
  // Keeps the legend's own order, so the tests can compare the sequence and not just the set of
  // curves.
  std::vector<long> LegendCurves() const {
    std::vector<long> ids;
    m_mediator->GetLegendDataSource()->GetCurveIDs(ids);
    return ids;
  }
  void ExpectReported(const char* text) { EXPECT_TRUE(diag::AssertSink::Has(text)) << text; }

  std::unique_ptr<EyeDiagramCurveMediator> m_mediator;
  std::unique_ptr<EyeDiagramDataSourceLinkVisitor> m_visitor;
  // Holds ids instead of pointers, so that TearDown looks each source up afresh.
  std::vector<long> m_linked;
};

// --- The groups and sub-views of each plot type

class EyeMediatorPlotTypeTest : public EyeCurveMediatorTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(EyeMediatorPlotTypeTest,
       TheEyeSubViewIsThatOfTheTransientPlotAndOnlyTypeFiveHasAFullWaveform) {
  const int plotType = GetParam();
  MakeMediator(plotType);
  IPlotDisplayDataManager& data = DocI().GetDataModel();
  // The lookup names kEyeDiagramPlot for both parameters, so a statistical plot must end up with
  // the very sub-view id that the transient plot uses for its eye.
  EXPECT_EQ(data.GetSubViewID(kEyeDiagramPlot, 4), m_mediator->GetEyeSubViewID());
  EXPECT_EQ(m_mediator->GetEyeSubViewID(), m_mediator->GetEyeCurveGroup()->GetSubViewID());
  std::vector<ICurveGroup*> groups;
  m_mediator->GetAllCurveGroups(groups);
  ASSERT_FALSE(groups.empty());
  // The eye group comes first in the list for both plot types; with a full waveform the list
  // merely grows from one entry to two.
  EXPECT_EQ(m_mediator->GetEyeCurveGroup(), groups.front());
  if (plotType == kTransientEye) {
    ASSERT_NE(nullptr, m_mediator->GetCartesianCurveGroup());
    EXPECT_EQ(data.GetSubViewID(kEyeDiagramPlot, 0), m_mediator->GetCartesianSubViewID());
    EXPECT_NE(m_mediator->GetEyeSubViewID(), m_mediator->GetCartesianSubViewID());
    EXPECT_EQ(2u, groups.size());
    EXPECT_EQ(m_mediator->GetCartesianCurveGroup(), m_mediator->GetScrollCurveGroup());
  } else {
    EXPECT_EQ(nullptr, m_mediator->GetCartesianCurveGroup());
    EXPECT_EQ(id::invalidID, m_mediator->GetCartesianSubViewID());
    EXPECT_EQ(1u, groups.size());
    EXPECT_EQ(nullptr, m_mediator->GetScrollCurveGroup());
    // Curve synchronisation and axis settings skip the missing group.
    m_mediator->SynchronizeCurveData(nullptr);
    m_mediator->SetXAxisViewWindow(static_cast<EViewWindowMode>(1), 1e-9);
  }
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// The controllers: the eye sub-view on the normalised square, the full waveform without
// vertical zoom, nothing for another sub-view.
TEST_P(EyeMediatorPlotTypeTest, EachSubViewGetsItsControllerAndAnotherNone) {
  const int plotType = GetParam();
  MakeMediator(plotType);
  SampleViewContext view(kViewID);
  auto eye = m_mediator->CreateSubViewRenderController(m_mediator->GetEyeSubViewID(), view);
  ASSERT_NE(nullptr, eye);
  // The four ranges start at -1, so a controller that leaves one untouched fails the comparison
  // with 0, 1, 0, 1 below.
  float x0 = -1, x1 = -1, y0 = -1, y1 = -1, z0 = 0, z1 = 1;
  eye->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), (std::vector<float>{x0, x1, y0, y1}));
  EXPECT_TRUE(dynamic_cast<PlotSubViewController&>(*eye).IsYZoomEnabled());
  if (plotType == kTransientEye) {
    auto full =
        m_mediator->CreateSubViewRenderController(m_mediator->GetCartesianSubViewID(), view);
    ASSERT_NE(nullptr, full);
    EXPECT_FALSE(dynamic_cast<PlotSubViewController&>(*full).IsYZoomEnabled());
    EXPECT_TRUE(dynamic_cast<PlotSubViewController&>(*full).IsXZoomEnabled());
  }
  // Must stand before the calls that follow, since those provoke reports on purpose and the count
  // would no longer be zero.
  EXPECT_EQ(0u, diag::AssertSink::Count());

  // 9999 matches neither sub-view id. The call returns null and leaves two reports, one for the id
  // and one for the controller that was not made.
  EXPECT_EQ(nullptr, m_mediator->CreateSubViewRenderController(9999, view));
  ExpectReported(
      "(subViewID == m_eyeSubViewID || subViewID == m_cartesianSubViewID) && "
      "\"subViewID == m_eyeSubViewID || subViewID == m_cartesianSubViewID\"");
  ExpectReported("pSVRC && \"pSVRC\"");
  // The two-phase synchronisation of the Cartesian family is not for eye plots.
  CartesianMediatorSyncData syncData;
  // Both calls only have to report that they are not meant for eye plots; the sync data is not
  // examined afterwards.
  m_mediator->TwoPhaseSyncGetSyncData(syncData, CartesianSyncOptions{}, 0);
  m_mediator->TwoPhaseSyncApplySyncData(syncData, CartesianSyncOptions{}, 0);
  ExpectReported("!ACHAR(\"TwoPhaseSyncGetSyncData is not to be called for eye\")");
  ExpectReported("!ACHAR(\"TwoPhaseSyncApplySyncData is not to be called for eye\")");
  diag::AssertSink::Reset();
}

INSTANTIATE_TEST_SUITE_P(EyePlotTypes, EyeMediatorPlotTypeTest,
                         ::testing::Values(kTransientEye, kStatisticalEye));

// --- Curves routed by their sub-plot tag

TEST_F(EyeCurveMediatorTest, ATransientTraceHasItsEyeInTheEyeGroupAndItsWaveformInTheOther) {
  MakeMediator(kTransientEye);
  const long source = Link(AddTransientSource(1));
  m_mediator->SynchronizeCurveData(nullptr);
  EyeDiagramEyeCurveGroup& eye = *m_mediator->GetEyeCurveGroup();
  EyeDiagramCartesianCurveGroup& full = *m_mediator->GetCartesianCurveGroup();
  // One linked source yields two drawings, and each must be known to its own group only. The
  // document has to give the same two ids for the source and key.
  const long eyeID = Drawing(source, 4), fullID = Drawing(source, 0);
  ASSERT_NE(id::invalidID, eyeID);
  ASSERT_NE(id::invalidID, fullID);
  EXPECT_EQ(DocI().GetDrawingIDForSource(*FindSource(source), 4), eyeID);
  EXPECT_EQ(DocI().GetDrawingIDForSource(*FindSource(source), 0), fullID);
  EXPECT_NE(nullptr, eye.GetCurveDrawing(eyeID));
  EXPECT_EQ(nullptr, eye.GetCurveDrawing(fullID));
  EXPECT_NE(nullptr, full.GetCurveDrawing(fullID));
  EXPECT_EQ(1u, full.GetOverlaySource()->GetCurves().size());
  // CheckCurve answers with the key under which a drawing is filed, 4 or 0, and with 5 for an id
  // that no group knows.
  EXPECT_EQ(4, m_mediator->CheckCurve(eyeID));
  EXPECT_EQ(0, m_mediator->CheckCurve(fullID));
  EXPECT_EQ(5, m_mediator->CheckCurve(12345));
  EXPECT_EQ(id::invalidID, Drawing(source, 2));
  std::vector<long> definitions;
  // The return value is the number of definitions found, two here, and the vector lists them in
  // ascending order.
  EXPECT_EQ(2u, m_mediator->GetCurveDefinitions(definitions, source));
  EXPECT_EQ((std::vector<long>{0, 4}), definitions);
  // The legend lists sources, not drawings: the trace appears once, although the managed count on
  // the next line is 2.
  EXPECT_EQ(std::vector<long>{source}, LegendCurves());
  EXPECT_EQ(2, m_mediator->GetNumManagedCurves());
  EXPECT_TRUE(m_mediator->IsCurveValid(*eye.GetCurveDrawing(eyeID)));
  EXPECT_TRUE(m_mediator->IsCurveValid(*full.GetCurveDrawing(fullID)));
  // The waveform's unit is its group's; the eye's that of the eye's Y axis.
  EXPECT_EQ(Units::kVolt, m_mediator->GetCurveUnits(full.GetCurveDrawing(fullID)));
  EXPECT_EQ(Units::knone, m_mediator->GetCurveUnits(nullptr));

  // The drawings leave their groups and the legend.
  ICurveDrawing* eyeCurve = eye.GetCurveDrawing(eyeID);
  // Both pointers are fetched before the removal, because afterwards the groups could not be asked
  // for them, and they are needed again to put the drawings back.
  ICurveDrawing* fullCurve = full.GetCurveDrawing(fullID);
  m_mediator->RemoveCurveDrawing(*eyeCurve);
  m_mediator->RemoveCurveDrawing(*fullCurve);
  EXPECT_EQ(0, m_mediator->GetNumManagedCurves());
  EXPECT_TRUE(LegendCurves().empty());
  EXPECT_TRUE(full.GetOverlaySource()->GetCurves().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
  // Put back for the manager that owns them.
  m_mediator->AddCurveDrawing(*eyeCurve);
  m_mediator->AddCurveDrawing(*fullCurve);
}

TEST_F(EyeCurveMediatorTest, AStatisticalPlotNamesOnlyItsEyeGroupAndAnUntaggedCurveIsNone) {
  MakeMediator(kStatisticalEye);
  const long source = Link(AddPMFSource(1, MakeEyePMF(0.6)));
  const long eyeID = Drawing(source, 4);
  ASSERT_NE(id::invalidID, eyeID);
  EXPECT_EQ(4, m_mediator->CheckCurve(eyeID));
  EXPECT_EQ(id::invalidID, Drawing(source, 0));
  std::vector<long> definitions;
  m_mediator->GetCurveDefinitions(definitions, source);
  EXPECT_EQ(std::vector<long>{4}, definitions);
  EXPECT_EQ(0u, diag::AssertSink::Count());

  // A curve without a sub-plot tag joins no group and is reported when checked.
  auto* pmf = const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(source));
  // The drawing lives on the stack. It joins no group in this test, so no group is left with a
  // pointer to it when the test ends.
  TestEyeCurve untagged(9000, pmf, &DocI());
  m_mediator->AddCurveDrawing(untagged);
  // The count stays at the one drawing of the linked source, which shows that adding the untagged
  // curve had no effect.
  EXPECT_EQ(1, m_mediator->GetNumManagedCurves());
  EXPECT_FALSE(m_mediator->IsCurveValid(untagged));
  ExpectReported("!\"Unknown curve definition in marker for eye\"");
  diag::AssertSink::Reset();
  // A full-waveform tag without that group: nothing at all.
  SetEyeSubPlot(DocI().GetDocAttribServer(), untagged.GetDrawingID(), kEyeSubPlotCartesian);
  // The same curve now carries a tag, but this plot type has no group for it. It is still invalid,
  // yet unlike the untagged case this leaves no report.
  m_mediator->AddCurveDrawing(untagged);
  EXPECT_EQ(1, m_mediator->GetNumManagedCurves());
  EXPECT_FALSE(m_mediator->IsCurveValid(untagged));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- Axis settings

TEST_F(EyeCurveMediatorTest, TheXViewWindowGoesOnlyToTheFullWaveform) {
  MakeMediator(kTransientEye);
  m_mediator->SetXAxisViewWindow(static_cast<EViewWindowMode>(1), 4e-9);
  const LineAxisRenderAttribute* full =
      m_mediator->GetCartesianCurveGroup()->GetAxisAttribute(AXIS_X);
  ASSERT_NE(nullptr, full);
  EXPECT_EQ(1, static_cast<int>(full->GetViewWindowMode()));
  // The eye's X axis has no view window: it was not asked.
  EXPECT_EQ(0u, diag::AssertSink::Count());
  // A number format reaches both groups.
  m_mediator->SetAxisNumberFormat(AXIS_Y1, static_cast<ENumberFormat>(1), false);
  for (const ICartesianCurveGroup* group :
       {static_cast<const ICartesianCurveGroup*>(m_mediator->GetEyeCurveGroup()),
        static_cast<const ICartesianCurveGroup*>(m_mediator->GetCartesianCurveGroup())}) {
    // Starts at 0, so finding 1 afterwards proves that the group's axis attribute wrote the value.
    ENumberFormat format = static_cast<ENumberFormat>(0);
    EXPECT_TRUE(group->GetAxisAttribute(AXIS_Y1)->GetManualNumberFormat(format));
    EXPECT_EQ(1, static_cast<int>(format));
  }
}

// --- The legend of a statistical plot

class EyeLegendFilterTest : public EyeCurveMediatorTest {
 protected:
  // Links the 0.8 source before the 0.9 one, which fixes the eye group's order as low, high. The
  // tests below rely on that order and on the second source having the larger level one.
  void SetUp() override {
    EyeCurveMediatorTest::SetUp();
    MakeMediator(kStatisticalEye);
    m_low = Link(AddPMFSource(1, MakeEyePMF(0.8)));
    m_high = Link(AddPMFSource(2, MakeEyePMF(0.9)));
    m_mediator->SynchronizeCurveData(nullptr);
  }
  long m_low = 0, m_high = 0;
};

TEST_F(EyeLegendFilterTest, TheFilteredCurveStandsAloneInTheLegend) {
  EXPECT_EQ((std::vector<long>{m_low, m_high}), LegendCurves());
  // With first argument 1 the largest value of the named measurement wins, so of 0.8 and 0.9 only
  // the 0.9 source stays in the legend.
  EyeSettings().SetFilter(1, eye::EYE_MEAS_LEVEL_ONE);  // the largest level one
  m_mediator->SynchronizeCurveData(nullptr);
  EXPECT_EQ(std::vector<long>{m_high}, LegendCurves());
  // No filter: every curve again, in the eye group's order.
  EyeSettings().SetFilter(1, 0);
  m_mediator->SynchronizeCurveData(nullptr);
  EXPECT_EQ((std::vector<long>{m_low, m_high}), LegendCurves());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// The legend is rebuilt only when its set of curves is wrong, so an order chosen by hand survives.
// High, low is complete and stays. Once low is removed the set is short, and the rebuild gives
// low, high; merely appending the missing curve would have given high, low.
TEST_F(EyeLegendFilterTest, ALegendListingEveryCurveIsLeftAsItIs) {
  LegendDataSource& legend = *m_mediator->GetLegendDataSourceForEdit();
  legend.ClearCurves();
  legend.AddCurve(m_high);
  legend.AddCurve(m_low);
  m_mediator->SynchronizeLegend();
  EXPECT_EQ((std::vector<long>{m_high, m_low}), LegendCurves());
  legend.RemoveCurve(m_low);
  m_mediator->SynchronizeLegend();
  EXPECT_EQ((std::vector<long>{m_low, m_high}), LegendCurves());
}

TEST_F(EyeLegendFilterTest, ACommandThatChangedTheFilterSynchronisesTheLegend) {
  EyeSettings().SetFilter(0, eye::EYE_MEAS_LEVEL_ONE);  // the smallest level one
  // Brings the group up to date with the filter but leaves the legend alone, so that any change to
  // the legend below comes from the mediator's Synchronize.
  m_mediator->GetEyeCurveGroup()->SynchronizeCurves(nullptr);
  const long owner = m_owner.GetID();
  // The unflagged command has to come first: it must find the legend still holding both curves.
  // With 12 they stay; with 13 the legend shrinks to the low one. Each round builds a new command,
  // so the first flag does not carry over.
  for (bool flagged : {false, true}) {
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    record->SetOwnerChangeFlag(owner, flagged ? 13 : 12);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    m_mediator->Synchronize(&command);
    EXPECT_EQ(flagged ? std::vector<long>{m_low} : (std::vector<long>{m_low, m_high}),
              LegendCurves());
  }
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
