/*
 * Supplies the default for axes that keep labels in their strip, leaving the output rectangle
 * untouched.
 */
#include "cartesian/ICartesianAxisLayoutDrawing.h"

ICartesianAxisLayoutDrawing::~ICartesianAxisLayoutDrawing() = default;

bool ICartesianAxisLayoutDrawing::GetLabelsInGrid(IPlotRefreshContext&, const RECT&, const RECT&,
                                                  RECT&) const {
  return false;
}
