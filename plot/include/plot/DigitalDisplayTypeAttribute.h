#pragma once
// The plot-wide setting of a digital waveform plot: the colour in which value texts are written
// into bus rows. Saved as "DigitalDisplayTypeAttribute" with "LiteralFGClr".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API DigitalDisplayTypeAttribute
    : public PlotAttributeImpl<DigitalDisplayTypeAttribute, BasePlotDocAttribute,
                               L"DigitalDisplayTypeAttribute"> {
 public:
  static constexpr COLORREF kDefaultLiteralFGColor = 0x208010;

  DigitalDisplayTypeAttribute();
  ~DigitalDisplayTypeAttribute() override;

  COLORREF GetLiteralFGColor() const { return m_literalFGColor; }
  void SetLiteralFGColor(COLORREF color) { m_literalFGColor = color; }

  DigitalDisplayTypeAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  COLORREF m_literalFGColor;
};
