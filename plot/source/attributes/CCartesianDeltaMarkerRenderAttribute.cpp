/*
 * Names just X in the three column maps of the delta-marker base; another column stays unnamed and
 * so counts as shown.
 */
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"

CCartesianDeltaMarkerRenderAttribute::CCartesianDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(false);
  SetDeltaColumnShown(true, MarkerColumn::kX);
  SetSlopeColumnShown(false, MarkerColumn::kX);
  SetInvertSlopeColumnShown(false, MarkerColumn::kX);
}

CCartesianDeltaMarkerRenderAttribute::~CCartesianDeltaMarkerRenderAttribute() = default;
