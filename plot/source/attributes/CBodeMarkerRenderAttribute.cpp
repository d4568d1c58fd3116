/*
 * Hides X by naming it in the map, since an unnamed column counts as shown.
 */
#include "attributes/CBodeMarkerRenderAttribute.h"

CBodeMarkerRenderAttribute::CBodeMarkerRenderAttribute() {
  SetColumnShown(false, MarkerColumn::kX);
  SetColumnShown(true, MarkerColumn::kGain);
  SetColumnShown(true, MarkerColumn::kPhase);
}

CBodeMarkerRenderAttribute::~CBodeMarkerRenderAttribute() = default;
