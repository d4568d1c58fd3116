#pragma once
// Runs the curve build pipeline over one curve data source: real and complex Y columns take the
// sampled path (runs of defined values, components, units, clamping, scaling, normalisation,
// screen transforms, reduction); circle, arc and region columns go to the drawing as records.
// The same pipeline answers bounds queries. The run vectors are kept between builds.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/BaseCurveBuilder.h"
#include "kxcore/numeric/AComplex.h"
#include "plot/PlotApi.h"

class CurveBuildContext;
class CurveBuildRunJoiner;
class DataReductionResult;

class PLOT_API CurveBuilder : public BaseCurveBuilder {
 public:
  CurveBuilder();
  ~CurveBuilder() override;
  CurveBuilder(const CurveBuilder&) = delete;
  CurveBuilder& operator=(const CurveBuilder&) = delete;

  // The integer, character, enum and complex matrix kinds are left to the base to refuse.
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
  // Samples first..last of a run through extraction, units, clamping and the later stages.
  void RunPiece(const std::vector<double>& xValues, const std::vector<double>* yReal,
                const std::vector<AComplex<double>>* yComplex, std::size_t first, std::size_t last);
  // Bounds read straight from the columns, value by value, without copying them; false (and
  // nothing collected) when a component needs its neighbours (the continuous angle) or runs are
  // not split, which the copying path handles.
  // The plain piece (the values as they are, linear axes, normalised, no display factor) read
  // once from the columns into the build's vectors already normalised; false (nothing handed
  // on) when the piece is not plain or holds a value that is not finite, which the stages
  // one by one handle.
  bool RunPlainPiece(const std::vector<double>& xValues, const std::vector<double>& yValues,
                     std::size_t first, std::size_t last);
  template <class YValues>
  bool CollectBoundsInPlace(const DoubleColumn& xColumn, const YValues& yValues);
  template <class Records, class Normalize, class Hand>
  bool RunGeometricPath(const Records& records, Normalize normalize, Hand hand);

  std::unique_ptr<CurveBuildContext> m_context;
  std::vector<double> m_x;
  std::vector<double> m_y;
  std::unique_ptr<DataReductionResult> m_reductionScratch;
  std::unique_ptr<CurveBuildRunJoiner> m_joiner;
  // The most samples a long reduced curve is built from at once.
  static constexpr std::size_t kPiecePoints = 1 << 15;
};
