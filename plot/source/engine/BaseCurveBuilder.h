#pragma once
// The configuration of a curve build that a curve group sets from its axes: which component
// of which column each axis plots, display units, clamping of infinities, log scaling,
// normalisation, polar screen transforms and data reduction. Derived builders run the
// pipeline; this base refuses every column kind.
#include <array>
#include <limits>
#include <set>

#include "engine/CurveBuildClampConfig.h"
#include "engine/CurveBuildNormalizationConfig.h"
#include "engine/CurveBuildReductionOption.h"
#include "engine/CurveBuildScalingConfig.h"
#include "engine/DataReductionConfig.h"
#include "engine/ScreenTransformConfig.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/Column.h"
#include "plot/PlotApi.h"

class CurveProbe;
class ICurveDataSource;
class ICurveDrawing;
class IProgressMonitor;
class IViewSubViewProvider;

class PLOT_API BaseCurveBuilder : public Column::Visitor {
 public:
  // The plotted component (0 real, 1 imaginary, 2 magnitude, 3 phase, 4 continuous angle,
  // 5 dB) of the X column (0) or the Y column (1).
  struct ComponentSource {
    int m_component = 0;
    int m_column = 0;
  };
  // The six bounds GetMinMax answers, in its order: the X minimum, smallest positive value and
  // maximum, then the Y ones.
  using Bounds = std::array<double, 6>;
  struct UnitSettings {
    bool m_convertUnits = false;
    Units::FullUnitType m_xUnit = Units::knone;
    Units::FullUnitType m_yUnit = Units::knone;
  };

  BaseCurveBuilder();

  bool VisitEnumColumn(const EnumColumn& col) override;
  bool VisitCharColumn(const CharColumn& col) override;
  bool VisitIntColumn(const IntColumn& col) override;
  bool VisitComplexMatrixColumn(const ComplexMatrixColumn& col) override;
  bool VisitDoubleMatrixColumn(const DoubleMatrixColumn& col) override;
  bool VisitTextMatrixColumn(const TextMatrixColumn& col) override;
  bool VisitTextColumn(const TextColumn& col) override;
  bool VisitRegionColumn(const RegionColumn& col) override;
  bool VisitArcColumn(const ArcColumn& col) override;
  bool VisitCircleColumn(const CircleColumn& col) override;
  bool VisitComplexColumn(const ComplexColumn& col) override;
  bool VisitDoubleColumn(const DoubleColumn& col) override;
  bool VisitOtherColumn(const Column& col) override;
  ~BaseCurveBuilder() override;

  // The axis arguments are true for Y, false for X.
  virtual void SetComponentSources(const ComponentSource& x, const ComponentSource& y);
  virtual void ClearColumnKinds();
  virtual void AddDefaultColumnKinds();
  virtual void AddColumnKind(int kind);
  // Whether the kind of the source's Y column is accepted.
  virtual bool AcceptsSource(const ICurveDataSource& source) const;
  virtual void ResetScaling(bool yAxis);
  // The range must hold a populated log curve (reported otherwise; stored all the same).
  virtual void SetLogScaling(bool yAxis, double min, double max);
  // The value is stored when on, else the largest double.
  virtual void SetClamp(bool yAxis, bool on, double value);
  virtual void ResetNormalization();
  virtual void SetNormalization(bool yAxis, double min, double max);
  virtual bool GetConvertUnits() const;
  virtual void SetConvertUnits(bool convert);
  virtual void SetXUnit(Units::FullUnitType unit);
  virtual void SetYUnit(Units::FullUnitType unit);
  virtual Units::FullUnitType GetXUnit() const;
  virtual Units::FullUnitType GetYUnit() const;
  virtual void ResetScreenTransform();
  virtual void SetPolarTransform(double maxMag);
  // The minimum must be below the maximum (reported otherwise; stored all the same).
  virtual void SetPolarSliceTransform(double minMag, double maxMag);
  virtual void ClearDataReduction();
  virtual void SetupDataReduction(IViewSubViewProvider& provider, long subViewID);
  virtual void WholeCurveInterpolationOn();
  virtual void WholeCurveInterpolationOff();
  virtual bool Query() const;
  // Builds the drawing's curve from its data source; false when nothing could be built.
  virtual bool Build(ICurveDrawing& drawing, CurveProbe* probe, IProgressMonitor* monitor) = 0;
  // The bounds of the source's defined, finite points; the smallest positive values are NaN
  // where there is none. False, outputs untouched, when the source has no such point.
  virtual bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMinPositive,
                         double& xMax, double& yMin, double& yMinPositive, double& yMax,
                         IProgressMonitor* monitor);
  virtual bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax, double& yMin,
                         double& yMax, IProgressMonitor* monitor) = 0;

  // Whether data splits into runs of defined values (contour groups and the data table clear it).
  void SetOptionFlag(bool split) { m_clamp.m_split = split; }
  // Whether digital rows keep only the samples where their value changes (on unless cleared,
  // as the data table does); configuring data reduction keeps it.
  void SetDigitalChangesOnly(bool on) { m_reduction.m_digital = on; }

  const ComponentSource& GetXSource() const { return m_xSource; }
  const ComponentSource& GetYSource() const { return m_ySource; }
  const UnitSettings& GetUnitSettings() const { return m_units; }
  const CurveBuildScalingConfig& GetScalingConfig() const { return m_scaling; }
  const CurveBuildClampConfig& GetClampConfig() const { return m_clamp; }
  const DataReductionConfig& GetDataReductionConfig() const { return m_reduction; }
  const CurveBuildReductionOption& GetReductionOption() const { return m_reductionOption; }
  const CurveBuildNormalizationConfig& GetNormalizationConfig() const { return m_normalization; }
  const ScreenTransformConfig& GetScreenTransformConfig() const { return m_screenTransform; }
  const std::set<int>& GetColumnKinds() const { return m_columnKinds; }

 protected:
  ComponentSource m_xSource{0, 0};
  ComponentSource m_ySource{0, 1};
  UnitSettings m_units;
  CurveBuildScalingConfig m_scaling;
  CurveBuildClampConfig m_clamp;
  DataReductionConfig m_reduction;
  CurveBuildReductionOption m_reductionOption;
  CurveBuildNormalizationConfig m_normalization;
  ScreenTransformConfig m_screenTransform;
  std::set<int> m_columnKinds{1, 2};
};
