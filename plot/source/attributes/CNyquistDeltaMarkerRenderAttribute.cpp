/*
 * Gives a Nyquist delta-marker table its starting columns: the primary-sweep difference on, and
 * "Mag" and "Ang" off as delta, slope and inverse slope.
 */
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CNyquistDeltaMarkerRenderAttribute::CNyquistDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(true);
  for (MarkerColumn column : {MarkerColumn::kMag, MarkerColumn::kAng}) {
    SetDeltaColumnShown(false, column);
    SetSlopeColumnShown(false, column);
    SetInvertSlopeColumnShown(false, column);
  }
}

CNyquistDeltaMarkerRenderAttribute::~CNyquistDeltaMarkerRenderAttribute() = default;
