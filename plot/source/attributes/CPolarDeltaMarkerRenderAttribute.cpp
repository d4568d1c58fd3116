/*
 * Gives a polar delta-marker table its starting columns: the primary-sweep difference and the
 * plain deltas of "Mag" and "Ang", without either kind of slope.
 */
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CPolarDeltaMarkerRenderAttribute::CPolarDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(true);
  for (MarkerColumn column : {MarkerColumn::kMag, MarkerColumn::kAng}) {
    SetDeltaColumnShown(true, column);
    SetSlopeColumnShown(false, column);
    SetInvertSlopeColumnShown(false, column);
  }
}

CPolarDeltaMarkerRenderAttribute::~CPolarDeltaMarkerRenderAttribute() = default;
