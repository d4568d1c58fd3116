/*
 * Looks up the number format that a view's layout chose for one axis of a curve group, and copies
 * it out for callers.
 */
#include "plot/CartesianTickFormat.h"

#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"

bool GetCartesianTickFormat(const PlotAttributeServer& viewServer, long groupID, int axisIndex,
                            CartesianTickFormat& format) {
  const CartesianCurveGroupLayoutAttribute* layouts = nullptr;
  // Both lookups come before the first write, so `format` is unchanged whenever the answer is
  // false.
  if (!viewServer.GetAttrib(&layouts, groupID) || layouts == nullptr) return false;
  CartesianCurveGroupLayoutAttribute::AxisNumberLayout axis;
  if (!layouts->GetAxisLayout(axisIndex, axis)) return false;
  format.m_tickSpacing = axis.m_tickSpacing;
  format.m_fieldWidth = axis.m_fieldWidth;
  format.m_precision = axis.m_precision;
  return true;
}
