/*
 * Decides how much of a curve reaches the drawing: the run as it is, a whole-curve interpolation,
 * or a reduction to buckets. FindVisibleSamples can narrow the input to the samples around the
 * visible window, and StartJoining can put a joiner into the context, after which Reduce gives its
 * runs to that instead of reducing them one by one. Results handed over here leave through
 * CurveBuildCurveBuilder. When either of the first two answers false, the shortcut does not apply;
 * it does not signal an error.
 */
#include "engine/CurveBuildDataReducer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildCurveBuilder.h"
#include "engine/CurveBuildRunJoiner.h"
#include "engine/DataReductionResult.h"
#include "engine/PlotDataReducer.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/InterpolateWithPeaks.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {

// Without a drawing, a document or a display type manager the curve counts as not reducible.
bool IsReducible(const CurveBuildContext& ctx) {
  IPlotDoc* doc = ctx.m_callback != nullptr ? ctx.m_callback->GetPlotDoc() : nullptr;
  const IDisplayTypeManager* manager = doc != nullptr ? doc->GetDisplayTypeManager() : nullptr;
  return manager != nullptr && manager->IsCurveReducible(ctx.m_source.GetID());
}

// A curve without a render attribute counts as not continuous.
bool IsContinuous(const CurveBuildContext& ctx) {
  IPlotDoc* doc = ctx.m_callback != nullptr ? ctx.m_callback->GetPlotDoc() : nullptr;
  if (doc == nullptr) return false;
  const CurveRenderAttribute* cra = nullptr;
  return doc->GetDocAttribServer().GetAttrib(&cra, ctx.m_source.GetID()) && cra != nullptr &&
         cra->GetTraceType() == TRACE_CONTINUOUS;
}

// The whole-curve interpolation; false when the stage must go on to bucket reduction.
bool InterpolateWholeCurve(CurveBuildContext& ctx, int screenWidth, const std::vector<double>& x,
                           const std::vector<double>& y) {
  const DataReductionConfig& cfg = ctx.m_reduction;
  // One output step per pixel: a visible range of 0 to 1 on 2000 pixels gives 0.0005. A width of 0
  // yields infinity or NaN, which the next test refuses.
  const double step = (cfg.m_visibleXMax - cfg.m_visibleXMin) / screenWidth;
  // A step that is not positive and finite cannot thin anything.
  if (!(step > 0 && std::isfinite(step))) return false;
  const CharColumn* flags = ctx.m_source.GetInterpolationColumn();
  if (flags == nullptr) return false;
  // flagValues refers into the column, so the scope has to stay alive until the interpolation is
  // done.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*flags, ctx.m_monitor);
  const std::vector<char>& flagValues = flags->GetValues();
  if (flagValues.empty()) return false;
  std::vector<double> outX, outY;
  ICurveDrawing::ReducedIndexMap map;
  ctx.Tick();
  core::interpolate_with_peaks(x, y, flagValues, cfg.m_visibleXMin, cfg.m_visibleXMax, step, outX,
                               outY, map);
  ctx.Tick();
  // With no points, size() - 1 would wrap round to a huge index.
  if (!outX.empty()) {
    CurveBuildCurveBuilder::AddReducedSegment(ctx, map, 0, outX.size() - 1, outX, outY);
  }
  // True even when no points came out: nothing is drawn then, and bucket reduction does not
  // follow.
  return true;
}

// Whole-curve interpolation applies to the curve (when its run spans it all).
bool InterpolatesWholeCurve(const CurveBuildContext& ctx) {
  if (!ctx.m_reductionOption.m_interpolateWholeCurve || !IsContinuous(ctx)) return false;
  const CharColumn* flags = ctx.m_source.GetInterpolationColumn();
  if (flags == nullptr) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*flags, ctx.m_monitor);
  return !flags->GetValues().empty();
}

}  // namespace

bool CurveBuildDataReducer::StartJoining(CurveBuildContext& ctx, CurveBuildRunJoiner& joiner,
                                         std::size_t points) {
  const DataReductionConfig& cfg = ctx.m_reduction;
  if (!cfg.m_enabled || ctx.m_callback == nullptr) return false;
  const int width = PlotDataReducer::GetScreenWidth(PlotDataReducer::kCurveBuildDataReducerChannel);
  // A negative width is raised to 0 first, since the cast would turn it into a huge count. An
  // interpolated curve must stay out of joining, because Reduce asks for the joiner before it
  // considers interpolation.
  if (points <= static_cast<std::size_t>(std::max(width, 0)) || InterpolatesWholeCurve(ctx))
    return false;
  // A visible rectangle that gives no buckets leaves each run to the reducer, which refuses it.
  const bool reducible = IsReducible(ctx);
  const double buckets = PlotDataReducer::BucketCount(cfg, width, reducible);
  if (!(cfg.m_visibleXMax > cfg.m_visibleXMin && cfg.m_visibleYMax > cfg.m_visibleYMin &&
        buckets >= 1 && std::isfinite(buckets)))
    return false;
  // The context only borrows the joiner, which must outlive the runs still to come.
  joiner.Start(cfg, buckets, reducible);
  ctx.m_joiner = &joiner;
  return true;
}

void CurveBuildDataReducer::Reduce(CurveBuildContext& ctx, long offset, std::size_t first,
                                   std::size_t last, std::vector<double>& x,
                                   std::vector<double>& y) {
  const DataReductionConfig& cfg = ctx.m_reduction;
  if (!cfg.m_enabled) {
    CurveBuildCurveBuilder::AddSegment(ctx, offset, first, last, x, y);
    return;
  }
  if (ctx.m_joiner != nullptr) {
    ctx.m_joiner->Add(ctx, offset, first, last, x, y);
    return;
  }
  const int width = PlotDataReducer::GetScreenWidth(PlotDataReducer::kCurveBuildDataReducerChannel);
  // The threshold looks at the length of the whole vector, not of first..last.
  const std::size_t length = x.size();
  const bool reduce = length > static_cast<std::size_t>(std::max(width, 0));
  const bool reducible = IsReducible(ctx);
  // Only a run that fills its vector and starts at offset 0 qualifies, because x, y and the flag
  // column are handed over without any shift between them.
  if (ctx.m_reductionOption.m_interpolateWholeCurve && offset == 0 && first == 0 &&
      last + 1 == length && IsContinuous(ctx)) {
    if (!KX_ASSERT(ctx.m_callback != nullptr && "a build has a drawing to receive it")) return;
    if (InterpolateWholeCurve(ctx, width, x, y)) return;
  }
  if (reduce) {
    // Declared outside the inner test so that a local result lives until its segments are handed
    // over.
    std::unique_ptr<DataReductionResult> own;
    DataReductionResult* result = ctx.m_reductionScratch;
    if (result == nullptr) {
      own = std::make_unique<DataReductionResult>();
      result = own.get();
    }
    ctx.Tick();
    const bool reduced =
        PlotDataReducer::Reduce(*result, offset, cfg, x, y, first, last, reducible);
    ctx.Tick();
    if (reduced) {
      const std::size_t segments = result->startIdxOfSegs.size();
      KX_ASSERT(segments == result->reducedToOrigIdxMaps.size() &&
                "one index map per reduced segment");
      const std::size_t n = result->m_x.size();
      if (n > 0) {
        for (std::size_t i = 0; i < segments && i < result->reducedToOrigIdxMaps.size(); ++i) {
          const std::size_t segFirst = result->startIdxOfSegs[i];
          // A segment ends just before the next one starts: starts 0 and 40 with 100 points give 0
          // to 39 and 40 to 99.
          const std::size_t segLast = i + 1 < segments ? result->startIdxOfSegs[i + 1] - 1 : n - 1;
          CurveBuildCurveBuilder::AddReducedSegment(ctx, result->reducedToOrigIdxMaps[i], segFirst,
                                                    segLast, result->m_x, result->m_y);
        }
        if (segments >= 2) CurveBuildCurveBuilder::SetSecondaryFlag(ctx, true);
      }
      return;
    }
    // Control goes on to AddSegment below, so a refused reduction costs speed but loses no points.
    KX_FAIL("the run could not be reduced: it is drawn whole");
  }
  CurveBuildCurveBuilder::AddSegment(ctx, offset, first, last, x, y);
}

bool CurveBuildDataReducer::FindVisibleSamples(const CurveBuildContext& ctx,
                                               const DoubleColumn& xColumn, bool plainX,
                                               std::size_t& first, std::size_t& last) {
  const DataReductionConfig& visible = ctx.m_reduction;
  const CurveBuildNormalizationConfig& n = ctx.m_normalization;
  if (ctx.m_boundsOnly || ctx.m_callback == nullptr || !plainX || !visible.m_enabled ||
      !n.m_enabled)
    return false;
  // With a transform or a non-linear X scale, the linear way back from the window to the column
  // would not hold.
  if (ctx.m_screenTransform.m_transformType != TRANSFORM_NONE ||
      ctx.m_scaling.m_xType != CurveBuildScalingConfig::kLinear)
    return false;
  const CharColumn* flags = ctx.m_source.GetInterpolationColumn();
  if (flags != nullptr && flags->GetCount() != 0) return false;
  // The visible window back in the X column's values: normalised, then display units, then SI.
  const double span = n.m_xMax - n.m_xMin;
  if (!std::isfinite(span) || !(span > 0)) return false;
  // The visible limits are fractions of the normalised span: with an X range of 2 to 12, 0.25 and
  // 0.5 become 4.5 and 7.
  double lo = n.m_xMin + span * visible.m_visibleXMin;
  double hi = n.m_xMin + span * visible.m_visibleXMax;
  if (ctx.m_units.m_convertUnits) {
    lo = Units::ConvertToSI(lo, ctx.m_units.m_xUnit);
    hi = Units::ConvertToSI(hi, ctx.m_units.m_xUnit);
    // A conversion that reverses the order would otherwise leave an inverted window, which the
    // check below refuses.
    if (hi < lo) std::swap(lo, hi);
  }
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo <= hi)) return false;
  // A curve no longer than the screen is wide is built whole: it is not built again when the
  // view changes.
  const std::vector<double>& x = xColumn.GetValues();
  const int screenWidth = PlotUtils::GetScreenWidthInPixels();
  if (x.size() <= static_cast<std::size_t>(std::max(screenWidth, 0)) || !xColumn.IsAscending())
    return false;
  const auto from = std::lower_bound(x.begin(), x.end(), lo);
  const auto to = std::upper_bound(from, x.end(), hi);
  // One sample beyond each edge is kept, so that the line runs on to the border of the window. For
  // x = 0, 1, 2 and so on with a window of 4.5 to 7, the searches stop at 5 and 8, giving samples
  // 4 to 8.
  first = from == x.begin() ? 0 : static_cast<std::size_t>(from - x.begin()) - 1;
  // The size test above has ruled out an empty column, so size() - 1 cannot wrap.
  last = to == x.end() ? x.size() - 1 : static_cast<std::size_t>(to - x.begin());
  return true;
}
