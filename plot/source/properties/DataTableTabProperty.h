#pragma once
// What the property servers of the data table share: each serves one tab (the plot-wide "Data
// Table" tab or a column's "Data Filter" tab) and raises, in the plot's change record, the owner
// flags the table's readers follow.
#include <cstddef>

#include "plot/PlotApi.h"
#include "properties/FixedTabPlotPropertyServer.h"

class PLOT_API DataTableTabProperty : public FixedTabPlotPropertyServer {
 public:
  // The rows to re-link or the reserved rows to recompute (15), the column formats (16), the
  // paging (17), the row filter (18) and the column widths to forget (19).
  static constexpr std::size_t kTableChangedFlag = 15;
  static constexpr std::size_t kFormatChangedFlag = 16;
  static constexpr std::size_t kPagingChangedFlag = 17;
  static constexpr std::size_t kRowFilterChangedFlag = 18;
  static constexpr std::size_t kColumnWidthsFlag = 19;

  ~DataTableTabProperty() override;

  using FixedTabPlotPropertyServer::GetProps;
  // The rows of the server's tab, into an empty list; another tab is reported and lists nothing.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;

 protected:
  DataTableTabProperty(IPlotDoc* doc, IPlotDataSource* source, BasePlotDrawing* drawing,
                       int tabType);
};
