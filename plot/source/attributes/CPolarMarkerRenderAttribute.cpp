/*
 * Starts a polar marker table with the angle, magnitude and primary-sweep columns all visible.
 */
#include "attributes/CPolarMarkerRenderAttribute.h"

CPolarMarkerRenderAttribute::CPolarMarkerRenderAttribute() {
  SetColumnShown(true, MarkerColumn::kAng);
  SetColumnShown(true, MarkerColumn::kMag);
  SetShowPrimarySweep(true);
}

CPolarMarkerRenderAttribute::~CPolarMarkerRenderAttribute() = default;
