#pragma once
// Whether the stacks of a stacked plot share the plot's height (auto fit) or each have a fixed
// height in pixels. Saved as "StackedLayoutModeAttribute" with "AutoFitStackMode" and
// "StackHeightInPix". A height outside SettingRanges::kStackHeight is never stored.
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API StackedLayoutModeAttribute
    : public PlotAttributeImpl<StackedLayoutModeAttribute, BasePlotDocAttribute,
                               L"StackedLayoutModeAttribute"> {
 public:
  // The smallest fixed stack height, in pixels.
  static constexpr int kMinStackHeight = 10;

  StackedLayoutModeAttribute();  // auto fit, 100 pixels
  ~StackedLayoutModeAttribute() override;

  bool GetAutoFitMode() const { return m_autoFit; }
  void SetAutoFitMode(bool autoFit) { m_autoFit = autoFit; }
  int GetStackHeightInPixels() const { return m_stackHeightInPixels; }
  // A height outside SettingRanges::kStackHeight is refused: nothing is stored and the answer is
  // false (every door refuses such a height with the range's message first).
  bool SetStackHeightInPixels(int height);

  StackedLayoutModeAttribute* CloneAttribute() const override { return NewCopy(); }
  // Auto fit, or a stack height in SettingRanges::kStackHeight; otherwise the range's message.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;
  // Whether a fixed stack height is in SettingRanges::kStackHeight; if not, posts the range's
  // message.
  static bool AdmitsStackHeight(int height);

 private:
  bool m_autoFit;
  int m_stackHeightInPixels;
};
