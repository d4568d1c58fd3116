#include "attributes/CPolarDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CPolarDeltaMarkerRenderAttribute::CPolarDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(true);
  for (const wchar_t* column : {L"Mag", L"Ang"}) {
    SetDeltaColumnShown(true, column);
    SetSlopeColumnShown(false, column);
    SetInvertSlopeColumnShown(false, column);
  }
}

CPolarDeltaMarkerRenderAttribute::~CPolarDeltaMarkerRenderAttribute() = default;
