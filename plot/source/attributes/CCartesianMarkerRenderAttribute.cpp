/*
 * Enters X and Y in the column map as shown, which unnamed columns are anyway.
 */
#include "attributes/CCartesianMarkerRenderAttribute.h"

CCartesianMarkerRenderAttribute::CCartesianMarkerRenderAttribute() {
  SetColumnShown(true, MarkerColumn::kX);
  SetColumnShown(true, MarkerColumn::kY);
}

CCartesianMarkerRenderAttribute::~CCartesianMarkerRenderAttribute() = default;
