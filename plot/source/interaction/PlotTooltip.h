#pragma once
// The small popup that shows the lines of the item under the mouse: plain text in the system's
// tooltip colours, an "Arial" font scaled with the plot, placed beside the cursor and kept
// inside the view where that does not put it under the cursor point.
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "mfc/gdi/CFont.h"
#include "mfc/wnd/CWnd.h"
#include "plot/PlotApi.h"

class CDC;

class PLOT_API PlotTooltip : public CWnd {
  DECLARE_DYNAMIC(PlotTooltip)

 public:
  static constexpr const char* kClassName = "PLOTDISPLAY_TTIP";

  PlotTooltip() = default;
  ~PlotTooltip() override;

  // Creates the hidden popup, owned by the parent (the view's window); false when the window
  // could not be made (no window class, or creation refused).
  bool Create(CWnd* parent);
  void SetLines(const std::vector<AString>& lines);
  void SetText(const AString& text);
  // Shows the lines at the mouse point (parent client pixels) with the plot's scale; without
  // lines it hides the window and answers false.
  bool Show(CPoint point, double scale);
  void Hide();

  bool IsShown() const { return m_bShown; }
  const std::vector<AString>& GetLines() const { return m_lines; }
  // The character height of the font in pixels; -1 while there is none.
  int GetFontHeight() const { return m_fontHeight; }
  // How many fonts were made so far (each scale change makes one).
  int GetFontCreationCount() const { return m_fontCreations; }
  // The window's rectangle in the parent's client pixels, as last laid out.
  CRect GetPlacedRect() const { return m_placed; }
  // Paints the tooltip's face into `dc` over `client` (the window's client rectangle).
  void Paint(CDC& dc, const CRect& client);

  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  DECLARE_MESSAGE_MAP()

 private:
  // Makes the font for the scale unless the present one has the same height.
  void EnsureFont(double scale);
  CSize MeasureText(CDC& dc);
  void LayoutAndPaint(CPoint point);
  // Moves the rectangle beside the cursor point and inside the parent where it can.
  CRect Fit(const CRect& rect, CPoint point) const;

  std::vector<AString> m_lines;
  CWnd* m_pParentWnd = nullptr;
  bool m_bShown = false;
  CPoint m_position;
  std::unique_ptr<CFont> m_pFont;
  int m_fontHeight = -1;
  double m_scale = 1.0;
  int m_fontCreations = 0;
  CRect m_placed;
};
