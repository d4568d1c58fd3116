#pragma once
// The box of a floating annotation (a note): border width, colour and visibility, background
// colour and visibility. A border width of 0 or less is refused. Saved as
// "OverlayRenderAttribute" with "ShowBorder", "BorderLineWidth", "BorderColor",
// "ShowBackground" and "BackgroundColor".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API OverlayRenderAttribute
    : public PlotAttributeImpl<OverlayRenderAttribute, BasePlotDocAttribute,
                               L"OverlayRenderAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  // A black border 1 wide on a white background, both shown.
  OverlayRenderAttribute();
  ~OverlayRenderAttribute() override;

  int GetBorderLineWidth() const { return m_borderLineWidth; }
  // Takes only a width above 0; anything else is reported ("borderWidth > 0") and ignored.
  void SetBorderLineWidth(int borderWidth);
  bool GetShowBorder() const { return m_showBorder; }
  void SetShowBorder(bool show) { m_showBorder = show; }
  bool GetShowBackground() const { return m_showBackground; }
  void SetShowBackground(bool show) { m_showBackground = show; }
  const COLORREF& GetBackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const COLORREF& color) { m_backgroundColor = color; }
  const COLORREF& GetBorderColor() const { return m_borderColor; }
  void SetBorderColor(const COLORREF& color) { m_borderColor = color; }

  OverlayRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  int m_borderLineWidth;
  bool m_showBorder;
  bool m_showBackground;
  COLORREF m_backgroundColor;
  COLORREF m_borderColor;
};
