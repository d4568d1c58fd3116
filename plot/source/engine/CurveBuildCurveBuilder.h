#pragma once
// Hands the results of a build to the curve drawing's callbacks; a build without a drawing to
// receive them is reported.
#include <cstddef>
#include <vector>

#include "plot/ICurveDrawing.h"
#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API CurveBuildCurveBuilder {
 public:
  static void AddSegment(CurveBuildContext& ctx, long offset, std::size_t first, std::size_t last,
                         const std::vector<double>& x, const std::vector<double>& y);
  static void AddReducedSegment(CurveBuildContext& ctx,
                                const ICurveDrawing::ReducedIndexMap& indexMap, std::size_t first,
                                std::size_t last, const std::vector<double>& x,
                                const std::vector<double>& y);
  static void SetSecondaryFlag(CurveBuildContext& ctx, bool flag);
  static void AddRegionData(CurveBuildContext& ctx, const std::vector<RegionParam>& records);
  static void AddCircleData(CurveBuildContext& ctx, const std::vector<CircleParam>& records);
  static void AddArcData(CurveBuildContext& ctx, const std::vector<ArcParam>& records);
};
