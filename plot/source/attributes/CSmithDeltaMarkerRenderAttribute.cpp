/*
 * Gives a Smith-chart delta-marker table its starting columns: the primary-sweep difference on,
 * and "Q" and "VSWR" off as delta, slope and inverse slope.
 */
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CSmithDeltaMarkerRenderAttribute::CSmithDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(true);
  for (MarkerColumn column : {MarkerColumn::kQ, MarkerColumn::kVSWR}) {
    SetDeltaColumnShown(false, column);
    SetSlopeColumnShown(false, column);
    SetInvertSlopeColumnShown(false, column);
  }
}

CSmithDeltaMarkerRenderAttribute::~CSmithDeltaMarkerRenderAttribute() = default;
