#pragma once
// The delta-marker table look of Bode plots. Saved as "BodeDeltaMarkerRenderAttribute".
#include "attributes/CDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CBodeDeltaMarkerRenderAttribute
    : public MarkerAttributeImpl<CBodeDeltaMarkerRenderAttribute, CDeltaMarkerRenderAttribute,
                                 L"BodeDeltaMarkerRenderAttribute"> {
 public:
  // Primary-sweep difference hidden; the delta of "X" hidden, of "Gain" and "Phase" shown;
  // the slopes and inverse slopes of "Gain" and "Phase" hidden.
  CBodeDeltaMarkerRenderAttribute();
  ~CBodeDeltaMarkerRenderAttribute() override;

  CBodeDeltaMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
