#include "attributes/CNyquistMarkerRenderAttribute.h"

CNyquistMarkerRenderAttribute::CNyquistMarkerRenderAttribute() {
  SetShowPrimarySweep(true);
  SetColumnShown(false, L"Ang");
  SetColumnShown(false, L"Mag");
}

CNyquistMarkerRenderAttribute::~CNyquistMarkerRenderAttribute() = default;
