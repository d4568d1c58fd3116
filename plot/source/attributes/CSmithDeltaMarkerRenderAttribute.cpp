#include "attributes/CSmithDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CSmithDeltaMarkerRenderAttribute::CSmithDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(true);
  for (const wchar_t* column : {L"Q", L"VSWR"}) {
    SetDeltaColumnShown(false, column);
    SetSlopeColumnShown(false, column);
    SetInvertSlopeColumnShown(false, column);
  }
}

CSmithDeltaMarkerRenderAttribute::~CSmithDeltaMarkerRenderAttribute() = default;
