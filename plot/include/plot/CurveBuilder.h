#pragma once
// Runs the curve build pipeline over one curve data source: real and complex Y columns take the
// sampled path (runs of defined values, components, units, clamping, scaling, normalisation,
// screen transforms, reduction); circle, arc and region columns go to the drawing as records.
// The same pipeline answers bounds queries. The run vectors are kept between builds.
#include <memory>
#include <vector>

#include "plot/BaseCurveBuilder.h"
#include "plot/PlotApi.h"

class CurveBuildContext;
class DataReductionResult;

class PLOT_API CurveBuilder : public BaseCurveBuilder {
 public:
  CurveBuilder();
  ~CurveBuilder() override;
  CurveBuilder(const CurveBuilder&) = delete;
  CurveBuilder& operator=(const CurveBuilder&) = delete;

  bool VisitDoubleMatrixColumn(const DoubleMatrixColumn& col) override;
  bool VisitTextMatrixColumn(const TextMatrixColumn& col) override;
  bool VisitTextColumn(const TextColumn& col) override;
  bool VisitRegionColumn(const RegionColumn& col) override;
  bool VisitArcColumn(const ArcColumn& col) override;
  bool VisitCircleColumn(const CircleColumn& col) override;
  bool VisitComplexColumn(const ComplexColumn& col) override;
  bool VisitDoubleColumn(const DoubleColumn& col) override;
  bool VisitOtherColumn(const Column& col) override;

  bool Build(ICurveDrawing& drawing, CurveProbe* probe, IProgressMonitor* monitor) override;
  bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMinPositive, double& xMax,
                 double& yMin, double& yMinPositive, double& yMax,
                 IProgressMonitor* monitor) override;
  bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax, double& yMin,
                 double& yMax, IProgressMonitor* monitor) override;

 private:
  // Loads the source's X and Y columns for the visit of the Y column.
  bool LoadAndVisit();
  template <class YValues>
  bool RunSampledPath(const YValues& yValues);
  template <class Records, class Normalize, class Hand>
  bool RunGeometricPath(const Records& records, Normalize normalize, Hand hand);

  std::unique_ptr<CurveBuildContext> m_context;
  std::vector<double> m_x;
  std::vector<double> m_y;
  std::unique_ptr<DataReductionResult> m_reductionScratch;
};
