#pragma once
// Whether the stacks of a stacked plot share the plot's height (auto fit) or each have a fixed
// height in pixels. Saved as "StackedLayoutModeAttribute" with "AutoFitStackMode" and
// "StackHeightInPix". A fixed height below 10 pixels is refused with message 45147.
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API StackedLayoutModeAttribute
    : public PlotAttributeImpl<StackedLayoutModeAttribute, BasePlotDocAttribute,
                               L"StackedLayoutModeAttribute"> {
 public:
  // The smallest fixed stack height, in pixels.
  static constexpr int kMinStackHeight = 10;
  // The largest, as the host's verbs take it.
  static constexpr int kMaxStackHeight = 100000;

  StackedLayoutModeAttribute();  // auto fit, 100 pixels
  ~StackedLayoutModeAttribute() override;

  bool GetAutoFitMode() const { return m_autoFit; }
  void SetAutoFitMode(bool autoFit) { m_autoFit = autoFit; }
  int GetStackHeightInPixels() const { return m_stackHeightInPixels; }
  void SetStackHeightInPixels(int height) { m_stackHeightInPixels = height; }

  StackedLayoutModeAttribute* CloneAttribute() const override { return NewCopy(); }
  // Auto fit, or a stack height of at least kMinStackHeight; otherwise message 45147.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;
  // Posts message 45147 with the smallest height and answers false.
  static bool RefuseStackHeight();

 private:
  bool m_autoFit;
  int m_stackHeightInPixels;
};
