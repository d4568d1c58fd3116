#pragma once
// The entry of one curve in a Cartesian curve group: the curve drawing (not owned), its Y axis
// and the aggregate of its data, which synchronisation creates. Copies copy the aggregate.
#include <memory>

#include "cartesian/CartesianCurveAggregate.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class ICurveDrawing;

class PLOT_API CartesianCurveDetails {
 public:
  // An axis of 0 (none given) is AXIS_Y1.
  explicit CartesianCurveDetails(ICurveDrawing* curve = nullptr, CartesianAxisType yAxis = AXIS_Y1);
  CartesianCurveDetails(const CartesianCurveDetails& other);
  CartesianCurveDetails& operator=(const CartesianCurveDetails& other);
  CartesianCurveDetails(CartesianCurveDetails&&) noexcept = default;
  CartesianCurveDetails& operator=(CartesianCurveDetails&&) noexcept = default;
  ~CartesianCurveDetails();

  ICurveDrawing* m_pCurve;
  CartesianAxisType m_yAxis;
  // Null until synchronisation has run.
  std::unique_ptr<CartesianCurveAggregate> m_pDerivedData;
};
