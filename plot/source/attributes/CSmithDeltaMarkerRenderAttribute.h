#pragma once
// The delta-marker table look of Smith charts. Saved as "SmithDeltaMarkerRenderAttribute".
#include "attributes/CDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CSmithDeltaMarkerRenderAttribute
    : public MarkerAttributeImpl<CSmithDeltaMarkerRenderAttribute, CDeltaMarkerRenderAttribute,
                                 L"SmithDeltaMarkerRenderAttribute"> {
 public:
  // Primary-sweep difference shown; "Q" and "VSWR" hidden in every map.
  CSmithDeltaMarkerRenderAttribute();
  ~CSmithDeltaMarkerRenderAttribute() override;

  CSmithDeltaMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
