#pragma once
// How a table is drawn (legends, marker tables, the data table): text and title fonts, border
// and grid lines, background colours and the cell margin. Saved as "TableRenderAttribute";
// its colours are saved as plain unsigned items, and the margin is not saved at all.
#include "mfc/core/CSize.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API CTableRenderAttribute
    : public PlotAttributeImpl<CTableRenderAttribute, BasePlotDocAttribute, L"TableRenderAttribute",
                               PlotAttributeDefault::kNeverFreed> {
 public:
  // 8-point weight-400 fonts, border 1 black, grid 1 grey, white background, light grey
  // header, margin (4, 4).
  CTableRenderAttribute();
  CTableRenderAttribute(const CTableRenderAttribute& other);
  CTableRenderAttribute& operator=(const CTableRenderAttribute& other);
  ~CTableRenderAttribute() override;

  const FontAttribute& GetFontAttribute() const { return m_tableFont; }
  FontAttribute& GetFontAttributeForEdit() { return m_tableFont; }
  void SetFontAttribute(const FontAttribute& font) { m_tableFont.Set(font); }
  const FontAttribute& GetTitleFontAttribute() const { return m_titleFont; }
  FontAttribute& GetTitleFontAttributeForEdit() { return m_titleFont; }
  void SetTitleFontAttribute(const FontAttribute& font) { m_titleFont.Set(font); }

  int GetBorderLineWidth() const { return m_borderLineWidth; }
  void SetBorderLineWidth(int width) { m_borderLineWidth = width; }
  COLORREF GetBorderLineColor() const { return m_borderLineColor; }
  void SetBorderLineColor(COLORREF color) { m_borderLineColor = color; }
  int GetGridLineWidth() const { return m_gridLineWidth; }
  void SetGridLineWidth(int width) { m_gridLineWidth = width; }
  COLORREF GetGridLineColor() const { return m_gridLineColor; }
  void SetGridLineColor(COLORREF color) { m_gridLineColor = color; }
  COLORREF GetBackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(COLORREF color) { m_backgroundColor = color; }
  COLORREF GetHeaderBackgroundColor() const { return m_headerBackgroundColor; }
  void SetHeaderBackgroundColor(COLORREF color) { m_headerBackgroundColor = color; }
  const CSize& GetMargin() const { return m_margin; }
  void SetMargin(const CSize& margin) { m_margin = margin; }

  CTableRenderAttribute* CloneAttribute() const override { return NewCopy(); }
  // Line widths above 0 and a margin of at least 0 each way.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  // Every field of the other table, the fonts through FontAttribute::Set.
  void Set(const CTableRenderAttribute& other);

  FontAttribute m_tableFont;
  FontAttribute m_titleFont;
  int m_borderLineWidth;
  COLORREF m_backgroundColor;
  COLORREF m_headerBackgroundColor;
  int m_gridLineWidth;
  COLORREF m_gridLineColor;
  COLORREF m_borderLineColor;
  CSize m_margin;
};
