/*
 * Finishes a digital row from its converted x and y lists: a bounds query widens the context's
 * limits by them, while a build rescales them in place and sends them on as one run.
 */
#include "digital/DigitalCurveBuildNormalizer.h"

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildScreenTransformer.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"

void DigitalCurveBuildNormalizer::Normalize(CurveBuildContext& ctx, std::vector<double>& xVals,
                                            std::vector<double>& yVals) {
  if (ctx.m_boundsOnly) {
    // Leaves the context's bounds untouched; size() - 1 would wrap on an empty list.
    if (xVals.empty() || yVals.empty()) return;
    double xMin = 0, xMinPositive = 0, xMax = 0, yMin = 0, yMinPositive = 0, yMax = 0;
    DataUtil::GetMinMaxRange(xVals, 0, xVals.size() - 1, xMin, xMinPositive, xMax);
    DataUtil::GetMinMaxRange(yVals, 0, yVals.size() - 1, yMin, yMinPositive, yMax);
    ctx.WidenBounds(xMin, xMinPositive, xMax, yMin, yMinPositive, yMax);
    return;
  }
  if (!KX_ASSERT(xVals.size() == yVals.size())) return;
  if (xVals.empty()) return;
  const std::size_t last = xVals.size() - 1;
  const CurveBuildNormalizationConfig& n = ctx.m_normalization;
  if (n.m_enabled) {
    // Takes a width, not a maximum: limits 2 and 10 go in as 2 and 8.
    DataUtil::NormalizeRange(xVals, 0, last, n.m_xMin, n.m_xMax - n.m_xMin);
    DataUtil::NormalizeRange(yVals, 0, last, n.m_yMin, n.m_yMax - n.m_yMin);
  }
  CurveBuildScreenTransformer::Transform(ctx, 0, 0, last, xVals, yVals);
}
