/*
 * Applies the group's display factor to linear Y values, turns logarithmic coordinates into
 * fractions of their axis range, and passes the result to the normaliser. The vectors are changed
 * in place and keep their indices, so one offset serves every run cut from them. A run may go on
 * whole, in several parts or not at all.
 */
#include "engine/CurveBuildScaler.h"

#include <cmath>

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildNormalizer.h"
#include "engine/DataUtil.h"
#include "engine/ICurveVisualYScalingContext.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"

namespace {

// A NaN end fails these comparisons, so such a range is refused too.
bool LogRangeUsable(double min, double max) { return min < max && max > 0 && min > 0; }

}  // namespace

double CurveBuildScaler::GetYMultiplier(const CurveBuildContext& ctx) {
  if (ctx.m_callback == nullptr) return 1.0;
  const auto* group = dynamic_cast<const ICartesianCurveGroup*>(ctx.m_callback->GetCurveGroup());
  if (group == nullptr) return 1.0;
  // The group's Y-scale service: the display factor a best vertical fit gave the curve.
  const ICurveVisualYScalingContext* service = group->GetVisualYScalingContext();
  if (service == nullptr) return 1.0;
  return service->GetScale(ctx.m_callback->GetDrawingID());
}

void CurveBuildScaler::Scale(CurveBuildContext& ctx, long offset, std::size_t s, std::size_t e,
                             std::vector<double>& x, std::vector<double>& y) {
  if (!KX_ASSERT(x.size() == y.size() && "X and Y of a run have the same length")) return;
  if (!KX_ASSERT(s <= e && e < x.size() && "the run lies inside its vectors")) return;
  const CurveBuildScalingConfig& cfg = ctx.m_scaling;
  const bool xLog = cfg.m_xType == CurveBuildScalingConfig::kLogarithmic;
  const bool yLog = cfg.m_yType == CurveBuildScalingConfig::kLogarithmic;
  if (!yLog) {
    const double factor = GetYMultiplier(ctx);
    // CurveBuilder::RunPlainPiece makes the same test before it bypasses this function, so the two
    // tolerances must change together.
    if (std::fabs(factor - 1.0) > 1e-14 * std::max(1.0, std::fabs(factor))) {
      for (std::size_t i = s; i <= e; ++i) y[i] *= factor;
    }
  }
  if (!xLog && !yLog) {
    CurveBuildNormalizer::Normalize(ctx, offset, s, e, x, y);
    return;
  }
  // A log axis divides by its minimum: the range must be positive, increasing and finite.
  if (xLog && !KX_ASSERT(LogRangeUsable(cfg.m_xMin, cfg.m_xMax) && "usable log X range")) return;
  if (yLog && !KX_ASSERT(LogRangeUsable(cfg.m_yMin, cfg.m_yMax) && "usable log Y range")) return;
  // Ends hundreds of decades apart (1e-300 .. 1e300) have no finite ratio.
  const double xSpan = xLog ? DataUtil::DecadesBetween(cfg.m_xMin, cfg.m_xMax) : 1.0;
  const double ySpan = yLog ? DataUtil::DecadesBetween(cfg.m_yMin, cfg.m_yMax) : 1.0;
  // Holds for original values only: one equal to the axis minimum maps to 0 and would fail
  // afterwards, so each sample is tested before it is mapped.
  auto positive = [&](std::size_t i) { return (!xLog || x[i] > 0) && (!yLog || y[i] > 0); };
  auto map = [&](std::size_t i) {
    // On an axis from 1 to 1000, the value 10 becomes 1/3; one below the minimum becomes negative
    // and is not clipped.
    if (xLog) x[i] = x[i] > 0 ? DataUtil::DecadesBetween(cfg.m_xMin, x[i]) / xSpan : std::nan("");
    if (yLog) y[i] = y[i] > 0 ? DataUtil::DecadesBetween(cfg.m_yMin, y[i]) / ySpan : std::nan("");
  };
  if (!ctx.m_clamp.m_split) {
    for (std::size_t i = s; i <= e; ++i) map(i);
    CurveBuildNormalizer::Normalize(ctx, offset, s, e, x, y);
    return;
  }
  std::size_t i = s;
  // With a log Y axis, Y values 5, -1, 7 give two runs, samples 0 to 0 and 2 to 2.
  while (i <= e) {
    while (i <= e && !positive(i)) ++i;
    if (i > e) break;
    const std::size_t subFirst = i;
    while (i <= e && positive(i)) map(i++);
    CurveBuildNormalizer::Normalize(ctx, offset, subFirst, i - 1, x, y);
  }
}
