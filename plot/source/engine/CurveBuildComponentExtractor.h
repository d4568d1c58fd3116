#pragma once
// The first stages of a sampled curve build: the plotted component of each axis over one run
// of defined input, SI values converted to the display units, infinities clamped.
#include <cstddef>
#include <vector>

#include "engine/BaseCurveBuilder.h"
#include "kxcore/numeric/AComplex.h"
#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API CurveBuildComponentExtractor {
 public:
  // The component of x[first..last] or y[first..last] (whichever column the source names) into
  // `out`, whose storage is reused. Exactly one of yReal and yComplex is given. Answers true
  // when it saw that every value it wrote is finite (false: some is not, or it did not look).
  static bool Extract(const BaseCurveBuilder::ComponentSource& source,
                      const std::vector<double>& xColumn, const std::vector<double>* yReal,
                      const std::vector<AComplex<double>>* yComplex, std::size_t first,
                      std::size_t last, std::vector<double>& out);
  // From SI to the display units of the context, when it converts units.
  static void ConvertUnits(const CurveBuildContext& ctx, std::vector<double>& x,
                           std::vector<double>& y);
  // Infinities become the signed clamp value on each clamped axis.
  static void Clamp(const CurveBuildContext& ctx, std::vector<double>& x, std::vector<double>& y);
};
