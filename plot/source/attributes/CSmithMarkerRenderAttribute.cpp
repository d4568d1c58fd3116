/*
 * Starts a Smith-chart marker table with "Ang", "Mag" and the primary sweep visible, and "Q" and
 * "VSWR" switched off.
 */
#include "attributes/CSmithMarkerRenderAttribute.h"

CSmithMarkerRenderAttribute::CSmithMarkerRenderAttribute() {
  SetColumnShown(false, MarkerColumn::kQ);
  SetColumnShown(false, MarkerColumn::kVSWR);
  SetColumnShown(true, MarkerColumn::kAng);
  SetColumnShown(true, MarkerColumn::kMag);
  SetShowPrimarySweep(true);
}

CSmithMarkerRenderAttribute::~CSmithMarkerRenderAttribute() = default;
