#pragma once
// The state of one curve build or bounds query: the source, the drawing that receives the
// result (null when only bounds are collected), copies of the builder's configuration, the
// bounds found so far and the run vectors the stages work on in place.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/BaseCurveBuilder.h"
#include "plot/PlotApi.h"

class CurveBuildRunJoiner;
class CurveProbe;
class DataReductionResult;
class ICurveDataSource;
class ICurveDrawing;
class IProgressMonitor;

class PLOT_API CurveBuildContext {
 public:
  // Tells the drawing (when there is one) that the curve is no longer split by reduction.
  CurveBuildContext(const ICurveDataSource& source, bool boundsOnly, ICurveDrawing* callback,
                    CurveProbe* probe, IProgressMonitor* monitor);
  CurveBuildContext(const CurveBuildContext&) = delete;
  CurveBuildContext& operator=(const CurveBuildContext&) = delete;

  // Widens the bounds by the finite values of x[s..e] and y[s..e].
  void CollectBounds(const std::vector<double>& x, const std::vector<double>& y, std::size_t s,
                     std::size_t e);
  // Widens the bounds by those of a run already measured (NaN minimum: the axis had no finite
  // value; NaN smallest positive: no positive one).
  void WidenBounds(double xMin, double xMinPositive, double xMax, double yMin, double yMinPositive,
                   double yMax);
  void Tick() const;
  // The bounds found so far, in GetMinMax's order.
  BaseCurveBuilder::Bounds GetBounds() const {
    return {m_xMin, m_xMinPositive, m_xMax, m_yMin, m_yMinPositive, m_yMax};
  }

  const ICurveDataSource& m_source;
  bool m_boundsOnly;
  ICurveDrawing* m_callback;
  CurveProbe* m_probe;
  CurveBuildScalingConfig m_scaling;
  CurveBuildClampConfig m_clamp;
  CurveBuildNormalizationConfig m_normalization;
  DataReductionConfig m_reduction;
  ScreenTransformConfig m_screenTransform;
  BaseCurveBuilder::UnitSettings m_units;
  CurveBuildReductionOption m_reductionOption;
  bool m_boundsFound = false;
  double m_xMinPositive = std::nan("");
  double m_yMinPositive = std::nan("");
  double m_xMin = std::numeric_limits<double>::max();
  double m_xMax = -std::numeric_limits<double>::max();
  double m_yMin = std::numeric_limits<double>::max();
  double m_yMax = -std::numeric_limits<double>::max();
  IProgressMonitor* m_monitor;
  // The reducer's output, kept by the builder between builds (null: the stage makes its own).
  DataReductionResult* m_reductionScratch = nullptr;
  // Set while a long curve is reduced across its runs (null: each run on its own).
  CurveBuildRunJoiner* m_joiner = nullptr;
};
