#pragma once
// The marker table look of polar plots. Saved as "PolarMarkerRenderAttribute".
#include "attributes/CMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CPolarMarkerRenderAttribute
    : public MarkerAttributeImpl<CPolarMarkerRenderAttribute, CMarkerRenderAttribute,
                                 L"PolarMarkerRenderAttribute"> {
 public:
  // "Ang" and "Mag" shown; primary sweep shown.
  CPolarMarkerRenderAttribute();
  ~CPolarMarkerRenderAttribute() override;

  CPolarMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
