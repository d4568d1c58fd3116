#pragma once
// The delta-marker table look of polar plots. Saved as "PolarDeltaMarkerRenderAttribute".
#include "attributes/CDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CPolarDeltaMarkerRenderAttribute
    : public MarkerAttributeImpl<CPolarDeltaMarkerRenderAttribute, CDeltaMarkerRenderAttribute,
                                 L"PolarDeltaMarkerRenderAttribute"> {
 public:
  // Primary-sweep difference shown; deltas of "Mag" and "Ang" shown, their slopes and
  // inverse slopes hidden.
  CPolarDeltaMarkerRenderAttribute();
  ~CPolarDeltaMarkerRenderAttribute() override;

  CPolarDeltaMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
