/*
 * Holds one curve's values for a data table, one entry per row of the table's primary sweep.
 * LoadColumns fetches the built points, AlignToPrimarySweep moves them to the rows whose sweep
 * value they match, and a row map records which rows have a point. ApplyRowFilter then copies the
 * wanted rows into a second set of columns, and the accessors answer from that set while
 * m_filtered is true. Loading is lazy: invalidating clears flags, and the next accessor reloads.
 * For a real sweep, SetXValues has to supply the X copy before the load, or every row counts as
 * absent.
 */
#include "datatable/CDataTableCurveDrawing.h"

#include <cfloat>
#include <cmath>

#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/DataTableColumnUtil.h"
#include "datatable/DataTablePropertyServers.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotPropertyServer.h"

namespace {

constexpr double kInvalid = DoubleColumn::kInvalidValue;
// Row map entries are read by sign: below zero means that the curve has no point in the row.
constexpr double kPresent = 1.0;
constexpr double kAbsent = -1.0;

std::unique_ptr<IPlotPropertyServer> MakeColumnServer(IPlotDoc* doc, ICurveDataSource* source,
                                                      const IPlotDrawing* drawing) {
  auto make = DataTablePropertyServers::Installed().makeData;
  return make ? make(doc, source, drawing) : nullptr;
}

// The row of `value` in the ascending primary sweep from `from` on, or -1: the same answer as
// an exact search over [from, end), found by widening the window from `from` so that a walk of
// nearby values costs the logarithm of the distance, not of the sweep.
long FindRowFrom(const std::vector<double>& sweep, std::size_t from, double value, double scale) {
  const auto begin = sweep.begin() + static_cast<std::ptrdiff_t>(from);
  std::size_t width = 2;
  for (;;) {
    const std::size_t end = std::min(sweep.size(), from + width);
    const auto last = sweep.begin() + static_cast<std::ptrdiff_t>(end);
    const auto bound =
        DataUtil::FindValueRange(begin, last, value, scale, DataUtil::kSearchLowerBound);
    // A lower bound inside the window settles the search, as no later row can hold the value. For
    // the sweep 0, 1, ... 9 and the value 5 from row 0, the windows of 2 and 4 rows end too early,
    // and the window of 8 finds row 5.
    if (bound != last || end == sweep.size()) {
      const auto hit = DataUtil::FindValueRange(begin, last, value, scale, DataUtil::kSearchEqual);
      return hit == last ? -1 : static_cast<long>(hit - sweep.begin());
    }
    width *= 2;
  }
}

bool SameComplex(const AComplex<double>& a, const AComplex<double>& b) {
  return core::IsEqual(a.re, b.re, DataTableColumnUtil::kSweepTolerance, 0.0) &&
         core::IsEqual(a.im, b.im, DataTableColumnUtil::kSweepTolerance, 0.0);
}

}  // namespace

CDataTableCurveDrawing::CDataTableCurveDrawing(long drawingID, CDataTableCurveMediator* mediator,
                                               ICurveDataSource* source, float depth, IPlotDoc* doc)
    : CurveDrawing(drawingID, mediator, nullptr, source, depth, doc, nullptr),
      m_pTableMediator(mediator),
      m_filteredFirst(std::make_unique<DoubleColumn>()),
      m_filteredSecond(std::make_unique<DoubleColumn>()),
      m_first(std::make_unique<DoubleColumn>()),
      m_second(std::make_unique<DoubleColumn>()),
      m_xCopy(std::make_unique<DoubleColumn>()),
      m_rowMap(std::make_unique<DoubleColumn>()),
      m_filteredRowMap(std::make_unique<DoubleColumn>()),
      m_complexValues(std::make_unique<ComplexColumn>()),
      m_filteredComplexValues(std::make_unique<ComplexColumn>()) {
  SetPropertyServer(MakeColumnServer(doc, source, this));
}

CDataTableCurveDrawing::~CDataTableCurveDrawing() = default;

// Callers keep the returned context in a local for as long as they work with the columns' vectors.
// It is built from raw pointers to the columns owned here.
FileColumnManager::LoadAndOptionallyUnloadCtxt CDataTableCurveDrawing::OwnColumnsLoaded() const {
  return FileColumnManager::LoadAndOptionallyUnloadCtxt(
      {m_filteredFirst.get(), m_filteredSecond.get(), m_first.get(), m_second.get(), m_xCopy.get(),
       m_rowMap.get(), m_filteredRowMap.get(), m_complexValues.get(),
       m_filteredComplexValues.get()});
}

void CDataTableCurveDrawing::SetNeedsRebuild() {
  CurveDrawing::SetNeedsRebuild();
  InvalidateColumns();
}

// Without notify the loaded columns stay in use; only a notifying call makes the next accessor
// fetch the points again.
void CDataTableCurveDrawing::Invalidate(bool notify) {
  CurveDrawing::Invalidate(notify);
  if (notify) InvalidateColumns();
}

bool CDataTableCurveDrawing::IsComplex() const {
  const ICurveDataSource* source = GetCurveDataSource();
  const Column* y = source ? source->GetYColumn() : nullptr;
  return y && y->GetParameterType() == val::kComplexParam;
}

bool CDataTableCurveDrawing::IsReal() const {
  const ICurveDataSource* source = GetCurveDataSource();
  const Column* y = source ? source->GetYColumn() : nullptr;
  return y && y->GetParameterType() == val::kDoubleParam;
}

// Rebuilds the unfiltered columns only. Filtered copies made earlier keep their old rows until
// ApplyRowFilter runs again.
void CDataTableCurveDrawing::LoadColumns() {
  std::vector<double> first;
  std::vector<double> second;
  GetAllPoints(first, second);
  {
    const auto loaded = OwnColumnsLoaded();
    m_first->SetValues(std::move(first));
    m_second->SetValues(std::move(second));
  }
  // Alignment must come before the complex values are put together, so that these are built from
  // the aligned coordinates and share their row numbers.
  AlignToPrimarySweep();
  const auto loaded = OwnColumnsLoaded();
  m_complexValues->Clear();
  if (IsComplex()) {
    // For a complex curve the two coordinate columns hold the real and the imaginary parts.
    const std::vector<double>& re = m_first->GetValues();
    const std::vector<double>& im = m_second->GetValues();
    std::vector<AComplex<double>> values;
    values.reserve(re.size());
    for (std::size_t i = 0; i < re.size() && i < im.size(); ++i) values.emplace_back(re[i], im[i]);
    m_complexValues->SetValues(std::move(values));
  }
  m_columnsLoaded = true;
}

void CDataTableCurveDrawing::EnsureLoaded() {
  if (!m_columnsLoaded) LoadColumns();
}

// Spreads the built points over the sweep's rows. With the sweep 1, 2, 3, 4 and curve X values 2,
// 3, 5, rows 1 and 2 take the first two points, rows 0 and 3 stay absent with invalid coordinates,
// and the point at 5 is left out. Without an X column or a mediator, the coordinates and the row
// map stay as they are.
void CDataTableCurveDrawing::AlignToPrimarySweep() {
  const Column* x = GetXColumn();
  if (!x || !m_pTableMediator) return;
  const Column& sweep = m_pTableMediator->GetPrimarySweepColumn();
  const std::size_t rows = sweep.GetCount();
  const auto loaded = OwnColumnsLoaded();
  FileColumnManager::LoadAndOptionallyUnloadCtxt sweepLoaded(sweep, *x);
  if (x->GetCount() == 0) {
    m_rowMap->SetValues(std::vector<double>(rows, kAbsent));
    return;
  }
  const CDataTablePrimarySweepDataSource* primary = m_pTableMediator->GetPrimarySweepSource();
  // With identical sweeps point i already belongs to row i, so only the row map has to be written.
  if (primary && primary->AreSweepsIdentical()) {
    m_rowMap->SetValues(std::vector<double>(rows, kPresent));
    return;
  }
  const std::vector<double>& first = m_first->GetValues();
  const std::vector<double>& second = m_second->GetValues();
  std::vector<double> newFirst(rows, kInvalid);
  std::vector<double> newSecond(rows, kInvalid);
  std::vector<double> presence(rows, kAbsent);
  // Row `row` takes the coordinates that the build made of X value `j`.
  auto fill = [&](std::size_t row, std::size_t j) {
    presence[row] = kPresent;
    // A row whose X value matches but for which no coordinates were built is still marked present
    // and keeps the invalid value.
    if (j < first.size() && j < second.size()) {
      newFirst[row] = first[j];
      newSecond[row] = second[j];
    }
  };
  const auto* realX = dynamic_cast<const DoubleColumn*>(x);
  const auto* realSweep = dynamic_cast<const DoubleColumn*>(&sweep);
  const auto* complexX = dynamic_cast<const ComplexColumn*>(x);
  const auto* complexSweep = dynamic_cast<const ComplexColumn*>(&sweep);
  if (realX && realSweep) {
    // The values of the curve's own X column pair one to one with the built coordinates; the
    // copy of the finite ones would shift the pairing after a value that is not finite.
    const ICurveDataSource* source = GetCurveDataSource();
    const DoubleColumn* curveX = source ? source->GetXColumn() : nullptr;
    if (curveX == nullptr) curveX = realX;
    FileColumnManager::LoadAndOptionallyUnloadCtxt curveXLoaded(*curveX);
    const std::vector<double>& xs = curveX->GetValues();
    const std::vector<double>& ps = realSweep->GetValues();
    // Tolerances scale by the sweep's magnitude, so negative sweeps match as tolerantly.
    const double scale = ps.empty() ? 0.0 : std::fabs(ps.back());
    // The curve covers the whole sweep within tolerance, so the points are in place and the
    // matching can be skipped.
    if (xs.size() == ps.size() && DataUtil::AreEqual(xs, ps, scale)) {
      m_rowMap->SetValues(std::vector<double>(rows, kPresent));
      return;
    }
    // r is the first row still free. It only moves forward, so no row is filled twice, and
    // repeated X values take successive equal rows: 2, 2 against 1, 2, 2 fills rows 1 and 2.
    std::size_t r = 0;
    for (std::size_t j = 0; j < xs.size() && r < rows;) {
      if (!std::isfinite(xs[j])) {
        ++j;
        continue;
      }
      const long k = FindRowFrom(ps, r, xs[j], scale);
      // An X value with no row from r on is skipped without moving r, so the values after it can
      // still match.
      if (k < 0) {
        ++j;
        continue;
      }
      fill(static_cast<std::size_t>(k), j);
      r = static_cast<std::size_t>(k) + 1;
      ++j;
      // Neighbouring points usually sit in neighbouring rows, so a run is followed by direct
      // comparison and a new search starts only where it breaks.
      while (j < xs.size() && r < rows &&
             core::IsEqualWithinTolerance(ps[r], xs[j], scale, DataTableColumnUtil::kSweepTolerance,
                                          0.0)) {
        fill(r++, j++);
      }
    }
  } else if (complexX && complexSweep) {
    const std::vector<AComplex<double>>& xs = complexX->GetValues();
    const std::vector<AComplex<double>>& ps = complexSweep->GetValues();
    std::size_t r = 0;
    for (std::size_t j = 0; j < xs.size() && r < rows;) {
      // Complex sweep values are searched one by one, not by bisection, because complex numbers
      // have no natural order.
      std::size_t k = r;
      while (k < rows && !SameComplex(ps[k], xs[j])) ++k;
      if (k == rows) {
        ++j;
        continue;
      }
      fill(k, j);
      r = k + 1;
      ++j;
      while (j < xs.size() && r < rows && SameComplex(ps[r], xs[j])) fill(r++, j++);
    }
  } else {
    // A real X column against a complex sweep, or any other mix of types, cannot be matched, so no
    // row counts as present.
    m_rowMap->SetValues(std::vector<double>(rows, kAbsent));
    return;
  }
  m_first->SetValues(std::move(newFirst));
  m_second->SetValues(std::move(newSecond));
  m_rowMap->SetValues(std::move(presence));
}

// Copies the rows in the mediator's ranges, in the order of the ranges, into the filtered columns.
// From then on a row number passed to the accessors counts filtered rows, not sweep rows.
void CDataTableCurveDrawing::ApplyRowFilter(CDataTableCurveMediator& mediator) {
  EnsureLoaded();
  const auto loaded = OwnColumnsLoaded();
  m_filteredFirst->Clear();
  m_filteredSecond->Clear();
  m_filteredRowMap->Clear();
  m_filteredComplexValues->Clear();
  // With nothing to filter by, the accessors go back to the full columns.
  if (!mediator.IsRangeFilterActive() && !mediator.HasRealColumn()) {
    m_filtered = false;
    return;
  }
  const std::vector<double>& first = m_first->GetValues();
  const std::vector<double>& second = m_second->GetValues();
  const std::vector<double>& presence = m_rowMap->GetValues();
  // The three columns are indexed by the same row below, so unequal lengths leave the curve
  // unfiltered.
  if (first.size() != second.size() || first.size() != presence.size()) {
    m_filtered = false;
    return;
  }
  const std::vector<AComplex<double>>& complex = m_complexValues->GetValues();
  std::vector<double> fFirst, fSecond, fPresence;
  std::vector<AComplex<double>> fComplex;
  for (const auto& [from, to] : mediator.GetRowRanges()) {
    // Both ends of a range are included and cut to the rows there are: with five rows, -1 to 2
    // gives rows 0, 1, 2, and 3 to 9 gives rows 3 and 4.
    for (int row = std::max(from, 0); row <= to && static_cast<std::size_t>(row) < first.size();
         ++row) {
      fFirst.push_back(first[row]);
      fSecond.push_back(second[row]);
      fPresence.push_back(presence[row]);
      if (!complex.empty() && static_cast<std::size_t>(row) < complex.size())
        fComplex.push_back(complex[row]);
    }
  }
  m_filteredFirst->SetValues(std::move(fFirst));
  m_filteredSecond->SetValues(std::move(fSecond));
  m_filteredRowMap->SetValues(std::move(fPresence));
  m_filteredComplexValues->SetValues(std::move(fComplex));
  m_filtered = true;
  // The local range covers the rows shown, so a new selection makes it stale.
  m_localRangeKnown = false;
}

void CDataTableCurveDrawing::DropFilteredColumns() {
  const auto loaded = OwnColumnsLoaded();
  m_filteredFirst->Clear();
  m_filteredSecond->Clear();
  m_filteredRowMap->Clear();
  m_filteredComplexValues->Clear();
  m_filtered = false;
  m_localRangeKnown = false;
}

// The reference names whichever column is in force now; fetch it again after the filter is applied
// or dropped.
const DoubleColumn& CDataTableCurveDrawing::GetXValuesColumn() {
  EnsureLoaded();
  return m_filtered ? *m_filteredFirst : *m_first;
}

const DoubleColumn& CDataTableCurveDrawing::GetYValuesColumn() {
  EnsureLoaded();
  return m_filtered ? *m_filteredSecond : *m_second;
}

const DoubleColumn& CDataTableCurveDrawing::GetRowMapColumn() {
  EnsureLoaded();
  return m_filtered ? *m_filteredRowMap : *m_rowMap;
}

const Column& CDataTableCurveDrawing::GetCellValueColumn() {
  EnsureLoaded();
  if (IsComplex()) return m_filtered ? *m_filteredComplexValues : *m_complexValues;
  return GetYValuesColumn();
}

// Gives the second coordinates of all sweep rows, even while a filter is in force.
int CDataTableCurveDrawing::GetYValues(std::vector<double>& out) {
  EnsureLoaded();
  const auto loaded = OwnColumnsLoaded();
  out = m_second->GetValues();
  return static_cast<int>(out.size());
}

// The row counts within the filtered rows if there is a filter. On false the two outputs are left
// untouched.
bool CDataTableCurveDrawing::GetValueAtRow(int row, double& first, double& second) {
  const DoubleColumn& xs = GetXValuesColumn();
  const DoubleColumn& ys = GetYValuesColumn();
  const DoubleColumn& presence = GetRowMapColumn();
  const auto loaded = OwnColumnsLoaded();
  if (row < 0 || xs.GetCount() != ys.GetCount() || xs.GetCount() != presence.GetCount() ||
      static_cast<std::size_t>(row) >= xs.GetCount())
    return false;
  if (presence.GetValues()[row] < 0.0) return false;
  first = xs.GetValues()[row];
  second = ys.GetValues()[row];
  return true;
}

bool CDataTableCurveDrawing::IsRowPresent(int row) {
  const DoubleColumn& presence = GetRowMapColumn();
  const auto loaded = OwnColumnsLoaded();
  return row >= 0 && static_cast<std::size_t>(row) < presence.GetCount() &&
         presence.GetValues()[row] > 0.0;
}

// Computed on first use and kept until the columns or the filter change. A failed computation is
// tried again at the next call.
bool CDataTableCurveDrawing::GetLocalRange(double& min, double& max) {
  if (!m_localRangeKnown) ComputeLocalRange();
  if (!m_localRangeKnown) return false;
  min = m_localMin;
  max = m_localMax;
  return true;
}

void CDataTableCurveDrawing::ComputeLocalRange() {
  m_localRangeKnown = false;
  const IPlotDoc* doc = GetPlotDoc();
  // Only a real curve outside accumulate mode has a local range.
  if (!IsReal() || (doc && doc->GetAccumulateMode())) return;
  const DoubleColumn& xs = GetXValuesColumn();
  const DoubleColumn& ys = GetYValuesColumn();
  const DoubleColumn& presence = GetRowMapColumn();
  const auto loaded = OwnColumnsLoaded();
  // The rows GetValueAtRow answers: equal lengths, present rows only.
  if (ys.GetCount() == 0 || xs.GetCount() != ys.GetCount() || presence.GetCount() != ys.GetCount())
    return;
  // The start values are reversed so that the first finite value replaces both: 3, NaN, -2 gives
  // -2 to 3.
  double min = DBL_MAX;
  double max = -DBL_MAX;
  bool found = false;
  const std::vector<double>& values = ys.GetValues();
  const std::vector<double>& present = presence.GetValues();
  for (std::size_t row = 0; row < values.size(); ++row) {
    if (present[row] < 0.0 || !std::isfinite(values[row])) continue;
    min = std::fmin(min, values[row]);
    max = std::fmax(max, values[row]);
    found = true;
  }
  if (!found) return;
  m_localMin = min;
  m_localMax = max;
  m_localRangeKnown = true;
}

bool CDataTableCurveDrawing::GetGlobalRange(double& min, double& max) const {
  if (!m_globalRangeKnown) return false;
  min = m_globalMin;
  max = m_globalMax;
  return true;
}

// The global range is handed in from outside, and InvalidateColumns does not clear it.
void CDataTableCurveDrawing::SetGlobalRange(double min, double max) {
  m_globalMin = min;
  m_globalMax = max;
  m_globalRangeKnown = true;
}

// Finds the curve's trace through the source's id and asks the plot owner for that trace's sweep
// column. A real sweep is answered with the copy held here, any other with the owner's own column.
// Null means that a link in this chain is missing.
const Column* CDataTableCurveDrawing::GetXColumn() const {
  const IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDataSource();
  if (!doc || !source) return nullptr;
  long traceID = 0;
  long curveID = 0;
  IPlotOwner* owner = doc->GetPlotOwner();
  if (!owner || !doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source->GetID()))
    return nullptr;
  const Column* x = owner->GetPrimarySweepColumn(traceID);
  if (x && x->GetParameterType() == val::kDoubleParam) return m_xCopy.get();
  return x;
}

void CDataTableCurveDrawing::SetXValues(std::vector<double> values) {
  // The column object is replaced when its type differs, so a pointer obtained earlier from
  // GetXColumn may no longer be valid after this call.
  if (!dynamic_cast<DoubleColumn*>(m_xCopy.get())) m_xCopy = std::make_unique<DoubleColumn>();
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*m_xCopy);
  static_cast<DoubleColumn&>(*m_xCopy).SetValues(std::move(values));
}

void CDataTableCurveDrawing::SetComplexXValues(std::vector<AComplex<double>> values) {
  if (!dynamic_cast<ComplexColumn*>(m_xCopy.get())) m_xCopy = std::make_unique<ComplexColumn>();
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*m_xCopy);
  static_cast<ComplexColumn&>(*m_xCopy).SetValues(std::move(values));
}

void CDataTableCurveDrawing::UpdateUnits() {
  const ICurveDataSource* source = GetCurveDataSource();
  const Column* y = source ? source->GetYColumn() : nullptr;
  // Without a Y column the previous unit stays.
  if (y) m_displayUnit = DataTableColumnUtil::GetNiceUnitsForColumn(*y);
}

// The unit is renewed at once, while the values are only marked stale. m_filtered is kept, so a
// filter in force stays in force.
void CDataTableCurveDrawing::InvalidateColumns() {
  UpdateUnits();
  m_localRangeKnown = false;
  m_columnsLoaded = false;
}
