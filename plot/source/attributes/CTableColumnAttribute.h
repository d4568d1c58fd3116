#pragma once
// One table column's user width and display position, stored under the column's id; -1 means
// the user has not set it. Saved as "TableColumnAttribute" with "ColumnWidth" and
// "ColumnSequence".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CTableColumnAttribute
    : public PlotAttributeImpl<CTableColumnAttribute, BasePlotDocAttribute,
                               L"TableColumnAttribute"> {
 public:
  CTableColumnAttribute();  // neither set
  ~CTableColumnAttribute() override;

  CTableColumnAttribute* CloneAttribute() const override { return NewCopy(); }

  int m_columnWidth;     // in the table layout's width units
  int m_columnSequence;  // the column's display position

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;
};
