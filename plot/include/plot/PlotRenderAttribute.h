#pragma once
// The look of a plot as a whole: background, selection and plot-area colours, how much thicker
// selected curves are drawn (and how thin the others), and the number format of read-outs.
// The thickness setters refuse negative values. The highlight colour is no field: it is read
// from the user's stored General defaults on every call. Saved as "PlotRenderAttribute".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API PlotRenderAttribute
    : public PlotAttributeImpl<PlotRenderAttribute, BasePlotDocAttribute, L"PlotRenderAttribute"> {
 public:
  // The stored defaults sit above the attributes: their registry installs the reader of the
  // stored highlight colour when the module loads.
  using HighlightColorReader = COLORREF (*)();
  static void SetHighlightColorReader(HighlightColorReader reader);

  // White background and plot area, selection 0x008000FF, emphasis increment 1, selected
  // curves 2 wide and the others 1, field width 4, precision 4, no scientific notation.
  PlotRenderAttribute();
  ~PlotRenderAttribute() override;

  const COLORREF& GetBackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const COLORREF& color) { m_backgroundColor = color; }
  const COLORREF& GetSelectionColor() const { return m_selectionColor; }
  void SetSelectionColor(const COLORREF& color) { m_selectionColor = color; }
  // The plot-area colour.
  const COLORREF& GetContrastColor() const { return m_contrastColor; }
  void SetContrastColor(const COLORREF& color) { m_contrastColor = color; }
  // The stored General "HighlightColor", read afresh on every call.
  COLORREF GetHighlightColor() const;

  int GetSelectionLineWidthEmphasisIncrement() const {
    return m_selectionLineWidthEmphasisIncrement;
  }
  // A negative increment is reported ("incr >= 0") and ignored.
  void SetSelectionLineWidthEmphasisIncrement(int incr);
  int GetCurveEmphasisThickness() const { return m_curveEmphasisThickness; }
  // A negative thickness is reported ("thick >= 0") and ignored; 0 is taken.
  void SetCurveEmphasisThickness(int thick);
  int GetCurveDeEmphasisThickness() const { return m_curveDeEmphasisThickness; }
  void SetCurveDeEmphasisThickness(int thick);

  int GetFieldWidth() const { return m_fieldWidth; }
  // Kept in SettingRanges::kFieldWidth and kPrecision; a value outside is not stored (false).
  bool SetFieldWidth(int width);
  int GetPrecision() const { return m_precision; }
  bool SetPrecision(int precision);
  bool GetUseScientificNotation() const { return m_useScientificNotation; }
  void SetUseScientificNotation(bool use) { m_useScientificNotation = use; }

  PlotRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  COLORREF m_backgroundColor;
  COLORREF m_selectionColor;
  COLORREF m_contrastColor;
  int m_selectionLineWidthEmphasisIncrement;
  int m_curveEmphasisThickness;
  int m_curveDeEmphasisThickness;
  int m_fieldWidth;
  int m_precision;
  bool m_useScientificNotation;
};
