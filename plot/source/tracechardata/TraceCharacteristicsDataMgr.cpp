/*
 * Keeps one computed number for each pair of characteristic and curve, and fills in the pairs that
 * have none. RegenerateValues collects the missing pairs and ComputeForCurve picks a route for
 * each curve by its plot type and y column: the eye record, real points or complex points. The
 * point routes cut the curve to the characteristic's range and leave computing and storing to
 * TraceCharacteristicsComputationHelper. Readers get the cached number converted for display. A
 * cached number is not computed again until it is erased, so erase before regenerating. What
 * depends on the plot comes from the TraceCharacteristicsPlotQueries hooks, each tested before it
 * is called.
 */
#include "tracechardata/TraceCharacteristicsDataMgr.h"

#include <algorithm>
#include <cmath>

#include "datamodel/PlotMessagePoster.h"
#include "eyedata/EyeMeasurements.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/records/ParameterType.h"
#include "kxpost/column/Column.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFunctionCatalogue.h"
#include "plot/IPlotOwner.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotType.h"
#include "tracechardata/TraceCharacteristicsComputationHelper.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsPlotQueries.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

// A null mgr is accepted: the lookups then find no display manager, so nothing is listed as
// missing and no document is found for a curve.
TraceCharacteristicsDataMgr::TraceCharacteristicsDataMgr(TraceCharacteristicsMgr* mgr)
    : m_pMgr(mgr) {}

TraceCharacteristicsDataMgr::~TraceCharacteristicsDataMgr() = default;

// Two lookups, characteristic first and then curve. On a miss out is left as the caller had it, so
// the return value must be checked.
bool TraceCharacteristicsDataMgr::GetCachedValue(double& out, long characteristicID,
                                                 long curveID) const {
  const auto characteristic = m_values.find(characteristicID);
  if (characteristic == m_values.end()) return false;
  const auto value = characteristic->second.find(curveID);
  if (value == characteristic->second.end()) return false;
  out = value->second;
  return true;
}

// The arguments come curve first, the reverse of SetValue and GetCachedValue. Both are long, so a
// swapped pair compiles and silently asks about another entry.
bool TraceCharacteristicsDataMgr::IsValueMissing(long curveID, long characteristicID) const {
  double unused = 0.0;
  return !GetCachedValue(unused, characteristicID, curveID);
}

// Creates the characteristic's inner map on first use and overwrites an earlier value for the same
// curve.
void TraceCharacteristicsDataMgr::SetValue(long characteristicID, long curveID, double value) {
  m_values[characteristicID][curveID] = value;
}

// Drops the characteristic's values on all curves, so that the next RegenerateValues computes them
// again. Needed when its definition changes, since a cached value is otherwise kept.
void TraceCharacteristicsDataMgr::EraseCharacteristic(long characteristicID) {
  m_values.erase(characteristicID);
}

// The curve can have an entry under each characteristic, so every inner map is visited. An inner
// map left empty does no harm: the curve lookup in it fails and the value counts as missing.
void TraceCharacteristicsDataMgr::EraseCurve(long curveID) {
  for (auto& [characteristic, values] : m_values) values.erase(curveID);
}

// After this the next GetOutermostFunction for these traces asks the owner again. Values already
// computed with the old answer stay cached and have to be erased separately.
void TraceCharacteristicsDataMgr::EraseOutermostFunctions(const std::vector<long>& traceIDs) {
  for (long traceID : traceIDs) m_outermostFunctions.erase(traceID);
}

// Only the unit is dropped here: out is still the number converted for display, not the raw cached
// one.
bool TraceCharacteristicsDataMgr::GetCharacteristicValue(double& out, long characteristicID,
                                                         long curveID) const {
  Units::FullUnitType unused = Units::knone;
  return GetCharacteristicValue(out, unused, characteristicID, curveID);
}

// Reads the cache and never computes: a missing value gives false. The number is converted with
// the axis units of a plot that shows the curve, shownOn if it does, so the same cached value can
// read differently on two plots.
bool TraceCharacteristicsDataMgr::GetCharacteristicValue(double& out,
                                                         Units::FullUnitType& shownUnit,
                                                         long characteristicID, long curveID,
                                                         const IPlotDoc* shownOn) const {
  shownUnit = Units::knone;
  double cached = 0.0;
  if (!GetCachedValue(cached, characteristicID, curveID)) return false;
  if (!m_pMgr || !m_pMgr->GetDataSource(characteristicID)) {
    return KX_FAIL("A cached value belongs to a known trace characteristic");
  }
  TraceCharacteristicsParameters params;
  m_pMgr->GetDataSource(characteristicID)->GetParameters(params);
  IPlotDoc* doc = GetDocShowingCurve(curveID, shownOn);
  if (!doc) return false;
  // Both hooks write into the same pair and the eye hook runs last, so what it sets replaces the
  // plain axis units. With neither hook installed both units stay knone.
  Units::FullUnitType xUnit = Units::knone, yUnit = Units::knone;
  if (const auto axisUnits = TraceCharacteristicsPlotQueries::Installed().axisUnits)
    axisUnits(*doc, curveID, xUnit, yUnit);
  // Eye times in the time axis's unit, eye levels in the value axis's.
  if (const auto eyeAxisUnits = TraceCharacteristicsPlotQueries::Installed().eyeAxisUnits)
    eyeAxisUnits(*doc, curveID, xUnit, yUnit);
  out = cached;
  // The display manager needs no null test here: GetDocShowingCurve returns a document only when
  // there is one, and a null document has already returned.
  const IPlotOwner* owner = m_pMgr->GetDisplayDataManager()->GetIPlotOwner();
  // Without an owner or a catalogue the cached number goes out unconverted, with the unit knone.
  if (IPlotFunctionCatalogue* catalogue = owner ? owner->GetFunctionCatalogue() : nullptr) {
    // The catalogue reports the unit as an int. It is taken over only when the conversion
    // succeeds, so shownUnit otherwise keeps the knone set at the start.
    int unit = Units::knone;
    if (catalogue->ConvertForDisplay(out, unit, params.GetFunctionName(), cached, xUnit, yUnit))
      shownUnit = static_cast<Units::FullUnitType>(unit);
  }
  return true;
}

// Prefers the cached number over converting the shown one back, which could lose digits. With 2e-9
// cached and 2 shown in nanoseconds, converting 2e-9 gives the shown 2, so exactly 2e-9 is
// returned. If the two differ, the shown number is converted back from its unit.
bool TraceCharacteristicsDataMgr::GetCharacteristicValueInSI(double& si,
                                                             Units::FullUnitType& shownUnit,
                                                             long characteristicID, long curveID,
                                                             const IPlotDoc* shownOn) const {
  double shown = 0.0;
  if (!GetCharacteristicValue(shown, shownUnit, characteristicID, curveID, shownOn)) return false;
  double computed = 0.0;
  const bool cached = GetCachedValue(computed, characteristicID, curveID);
  // Shown as the computed value converted into the unit: the computed value is the SI value.
  // A form of its own (another quantity than the unit names) converts back from what is shown.
  si = cached && Units::ConvertFromSI(computed, shownUnit) == shown
           ? computed
           : Units::ConvertToSI(shown, shownUnit);
  return true;
}

// Replaces all of the other manager's values, including those this one does not have. The
// outermost functions are not copied, so the other manager asks its own owner for them.
void TraceCharacteristicsDataMgr::CopyValuesTo(TraceCharacteristicsDataMgr& other) const {
  if (&other == this) return;
  other.m_values = m_values;
}

// Asks the owner once per trace and remembers the answer until EraseOutermostFunctions. The flag
// passed along depends on the type of the first document only.
int TraceCharacteristicsDataMgr::GetOutermostFunction(long traceID) {
  auto it = m_outermostFunctions.find(traceID);
  if (it != m_outermostFunctions.end()) return it->second;
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  IPlotOwner* owner = displayMgr ? displayMgr->GetIPlotOwner() : nullptr;
  // The 0 returned here is not remembered, so a call made before the plot has an owner or a
  // document does not fix the answer for later calls.
  if (!owner || displayMgr->GetManagedPlotDocs().empty()) return 0;
  int flag = 0;
  switch (displayMgr->GetPlotTypeOfFirstDoc()) {
    case kPTCartesianPlot:
    case kPTRadiationPatternPlot:
    case kEyeDiagramPlot:
    case kPTConstellationPlot:
    case kPTBodePlot:
    case kPTStackedPlot:
    case kPTViewlessPlot:
    case kPTPMFEyeDiagramPlot:
      flag = 1;
      break;
    case kPTPolarPlot:
    case kPTSmithChartPlot:
    case kPTNyquistPlot:
      flag = 0;
      break;
    // A plot type in neither group is reported and reads 0, again without being remembered. A new
    // plot type with curves needs a case above.
    default:
      KX_FAIL("The outermost function is asked on a plot of curves");
      return 0;
  }
  const int answer = owner->GetOutermostFunction(traceID, flag);
  m_outermostFunctions[traceID] = answer;
  return answer;
}

// A single value that is NaN or infinite counts as no data. Longer lists are accepted without
// looking at their values: one NaN gives false, two give true.
bool TraceCharacteristicsDataMgr::HasData(const std::vector<double>& values) {
  if (values.empty()) return false;
  return values.size() > 1 || std::isfinite(values.front());
}

namespace {
// A characteristic that has no value on a curve holding no values a function measures;
// arguments: the characteristic, the trace, what the curve holds ("geometric", "digital",
// "contour graph", "probability grid").
constexpr int kNotMeasuredMessage = 45172;
}  // namespace

namespace {
template <class Y>
void CutPointsToRange(const std::vector<double>& x, const std::vector<Y>& y, double lower,
                      double upper, std::vector<double>& outX, std::vector<Y>& outY) {
  KX_ASSERT_TEXT(x.size() == y.size(), "inXComp.size() == inYComp.size()");
  // Never read past the shorter list.
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < lower || x[i] > upper) continue;
    outX.push_back(x[i]);
    outY.push_back(y[i]);
  }
}
}  // namespace

void TraceCharacteristicsDataMgr::CutToRange(const std::vector<double>& x,
                                             const std::vector<double>& y, double lower,
                                             double upper, std::vector<double>& outX,
                                             std::vector<double>& outY) {
  CutPointsToRange(x, y, lower, upper, outX, outY);
}

void TraceCharacteristicsDataMgr::CutToRange(const std::vector<double>& x,
                                             const std::vector<std::complex<double>>& y,
                                             double lower, double upper, std::vector<double>& outX,
                                             std::vector<std::complex<double>>& outY) {
  CutPointsToRange(x, y, lower, upper, outX, outY);
}

// Gives a range only when the plot has exactly two x markers; with none, one or three there is no
// range, and characteristics that use it get no value.
bool TraceCharacteristicsDataMgr::GetXMarkerRange(double& lower, double& upper) const {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  IXMarkerMgr::XMarkerList xMarkers;
  if (displayMgr) displayMgr->GetXMarkerMgr().GetAllXMarkers(xMarkers);
  if (xMarkers.size() != 2) return false;
  lower = xMarkers.front()->GetXValue();
  upper = xMarkers.back()->GetXValue();
  // The list need not be in order of x: markers listed at 5 and then 2 give the range 2..5.
  if (upper < lower) std::swap(lower, upper);
  return true;
}

// Returns false when there is no range to cut to, and the bounds must not be used then. Type 0,
// the full range, is expected to be handled by the caller, as ComputeOverRanges does.
bool TraceCharacteristicsDataMgr::GetRangeBounds(const TraceCharacteristicsRangeParameters& range,
                                                 double& lower, double& upper) const {
  switch (range.GetType()) {
    // Start and end are passed on as the definition holds them, without the ordering done for
    // markers. A start of 3 with an end of 1 lets no finite x through the cut.
    case 1:
      lower = range.GetStartValue();
      upper = range.GetEndValue();
      return true;
    case 2:
      return GetXMarkerRange(lower, upper);
    default:
      // An unrecognised range (or "Full", which has no bounds): no value rather than one
      // computed at x = 0.
      return false;
  }
}

namespace {
// Each characteristic over its range: the whole curve where the values lie, else the points cut
// to the range's bounds. An unknown characteristic ends the curve's loop.
template <class Y, class Compute>
void ComputeOverRanges(const TraceCharacteristicsDataMgr& cache, const std::vector<double>& x,
                       const std::vector<Y>& y, const std::vector<long>& ids, Compute compute) {
  // The lists given to compute are only borrowed, and the cut ones end with each turn of the loop,
  // so compute must finish with them before it returns.
  const TraceCharacteristicsMgr* mgr = cache.GetMgr();
  for (long id : ids) {
    const TraceCharacteristicsDataSource* source = mgr ? mgr->GetDataSource(id) : nullptr;
    if (!source) {
      KX_FAIL("A characteristic to compute is one the plot has");
      return;
    }
    TraceCharacteristicsParameters params;
    source->GetParameters(params);
    TraceCharacteristicsRangeParameters range;
    params.GetRangeParameters(range);
    // The full range passes the caller's lists straight on, so nothing is copied or compared.
    if (range.GetType() == 0) {
      compute(id, x, y);
      continue;
    }
    double lower = 0.0, upper = 0.0;
    // Only this characteristic is skipped, for example when the markers are not two. Nothing is
    // stored, so the pair stays missing and the next RegenerateValues tries again.
    if (!cache.GetRangeBounds(range, lower, upper)) continue;
    std::vector<double> cutX;
    std::vector<Y> cutY;
    TraceCharacteristicsDataMgr::CutToRange(x, y, lower, upper, cutX, cutY);
    // The cut lists may be empty when no point lies in the range. The callers check for data on
    // the whole curve before the cut, so compute has to cope with empty lists.
    compute(id, cutX, cutY);
  }
}

bool IsComplexColumn(const Column* column) {
  return column && column->GetParameterType() == val::kComplexParam;
}
}  // namespace

// The last step for real points, reached from both real and complex curves. The helper is a
// temporary holding pointers to xs and ys; it computes and stores within the one statement, while
// both lists still exist.
void TraceCharacteristicsDataMgr::ComputeRealCurve(const std::vector<double>& x,
                                                   const std::vector<double>& y, long curveID,
                                                   const std::vector<long>& ids) {
  if (!HasData(x) || !HasData(y) || ids.empty()) return;
  ComputeOverRanges(*this, x, y, ids,
                    [&](long id, const std::vector<double>& xs, const std::vector<double>& ys) {
                      TraceCharacteristicsComputationHelper(this, curveID, id, &xs, &ys, nullptr)
                          .ComputeAndStore();
                    });
}

// The complex counterpart of ComputeRealCurve: the values go in the helper's complex list and the
// real one is null, as the helper takes exactly one of them. Only x is tested for data, since
// HasData reads real lists.
void TraceCharacteristicsDataMgr::ComputeComplexValues(const std::vector<double>& x,
                                                       const std::vector<std::complex<double>>& y,
                                                       long curveID, const std::vector<long>& ids) {
  if (!HasData(x) || ids.empty()) return;
  ComputeOverRanges(
      *this, x, y, ids,
      [&](long id, const std::vector<double>& xs, const std::vector<std::complex<double>>& ys) {
        TraceCharacteristicsComputationHelper(this, curveID, id, &xs, nullptr, &ys)
            .ComputeAndStore();
      });
}

// Tells the user why a characteristic stays without a value on a curve. The message names the
// trace, or the curve by its number, such as "curve 12", when no trace name is found.
void TraceCharacteristicsDataMgr::SayNotMeasured(long curveID, const std::vector<long>& ids,
                                                 const AString& held) {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr) return;
  const IPlotOwner* owner = displayMgr->GetIPlotOwner();
  long traceID = 0, traceCurveID = 0;
  AString trace;
  if (displayMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, traceCurveID, curveID) && owner)
    trace = owner->GetTraceName(traceID);
  if (trace.empty()) trace = AString::Format(L"curve %ld", curveID);
  for (long id : ids) {
    // The insert succeeds only the first time a pair is seen. Such a pair never gets a value, so
    // each RegenerateValues comes back here, and without this test it would repeat the message
    // every time.
    if (!m_saidNotMeasured.insert({id, curveID}).second) continue;
    const TraceCharacteristicsDataSource* source = m_pMgr->GetDataSource(id);
    PlotUtils::PostMessage(1, kNotMeasuredMessage, -1,
                           {source ? source->GetName() : AString(), trace, held}, owner);
  }
}

// When no plot shows the curve this falls back to the first document, so a non-null result does
// not prove that the curve is shown. Callers that need the curve look it up in the document and
// test the result.
IPlotDoc* TraceCharacteristicsDataMgr::GetDocForCurve(long curveID) const {
  IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr || displayMgr->GetManagedPlotDocs().empty()) return nullptr;
  // The plots of one report share the characteristics, not their curves: a curve is measured
  // on a plot that shows it.
  const auto curveSource = TraceCharacteristicsPlotQueries::Installed().curveSource;
  for (IPlotDoc* doc : displayMgr->GetManagedPlotDocs())
    if (doc && curveSource && curveSource(*doc, curveID)) return doc;
  return displayMgr->GetManagedPlotDocs().front();
}

// The preferred document counts only if it shows the curve and is one of the managed documents.
// The loop checks the latter and also yields the non-const pointer that is returned. Otherwise the
// choice is GetDocForCurve's.
IPlotDoc* TraceCharacteristicsDataMgr::GetDocShowingCurve(long curveID,
                                                          const IPlotDoc* preferred) const {
  IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  const auto curveSource = TraceCharacteristicsPlotQueries::Installed().curveSource;
  if (preferred && displayMgr && curveSource && curveSource(*preferred, curveID))
    for (IPlotDoc* doc : displayMgr->GetManagedPlotDocs())
      if (doc == preferred) return doc;
  return GetDocForCurve(curveID);
}

// The type is that of the document GetDocForCurve picks, so for a curve no plot shows it is the
// first document's type. Without a document or an installed hook it is kPTNoPlotType.
long TraceCharacteristicsDataMgr::GetPlotTypeForCurve(long curveID) const {
  const IPlotDoc* doc = GetDocForCurve(curveID);
  const auto plotType = TraceCharacteristicsPlotQueries::Installed().plotType;
  return doc && plotType ? plotType(*doc) : static_cast<long>(kPTNoPlotType);
}

// Fills missing with the characteristics that have no cached value, keyed by curve. Curves with
// nothing missing get no entry, and a null m_pMgr has already returned through the display manager
// test.
void TraceCharacteristicsDataMgr::CollectMissing(std::map<long, std::vector<long>>& missing) const {
  IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr) return;
  std::vector<long> characteristics;
  m_pMgr->GetAllIDs(characteristics);
  // Sorted so that each curve's characteristics are computed in order of their IDs, whatever order
  // the manager lists them in.
  std::sort(characteristics.begin(), characteristics.end());
  const auto curveSourceIDs = TraceCharacteristicsPlotQueries::Installed().curveSourceIDs;
  if (!curveSourceIDs) return;
  for (const IPlotDoc* doc : displayMgr->GetManagedPlotDocs()) {
    if (!doc) continue;
    std::vector<long> curveIDs;
    curveSourceIDs(*doc, curveIDs);
    // A curve shown in two documents is listed (and computed) twice.
    for (long curveID : curveIDs)
      for (long id : characteristics)
        if (IsValueMissing(curveID, id)) missing[curveID].push_back(id);
  }
}

// Computes only what has no value. A pair that fails or cannot be measured stores nothing and is
// therefore tried again on every call.
void TraceCharacteristicsDataMgr::RegenerateValues() {
  std::map<long, std::vector<long>> missing;
  CollectMissing(missing);
  for (const auto& [curveID, ids] : missing) ComputeForCurve(curveID, ids);
}

namespace {
// The curve as the document's curve manager has it.
const ICurveDataSource* FindCurveSource(const IPlotDoc* doc, long curveID) {
  const auto curveSource = TraceCharacteristicsPlotQueries::Installed().curveSource;
  return curveSource && doc ? curveSource(*doc, curveID) : nullptr;
}

// The curve to compute; null (reported) when the plot does not show it.
const ICurveDataSource* FindCurveToCompute(const IPlotDoc* doc, long curveID) {
  // GetDocForCurve may have fallen back to a plot without this curve, so the null result is a case
  // callers must handle.
  const ICurveDataSource* curve = FindCurveSource(doc, curveID);
  if (!curve) KX_FAIL("A curve to compute is one the plot shows");
  return curve;
}

// The plot types whose curves are real (rectangular, radiation pattern, eye diagram,
// rectangular stacked, stacked) and complex (polar, Smith chart, Bode, Nyquist); a data table's
// curves are either, by their y column.
bool HasRealCurves(long plotType) {
  // kPTDataTable and kPTPMFEyeDiagramPlot are in neither this list nor the complex one, so callers
  // test for them separately.
  return plotType == kPTCartesianPlot || plotType == kPTRadiationPatternPlot ||
         plotType == kEyeDiagramPlot || plotType == kPTConstellationPlot ||
         plotType == kPTStackedPlot;
}
bool HasComplexCurves(long plotType) {
  return plotType == kPTPolarPlot || plotType == kPTSmithChartPlot || plotType == kPTBodePlot ||
         plotType == kPTNyquistPlot;
}
}  // namespace

// Looks through all documents without the fallback of GetDocForCurve, so true means that a plot
// really has the curve.
bool TraceCharacteristicsDataMgr::IsCurveShown(long curveID) const {
  IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr) return false;
  for (const IPlotDoc* doc : displayMgr->GetManagedPlotDocs())
    if (FindCurveSource(doc, curveID)) return true;
  return false;
}

// Decided by the function name in the definition, not by the characteristic's own name. An unknown
// characteristic is not an eye measurement.
bool TraceCharacteristicsDataMgr::IsEyeMeasurement(long characteristicID) const {
  const TraceCharacteristicsDataSource* source =
      m_pMgr ? m_pMgr->GetDataSource(characteristicID) : nullptr;
  if (!source) return false;
  TraceCharacteristicsParameters params;
  source->GetParameters(params);
  return TraceCharacteristicsUtils::IsEyeMeasurementFunction(params.GetFunctionName(), *m_pMgr);
}

// Sorts out curves that hold nothing measurable, with a message, and then picks the route. A curve
// the plot does not show is null here and passes the casts below; the real and complex routes
// report it.
void TraceCharacteristicsDataMgr::ComputeForCurve(long curveID, const std::vector<long>& ids) {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr || displayMgr->GetManagedPlotDocs().empty()) {
    KX_FAIL("Characteristics are computed on a plot shown in a document");
    return;
  }
  const IPlotDoc* doc = GetDocForCurve(curveID);
  const long plotType = GetPlotTypeForCurve(curveID);
  const ICurveDataSource* curve = FindCurveSource(doc, curveID);
  if (dynamic_cast<const IContourDataSource*>(curve)) {
    // A contour graph is a value over a grid: no function measures it.
    SayNotMeasured(curveID, ids, L"contour graph");
    return;
  }
  if (dynamic_cast<const EyeDiagramPMFDataSource*>(curve)) {
    // A probability grid has the eye measurements of a statistical eye only: no waveform for
    // any other function, and nothing at all where the plot is no statistical eye.
    std::vector<long> others;
    // On any plot but a statistical eye all ids land in others. On a statistical eye with one eye
    // measurement and one other function, the message is about the other function only and the eye
    // measurement goes on.
    for (long id : ids)
      if (plotType != kPTPMFEyeDiagramPlot || !IsEyeMeasurement(id)) others.push_back(id);
    if (!others.empty()) SayNotMeasured(curveID, others, L"probability grid");
    // If anything is left the full ids are passed on, not the reduced list: ComputeRealPlotCurve
    // splits them again and leaves the others out.
    if (others.size() == ids.size()) return;
  } else if (curve) {
    // Figures and digital values hold nothing a function measures.
    const Column* y = curve->GetYColumn();
    // A curve without a y column counts as kUnknownParam and so stops here too, before a route
    // that needs the column.
    const val::ParameterType held = y ? y->GetParameterType() : val::kUnknownParam;
    if (held != val::kDoubleParam && held != val::kComplexParam) {
      const bool figures =
          held == val::kCircleParam || held == val::kRegionParam || held == val::kArcParam;
      SayNotMeasured(curveID, ids, figures ? L"geometric" : L"digital");
      return;
    }
  }
  // Tested first because this plot type is in neither list of types: IsRealValued and
  // IsComplexValued are both false for it, and its eye measurements would never be filled.
  if (plotType == kPTPMFEyeDiagramPlot)
    ComputeRealPlotCurve(curveID, ids, plotType);
  else if (IsRealValued(curveID))
    ComputeRealPlotCurve(curveID, ids, plotType);
  else if (IsComplexValued(curveID))
    ComputeComplexCurve(curveID, ids, plotType);
  // Contour and digital plots have no curve a function measures.
}

// Measures what the plot draws as real points. A radiation pattern builds its own x and y, eye
// diagrams first take their eye measurements from the record, and the rest goes to
// ComputeRealCurve with the curve's x column and real y values.
void TraceCharacteristicsDataMgr::ComputeRealPlotCurve(long curveID, const std::vector<long>& ids,
                                                       long plotType) {
  if (!HasRealCurves(plotType) && plotType != kPTDataTable && plotType != kPTPMFEyeDiagramPlot) {
    KX_FAIL("A real curve is computed on a plot of real curves");
    return;
  }
  const ICurveDataSource* curve = FindCurveToCompute(GetDocForCurve(curveID), curveID);
  if (!curve) return;
  const DoubleColumn* xColumn = curve->GetXColumn();
  const Column* yColumn = curve->GetYColumn();
  if (plotType == kPTRadiationPatternPlot) {
    // The pattern's points: the imaginary parts along x, the real parts up; a real trace is
    // drawn as real parts on the vertical line.
    std::vector<double> re, im;
    // The value 3+4i becomes the point x = 4, y = 3, and a real 3 becomes x = 0, y = 3. The
    // curve's x column is not used, so a range on the characteristic applies to the imaginary
    // parts.
    if (const auto* complexY = dynamic_cast<const ComplexColumn*>(yColumn)) {
      FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*complexY);
      for (const AComplex<double>& v : complexY->GetValues()) {
        re.push_back(v.re);
        im.push_back(v.im);
      }
    } else if (const auto* realY = dynamic_cast<const DoubleColumn*>(yColumn)) {
      FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*realY);
      re = realY->GetValues();
      // One zero for each value keeps the two lists equally long, as the cut to a range requires.
      im.assign(re.size(), 0.0);
    } else {
      KX_FAIL("A radiation pattern's curve holds real or complex values");
      return;
    }
    if (re.empty()) return;
    ComputeRealCurve(im, re, curveID, ids);
    return;
  }
  // On plots other than eyes all ids stay here, eye measurements included, and go to the library
  // function.
  std::vector<long> others = ids;
  if (plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot) {
    std::vector<long> eye;
    others.clear();
    // Each id goes to one list only. On an eye diagram the eye list is read from the measurement
    // record and the others are computed on the waveform's points.
    for (long id : ids) (IsEyeMeasurement(id) ? eye : others).push_back(id);
    if (!eye.empty()) FillEyeMeasurementValues(curveID, eye);
    // The statistical eye has no waveform to measure.
    if (plotType == kPTPMFEyeDiagramPlot || others.empty()) return;
  }
  // A complex trace on a plot of real curves is drawn by its real part: it is measured there.
  if (const auto* complexY = dynamic_cast<const ComplexColumn*>(yColumn); xColumn && complexY) {
    // The context must exist before GetValues is called and outlive ComputeRealCurve, which reads
    // the x column's values by reference.
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*xColumn, *complexY);
    const std::vector<AComplex<double>>& values = complexY->GetValues();
    std::vector<double> re(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) re[i] = values[i].re;
    ComputeRealCurve(xColumn->GetValues(), re, curveID, others);
    return;
  }
  const auto* realY = dynamic_cast<const DoubleColumn*>(yColumn);
  if (!xColumn || !realY) {
    KX_FAIL("A real curve holds real x and y columns");
    return;
  }
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*xColumn, *realY);
  ComputeRealCurve(xColumn->GetValues(), realY->GetValues(), curveID, others);
}

// Measures complex values along the trace's primary sweep rather than the curve's own x column,
// which serves only if the owner has no real sweep for the trace. If the plot draws the curve on a
// real axis, the real route takes over at the end.
void TraceCharacteristicsDataMgr::ComputeComplexCurve(long curveID, const std::vector<long>& ids,
                                                      long plotType) {
  if (!HasComplexCurves(plotType) && plotType != kPTDataTable) {
    KX_FAIL("A complex curve is computed on a plot of complex curves");
    return;
  }
  // Used without null tests because ComputeForCurve, which calls this, has already checked the
  // manager and its display manager.
  const IPlotDisplayDataManager* displayMgr = m_pMgr->GetDisplayDataManager();
  const IPlotDoc* doc = GetDocForCurve(curveID);
  const ICurveDataSource* curve = FindCurveToCompute(doc, curveID);
  if (!curve) return;
  long traceID = 0, traceCurveID = 0;
  if (!displayMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, traceCurveID, curveID)) {
    KX_FAIL("A curve to compute belongs to a trace");
    return;
  }
  const IPlotOwner* owner = displayMgr->GetIPlotOwner();
  const auto* xColumn =
      dynamic_cast<const DoubleColumn*>(owner ? owner->GetPrimarySweepColumn(traceID) : nullptr);
  // A trace the owner keeps no sweep for (an eye waveform's) is measured along its own times.
  if (!xColumn) xColumn = curve->GetXColumn();
  // A real trace on a plot of complex curves is drawn as its values with no imaginary part.
  const auto* complexY = dynamic_cast<const ComplexColumn*>(curve->GetYColumn());
  const auto* realY = dynamic_cast<const DoubleColumn*>(curve->GetYColumn());
  if (!xColumn || (!complexY && !realY)) {
    KX_FAIL("A complex curve holds a real sweep and real or complex values");
    return;
  }
  // Declared at function level because sweep refers to this column's values further down. The y
  // columns are copied into values, so their contexts may end with their blocks.
  FileColumnManager::LoadAndOptionallyUnloadCtxt loadedX(*xColumn);
  std::vector<std::complex<double>> values;
  if (complexY) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt loadedY(*complexY);
    for (const AComplex<double>& v : complexY->GetValues()) values.emplace_back(v.re, v.im);
  } else {
    FileColumnManager::LoadAndOptionallyUnloadCtxt loadedY(*realY);
    for (double v : realY->GetValues()) values.emplace_back(v, 0.0);
  }
  const std::vector<double>& sweep = xColumn->GetValues();
  // The trace's sweep may be longer than the curve's values: pair them over the common length.
  const std::size_t n = std::min(sweep.size(), values.size());
  std::vector<double> x(sweep.begin(), sweep.begin() + static_cast<std::ptrdiff_t>(n));
  std::vector<std::complex<double>> y(values.begin(),
                                      values.begin() + static_cast<std::ptrdiff_t>(n));
  // A plot that shows the curve on a real axis is measured on what it shows.
  const auto realValues = TraceCharacteristicsPlotQueries::Installed().realValues;
  std::vector<double> shownX, shownY;
  // From here on x and y are what the plot shows, so a characteristic's range is applied to the
  // shown x and no longer to the sweep.
  if (realValues && doc && realValues(*doc, x, y, shownX, shownY)) {
    ComputeRealCurve(shownX, shownY, curveID, ids);
    return;
  }
  ComputeComplexValues(x, y, curveID, ids);
}

// The plot type decides, except on a data table, where the curve's own y column does. There a
// missing y column counts as real, while a curve that is not found is neither real nor complex, so
// nothing is computed.
bool TraceCharacteristicsDataMgr::IsRealValued(long curveID) const {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr || displayMgr->GetManagedPlotDocs().empty())
    return KX_FAIL("A curve's kind is asked on a plot shown in a document");
  const long plotType = GetPlotTypeForCurve(curveID);
  if (plotType != kPTDataTable) return HasRealCurves(plotType);
  const ICurveDataSource* curve = FindCurveSource(GetDocForCurve(curveID), curveID);
  return curve && !IsComplexColumn(curve->GetYColumn());
}

// The counterpart of IsRealValued with the same special case for data tables. For some plot types,
// such as the statistical eye, both are false, so one must not be taken as the opposite of the
// other.
bool TraceCharacteristicsDataMgr::IsComplexValued(long curveID) const {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  if (!displayMgr || displayMgr->GetManagedPlotDocs().empty())
    return KX_FAIL("A curve's kind is asked on a plot shown in a document");
  const long plotType = GetPlotTypeForCurve(curveID);
  if (plotType != kPTDataTable) return HasComplexCurves(plotType);
  const ICurveDataSource* curve = FindCurveSource(GetDocForCurve(curveID), curveID);
  return curve && IsComplexColumn(curve->GetYColumn());
}

// Copies measurements from the curve's eye record into the cache instead of calling a library
// function. The characteristic's range is not looked at: the value is that of the whole eye.
void TraceCharacteristicsDataMgr::FillEyeMeasurementValues(long curveID,
                                                           const std::vector<long>& ids) {
  for (long id : ids) {
    const TraceCharacteristicsDataSource* source = m_pMgr ? m_pMgr->GetDataSource(id) : nullptr;
    if (!source) {
      KX_FAIL("An eye measurement to fill is one the plot has");
      // Goes on with the next id, unlike ComputeOverRanges, which gives up on the rest of the
      // curve.
      continue;
    }
    TraceCharacteristicsParameters params;
    source->GetParameters(params);
    double value = 0.0;
    // A failed read stores nothing, so the pair stays missing instead of holding the initial 0.
    if (GetEyeMeasurementValue(value, curveID, params.GetFunctionName()))
      SetValue(id, curveID, value);
  }
}

// Fetches the curve's record from its plot and picks the field whose function name matches,
// ignoring case. out is written only on success.
bool TraceCharacteristicsDataMgr::GetEyeMeasurementValue(double& out, long curveID,
                                                         const AString& name) const {
  IPlotDoc* doc = GetDocForCurve(curveID);
  // A null document gets kPTNoPlotType and is turned away by the next test, so doc can be
  // dereferenced below.
  const long type = doc ? GetPlotTypeForCurve(curveID) : long{kPTNoPlotType};
  if (type != kEyeDiagramPlot && type != kPTPMFEyeDiagramPlot)
    return KX_FAIL("Eye measurements are read on an eye diagram");
  const auto eyeRecord = TraceCharacteristicsPlotQueries::Installed().eyeRecord;
  EyeMeasurements record;
  if (!eyeRecord || !eyeRecord(*doc, curveID, record))
    return KX_FAIL("An eye diagram's curve has its measurement record");
  // Pairs each function name with the record field it reads. The names cannot be derived from the
  // fields, as EyeJitterP2P reads eyeJitterPP. A name that IsEyeMeasurement accepts but that has
  // no row here ends in the failure below, without a value.
  static const std::pair<const wchar_t*, double EyeMeasurements::*> kFields[] = {
      {L"EyeLevelZero", &EyeMeasurements::eyeLevelZero},
      {L"EyeLevelOne", &EyeMeasurements::eyeLevelOne},
      {L"EyeAmplitude", &EyeMeasurements::eyeAmplitude},
      {L"EyeHeight", &EyeMeasurements::eyeHeight},
      {L"EyeSignalToNoise", &EyeMeasurements::eyeSignalToNoise},
      {L"EyeOpeningFactor", &EyeMeasurements::eyeOpeningFactor},
      {L"EyeWidth", &EyeMeasurements::eyeWidth},
      {L"EyeJitterP2P", &EyeMeasurements::eyeJitterPP},
      {L"EyeJitterRMS", &EyeMeasurements::eyeJitterRMS},
      {L"EyeRiseTime", &EyeMeasurements::riseTime},
      {L"EyeFallTime", &EyeMeasurements::fallTime},
      {L"MinEyeWidth", &EyeMeasurements::minEyeWidth},
      {L"MinEyeHeight", &EyeMeasurements::minEyeHeight},
  };
  for (const auto& [fieldName, field] : kFields) {
    if (!name.EqualsNoCase(fieldName)) continue;
    out = record.*field;
    return true;
  }
  return KX_FAIL("An eye measurement's name is one of the record's");
}
