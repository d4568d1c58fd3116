#pragma once
// The delta-marker table look of rectangular plots. Saved as
// "CartesianDeltaMarkerRenderAttribute".
#include "attributes/CDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CCartesianDeltaMarkerRenderAttribute
    : public MarkerAttributeImpl<CCartesianDeltaMarkerRenderAttribute, CDeltaMarkerRenderAttribute,
                                 L"CartesianDeltaMarkerRenderAttribute"> {
 public:
  // Primary-sweep difference hidden; the delta of "X" shown, its slope and inverse slope
  // hidden.
  CCartesianDeltaMarkerRenderAttribute();
  ~CCartesianDeltaMarkerRenderAttribute() override;

  CCartesianDeltaMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
