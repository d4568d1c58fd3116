// Grabbing an x-marker: the nearest curve point in x over several snapping candidates, the
// x-marker's probe hit, and the drag adapter that hands only the horizontal position to the
// plot's x-marker mediator.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "cartesian/CartesianXMarkerDraggableAdapter.h"
#include "plot/CPlotSnappedData.h"
#include "plot/IDraggable.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/ProbeXMarkerHit.h"
#include "probes/IgnoringProbeHitVisitor.h"
#include "probes/ProbeUtil.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// A curve group as the search sees it: it snaps to one point and tells that point's screen x.
class Candidate : public IPlotSnapEngine, public IPlotCoordinate {
 public:
  int m_kind = CPlotSnappedData::kCurveDataPoint;
  int m_numValues = 2;
  int m_screenX = 0;
  bool m_converts = true;
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override { return {}; }
  CPlotSnappedData SnapToXInScreenCoords(int, int, IPlotRefreshContext&) override {
    CPlotSnappedData snapped;
    snapped.m_kind = m_kind;
    for (int i = 0; i < m_numValues; ++i) snapped.m_values.emplace_back(m_screenX, Units::knone);
    return snapped;
  }
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>&, long,
                                 const IPlotRefreshContext&) const override {
    if (!m_converts) return false;
    x = m_screenX;
    y = 0;
    return true;
  }
};

// Snaps like a candidate but has no coordinate face to place the point.
class SnapOnly : public IPlotSnapEngine {
 public:
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override { return {}; }
  CPlotSnappedData SnapToXInScreenCoords(int x, int, IPlotRefreshContext&) override {
    CPlotSnappedData snapped;
    snapped.m_kind = CPlotSnappedData::kCurveDataPoint;
    snapped.m_values = {Value(x, Units::knone), Value(0, Units::knone)};
    return snapped;
  }
};

class XMarkerProbeTest : public ProcessStateTest {
 protected:
  SampleViewContext m_view{7};
};

TEST_F(XMarkerProbeTest, TheNearestCurvePointInXWinsAndUnusableAnswersArePassedOver) {
  // Candidates at screen x 30, 12 and 15, probed at x 10; the middle one is nearest unless its
  // answer cannot be used.
  struct Case {
    const char* what;
    int kind;
    int numValues;
    bool converts;
    double expectedX;  // the winner's value
  };
  const Case cases[] = {
      {"the nearest", CPlotSnappedData::kCurveDataPoint, 2, true, 12},
      {"not a data point", CPlotSnappedData::kCurvePosition, 2, true, 15},
      {"three values", CPlotSnappedData::kCurveDataPoint, 3, true, 15},
      {"no screen point", CPlotSnappedData::kCurveDataPoint, 2, false, 15},
  };
  for (const Case& c : cases) {
    Candidate far, near, next;
    far.m_screenX = 30;
    near.m_screenX = 12;
    near.m_kind = c.kind;
    near.m_numValues = c.numValues;
    near.m_converts = c.converts;
    next.m_screenX = 15;
    const CPlotSnappedData found =
        ProbeUtil::FindNearestHitInX(10, m_view, std::vector<IPlotSnapEngine*>{&far, &near, &next});
    ASSERT_EQ(found.m_kind, CPlotSnappedData::kCurveDataPoint) << c.what;
    EXPECT_EQ(found.m_values.at(0).GetValue(), c.expectedX) << c.what;
  }

  // Nothing of kind 2, or no way to place it: the empty record.
  Candidate position;
  position.m_kind = CPlotSnappedData::kCurvePosition;
  SnapOnly unplaced;
  EXPECT_EQ(ProbeUtil::FindNearestHitInX(10, m_view, &position).m_kind, CPlotSnappedData::kNothing);
  EXPECT_EQ(ProbeUtil::FindNearestHitInX(10, m_view, &unplaced).m_kind, CPlotSnappedData::kNothing);
  EXPECT_EQ(ProbeUtil::FindNearestHitInX(10, m_view, std::vector<IPlotSnapEngine*>{}).m_kind,
            CPlotSnappedData::kNothing);
}

TEST_F(XMarkerProbeTest, ATieKeepsTheCandidateListedFirst) {
  // Two points as far from x 10 on either side; the one listed first answers, wherever either
  // lives.
  Candidate pair[2];
  pair[0].m_screenX = 14;
  pair[1].m_screenX = 6;
  const CPlotSnappedData found =
      ProbeUtil::FindNearestHitInX(10, m_view, std::vector<IPlotSnapEngine*>{&pair[1], &pair[0]});
  EXPECT_EQ(found.m_values.at(0).GetValue(), 6);
  const CPlotSnappedData swapped =
      ProbeUtil::FindNearestHitInX(10, m_view, std::vector<IPlotSnapEngine*>{&pair[0], &pair[1]});
  EXPECT_EQ(swapped.m_values.at(0).GetValue(), 14);
}

// The mediator face as the adapter drives it: every call with the x it was given.
class RecordingMediator : public BaseCartesianXMarkerMediator {
 public:
  RecordingMediator() : BaseCartesianXMarkerMediator(nullptr, nullptr) {}
  ICartesianCurveGroup* GetCurveGroupForXMarker(const IPlotDrawing*) const override {
    return nullptr;
  }
  ICartesianCurveGroup* GetCurveGroupForXMarker2(const IPlotDrawing*) const override {
    return nullptr;
  }
  void DrawKindXMarkerIntersections(IDraw3DDevice*, IPlotRefreshContext&,
                                    const std::list<const IPlotDrawing*>&, Plot2DProbe*) override {}
  void BeginXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) override {
    Log("begin", xMarker, mouseX, view);
  }
  bool DragXMarker(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) override {
    Log("drag", xMarker, mouseX, view);
    return true;
  }
  void EndXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view,
                      bool cancelled) override {
    Log(cancelled ? "cancel" : "end", xMarker, mouseX, view);
  }
  void Log(const char* what, IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) {
    m_calls.push_back(std::string(what) + " " + std::to_string(mouseX));
    m_drawing = xMarker;
    m_view = &view;
  }
  std::vector<std::string> m_calls;
  IPlotDrawing* m_drawing = nullptr;
  IPlotRefreshContext* m_view = nullptr;
};

TEST_F(XMarkerProbeTest, TheHitMakesADragThatFollowsOnlyTheHorizontalComponent) {
  RecordingMediator mediator;
  SampleDrawing xMarker(3, nullptr, nullptr, SampleDrawing::Kind::kOther);
  ProbeXMarkerHit hit(&xMarker, &mediator, true);

  std::vector<AString> lines{L"stale"};
  EXPECT_FALSE(hit.GetTooltip(lines));
  EXPECT_TRUE(lines.empty());
  class Which : public IgnoringProbeHitVisitor {
   public:
    using IgnoringProbeHitVisitor::Visit;
    void Visit(ProbeXMarkerHit& hit) override { m_hit = &hit; }
    ProbeXMarkerHit* m_hit = nullptr;
  } which;
  std::unique_ptr<IPlotProbeHit> copy = hit.Clone();
  copy->Accept(which);
  ASSERT_NE(which.m_hit, nullptr);
  EXPECT_TRUE(which.m_hit->IsNoDrag());
  EXPECT_EQ(which.m_hit->GetXMarkerDrawing(), &xMarker);
  EXPECT_EQ(which.m_hit->GetXMarkerMediator(), &mediator);

  // A diagonal drag, then a cancelled one: the mediator hears x only.
  std::unique_ptr<IDraggable> drag = which.m_hit->CreateDraggable();
  EXPECT_EQ(drag->GetCursorCode(), 10);
  drag->BeginDrag(100, 50, &m_view);
  drag->Drag(130, 90, &m_view, nullptr);
  drag->EndDrag(140, 10, &m_view, false);
  drag->BeginDrag(140, 10, &m_view);
  drag->EndDrag(120, 10, &m_view, true);
  EXPECT_EQ(mediator.m_calls, (std::vector<std::string>{"begin 100", "drag 130", "end 140",
                                                        "begin 140", "cancel 120"}));
  EXPECT_EQ(mediator.m_drawing, &xMarker);
  EXPECT_EQ(mediator.m_view, &m_view);
}

}  // namespace
