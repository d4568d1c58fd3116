#pragma once
// The look and state of one x-marker (a vertical cursor line with a value box): the cursor
// line, the box's font and background, whether the marker is locked and whether its curve
// intersections are shown. Saved as "CartesianXMarkerRenderAttribute" with "CursorBoxBg",
// "MarkerIsLocked", "ShowCurveIntersectionsOnScreen", then "Font" and "CursorOutline" (each
// with its attribute's own block).
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API CartesianXMarkerRenderAttribute
    : public PlotAttributeImpl<CartesianXMarkerRenderAttribute, BasePlotDocAttribute,
                               L"CartesianXMarkerRenderAttribute"> {
 public:
  // Solid black line 1 wide, the default font in black, yellow box, unlocked, intersections
  // shown.
  CartesianXMarkerRenderAttribute();
  ~CartesianXMarkerRenderAttribute() override;

  const LineRenderAttribute& GetCursorOutline() const { return m_cursorOutline; }
  LineRenderAttribute& GetCursorOutlineForEdit() { return m_cursorOutline; }
  const FontAttribute& GetFont() const { return m_font; }
  FontAttribute& GetFontForEdit() { return m_font; }
  const COLORREF& GetCursorBoxBg() const { return m_cursorBoxBg; }
  void SetCursorBoxBg(const COLORREF& color) { m_cursorBoxBg = color; }
  bool GetMarkerIsLocked() const { return m_markerIsLocked; }
  void SetMarkerIsLocked(bool locked) { m_markerIsLocked = locked; }
  bool GetShowCurveIntersectionsOnScreen() const { return m_showCurveIntersectionsOnScreen; }
  void SetShowCurveIntersectionsOnScreen(bool show) { m_showCurveIntersectionsOnScreen = show; }

  CartesianXMarkerRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  LineRenderAttribute m_cursorOutline;
  FontAttribute m_font;
  COLORREF m_cursorBoxBg;
  bool m_markerIsLocked;
  bool m_showCurveIntersectionsOnScreen;
};
