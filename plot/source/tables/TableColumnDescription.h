#pragma once
// What a table is told about one of its columns: the header lines, how the column sorts and
// the id of the column's object. Copied into the table and into the column's header cell,
// which the table reuses while the description stays equal field by field.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

struct PLOT_API TableColumnDescription {
  std::vector<AString> m_headerLines;
  bool m_bSortable = false;
  bool m_bSecondHeader = false;
  // 0 text order, 1 name order, any other value numeric order.
  int m_sortKind = 0;
  // Non-zero: the header cell orders the rows itself.
  int m_headerOrderSort = 0;
  int m_columnID = -1;
  bool m_bCurveColumn = false;

  bool operator==(const TableColumnDescription&) const = default;
};
