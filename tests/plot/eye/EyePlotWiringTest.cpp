// The parts that put an eye plot's drawings together: the drawing order and the statistics
// over the eye drawing kinds, the full-waveform curve group with its overlay source, and the
// overlay over the full waveforms (stipple before the eye, unit-interval separators, the mask
// repeated in each unit interval, bounded by the overlay count).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <vector>

#include "EyeGroupFixture.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "datamodel/LegendDataSource.h"
#include "eye/EyeCurveDrawing.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramCompositePMFCurveDrawing.h"
#include "eye/EyeDiagramDataSourceLinkVisitor.h"
#include "eye/EyeDiagramDrawingSorter.h"
#include "eye/EyeDiagramDrawingStats.h"
#include "eye/EyeDiagramHistogramDrawing.h"
#include "eye/EyeDiagramMaskDrawing.h"
#include "eye/EyeDiagramPMFCurveDrawing.h"
#include "eye/FullSignalOverlayDataSource.h"
#include "eye/FullSignalOverlayDrawing.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CurveDrawing.h"
#include "tables/LegendDrawing.h"

namespace {

using namespace eye_test;

// Puts the eye plot together by hand, from a curve group, sources and drawings, and points a
// ZoomMediator at the groups so that a test can set the visible window itself. Window limits and
// separator positions are fractions of the full waveform: interval k lies at k / kFullSignalUIs
// when the eye starts at the left end. The overlay draws into a recorder, and the tests read
// separators, polygons and stipple from the recorded calls. The link visitor tests reuse this
// setup but let the visitor make the drawings. Curves must leave their group before their drawings
// are destroyed.
class EyePlotWiringTest : public EyeGroupFixture {
 protected:
  // Goes from the users to what they use: the curves leave the group, then the drawings go, then
  // the overlay, its source and the full waveform group, and the plot comes last. Histogram and
  // mask drawings were never added to the group, and the cast skips them.
  void TearDown() override {
    for (const auto& drawing : m_drawings)
      if (auto* curve = dynamic_cast<ICurveDrawing*>(drawing.get())) m_group->RemoveCurve(curve);
    m_drawings.clear();
    m_overlay.reset();
    m_overlaySource.reset();
    m_full.reset();
    EyeGroupFixture::TearDown();
  }
  // The drawing ID is 700 plus the trace ID, and the eye data is looked up by it: trace 1 has its
  // data under 701.
  EyeCurveDrawing& AddEye(long traceID) {
    // The document gives out sources as const, while the drawing takes one it may change.
    auto* source =
        const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(AddTransientSource(traceID)));
    auto drawing = std::make_unique<EyeCurveDrawing>(700 + traceID, &m_mediator, m_group.get(),
                                                     source, 25.0f, 30.0f, &DocI());
    // The reference stays valid after the move below, because only the owning pointer moves and
    // not the drawing.
    EyeCurveDrawing& out = *drawing;
    m_group->AddCurve(&out);
    m_drawings.push_back(std::move(drawing));
    return out;
  }
  // Makes a histogram or mask drawing without adding it to the group. The ID is 800 plus the
  // number of drawings held so far, so two drawings of one source still get different IDs.
  template <class Drawing, class Source>
  Drawing& AddArea(Source* source, double depth) {
    auto drawing = std::make_unique<Drawing>(800 + static_cast<long>(m_drawings.size()),
                                             m_group.get(), source, depth, &DocI());
    Drawing& out = *drawing;
    m_drawings.push_back(std::move(drawing));
    return out;
  }
  // A transient eye plot whose overlay covers the curves of the traces; the full waveform
  // spans kFullSignalUIs unit intervals from t0 and the overlay count allows 40.
  // The eyes start `startOffset` into the waveforms.
  void MakeOverlay(std::vector<long> traces, double startOffset = 0.0) {
    // At least one trace is needed, because the start time is taken from the first one.
    Make(kTransientEye);
    // The full waveform gets the sub-view ID after that of the eye, so the mediator can tell the
    // two apart.
    m_full = std::make_unique<FullSignalGroup>(m_manager.get(), &m_subViews, &DocI(), kSubView + 1);
    m_mediator.m_full = m_full.get();
    m_mediator.m_eye = m_group.get();
    m_overlaySource = std::make_unique<FullSignalOverlayDataSource>(900, &DocI(), &m_mediator);
    for (long trace : traces) {
      m_overlaySource->AddCurve(AddEye(trace).GetCurveDataSource());
      // AddEye comes first and the period is set afterwards on the same trace; both are in place
      // before Synchronize.
      m_owner.AddTrace(trace, L"t").eyePeriods[1] = {kEyeUI, startOffset};
    }
    EyeDisplayTypeAttribute& eye = EyeSettings();
    // With the front panel eye off, one period is one unit interval. The overlay test switches it
    // on to get periods of two.
    eye.SetFrontPanelEye(false);
    eye.SetShowFullWave(true);
    eye.SetOverlayUICount(40);
    eye.SetUISepLineColor(RGB(0, 0, 255));
    EyeMaskAttribute& mask = eye.GetMaskAttributeForEdit();
    mask.SetShowMask(true);
    // A diamond around 0.5 ns and 0.5 V, reaching 0.25 to each side in both directions.
    mask.GetMaskDefinitionForEdit().SetMaskPoints(
        {{0.25e-9, 0.5}, {0.5e-9, 0.75}, {0.75e-9, 0.5}, {0.5e-9, 0.25}});
    m_group->Synchronize(nullptr);
    // Read after Synchronize, which brings the eye data in line with the settings and periods
    // above.
    m_t0 = Data().GetEyeData(700 + traces.front())->GetXMin();
    // The source hands over a new drawing, which the fixture owns from here on.
    m_overlay = std::unique_ptr<IPlotDrawing>(m_overlaySource->CreateStageDrawing(DocI()));
  }
  void DrawOverlay(bool opaquePass) {
    // Cleared before each draw, so the counts that follow belong to this draw alone.
    m_df.ClearCalls();
    SampleViewContext view(kViewID);
    // Draw reports success even when it has nothing to draw; the tests tell that case by the empty
    // list of calls.
    EXPECT_TRUE(m_overlay->Draw(&m_device, &view, opaquePass));
  }
  // The separators: vertical lines from 0 to 1.
  std::vector<float> Separators() const {
    // A separator is a polyline of two points, stored as x, y, x, y, with the same x and running
    // from 0 to 1. Other polylines are passed over.
    std::vector<float> xs;
    for (const auto& line : PolylinesOf(m_df))
      if (line.size() == 4 && line[0] == line[2] && line[1] == 0.0f && line[3] == 1.0f)
        xs.push_back(line[0]);
    return xs;
  }
  std::size_t Count(vgl_Op op) const { return m_df.CallsOf(op).size(); }

  ZoomMediator m_mediator;
  std::unique_ptr<FullSignalGroup> m_full;
  std::vector<std::unique_ptr<IPlotDrawing>> m_drawings;
  std::unique_ptr<FullSignalOverlayDataSource> m_overlaySource;
  std::unique_ptr<IPlotDrawing> m_overlay;
  double m_t0 = 0.0;
  vgl_RecordDrawFun m_df;
  // Declared after m_df because it takes its address: it is built later and destroyed earlier.
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
};

// --- Drawing order and statistics

TEST_F(EyePlotWiringTest, EyeDrawingsSortAroundThePlainCurvesAndCountByKind) {
  Make(kTransientEye);
  EyeCurveDrawing& eye = AddEye(1);
  auto& histogram = AddArea<EyeDiagramHistogramDrawing>(m_group->GetHistogramSource(), 40.0);
  auto& mask = AddArea<EyeDiagramMaskDrawing>(m_group->GetMaskSource(), 35.0);
  auto& mask2 = AddArea<EyeDiagramMaskDrawing>(m_group->GetMaskSource(), 35.0);
  SampleDrawing note(950, nullptr, &DocI(), SampleDrawing::Kind::kNote);
  SampleDrawing other(951, nullptr, &DocI(), SampleDrawing::Kind::kOther);
  // Shares its data source with the eye curve, so only the kind of drawing can tell the two apart
  // in the sorter and the statistics.
  CurveDrawing plain(952, nullptr, nullptr, eye.GetCurveDataSource(), 30.0f, &DocI());

  EyeDiagramDrawingSorter sorter;
  // Later entries lie on top. The list starts with the note, which has to end up last, over the
  // mask.
  std::list<const IPlotDrawing*> drawings = {&note, &histogram, &plain, &eye, &mask};
  sorter.SortDrawings(drawings, nullptr);
  EXPECT_EQ(drawings, (std::list<const IPlotDrawing*>{&eye, &plain, &histogram, &mask, &note}));
  // A histogram brought to the front (as one just shown is) still goes under the mask.
  for (const IPlotDrawing* front :
       {static_cast<const IPlotDrawing*>(&histogram), static_cast<const IPlotDrawing*>(&mask)}) {
    drawings = {&note, &mask, &plain, &eye, &histogram};
    // Run once with each of the two as the front drawing: neither choice may put the histogram
    // over the mask.
    sorter.SortDrawings(drawings, front);
    EXPECT_LT(
        std::distance(drawings.begin(), std::find(drawings.begin(), drawings.end(), &histogram)),
        std::distance(drawings.begin(), std::find(drawings.begin(), drawings.end(), &mask)));
  }

  EyeDiagramDrawingStats stats;
  // Emptied first, so the text looked for below can only come from this collection.
  diag::VelDebugLog::Reset();
  stats.CollectStats({&eye, &mask, &histogram, &mask2, &plain});
  // The first mask is kept; the second is reported in the log and otherwise ignored.
  EXPECT_EQ(&mask, stats.GetMaskDrawing());
  EXPECT_EQ(&histogram, stats.GetHistogramDrawing());
  EXPECT_EQ(std::vector<const IPlotDrawing*>{&eye}, stats.GetEyeCurveDrawings());
  // The eye curve and the plain one are not both counted here, because eye curves have a list of
  // their own.
  EXPECT_EQ(1u, stats.m_curves.size());
  EXPECT_TRUE(
      diag::VelDebugLog::Has(L"Have more than one EyeMaskDrawing in EyeDiagramDrawingStats"));
  // A drawing of no eye or Cartesian kind is reported and left out; clearing empties all.
  stats.CollectStats({&other});
  // The mask of the earlier collection is gone, so each CollectStats starts from nothing and does
  // not add to the last.
  EXPECT_EQ(nullptr, stats.GetMaskDrawing());
  EXPECT_TRUE(stats.GetEyeCurveDrawings().empty());
  ASSERT_EQ(1u, diag::AssertSink::Count());
  EXPECT_NE(std::string::npos, diag::AssertSink::Reports()[0].expression.find("0"));
  // The assertion was provoked on purpose and is cleared so that it does not count later.
  diag::AssertSink::Reset();
}

// --- The full-waveform curve group

TEST_F(EyePlotWiringTest, TheFullWaveformGroupTagsItsSourcesAndKeepsOneOverlay) {
  Make(kTransientEye);
  EyeDiagramCartesianCurveGroup full(m_manager.get(), &DocI(), &m_subViews, &m_mediator,
                                     kSubView + 1);
  full.CreateStockSources();
  // The second call must find the sources already there: the overlay source is linked once, as the
  // count below shows.
  full.CreateStockSources();
  FullSignalOverlayDataSource* overlay = full.GetOverlaySource();
  ASSERT_NE(nullptr, overlay);
  EXPECT_EQ(1, Links(overlay->GetID(), 'L'));
  const PlotAttributeServer& server = DocI().GetDocAttribServer();
  // Tag 1 marks sources of the full waveform and tag 0 those of the eye, so the same kind of axis
  // can be told apart by its source.
  EXPECT_EQ(1, GetEyeSubPlot(server, full.GetAxisSource(AXIS_X)->GetID()));
  EXPECT_EQ(1, GetEyeSubPlot(server, full.GetGridSource()->GetID()));
  EXPECT_EQ(0, GetEyeSubPlot(server, m_group->GetAxisSource(AXIS_X)->GetID()));
  EXPECT_EQ(GetEyeSubViewName(1), full.GetName());

  auto* source = const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(AddTransientSource(1)));
  CurveDrawing curve(960, nullptr, &full, source, 30.0f, &DocI());
  // The curve is not given to the overlay directly: the group passes it on, and takes it out again
  // in RemoveCurve.
  full.AddCurve(&curve);
  EXPECT_EQ(1u, overlay->GetCurves().size());
  full.RemoveCurve(&curve);
  // Removing the last curve empties the overlay source but keeps the source itself.
  EXPECT_EQ(overlay, full.GetOverlaySource());
  EXPECT_TRUE(overlay->GetCurves().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- The overlay over the full waveforms

TEST_F(EyePlotWiringTest, TheOverlayMarksEachUnitIntervalAndRepeatsTheMask) {
  MakeOverlay({1});
  // Nothing in the opaque pass.
  DrawOverlay(true);
  EXPECT_TRUE(m_df.Calls().empty());
  // Unit intervals 10 to 21 of the window (first = floor, last = ceil).
  m_mediator.m_x0 = 10.5f / kFullSignalUIs;
  m_mediator.m_x1 = 20.5f / kFullSignalUIs;
  DrawOverlay(false);
  const std::vector<float> separators = Separators();
  // Both ends count: 21 - 10 + 1 = 12. The window is widened to whole intervals, so the outer
  // separators lie just outside it.
  ASSERT_EQ(12u, separators.size());
  EXPECT_NEAR(10.0 / kFullSignalUIs, separators.front(), 1e-6);
  EXPECT_NEAR(21.0 / kFullSignalUIs, separators.back(), 1e-6);
  ASSERT_FALSE(m_df.CallsOf(vgl_Op::Trans).empty());
  EXPECT_FLOAT_EQ(0.5f, m_df.CallsOf(vgl_Op::Trans).front()->f[0]);
  bool blue = false;
  // RGB(0, 0, 255) from MakeOverlay arrives as the components 0, 0, 1. One such call among all the
  // colors set is enough.
  for (const vgl_DrawCall* call : m_df.CallsOf(vgl_Op::Color))
    blue = blue || call->f == std::vector<float>{0, 0, 1};
  EXPECT_TRUE(blue);
  // The mask: one filled polygon per unit interval, replayed from one recording.
  const std::size_t masks = Count(vgl_Op::Polygon);
  // How many polygons one mask takes is left open; the total only has to divide evenly by the 12
  // intervals.
  EXPECT_EQ(0u, masks % 12);
  EXPECT_GT(masks, 0u);
  // t0 at the left end: no stipple.
  EXPECT_EQ(0u, Count(vgl_Op::BitmapSelect));

  // The front panel: a separator every two unit intervals, the mask twice per period.
  EyeSettings().SetFrontPanelEye(true);
  // The eye data is synchronized again, because the front panel eye changes the period that the
  // overlay draws with.
  m_group->Synchronize(nullptr);
  DrawOverlay(false);
  const std::vector<float> periods = Separators();
  ASSERT_GE(periods.size(), 2u);
  EXPECT_NEAR(2.0 / kFullSignalUIs, periods[1] - periods[0], 1e-6);
  // masks / 12 is the number of polygons in one mask, and each period of two unit intervals holds
  // the mask twice.
  EXPECT_EQ(2 * periods.size() * (masks / 12), Count(vgl_Op::Polygon));
  // OverlayUICount 40 allows 19 periods (19 < 40 / 2), not 20.
  m_mediator.m_x0 = 0.5f / kFullSignalUIs;
  // 34.5 / 2 = 17.25 rounds up to 18, so periods 0 to 18 are drawn, 19 in all and within the
  // limit.
  m_mediator.m_x1 = 34.5f / kFullSignalUIs;  // periods 0 .. 18
  DrawOverlay(false);
  EXPECT_EQ(19u, Separators().size());
  // 36.5 / 2 = 18.25 rounds up to 19, which makes 20 periods, and 20 < 20 fails.
  m_mediator.m_x1 = 36.5f / kFullSignalUIs;  // periods 0 .. 19
  DrawOverlay(false);
  // Over the limit the separators are dropped altogether, not cut down to the first 19.
  EXPECT_TRUE(Separators().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyePlotWiringTest, TheStretchBeforeTheEyeIsStippledAndAWideWindowDrawsNoMarks) {
  MakeOverlay({1}, 5 * kEyeUI);
  // The eye starts five unit intervals into the full waveform: a window from 0 starts at index 0.
  ASSERT_NEAR(5 * kEyeUI, Data().GetEyeData(701)->GetXMin(), 1e-20);
  // Puts the left end of the full waveform at time 0, so the eye begins five intervals into the
  // window.
  m_full->m_offset = 0.0;
  m_mediator.m_x0 = 0.0f;
  // Counted from the start of the eye, the window ends at 8.5 - 5 = 3.5. Its left end would be
  // index -5, but the marks begin at 0.
  m_mediator.m_x1 = 8.5f / kFullSignalUIs;
  DrawOverlay(false);
  const std::vector<float> separators = Separators();
  ASSERT_EQ(5u, separators.size());  // 0 .. 4 (ceil of 3.5)
  EXPECT_NEAR(5.0 / kFullSignalUIs, separators.front(), 1e-6);
  std::vector<int> selected;
  for (const vgl_DrawCall* call : m_df.CallsOf(vgl_Op::BitmapSelect))
    selected.push_back(call->i[0]);
  // Selecting 0 after the stipple puts the pattern back, so it does not spill over into what is
  // drawn next.
  EXPECT_EQ((std::vector<int>{FullSignalOverlayDrawing::kStippleBitmap, 0}), selected);

  // A window a million periods wide: the stipple, and neither separators nor masks.
  m_mediator.m_x0 = -1e6f;
  m_mediator.m_x1 = 1e6f;
  DrawOverlay(false);
  EXPECT_TRUE(Separators().empty());
  // The stipple does not depend on the number of periods, so it is still selected and put back.
  EXPECT_EQ(2u, Count(vgl_Op::BitmapSelect));
  // Beside 1e30 every other term vanishes, and the interval index lies far outside the range of an
  // integer. The overlay must still come out without separators.
  m_full->m_offset = -m_t0 - 1e30;
  DrawOverlay(false);
  EXPECT_TRUE(Separators().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyePlotWiringTest, NoOverlayWithoutTheFullWaveformOrWithCurvesOfDifferentTiming) {
  MakeOverlay({1, 2});
  m_mediator.m_x1 = 0.5f;
  DrawOverlay(false);
  // Shows that this window does give marks, so the empty results below come from the setting and
  // the timing.
  EXPECT_FALSE(Separators().empty());
  // Takes effect without Synchronize, because the overlay asks for the setting when it draws.
  EyeSettings().SetShowFullWave(false);
  DrawOverlay(false);
  EXPECT_TRUE(m_df.Calls().empty());
  EyeSettings().SetShowFullWave(true);
  // Trace 2 now has twice the period of trace 1. No single set of separators fits both, so nothing
  // is drawn, the stipple included.
  m_owner.AddTrace(2, L"t").eyePeriods[1] = {2 * kEyeUI, 0.0};
  DrawOverlay(false);
  EXPECT_TRUE(m_df.Calls().empty());
  EXPECT_EQ(AString(L"FullSignalOverlayDrawing"), m_overlay->GetName());
  EXPECT_EQ(AString(L"Overlay drawing of Mask, UI Boundaries etc"), m_overlay->GetTypeName());
  EXPECT_EQ(nullptr, m_overlay->GetProbeHitProvider());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- The link visitor

class EyeLinkVisitorTest : public EyePlotWiringTest {
 protected:
  void TearDown() override {
    // The group deletes the composite source without unlinking it: its drawing goes first.
    if (m_group && m_group->GetCompositeSource())
      m_manager->RemoveDrawingsForSource(*m_group->GetCompositeSource());
    // The visitor and the full waveform group both refer to the manager, so they go before the
    // base fixture takes the plot down.
    m_visitor.reset();
    m_cartesian.reset();
    EyePlotWiringTest::TearDown();
  }
  // Only the transient type gets a full waveform group. The visitor is made last, over a mediator
  // that already knows its groups.
  void MakeLinked(int plotType) {
    Make(plotType);
    m_mediator.m_eye = m_group.get();
    if (plotType == kTransientEye) {
      m_cartesian = std::make_unique<EyeDiagramCartesianCurveGroup>(
          m_manager.get(), &DocI(), &m_subViews, &m_mediator, kSubView + 1);
      m_cartesian->CreateStockSources();
      m_mediator.m_cartesian = m_cartesian.get();
    }
    m_visitor = std::make_unique<EyeDiagramDataSourceLinkVisitor>(DocI(), *m_manager, &m_mediator);
  }
  // The list keeps the manager's order, and the transient test relies on the eye being first.
  std::list<const IPlotDrawing*> DrawingsOf(const IPlotDataSource& source) const {
    std::list<const IPlotDrawing*> out;
    m_manager->GetDrawings(source.GetID(), out);
    return out;
  }
  int Tag(const IPlotDrawing& drawing) {
    return GetEyeSubPlot(DocI().GetDocAttribServer(), drawing.GetDrawingID());
  }

  std::unique_ptr<EyeDiagramCartesianCurveGroup> m_cartesian;
  std::unique_ptr<EyeDiagramDataSourceLinkVisitor> m_visitor;
};

TEST_F(EyeLinkVisitorTest, ATransientTraceGetsItsEyeAndItsFullWaveform) {
  MakeLinked(kTransientEye);
  auto* source = const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(AddTransientSource(1)));
  auto& plotSource = dynamic_cast<IPlotDataSource&>(*source);
  plotSource.Accept(*m_visitor);
  // Visiting again must add nothing: the source keeps its two drawings, one for each sub-plot.
  plotSource.Accept(*m_visitor);
  const auto drawings = DrawingsOf(plotSource);
  ASSERT_EQ(2u, drawings.size());
  const auto* eye = dynamic_cast<const EyeCurveDrawing*>(drawings.front());
  const auto* full = dynamic_cast<const CurveDrawing*>(drawings.back());
  ASSERT_NE(nullptr, eye);
  ASSERT_NE(nullptr, full);
  EXPECT_EQ(DocI().GetDrawingIDForSource(*source, 4), eye->GetDrawingID());
  EXPECT_EQ(DocI().GetDrawingIDForSource(*source, 0), full->GetDrawingID());
  EXPECT_EQ(0, Tag(*eye));
  EXPECT_EQ(1, Tag(*full));
  EXPECT_EQ(30.0f, eye->GetDepth());
  // The eye drawing has two depths, 30 for itself and 25 for its cloud part.
  EXPECT_EQ(25.0f, eye->GetCloudPart().GetDepth());
  EXPECT_EQ(m_cartesian.get(), full->GetCurveGroup());
  // The mediator counts drawings and not sources: one trace gives two curves here.
  EXPECT_EQ(2u, m_mediator.m_curves.size());

  // The histogram and mask: one drawing each, of the drawing id for no key, at 40 and 35.
  for (IPlotDataSource* area :
       std::vector<IPlotDataSource*>{m_group->GetHistogramSource(), m_group->GetMaskSource()}) {
    area->Accept(*m_visitor);
    area->Accept(*m_visitor);
    const auto made = DrawingsOf(*area);
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(DocI().GetDrawingIDForSource(*area, id::invalidID), made.front()->GetDrawingID());
    EXPECT_EQ(0, Tag(*made.front()));
  }
  EXPECT_EQ(40.0, dynamic_cast<const BaseEyeAreaDrawing&>(
                      *DrawingsOf(*m_group->GetHistogramSource()).front())
                      .GetDepth());
  EXPECT_EQ(35.0,
            dynamic_cast<const BaseEyeAreaDrawing&>(*DrawingsOf(*m_group->GetMaskSource()).front())
                .GetDepth());
  // A stock source's group is the one its tag names.
  EXPECT_EQ(m_group.get(), m_visitor->GetCurveGroupForSource(*m_group->GetAxisSource(AXIS_X)));
  EXPECT_EQ(m_cartesian.get(),
            m_visitor->GetCurveGroupForSource(*m_cartesian->GetAxisSource(AXIS_X)));
  EXPECT_EQ(0u, diag::AssertSink::Count());
  // A curve source belongs to no stock group, so the lookup gives null and also reports an
  // assertion, which is counted and cleared here.
  EXPECT_EQ(nullptr, m_visitor->GetCurveGroupForSource(plotSource));  // no stock tag
  EXPECT_EQ(1u, diag::AssertSink::Count());
  diag::AssertSink::Reset();
}

TEST_F(EyeLinkVisitorTest, StatisticalTracesAndTheCompositeAreLinkedOnce) {
  MakeLinked(kStatisticalEye);
  auto* pmf =
      const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(AddPMFSource(1, MakeEyePMF(0.6))));
  auto& source = dynamic_cast<IPlotDataSource&>(*pmf);
  source.Accept(*m_visitor);
  source.Accept(*m_visitor);
  const auto drawings = DrawingsOf(source);
  // A statistical trace has no full waveform, so two visits leave a single drawing, in the eye's
  // sub-plot.
  ASSERT_EQ(1u, drawings.size());
  EXPECT_NE(nullptr, dynamic_cast<const EyeDiagramPMFCurveDrawing*>(drawings.front()));
  EXPECT_EQ(0, Tag(*drawings.front()));
  m_group->GetCompositeSource()->Accept(*m_visitor);
  const auto composite = DrawingsOf(*m_group->GetCompositeSource());
  ASSERT_EQ(1u, composite.size());
  EXPECT_NE(nullptr, dynamic_cast<const EyeDiagramCompositePMFCurveDrawing*>(composite.front()));
  EXPECT_EQ(1u, m_mediator.m_curves.size());  // the composite is no curve of the mediator
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// Combines the link fixture with the plot type as parameter, so both legends go through the same
// steps.
class EyeLegendLinkTest : public EyeLinkVisitorTest, public ::testing::WithParamInterface<int> {};

TEST_P(EyeLegendLinkTest, OnlyAStatisticalPlotsLegendHighlightsTheCurveUnderTheMouse) {
  const int plotType = GetParam();
  MakeLinked(plotType);
  LegendDataSource legend(DocI().GetIDForStockSource(L"Legend"));
  legend.Accept(*m_visitor);
  const auto made = DrawingsOf(legend);
  ASSERT_EQ(1u, made.size());
  const auto* drawing = dynamic_cast<const LegendDrawing*>(made.front());
  ASSERT_NE(nullptr, drawing);
  EXPECT_EQ(plotType == kStatisticalEye, drawing->GetHighlightCurveOnHover());
  // The legend source is a local of this test, so its drawing is removed while the source is still
  // alive.
  m_manager->RemoveDrawingsForSource(legend);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

INSTANTIATE_TEST_SUITE_P(EyePlotTypes, EyeLegendLinkTest,
                         ::testing::Values(kTransientEye, kStatisticalEye));

}  // namespace
