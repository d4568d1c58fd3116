/*
 * Works out which primary sweep rows of a data table stay visible and keeps them as row ranges in
 * m_rowRanges. Compute starts from one range over the whole sweep, lets pare-to marks replace it
 * with the union of their matching rows, then lets the limits of the sweep and of the columns cut
 * pieces away. Marks therefore add rows to one another, while limits must all hold at once. The
 * settings come from the document's attribute server through AttributeOf, which callers test for
 * null.
 */
#include "datatable/CDataTableRowFilter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/ColumnLoadScope.h"
#include "datatable/DataTableColumnUtil.h"
#include "engine/DataUtil.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxpost/column/DoubleColumn.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {

constexpr double kFilterTol = DataTableColumnUtil::kSweepTolerance;

// The target of a pare-to mark, given the column's range when it is known.
bool GetPareToTarget(const CDataTableDataAttribute& attribute, bool rangeKnown, double min,
                     double max, double& target, CDataTableRowFilter::EMatchMode& mode) {
  // Minimum and maximum need a known range and match exactly. A stated value needs only to have
  // been specified and takes the nearest rows, so it also works for a column whose range is
  // unknown.
  switch (static_cast<CDataTableDataAttribute::EParetoType>(attribute.m_pareToType)) {
    case CDataTableDataAttribute::kParetoMin:
      target = min;
      mode = CDataTableRowFilter::kExactMatch;
      return rangeKnown;
    case CDataTableDataAttribute::kParetoMax:
      target = max;
      mode = CDataTableRowFilter::kExactMatch;
      return rangeKnown;
    case CDataTableDataAttribute::kParetoValue:
      target = attribute.m_pareToValue.GetValue();
      mode = CDataTableRowFilter::kNearestMatch;
      return attribute.m_pareToValueSpecified;
    case CDataTableDataAttribute::kParetoNo:
      return false;
  }
  return false;  // a value outside the enum
}

// The runs of consecutive rows as ranges.
std::vector<CDataTableRowFilter::RowRange> RunsOf(const std::set<int>& rows) {
  // The set iterates in ascending order without duplicates, so one pass is enough: rows {2, 3, 4,
  // 7} give (2, 4) and (7, 7).
  std::vector<CDataTableRowFilter::RowRange> runs;
  for (int row : rows) {
    if (!runs.empty() && runs.back().second + 1 == row)
      runs.back().second = row;
    else
      runs.emplace_back(row, row);
  }
  return runs;
}

}  // namespace

CDataTableRowFilter::CDataTableRowFilter(CDataTableCurveMediator& mediator)
    : m_mediator(mediator) {}

bool CDataTableRowFilter::Equal(double a, double b, double scale, double rel, double abs) {
  return core::IsEqualWithinTolerance(a, b, scale, rel, abs);
}

bool CDataTableRowFilter::IsZero(double x, double tol) { return core::IsZero(x, tol); }

const CDataTableDataAttribute* CDataTableRowFilter::AttributeOf(long sourceID) const {
  const IPlotDoc* doc = m_mediator.GetPlotDoc();
  const CDataTableDataAttribute* attribute = nullptr;
  if (!doc || !doc->GetDocAttribServer().GetAttrib(&attribute, sourceID)) return nullptr;
  return attribute;
}

bool CDataTableRowFilter::AnyAttribute(
    const std::function<bool(const CDataTableDataAttribute&)>& test) const {
  const IPlotDoc* doc = m_mediator.GetPlotDoc();
  // Accumulate mode answers no for marks and limits alike, so Compute then keeps the full range
  // and returns false.
  if (!doc || doc->GetAccumulateMode()) return false;
  auto holds = [&](long id) {
    const CDataTableDataAttribute* attribute = AttributeOf(id);
    return attribute && test(*attribute);
  };
  if (const auto* sweep = m_mediator.GetPrimarySweepSource(); sweep && holds(sweep->GetID()))
    return true;
  std::vector<IPlotDataSource*> columns;
  m_mediator.GetColumnSources(columns);
  return std::any_of(columns.begin(), columns.end(),
                     [&](const IPlotDataSource* column) { return holds(column->GetID()); });
}

bool CDataTableRowFilter::HasPareTo() const {
  return AnyAttribute([](const CDataTableDataAttribute& attribute) {
    return attribute.m_pareToType != CDataTableDataAttribute::kParetoNo;
  });
}

bool CDataTableRowFilter::HasRangeLimits() const {
  return AnyAttribute([](const CDataTableDataAttribute& attribute) {
    return attribute.m_specifyMin || attribute.m_specifyMax;
  });
}

bool CDataTableRowFilter::Compute() {
  const CDataTablePrimarySweepDataSource* sweep = m_mediator.GetPrimarySweepSource();
  const int rows = sweep ? sweep->GetAllValueCount() : 0;
  // Without a sweep or values this is (0, -1), which a loop from first to last walks zero times.
  m_rowRanges.assign(1, RowRange(0, rows - 1));
  bool filtered = false;
  // Pare-to must come before the limits: it overwrites the ranges with its matches, so run later
  // it would bring back rows the limits had removed.
  if (HasPareTo()) {
    ApplyPareTo();
    filtered = true;
  }
  if (HasRangeLimits()) {
    ApplyPrimarySweepLimits();
    ApplyColumnLimits();
    return true;
  }
  return filtered;
}

std::vector<int> CDataTableRowFilter::FindMatchingRows(const std::vector<double>& values,
                                                       double target, double scale, bool sorted,
                                                       EMatchMode mode) {
  std::vector<int> rows;
  // This pass keeps the rows tied for the smallest distance: a smaller distance restarts the list,
  // one equal within tolerance joins it. Values {1, 3, 5} with target 4 have distances 3, 1, 1:
  // row 0 is taken, row 1 replaces it, row 2 is added, giving {1, 2}.
  if (mode == kNearestMatch) {
    double best = DBL_MAX;
    bool exactHit = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (std::isnan(values[i])) continue;
      const double distance = std::fabs(values[i] - target);
      if (Equal(distance, best, best, kFilterTol, 0.0)) {
        rows.push_back(static_cast<int>(i));
      } else if (distance < best) {
        best = distance;
        rows.assign(1, static_cast<int>(i));
        // A distance of practically zero means the target itself occurs, so the scan stops and the
        // exact pass below starts over to collect every row within tolerance.
        if (IsZero(best, DBL_MIN)) {
          exactHit = true;
          break;
        }
      }
    }
    if (!exactHit) return rows;
  }
  rows.clear();
  const double magnitude = std::fabs(scale);
  if (sorted) {
    // Equal values lie side by side in a sorted column, so the walk goes on from the hit to the
    // first value outside the tolerance. A failed search returns end and yields no rows.
    const auto found = DataUtil::FindValueRange(values.begin(), values.end(), target, magnitude,
                                                DataUtil::kSearchEqual);
    for (auto it = found; it != values.end() && Equal(target, *it, magnitude, kFilterTol, 0.0);
         ++it)
      rows.push_back(static_cast<int>(it - values.begin()));
    return rows;
  }
  // Each unsorted value is compared relative to the larger of itself and the target. The absolute
  // part, taken from the column's scale, lets a tiny residue match a target of zero; with scale 0
  // only the relative part is left.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    if (Equal(v, target, std::fmax(std::fabs(v), std::fabs(target)), kFilterTol,
              kFilterTol * magnitude))
      rows.push_back(static_cast<int>(i));
  }
  return rows;
}

void CDataTableRowFilter::ClipRanges(std::vector<RowRange>& ranges, int first, int last) {
  std::vector<RowRange> clipped;
  for (const auto& [from, to] : ranges) {
    if (to < first || from > last) continue;
    clipped.emplace_back(std::max(from, first), std::min(to, last));
  }
  ranges = std::move(clipped);
}

void CDataTableRowFilter::ApplyPareTo() {
  if (m_rowRanges.empty()) return;
  std::set<int> rows;
  auto add = [&rows](const std::vector<int>& matched) {
    rows.insert(matched.begin(), matched.end());
  };
  if (CDataTablePrimarySweepDataSource* sweep = m_mediator.GetPrimarySweepSource()) {
    double first = 0.0;
    double last = 0.0;
    const bool known = sweep->GetRange(first, last);
    double target = 0.0;
    EMatchMode mode = kExactMatch;
    const CDataTableDataAttribute* attribute = AttributeOf(sweep->GetID());
    if (attribute && GetPareToTarget(*attribute, known, first, last, target, mode)) {
      std::vector<double> values;
      sweep->GetAllValues(values);
      add(FindMatchingRows(values, target, values.empty() ? 0.0 : values.back(), true, mode));
    }
  }
  // Positions in a column's values are merged with positions in the sweep's values, so value i of
  // a column has to belong to row i of the sweep.
  for (ICurveDrawing* curve : m_mediator.GetColumnDrawings()) {
    auto* drawing = dynamic_cast<CDataTableCurveDrawing*>(curve);
    const IPlotDataSource* source = drawing ? drawing->GetDataSource() : nullptr;
    const CDataTableDataAttribute* attribute = source ? AttributeOf(source->GetID()) : nullptr;
    if (!attribute) continue;
    double min = 0.0;
    double max = 0.0;
    const bool known = drawing->GetGlobalRange(min, max);
    double target = 0.0;
    EMatchMode mode = kExactMatch;
    if (!GetPareToTarget(*attribute, known, min, max, target, mode)) continue;
    std::vector<double> values;
    drawing->GetYValues(values);
    // A column of unknown range (a complex one) matches without a scale.
    add(FindMatchingRows(values, target, known ? max : 0.0, false, mode));
  }
  // When no mark found a row the ranges stay as they were, instead of becoming empty.
  if (!rows.empty()) m_rowRanges = RunsOf(rows);
}

void CDataTableRowFilter::ApplyPrimarySweepLimits() {
  CDataTablePrimarySweepDataSource* sweep = m_mediator.GetPrimarySweepSource();
  if (!sweep || !sweep->IsReal() || m_rowRanges.empty()) return;
  std::vector<double> values;
  if (sweep->GetAllValues(values) == 0) return;
  const CDataTableDataAttribute* attribute = AttributeOf(sweep->GetID());
  if (!attribute) return;
  const int rows = static_cast<int>(values.size());
  const double first = values.front();
  const double last = values.back();
  // The searches scale by the sweep's magnitude, so a negative sweep finds its rows too.
  const double scale = std::fabs(last);
  // Turns a failed search into -1, which below means that no row satisfies the limit.
  auto find = [&](double value, int searchType) {
    const auto it =
        DataUtil::FindValueRange(values.begin(), values.end(), value, scale, searchType);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
  };
  // A limit counts only if it is switched on, has a value and cuts into the sweep. For values 0,
  // 1, 2, 3, 4 with limits 1.5 and 3.5, the start is row 2, the end is row 3, and the range (0, 4)
  // becomes (2, 3).
  int startRow = 0;
  bool minApplied = false;
  if (attribute->m_specifyMin && attribute->m_minSpecified &&
      attribute->m_minValue.GetValue() > first) {
    minApplied = true;
    startRow = find(attribute->m_minValue.GetValue(), DataUtil::kSearchLowerBound);
  }
  int endRow = rows - 1;
  const bool maxApplied = attribute->m_specifyMax && attribute->m_maxSpecified &&
                          attribute->m_maxValue.GetValue() < last;
  if (maxApplied)
    endRow = find(attribute->m_maxValue.GetValue(), DataUtil::kSearchEqualOrPreviousSmaller);
  if (!maxApplied && !minApplied) return;
  if (startRow < 0 || endRow < 0)
    m_rowRanges.clear();
  else
    ClipRanges(m_rowRanges, startRow, endRow);
}

void CDataTableRowFilter::ApplyColumnLimits() {
  const IPlotDoc* doc = m_mediator.GetPlotDoc();
  if (!doc) return;
  for (ICurveDrawing* curve : m_mediator.GetColumnDrawings()) {
    // A column can only narrow what the earlier ones left, so once nothing is left the other
    // columns need not be loaded.
    if (m_rowRanges.empty()) return;
    auto* drawing = dynamic_cast<CDataTableCurveDrawing*>(curve);
    if (!drawing || !DataTableColumnUtil::HasLimitInsideData(*drawing, *doc)) continue;
    const CDataTableDataAttribute* attribute = AttributeOf(drawing->GetDataSource()->GetID());
    if (!attribute) continue;
    const double min = attribute->m_minValue.GetValue();
    const double max = attribute->m_maxValue.GetValue();
    // The scope is opened before the three vectors are fetched and lasts to the end of the loop
    // body; keep every use of them inside it.
    const ColumnLoadScope loaded(*drawing);
    const std::vector<double>& firsts = drawing->GetXValuesColumn().GetValues();
    const std::vector<double>& values = drawing->GetYValuesColumn().GetValues();
    const std::vector<double>& presence = drawing->GetRowMapColumn().GetValues();
    const bool readable = firsts.size() == values.size() && values.size() == presence.size();
    // A row where the column has a value passes only with a readable value inside the limits;
    // a row where it has none always passes.
    auto within = [&](int row) {
      const auto r = static_cast<std::size_t>(row);
      if (r >= presence.size() || !(presence[r] > 0.0)) return true;
      if (!readable) return false;
      const double v = values[r];
      // The limits are inclusive. The NaN test is needed because both comparisons are false for a
      // NaN, which would otherwise let it pass.
      if (attribute->m_specifyMin && (std::isnan(v) || v < min)) return false;
      if (attribute->m_specifyMax && (std::isnan(v) || v > max)) return false;
      return true;
    };
    // Each range is split at its failing rows: for (0, 5) with row 2 failing, (0, 1) is closed at
    // row 2, a new run opens at row 3, and (3, 5) is closed after the loop.
    std::vector<RowRange> narrowed;
    for (const auto& [from, to] : m_rowRanges) {
      int runStart = -1;
      for (int row = from; row <= to; ++row) {
        if (within(row)) {
          if (runStart < 0) runStart = row;
        } else if (runStart >= 0) {
          narrowed.emplace_back(runStart, row - 1);
          runStart = -1;
        }
      }
      if (runStart >= 0) narrowed.emplace_back(runStart, to);
    }
    m_rowRanges = std::move(narrowed);
  }
}
