/*
 * Finds the positions a marker on a digital plot can step to, and the window around it. Positions
 * enter and leave the public methods as SI values, while the curves' change times are normalized,
 * so each search converts with ToNormalizedX, works there, and converts the winner back with
 * FromNormalizedX. Each curve offers a candidate and KeepBest merges them, with NaN standing for
 * no position. Change times are gathered afresh on each call, and the searches and the use of
 * front and back as extremes need them in ascending order.
 */
#include "digital/CDigitalMarkerOperation.h"

#include <cmath>
#include <limits>

#include "cartesian/CartesianCurveGroup.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalDisplayTypeManager.h"
#include "digital/DigitalRecordDrawing.h"
#include "digital/IDigitalCurveDrawing.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDoc.h"
#include "stacked/StackRow.h"

namespace {

// Marks a missing position. It has to be tested with isfinite, since NaN compares unequal even to
// itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRelTolerance = 1e-14;

// The X values (change times) of a curve, normalized. A digital row has one segment; an analog
// curve's runs follow one another.
std::vector<double> ChangeTimes(const ICurveDrawing& curve) {
  std::vector<double> xs;
  const unsigned numSeg = curve.GetNumSegments();
  if (dynamic_cast<const IDigitalCurveDrawing*>(&curve) != nullptr &&
      !KX_ASSERT_TEXT(numSeg <= 1, "A digital row's curve has one segment at most"))
    return xs;
  for (unsigned i = 0; i < numSeg; ++i) {
    const CurveSegmentRenderData* segment = nullptr;
    // A segment without render data adds nothing, and the remaining ones are still used.
    if (curve.GetSegmentRenderData(segment, i) && segment != nullptr)
      xs.insert(xs.end(), segment->m_xVec.begin(), segment->m_xVec.end());
  }
  return xs;
}

// The built values of a digital row's one segment; empty for anything else.
const std::vector<double>* BuiltValues(const ICurveDrawing& curve) {
  // The result points into the segment's own vector and is not a copy, so it must not be kept
  // beyond the life of that data. Null is returned when there is not exactly one segment.
  const CurveSegmentRenderData* segment = nullptr;
  if (curve.GetNumSegments() != 1 || !curve.GetSegmentRenderData(segment, 0) || !segment)
    return nullptr;
  return &segment->m_yVec;
}

// The search of the sorted X values: the index found, or -1.
long Find(const std::vector<double>& xs, double x, int searchType) {
  if (xs.empty()) return -1;
  // The magnitude of the last X goes in as the scale, the same value the callers use as
  // maxXNormVal in their own checks.
  const auto it =
      DataUtil::FindValueRange(xs.begin(), xs.end(), x, std::fabs(xs.back()), searchType);
  return it == xs.end() ? -1 : static_cast<long>(it - xs.begin());
}

bool ValuesDiffer(double a, double b, double max) {
  // The absolute part is needed near zero, where a tolerance relative to the two values shrinks to
  // nothing.
  const double absTol = std::fabs(max) * kRelTolerance;
  return !core::IsEqualWithinTolerance(a, b, std::fmax(std::fabs(a), std::fabs(b)), kRelTolerance,
                                       absTol);
}

// Keeps the smaller (or larger) of the finite candidates.
void KeepBest(double& best, double candidate, bool smallest) {
  if (!std::isfinite(candidate)) return;
  // The first finite candidate replaces the NaN start value through the isfinite test, as a
  // comparison with NaN would be false. Candidates 0.4, NaN and 0.2 leave 0.2 when the smallest is
  // wanted and 0.4 when the largest is.
  if (!std::isfinite(best) || (smallest ? candidate < best : candidate > best)) best = candidate;
}

}  // namespace

CDigitalMarkerOperation::CDigitalMarkerOperation(const IPlotDoc* doc) : m_pDoc(doc) {}

CDigitalMarkerOperation::~CDigitalMarkerOperation() = default;

// Null without a document or with another kind of display-type manager. The conversions then yield
// NaN, and the stepping methods turn that into false.
DigitalCurveMediator* CDigitalMarkerOperation::Mediator() const {
  auto* pDigiDispMgr =
      m_pDoc != nullptr
          ? dynamic_cast<const DigitalDisplayTypeManager*>(m_pDoc->GetDisplayTypeManager())
          : nullptr;
  if (!KX_ASSERT_TEXT(pDigiDispMgr,
                      "A marker step of a digital plot runs on a digital display-type manager"))
    return nullptr;
  return pDigiDispMgr->GetDigitalMediator();
}

double CDigitalMarkerOperation::ToNormalizedX(double x) const {
  DigitalCurveMediator* mediator = Mediator();
  const CartesianCurveGroup* group = mediator ? mediator->GetXAxisStackGroup() : nullptr;
  return group ? group->SIToNormalized(AXIS_X, x) : kNaN;
}

double CDigitalMarkerOperation::FromNormalizedX(double x) const {
  DigitalCurveMediator* mediator = Mediator();
  const CartesianCurveGroup* group = mediator ? mediator->GetXAxisStackGroup() : nullptr;
  return group ? group->NormalizedToSI(AXIS_X, x) : kNaN;
}

// An empty list stands for all curves only if allWhenEmpty is set. IDs without a drawing are
// dropped, so the callers can dereference each entry; without a document or curve manager the list
// is empty.
std::vector<const ICurveDrawing*> CDigitalMarkerOperation::Curves(const std::vector<long>& curveIDs,
                                                                  bool allWhenEmpty) const {
  std::vector<const ICurveDrawing*> out;
  const ICurveManager* curves = m_pDoc != nullptr ? m_pDoc->GetCurveManager() : nullptr;
  if (curves == nullptr) return out;
  std::vector<long> ids = curveIDs;
  if (ids.empty() && allWhenEmpty) curves->GetAllCurveSourceIDs(ids);
  for (long id : ids)
    if (const ICurveDrawing* curve = curves->FindCurveDrawing(curves->GetCurveDrawingID(id, 0)))
      out.push_back(curve);
  return out;
}

double CDigitalMarkerOperation::GetFirstTransitionX() const {
  double first = kNaN;
  for (const ICurveDrawing* curve : Curves({}, true)) {
    const std::vector<double> xs = ChangeTimes(*curve);
    // The X values ascend, so the front one is the curve's earliest, and curves without any X are
    // passed over.
    if (!xs.empty()) KeepBest(first, xs.front(), true);
  }
  // Converted once, after the curves have been compared in normalized X; NaN means that no curve
  // had a change time.
  return std::isfinite(first) ? FromNormalizedX(first) : kNaN;
}

double CDigitalMarkerOperation::GetLastTransitionX() const {
  double last = kNaN;
  for (const ICurveDrawing* curve : Curves({}, true)) {
    const std::vector<double> xs = ChangeTimes(*curve);
    // The counterpart of the first transition: the back value is the curve's latest, and the
    // largest over all curves wins.
    if (!xs.empty()) KeepBest(last, xs.back(), false);
  }
  return std::isfinite(last) ? FromNormalizedX(last) : kNaN;
}

bool CDigitalMarkerOperation::IsAtFirstTransition(double x) const {
  // Compared in SI values. Each call goes through all the curves again, since the first transition
  // is not stored.
  return core::IsZero(std::fabs(x - GetFirstTransitionX()));
}

bool CDigitalMarkerOperation::IsAtLastTransition(double x) const {
  return core::IsZero(std::fabs(x - GetLastTransitionX()));
}

// Steps to the nearest X after the marker on any curve, whether or not the value changes there.
// From 0.3, curves with X values 0.1, 0.5 and 0.2, 0.4 offer 0.5 and 0.4, and 0.4 wins. Without a
// later X, x is left unchanged and the result is false.
bool CDigitalMarkerOperation::GetNextDataPointX(double& x) const {
  const double wrtXNormVal = ToNormalizedX(x);
  if (!std::isfinite(wrtXNormVal)) return false;
  double best = kNaN;
  for (const ICurveDrawing* curve : Curves({}, true)) {
    const std::vector<double> xs = ChangeTimes(*curve);
    const long i = Find(xs, wrtXNormVal, DataUtil::kSearchNextGreater);
    if (i < 0) continue;
    const double curveNextXNormVal = xs[static_cast<std::size_t>(i)];
    KX_ASSERT_TEXT(curveNextXNormVal > wrtXNormVal,
                   "The next change of a curve lies after the marker's X");
    KeepBest(best, curveNextXNormVal, true);
  }
  if (!std::isfinite(best)) return false;
  x = FromNormalizedX(best);
  return true;
}

bool CDigitalMarkerOperation::GetPreviousDataPointX(double& x) const {
  const double wrtXNormVal = ToNormalizedX(x);
  if (!std::isfinite(wrtXNormVal)) return false;
  double best = kNaN;
  for (const ICurveDrawing* curve : Curves({}, true)) {
    const std::vector<double> xs = ChangeTimes(*curve);
    const long i = Find(xs, wrtXNormVal, DataUtil::kSearchPreviousSmaller);
    // Going back, the largest candidate is the nearest one: 0.1 and 0.2 before a marker at 0.3
    // give 0.2.
    if (i >= 0) KeepBest(best, xs[static_cast<std::size_t>(i)], false);
  }
  if (!std::isfinite(best)) return false;
  x = FromNormalizedX(best);
  return true;
}

// Needs the curve's row and a finite data range on its shown X axis; otherwise the result is NaN,
// which makes the two change searches give up.
double CDigitalMarkerOperation::GetMaxXNormVal(const ICurveDrawing& curve) const {
  DigitalCurveMediator* mediator = Mediator();
  const ICurveDataSource* source = curve.GetCurveDataSource();
  CartesianCurveGroup* pDwgGrp =
      mediator && source ? mediator->GetGroupForDataSource(*source, false) : nullptr;
  if (!KX_ASSERT_TEXT(pDwgGrp, "A curve a marker steps on has its row")) return kNaN;
  const CartesianAxisDetails* details = pDwgGrp->GetShownAxisDetails(AXIS_X);
  if (details == nullptr || !std::isfinite(details->m_dataMin) ||
      !std::isfinite(details->m_dataMax))
    return kNaN;
  // Both ends are measured because the range can reach below zero: normalized ends of -0.2 and 0.1
  // give 0.2.
  return std::fmax(std::fabs(pDwgGrp->AxisToNormalized(AXIS_X, details->m_dataMin)),
                   std::fabs(pDwgGrp->AxisToNormalized(AXIS_X, details->m_dataMax)));
}

// Looks for the next X at which the built value differs from the one before it. With X values 0,
// 0.25, 0.5, 0.75 and values 0, 0, 1, 1, a marker at 0 passes 0.25, where nothing changes, and
// gets 0.5; from 0.5 it gets 0.75, the last X.
double CDigitalMarkerOperation::FindNextChange(const ICurveDrawing& curve, double xNorm) const {
  const std::vector<double> xs = ChangeTimes(curve);
  const std::vector<double>* ys = BuiltValues(curve);
  // Values and X values are read with the same index, so their counts have to match.
  if (xs.empty() || ys == nullptr || ys->size() != xs.size()) return kNaN;
  const double maxXNormVal = std::fabs(xs.back());
  KX_ASSERT_TEXT(core::IsValid(maxXNormVal), "A curve's last change time is a number");
  // The equal match is tried first, because a marker standing on an X needs different treatment
  // from one between two of them.
  long d = Find(xs, xNorm, DataUtil::kSearchEqual);
  const bool exact = d >= 0;
  if (exact)
    KX_ASSERT_TEXT(core::NumbersEqualGivenMax2(xs[static_cast<std::size_t>(d)], xNorm, maxXNormVal),
                   "The change found at the marker's X is at that X");
  else
    d = Find(xs, xNorm, DataUtil::kSearchNextGreater);
  if (d < 0) return kNaN;
  const double foundXTransitionNormVal = xs[static_cast<std::size_t>(d)];
  KX_ASSERT_TEXT(foundXTransitionNormVal >= (xNorm - 1e-14 * maxXNormVal),
                 "The next change found lies at the marker's X or after it");
  const double m = GetMaxXNormVal(curve);
  if (!std::isfinite(m)) return kNaN;
  const std::vector<double>& y = *ys;
  const long last = static_cast<long>(xs.size()) - 1;
  // Reads the entry before i, so it may be called for i >= 1 only; the d > 0 tests in front of the
  // calls ensure that.
  auto differs = [&](long i) { return ValuesDiffer(y[i - 1], y[i], m); };
  // Standing on a change already: the search starts after it.
  if (exact && d > 0 && differs(d)) ++d;
  for (; d <= last; ++d) {
    // The last X ends the search as a stop of its own, even if the value does not change there.
    if (d == last) return xs[static_cast<std::size_t>(last)];
    if (d > 0 && differs(d)) return xs[static_cast<std::size_t>(d)];
  }
  // Reached only if the marker stands on a change at the last X, which moved d past the end.
  return kNaN;
}

// Mirrors FindNextChange towards smaller X. With X values 0, 0.25, 0.5, 0.75 and values 0, 0, 1,
// 1, a marker at 0.75 or at 0.6 gets 0.5, and one at 0.5 gets 0.
double CDigitalMarkerOperation::FindPreviousChange(const ICurveDrawing& curve, double xNorm) const {
  const std::vector<double> xs = ChangeTimes(curve);
  const std::vector<double>* ys = BuiltValues(curve);
  if (xs.empty() || ys == nullptr || ys->size() != xs.size()) return kNaN;
  const double maxXNormVal = std::fabs(xs.back());
  long d = Find(xs, xNorm, DataUtil::kSearchEqual);
  const bool exact = d >= 0;
  if (!exact) d = Find(xs, xNorm, DataUtil::kSearchPreviousSmaller);
  if (d < 0) return kNaN;
  KX_ASSERT_TEXT(xs[static_cast<std::size_t>(d)] <= (xNorm + 1e-14 * maxXNormVal),
                 "The previous change found lies at the marker's X or before it");
  const double m = GetMaxXNormVal(curve);
  if (!std::isfinite(m)) return kNaN;
  const std::vector<double>& y = *ys;
  auto differs = [&](long i) { return ValuesDiffer(y[i - 1], y[i], m); };
  // Standing on a change, the search begins one entry earlier, or it would return the marker's own
  // position. A marker between two X values skips this, because the entry before it is itself a
  // valid stop.
  if (exact && d > 0 && differs(d)) --d;
  for (; d >= 1; --d)
    if (differs(d)) return xs[static_cast<std::size_t>(d)];
  // With no earlier change left, the curve's first X is the stop.
  return xs.front();
}

bool CDigitalMarkerOperation::GetNextTransition(double& x,
                                                const std::vector<long>& curveIDs) const {
  return StepTransition(x, curveIDs, true);
}

bool CDigitalMarkerOperation::GetPreviousTransition(double& x,
                                                    const std::vector<long>& curveIDs) const {
  return StepTransition(x, curveIDs, false);
}

// Shared by both directions: x is the starting position and, on success, receives the new one; on
// failure it keeps its value. An empty selection is refused, so Curves is called without the
// fallback to all curves.
bool CDigitalMarkerOperation::StepTransition(double& x, const std::vector<long>& curveIDs,
                                             bool next) const {
  if (!KX_ASSERT_TEXT(curveIDs.size() > 0, "nSelectedCurve.size() > 0")) return false;
  const double wrtXNormVal = ToNormalizedX(x);
  if (!std::isfinite(wrtXNormVal)) return false;
  double best = kNaN;
  for (const ICurveDrawing* curve : Curves(curveIDs, false)) {
    // A record changes at every merged change time of its children.
    if (dynamic_cast<const DigitalRecordDrawing*>(curve) != nullptr) {
      const std::vector<double> xs = ChangeTimes(*curve);
      const long i = Find(xs, wrtXNormVal,
                          next ? DataUtil::kSearchNextGreater : DataUtil::kSearchPreviousSmaller);
      // The flag next also tells KeepBest what nearest means: the smallest candidate going
      // forward, the largest going back.
      if (i >= 0) KeepBest(best, xs[static_cast<std::size_t>(i)], next);
    } else {
      // Other curves need a change of value and not merely an X; a NaN from either search is
      // ignored by KeepBest.
      KeepBest(best,
               next ? FindNextChange(*curve, wrtXNormVal) : FindPreviousChange(*curve, wrtXNormVal),
               next);
    }
  }
  if (!std::isfinite(best)) return false;
  x = FromNormalizedX(best);
  return true;
}

// Centres a window on the marker, as wide as the distance between the neighbouring changes. For a
// marker at 0.5 and one curve with 0.2, 0.4, 0.7 the neighbours are 0.4 and 0.7, so the width is
// 0.3 and the window runs from 0.35 to 0.65 in normalized X.
bool CDigitalMarkerOperation::GetTransitionWindow(double x, const std::vector<long>& curveIDs,
                                                  double& left, double& right) const {
  const double p = ToNormalizedX(x);
  if (!std::isfinite(p)) return false;
  double q = kNaN;
  double r = kNaN;
  for (const ICurveDrawing* curve : Curves(curveIDs, true)) {
    const std::vector<double> xs = ChangeTimes(*curve);
    if (xs.empty()) continue;
    const long before = Find(xs, p, DataUtil::kSearchPreviousSmaller);
    const long after = Find(xs, p, DataUtil::kSearchNextGreater);
    // Before a curve's first X or after its last, the marker's own position serves as the missing
    // neighbour. At 0.1, with 0.2 as the first X, b is 0.1 and a is 0.2.
    const double b = before >= 0 ? xs[static_cast<std::size_t>(before)] : std::fmin(p, xs.front());
    const double a = after >= 0 ? xs[static_cast<std::size_t>(after)] : std::fmax(p, xs.back());
    // Both are maxima, as the marker's drawing has always taken them.
    KeepBest(q, b, false);
    KeepBest(r, a, false);
  }
  if (!std::isfinite(q) || !std::isfinite(r)) return false;
  const double w = r - q;
  // No width remains if, for instance, the only X is the marker's own; left and right are then not
  // written.
  if (core::IsZero(w)) return false;
  left = FromNormalizedX(p - w / 2);
  right = FromNormalizedX(p + w / 2);
  return true;
}
