#pragma once
// The marker table look of Nyquist plots. Saved as "NyquistMarkerRenderAttribute".
#include "attributes/CMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CNyquistMarkerRenderAttribute
    : public MarkerAttributeImpl<CNyquistMarkerRenderAttribute, CMarkerRenderAttribute,
                                 L"NyquistMarkerRenderAttribute"> {
 public:
  // Primary sweep shown; "Ang" and "Mag" hidden.
  CNyquistMarkerRenderAttribute();
  ~CNyquistMarkerRenderAttribute() override;

  CNyquistMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
