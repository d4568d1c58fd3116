// Probing: ids handed out by the probe store, what the engine finds near a point or along a
// ray, rectangles answering one id, and curve hits turned back into curve point indices.
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CurveProbe.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/Plot3DProbe.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeUtil.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

using ProbeTest = ProcessStateTest;

std::vector<EGfxProbeEntityType> Kinds(const std::list<ProbeInfo>& infos) {
  std::vector<EGfxProbeEntityType> kinds;
  for (const ProbeInfo& i : infos) kinds.push_back(i.type);
  return kinds;
}

TEST_F(ProbeTest, IdsFollowOnAndRestartAfterClear) {
  Plot3DProbe probe;
  const long n = probe.AddVertices(1, {0, 1, 2}, {0, 0, 0}, 0);
  EXPECT_EQ(n, id::initialID);
  EXPECT_EQ(probe.AddVertices(1, {5, 6}, {0, 0}, 0), n + 3);
  EXPECT_EQ(probe.AddEdge(2, {0, 1}, {0, 1}, 0), n + 5);
  EXPECT_EQ(probe.AddTriangle(3, 99, 0, 0, 1, 0, 0, 1, 0), 99);
  probe.Clear();
  EXPECT_FALSE(probe.HasPart(1));
  EXPECT_EQ(probe.AddTriangle(3, 0, 0, 1, 0, 0, 1, 0), id::initialID);
}

TEST_F(ProbeTest, MismatchedValuesAreRefusedAndEmptyOnesRecordThePart) {
  Plot3DProbe probe;
  EXPECT_EQ(probe.AddVertices(1, {0, 1}, {0}, 0), id::invalidID);
  EXPECT_EQ(probe.AddEdge(1, {0, 1}, {0}, 0), id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("xValue count should be same as yValue count"));
  EXPECT_FALSE(probe.HasPart(1));
  EXPECT_EQ(probe.AddVertices(2, {}, {}, 0), id::invalidID);
  EXPECT_TRUE(probe.HasPart(2));
  EXPECT_EQ(probe.AddVertices(3, {0}, {0}, 0), id::initialID);  // nothing was used up
}

TEST_F(ProbeTest, ScreenProbeFindsGeometryWithinTheTolerance) {
  Plot3DProbe probe;
  const long v = probe.AddVertices(1, {10}, {10}, 0);
  const long e = probe.AddEdge(2, {0, 100}, {50, 50}, 0);
  std::list<ProbeInfo> out;
  ASSERT_TRUE(probe.ProbeScreenCoordinates(nullptr, 12, 11, 3, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.front().ids, (std::vector<long>{1, v}));
  EXPECT_EQ(out.front().type, kGfxProbeVertex);
  ASSERT_TRUE(probe.ProbeScreenCoordinates(nullptr, 40, 52, 2, out));
  EXPECT_EQ(out.front().ids, (std::vector<long>{2, e}));
  EXPECT_DOUBLE_EQ(out.front().pos.x, 40);
  EXPECT_DOUBLE_EQ(out.front().pos.y, 50);
  EXPECT_FALSE(probe.ProbeScreenCoordinates(nullptr, 40, 53, 2, out));
  EXPECT_TRUE(out.empty());
  // A ray along a screen line.
  ASSERT_TRUE(probe.RayProbeScreenCoordinates(nullptr, 10, 0, 10, 100, 1, out));
  EXPECT_EQ(Kinds(out), (std::vector<EGfxProbeEntityType>{kGfxProbeVertex, kGfxProbeEdge}));
  // World probe of one kind.
  ASSERT_TRUE(probe.ProbeWorldCoordinates(kGfxProbeEdge, {10, 10, 0}, 45, out));
  EXPECT_EQ(Kinds(out), (std::vector<EGfxProbeEntityType>{kGfxProbeEdge}));
}

// Curves register their points in their own world coordinates and are probed while their
// sub-view's camera is current; pixel geometry is probed under the device's own camera.
TEST_F(ProbeTest, ScreenProbesSeeStoredPointsThroughTheDevicesCamera) {
  CScreen3DDevice screen(200, 100);
  Plot3DProbe probe;
  const long v = probe.AddVertices(1, {0.5}, {0.25}, 0);
  const long e = probe.AddEdge(2, {0, 1}, {0.75, 0.75}, 0);
  std::list<ProbeInfo> out;
  {
    // World 0..1 shown on the device's right half, y up: (0.5, 0.25) lands on pixel (150, 75).
    VKIViewportContext viewport(screen.GetDrawFun(), 100, 0, 100, 100);
    VKIOrthoTransformationContext camera(screen.GetDrawFun(), 0, 1, 0, 1, -1, 1);
    ASSERT_TRUE(probe.ProbeScreenCoordinates(&screen, 151, 76, 2, out));
    EXPECT_EQ(out.front().ids, (std::vector<long>{1, v}));
    EXPECT_DOUBLE_EQ(out.front().pos.x, 0.5);  // the stored point, not the pixel
    EXPECT_FALSE(probe.ProbeScreenCoordinates(&screen, 51, 76, 2, out));
    // The edge at y 0.75 is the pixel row 25; the hit lies on it in world coordinates.
    ASSERT_TRUE(probe.RayProbeScreenCoordinates(&screen, 125, 0, 125, 100, 1, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front().ids, (std::vector<long>{2, e}));
    EXPECT_NEAR(out.front().pos.x, 0.25, 1e-6);
    EXPECT_NEAR(out.front().pos.y, 0.75, 1e-6);
  }
  {
    // Another camera (a zoom out) places the points anew: world 0..2 on the same half.
    VKIViewportContext viewport(screen.GetDrawFun(), 100, 0, 100, 100);
    VKIOrthoTransformationContext camera(screen.GetDrawFun(), 0, 2, 0, 2, -1, 1);
    EXPECT_FALSE(probe.ProbeScreenCoordinates(&screen, 151, 76, 2, out));
    ASSERT_TRUE(probe.ProbeScreenCoordinates(&screen, 126, 88, 2, out));
    EXPECT_EQ(out.front().ids, (std::vector<long>{1, v}));
    // A point stored between two probes under the same camera answers.
    const long added = probe.AddVertices(3, {1.5}, {1.5}, 0);
    ASSERT_TRUE(probe.ProbeScreenCoordinates(&screen, 176, 26, 2, out));
    EXPECT_EQ(out.front().ids, (std::vector<long>{3, added}));
    probe.RemoveProbeDataForPart(3);
    EXPECT_FALSE(probe.ProbeScreenCoordinates(&screen, 176, 26, 2, out));
  }
  // With the cameras gone the stored values are pixels again; a point comes before a nearer
  // line, as a curve point lies on its line.
  ASSERT_TRUE(probe.ProbeScreenCoordinates(&screen, 0, 1, 1, out));
  EXPECT_EQ(Kinds(out), (std::vector<EGfxProbeEntityType>{kGfxProbeVertex, kGfxProbeEdge}));
  EXPECT_LT(out.back().distance, out.front().distance);
}

TEST_F(ProbeTest, VerticalRayListsVerticesBeforeEdges) {
  Plot3DProbe probe;
  probe.AddEdge(1, {0, 10}, {5, 5}, 0);   // crosses x = 5
  probe.AddVertices(2, {5.5}, {1e6}, 0);  // far up the line, off by half a unit
  probe.AddVertices(3, {9}, {5}, 0);      // off the line
  std::list<ProbeInfo> out;
  ASSERT_TRUE(probe.VerticalRayInterrogate(nullptr, 5, 0, 1, out));
  EXPECT_EQ(Kinds(out), (std::vector<EGfxProbeEntityType>{kGfxProbeVertex, kGfxProbeEdge}));
  EXPECT_EQ(out.front().ids[0], 2);
  EXPECT_DOUBLE_EQ(out.back().pos.x, 5);
}

TEST_F(ProbeTest, RemovingAPartForgetsItsGeometry) {
  Plot3DProbe probe;
  probe.AddVertices(1, {0}, {0}, 0);
  probe.AddVertices(2, {0}, {0}, 0);
  probe.RemoveProbeDataForPart(1);
  EXPECT_FALSE(probe.HasPart(1));
  std::list<ProbeInfo> out;
  ASSERT_TRUE(probe.ProbeScreenCoordinates(nullptr, 0, 0, 1, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.front().ids[0], 2);
}

TEST_F(ProbeTest, BothTrianglesOfARectangleAnswerOneId) {
  Plot2DProbe probe;
  const long rect = probe.AddRectReturnID(4, CRect(10, 10, 50, 30));
  std::list<ProbeInfo> out;
  for (auto [x, y] : {std::pair{12, 28}, std::pair{48, 12}}) {  // one point in each triangle
    ASSERT_TRUE(probe.ProbeScreenCoordinates(nullptr, x, y, 0, out));
    ASSERT_EQ(out.size(), 1u) << x;
    EXPECT_EQ(out.front().ids, (std::vector<long>{4, rect})) << x;
  }
  ASSERT_TRUE(probe.ProbeScreenCoordinates(nullptr, 30, 20, 2, out));  // on the diagonal
  EXPECT_EQ(out.size(), 1u) << "the rectangle answers once though both triangles hold the point";
  const long line = probe.AddLineSegment(5, 0, 100, 100, 100);
  ASSERT_TRUE(probe.ProbeScreenCoordinates(nullptr, 50, 101, 1, out));
  EXPECT_EQ(out.front().ids, (std::vector<long>{5, line}));
  probe.Clear();
  EXPECT_FALSE(probe.ProbeScreenCoordinates(nullptr, 12, 28, 0, out));
}

TEST_F(ProbeTest, CurveVertexHitsGiveTheirPointIndex) {
  CurveProbe probe;
  const CurveProbe::IndexMap map = {{0, 100}, {1, 250}};  // no entry for vertex 2
  probe.AddCurve(7, 3, &map, 0, {0, 10, 20}, {0, 0, 0}, 0, true);
  probe.AddCurve(8, 4, 50, {0, 10}, {40, 40}, 0);
  std::list<CurveProbe::Result> out;
  ASSERT_TRUE(probe.ProbeScreenPoint(out, nullptr, 10, 1, 2));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FALSE(out.front().isCurve);
  EXPECT_EQ(out.front().m_curveID, 7);
  EXPECT_EQ(out.front().segmentTag, 3);
  EXPECT_EQ(out.front().indexInSegment, 1);
  EXPECT_EQ(out.front().pointIndex, 250);
  EXPECT_FALSE(probe.ProbeScreenPoint(out, nullptr, 20, 0, 1));  // unmapped vertex: nothing
  // Without a map: start index plus index; the edge through the points is a curve hit.
  ASSERT_TRUE(probe.ProbeScreenPoint(out, nullptr, 10, 40, 1));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out.front().pointIndex, 51);
  EXPECT_TRUE(out.back().isCurve);
  EXPECT_EQ(out.back().m_curveID, 8);
  // A curve's points as registered, its edge and the other curves left out.
  std::vector<CPos3D_T<double>> points;
  probe.GetCurvePoints(8, points);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[1].x, 10);
  EXPECT_DOUBLE_EQ(points[1].y, 40);

  probe.RemoveProbeDataForPart(8);
  probe.GetCurvePoints(8, points);
  EXPECT_TRUE(points.empty());
  EXPECT_FALSE(probe.HasPart(8));
  EXPECT_FALSE(probe.ProbeScreenPoint(out, nullptr, 10, 40, 1));
}

TEST_F(ProbeTest, CurveSegmentsAreEdgesConnectedOrInPairs) {
  CurveProbe probe;
  EXPECT_EQ(probe.AddCurveSegments(1, {0, 10, 20}, {0, 0, 0}, 0, false), 2);
  EXPECT_EQ(probe.AddCurveSegments(2, {5}, {5}, 0, true), 0);
  EXPECT_FALSE(probe.HasPart(2));
  std::list<CurveProbe::Result> out;
  EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 5, 0, 0));
  EXPECT_FALSE(probe.ProbeScreenPoint(out, nullptr, 15, 0, 0));  // 10-20 has no edge
  EXPECT_EQ(probe.AddCurveSegments(3, {0, 10, 20}, {9, 9, 9}, 0, true), 2);
  EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 15, 9, 0));
  probe.AddRectangle(4, 100, 100, 110, 110, 0);
  ASSERT_TRUE(probe.ProbeScreenPoint(out, nullptr, 105, 101, 0));
  EXPECT_TRUE(out.front().isCurve);
  EXPECT_EQ(out.front().m_curveID, 4);
  // After ClearProbe the engine holds nothing, whatever the records say.
  probe.ClearProbe();
  EXPECT_FALSE(probe.ProbeScreenPoint(out, nullptr, 105, 101, 0));
}

// A curve group that snaps to one point of its curve and places it on the screen only for the
// drawing it snapped to.
class CurveSnapper : public IPlotSnapEngine, public IPlotCoordinate {
 public:
  CurveSnapper(const ICurveDrawing& curve, int screenX) : m_curve(curve), m_screenX(screenX) {}
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override { return {}; }
  CPlotSnappedData SnapToXInScreenCoords(int, int, IPlotRefreshContext&) override {
    CPlotSnappedData snapped;
    snapped.m_kind = CPlotSnappedData::kCurveDataPoint;
    snapped.m_values = {Value(1.0, Units::knone), Value(2.0, Units::knone)};
    snapped.m_pCurveDrawing = &m_curve;
    return snapped;
  }
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>&, long drawingID,
                                 const IPlotRefreshContext&) const override {
    if (drawingID != m_curve.GetDrawingID()) return false;
    x = m_screenX;
    y = 0;
    return true;
  }

 private:
  const ICurveDrawing& m_curve;
  int m_screenX;
};

TEST_F(ProbeTest, TheNearestHitInXIsPlacedThroughTheSnappedCurvesDrawing) {
  SampleViewContext view(3);
  SampleCurveDrawing near(42), far(43);
  CurveSnapper nearSnapper(near, 11), farSnapper(far, 40);
  const CPlotSnappedData found = ProbeUtil::FindNearestHitInX(
      10, view, std::vector<IPlotSnapEngine*>{&farSnapper, &nearSnapper});
  EXPECT_EQ(found.m_kind, CPlotSnappedData::kCurveDataPoint);
  EXPECT_EQ(found.m_pCurveDrawing, &near);
}

}  // namespace
