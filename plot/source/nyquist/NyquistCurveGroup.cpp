/*
 * Extends the value pairs of the Cartesian curve group to real part, imaginary part, angle and
 * magnitude, and adapts the axes and a new grid to the complex plane. The overrides that fetch
 * values let the base fill in the pair, then pass it to AppendToPair, which works out the other
 * two through AppendAngleAndMagnitude. Curve points, sweep values and snapped values then go
 * through SharePartUnit; it must come second, because it finds the magnitude at index 3. The
 * screen read-out skips that step, so its values keep the units of their axes.
 */
#include "nyquist/NyquistCurveGroup.h"

#include <cfloat>
#include <cmath>

#include "engine/BaseCurveBuilder.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Units.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotType.h"

namespace {

constexpr double kRadiansToDegrees = 57.295779513082;
// The widened end lies this share of the span beyond the origin.
constexpr double kOriginMargin = 0.05;

// Called in the constructor's initializer list before the base exists, so it works from the `doc`
// argument alone and not from any member.
long NyquistSubViewID(IPlotDoc* doc) {
  return doc != nullptr ? doc->GetDataModel().GetSubViewID(kPTNyquistPlot, id::invalidID)
                        : id::invalidID;
}

}  // namespace

NyquistCurveGroup::NyquistCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                     IViewSubViewProvider* subViewOwner)
    : CartesianCurveGroup(manager, doc, subViewOwner, NyquistSubViewID(doc), 0, AString()) {
  BaseCurveBuilder* pBuilder = &GetCurveBuilder();
  KX_ASSERT_TEXT(pBuilder != nullptr, "pBuilder");
  // Plot x is the real part of the Y column, plot y its imaginary part.
  pBuilder->SetComponentSources({.m_component = 0, .m_column = 1},
                                {.m_component = 1, .m_column = 1});
}

NyquistCurveGroup::~NyquistCurveGroup() = default;

void NyquistCurveGroup::AdjustAxisRange(double& currentMin, double& currentMax) {
  // The span is taken before either end moves. A range of 10 to 30 has span 20 and becomes -1 to
  // 30; -30 to -10 becomes -30 to 1. A range that touches or crosses 0 stays as it is, and a
  // single positive value, with span 0, gets 0 as its lower end.
  const double span = currentMax - currentMin;
  if (currentMin > 0) currentMin = -kOriginMargin * span;
  if (currentMax < 0) currentMax = kOriginMargin * span;
}

void NyquistCurveGroup::AdjustAxisDetails(CartesianAxisDetails& details) {
  details.m_name = details.m_axisType == AXIS_X ? L"Re" : L"Im";
}

void NyquistCurveGroup::OnGridSourceCreated(CartesianGridDataSource*,
                                            CartesianGridDescAttribute* attribute, IPlotDoc*,
                                            bool created) {
  // A description that existed before keeps its flags; clearing them here would switch off lines
  // that had been turned on since.
  if (!created || attribute == nullptr) return;
  attribute->SetShowXMinor(false);
  attribute->SetShowYMinor(false);
  attribute->SetShowXMajor(false);
  attribute->SetShowYMajor(false);
}

void NyquistCurveGroup::AppendAngleAndMagnitude(std::vector<Value>& values, double x, double y,
                                                Units::FullUnitType unit) {
  const double mag = DataUtil::Magnitude(x, y);
  // The absolute x gives an angle of 0 to 90 degrees, which the signs of x and y then place in the
  // right quadrant. The test on the magnitude keeps the origin from dividing by zero and gives it
  // angle 0.
  const double a =
      std::fabs(mag) < DBL_MIN ? 0.0 : std::acos(std::fabs(x) / mag) * kRadiansToDegrees;
  // For (-1, -1) the base angle is 45 and the result 180 + 45 = 225; for (0, -2) it is 90 and the
  // result 270. The first quadrant needs no branch.
  double angle = a;
  if (x < 0 && y >= 0)
    angle = 180.0 - a;
  else if (x < 0 && y < 0)
    angle = 180.0 + a;
  else if (x >= 0 && y < 0)
    angle = 360.0 - a;
  values.emplace_back(angle, Units::knone);
  values.emplace_back(mag, unit);
}

void NyquistCurveGroup::AppendToPair(std::vector<Value>& values) {
  // Also makes a repeated call harmless: once the list holds four values, it is left alone.
  if (values.size() != 2) return;
  // The magnitude of a value is in the value's unit, which both parts show.
  const Units::FullUnitType unit = Units::ConvertToUnitType(values[0].GetUnits()) ==
                                           Units::ConvertToUnitType(values[1].GetUnits())
                                       ? values[1].GetUnits()
                                       : Units::knone;
  // Both parts are passed as plain doubles, so the appends may reallocate the vector without
  // touching them.
  AppendAngleAndMagnitude(values, values[0].GetValue(), values[1].GetValue(), unit);
}

void NyquistCurveGroup::SharePartUnit(std::vector<Value>& values) {
  if (values.size() < 2) return;
  const Units::FullUnitType re = values[0].GetUnits();
  // Parts of unlike kinds have no common unit to show, so they keep their own.
  if (Units::ConvertToUnitType(re) != Units::ConvertToUnitType(values[1].GetUnits())) return;
  // Each axis picks its own prefix for its span; one value's parts and its magnitude are read
  // side by side (a marker's row, its export's columns), so they take the real part's.
  values[1].SetExplicitUnits(re);
  // Index 2 is skipped because the angle has no unit. A bare pair is accepted too and only has its
  // imaginary part changed.
  if (values.size() >= 4) values[3].SetExplicitUnits(re);
}

Units::FullUnitType NyquistCurveGroup::CurveOwnXUnit(const ICurveDataSource& source) const {
  return source.GetYUnits();
}

bool NyquistCurveGroup::GetPlotCoordinateText(std::vector<AString>& out, int x, int y,
                                              const IPlotRefreshContext& view, bool) const {
  std::vector<Value> values;
  // This reaches the override below, so four values arrive here. On failure nothing has been added
  // to `out`.
  if (!GetPlotCoordinateByScreen(values, x, y, view)) return false;
  // The parts and the magnitude name their unit, as a marker's row does: the read-out's panes
  // are named "Re" and "Im" alone, without the axes' units.
  for (const Value& v : values) out.push_back(PlotUtils::ReadoutValueText(v, GetPlotDoc(), true));
  return true;
}

bool NyquistCurveGroup::GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                                  const IPlotRefreshContext& view) const {
  if (!CartesianCurveGroup::GetPlotCoordinateByScreen(out, x, y, view)) return false;
  AppendToPair(out);
  return true;
}

bool NyquistCurveGroup::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                           unsigned& component, long drawingID) const {
  if (!CartesianCurveGroup::GetCurveDataPoints(points, component, drawingID)) return false;
  // A point (3, 4) leaves the loop as (3, 4, 53.13, 5).
  for (std::vector<Value>& point : points) {
    AppendToPair(point);
    SharePartUnit(point);
  }
  return true;
}

bool NyquistCurveGroup::GetCurveValuesAtSweepIndex(std::vector<Value>& out, int index,
                                                   long drawingID) const {
  if (!CartesianCurveGroup::GetCurveValuesAtSweepIndex(out, index, drawingID)) return false;
  AppendToPair(out);
  SharePartUnit(out);
  return true;
}

bool NyquistCurveGroup::GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                                  long drawingID,
                                                  const IPlotRefreshContext& view) const {
  if (values.size() < 2) return false;
  // Values from this group carry angle and magnitude as well; only the two plot coordinates go to
  // the base.
  const std::vector<Value> pair(values.begin(), values.begin() + 2);
  return CartesianCurveGroup::GetScreenCoordinateByPlot(x, y, pair, drawingID, view);
}

int NyquistCurveGroup::GetCoordinateNames(std::vector<AString>& out) const {
  out = {L"Re", L"Im", L"Ang", L"Mag"};
  return static_cast<int>(out.size());
}

int NyquistCurveGroup::GetCoordinateIndicesForCurve(std::vector<int>& out, long) const {
  std::vector<AString> names;
  // Taking the count from the names keeps indices and names in step if a coordinate is added.
  const int n = GetCoordinateNames(names);
  out.clear();
  for (int i = 0; i < n; ++i) out.push_back(i);
  return n;
}

CPlotSnappedData NyquistCurveGroup::Snap(int x, int y, IPlotRefreshContext& context) {
  CPlotSnappedData snapped = CartesianCurveGroup::Snap(x, y, context);
  // A snap result without values passes through both calls unchanged.
  AppendToPair(snapped.m_values);
  SharePartUnit(snapped.m_values);
  return snapped;
}
