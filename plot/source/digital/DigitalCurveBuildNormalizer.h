#pragma once
// The last digital step before the curve build pipeline's own stages: a bounds query measures
// the converted step sequence; a build normalises it and hands it on whole (digital rows are
// not split at undefined values) to the screen-transform stage, reduction and the drawing.
#include <vector>

#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API DigitalCurveBuildNormalizer {
 public:
  static void Normalize(CurveBuildContext& ctx, std::vector<double>& xVals,
                        std::vector<double>& yVals);
};
