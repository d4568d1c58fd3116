#pragma once
// The delta-marker table look of Nyquist plots. Saved as "NyquistDeltaMarkerRenderAttribute".
#include "attributes/CDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CNyquistDeltaMarkerRenderAttribute
    : public MarkerAttributeImpl<CNyquistDeltaMarkerRenderAttribute, CDeltaMarkerRenderAttribute,
                                 L"NyquistDeltaMarkerRenderAttribute"> {
 public:
  // Primary-sweep difference shown; "Mag" and "Ang" hidden in every map.
  CNyquistDeltaMarkerRenderAttribute();
  ~CNyquistDeltaMarkerRenderAttribute() override;

  CNyquistDeltaMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
