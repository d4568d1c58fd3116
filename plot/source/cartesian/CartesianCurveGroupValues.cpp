// Values of single curve points, sweep interpolation, snapping and probing of a Cartesian curve
// group: read-outs from the samples along the document's primary sweep data; snapping and
// probing on the curves' built points.
#include <cfloat>
#include <cmath>
#include <limits>
#include <list>
#include <memory>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "cartesian/ConstellationCurveDrawing.h"
#include "datamodel/PrimarySweepResolveInfo.h"
#include "engine/NearestVertexSnap.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/units/Units.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/view/IVelContext.h"
#include "plot/CurveProbe.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeVertexHit.h"

namespace {

// Start value for read-outs, so a coordinate that no transform or reader has written stays
// recognisably unset.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Reach given to the probe when snapping. Picking in ProbeForScreen uses CurveProbe::kPickReach
// instead, so the two can be changed separately.
constexpr int kSnapBox = 40;

// Equality without the extra tolerance along the axis that the pair searches add. It decides
// whether a difference is too small to divide by.
bool Equal14(double a, double b) { return core::IsEqual(a, b, 1e-14, 0.0); }

// Whether x lies strictly between x0 and x1 (either order) or equals one of them.
template <class EqualFn>
bool Brackets(double x, double x0, double x1, EqualFn equal) {
  // Two strict tests cover rising and falling pairs: x = 2 between x0 = 3 and x1 = 1 passes the
  // second. The caller's `equal` may carry a tolerance, so an accepted x can lie slightly outside
  // the pair.
  return (x0 < x && x < x1) || (x1 < x && x < x0) || equal(x, x0) || equal(x, x1);
}

}  // namespace

// Without a document this is false, which callers treat like an index that has no sweep value.
bool CartesianCurveGroup::GetPrimarySweepValue(Value& out, unsigned index, long sourceID) const {
  return m_pDoc != nullptr && m_pDoc->GetPrimarySweepValueFromDataIndex(out, index, sourceID);
}

// The inverse lookup of GetPrimarySweepValue. `nearest` goes through to the document unchanged,
// and without a document nothing is found.
bool CartesianCurveGroup::FindPrimarySweepIndex(unsigned& index, const Value& sweep, long sourceID,
                                                bool nearest) const {
  return m_pDoc != nullptr &&
         m_pDoc->GetDataIndexFromPrimarySweepValue(index, sweep, sourceID, nearest);
}

// Maps the SI point (0, 0) through the X axis and the curve's own Y axis, so two curves on
// different Y axes can have different origins. On failure x and y stay 0, so the return value must
// be checked.
bool CartesianCurveGroup::GetNormalizedOrigin(double& x, double& y, long drawingID) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  x = 0.0;
  y = 0.0;
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  CartesianCurveAggregate aggregate;
  // The aggregate's content is not used here. Fetching it only tests that the curve has been
  // synchronised with the group.
  if (curve == nullptr || !m_data.GetCurveAggregate(drawingID, aggregate)) return false;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  // The transform writes to locals, so a failed conversion cannot leave a partial result in x and
  // y.
  double nx = 0, ny = 0;
  const bool ok = CartesianDataTransform(*this).SIPointToNormalized(
      nx, ny, 0.0, 0.0, m_data.GetCurveYAxis(*curve), err);
  if (!ok || err != CartesianDataTransform::NO_TRANSFORM_ERROR) return false;
  x = nx;
  y = ny;
  return true;
}

// Takes the curve's built, normalised points back to SI and attaches a display unit to each
// coordinate. Returns the number of pairs, 0 for an unknown curve or a failed conversion; `out` is
// emptied first in each case. The group must be valid, because the axis ranges used for the way
// back have to be those the points were built with.
int CartesianCurveGroup::GetCurveDataValues(std::vector<std::pair<Value, Value>>& out,
                                            long drawingID) const {
  KX_ASSERT(m_validity.IsValid() && "m_validity.IsValid()");
  out.clear();
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  if (curve == nullptr) return 0;
  std::vector<double> nx, ny;
  curve->GetAllPoints(nx, ny);
  CartesianCurveAggregate aggregate;
  if (!m_data.GetCurveAggregate(drawingID, aggregate))
    return KX_FAIL("!\"Curve not found or not synchronized!!\""), 0;
  const CartesianAxisType yAxis = m_data.GetCurveYAxis(*curve);
  std::vector<double> theX, theY;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  // All points are converted in one call with one error code, so an error for the vectors discards
  // the whole read-out rather than single points.
  CartesianDataTransform(*this).NormalizedVectorsToSI(theX, theY, nx, ny, yAxis, err);
  const CartesianAxisDetails* xDet = m_data.GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* yDet = m_data.GetAxisDetails(yAxis);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR || xDet == nullptr || yDet == nullptr)
    return KX_FAIL("!\"DeNormalization failed\""), 0;
  // The loop also checks both sizes, so vectors of unequal length would give only their common
  // leading part.
  KX_ASSERT(theX.size() == theY.size() && "theX.size() == theY.size()");
  for (std::size_t i = 0; i < theX.size() && i < theY.size(); ++i)
    out.emplace_back(Value(theX[i], CurveValueUnit(*xDet, *curve, false)),
                     Value(theY[i], CurveValueUnit(*yDet, *curve, true)));
  return static_cast<int>(out.size());
}

// Repacks the pairs of GetCurveDataValues as rows {x, y}. `component` becomes 1, the index of Y in
// a row, and is written only on success; a curve without points counts as failure.
bool CartesianCurveGroup::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                             unsigned& component, long drawingID) const {
  points.clear();
  std::vector<std::pair<Value, Value>> pairs;
  if (GetCurveDataValues(pairs, drawingID) <= 0) return false;
  points.reserve(pairs.size());
  for (const auto& [x, y] : pairs) points.push_back({x, y});
  component = 1;
  return true;
}

// The axis's nice unit comes first, so curves sharing an axis read in the same unit. Only an axis
// without one falls back to the unit of the curve's own source. The choice labels a value and does
// not convert its number.
Units::FullUnitType CartesianCurveGroup::CurveValueUnit(const CartesianAxisDetails& details,
                                                        const ICurveDrawing& curve,
                                                        bool yAxis) const {
  if (details.m_niceFut != Units::knone) return details.m_niceFut;
  const ICurveDataSource* source = curve.GetCurveDataSource();
  if (source == nullptr) return Units::knone;
  return yAxis ? source->GetYUnits() : CurveOwnXUnit(*source);
}

Units::FullUnitType CartesianCurveGroup::CurveOwnXUnit(const ICurveDataSource& source) const {
  return source.GetXUnits();
}

// Reads one built point back through the axis transform as {x, y}. A segment index past the end is
// an ordinary false, while a missing segment, a bad point index or an unsynchronised curve is also
// reported. `out` is empty after a failure.
bool CartesianCurveGroup::GetBuiltPointValues(std::vector<Value>& out, const ICurveDrawing& curve,
                                              unsigned segmentIndex, unsigned pointIndex) const {
  KX_ASSERT(m_validity.IsValid() && "m_validity.IsValid()");
  out.clear();
  if (segmentIndex >= curve.GetNumSegments()) return false;
  const CurveSegmentRenderData* segment = nullptr;
  if (!curve.GetSegmentRenderData(segment, segmentIndex) || segment == nullptr)
    return KX_FAIL("!\"Segment not found!!\"");
  if (pointIndex >= segment->m_xVec.size() || pointIndex >= segment->m_yVec.size())
    return KX_FAIL("!\"inSegment index out of bounds!!\"");
  CartesianCurveAggregate aggregate;
  if (!m_data.GetCurveAggregate(curve.GetDrawingID(), aggregate))
    return KX_FAIL("!\"Curve not found or not synchronized!!\"");
  const CartesianAxisType yAxis = m_data.GetCurveYAxis(curve);
  double x = kNaN, y = kNaN;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  CartesianDataTransform(*this).NormalizedPointToSI(x, y, segment->m_xVec[pointIndex],
                                                    segment->m_yVec[pointIndex], yAxis, err);
  const CartesianAxisDetails* xDet = m_data.GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* yDet = m_data.GetAxisDetails(yAxis);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR || xDet == nullptr || yDet == nullptr)
    return KX_FAIL("!\"DeNormalization failed\"");
  out.emplace_back(x, CurveValueUnit(*xDet, curve, false));
  out.emplace_back(y, CurveValueUnit(*yDet, curve, true));
  return true;
}

// Reads X and Y from the data source through the curve builder's component sources, without the
// detour over normalised points that GetBuiltPointValues takes. The axis records are needed only
// for the units, yet the read-out fails without them. `place` may be a sample or a position
// between two.
bool CartesianCurveGroup::GetSampleValues(std::vector<Value>& out, const ICurveDrawing& curve,
                                          const CurveSampleReader::Place& place) const {
  out.clear();
  const ICurveDataSource* source = curve.GetCurveDataSource();
  const CartesianAxisDetails* xDet = m_data.GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* yDet = m_data.GetAxisDetails(m_data.GetCurveYAxis(curve));
  if (source == nullptr || xDet == nullptr || yDet == nullptr) return false;
  const CurveSampleReader reader(*source);
  double x = kNaN, y = kNaN;
  if (!reader.ComponentAt(x, m_pCurveBuilder->GetXSource(), place) ||
      !reader.ComponentAt(y, m_pCurveBuilder->GetYSource(), place))
    return false;
  out.emplace_back(x, CurveValueUnit(*xDet, curve, false));
  out.emplace_back(y, CurveValueUnit(*yDet, curve, true));
  return true;
}

// Tries the source's own sample first and falls back to the built point where the segment knows no
// sample index or the sample cannot be read.
bool CartesianCurveGroup::GetSnappedPointValues(std::vector<Value>& out, const ICurveDrawing& curve,
                                                unsigned segmentIndex, unsigned pointIndex) const {
  // A constellation probes its symbol points, not built points: each reads its instant.
  const auto* symbols = dynamic_cast<const ConstellationCurveDrawing*>(&curve);
  // In this mode pointIndex counts symbols and segmentIndex is ignored. There is no fallback to
  // built points, since the index would mean something else there.
  if (symbols != nullptr && symbols->ShowsSymbols()) {
    CurveSampleReader::Place place;
    // Needed here because GetSymbolPlace can fail before GetSampleValues gets to empty the vector.
    out.clear();
    return symbols->GetSymbolPlace(place, pointIndex) && GetSampleValues(out, curve, place);
  }
  // The test below runs in a fixed order: the segment index is checked before the fetch, and the
  // sample index is tested for a negative value before the cast, which would turn -1 into a huge
  // position.
  const CurveSegmentRenderData* segment = nullptr;
  long index = -1;
  if (segmentIndex < curve.GetNumSegments() && curve.GetSegmentRenderData(segment, segmentIndex) &&
      segment != nullptr && segment->GetPrimarySweepIndex(index, pointIndex) && index >= 0 &&
      GetSampleValues(out, curve, CurveSampleReader::AtSample(static_cast<std::size_t>(index))))
    return true;
  return GetBuiltPointValues(out, curve, segmentIndex, pointIndex);
}

// Lends the document's two sweep lookups to the sample reader's search, which works on plain
// numbers.
bool CartesianCurveGroup::FindSamplePlace(CurveSampleReader::Place& out, const Value& sweep,
                                          long sourceID) const {
  return CurveSampleReader::FindPlaceWith(
      out, sweep.GetValue(),
      [&](unsigned& index, double value, bool nearest) {
        // The search passes bare numbers, so the unit of the requested sweep value is attached
        // again before the document is asked.
        return FindPrimarySweepIndex(index, Value(value, sweep.GetUnits()), sourceID, nearest);
      },
      [&](double& value, unsigned index) {
        Value v;
        if (!GetPrimarySweepValue(v, index, sourceID)) return false;
        value = v.GetValue();
        return true;
      });
}

// Refuses a negative index before the cast to an unsigned type; an upper limit is not tested here
// but left to the reader.
bool CartesianCurveGroup::GetCurveValuesAtSweepIndex(std::vector<Value>& out, int index,
                                                     long drawingID) const {
  out.clear();
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  if (curve == nullptr || index < 0) return false;
  return GetSampleValues(out, *curve, CurveSampleReader::AtSample(static_cast<std::size_t>(index)));
}

// Turns the sweep value into a place among the samples of the curve's source, then reads that
// place. A value on a sample takes the index route; one between two samples is read at the place
// itself, which names both neighbours.
bool CartesianCurveGroup::GetCurveValuesAtSweepValue(std::vector<Value>& out, const Value& sweep,
                                                     long drawingID) const {
  out.clear();
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  if (curve == nullptr) return false;
  const ICurveDataSource* source = curve->GetCurveDataSource();
  CurveSampleReader::Place place;
  if (source == nullptr || !FindSamplePlace(place, sweep, source->GetID())) return false;
  if (place.IsOnSample())
    return GetCurveValuesAtSweepIndex(out, static_cast<int>(place.m_index), drawingID);
  return GetSampleValues(out, *curve, place);
}

bool CartesianCurveGroup::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                           long curveDrawingID) const {
  return GetCurveValuesAtSweepValue(values, sweep, curveDrawingID);
}

// Among neighbouring built points that enclose x, finds the pair whose Y values lie nearest yRef,
// which selects the branch when a curve passes x several times. All comparisons are in SI. `tol`
// widens the enclosing test along x; on equal distances the first pair found stays.
bool CartesianCurveGroup::FindBracketingPair(BracketingPair& best, const ICurveDrawing& curve,
                                             double x, double yRef, double tol) const {
  auto equal = [tol](double a, double b) { return core::IsEqual(a, b, 1e-14, tol); };
  double bestDistance = DBL_MAX;
  bool found = false;
  for (unsigned seg = 0; seg < curve.GetNumSegments(); ++seg) {
    const CurveSegmentRenderData* segment = nullptr;
    if (!curve.GetSegmentRenderData(segment, seg) || segment == nullptr) continue;
    // Declared inside the segment loop, so the last point of one segment is never paired with the
    // first of the next.
    std::vector<Value> prev, cur;
    for (unsigned i = 0; i < segment->GetNumPoints(); ++i) {
      if (!GetBuiltPointValues(cur, curve, seg, i)) {
        // An unreadable point breaks the chain; otherwise its two neighbours would be joined
        // across the gap.
        prev.clear();
        continue;
      }
      if (!prev.empty()) {
        const double x0 = prev[0].GetValue(), x1 = cur[0].GetValue();
        const double y0 = prev[1].GetValue(), y1 = cur[1].GetValue();
        // With yRef = 2, a pair with Y values 0 and 1 scores 2 + 1 = 3 and one with 2 and 3 scores
        // 0 + 1 = 1, so the second wins.
        const double distance = std::fabs(y1 - yRef) + std::fabs(y0 - yRef);
        if (Brackets(x, x0, x1, equal) && distance < bestDistance) {
          bestDistance = distance;
          best.p0 = prev;
          best.p1 = cur;
          // i - 1 cannot wrap: `prev` is filled only after a point of this segment has been read,
          // and it is always the point directly before i.
          segment->GetPrimarySweepIndex(best.sweep0, i - 1);
          segment->GetPrimarySweepIndex(best.sweep1, i);
          found = true;
        }
      }
      prev = cur;
    }
  }
  return found;
}

// Finds the built pair around the point and interpolates linearly between the sweep values of its
// ends. With x from 1 to 3, a point at 1.5 gives f = 0.25, and sweep values 10 and 20 give 12.5.
// Fails if either end has no sample index.
bool CartesianCurveGroup::GetSweepValueAtPoint(Value& out, long drawingID,
                                               const std::vector<Value>& point) const {
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  if (curve == nullptr || point.size() < 2) return false;
  const double x = point[0].GetValue(), y = point[1].GetValue();
  BracketingPair best;
  if (!FindBracketingPair(best, *curve, x, y, 0.0)) return false;
  const double x0 = best.p0[0].GetValue(), x1 = best.p1[0].GetValue();
  const double y0 = best.p0[1].GetValue(), y1 = best.p1[1].GetValue();
  double f = 0.0;
  // On a vertical piece x cannot tell the position and would divide by nearly zero, so y takes
  // over. If both ends coincide there is no position to give.
  if (Equal14(x0, x1)) {
    if (Equal14(y0, y1)) return false;
    f = (y - y0) / (y1 - y0);
  } else {
    f = (x - x0) / (x1 - x0);
  }
  const ICurveDataSource* source = curve->GetCurveDataSource();
  const long sourceID = source != nullptr ? source->GetID() : -1;
  Value s0, s1;
  if (best.sweep0 < 0 || best.sweep1 < 0 ||
      !GetPrimarySweepValue(s0, static_cast<unsigned>(best.sweep0), sourceID) ||
      !GetPrimarySweepValue(s1, static_cast<unsigned>(best.sweep1), sourceID))
    return false;
  // The numbers are combined as they are and take the unit of the first end, which relies on both
  // sweep values being in one unit.
  out = Value(s0.GetValue() + (s1.GetValue() - s0.GetValue()) * f, s0.GetUnits());
  return true;
}

// Works in two stages: the built points find the stretch of curve near (x, yRef), then the samples
// in that stretch give the actual values. `out` is written only when a read-out succeeds.
bool CartesianCurveGroup::InterpolateCurveAtX(std::vector<Value>& out, double x, double yRef,
                                              long drawingID) const {
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  const ICurveDataSource* source = curve != nullptr ? curve->GetCurveDataSource() : nullptr;
  if (source == nullptr) return false;
  const CartesianAxisDetails* xDet = m_data.GetAxisDetails(AXIS_X);
  // A fiftieth of the X tick spacing, converted to SI like the values compared: a spacing of 0.5
  // allows 0.01 in the data unit. It lets a position just beside a point still count as on it.
  const double tol = xDet != nullptr
                         ? std::fabs(Units::ConvertToSI(xDet->m_tickSpacing / 50, xDet->m_dataFut))
                         : 0.0;
  BracketingPair best;
  if (!FindBracketingPair(best, *curve, x, yRef, std::isfinite(tol) ? tol : 0.0)) return false;
  // A negative index marks an end that stands for no sample, so there would be no sample range to
  // search.
  if (best.sweep0 < 0 || best.sweep1 < 0) return false;
  // The built pair may stand for many samples: the samples between them whose X values hold x
  // and whose values lie nearest yRef give the read-out, interpolated along the sweep.
  const CurveSampleReader reader(*source);
  // The curve may run against the sample order, so the indices are sorted for the upward walk. If
  // both ends name the same sample, the loop has no pair to test and the result is false.
  const auto lo = static_cast<std::size_t>(std::min(best.sweep0, best.sweep1));
  const auto hi = static_cast<std::size_t>(std::max(best.sweep0, best.sweep1));
  const BaseCurveBuilder::ComponentSource& xs = m_pCurveBuilder->GetXSource();
  const BaseCurveBuilder::ComponentSource& ys = m_pCurveBuilder->GetYSource();
  auto equal = [tol](double a, double b) { return core::IsEqual(a, b, 1e-14, tol); };
  double bestDistance = DBL_MAX;
  bool found = false;
  double x0 = kNaN, y0 = kNaN;
  const bool first = reader.ComponentAt(x0, xs, CurveSampleReader::AtSample(lo)) &&
                     reader.ComponentAt(y0, ys, CurveSampleReader::AtSample(lo));
  if (!first) return false;
  // Tests each neighbouring pair of samples: from lo = 10 to hi = 13 these are 10-11, 11-12 and
  // 12-13. Each pair's end is carried over as the next start, so no sample is read twice.
  for (std::size_t k = lo; k < hi; ++k) {
    double x1 = kNaN, y1 = kNaN;
    // An unreadable sample ends the walk, but a read-out already found is kept.
    if (!reader.ComponentAt(x1, xs, CurveSampleReader::AtSample(k + 1)) ||
        !reader.ComponentAt(y1, ys, CurveSampleReader::AtSample(k + 1)))
      return found;
    const double distance = std::fabs(y1 - yRef) + std::fabs(y0 - yRef);
    if (Brackets(x, x0, x1, equal) && distance < bestDistance) {
      Value s0, s1;
      if (!GetPrimarySweepValue(s0, static_cast<unsigned>(k), source->GetID()) ||
          !GetPrimarySweepValue(s1, static_cast<unsigned>(k + 1), source->GetID()))
        return found;
      // Where x lies between the two samples, as a fraction of their sweep step.
      const double f =
          equal(x0, x1) ? (equal(y0, y1) ? 0.0 : (yRef - y0) / (y1 - y0)) : (x - x0) / (x1 - x0);
      // Zero when both samples share one sweep value; no place between them can then be told apart
      // by sweep, and sample k is read.
      const double step = s1.GetValue() - s0.GetValue();
      CurveSampleReader::Place place = CurveSampleReader::AtSample(k);
      // The tolerance can put f slightly outside 0 to 1. At or below 0 sample k itself is used,
      // and above 1 the position stops at sample k + 1. With sweep values 10 and 20, f = 0.25
      // gives the place 12.5.
      if (f > 0.0 && step != 0.0) {
        place = CurveSampleReader::Place{.m_index = k,
                                         .m_next = k + 1,
                                         .m_sweep = s0.GetValue() + std::min(f, 1.0) * step,
                                         .m_sweep0 = s0.GetValue(),
                                         .m_sweep1 = s1.GetValue()};
      }
      std::vector<Value> values;
      // The best distance is updated only after a successful read, so a near pair that cannot be
      // read does not shut out a farther one that can.
      if (GetSampleValues(values, *curve, place)) {
        out = std::move(values);
        bestDistance = distance;
        found = true;
      }
    }
    x0 = x1;
    y0 = y1;
  }
  return found;
}

// Collects probe hits around the cursor, or along the vertical line at x for xOnly, and looks for
// the nearest vertex among them. Only if none is found and `fallback` is set does it interpolate a
// position on a hit curve. Without curves or a screen device the result is empty.
CPlotSnappedData CartesianCurveGroup::DoSnap(int x, int y, IPlotRefreshContext& view, bool xOnly,
                                             bool fallback) const {
  KX_ASSERT(m_validity.IsValid() && "m_validity.IsValid()");
  CScreen3DDevice* device = view.GetScreenDevice();
  if (m_data.GetNumCurves() == 0 || device == nullptr) return CPlotSnappedData();
  IPlotSubViewRenderController* controller = GetSubViewRenderController(view);
  // Owned until the function returns, so it is still in place while the probe runs and while hits
  // are converted. It stays null when the view has no controller for this sub-view.
  std::unique_ptr<IVelContext> context(controller ? controller->SetupDrawFun(device) : nullptr);
  std::list<CurveProbe::Result> records;
  if (xOnly)
    m_pProbe->ProbeScreenVerticalLine(records, device, x, kSnapBox);
  else
    m_pProbe->ProbeScreenPoint(records, device, x, y, kSnapBox);

  // A hit counts only if its curve belongs to this group and is visible in this view; null tells
  // the callers below to pass over it.
  auto visibleMember = [&](long id) -> ICurveDrawing* {
    ICurveDrawing* curve = m_data.GetCurve(id);
    return curve != nullptr && view.IsDrawingVisibleInView(curve) ? curve : nullptr;
  };
  // Fills in a candidate step by step, and the order matters: the screen position is worked out
  // from the values read just before it. A hit failing at one step is rejected as a vertex.
  CPlotSnappedData result = NearestVertexSnap::Find(
      records, x, y, xOnly, [&](const CurveProbe::Result& r, NearestVertexSnap::Vertex& vertex) {
        vertex.curve = visibleMember(r.m_curveID);
        return vertex.curve != nullptr &&
               GetSnappedPointValues(vertex.values, *vertex.curve,
                                     static_cast<unsigned>(r.segmentTag),
                                     static_cast<unsigned>(r.indexInSegment)) &&
               GetScreenCoordinateByPlot(vertex.x, vertex.y, vertex.values, r.m_curveID, view);
      });
  if (result.m_kind != CPlotSnappedData::kNothing || !fallback) return result;
  // Goes through the hits in the probe's order and stops at the first curve hit that yields
  // values; vertex hits are skipped here.
  for (const CurveProbe::Result& r : records) {
    if (!r.isCurve) continue;
    ICurveDrawing* curve = visibleMember(r.m_curveID);
    if (curve == nullptr) continue;
    // The cursor's X is where the curve is read, while its Y only chooses the branch, so the
    // snapped value lies on the curve and not under the cursor.
    std::vector<Value> mouse;
    if (!GetPlotCoordinateByScreen(mouse, x, y, view) || mouse.size() < 2) continue;
    std::vector<Value> values;
    if (!InterpolateCurveAtX(values, mouse[0].GetValue(), mouse[1].GetValue(), r.m_curveID))
      continue;
    result.m_kind = CPlotSnappedData::kCurvePosition;
    result.m_pCurveDrawing = curve;
    result.m_values = values;
    break;
  }
  return result;
}

CPlotSnappedData CartesianCurveGroup::Snap(int x, int y, IPlotRefreshContext& context) {
  return DoSnap(x, y, context, false, true);
}

// The vertical position plays no part, so 0 is passed for it. Without the fallback, a line that
// meets no usable vertex gives no interpolated position.
CPlotSnappedData CartesianCurveGroup::SnapToXInScreenCoords(int x, int /*y*/,
                                                            IPlotRefreshContext& context) {
  return DoSnap(x, 0, context, true, false);
}

// Cheap rejections come first: hidden group, no curves, point outside the group's rectangle, point
// outside the clip rectangle. Only then is the probe run. The first hit on a visible curve of the
// group decides, and the caller owns the returned object; null means nothing was hit.
std::unique_ptr<IPlotProbeHit> CartesianCurveGroup::ProbeForScreen(int x, int y,
                                                                   CScreen3DDevice* device,
                                                                   IPlotRefreshContext& view) {
  if (IsHiddenInView(view)) return nullptr;
  // Checked after the hidden test, so a hidden group may be probed without being up to date.
  // Curves and axes must match here because the probe works on the built points.
  KX_ASSERT(m_validity.IsCurveBuildValid() && "m_validity.IsCurveBuildValid()");
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  if (m_data.GetNumCurves() == 0 || view.GetScreenDevice() == nullptr) return nullptr;
  const CartesianScreenDataTransform transform(*this, device, view);
  if (!transform.IsInitialized() || !transform.IsPointInGroupRect(POINT{x, y})) return nullptr;
  IPlotSubViewRenderController* controller = GetSubViewRenderController(view);
  RECT logical{};
  // Without a controller or a clip rectangle this test is skipped and the group's rectangle alone
  // limits the pick.
  if (controller != nullptr && controller->GetClipRect(logical)) {
    CRect screen(logical);
    // Converts the rectangle in place, so it is in the same coordinates as x and y when compared.
    // The comparisons also need its edges in ascending order, or no point could pass.
    view.LogicalToScreenRect(device, screen);
    // Its right column and bottom row are inside, as the group's rectangle's are: a curve
    // drawn along the last border row answers there.
    screen.NormalizeRect();
    if (x < screen.left || x > screen.right || y < screen.top || y > screen.bottom) return nullptr;
  }
  std::unique_ptr<IVelContext> context(controller ? controller->SetupDrawFun(device) : nullptr);
  std::list<CurveProbe::Result> records;
  m_pProbe->ProbeScreenPoint(records, device, x, y, CurveProbe::kPickReach);
  for (const CurveProbe::Result& r : records) {
    ICurveDrawing* curve = m_data.GetCurve(r.m_curveID);
    if (curve == nullptr || !view.IsDrawingVisibleInView(curve)) continue;
    // A hit on the line between vertices identifies just the curve; a vertex hit below also
    // carries its segment and point indices.
    if (r.isCurve) return std::make_unique<ProbeCurveHit>(curve);
    return std::make_unique<ProbeVertexHit>(curve, r.indexInSegment, r.segmentTag, r.pointIndex);
  }
  return nullptr;
}
