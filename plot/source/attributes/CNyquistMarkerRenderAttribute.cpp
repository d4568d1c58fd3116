/*
 * Starts a Nyquist marker table with the primary sweep visible and both polar-value columns
 * hidden.
 */
#include "attributes/CNyquistMarkerRenderAttribute.h"

CNyquistMarkerRenderAttribute::CNyquistMarkerRenderAttribute() {
  SetShowPrimarySweep(true);
  SetColumnShown(false, MarkerColumn::kAng);
  SetColumnShown(false, MarkerColumn::kMag);
}

CNyquistMarkerRenderAttribute::~CNyquistMarkerRenderAttribute() = default;
