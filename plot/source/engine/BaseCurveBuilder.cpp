/*
 * Stores the settings a curve build reads and supplies refusing defaults for the column visits.
 * Setters write into separate config members, which derived builders read when they run Build.
 * Values persist between calls until reset or overwritten, so a builder reused for another curve
 * keeps the earlier scaling, clamp, units and transform. Scaling, clamp and normalisation setters
 * take a yAxis flag and leave the other axis's bounds alone.
 */
#include "engine/BaseCurveBuilder.h"

#include <cmath>

#include "kxcore/diag/Assert.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/ICurveDataSource.h"

namespace {

// The result of the failure report doubles as the visit's answer, so a refused column is both
// reported and answered in one expression.
bool Refuse() { return KX_FAIL("this builder does not build columns of this kind"); }

}  // namespace

BaseCurveBuilder::BaseCurveBuilder() = default;
BaseCurveBuilder::~BaseCurveBuilder() = default;

// Every column kind with a visit of its own, as (visit, column class) in the visitor's order: a
// builder overrides the visits of the kinds it builds, and this base refuses the rest.
#define PLOT_CURVE_BUILDER_COLUMN_VISITS(X)        \
  X(VisitEnumColumn, EnumColumn)                   \
  X(VisitCharColumn, CharColumn)                   \
  X(VisitIntColumn, IntColumn)                     \
  X(VisitComplexMatrixColumn, ComplexMatrixColumn) \
  X(VisitDoubleMatrixColumn, DoubleMatrixColumn)   \
  X(VisitTextMatrixColumn, TextMatrixColumn)       \
  X(VisitTextColumn, TextColumn)                   \
  X(VisitRegionColumn, RegionColumn)               \
  X(VisitArcColumn, ArcColumn)                     \
  X(VisitCircleColumn, CircleColumn)               \
  X(VisitComplexColumn, ComplexColumn)             \
  X(VisitDoubleColumn, DoubleColumn)
// Each row of the list expands to one member definition; the first gives VisitEnumColumn(const
// EnumColumn&) returning Refuse(). A new row also needs its declaration in the class.
#define PLOT_CURVE_BUILDER_REFUSE_VISIT(Visit, Kind) \
  bool BaseCurveBuilder::Visit(const Kind&) { return Refuse(); }
PLOT_CURVE_BUILDER_COLUMN_VISITS(PLOT_CURVE_BUILDER_REFUSE_VISIT)
#undef PLOT_CURVE_BUILDER_REFUSE_VISIT
#undef PLOT_CURVE_BUILDER_COLUMN_VISITS
bool BaseCurveBuilder::VisitOtherColumn(const Column&) { return Refuse(); }

void BaseCurveBuilder::SetComponentSources(const ComponentSource& x, const ComponentSource& y) {
  m_xSource = x;
  m_ySource = y;
}

// With the set empty, AcceptsSource turns down every source until a kind is added again.
void BaseCurveBuilder::ClearColumnKinds() { m_columnKinds.clear(); }

// Adds to the set without clearing it: after AddColumnKind(7) the result is {1, 2, 7}. Call
// ClearColumnKinds first to get the defaults alone.
void BaseCurveBuilder::AddDefaultColumnKinds() { m_columnKinds.insert({1, 2}); }

void BaseCurveBuilder::AddColumnKind(int kind) { m_columnKinds.insert(kind); }

// Only the Y column decides; a source without one is turned down, and the X column's kind is not
// checked.
bool BaseCurveBuilder::AcceptsSource(const ICurveDataSource& source) const {
  const Column* y = source.GetYColumn();
  return y != nullptr && m_columnKinds.count(static_cast<int>(y->GetParameterType())) != 0;
}

void BaseCurveBuilder::ResetScaling(bool yAxis) {
  if (yAxis) {
    m_scaling.m_yType = CurveBuildScalingConfig::kLinear;
    m_scaling.m_yMin = 0.0;
    m_scaling.m_yMax = 1.0;
  } else {
    m_scaling.m_xType = CurveBuildScalingConfig::kLinear;
    m_scaling.m_xMin = 0.0;
    m_scaling.m_xMax = 1.0;
  }
}

// Each conditional selects the member itself, so it can be assigned to: SetLogScaling(true, 1,
// 1000) sets the Y type, a Y minimum of 1 and a Y maximum of 1000, leaving X as it was.
void BaseCurveBuilder::SetLogScaling(bool yAxis, double min, double max) {
  KX_ASSERT(AxisDisplayPolicy::WillEndValuesResultInPopulatedLogCurve(min, max));
  // Log values are divided by the minimum: a minimum that is not positive maps nothing.
  KX_ASSERT(min > 0 && "a log axis starts above zero");
  (yAxis ? m_scaling.m_yType : m_scaling.m_xType) = CurveBuildScalingConfig::kLogarithmic;
  (yAxis ? m_scaling.m_yMin : m_scaling.m_xMin) = min;
  (yAxis ? m_scaling.m_yMax : m_scaling.m_xMax) = max;
}

// Fields are written singly because m_clamp also holds the split flag, which must survive a clamp
// change.
void BaseCurveBuilder::SetClamp(bool yAxis, bool on, double value) {
  (yAxis ? m_clamp.m_clampY : m_clamp.m_clampX) = on;
  (yAxis ? m_clamp.m_yClampValue : m_clamp.m_xClampValue) =
      on ? value : std::numeric_limits<double>::max();
}

void BaseCurveBuilder::ResetNormalization() { m_normalization = CurveBuildNormalizationConfig(); }

// The enabled flag is shared by both axes, so setting one axis also switches normalisation on with
// whatever bounds the other holds.
void BaseCurveBuilder::SetNormalization(bool yAxis, double min, double max) {
  m_normalization.m_enabled = true;
  (yAxis ? m_normalization.m_yMin : m_normalization.m_xMin) = min;
  (yAxis ? m_normalization.m_yMax : m_normalization.m_xMax) = max;
}

bool BaseCurveBuilder::GetConvertUnits() const { return m_units.m_convertUnits; }
void BaseCurveBuilder::SetConvertUnits(bool convert) { m_units.m_convertUnits = convert; }
void BaseCurveBuilder::SetXUnit(Units::FullUnitType unit) { m_units.m_xUnit = unit; }
void BaseCurveBuilder::SetYUnit(Units::FullUnitType unit) { m_units.m_yUnit = unit; }
Units::FullUnitType BaseCurveBuilder::GetXUnit() const { return m_units.m_xUnit; }
Units::FullUnitType BaseCurveBuilder::GetYUnit() const { return m_units.m_yUnit; }

void BaseCurveBuilder::ResetScreenTransform() { m_screenTransform = ScreenTransformConfig(); }

// Resetting the minimum drops one left by a slice: a slice of 2 to 5 followed by a maximum of 8
// gives 0 to 8.
void BaseCurveBuilder::SetPolarTransform(double maxMag) {
  m_screenTransform.m_transformType = TRANSFORM_POLAR;
  m_screenTransform.m_minMag = 0.0;
  m_screenTransform.m_maxMag = maxMag;
}

void BaseCurveBuilder::SetPolarSliceTransform(double minMag, double maxMag) {
  KX_ASSERT(minMag < maxMag && "slice minimum below its maximum");
  m_screenTransform.m_transformType = TRANSFORM_POLARSLICE;
  m_screenTransform.m_minMag = minMag;
  m_screenTransform.m_maxMag = maxMag;
}

void BaseCurveBuilder::ClearDataReduction() { m_reduction.Clear(); }

void BaseCurveBuilder::SetupDataReduction(IViewSubViewProvider& provider, long subViewID) {
  ClearDataReduction();
  m_reduction.Compute(provider, subViewID);
}

// This option lives outside m_reduction, so ClearDataReduction and SetupDataReduction leave it as
// set.
void BaseCurveBuilder::WholeCurveInterpolationOn() {
  m_reductionOption.m_interpolateWholeCurve = true;
}

void BaseCurveBuilder::WholeCurveInterpolationOff() {
  m_reductionOption.m_interpolateWholeCurve = false;
}

bool BaseCurveBuilder::Query() const { return false; }

// Fallback for builders that override only the shorter overload: it reports the gap, sets both
// smallest positive values to NaN and takes the other four bounds from that overload.
bool BaseCurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin, double& xMinPositive,
                                 double& xMax, double& yMin, double& yMinPositive, double& yMax,
                                 IProgressMonitor* monitor) {
  KX_FAIL("this builder collects no smallest positive values");
  xMinPositive = yMinPositive = std::nan("");
  return GetMinMax(source, xMin, xMax, yMin, yMax, monitor);
}
