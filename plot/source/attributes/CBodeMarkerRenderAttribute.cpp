#include "attributes/CBodeMarkerRenderAttribute.h"

CBodeMarkerRenderAttribute::CBodeMarkerRenderAttribute() {
  SetColumnShown(false, L"X");
  SetColumnShown(true, L"Gain");
  SetColumnShown(true, L"Phase");
}

CBodeMarkerRenderAttribute::~CBodeMarkerRenderAttribute() = default;
