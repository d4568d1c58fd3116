#include "plot/DataTableAccess.h"

#include <algorithm>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"

namespace DataTableAccess {

namespace {

void ListColumn(CDataTableCurveDrawing& drawing, int first, int last, Column& out) {
  out.complex = drawing.IsComplex();
  out.unit = drawing.GetDisplayUnits();
  out.globalKnown = drawing.GetGlobalRange(out.globalMin, out.globalMax);
  out.localKnown = drawing.GetLocalRange(out.localMin, out.localMax);
  out.filtered = drawing.IsFiltered();
  for (int row = first; row < last; ++row) {
    double x = 0.0;
    double y = 0.0;
    const bool present = drawing.GetValueAtRow(row, x, y);
    out.present.push_back(present);
    // A complex trace's coordinates are its real and imaginary parts.
    out.values.push_back(present ? (out.complex ? x : y) : 0.0);
    if (out.complex) out.imaginary.push_back(present ? y : 0.0);
  }
}

}  // namespace

bool List(IDisplayTypeManager& manager, int first, int count, Listing& out) {
  auto* table = dynamic_cast<CDataTableDisplayTypeManager*>(&manager);
  CDataTableCurveMediator* mediator = table ? table->GetDataTableMediator() : nullptr;
  CDataTablePrimarySweepDataSource* sweep = mediator ? mediator->GetPrimarySweepSource() : nullptr;
  if (!sweep || !mediator->GetDataTableSource()) return false;
  out = Listing();
  out.shownRows = mediator->GetPrimarySweepValueCount();
  out.allRows = sweep->GetAllValueCount();
  out.unit = mediator->GetPrimarySweepUnits();
  out.identical = sweep->AreSweepsIdentical();
  out.real = sweep->IsReal();
  out.first = std::max(first, 0);
  mediator->GetPrimarySweepValues(out.sweep, out.sweepImaginary, out.first, std::max(count, 0));
  const int last = out.first + static_cast<int>(out.sweep.size());
  for (const auto& [position, source] : mediator->GetDataTableSource()->GetPositions()) {
    CDataTableCurveDrawing* drawing = mediator->FindCurveDrawingBySource(source->GetID());
    if (!drawing) continue;
    Column column;
    column.position = position;
    column.sourceID = source->GetID();
    ListColumn(*drawing, out.first, last, column);
    out.columns.push_back(std::move(column));
  }
  out.filtering = sweep->IsFilteredValid();
  if (out.filtering) out.ranges = mediator->GetRowRanges();
  return true;
}

}  // namespace DataTableAccess
