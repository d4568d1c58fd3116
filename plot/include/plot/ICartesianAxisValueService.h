#pragma once
// A Cartesian curve group's axes as values: the detail record of an axis and the SI value of a
// normalised position on it. Valid once the group's axis aggregates are computed.
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;

class PLOT_API ICartesianAxisValueService {
 public:
  virtual ~ICartesianAxisValueService();
  // Null when the group has no such axis.
  virtual const CartesianAxisDetails* GetAxisDetails(CartesianAxisType axis) const = 0;
  // Not yet: the text and screen conversions of the axes come with the Cartesian curve group.
  virtual double NormalizedToSI(CartesianAxisType axis, double normalized) const = 0;
};
