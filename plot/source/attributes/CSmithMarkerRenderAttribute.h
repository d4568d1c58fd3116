#pragma once
// The marker table look of Smith charts. Saved as "SmithMarkerRenderAttribute".
#include "attributes/CMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CSmithMarkerRenderAttribute
    : public MarkerAttributeImpl<CSmithMarkerRenderAttribute, CMarkerRenderAttribute,
                                 L"SmithMarkerRenderAttribute"> {
 public:
  // "Q" and "VSWR" hidden, "Ang" and "Mag" shown; primary sweep shown.
  CSmithMarkerRenderAttribute();
  ~CSmithMarkerRenderAttribute() override;

  CSmithMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
