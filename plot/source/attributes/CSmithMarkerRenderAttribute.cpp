#include "attributes/CSmithMarkerRenderAttribute.h"

CSmithMarkerRenderAttribute::CSmithMarkerRenderAttribute() {
  SetColumnShown(false, L"Q");
  SetColumnShown(false, L"VSWR");
  SetColumnShown(true, L"Ang");
  SetColumnShown(true, L"Mag");
  SetShowPrimarySweep(true);
}

CSmithMarkerRenderAttribute::~CSmithMarkerRenderAttribute() = default;
