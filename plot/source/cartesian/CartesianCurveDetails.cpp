/*
 * Gives a curve's entry in a group its copying rules: a copy points to the same drawing but gets
 * an aggregate of its own, so changing one entry's aggregate leaves the other's alone.
 */
#include "cartesian/CartesianCurveDetails.h"

namespace {
std::unique_ptr<CartesianCurveAggregate> CopyOf(const std::unique_ptr<CartesianCurveAggregate>& p) {
  // An entry copied before synchronisation keeps a null aggregate.
  return p ? std::make_unique<CartesianCurveAggregate>(*p) : nullptr;
}
}  // namespace

CartesianCurveDetails::CartesianCurveDetails(ICurveDrawing* curve, CartesianAxisType yAxis)
    : m_pCurve(curve), m_yAxis(yAxis == AXIS_X ? AXIS_Y1 : yAxis) {}

CartesianCurveDetails::CartesianCurveDetails(const CartesianCurveDetails& other)
    : m_pCurve(other.m_pCurve),
      m_yAxis(other.m_yAxis),
      m_pDerivedData(CopyOf(other.m_pDerivedData)) {}

CartesianCurveDetails& CartesianCurveDetails::operator=(const CartesianCurveDetails& other) {
  if (this != &other) {
    m_pCurve = other.m_pCurve;
    m_yAxis = other.m_yAxis;
    m_pDerivedData = CopyOf(other.m_pDerivedData);
  }
  return *this;
}

CartesianCurveDetails::~CartesianCurveDetails() = default;
