#pragma once
// The stack layout of a digital plot: auto fit (off for a new one) or fixed pixel heights, one
// per digital trace kind and one for analog traces. Saved as "DigitalLayoutModeAttribute" with
// "AutoFitStackMode", "AnalogStackHeightInPix" and one "DigitalStackHeightInPix_<kind name>"
// per kind; the inherited single stack height is not saved. A saved height of 0 or less keeps
// the kind's height.
#include <map>

#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "plot/StackedLayoutModeAttribute.h"

class PLOT_API CDigitalLayoutModeAttribute
    : public PlotAttributeImpl<CDigitalLayoutModeAttribute, StackedLayoutModeAttribute,
                               L"DigitalLayoutModeAttribute"> {
 public:
  // Auto fit off; analog 40, digital 30, event 20, literal 25, enum 30 pixels.
  CDigitalLayoutModeAttribute();
  ~CDigitalLayoutModeAttribute() override;

  // Each setter refuses a height outside SettingRanges::kStackHeight (and a kind that is no
  // DigitalTraceType): nothing is stored and the answer is false. Every door refuses such a
  // height with the range's message first.
  int GetAnalogStackHeight() const { return m_analogStackHeight; }
  bool SetAnalogStackHeight(int height);
  // The height of a digital trace kind (DigitalTraceType); 0 for a kind without one.
  int GetStackHeight(int kind) const;
  bool SetStackHeight(int kind, int height);

  CDigitalLayoutModeAttribute* CloneAttribute() const override { return NewCopy(); }
  // Auto fit, or every height kept (analog and each kind that has one) in
  // SettingRanges::kStackHeight; otherwise the range's message for the first one outside.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  std::map<int, int> m_digitalStackHeights;
  int m_analogStackHeight;
};
