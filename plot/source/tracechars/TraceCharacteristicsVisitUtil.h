#pragma once
// What the display-type visitors of trace characteristics share: the trace's x unit, a curve's
// Y axis, the units an axis record shows, the kinds' unit answers that both unit visitors give
// alike, and the x ranges over columns and of a Cartesian x axis.
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisType.h"

class CartesianDisplayTypeManager;
class CDataTableDisplayTypeManager;
class ICartesianCurveGroup;
class ICurveMediator;
class IPlotDoc;
class PolarDisplayTypeManager;

namespace TraceCharacteristicsVisitUtil {

// The unit of the x column the owner keeps for the curve's trace; false (reported) when the
// curve has no trace or the trace no column.
bool GetTraceXUnit(const IPlotDoc& doc, long curveID, Units::FullUnitType& unit);
// The Y axis of the curve's Cartesian attribute; 1 without one.
int GetCurveYAxisIndex(const IPlotDoc& doc, long curveID);
// The unit the axis shows (its nice unit once scaled, else its data unit); false (reported)
// when the group has no record of that axis.
bool GetAxisUnit(const ICartesianCurveGroup& group, CartesianAxisType axis,
                 Units::FullUnitType& unit);

// The Cartesian curve group of the mediator that shows the curve; null when none does.
const ICartesianCurveGroup* FindCurveGroupOf(const ICurveMediator* mediator, long curveID);

// The answers both unit visitors give for these kinds.
void GetDataTableUnits(CDataTableDisplayTypeManager& manager, long curveID, Units::FullUnitType& x,
                       Units::FullUnitType& y);
void GetPolarUnits(PolarDisplayTypeManager& manager, long curveID, Units::FullUnitType& x,
                   Units::FullUnitType& y);
void GetCartesianUnits(const IPlotDoc& doc, const ICartesianCurveGroup* group, long curveID,
                       Units::FullUnitType& x, Units::FullUnitType& y);

// From (largest double, its negative), lowered and raised by every x value of the traces' own
// x columns (each trace once, in id order) or of the curves' x columns.
void GetRangeOverTraceXColumns(const IPlotDoc& doc, double& min, double& max);
void GetRangeOverCurveXColumns(const IPlotDoc& doc, double& min, double& max);
// The x axis's stored range, with an automatic end taken from the axis record, in SI units;
// (min, max) untouched when the axis or its settings are missing (reported).
void GetXAxisRange(const ICartesianCurveGroup& group, double& min, double& max);

}  // namespace TraceCharacteristicsVisitUtil
