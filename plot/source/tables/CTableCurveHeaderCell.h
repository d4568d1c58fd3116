#pragma once
// The header of a curve column: a legend symbol cell in the header band shows the curve's
// line sample and the title; the header's own lines stay those it was made with (export and
// the table's text lookups).
#include <memory>

#include "plot/PlotApi.h"
#include "tables/CLegendSymbolTextCell.h"
#include "tables/CTableHeaderCell.h"

class PLOT_API CTableCurveHeaderCell : public CTableHeaderCell {
 public:
  CTableCurveHeaderCell(const TableColumnDescription& description, int column, long id,
                        bool showSymbol);
  ~CTableCurveHeaderCell() override;

  void SetColumn(int column) override;
  void SetHeaderLines(const std::vector<AString>& lines) override;
  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  const CLegendSymbolTextCell& GetSymbolCell() const { return *m_symbolCell; }

 private:
  std::unique_ptr<CLegendSymbolTextCell> m_symbolCell;
};
