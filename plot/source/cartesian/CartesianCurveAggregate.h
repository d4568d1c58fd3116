#pragma once
// The data bounds of one curve as the curve builder measured them, in the X and Y units named
// in the record (NaN where the curve has none), and the Y axis the curve is drawn against.
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class LineAxisRenderAttribute;

class PLOT_API CartesianCurveAggregate {
 public:
  CartesianCurveAggregate();

  // Whether the curve suits its axes: all four X and Y ends finite and, on a logarithmic X or
  // Y axis, ends that show a logarithmic curve.
  bool IsValid(const LineAxisRenderAttribute& xAxis, const LineAxisRenderAttribute& yAxis) const;

  CartesianAxisType m_yAxis;
  Units::FullUnitType m_xUnit;
  Units::FullUnitType m_yUnit;
  double m_xMin;
  double m_xMax;
  double m_xSmallestPositive;
  double m_yMin;
  double m_yMax;
  double m_ySmallestPositive;
};
