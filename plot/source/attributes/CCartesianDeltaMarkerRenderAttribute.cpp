#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"

CCartesianDeltaMarkerRenderAttribute::CCartesianDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(false);
  SetDeltaColumnShown(true, L"X");
  SetSlopeColumnShown(false, L"X");
  SetInvertSlopeColumnShown(false, L"X");
}

CCartesianDeltaMarkerRenderAttribute::~CCartesianDeltaMarkerRenderAttribute() = default;
