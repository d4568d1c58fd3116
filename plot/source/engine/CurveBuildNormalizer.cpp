#include "engine/CurveBuildNormalizer.h"

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildScreenTransformer.h"
#include "engine/DataUtil.h"

void CurveBuildNormalizer::Normalize(CurveBuildContext& ctx, long offset, std::size_t s,
                                     std::size_t e, std::vector<double>& x,
                                     std::vector<double>& y) {
  const CurveBuildNormalizationConfig& n = ctx.m_normalization;
  if (n.m_enabled) {
    DataUtil::NormalizeRange(x, s, e, n.m_xMin, n.m_xMax - n.m_xMin);
    DataUtil::NormalizeRange(y, s, e, n.m_yMin, n.m_yMax - n.m_yMin);
  }
  CurveBuildScreenTransformer::Transform(ctx, offset, s, e, x, y);
}
