#include "attributes/CBodeDeltaMarkerRenderAttribute.h"

#include <initializer_list>

CBodeDeltaMarkerRenderAttribute::CBodeDeltaMarkerRenderAttribute() {
  SetShowDeltaPrimarySweep(false);
  SetDeltaColumnShown(false, L"X");
  SetDeltaColumnShown(true, L"Gain");
  SetDeltaColumnShown(true, L"Phase");
  for (const wchar_t* column : {L"Gain", L"Phase"}) SetSlopeColumnShown(false, column);
  for (const wchar_t* column : {L"Gain", L"Phase"}) SetInvertSlopeColumnShown(false, column);
}

CBodeDeltaMarkerRenderAttribute::~CBodeDeltaMarkerRenderAttribute() = default;
