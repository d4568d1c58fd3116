// The find dialog's searches in the table: the range a search covers, the column it looks at,
// and the found cell it leaves.
#include <algorithm>
#include <optional>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableFindDlg.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTableView.h"
#include "datatable/ColumnLoadScope.h"
#include "datatable/DataTableColumnUtil.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"

namespace {

// The values of the range from `start` on, `count` of them at most, cut at the end of the
// column, with the data index of each. A trace's rows without a value are left out: an empty
// cell is neither found nor a neighbour that brackets the target.
template <class T>
struct SearchRange {
  std::vector<T> values;
  // Runs parallel to values: values[k] came from column row indices[k]. Both must grow together,
  // because the searches turn a found position back into a row through this list.
  std::vector<int> indices;

  SearchRange(const std::vector<T>& all, const std::vector<double>* presence, int start,
              int count) {
    // Rejecting negatives here keeps the casts to size_t below from turning them into huge
    // numbers. The range then stays empty.
    if (start < 0 || count <= 0) return;
    // With 10 values, start 8 and count 5 the end is min(10, 13) = 10, so rows 8 and 9 are taken.
    // Callers may therefore pass a count that reaches past the column.
    const std::size_t end =
        std::min(all.size(), static_cast<std::size_t>(start) + static_cast<std::size_t>(count));
    for (std::size_t i = static_cast<std::size_t>(start); i < end; ++i) {
      // A row counts as present only if its entry exists and is above zero; the negated comparison
      // also drops NaN. If row 5 of rows 4 to 7 is absent, indices becomes 4, 6, 7 and position 1
      // means row 6.
      if (presence && (i >= presence->size() || !((*presence)[i] > 0.0))) continue;
      values.push_back(all[i]);
      indices.push_back(static_cast<int>(i));
    }
  }
};

}  // namespace

CDataTableDrawing* CDataTableDrawing::GetViewDataTableDrawing(const CDataTableFindDlg& dialog) {
  CDataTableView* view = dialog.GetView();
  return view ? view->GetDataTableDrawing() : nullptr;
}

void CDataTableDrawing::NotifyFindDialogOfPageChange() {
  // A drawing made for printing must not disturb the dialog, which follows the table on screen.
  if (m_bPrintout) return;
  CDataTableFindDlg::NotifyFindDialogOfPageChange();
}

void CDataTableDrawing::RefreshFindDialogColumns() {
  CDataTableFindDlg::RefreshFindDialogColumns();
}

// For all pages this is the full sweep count, not reduced by start, so callers have to cut the
// range at the column's end. For one page it counts from start to the last shown data row: 50
// shown, page start 100 and start 120 give 30. A start beyond the page gives zero or less, which
// the searches treat as an empty range.
int CDataTableDrawing::GetSearchCount(int start, bool allPages) const {
  CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator) return 0;
  if (allPages) return mediator->GetPrimarySweepValueCount();
  const bool transposed = IsTransposed();
  // Transposed, data rows run across the table, so columns are counted in place of rows.
  const int shown = transposed
                        ? static_cast<int>(GetNumColumns()) - static_cast<int>(GetNumFixedColumns())
                        : static_cast<int>(GetNumRows()) - static_cast<int>(GetNumFixedRows());
  return shown + GetPageStartIndex() - start;
}

// A null curve beside a valid column means the primary sweep; callers use that to skip the row
// filter and the curve's load scope. A null result passes through their dynamic_cast and ends the
// search.
const Column* CDataTableDrawing::GetSearchColumn(long columnID,
                                                 CDataTableCurveDrawing*& curve) const {
  curve = nullptr;
  CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator || columnID == id::invalidID) return nullptr;
  if (columnID == GetPrimarySweepColumnID())
    return &mediator->GetPrimarySweepSource()->GetColumn(*mediator);
  curve = FindCurveDrawing(columnID);
  return curve ? &curve->GetCellValueColumn() : nullptr;
}

// The target is compared in display units, so value and bestDistance are in those units too. When
// it returns false, index and the found cell are left as they were.
bool CDataTableDrawing::FindRealValue(int& index, double& bestDistance, int start, double value,
                                      long columnID, bool allPages) {
  CDataTableCurveDrawing* curve = nullptr;
  const auto* column = dynamic_cast<const DoubleColumn*>(GetSearchColumn(columnID, curve));
  if (!column || column->GetParameterType() != val::kDoubleParam) return false;
  Units::FullUnitType unit = GetPrimarySweepDisplayUnits();
  if (curve) {
    const ICurveDataSource* source = curve->GetCurveDataSource();
    // A curve never falls back on the sweep's unit: without a source the values are compared as
    // stored.
    unit = source ? GetColumnDisplayUnits(*source) : Units::knone;
  }
  // Optional because the primary sweep has no curve to load. It has to be set before the row map
  // is read for the range below, and it lives until the function returns.
  std::optional<ColumnLoadScope> rows;
  if (curve) rows.emplace(*curve);
  const FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*column);
  SearchRange<double> range(column->GetValues(),
                            curve ? &curve->GetRowMapColumn().GetValues() : nullptr, start,
                            GetSearchCount(start, allPages));
  if (unit != Units::knone)
    range.values = DataTableColumnUtil::ConvertValuesFromSI(range.values, unit);
  int position = -1;
  if (!DataTableColumnUtil::FindNearestRealValue(position, bestDistance, range.values, value))
    return false;
  // The position counts only the rows kept in the range, so it must be mapped back before it is
  // stored as a data row.
  index = range.indices[static_cast<std::size_t>(position)];
  SetFoundCell(columnID, index);
  return true;
}

// Follows the same steps as FindRealValue but without unit conversion: the target is compared with
// the values as stored. Which parts count, and in which form, is left to FindNearestComplexValue.
bool CDataTableDrawing::FindComplexValue(int& index, double& bestDistance, int start,
                                         const std::complex<double>& value, bool useFirst,
                                         bool useSecond, long columnID, bool allPages,
                                         bool rectangular) {
  CDataTableCurveDrawing* curve = nullptr;
  const auto* column = dynamic_cast<const ComplexColumn*>(GetSearchColumn(columnID, curve));
  if (!column || column->GetParameterType() != val::kComplexParam) return false;
  std::optional<ColumnLoadScope> rows;
  if (curve) rows.emplace(*curve);
  const FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*column);
  const SearchRange<AComplex<double>> range(column->GetValues(),
                                            curve ? &curve->GetRowMapColumn().GetValues() : nullptr,
                                            start, GetSearchCount(start, allPages));
  int position = -1;
  if (!DataTableColumnUtil::FindNearestComplexValue(position, bestDistance, range.values,
                                                    AComplex<double>{value.real(), value.imag()},
                                                    useFirst, useSecond, rectangular))
    return false;
  index = range.indices[static_cast<std::size_t>(position)];
  SetFoundCell(columnID, index);
  return true;
}

// Returns the first row from start on whose formatted cell equals the text exactly; there is no
// nearest match. Cells are formatted with the same calls as in PageTraceText, so text copied from
// a trace cell can be found again.
bool CDataTableDrawing::FindText(int& index, int start, const AString& text, long columnID,
                                 bool allPages) {
  CDataTableCurveMediator* mediator = GetMediator();
  CDataTableCurveDrawing* curve =
      mediator && columnID != id::invalidID ? FindCurveDrawing(columnID) : nullptr;
  const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
  // A source exists only if the mediator and the curve do, so this one test covers the uses of
  // both below.
  if (!source || start < 0) return false;
  const ColumnLoadScope loaded(*curve);
  // The column may be shorter than the sweep: start 100, a count of 200 and 150 cells give
  // min(300, 150), so rows 100 to 149 are tried.
  const int end = std::min(start + GetSearchCount(start, allPages),
                           static_cast<int>(curve->GetCellValueColumn().GetCount()));
  for (int i = start; i < end; ++i) {
    double first = 0.0;
    double second = 0.0;
    // Rows without a value are passed over, so searching for empty text does not stop at them.
    if (!curve->GetValueAtRow(i, first, second)) continue;
    AString cell;
    if (mediator->GetCellText(cell, MakeCellValue(first, second, *source), columnID, true) ==
        text) {
      index = i;
      SetFoundCell(columnID, index);
      return true;
    }
  }
  return false;
}
