#pragma once
// A curve's legend entry: a short line sample in the curve's line style and colour, with the
// curve's symbol on it, then the entry's text lines. A red cross over the sample marks a curve
// the table reports not visible. A header form (title font) serves curve column headers. A
// cell without lines counts as one empty line.
#include <vector>

#include "plot/PlotApi.h"
#include "tables/CTableCustomCell.h"
#include "tables/ITableCellExportHelper.h"

class CurveRenderAttribute;
class VKIFont;

class PLOT_API CLegendSymbolTextCell : public CTableCustomCell, public ITableCellExportHelper {
 public:
  CLegendSymbolTextCell(const std::vector<AString>& lines, int row, int column, long id,
                        bool showSymbol);
  CLegendSymbolTextCell(const std::vector<AString>& lines, int column, long id, bool showSymbol);

  AString GetExportText() const override;
  bool IsTruncated() const override { return m_bTruncated; }
  void ForgetTruncation() override { m_bTruncated = false; }
  const std::vector<AString>& GetLines() const { return m_lines; }
  void SetLines(const std::vector<AString>& lines) { m_lines = lines; }

  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  void DrawContent(int firstRow, int firstColumn, const RECT& content, IDraw3DDevice* device,
                   IPlotRefreshContext* context, CTableDrawing& table) override;
  bool ShowsCurveSymbols(IPlotRefreshContext* context, CTableDrawing& table) const;

  RECT GetLineRect(int i, const RECT& r, bool upward, IDraw3DDevice* device,
                   IPlotRefreshContext* context, CTableDrawing& table) const;
  int FitLines(std::vector<AString>& out, const RECT& content, IDraw3DDevice* device,
               IPlotRefreshContext* context, CTableDrawing& table);

 private:
  const std::vector<AString>& LinesShown() const;
  LOGFONTA BaseFont(IPlotRefreshContext* context, CTableDrawing& table) const;
  COLORREF TextColor(IPlotRefreshContext* context, CTableDrawing& table) const;
  void DrawCurveSymbol(float x, float y, const CurveRenderAttribute& curve, IDraw3DDevice* device,
                       CTableDrawing& table) const;

  std::vector<AString> m_lines;
  bool m_bShowSymbol;
  bool m_bTruncated = false;
};
