// The engine's curve drawing: its segments and extents, sweep-index resolution, the passes it
// draws in, its display list (recorded once, replayed after), view-dependent re-recording, the
// trace types it offers, and the symbols, segment markers and direction arrows it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "datamodel/PrimarySweepResolveInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "support/samplekind/SampleCurveGroup.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

// Both the column source and the attribute lookup use this ID, so a setting made through
// Attribute() reaches the curve under test.
constexpr long kSourceID = 77;
// DrawOn's view context carries this ID, so a controller has to be registered with the group under
// the same one for the curve to find it.
constexpr long kViewID = 3;

// Each test feeds segments straight into one curve, without a CurveBuilder, and then reads back
// its geometry or the calls it makes on a recording device.
class CurveDrawingTest : public PlotModuleTest {
 protected:
  // The order matters: the curve takes plain pointers to the group, the source and the plot's
  // document, so those exist first. The trace type comes last because it is set through that
  // document's attribute server.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(1);
    m_group = std::make_unique<SampleCurveGroup>(1, nullptr);
    m_source = std::make_unique<CurveBuildTestSource>(std::vector<double>{0, 1},
                                                      std::vector<double>{0, 1}, kSourceID);
    m_curve = std::make_unique<CurveDrawing>(1, nullptr, m_group.get(), m_source.get(), 30.0f,
                                             &Doc(*m_plot));
    SetType(TRACE_CONTINUOUS);
  }
  // This runs in the reverse order of SetUp: the curve goes before the plot whose document it was
  // given, and the plot before the registered kind. The group and the source stay alive until the
  // fixture itself is destroyed.
  void TearDown() override {
    m_curve.reset();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // The attribute is looked up afresh on each call and returned by reference, so a change made
  // through it is an edit of the document's own attribute and not of a copy.
  CurveRenderAttribute& Attribute() {
    bool created = false;
    CurveRenderAttribute* cra = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &cra, kSourceID);
    return *cra;
  }
  void SetType(TraceType type) { Attribute().SetTraceType(type); }
  // The two numbers after the offset are the first and last vertex, both inclusive. An empty x
  // must not be passed, since size() - 1 would wrap round to a huge index. The offset is the sweep
  // index of the first vertex.
  void Add(const std::vector<double>& x, const std::vector<double>& y, long offset = 0) {
    m_curve->AddSegment(nullptr, offset, 0, static_cast<unsigned>(x.size() - 1), x, y);
  }
  // Draws the curve on a recorder; the calls it made.
  std::vector<vgl_DrawCall> DrawOn(int deviceType = IDraw3DDevice::kScreenDevice,
                                   bool opaque = true) {
    // The recorder is local, so the calls are returned by value and stay valid when a test
    // compares two draws.
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, deviceType, 100, 100);
    SampleViewContext view(kViewID);
    EXPECT_TRUE(m_curve->Draw(&device, &view, opaque));
    return df.Calls();
  }
  static std::size_t Count(const std::vector<vgl_DrawCall>& calls, vgl_Op op) {
    std::size_t n = 0;
    for (const vgl_DrawCall& c : calls) n += c.op == op;
    return n;
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<SampleCurveGroup> m_group;
  std::unique_ptr<CurveBuildTestSource> m_source;
  std::unique_ptr<CurveDrawing> m_curve;
};

// A curve with a single X value has no width, so its box is widened by 5% of that value on each
// side: 0.5 gives 0.5 - 0.025 = 0.475 and 0.5 + 0.025 = 0.525. Y already has a range and stays as
// it is.
TEST_F(CurveDrawingTest, ExtentsGrowWithSegmentsAndOneXGetsABox) {
  double lo[3], hi[3];
  Add({0.5, 0.5}, {0.2, 0.4});
  ASSERT_TRUE(m_curve->GetBoundingBox(lo, hi));
  EXPECT_DOUBLE_EQ(lo[0], 0.475);
  EXPECT_DOUBLE_EQ(hi[0], 0.525);
  EXPECT_DOUBLE_EQ(lo[1], 0.2);
  EXPECT_DOUBLE_EQ(hi[1], 0.4);
  EXPECT_EQ(lo[2], 30.0);
  Add({0.7, 0.9}, {0.1, 0.3});
  m_curve->GetBoundingBox(lo, hi);
  // The lower bound is 0.5 again and not 0.475, so the widening applies to the box handed out and
  // must not leak into the extents that later segments grow.
  EXPECT_DOUBLE_EQ(lo[0], 0.5);
  EXPECT_DOUBLE_EQ(hi[0], 0.9);
  EXPECT_DOUBLE_EQ(lo[1], 0.1);

  m_curve->ClearRenderData();
  Add({0, 0}, {0, 0});  // at zero the box stays degenerate
  m_curve->GetBoundingBox(lo, hi);
  EXPECT_EQ(lo[0], 0.0);
  EXPECT_EQ(hi[0], 0.0);
  m_curve->ClearRenderData();
  m_curve->GetBoundingBox(lo, hi);
  EXPECT_EQ(hi[0], 1.0);  // back to 0, 1
  EXPECT_EQ(hi[1], 1.0);
}

// The first segment finds a sweep by its offset, so 11 is vertex 11 - 10 = 1. The second uses its
// pairs of vertex and sweep index: 120 lies between 100 and 140 and gives vertices 0 and 1. Sweep
// 13 falls in the gap between the segments, and 201 lies past the end.
TEST_F(CurveDrawingTest, SweepIndicesResolveToVerticesExactOrBracketing) {
  Add({0, 1, 2}, {0, 0, 0}, 10);  // samples 10..12
  const std::vector<double> x = {0, 1, 2, 3}, y = {1, 1, 1, 1};
  m_curve->AddReducedSegment(nullptr, {{0, 100}, {1, 140}, {2, 150}, {3, 200}}, 0, 3, x, y);
  struct Case {
    long sweep;
    bool found;
    unsigned segment, vLo, vHi;
    long sLo, sHi;
  };
  const Case cases[] = {
      {11, true, 0, 1, 1, 11, 11},    {13, false, 0, 0, 0, 0, 0},
      {100, true, 1, 0, 0, 100, 100}, {120, true, 1, 0, 1, 100, 140},
      {145, true, 1, 1, 2, 140, 150}, {200, true, 1, 3, 3, 200, 200},
      {201, false, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PrimarySweepResolveInfo info;
    ASSERT_EQ(m_curve->ResolvePrimarySweepIndex(info, c.sweep), c.found) << c.sweep;
    // On a miss the result is not compared, so the zeros in those rows of the table are mere
    // fillers.
    if (!c.found) continue;
    EXPECT_EQ(info.m_segmentIndex, c.segment) << c.sweep;
    EXPECT_EQ(info.m_segmentVertexIndex[0], c.vLo) << c.sweep;
    EXPECT_EQ(info.m_segmentVertexIndex[1], c.vHi) << c.sweep;
    EXPECT_EQ(info.m_primarySweepIndex[0], c.sLo) << c.sweep;
    EXPECT_EQ(info.m_primarySweepIndex[1], c.sHi) << c.sweep;
  }
  unsigned vertex = 0, segment = 0;
  // Sweep 120 has no vertex of its own, so this lookup must refuse it, while GetSegmentAndVertex
  // below settles for a neighbour.
  EXPECT_FALSE(m_curve->GetSegmentVertexRange(vertex, segment, 120, true));
  ASSERT_TRUE(m_curve->GetSegmentAndVertex(vertex, segment, 120));
  EXPECT_EQ(vertex, 1u);  // the higher bracketing vertex
  long sweep = 0;
  ASSERT_TRUE(m_curve->GetSegments()[1].GetPrimarySweepIndex(sweep, 1));
  EXPECT_EQ(sweep, 140);

  // The pointer starts out non-null, so the null after the failed lookup of segment 2 shows that a
  // miss resets it.
  const CurveSegmentRenderData* out = &m_curve->GetSegments()[0];
  EXPECT_TRUE(m_curve->GetSegmentRenderData(out, 1));
  EXPECT_FALSE(m_curve->GetSegmentRenderData(out, 2));
  EXPECT_EQ(out, nullptr);
  // Copies own their maps.
  CurveSegmentRenderData copy = m_curve->GetSegments()[1];
  // The original segment is dropped before the copy is asked, so a copy that merely pointed at the
  // original's map would fail here.
  m_curve->ClearRenderData();
  PrimarySweepResolveInfo info;
  EXPECT_TRUE(copy.Resolve(info, 145));
}

TEST_F(CurveDrawingTest, RecordsOnceReplaysAfterAndClearStartsOver) {
  EXPECT_TRUE(m_curve->NeedsRebuilding());  // no segment, a column with data
  Add({0, 1}, {0, 1});
  EXPECT_FALSE(m_curve->NeedsRebuilding());
  // Adding a segment records nothing; the list comes into being with the first draw.
  EXPECT_EQ(m_curve->GetDisplayList(), nullptr);
  const auto first = DrawOn();
  ASSERT_NE(m_curve->GetDisplayList(), nullptr);
  const vgl_DList* list = m_curve->GetDisplayList();
  EXPECT_EQ(Count(first, vgl_Op::PolyLine), 1u);
  EXPECT_FALSE(m_curve->DoesProbeDataNeedRefreshing());
  // A second draw replays the same list.
  const auto second = DrawOn();
  EXPECT_EQ(m_curve->GetDisplayList(), list);
  EXPECT_EQ(Count(second, vgl_Op::PolyLine), 1u);
  // One call in the list after two draws shows that the replay did not append to the recording.
  EXPECT_EQ(list->Calls().size(), 1u);

  m_curve->ClearRenderData();
  EXPECT_EQ(m_curve->GetDisplayList(), nullptr);
  EXPECT_EQ(m_curve->GetNumSegments(), 0u);
  EXPECT_TRUE(m_curve->DoesProbeDataNeedRefreshing());
  // This curve has no segments either, but its column is empty, so there is nothing to build and
  // it must not ask for a rebuild again and again.
  CurveBuildTestSource empty({}, {}, kSourceID);
  CurveDrawing noData(2, nullptr, m_group.get(), &empty, 30.0f, &Doc(*m_plot));
  EXPECT_FALSE(noData.NeedsRebuilding());
}

TEST_F(CurveDrawingTest, OpaqueAndTransparentCurvesDrawInTheirOwnPass) {
  // Two traces in the plot: selecting one de-emphasises the other (transparency 0.75).
  m_owner.AddTrace(7, L"a");
  m_owner.AddTrace(8, L"b");
  const std::vector<double> x = {0, 1, 2}, y = {0, 1, 0};
  const long a = m_plot->AddTrace(L"", L"y", L"", 3, x.cbegin(), y.cbegin(), Units::knone,
                                  rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 7, 1, true, nullptr);
  const long b = m_plot->AddTrace(L"", L"y", L"", 3, x.cbegin(), y.cbegin(), Units::knone,
                                  rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 8, 1, true, nullptr);
  // The document hands out const drawings, and the cast makes them usable for selecting and
  // drawing. A drawing of another type becomes null and is caught by the assertion below.
  auto curveOf = [&](long id) {
    std::list<const IPlotDrawing*> drawings;
    Doc(*m_plot).GetDrawings(id, drawings);
    return const_cast<CurveDrawing*>(dynamic_cast<const CurveDrawing*>(drawings.front()));
  };
  CurveDrawing* curveA = curveOf(a);
  CurveDrawing* curveB = curveOf(b);
  ASSERT_TRUE(curveA && curveB);
  ASSERT_TRUE(Doc(*m_plot).GetSelectionManager().SetSelection(*curveA, false));
  auto lines = [&](CurveDrawing* c, int deviceType, bool opaque) {
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, deviceType, 100, 100);
    SampleViewContext view(kViewID);
    c->Draw(&device, &view, opaque);
    // The curve's own lines, at its depth (arrows lie above it).
    std::size_t n = 0;
    // The third number of a call is the depth of its first vertex. The curve lies at 30 and its
    // arrows at 31, so the comparison leaves the arrows out.
    for (const vgl_DrawCall* call : df.CallsOf(vgl_Op::PolyLine)) n += call->f[2] == 30.0f;
    return n;
  };
  // On the screen the selected curve stays opaque and draws in the first pass alone, and the
  // de-emphasised one in the transparent pass alone.
  EXPECT_EQ(lines(curveA, 0, true), 1u);
  EXPECT_EQ(lines(curveA, 0, false), 0u);
  EXPECT_EQ(lines(curveB, 0, true), 0u);
  EXPECT_EQ(lines(curveB, 0, false), 1u);
  // On a vector device the pass makes no difference: both curves draw their line whichever pass is
  // asked for.
  for (bool opaque : {true, false}) {
    EXPECT_EQ(lines(curveA, IDraw3DDevice::kVectorDevice, opaque), 1u);
    EXPECT_EQ(lines(curveB, IDraw3DDevice::kVectorDevice, opaque), 1u);
  }
}

TEST_F(CurveDrawingTest, BarInfinityReRecordsWhenTheViewsYRangeChanges) {
  SetType(TRACE_BAR_INFINITY);
  Add({0.2, 0.6}, {0.5, 0.8});
  PlotSubViewController controller(1, nullptr, m_group.get(), nullptr, false);
  controller.SetFitAllCameraSettings(0.0f, 1.0f, 0.0f, 1.0f, true);
  m_group->SetController(kViewID, &controller);
  // Gives the Y of the first vertex of the first polygon, which is the foot of a bar. The fallback
  // of -1 matches none of the expected values, so a draw without bars fails the test.
  auto bottom = [&] {
    const auto calls = DrawOn();
    for (const vgl_DrawCall& c : calls)
      if (c.op == vgl_Op::Polygon) return c.f[1];
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(bottom(), 0.0f);
  // A recording registers the bars with the group's probe: dropping them shows whether the
  // next draw recorded again.
  CurveProbe& probe = *m_group->GetCurveProbeForEdit();
  ASSERT_TRUE(probe.HasPart(1));
  probe.RemoveProbeDataForPart(1);
  // The Y range is still 0 to 1, so the old recording is replayed and the probe part removed above
  // stays missing.
  controller.SetCurrentCameraSettings(0.3f, 0.8f, 0.0f, 1.0f, 0.0f, 1.0f, false);  // a pan in x
  EXPECT_FLOAT_EQ(bottom(), 0.0f);
  EXPECT_FALSE(probe.HasPart(1));
  // Y now runs from 0.25 to 0.75. The bars must reach the new lower edge, so the curve records
  // again and its part returns to the probe.
  controller.SetCurrentCameraSettings(0.3f, 0.8f, 0.25f, 0.75f, 0.0f, 1.0f, false);  // a zoom
  EXPECT_FLOAT_EQ(bottom(), 0.25f);
  EXPECT_TRUE(probe.HasPart(1));
  // A Continuous curve ignores the view.
  SetType(TRACE_CONTINUOUS);
  EXPECT_FALSE(m_curve->DependsOnViewLimits());
}

TEST_F(CurveDrawingTest, NyquistPlotsOfferThreeTraceTypes) {
  std::vector<AString> names;
  m_curve->GetAllowedTraceTypeNames(names);
  EXPECT_EQ(names.size(), 10u);
  m_owner.m_plotType = 23;
  // The leftover entry shows that the call replaces the list instead of adding to it. The curve is
  // not recreated after the plot type changes, so the type has to be read at the time of the call.
  names = {L"stale"};
  m_curve->GetAllowedTraceTypeNames(names);
  EXPECT_EQ(names, (std::vector<AString>{L"Continuous", L"Discrete", L"Stick Zero"}));
}

// Where one draw put its symbols and segment markers. A solid symbol is a filled and an
// outlined device-offset polygon at its point; a marker a hollow circle and two cross lines.
class CurveSymbolTest : public CurveDrawingTest {
 protected:
  struct Drawn {
    std::vector<std::pair<float, float>> symbols;
    std::vector<std::pair<float, float>> markers;
  };
  // Calls the symbol pass directly, so neither the curve's line nor its arrows get into the
  // result.
  Drawn DrawSymbols() {
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, 0, 100, 100);
    SampleViewContext view(kViewID);
    m_curve->DrawSymbols(Attribute(), &df, &device, &view);
    Drawn d;
    std::vector<std::pair<float, float>> polygons;
    for (const vgl_DrawCall& c : df.Calls()) {
      const std::pair<float, float> at(c.f.size() > 1 ? c.f[0] : 0, c.f.size() > 1 ? c.f[1] : 0);
      auto& list = c.op == vgl_Op::PolygonDC ? polygons : d.markers;
      if (c.op != vgl_Op::PolygonDC && c.op != vgl_Op::PolyLineDC) continue;
      // Calls that follow each other at the same point count once, which folds the fill and
      // outline of a symbol, or the two lines of a cross, into one entry. Two neighbouring points
      // at the same place would merge too, so the tests keep points apart.
      if (list.empty() || list.back() != at) list.push_back(at);
    }
    // Each marker's circle is one of the polygons.
    for (const auto& p : polygons) {
      // A polygon at a point that also has cross lines is a marker's circle; what remains are the
      // real symbols.
      auto it = std::find(d.markers.begin(), d.markers.end(), p);
      if (it == d.markers.end()) d.symbols.push_back(p);
    }
    return d;
  }
  // Points k of a segment lie at x = k (and y = segment index).
  void AddRun(int n, double y = 0) {
    std::vector<double> x(n), ys(n, y);
    for (int k = 0; k < n; ++k) x[k] = k;
    Add(x, ys);
  }
  static std::vector<float> Xs(const Drawn& d) {
    std::vector<float> xs;
    for (const auto& p : d.symbols) xs.push_back(p.first);
    return xs;
  }
};

TEST_F(CurveSymbolTest, EveryFthPointAndTheLastOfOneSegment) {
  // With a step of 15, 30 points end at index 29 and get no symbol there. 31 points end right on
  // index 30. With 32 points the symbol due at 30 moves to the last index, 31.
  Attribute().SetShowcurveSymbols(true);
  Attribute().SetCurveSymbolFrequency(15);
  const std::pair<int, std::vector<float>> cases[] = {
      {30, {0, 15}}, {31, {0, 15, 30}}, {32, {0, 15, 31}}};
  for (const auto& [n, expected] : cases) {
    // AddRun appends, and a second segment would turn the end points into markers, so each case
    // starts from an empty curve.
    m_curve->ClearRenderData();
    AddRun(n);
    EXPECT_EQ(Xs(DrawSymbols()), expected) << n;
  }
}

TEST_F(CurveSymbolTest, SegmentMarkersOnFewSegmentsUnlessSplitByReduction) {
  Attribute().SetShowcurveSymbols(true);
  Attribute().SetCurveSymbolFrequency(1);
  for (int s = 0; s < 3; ++s) AddRun(5, s);
  const Drawn d = DrawSymbols();
  // Symbols at 1..3 of each segment; markers at 0 and 4.
  EXPECT_EQ(Xs(d), (std::vector<float>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
  std::vector<float> markerXs;
  for (const auto& m : d.markers) markerXs.push_back(m.first);
  EXPECT_EQ(markerXs, (std::vector<float>{0, 4, 0, 4, 0, 4}));
  // With the flag set the markers vanish, but the ends do not turn into symbols: three segments
  // with three inner points each still give 9.
  m_curve->SetSecondaryFlag(true);
  EXPECT_TRUE(DrawSymbols().markers.empty());
  EXPECT_EQ(Xs(DrawSymbols()).size(), 9u);
}

TEST_F(CurveSymbolTest, ManySegmentsShowNoMarkersAndNoLonePoints) {
  Attribute().SetShowcurveSymbols(false);
  AddRun(1, 7);  // a lone point of a curve of few segments shows even with symbols off
  AddRun(3);
  EXPECT_EQ(DrawSymbols().symbols, (std::vector<std::pair<float, float>>{{0.0f, 7.0f}}));
  Attribute().SetShowcurveSymbols(true);
  Attribute().SetCurveSymbolFrequency(1);
  for (int s = 0; s < 9; ++s) AddRun(3, s + 1);  // eleven segments
  const Drawn d = DrawSymbols();
  EXPECT_TRUE(d.markers.empty());
  // Ten runs of three points give one symbol each. The lone point, which showed before, is now
  // dropped even though symbols are on.
  EXPECT_EQ(d.symbols.size(), 10u);  // the middle point of each three-point run only
}

TEST_F(CurveSymbolTest, SymbolsAndArrowsByTraceType) {
  Attribute().SetShowcurveSymbols(true);
  Attribute().SetShowArrows(true);
  Attribute().SetCurveSymbolFrequency(1);
  Add({0.0, 0.5}, {0.5, 0.5});  // one run of length 0.5: one arrow at its middle
  struct Case {
    TraceType type;
    bool symbols;
    bool arrows;
  };
  for (const Case& c : {Case{TRACE_CONTINUOUS, true, true}, Case{TRACE_DISCRETE, true, false},
                        Case{TRACE_STAIR, false, false}}) {
    // The segments stay the same from case to case, so each draw has to follow the new trace type
    // without a rebuild.
    SetType(c.type);
    const auto calls = DrawOn();
    // Arrow glyphs are drawn filled at depth + 1 in black; symbols are device-offset polygons.
    std::size_t arrows = 0;
    // Nine numbers are three vertices of x, y and z, the least a filled glyph can have.
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::Polygon && call.f.size() >= 9 && call.f[2] == 31.0f) ++arrows;
    EXPECT_EQ(Count(calls, vgl_Op::PolygonDC) > 0, c.symbols) << c.type;
    EXPECT_EQ(arrows > 0, c.arrows) << c.type;
  }
}

TEST_F(CurveSymbolTest, ArrowsSitAtTheMiddleOfLongEnoughRuns) {
  // This run is 0.3 long and gets no arrow; the next is 0.5 long and gets one at its middle, y =
  // 0.25.
  Add({0.0, 0.3}, {0.0, 0.0});
  Add({0.0, 0.0}, {0.0, 0.5});
  const auto& segments = m_curve->GetSegments();
  EXPECT_TRUE(segments[0].m_arrowPositions.empty());
  ASSERT_EQ(segments[1].m_arrowPositions.size(), 1u);
  EXPECT_DOUBLE_EQ(segments[1].m_arrowPositions[0].y, 0.25);
  EXPECT_DOUBLE_EQ(segments[1].m_arrowDirections[0].x, 0.0);
  EXPECT_GT(segments[1].m_arrowDirections[0].y, 0.0);
  // A lone point between two gaps of a longer curve: a segment with no arrow.
  m_curve->AddSegment(nullptr, 0, 1, 1, {0.0, 0.2, 0.4}, {0.0, 0.1, 0.2});
  // The range 1 to 1 picks a single vertex out of three, so there is no length to place an arrow
  // on, and this must not raise an assertion either.
  EXPECT_TRUE(m_curve->GetSegments()[2].m_arrowPositions.empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0);

  // The glyph: tip 2.5 pixels from its tail along the run, head 0.2 pixels wide, in the plane.
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, 0, 100, 100);
  m_curve->DrawArrowGlyph(&device, nullptr, 10, 10, 0, 1);
  float yMax = -1e9f, xMin = 1e9f, xMax = -1e9f;
  for (const vgl_DrawCall& c : df.Calls()) {
    if (c.op != vgl_Op::Polygon && c.op != vgl_Op::PolyLine) continue;
    // The numbers are a flat row of x, y, z triples. Adding 2 to k, rather than subtracting it
    // from the unsigned size, keeps the bound right for short calls.
    for (std::size_t k = 0; k + 2 < c.f.size(); k += 3) {
      EXPECT_EQ(c.f[k + 2], 31.0f);
      yMax = std::max(yMax, c.f[k + 1]);
      xMin = std::min(xMin, c.f[k]);
      xMax = std::max(xMax, c.f[k]);
    }
  }
  // The glyph is sized in pixels, so the expected lengths are scaled by the world size of a pixel
  // at the arrow's own place and the curve's depth.
  const float s =
      static_cast<float>(device.GetPixelWorldSize(std::array<double, 3>{10, 10, 30}.data()));
  EXPECT_NEAR(yMax, 10 + 2.5f * s, 1e-4);  // pointing up, along (0, 1)
  EXPECT_NEAR(xMax - xMin, 0.2f * s, 1e-4);
}

}  // namespace
