#pragma once
// The look of one line (a curve, a grid line, an x-marker): style, width in pixels, colour.
// Saved as "LineRenderAttribute" with "LineStyle" (by name), "LineWidth" and "LineColor".
#include "plot/PlotApi.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/ELineStyle.h"
#include "win32/WinTypes.h"

class PLOT_API LineRenderAttribute : public BasePlotDocAttribute {
 public:
  static const AString kItemName;

  LineRenderAttribute();  // solid, width 1, blue (0x00FF0000)
  LineRenderAttribute(const LineRenderAttribute& other);
  LineRenderAttribute& operator=(const LineRenderAttribute& other);
  ~LineRenderAttribute() override;

  static const LineRenderAttribute* GetDefault();

  ELineStyle GetStyle() const { return m_style; }
  void SetStyle(ELineStyle style) { m_style = style; }
  unsigned int GetWidth() const { return m_width; }
  // A width of 0 is reported; it is stored all the same.
  void SetWidth(unsigned int setTo);
  const COLORREF& GetColor() const { return m_color; }
  void SetColor(const COLORREF& color) { m_color = color; }

  LineRenderAttribute* CloneAttribute() const override;
  void Assign(const MUndoableObject* source) override;

  AString GetItemName() const override { return kItemName; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  ELineStyle m_style;
  unsigned int m_width;
  COLORREF m_color;
};
