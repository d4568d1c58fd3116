#pragma once
// Everything a Cartesian curve group knows about one axis: its name and units, the data range
// of its curves, the nice range, tick spacing and label format, the logarithmic ends and which
// curves it shows. Every value is held in the data unit m_dataFut. A value type; the curve
// sets hold drawings the record does not own.
#include <set>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisType.h"
#include "plot/ENumberFormat.h"
#include "plot/PlotApi.h"

class ICurveDrawing;

class PLOT_API CartesianAxisDetails {
 public:
  CartesianAxisDetails();

  // Converts the ten stored values from the current data unit to `unit` through SI, each only
  // when it is finite (the tick spacing like an end value, not as a difference), then takes
  // `unit` as the data unit.
  void ChangeDataUnit(Units::FullUnitType unit);

  CartesianAxisType m_axisType;
  AString m_name;
  Units::FullUnitType m_dataFut;
  // The current axis range: the merged data range while curves are merged, the nice range
  // once the axis is scaled.
  double m_dataMinUN;
  double m_dataMaxUN;
  // The merged data range of the curves shown; never replaced by the nice range.
  double m_dataMin;
  double m_dataMax;
  // For logarithmic ends; NaN without positive data.
  double m_smallestPositive;
  Units::FullUnitType m_niceFut;
  ENumberFormat m_niceFormat;
  int m_fieldWidth;
  int m_fieldPrecision;
  double m_niceMin;
  double m_niceMax;
  double m_tickSpacing;
  // Whole decades.
  double m_logMin;
  double m_logMax;
  // False when the logarithmic ends fell back to 0.1 .. 1 for want of positive data.
  bool m_logRangeValid;
  // True when the host set the range (m_dataMinUN .. m_dataMaxUN): it is drawn as given, with
  // nice ticks inside it.
  bool m_hostRange;
  // Curves on this axis whose data suit the axis settings, and those whose data do not.
  std::set<const ICurveDrawing*> m_curvesShown;
  std::set<const ICurveDrawing*> m_curvesNotShown;
};
