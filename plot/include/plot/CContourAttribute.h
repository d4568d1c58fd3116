#pragma once
// The settings of one contour trace, shared by all its curves and kept under the trace id: the
// level scaling, the colour map (a spectrum by default) and the mask drawn over the contours.
// Saved as "ContourAttribute": the colour map's block, the scaling's keys, the mask's block.
#include "plot/BasePlotDocAttribute.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CColorMapSettings.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CContourAttribute
    : public PlotAttributeImpl<CContourAttribute, BasePlotDocAttribute, L"ContourAttribute"> {
 public:
  CContourAttribute();
  ~CContourAttribute() override;

  const CColorMapSettings& GetColorMap() const { return m_colorMap; }
  CColorMapSettings& GetColorMapForEdit() { return m_colorMap; }
  const CAxisScalingSettings& GetScaling() const { return m_scaling; }
  CAxisScalingSettings& GetScalingForEdit() { return m_scaling; }
  const EyeMaskAttribute& GetMask() const { return m_mask; }
  EyeMaskAttribute& GetMaskForEdit() { return m_mask; }

  CContourAttribute* CloneAttribute() const override { return NewCopy(); }
  // The scaling's validation (messages 45143 and 45144).
  bool IsValid() const override { return m_scaling.Validate(); }

 protected:
  // The read result counts the colour map and the scaling: a project without the mask's block
  // reads without error and keeps the mask as it was.
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  CColorMapSettings m_colorMap;
  CAxisScalingSettings m_scaling;
  EyeMaskAttribute m_mask;
};
