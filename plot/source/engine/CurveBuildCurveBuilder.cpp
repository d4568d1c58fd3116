/*
 * Forwards build results to the drawing held by the context, going through Callback, which reports
 * a missing one. Nothing is kept here, so the drawing receives the results in the order the stages
 * deliver them.
 */
#include "engine/CurveBuildCurveBuilder.h"

#include "engine/CurveBuildContext.h"
#include "kxcore/diag/Assert.h"

namespace {

ICurveDrawing* Callback(CurveBuildContext& ctx) {
  // The pointer is returned even when null; the callers test it again, so a result without a
  // drawing is reported and then dropped.
  ICurveDrawing* callback = ctx.m_callback;
  KX_ASSERT(callback != nullptr && "a build has a drawing to receive it");
  return callback;
}

}  // namespace

void CurveBuildCurveBuilder::AddSegment(CurveBuildContext& ctx, long offset, std::size_t first,
                                        std::size_t last, const std::vector<double>& x,
                                        const std::vector<double>& y) {
  if (ICurveDrawing* c = Callback(ctx)) {
    // Both ends are inclusive and narrowed to unsigned, so they must fit that type.
    c->AddSegment(&ctx, offset, static_cast<unsigned>(first), static_cast<unsigned>(last), x, y);
  }
}

void CurveBuildCurveBuilder::AddReducedSegment(CurveBuildContext& ctx,
                                               const ICurveDrawing::ReducedIndexMap& indexMap,
                                               std::size_t first, std::size_t last,
                                               const std::vector<double>& x,
                                               const std::vector<double>& y) {
  if (ICurveDrawing* c = Callback(ctx)) {
    // The segments of one reduction share x and y; first and last pick out the piece that indexMap
    // belongs to.
    c->AddReducedSegment(&ctx, indexMap, static_cast<unsigned>(first), static_cast<unsigned>(last),
                         x, y);
  }
}

void CurveBuildCurveBuilder::SetSecondaryFlag(CurveBuildContext& ctx, bool flag) {
  if (ICurveDrawing* c = Callback(ctx)) c->SetSecondaryFlag(flag);
}

void CurveBuildCurveBuilder::AddRegionData(CurveBuildContext& ctx,
                                           const std::vector<RegionParam>& records) {
  // The records go over in one call, without an index range; an empty vector is passed on too.
  if (ICurveDrawing* c = Callback(ctx)) c->AddRegionData(&ctx, records);
}

void CurveBuildCurveBuilder::AddCircleData(CurveBuildContext& ctx,
                                           const std::vector<CircleParam>& records) {
  if (ICurveDrawing* c = Callback(ctx)) c->AddCircleData(&ctx, records);
}

void CurveBuildCurveBuilder::AddArcData(CurveBuildContext& ctx,
                                        const std::vector<ArcParam>& records) {
  if (ICurveDrawing* c = Callback(ctx)) c->AddArcData(&ctx, records);
}
