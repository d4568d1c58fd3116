#pragma once
// The header of a column: its title lines, the description it was made from (so that the table
// can reuse it while the description stays the same) and the sort state that header clicks
// cycle. It draws the first line, after a sort arrow while the column is sorted; a header
// without lines shows one empty line.
#include <vector>

#include "plot/PlotApi.h"
#include "tables/CTableCell.h"
#include "tables/ITableCellExportHelper.h"
#include "tables/TableColumnDescription.h"

class PLOT_API CTableHeaderCell : public CTableCell, public ITableCellExportHelper {
 public:
  enum ESortState { kSortAscending = 0, kSortDescending = 1, kUnsorted = 2 };

  CTableHeaderCell(const TableColumnDescription& description, int column, long id);

  virtual void SetHeaderLines(const std::vector<AString>& lines) { m_lines = lines; }
  const std::vector<AString>& GetHeaderLines() const { return m_lines; }
  // The first line; empty without lines.
  AString GetHeaderText() const;
  AString GetExportText() const override;
  const TableColumnDescription& GetDescription() const { return m_description; }
  bool IsSortable() const { return m_description.m_bSortable; }
  int GetSortKind() const { return m_description.m_sortKind; }
  int GetSortState() const { return m_sortState; }
  void SetSortState(int state) { m_sortState = state; }

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;

  // The filled triangle of the sort state (0 ascending, apex up; 1 descending, apex down) in
  // the header rectangle; an ascending one needs the margin and 10 device pixels of width.
  void DrawSortArrow(const RECT& rect, IDraw3DDevice* device, IPlotRefreshContext* context,
                     CTableDrawing& table) const;

 protected:
  std::vector<AString> m_lines;

 private:
  TableColumnDescription m_description;
  int m_sortState = kUnsorted;
};
