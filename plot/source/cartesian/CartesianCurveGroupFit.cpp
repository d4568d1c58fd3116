// The best vertical fit of a Cartesian curve group: the Y camera fitted to the visible data and
// a nice display factor per curve, and dropping those factors again.
#include <cfloat>
#include <cmath>
#include <list>
#include <map>
#include <vector>

#include "cartesian/CartesianCurveGroup.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/ISelectionManager.h"
#include "plot/LineAxisRenderAttribute.h"

namespace {

bool IsOne(double factor) { return core::IsEqual(factor, 1.0, 1e-14, 1e-14); }

// Extents of curves on different axes are compared with one camera, so lo and hi are fractions of
// the axis span from m_dataMinUN to m_dataMaxUN, measured without the curve's own factor.
struct Extent {
  CartesianAxisType axis;
  double lo;
  double hi;
};

// The largest of 1, 2, 2.5, 5 times a power of ten for which the scaled extent [c, d] stays
// inside [a, b]; the first factor that does not fit ends the search.
double NiceFactor(double a, double b, double c, double d) {
  // Starts at 1, so a curve is never shrunk: if even its own extent does not fit, 1 comes back.
  // With [a, b] = [0, 10] and [c, d] = [0, 3], the factors 1, 2 and 2.5 give upper ends 3, 6 and
  // 7.5, then 5 gives 15 and the result is 2.5. The negated test also ends the search on a NaN.
  double factor = 1.0;
  for (double decade = 1.0; decade <= DBL_MAX / 10; decade *= 10) {
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
      const double f = m * decade;
      if (!(a <= c * f && b >= d * f)) return factor;
      factor = f;
    }
  }
  return factor;
}

}  // namespace

void CartesianCurveGroup::BestVerticalFit(int /*unused*/) {
  IPlotSubViewRenderController* controller = GetSubViewRenderController();
  if (controller == nullptr) return;
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  const ISelectionManager* selection = m_pDoc != nullptr ? &m_pDoc->GetSelectionManager() : nullptr;
  std::list<const IPlotDrawing*> selected;
  // Without a document or with an empty selection, every shown curve takes part in the fit.
  const bool onlySelected = selection != nullptr && selection->GetCurrentSelection(selected) > 0;

  CartesianBestVerticalFitCtxt& scaling = m_data.GetVisualScaling();
  CurvesByAxis marked;
  std::vector<std::pair<ICurveDrawing*, Extent>> extents;  // in drawing id order
  double overallMin = DBL_MAX, overallMax = -DBL_MAX;
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
    const auto type = static_cast<CartesianAxisType>(axis);
    const LineAxisRenderAttribute* attr = GetAxisAttribute(type);
    const CartesianAxisDetails* det = m_data.GetAxisDetails(type);
    if (attr == nullptr || det == nullptr || attr->GetAxisScale() == AXIS_LOGARTHMIC) continue;
    if (!std::isfinite(det->m_dataMin) || !std::isfinite(det->m_dataMax)) continue;
    const double min = det->m_dataMinUN, max = det->m_dataMaxUN;
    std::vector<const ICurveDrawing*> shown;
    m_data.GetCurvesShown(type, shown);
    for (const ICurveDrawing* c : shown) {
      auto* curve = const_cast<ICurveDrawing*>(c);
      const double factor = scaling.GetScale(curve->GetDrawingID());
      // Noted before the selection test, because ClearScales below also drops the factors of
      // unselected curves and their points must then be rebuilt.
      if (!IsOne(factor)) marked[axis].push_back(curve);
      if (onlySelected && !selection->IsDrawingSelected(*curve)) continue;
      double lo = DBL_MAX, hi = -DBL_MAX;
      for (unsigned seg = 0; seg < curve->GetNumSegments(); ++seg) {
        const CurveSegmentRenderData* data = nullptr;
        if (!curve->GetSegmentRenderData(data, seg) || data == nullptr) continue;
        for (std::size_t i = 0; i < data->m_xVec.size() && i < data->m_yVec.size(); ++i) {
          const double nx = data->m_xVec[i], ny = data->m_yVec[i];
          // Only samples inside the visible X range count; the negated form also rejects a NaN x.
          if (!(nx >= x0 && nx <= x1) || !std::isfinite(ny)) continue;
          lo = std::fmin(lo, ny);
          hi = std::fmax(hi, ny);
        }
      }
      // The limits are still inverted when the curve has no usable sample in view, so it does not
      // influence the fit.
      if (lo > hi) continue;
      // The factor multiplies axis values, not fractions, so the fraction is turned into a value,
      // divided and turned back. On an axis from -10 to 10 with factor 2, lo = 0.8 is the value 6,
      // without the factor 3, which is the fraction 0.65.
      if (!core::IsZero(max - min)) {
        // Measured without the factor the curve was built with.
        lo = ((min + (max - min) * lo) / factor - min) / (max - min);
        hi = ((min + (max - min) * hi) / factor - min) / (max - min);
      } else {
        KX_ASSERT(!"!core::IsZero(yAxDet.m_dataMaxUN - yAxDet.m_dataMinUN)");
      }
      extents.emplace_back(curve, Extent{type, lo, hi});
      overallMin = std::fmin(overallMin, lo);
      overallMax = std::fmax(overallMax, hi);
    }
  }
  // Must follow the loop above, which still needs the old factors to undo them.
  scaling.ClearScales();
  if (extents.empty()) {
    // The cleared factors are still in the built points: rebuild them unscaled, or tags,
    // tables and the legend would read scaled values as data.
    bool any = false;
    for (const auto& [axis, list] : marked) any = any || !list.empty();
    if (any) RebuildCurves(marked);
    return;
  }
  double newMin = overallMin, newMax = overallMax;
  AxisDisplayPolicy::Ver6RecomputeAxisLimits(newMin, newMax, nullptr, false);
  float ny0 = static_cast<float>(newMin), ny1 = static_cast<float>(newMax);
  bool restricted = false;
  DataUtil::EnsureMinimumRange(restricted, ny0, ny1);
  // Only the Y range changes; X and Z go back as they were read.
  controller->SetCurrentCameraSettings(x0, x1, ny0, ny1, z0, z1, false);

  for (const auto& [curve, extent] : extents) {
    const CartesianAxisDetails* det = m_data.GetAxisDetails(extent.axis);
    if (det == nullptr) {
      KX_FAIL("A contributing curve's axis has details");
      continue;
    }
    const double min = det->m_dataMinUN, max = det->m_dataMaxUN;
    if (core::IsZero(max - min)) {
      KX_ASSERT(!"!core::IsZero(yAxDet.m_dataMaxUN - yAxDet.m_dataMinUN)");
      continue;
    }
    // NiceFactor scales about the value zero, so both the window and the extent have to be axis
    // values rather than fractions.
    auto toAxis = [&](double n) { return min + (max - min) * n; };
    const double factor =
        NiceFactor(toAxis(ny0), toAxis(ny1), toAxis(extent.lo), toAxis(extent.hi));
    // Nothing is stored for a factor of one. A curve that had another factor before is already in
    // marked and so is still rebuilt.
    if (IsOne(factor)) continue;
    scaling.SetScale(curve->GetDrawingID(), factor);
    std::list<ICurveDrawing*>& list = marked[extent.axis];
    // A curve that already carried a factor was listed in the first loop and must not be listed
    // twice.
    if (std::find(list.begin(), list.end(), curve) == list.end()) list.push_back(curve);
  }
  RebuildCurves(marked);
}

// Collects the scaled curves before clearing, since afterwards nothing tells which built points
// still contain a factor. The camera keeps its current Y range.
void CartesianCurveGroup::ResetVisualScaling() {
  CartesianBestVerticalFitCtxt& scaling = m_data.GetVisualScaling();
  CurvesByAxis marked;
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
    std::vector<const ICurveDrawing*> shown;
    m_data.GetCurvesShown(static_cast<CartesianAxisType>(axis), shown);
    for (const ICurveDrawing* c : shown)
      if (!IsOne(scaling.GetScale(c->GetDrawingID())))
        marked[axis].push_back(const_cast<ICurveDrawing*>(c));
  }
  scaling.ClearScales();
  RebuildCurves(marked);
}
