#pragma once
// The stock source that stands for the whole data table: the trace columns it shows, by
// position (their left-to-right order) and in the order they were linked. Neither is saved:
// the columns come back as the curves are linked again.
#include <list>
#include <map>
#include <vector>

#include "datatable/CDataTableStockSource.h"
#include "plot/PlotApi.h"

class PLOT_API CDataTableDataSource : public CDataTableStockSource<CDataTableDataSource> {
 public:
  static constexpr const wchar_t* kItemName = L"DataTableDataSource";

  explicit CDataTableDataSource(long id);
  ~CDataTableDataSource() override;

  // Appends the curve source; it takes the position after the largest one (0 for the first).
  void AddColumn(IPlotDataSource* source);
  // Forgets the curve source; the others keep their positions.
  void RemoveColumn(IPlotDataSource* source);
  // Replaces the list with the columns in ascending position; answers their number.
  int GetColumnSources(std::vector<IPlotDataSource*>& out) const;
  // Positions 0, 1, 2 ... in link order.
  void ResetColumnSequence();
  void ClearColumns();

  const std::map<int, IPlotDataSource*>& GetPositions() const { return m_positions; }

 private:
  std::map<int, IPlotDataSource*> m_positions;
  std::list<IPlotDataSource*> m_linkOrder;
};
