/*
 * Merges the X values of the registered traces into a full column and keeps a second column for
 * the rows that pass the row filter. AddCurve and RemoveCurve maintain the trace list, and
 * AddCurve also settles the kind of both columns. Rebuild then refills the full column and hands
 * the traces' own X values to their drawings. ApplyRowFilter fills the second column from the
 * first, and m_filteredValid tells GetColumn which of the two to show.
 */
#include "datatable/CDataTablePrimarySweepDataSource.h"

#include <algorithm>
#include <cmath>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/DataTableColumnUtil.h"
#include "engine/DataUtil.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

namespace {

using Complex = AComplex<double>;
constexpr double kMergeTol = DataTableColumnUtil::kSweepTolerance;

// Both parts have to agree separately, so equal magnitudes at different angles do not match.
bool SameComplexSweepValue(const Complex& a, const Complex& b) {
  return core::IsEqual(a.re, b.re, kMergeTol, 0.0) && core::IsEqual(a.im, b.im, kMergeTol, 0.0);
}

// The sizes are compared first because std::equal reads as many elements of b as a has. Order
// counts: the same values in another order are a different sweep.
bool AreSameComplexSweeps(const std::vector<Complex>& a, const std::vector<Complex>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameComplexSweepValue);
}

}  // namespace

CDataTablePrimarySweepDataSource::CDataTablePrimarySweepDataSource(long id)
    : CDataTableStockSource(id, 1) {
  MakeColumns(true);
}

CDataTablePrimarySweepDataSource::~CDataTablePrimarySweepDataSource() = default;

// Both columns are replaced together so that they share one kind, which the static casts in
// ApplyRowFilter depend on. Values merged earlier are lost, so a Rebuild has to follow.
void CDataTablePrimarySweepDataSource::MakeColumns(bool real) {
  if (real) {
    m_full = std::make_unique<DoubleColumn>();
    m_filtered = std::make_unique<DoubleColumn>();
  } else {
    m_full = std::make_unique<ComplexColumn>();
    m_filtered = std::make_unique<ComplexColumn>();
  }
  m_filteredValid = false;
}

void CDataTablePrimarySweepDataSource::AddCurve(IPlotDoc& doc, ICurveDrawing& drawing) {
  ICurveDataSource* source = drawing.GetCurveDataSource();
  if (!source) return;
  // Registered before its IDs are looked up, so a trace that has no X column yet still takes part
  // in a later Rebuild.
  m_curves.push_back(source);
  long traceID = 0;
  long curveID = 0;
  IPlotOwner* owner = doc.GetPlotOwner();
  if (!owner || !doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source->GetID()))
    return;
  const Column* x = owner->GetPrimarySweepColumn(traceID);
  if (!x || x->GetParameterType() == m_full->GetParameterType()) return;
  MakeColumns(x->GetParameterType() == val::kDoubleParam);
}

void CDataTablePrimarySweepDataSource::RemoveCurve(IPlotDoc&, const IPlotDataSource& source) {
  // Matches by address. The list does not own the sources and Rebuild calls into them, so a source
  // has to be removed before it is destroyed.
  m_curves.remove_if([&](const IPlotDataSource* s) { return s == &source; });
  // Only the unit is reset here; the full column keeps its values until the next Rebuild or Clear.
  if (m_curves.empty()) m_displayUnit = Units::knone;
}

bool CDataTablePrimarySweepDataSource::Rebuild(IPlotDoc& doc) {
  FileColumnManager::LoadAndOptionallyUnloadCtxt fullLoaded(*m_full);
  // One cast at most succeeds. The pointers refer to the live column, so the test at the end
  // compares its new values with the copies taken here, before Clear.
  const auto* realFull = dynamic_cast<const DoubleColumn*>(m_full.get());
  const auto* complexFull = dynamic_cast<const ComplexColumn*>(m_full.get());
  const std::vector<double> oldReal = realFull ? realFull->GetValues() : std::vector<double>();
  const std::vector<Complex> oldComplex =
      complexFull ? complexFull->GetValues() : std::vector<Complex>();
  const bool oldIdentical = m_sweepsIdentical;
  const Units::FullUnitType oldUnit = m_full->GetUnits();
  m_full->Clear();
  m_sweepsIdentical = true;
  bool first = true;
  long previousCount = 0;
  IPlotOwner* owner = doc.GetPlotOwner();
  ICurveManager* curves = doc.GetCurveManagerForEdit();
  const bool real = m_full->GetParameterType() == val::kDoubleParam;
  for (IPlotDataSource* source : m_curves) {
    long traceID = 0;
    long curveID = 0;
    long start = 0;
    long count = 0;
    // A trace whose IDs or range cannot be resolved is skipped and leaves m_sweepsIdentical as it
    // is.
    if (!owner || !curves ||
        !doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source->GetID()) ||
        !owner->GetCurveRange(traceID, curveID, start, count) || start < 0 || count < 0)
      continue;
    const Column* x = owner->GetPrimarySweepColumn(traceID);
    if (!x || x->GetParameterType() != m_full->GetParameterType()) continue;
    auto* drawing = dynamic_cast<CDataTableCurveDrawing*>(
        curves->FindCurveDrawingForEdit(curves->GetCurveDrawingID(source->GetID(), 0)));
    if (!drawing) continue;
    // Read before anything is appended, since it decides below whether this trace needs merging.
    const bool hadValues = m_full->GetCount() > 0;
    FileColumnManager::LoadAndOptionallyUnloadCtxt xLoaded(*x);
    // Compares the counts of the ranges as given, before clamping and before non-finite values are
    // dropped: 101 points after 51 end the identity at once.
    if (!first && count != previousCount) m_sweepsIdentical = false;
    previousCount = count;
    first = false;
    // The range is clamped to the column: start 90 and count 20 on 100 values give rows 90 to 99,
    // and a start past the end gives an empty range.
    const std::size_t from = std::min<std::size_t>(start, x->GetCount());
    const std::size_t to = std::min<std::size_t>(from + count, x->GetCount());
    std::size_t added = 0;
    if (real) {
      const std::vector<double>& all = static_cast<const DoubleColumn&>(*x).GetValues();
      std::vector<double> values(all.begin() + from, all.begin() + to);
      DataUtil::RemoveNonFinite(values);
      // Rows no longer pair with the trace's values one to one: the columns are laid out.
      if (values.size() != to - from) m_sweepsIdentical = false;
      // Set before the comparison below, so that a trace which adds nothing to the merge still
      // gets its X values.
      drawing->SetXValues(values);
      auto& full = static_cast<DoubleColumn&>(*m_full);
      const std::vector<double>& merged = full.GetValues();
      // A trace equal to the merge so far is not appended and keeps the sweeps identical. Two
      // traces of 0, 1, 2 therefore leave three rows and no sorting.
      if (!merged.empty() && !values.empty() &&
          DataUtil::AreEqual(merged, values,
                             std::fmax(std::fabs(merged.back()), std::fabs(values.back()))))
        continue;
      full.Append(values.data(), values.size());
      added = values.size();
    } else {
      const std::vector<Complex>& all = static_cast<const ComplexColumn&>(*x).GetValues();
      std::vector<Complex> values(all.begin() + from, all.begin() + to);
      DataUtil::RemoveNonFinite(values);
      if (values.size() != to - from) m_sweepsIdentical = false;
      drawing->SetComplexXValues(values);
      auto& full = static_cast<ComplexColumn&>(*m_full);
      if (!full.GetValues().empty() && !values.empty() &&
          AreSameComplexSweeps(full.GetValues(), values))
        continue;
      full.Append(values.data(), values.size());
      added = values.size();
    }
    // Once the column has a unit, later traces do not change it.
    if (m_full->GetUnits() == Units::knone) m_full->SetUnits(x->GetUnits());
    // The first trace with values skips this, which is how a single descending sweep keeps its
    // order.
    if (hadValues) {
      SortAndMerge(added);
      // A trace that differs from the merge is never one sweep with it, even when the merge
      // ends up as long as the trace (the same values in another order, a value dropped).
      m_sweepsIdentical = false;
    }
  }
  m_displayUnit = DataTableColumnUtil::GetNiceUnitsForColumn(*m_full);
  // The flag counts as a change too: the rows can come out the same while their pairing with the
  // traces differs.
  return oldIdentical != m_sweepsIdentical || oldUnit != m_full->GetUnits() ||
         (realFull && realFull->GetValues() != oldReal) ||
         (complexFull && complexFull->GetValues() != oldComplex);
}

// Relies on the load context that Rebuild holds on the full column. Real values are sorted and
// thinned in place; complex values have no such order and ignore `added`. The early return
// guarantees at least two values below, so back() and the first kept value exist.
void CDataTablePrimarySweepDataSource::SortAndMerge(std::size_t added) {
  if (m_curves.size() < 2 || m_full->GetCount() < 2) return;
  if (auto* real = dynamic_cast<DoubleColumn*>(m_full.get())) {
    std::vector<double> values = real->TakeValues();
    // What was merged before is sorted already (unless it is the first trace alone): sorting
    // the new values and merging the two runs gives the same order as sorting them all.
    const auto middle = values.end() - static_cast<std::ptrdiff_t>(std::min(added, values.size()));
    // A first trace may run downwards, and inplace_merge requires both runs to be sorted.
    if (!std::is_sorted(values.begin(), middle)) std::sort(values.begin(), middle);
    std::sort(middle, values.end());
    std::inplace_merge(values.begin(), middle, values.end());
    // The last value is the largest after sorting; its magnitude sets the absolute allowance.
    const double absTol = kMergeTol * std::fabs(values.back());
    std::size_t kept = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
      const double v = values[i];
      const double k = values[kept];
      const double scale = std::fmax(std::fabs(v), std::fabs(k));
      // Compares with the last value kept, not with the neighbour, so close values cannot chain.
      // If the allowance were 1, then 0, 0.6, 1.2 would keep 0 and 1.2.
      if (!core::IsEqualWithinTolerance(v, k, scale, kMergeTol, absTol)) values[++kept] = v;
    }
    values.resize(kept + 1);
    real->SetValues(std::move(values));
    return;
  }
  auto& complex = static_cast<ComplexColumn&>(*m_full);
  std::vector<Complex> values;
  // Keeps the first of each set of matching values in order of arrival. Each value is checked
  // against those kept, so the cost grows with the square of the count.
  for (const Complex& v : complex.GetValues()) {
    if (std::none_of(values.begin(), values.end(),
                     [&](const Complex& k) { return SameComplexSweepValue(k, v); }))
      values.push_back(v);
  }
  complex.SetValues(std::move(values));
}

void CDataTablePrimarySweepDataSource::Reset() {
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*m_filtered);
  m_filtered->Clear();
  m_filteredValid = false;
  m_displayUnit = DataTableColumnUtil::GetNiceUnitsForColumn(*m_full);
}

void CDataTablePrimarySweepDataSource::ApplyRowFilter(CDataTableCurveMediator& mediator) {
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*m_full, *m_filtered);
  m_filtered->Clear();
  m_filteredValid = false;
  // With no filter in force the filtered column stays empty and invalid, and the display unit is
  // left alone.
  if (!mediator.IsRangeFilterActive() && !mediator.IsPareToActive()) return;
  // The filtered column is refilled in the storage it had.
  auto copyRows = [&](const auto& from, auto& to) {
    auto values = to.TakeValues();
    const auto& all = from.GetValues();
    // Ranges include their last row: 2 to 4 copies three rows, and -3 to 1 copies rows 0 and 1.
    // Ends beyond the column are cut off, and empty ranges add nothing.
    for (const auto& [first, last] : mediator.GetRowRanges()) {
      const auto begin = static_cast<std::size_t>(std::max(first, 0));
      const auto end = std::min(all.size(), static_cast<std::size_t>(std::max(last + 1, 0)));
      if (begin < end) values.insert(values.end(), all.begin() + begin, all.begin() + end);
    }
    to.SetValues(std::move(values));
  };
  if (auto* real = dynamic_cast<DoubleColumn*>(m_full.get()))
    copyRows(*real, static_cast<DoubleColumn&>(*m_filtered));
  else
    copyRows(static_cast<ComplexColumn&>(*m_full), static_cast<ComplexColumn&>(*m_filtered));
  m_filtered->SetUnits(m_full->GetUnits());
  m_displayUnit = DataTableColumnUtil::GetNiceUnitsForColumn(*m_filtered);
  // Set last, once the values and units are in place.
  m_filteredValid = true;
}

// The filter is computed before the flag is read, since the computation may change it. The
// reference is to a member column that AddCurve can replace, so it should not be kept.
const Column& CDataTablePrimarySweepDataSource::GetColumn(CDataTableCurveMediator& mediator) {
  mediator.ComputeRowFilter();
  return m_filteredValid ? *m_filtered : *m_full;
}

int CDataTablePrimarySweepDataSource::GetValueCount(CDataTableCurveMediator& mediator) {
  return static_cast<int>(GetColumn(mediator).GetCount());
}

int CDataTablePrimarySweepDataSource::GetAllValueCount() const {
  return static_cast<int>(m_full->GetCount());
}

// A complex column gives an empty list and 0, although GetAllValueCount still counts its rows.
int CDataTablePrimarySweepDataSource::GetAllValues(std::vector<double>& out) const {
  out.clear();
  if (const auto* real = dynamic_cast<const DoubleColumn*>(m_full.get())) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*real);
    out = real->GetValues();
  }
  return static_cast<int>(out.size());
}

// For a real column `im` stays empty, so callers must not index it alongside `re`. First 8 and
// count 5 on 10 rows return the two rows 8 and 9.
int CDataTablePrimarySweepDataSource::GetValues(std::vector<double>& re, std::vector<double>& im,
                                                int first, int count,
                                                CDataTableCurveMediator& mediator) {
  re.clear();
  im.clear();
  if (first < 0 || count < 0) return 0;
  const Column& column = GetColumn(mediator);
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(column);
  const std::size_t from = static_cast<std::size_t>(first);
  if (const auto* real = dynamic_cast<const DoubleColumn*>(&column)) {
    const std::vector<double>& all = real->GetValues();
    for (std::size_t i = from; i < all.size() && i < from + count; ++i) re.push_back(all[i]);
  } else if (const auto* complex = dynamic_cast<const ComplexColumn*>(&column)) {
    const std::vector<Complex>& all = complex->GetValues();
    for (std::size_t i = from; i < all.size() && i < from + count; ++i) {
      re.push_back(all[i].re);
      im.push_back(all[i].im);
    }
  }
  return static_cast<int>(re.size());
}

bool CDataTablePrimarySweepDataSource::IsReal() const {
  return m_full->GetParameterType() == val::kDoubleParam;
}

// These are the ends by position, not the extremes: a single sweep from 10 down to 1 gives 10 and
// 1.
bool CDataTablePrimarySweepDataSource::GetRange(double& first, double& last) const {
  const auto* real = dynamic_cast<const DoubleColumn*>(m_full.get());
  if (!real || real->GetCount() == 0) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*real);
  first = real->GetValues().front();
  last = real->GetValues().back();
  return true;
}

// Without a filter in force the filtered column is empty, so the answer is false and the outputs
// are untouched.
bool CDataTablePrimarySweepDataSource::GetLocalRange(double& min, double& max) const {
  const auto* real = dynamic_cast<const DoubleColumn*>(m_filtered.get());
  if (!real || real->GetCount() == 0) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*real);
  return real->GetRange(min, max);
}

// Forgets the sources without deleting them. The columns keep their kind, and m_sweepsIdentical
// keeps its value until the next Rebuild.
void CDataTablePrimarySweepDataSource::Clear() {
  m_curves.clear();
  m_full->Clear();
  m_filtered->Clear();
  m_filteredValid = false;
  m_displayUnit = Units::knone;
}
