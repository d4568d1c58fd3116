#pragma once
// How the lines of one contour curve are drawn: a curve render attribute under a saved name of
// its own. It is kept in the curve render attribute's place of the curve's id, so every curve
// lookup finds it. Saved as "ContourCurveRenderAttribute".
#include "plot/CurveRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CContourCurveRenderAttribute
    : public PlotAttributeImpl<CContourCurveRenderAttribute, CurveRenderAttribute,
                               L"ContourCurveRenderAttribute"> {
 public:
  CContourCurveRenderAttribute();
  ~CContourCurveRenderAttribute() override;

  CContourCurveRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override {
    return CurveRenderAttribute::DoDataExchangeFields(block, reading);
  }
};
