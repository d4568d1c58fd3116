/*
 * Rescales samples s to e of both vectors in place by the configured data ranges, if that is
 * enabled, and passes the same run to the screen transform either way.
 */
#include "engine/CurveBuildNormalizer.h"

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildScreenTransformer.h"
#include "engine/DataUtil.h"

void CurveBuildNormalizer::Normalize(CurveBuildContext& ctx, long offset, std::size_t s,
                                     std::size_t e, std::vector<double>& x,
                                     std::vector<double>& y) {
  const CurveBuildNormalizationConfig& n = ctx.m_normalization;
  if (n.m_enabled) {
    DataUtil::NormalizeRangeBetween(x, s, e, n.m_xMin, n.m_xMax);
    DataUtil::NormalizeRangeBetween(y, s, e, n.m_yMin, n.m_yMax);
  }
  CurveBuildScreenTransformer::Transform(ctx, offset, s, e, x, y);
}
