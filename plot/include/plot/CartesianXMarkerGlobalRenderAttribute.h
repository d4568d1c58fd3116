#pragma once
// What all x-markers of a plot share: their line and font, whether they are shown and whether
// they snap to data values. Saved as "CartesianXMarkerGlobalRenderAttribute" with "Show",
// "FA" (the font's block), "LRA" (the line's block) and "SnapToV", in that order.
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CartesianXMarkerGlobalRenderAttribute
    : public PlotAttributeImpl<CartesianXMarkerGlobalRenderAttribute, BasePlotDocAttribute,
                               L"CartesianXMarkerGlobalRenderAttribute"> {
 public:
  // Solid black line 1 wide, the default font in black, shown, no snapping.
  CartesianXMarkerGlobalRenderAttribute();
  ~CartesianXMarkerGlobalRenderAttribute() override;

  const LineRenderAttribute& GetLine() const { return m_line; }
  LineRenderAttribute& GetLineForEdit() { return m_line; }
  const FontAttribute& GetFont() const { return m_font; }
  FontAttribute& GetFontForEdit() { return m_font; }
  bool GetShow() const { return m_show; }
  void SetShow(bool show) { m_show = show; }
  bool GetSnapToV() const { return m_snapToV; }
  void SetSnapToV(bool snap) { m_snapToV = snap; }

  CartesianXMarkerGlobalRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  LineRenderAttribute m_line;
  FontAttribute m_font;
  bool m_show;
  bool m_snapToV;
};
