#pragma once
// The look of one line (a curve, a grid line, an x-marker): style, width in pixels, colour.
// Saved as "LineRenderAttribute" with "LineStyle" (by name), "LineWidth" and "LineColor".
#include "plot/BasePlotDocAttribute.h"
#include "plot/ELineStyle.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API LineRenderAttribute
    : public PlotAttributeImpl<LineRenderAttribute, BasePlotDocAttribute, L"LineRenderAttribute"> {
 public:
  LineRenderAttribute();  // solid, width 1, blue (0x00FF0000)
  ~LineRenderAttribute() override;

  ELineStyle GetStyle() const { return m_style; }
  void SetStyle(ELineStyle style) { m_style = style; }
  unsigned int GetWidth() const { return m_width; }
  // Kept in SettingRanges::kLineWidth; a width outside it is not stored (false).
  bool SetWidth(unsigned int setTo);
  const COLORREF& GetColor() const { return m_color; }
  void SetColor(const COLORREF& color) { m_color = color; }

  LineRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  ELineStyle m_style;
  unsigned int m_width;
  COLORREF m_color;
};
