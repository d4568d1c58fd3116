#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CNyquistDeltaMarkerRenderAttribute::CNyquistDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(true);
  for (const wchar_t* column : {L"Mag", L"Ang"}) {
    SetDeltaColumnShown(false, column);
    SetSlopeColumnShown(false, column);
    SetInvertSlopeColumnShown(false, column);
  }
}

CNyquistDeltaMarkerRenderAttribute::~CNyquistDeltaMarkerRenderAttribute() = default;
