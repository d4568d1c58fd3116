#pragma once
// The marker table look of Bode plots: gain and phase, no X column. Saved as
// "BodeMarkerRenderAttribute".
#include "attributes/CMarkerRenderAttribute.h"
#include "attributes/MarkerAttributeImpl.h"
#include "plot/PlotApi.h"

class PLOT_API CBodeMarkerRenderAttribute
    : public MarkerAttributeImpl<CBodeMarkerRenderAttribute, CMarkerRenderAttribute,
                                 L"BodeMarkerRenderAttribute"> {
 public:
  // Column "X" hidden; "Gain" and "Phase" shown.
  CBodeMarkerRenderAttribute();
  ~CBodeMarkerRenderAttribute() override;

  CBodeMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }
};
