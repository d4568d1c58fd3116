/*
 * Turns curve segments into draw calls for the curve styles: lines, points, bars, sticks,
 * histogram, steps, stairs and digital traces. A renderer walks the segments, builds its style's
 * geometry in doubles, and sends it at the given depth as batches of floats or as four-corner
 * boxes. When record is set, the probe also receives the geometry, the data points or both, still
 * in doubles. No line joins the end of one segment to the start of the next. A BatchSender draws
 * its remainder only in Finish, so each use must end with that call.
 */
#include "engine/CurveRenderer.h"

#include <algorithm>

#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveProbe.h"

namespace {

// Float triples collected for one draw-function call.
class Batch {
 public:
  explicit Batch(std::size_t expected) {
    // The reservation stops at one batch because the owner empties the storage whenever it fills,
    // however long the curve is.
    m_values.reserve(3 * std::min<std::size_t>(expected, CurveRenderer::kBatchSize));
  }
  void Add(double x, double y, double z) {
    m_values.push_back(static_cast<float>(x));
    m_values.push_back(static_cast<float>(y));
    m_values.push_back(static_cast<float>(z));
  }
  int Size() const { return static_cast<int>(m_values.size() / 3); }
  bool Full() const { return Size() >= CurveRenderer::kBatchSize; }
  // The pointer looks straight into the vector, so it has to be used before the next Add, Clear or
  // CarryLast.
  const float (*Points() const)[3] { return reinterpret_cast<const float(*)[3]>(m_values.data()); }
  void Clear() { m_values.clear(); }
  // Empties the batch but keeps its last point as the first of the next one.
  void CarryLast() {
    // The point is copied out first because assign may not read from the vector it is overwriting.
    // The batch must hold at least one point.
    const float last[3] = {m_values[m_values.size() - 3], m_values[m_values.size() - 2],
                           m_values.back()};
    m_values.assign(last, last + 3);
  }

 private:
  std::vector<float> m_values;
};

// Points sent to the draw function a batch at a time: a strip of many points as connected
// strips of at most a batch each (each batch starts at the last point of the one before), or
// separate lines (points taken two by two) in batches of whole pairs.
class BatchSender {
 public:
  BatchSender(vgl_DrawFun* df, std::size_t expected, int lineKind)
      : m_df(df), m_batch(expected), m_lineKind(lineKind) {}
  void Add(double x, double y, double z) {
    m_batch.Add(x, y, z);
    // Only the count decides when to send, so separate lines stay in whole pairs only while
    // kBatchSize is even. With a batch size of 4, a strip of six points goes out as points 0 to 3
    // and then, from Finish, 3 to 5; without the repeated point 3 the line would have a gap.
    if (!m_batch.Full()) return;
    m_df->PolyLine(m_lineKind, m_batch.Size(), m_batch.Points());
    if (m_lineKind == vgl_DrawFun::kLineStrip)
      m_batch.CarryLast();
    else
      m_batch.Clear();
  }
  // Sends what is left; a batch of one point (a carried point alone) draws nothing.
  void Finish() {
    // If a strip ends exactly on a full batch, Add has already drawn it and only the carried point
    // remains here.
    if (m_batch.Size() > 1) m_df->PolyLine(m_lineKind, m_batch.Size(), m_batch.Points());
    m_batch.Clear();
  }

 private:
  vgl_DrawFun* m_df;
  Batch m_batch;
  int m_lineKind;
};

// The run's points as curve points of the probe: edges and vertices, or vertices only.
void RegisterPoints(CurveProbe* probe, long partID, unsigned segmentIndex,
                    const CurveSegmentRenderData& segment, double depth, bool verticesOnly) {
  // The null test lives here, so callers check only their record flag before calling.
  if (!probe) return;
  probe->AddCurve(partID, static_cast<long>(segmentIndex), segment.GetIndexMap(),
                  segment.m_primarySweepOffset, segment.m_xVec, segment.m_yVec, depth,
                  verticesOnly);
}

bool SameCounts(const CurveSegmentRenderData& segment) {
  // The result of the assert is passed on, so that callers can skip a mismatched segment rather
  // than index past the shorter vector.
  return KX_ASSERT(segment.m_xVec.size() == segment.m_yVec.size() &&
                   "a segment has as many y values as x values");
}

// The point sequence shared by steps and stairs: a tread per point, changing value half-way
// to the next point.
void BuildStepSequence(const CurveSegmentRenderData& segment, std::vector<double>& xs,
                       std::vector<double>& ys) {
  // The segment must not be empty, since the first and last points are read unconditionally. For n
  // points the result has 2n: x 0, 2, 4 with y 1, 3, 2 gives (0,1) (1,1) (1,3) (3,3) (3,2) (4,2).
  // Taken two by two these are the treads alone; taken as a strip they include the risers at x = 1
  // and x = 3.
  const std::vector<double>& x = segment.m_xVec;
  const std::vector<double>& y = segment.m_yVec;
  const std::size_t n = x.size();
  xs.clear();
  ys.clear();
  xs.push_back(x[0]);
  ys.push_back(y[0]);
  for (std::size_t i = 1; i < n; ++i) {
    const double mid = x[i - 1] + 0.5 * (x[i] - x[i - 1]);
    xs.push_back(mid);
    ys.push_back(y[i - 1]);
    xs.push_back(mid);
    ys.push_back(y[i]);
  }
  xs.push_back(x[n - 1]);
  ys.push_back(y[n - 1]);
}

}  // namespace

void CurveRenderer::RenderPolyline(vgl_DrawFun* df, const std::vector<double>& xVals,
                                   const std::vector<double>& yVals, double depth) const {
  // Mismatched vectors draw nothing at all, not even their common part. Empty vectors and a single
  // point pass this test but also draw nothing, because Finish needs two points.
  if (xVals.size() != yVals.size()) {
    KX_ASSERT(!"Equal sized vectors segments needed!!");
    return;
  }
  BatchSender strip(df, xVals.size(), vgl_DrawFun::kLineStrip);
  for (std::size_t i = 0; i < xVals.size(); ++i) strip.Add(xVals[i], yVals[i], depth);
  strip.Finish();
}

void CurveRenderer::RenderContinuous(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                     const Segments& segments, double depth, bool record) const {
  for (unsigned s = 0; s < segments.size(); ++s) {
    const CurveSegmentRenderData& segment = segments[s];
    RenderPolyline(df, segment.m_xVec, segment.m_yVec, depth);
    // RenderPolyline reports a mismatch but returns nothing, so the sizes are compared again to
    // keep such a segment out of the probe.
    if (record && segment.m_xVec.size() == segment.m_yVec.size())
      RegisterPoints(probe, partID, s, segment, depth, false);
  }
}

void CurveRenderer::RenderPoints(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                 unsigned segmentIndex, const CurveSegmentRenderData& segment,
                                 double depth, bool record) const {
  if (!SameCounts(segment)) return;
  // Registered once for the whole segment, before the batching, so batch boundaries never show in
  // the probe.
  if (record) RegisterPoints(probe, partID, segmentIndex, segment, depth, true);
  Batch batch(segment.m_xVec.size());
  for (std::size_t i = 0; i < segment.m_xVec.size(); ++i) {
    batch.Add(segment.m_xVec[i], segment.m_yVec[i], depth);
    if (batch.Full()) {
      df->PolyPoint(batch.Size(), batch.Points());
      // Points are independent of each other, so unlike a strip nothing is carried into the next
      // batch.
      batch.Clear();
    }
  }
  if (batch.Size() > 0) df->PolyPoint(batch.Size(), batch.Points());
}

void CurveRenderer::RenderDiscrete(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                   const Segments& segments, double depth, bool record) const {
  // The size is set here and not in RenderPoints, which therefore draws with whatever size is
  // current when the step renderers call it for a lone point.
  df->PointSize(3);
  for (unsigned s = 0; s < segments.size(); ++s)
    RenderPoints(df, probe, partID, s, segments[s], depth, record);
}

void CurveRenderer::RenderBox(vgl_DrawFun* df, CurveProbe* probe, long partID,
                              const double corners[4][2], bool filled, double depth,
                              bool record) const {
  float points[4][3];
  for (int i = 0; i < 4; ++i) {
    points[i][0] = static_cast<float>(corners[i][0]);
    points[i][1] = static_cast<float>(corners[i][1]);
    points[i][2] = static_cast<float>(depth);
  }
  // The filled flag is not passed to the drawing call; it only selects what the probe records
  // below. The corners must run around the outline in order, as both probe shapes depend on it.
  VKIDrawUtil::DrawPolygonInCurrentMode(df, 4, points);
  if (!record || !probe) return;
  auto x = [&](int i) { return corners[i][0]; };
  auto y = [&](int i) { return corners[i][1]; };
  if (filled) {
    // Two triangles, 0-1-2 and 2-3-0, share the diagonal between corners 0 and 2 and cover the
    // whole box.
    probe->AddTriangles(partID, {x(0), x(1), x(2), x(2), x(3), x(0)},
                        {y(0), y(1), y(2), y(2), y(3), y(0)}, depth);
  } else {
    // All four edges: a hollow box is hit on its top and bottom as well as on its sides.
    probe->AddCurveSegments(partID, {x(0), x(1), x(1), x(2), x(2), x(3), x(3), x(0)},
                            {y(0), y(1), y(1), y(2), y(2), y(3), y(3), y(0)}, depth, false);
  }
}

void CurveRenderer::RenderBars(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                               double width, bool filled, const Segments& segments, double depth,
                               bool record) const {
  const double half = width / 2;
  for (unsigned s = 0; s < segments.size(); ++s) {
    const CurveSegmentRenderData& segment = segments[s];
    if (!SameCounts(segment)) continue;
    if (record) RegisterPoints(probe, partID, s, segment, depth, true);
    for (std::size_t i = 0; i < segment.m_xVec.size(); ++i) {
      const double x = segment.m_xVec[i], y = segment.m_yVec[i];
      // A bar is centred on its x: with x 5, width 2, baseY 0 and y 3 the corners are (4,0) (4,3)
      // (6,3) (6,0). A value below baseY gives a bar that hangs down from it.
      const double corners[4][2] = {
          {x - half, baseY}, {x - half, y}, {x + half, y}, {x + half, baseY}};
      RenderBox(df, probe, partID, corners, filled, depth, record);
    }
  }
}

void CurveRenderer::RenderSticks(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                                 const Segments& segments, double depth, bool record) const {
  RenderSticksFrom(df, probe, partID, baseY, false, segments, depth, record);
}

void CurveRenderer::RenderSticksFrom(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                                     bool startAtOrigin, const Segments& segments, double depth,
                                     bool record) const {
  for (unsigned s = 0; s < segments.size(); ++s) {
    const CurveSegmentRenderData& segment = segments[s];
    if (!SameCounts(segment)) continue;
    if (record) RegisterPoints(probe, partID, s, segment, depth, true);
    // Each stick takes two points, hence the doubled estimate.
    BatchSender lines(df, 2 * segment.m_xVec.size(), vgl_DrawFun::kLineSegments);
    for (std::size_t i = 0; i < segment.m_xVec.size(); ++i) {
      const double x = segment.m_xVec[i], y = segment.m_yVec[i];
      // When sticks start at the origin they fan out from (0,0) and baseY is ignored; otherwise
      // they stand vertically on baseY.
      const double x0 = startAtOrigin ? 0.0 : x;
      const double y0 = startAtOrigin ? 0.0 : baseY;
      lines.Add(x0, y0, depth);
      lines.Add(x, y, depth);
      if (record && probe) probe->AddCurveSegments(partID, {x0, x}, {y0, y}, depth, false);
    }
    lines.Finish();
  }
}

void CurveRenderer::RenderHistogram(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                                    const Segments& segments, double depth, bool record) const {
  for (unsigned s = 0; s < segments.size(); ++s) {
    const CurveSegmentRenderData& segment = segments[s];
    if (!SameCounts(segment)) continue;
    if (record) RegisterPoints(probe, partID, s, segment, depth, true);
    const std::vector<double>& x = segment.m_xVec;
    const std::vector<double>& y = segment.m_yVec;
    // A single point has no right neighbour to give its box a width, so the box spans from x = 0
    // to the point.
    if (x.size() == 1) {
      const double corners[4][2] = {{0.0, baseY}, {0.0, y[0]}, {x[0], y[0]}, {x[0], baseY}};
      RenderBox(df, probe, partID, corners, true, depth, record);
      continue;
    }
    // Each box reaches to the next x at the height of its left point, so n points make n - 1
    // boxes. With x 0, 1, 3 and y 5, 2, 7 the boxes are 0 to 1 at height 5 and 1 to 3 at height 2;
    // the 7 gets no box and the last point only closes the range. Writing the test as i + 1 also
    // keeps an empty segment from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
      const double corners[4][2] = {
          {x[i], baseY}, {x[i], y[i]}, {x[i + 1], y[i]}, {x[i + 1], baseY}};
      RenderBox(df, probe, partID, corners, true, depth, record);
    }
  }
}

template <class DrawSequence>
void CurveRenderer::ForEachStepSequence(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                        const Segments& segments, double depth, bool record,
                                        DrawSequence&& draw) const {
  // Both vectors are reused and refilled for each segment, so draw must copy whatever it wants to
  // keep after it returns.
  std::vector<double> xs, ys;
  for (unsigned s = 0; s < segments.size(); ++s) {
    const CurveSegmentRenderData& segment = segments[s];
    // Empty segments have to be dropped here, because BuildStepSequence reads the first point
    // without checking.
    if (!SameCounts(segment) || segment.m_xVec.empty()) continue;
    // One point has no neighbour to step towards, so it is drawn as a point. RenderPoints also
    // registers it, which is why this branch leaves before the registration below.
    if (segment.m_xVec.size() == 1) {
      RenderPoints(df, probe, partID, s, segment, depth, record);
      continue;
    }
    if (record) RegisterPoints(probe, partID, s, segment, depth, true);
    BuildStepSequence(segment, xs, ys);
    draw(xs, ys);
  }
}

void CurveRenderer::RenderSteps(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                const Segments& segments, double depth, bool record) const {
  std::vector<double> probeX, probeY;
  std::size_t expected = 0;
  for (const CurveSegmentRenderData& segment : segments) expected += 2 * segment.m_xVec.size();
  // One sender serves all segments. Each sequence has an even number of points, so pairs never
  // straddle two segments.
  BatchSender lines(df, expected, vgl_DrawFun::kLineSegments);
  ForEachStepSequence(df, probe, partID, segments, depth, record,
                      [&](const std::vector<double>& xs, const std::vector<double>& ys) {
                        for (std::size_t i = 0; i < xs.size(); ++i) lines.Add(xs[i], ys[i], depth);
                        if (record) {
                          // The sequence is already a list of pairs, one per tread, so it goes to
                          // the probe unchanged.
                          probeX.insert(probeX.end(), xs.begin(), xs.end());
                          probeY.insert(probeY.end(), ys.begin(), ys.end());
                        }
                      });
  lines.Finish();
  if (record && probe && !probeX.empty())
    probe->AddCurveSegments(partID, probeX, probeY, depth, false);
}

void CurveRenderer::RenderStairs(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                 const Segments& segments, double depth, bool record) const {
  std::vector<double> probeX, probeY;
  ForEachStepSequence(df, probe, partID, segments, depth, record,
                      [&](const std::vector<double>& xs, const std::vector<double>& ys) {
                        // A new strip for each segment keeps a line from being drawn across the
                        // gap to the next one.
                        BatchSender strip(df, xs.size(), vgl_DrawFun::kLineStrip);
                        for (std::size_t i = 0; i < xs.size(); ++i) strip.Add(xs[i], ys[i], depth);
                        strip.Finish();
                        if (!record) return;
                        // Treads and risers: every consecutive pair of the strip.
                        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                          probeX.insert(probeX.end(), {xs[i], xs[i + 1]});
                          probeY.insert(probeY.end(), {ys[i], ys[i + 1]});
                        }
                      });
  if (record && probe && !probeX.empty())
    probe->AddCurveSegments(partID, probeX, probeY, depth, false);
}

void CurveRenderer::RenderDigital(vgl_DrawFun* df, CurveProbe* probe, long partID,
                                  const Segments& segments, double depth, bool record) const {
  std::vector<double> xs, ys;
  for (const CurveSegmentRenderData& segment : segments) {
    const std::vector<double>& x = segment.m_xVec;
    const std::vector<double>& yVals = segment.m_yVec;
    const std::vector<double>& y = yVals;
    const std::size_t numPoints = x.size();
    if (!KX_ASSERT(numPoints == yVals.size()) || numPoints == 0) continue;
    xs.assign(1, x[0]);
    ys.assign(1, y[0]);
    for (std::size_t i = 0; i + 1 < numPoints; ++i) {
      // The old value is held up to the next x and changes there, not half-way as in the steps.
      // For x 0, 1, 2 and y 0, 1, 0 the trace is (0,0) (1,0) (1,1) (2,1) (2,0), which is 2n - 1
      // points.
      xs.insert(xs.end(), {x[i + 1], x[i + 1]});
      ys.insert(ys.end(), {y[i], y[i + 1]});
    }
    RenderPolyline(df, xs, ys, depth);
    if (record && probe) {
      // The trace is handed over as a connected chain, hence the true, where the other styles pass
      // separate pairs with false. A lone point has no edge, so only the vertex call below records
      // it.
      if (xs.size() > 1) probe->AddCurveSegments(partID, xs, ys, depth, true);
      probe->AddCurve(partID, 0, nullptr, 0, x, y, depth, true);
    }
  }
}
