#include "attributes/CPolarMarkerRenderAttribute.h"

CPolarMarkerRenderAttribute::CPolarMarkerRenderAttribute() {
  SetColumnShown(true, L"Ang");
  SetColumnShown(true, L"Mag");
  SetShowPrimarySweep(true);
}

CPolarMarkerRenderAttribute::~CPolarMarkerRenderAttribute() = default;
