/*
 * Names Gain and Phase in the slope maps just to hide them, because a column that a map of
 * CDeltaMarkerRenderAttribute does not name counts as shown.
 */
#include "attributes/CBodeDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CBodeDeltaMarkerRenderAttribute::CBodeDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(false);
  SetDeltaColumnShown(false, MarkerColumn::kX);
  SetDeltaColumnShown(true, MarkerColumn::kGain);
  SetDeltaColumnShown(true, MarkerColumn::kPhase);
  for (MarkerColumn column : {MarkerColumn::kGain, MarkerColumn::kPhase})
    SetSlopeColumnShown(false, column);
  for (MarkerColumn column : {MarkerColumn::kGain, MarkerColumn::kPhase})
    SetInvertSlopeColumnShown(false, column);
}

CBodeDeltaMarkerRenderAttribute::~CBodeDeltaMarkerRenderAttribute() = default;
