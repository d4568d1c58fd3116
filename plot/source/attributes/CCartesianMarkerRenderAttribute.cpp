#include "attributes/CCartesianMarkerRenderAttribute.h"

CCartesianMarkerRenderAttribute::CCartesianMarkerRenderAttribute() {
  SetColumnShown(true, L"X");
  SetColumnShown(true, L"Y");
}

CCartesianMarkerRenderAttribute::~CCartesianMarkerRenderAttribute() = default;
