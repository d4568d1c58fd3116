#pragma once
// What the data table's stock sources share: the item name of their kind (Derived::kItemName),
// their name from the data table's names, and the visit of other sources, for the data table's
// link visitor knows their kinds.
#include "datamodel/PlotItemNames.h"
#include "plot/BasePlotDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"

template <class Derived>
class CDataTableStockSource : public BasePlotDataSource {
 public:
  AString GetItemName() const override { return Derived::kItemName; }
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitOther(*this); }

 protected:
  // nameKind: 0 the whole table, 1 the primary sweep (GetDataTableItemName).
  CDataTableStockSource(long id, int nameKind)
      : BasePlotDataSource(id, GetDataTableItemName(nameKind)) {}
};
