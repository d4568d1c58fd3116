#pragma once
// A Cartesian curve group's half of a two-phase synchronisation: the axis details filled from
// its curves (with a flag per axis telling which were filled) and the aggregate of each curve
// by drawing id. A value type; filling it changes nothing in the group.
#include <array>
#include <map>

#include "cartesian/CartesianCurveAggregate.h"
#include "plot/CartesianAxisDetails.h"

class CartesianGroupSyncData {
 public:
  static constexpr int kNumAxes = 5;

  std::array<bool, kNumAxes> m_bInitializedAxisDet{};
  std::array<CartesianAxisDetails, kNumAxes> m_axisDetails{};
  std::map<long, CartesianCurveAggregate> m_curveAggregateData;
};
