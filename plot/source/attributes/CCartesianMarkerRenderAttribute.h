#pragma once
// The marker table look of rectangular plots. Saved as "CartesianMarkerRenderAttribute".
#include "attributes/CMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CCartesianMarkerRenderAttribute
    : public MarkerAttributeImpl<CCartesianMarkerRenderAttribute, CMarkerRenderAttribute,
                                 L"CartesianMarkerRenderAttribute"> {
 public:
  // Columns "X" and "Y" shown.
  CCartesianMarkerRenderAttribute();
  ~CCartesianMarkerRenderAttribute() override;

  CCartesianMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
