/*
 * Keeps the measurements of the eye curves in one group and derives the axes, ranges and extreme
 * values from them. Adding a curve only registers it; SynchronizeCurveAggregates measures it, and
 * SynchronizeAxisDetails then turns the measurements into axis names, units, ranges and scaling.
 * Whether the composite measurement exists selects between two ways of working: transient curves
 * are measured one by one, while statistical (PMF) curves are binned over a common range and
 * merged into the composite. For the latter, the curves holding the smallest and largest value of
 * each measurement are tracked and built again with their own bins. Axis overrides are kept apart
 * from the axis details, so they survive each rebuild of those details.
 */
#include "eye/EyeCurveGroupData.h"

#include <cmath>
#include <limits>
#include <set>

#include "cartesian/CartesianCurveAggregate.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/ICartesianCurveGroupImpl.h"
#include "eye/EyeDiagramCurveBuilder.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/IEyeCurveDrawing.h"
#include "eyedata/EyeMeasurementType.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/IProgressMonitor.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"

namespace Util = CartesianCurveGroupUtil;

namespace {

// The loops over measurements run from the first to the last constant inclusive, so each integer
// between them has to be a measurement that eye::GetMeasurement accepts.
constexpr int kFirstEyeMeasurement = eye::EYE_MEAS_MIN_EYE_WIDTH;
constexpr int kLastEyeMeasurement = eye::EYE_MEAS_OPENING_FACTOR;
// Outer keys of m_traceCharMinMax, and the values callers pass as condition to the filter
// look-ups.
constexpr int kMinCondition = 0;
constexpr int kMaxCondition = 1;

bool IsPMFPlot(const IPlotDoc* doc) {
  const IPlotOwner* owner = doc != nullptr ? doc->GetPlotOwner() : nullptr;
  return owner != nullptr && owner->GetPlotType() == kPTPMFEyeDiagramPlot;
}

double ToUnit(double si, Units::FullUnitType unit) { return Units::ConvertFromSI(si, unit); }

}  // namespace

EyeCurveGroupData::EyeCurveGroupData(ICartesianCurveGroupImpl* group, IPlotDoc* doc)
    : m_pGroup(group), m_pDoc(doc) {
  // The plot type is read once, here. Later code tests this pointer instead of asking the document
  // again, so a group keeps the mode it was created with.
  if (IsPMFPlot(doc)) m_pCompositeEyeMeasurement = std::make_unique<EyeMeasurementData>();
}

EyeCurveGroupData::~EyeCurveGroupData() = default;

// --- Entries

void EyeCurveGroupData::AddCurveDrawing(ICurveDrawing* drawing) {
  auto* eyeDrawing = dynamic_cast<IEyeCurveDrawing*>(drawing);
  if (eyeDrawing == nullptr) {
    KX_ASSERT(!"Will only handle IEyeCurveDrawing based drawings");
    return;
  }
  const long id = eyeDrawing->GetDrawingID();
  // A drawing added again under the same ID replaces its entry and loses the old measurement. The
  // new entry starts invalid, which makes the next synchronisation measure it.
  m_curveDetails[id] = std::make_unique<EyeCurveDetail>(eyeDrawing);
  // The merged bins do not contain the new curve, so they are discarded.
  if (m_pCompositeEyeMeasurement) m_pCompositeEyeMeasurement->Reset(0);
}

// Transient curves are independent of one another, so removing one needs no rebuild of the rest.
// The result tells whether the drawing was registered; when it was not, the axes and the composite
// stay as they are.
bool EyeCurveGroupData::RemoveCurveDrawing(const ICurveDrawing& drawing, bool resyncAxes) {
  const bool removed = m_curveDetails.erase(drawing.GetDrawingID()) != 0;
  // The composite, the range every statistical curve was binned over and the extremes of the
  // legend filter all held the curve that went: they are built again from the curves left.
  if (removed && m_pCompositeEyeMeasurement) {
    m_pCompositeEyeMeasurement->Reset(0);
    m_traceCharMinMax.clear();
  }
  // A caller that removes several curves can pass false and synchronise the axes once at the end.
  if (removed && resyncAxes) SynchronizeAxisDetails();
  return removed;
}

void EyeCurveGroupData::RemoveAllCurveDrawings(bool resyncAxes) {
  m_curveDetails.clear();
  if (m_pCompositeEyeMeasurement) {
    m_pCompositeEyeMeasurement->Reset(0);
    m_traceCharMinMax.clear();
  }
  if (resyncAxes) SynchronizeAxisDetails();
}

// --- Synchronisation

void EyeCurveGroupData::SynchronizeCurveAggregates(const void* /*context*/,
                                                   const PlotAttributeServer* /*server*/,
                                                   IProgressMonitor* monitor) {
  MemoryTimeProfilerScope scope(L"EyeCurveGroupData::SynchronizeCurveAggregates");
  if (m_pCompositeEyeMeasurement)
    SynchronizePMF(monitor);
  else
    SynchronizeTransient();
}

// Measures only the entries not yet valid: after one curve is added to three measured ones, a
// single build runs.
void EyeCurveGroupData::SynchronizeTransient() {
  KX_ASSERT(m_pCompositeEyeMeasurement == 0);
  if (m_pDoc == nullptr) return;
  for (auto& [id, det] : m_curveDetails) {
    if (det->m_valid) continue;
    // The new object is stored before the build, so after a failure the entry has non-null data
    // but m_valid is false. Code that needs a usable measurement has to check the flag, not just
    // the pointer.
    det->m_pEyeData = std::make_unique<EyeMeasurementData>();
    const ICurveDataSource* source = det->m_pDrawing->GetCurveDataSource();
    // A failed build leaves the entry invalid, and the next synchronisation tries it again.
    det->m_valid = source != nullptr && EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(
                                            *det->m_pEyeData, *m_pDoc, *source, false);
  }
}

// One invalid curve is enough to rebuild them all, because its limits may widen the common Y range
// over which every curve is binned.
bool EyeCurveGroupData::NeedsRebuild() const {
  for (const auto& [id, det] : m_curveDetails)
    if (!det->m_valid) return true;
  // A composite with no bins also asks for a rebuild, even when every remaining curve is still
  // marked valid, as after a removal.
  const EyeDiagramBinData& grid = m_pCompositeEyeMeasurement->GetBinData();
  return grid.GetNumXBins() * grid.GetNumYBins() == 0;
}

// Returns null for a missing source as well as for one of another kind; callers skip the curve or
// report it.
const EyeDiagramPMFDataSource* EyeCurveGroupData::PMFSourceOf(const EyeCurveDetail& detail) {
  return dynamic_cast<const EyeDiagramPMFDataSource*>(detail.m_pDrawing->GetCurveDataSource());
}

// The steps depend on each other: the common limits fix the bins, BuildComposite fills the
// measurements, the extremes are searched in those measurements, and only then is it known which
// curves need their own bins again.
void EyeCurveGroupData::SynchronizePMF(IProgressMonitor* monitor) {
  if (!KX_ASSERT(m_pCompositeEyeMeasurement)) return;
  if (m_curveDetails.empty() || !NeedsRebuild() || m_pDoc == nullptr) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  // Without one curve with finite limits there is no range to bin over, so the composite is left
  // as it was.
  if (!GetPMFLimits(xMin, xMax, yMin, yMax)) {
    VelDebug(0, 0, L"Have no valid PMF curves. Nothing to do in SynchronizeCurveAggregates!!");
    return;
  }
  if (monitor != nullptr) {
    monitor->SetTitle(L"Building Eye Measurements");
    monitor->SetCurrentStep(L"Binning/Calculating");
  }
  m_pCompositeEyeMeasurement->Reset(0);
  m_pCompositeEyeMeasurement->SetXRange(xMin, xMax);
  m_pCompositeEyeMeasurement->SetYRange(yMin, yMax);
  BuildComposite(yMin, yMax, monitor);
  if (monitor != nullptr) monitor->SetCurrentStep(L"Optimizing min/max envelope");
  // Must follow BuildComposite, whose measurements it compares, and come before
  // RebuildFilteredCurves, which reads the drawing IDs found here.
  DoSynchronizeTraceCharMinMaxData();
  RebuildFilteredCurves(yMin, yMax);
  if (monitor != nullptr) monitor->Finish(1);
}

// Forms the union of the curves' limits. Y ranges of -0.2 to 0.9 and -0.1 to 1.1 give -0.2 to 1.1.
// If no curve qualifies, the outputs keep the caller's values and the result is false.
bool EyeCurveGroupData::GetPMFLimits(double& xMin, double& xMax, double& yMin, double& yMax) const {
  bool any = false;
  for (const auto& [id, det] : m_curveDetails) {
    const EyeDiagramPMFDataSource* source = PMFSourceOf(*det);
    if (source == nullptr) {
      KX_ASSERT(!"Expect only PMF sources for PMF eye plot!!.");
      continue;
    }
    const double ends[] = {source->GetXMin(), source->GetXMax(), source->GetYMin(),
                           source->GetYMax()};
    // One non-finite limit drops the whole curve from the union, since a NaN or infinity would
    // spoil the range for the others.
    if (!std::isfinite(ends[0]) || !std::isfinite(ends[1]) || !std::isfinite(ends[2]) ||
        !std::isfinite(ends[3])) {
      VelDebug(0, 0, L"Could not get valid limits for PMF curve!!");
      continue;
    }
    // The first accepted curve sets the range outright; merging it with the caller's initial zeros
    // would wrongly pull 0 into every range.
    xMin = any ? std::min(xMin, ends[0]) : ends[0];
    xMax = any ? std::max(xMax, ends[1]) : ends[1];
    yMin = any ? std::min(yMin, ends[2]) : ends[2];
    yMax = any ? std::max(yMax, ends[3]) : ends[3];
    any = true;
  }
  return any;
}

// Measures every PMF curve again, valid or not, because all bins must cover the same Y range
// before they can be added together.
void EyeCurveGroupData::BuildComposite(double yMin, double yMax, IProgressMonitor* monitor) {
  EyeDiagramBinData& composite = m_pCompositeEyeMeasurement->GetBinDataForEdit();
  composite.Clear();
  bool first = true;
  const auto count = static_cast<double>(m_curveDetails.size());
  int index = 0;
  for (auto& [id, det] : m_curveDetails) {
    // Taken before any skip, so the progress figure still counts curves without a PMF source.
    const int position = index++;
    const EyeDiagramPMFDataSource* source = PMFSourceOf(*det);
    if (source == nullptr) continue;
    det->m_pEyeData = std::make_unique<EyeMeasurementData>();
    det->m_valid = EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(*det->m_pEyeData, *m_pDoc,
                                                                          *source, yMin, yMax);
    if (!det->m_valid) {
      VelDebug(0, 0, L"Failed to build PMF curve source(%d)", static_cast<int>(source->GetID()));
    } else {
      // The first curve that builds is copied whole, which also gives the composite its grid;
      // later ones are added to it.
      if (first)
        composite = det->m_pEyeData->GetBinData();
      else
        composite.Accumulate(det->m_pEyeData->GetBinData());
      first = false;
      // Done only after the bins have been merged. The measured values are still read afterwards
      // by DoSynchronizeTraceCharMinMaxData.
      det->m_pEyeData->Reset(1);
    }
    // Counts the curves before this one: four curves report 0, 25, 50 and 75 percent, and
    // completion is signalled by Finish in the caller.
    if (monitor != nullptr) monitor->SetPercentDone(static_cast<int>(position / count * 100.0));
  }
  // Runs once over the finished sum, so the curves are added with their bins as built and scaled
  // together.
  composite.Normalize();
}

// Gives the curves that hold an extreme their bins back, since BuildComposite reset each curve
// after merging it. The Y limits have to be the ones used for the composite, so that both share
// the same vertical range.
void EyeCurveGroupData::RebuildFilteredCurves(double yMin, double yMax) {
  // A curve holding the extreme of several measurements is measured once: each build bins the
  // whole grid again.
  std::set<long> extremeIDs;
  // An invalid ID marks a measurement for which no curve had a finite value. A curve holding both
  // the smallest eye width and the largest jitter enters the set once.
  for (const auto& [condition, byMeasurement] : m_traceCharMinMax)
    for (const auto& [index, extreme] : byMeasurement)
      if (extreme.first != id::invalidID) extremeIDs.insert(extreme.first);
  for (const long id : extremeIDs) {
    auto it = m_curveDetails.find(id);
    if (it == m_curveDetails.end()) {
      VelDebug(0, 0, L"Curve with srcID (%d) is not in PMF Map.", static_cast<int>(id));
      continue;
    }
    EyeCurveDetail& det = *it->second;
    const EyeDiagramPMFDataSource* source = PMFSourceOf(det);
    if (source == nullptr) {
      VelDebug(0, 0, L"Curve with srcID (%d) is not a PMF curve.", static_cast<int>(id));
      continue;
    }
    det.m_pEyeData = std::make_unique<EyeMeasurementData>();
    det.m_valid = EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(*det.m_pEyeData, *m_pDoc,
                                                                         *source, yMin, yMax);
    // Here each curve is normalised by itself, unlike in BuildComposite, where only the sum is.
    if (det.m_valid) det.m_pEyeData->GetBinDataForEdit().Normalize();
  }
}

// --- Extremes of the measurements

void EyeCurveGroupData::ResetTraceCharMinMax() {
  // Start values that ordinary finite measurements replace. The maximum starts at -max(), because
  // numeric_limits<double>::min() is the smallest positive normal value and would beat every
  // negative level.
  m_traceCharMinMax.clear();
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (int index = kFirstEyeMeasurement; index <= kLastEyeMeasurement; ++index) {
    m_traceCharMinMax[kMinCondition][index] = {id::invalidID, kLargest};
    m_traceCharMinMax[kMaxCondition][index] = {id::invalidID, -kLargest};
  }
}

void EyeCurveGroupData::UpdateTraceCharMinMax(int index, double value, long drawingID) {
  // NaN and infinities are ignored, so a curve whose measurement has no finite result cannot
  // become an extreme.
  if (!std::isfinite(value)) return;
  auto& minimum = m_traceCharMinMax[kMinCondition][index];
  auto& maximum = m_traceCharMinMax[kMaxCondition][index];
  // Strict comparison keeps the first curve on a tie: for 0.30, 0.25, 0.25 the minimum stays with
  // the second curve. The first finite value normally sets both the minimum and the maximum, so
  // with a single curve both name the same drawing.
  if (minimum.second > value) minimum = {drawingID, value};
  if (maximum.second < value) maximum = {drawingID, value};
}

// Starts from scratch each time, so extremes of removed curves cannot linger. Invalid curves are
// logged and left out.
void EyeCurveGroupData::DoSynchronizeTraceCharMinMaxData() {
  ResetTraceCharMinMax();
  for (const auto& [id, det] : m_curveDetails) {
    if (!det->m_valid) {
      VelDebug(0, 0, L"DoSynchronizeTraceCharMinMaxData finds drawing %d invalid",
               static_cast<int>(id));
      continue;
    }
    if (!KX_ASSERT(det->m_pEyeData.get() != 0)) continue;
    for (int index = kFirstEyeMeasurement; index <= kLastEyeMeasurement; ++index)
      UpdateTraceCharMinMax(index, eye::GetMeasurement(det->m_pEyeData->GetMeasurements(), index),
                            id);
  }
}

// The look-ups use find, so asking for an unknown condition or measurement adds no empty entry.
// The invalid ID is returned for those and for a measurement without a finite value.
long EyeCurveGroupData::GetFilteredCurveDrawingID(int condition, int index) const {
  if (index == eye::EYE_MEAS_NONE) {
    VelDebug(0, 0, L"Function NONE supplied to GetFulteredCurveDrawingID");
    return id::invalidID;
  }
  auto byCondition = m_traceCharMinMax.find(condition);
  if (byCondition == m_traceCharMinMax.end()) return id::invalidID;
  auto extreme = byCondition->second.find(index);
  return extreme != byCondition->second.end() ? extreme->second.first : id::invalidID;
}

bool EyeCurveGroupData::GetFilteredMeasurement(double& value, const ICurveDrawing*& drawing,
                                               bool& hasUnit, int& axis, int condition,
                                               int index) const {
  // All outputs are set first, so each early return leaves defined values.
  value = 0;
  drawing = nullptr;
  hasUnit = false;
  axis = 0;
  if (index == eye::EYE_MEAS_NONE) {
    VelDebug(0, 0, L"Function NONE supplied to GetFilteredCurveDrawingID");
    return false;
  }
  // Filled in before the search for an extreme: even when the result is false for lack of one,
  // hasUnit and axis already describe the measurement.
  GetAxisAssociationOfFunction(hasUnit, axis, index);
  auto byCondition = m_traceCharMinMax.find(condition);
  if (byCondition == m_traceCharMinMax.end()) return false;
  auto extreme = byCondition->second.find(index);
  if (extreme == byCondition->second.end() || extreme->second.first == id::invalidID) return false;
  auto it = m_curveDetails.find(extreme->second.first);
  if (it == m_curveDetails.end() || !it->second->m_pEyeData) return false;
  drawing = it->second->m_pDrawing;
  // The value is read from the curve's current measurement, not from the stored extreme, so it
  // matches the data that the returned drawing shows.
  value = eye::GetMeasurement(it->second->m_pEyeData->GetMeasurements(), index);
  return true;
}

// Time-like measurements belong to the X axis, and heights, amplitude and levels to Y1. For a
// ratio the axis is left unchanged, and for an unknown index both outputs are, so callers have to
// initialise them.
void EyeCurveGroupData::GetAxisAssociationOfFunction(bool& hasUnit, int& axis, int index) {
  switch (index) {
    case eye::EYE_MEAS_NONE:
    case eye::EYE_MEAS_SIGNAL_TO_NOISE:
    case eye::EYE_MEAS_OPENING_FACTOR:
      hasUnit = false;
      return;
    case eye::EYE_MEAS_MIN_EYE_WIDTH:
    case eye::EYE_MEAS_JITTER_PP:
    case eye::EYE_MEAS_JITTER_RMS:
    case eye::EYE_MEAS_EYE_WIDTH:
      hasUnit = true;
      axis = AXIS_X;
      return;
    case eye::EYE_MEAS_MIN_EYE_HEIGHT:
    case eye::EYE_MEAS_EYE_HEIGHT:
    case eye::EYE_MEAS_EYE_AMPLITUDE:
    case eye::EYE_MEAS_LEVEL_ZERO:
    case eye::EYE_MEAS_LEVEL_ONE:
      hasUnit = true;
      axis = AXIS_Y1;
      return;
    default:
      VelDebug(0, 0, L"Unknown enum \"%d\" in GetAxisAssociationOfFunction", index);
  }
}

// --- Look-ups

const EyeCurveDetail* EyeCurveGroupData::FindDetailForSource(long dataSourceID) const {
  for (const auto& [id, det] : m_curveDetails) {
    const ICurveDataSource* source = det->m_pDrawing->GetCurveDataSource();
    if (source != nullptr && source->GetID() == dataSourceID) return det.get();
  }
  return nullptr;
}

// Null means either an unknown drawing or one that has not been measured yet. A non-null result
// may still come from a failed build, and it is destroyed when the curve is next measured.
const EyeMeasurementData* EyeCurveGroupData::GetEyeData(long drawingID) const {
  auto it = m_curveDetails.find(drawingID);
  return it != m_curveDetails.end() ? it->second->m_pEyeData.get() : nullptr;
}

const EyeMeasurementData* EyeCurveGroupData::GetEyeDataForSource(long dataSourceID) const {
  const EyeCurveDetail* det = FindDetailForSource(dataSourceID);
  return det != nullptr ? det->m_pEyeData.get() : nullptr;
}

IEyeCurveDrawing* EyeCurveGroupData::GetCurveDrawing(long drawingID) const {
  auto it = m_curveDetails.find(drawingID);
  return it != m_curveDetails.end() ? it->second->m_pDrawing : nullptr;
}

IEyeCurveDrawing* EyeCurveGroupData::GetCurveDrawingForSource(long dataSourceID) const {
  const EyeCurveDetail* det = FindDetailForSource(dataSourceID);
  return det != nullptr ? det->m_pDrawing : nullptr;
}

int EyeCurveGroupData::GetCurveDrawings(std::vector<IEyeCurveDrawing*>& out) const {
  out.clear();
  for (const auto& [id, det] : m_curveDetails) out.push_back(det->m_pDrawing);
  return static_cast<int>(out.size());
}

int EyeCurveGroupData::GetCurveDrawings(std::vector<const ICurveDrawing*>& out) const {
  out.clear();
  for (const auto& [id, det] : m_curveDetails) out.push_back(det->m_pDrawing);
  return static_cast<int>(out.size());
}

// Curves without a measurement are skipped, so the count can be lower than that of
// GetCurveDrawings. The entries keep ownership, and a rebuild or removal leaves these pointers
// dangling.
int EyeCurveGroupData::GetMeasurementsForEdit(std::vector<EyeMeasurementData*>& out) {
  out.clear();
  for (auto& [id, det] : m_curveDetails)
    if (det->m_pEyeData) out.push_back(det->m_pEyeData.get());
  return static_cast<int>(out.size());
}

// The pointer refers into the map that SynchronizeAxisDetails clears, so it must not be kept
// across a synchronisation.
const CartesianAxisDetails* EyeCurveGroupData::GetAxisDetails(CartesianAxisType axis) const {
  auto it = m_axisDetailsMap.find(axis);
  return it != m_axisDetailsMap.end() ? &it->second : nullptr;
}

Units::FullUnitType EyeCurveGroupData::GetMeasurementUnit(CartesianAxisType axis) const {
  const CartesianAxisDetails* details = GetAxisDetails(axis);
  const Units::FullUnitType unit = details != nullptr ? details->m_dataFut : Units::knone;
  // An X axis without details or without a unit is taken as seconds; the other axes keep knone.
  return axis == AXIS_X && unit == Units::knone ? Units::kSecond : unit;
}

// SynchronizeAxisDetails records the drawings under Y1, one for each valid curve with a source.
int EyeCurveGroupData::GetNumCurvesOnAxis(CartesianAxisType axis) const {
  const CartesianAxisDetails* det = GetAxisDetails(axis);
  return det != nullptr ? static_cast<int>(det->m_curvesShown.size()) : 0;
}

// --- Ranges

bool EyeCurveGroupData::GetXRangeOfCurve(const ICurveDrawing& drawing, double& min,
                                         double& max) const {
  const IPlotDoc* doc = drawing.GetPlotDoc() != nullptr ? drawing.GetPlotDoc() : m_pDoc;
  const EyeDisplayTypeAttribute* eye = doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  // Returns before min and max are written, so the caller's initial values remain.
  if (eye == nullptr) return false;
  const double k = eye->GetFrontPanelEye() ? 2.0 : 1.0;
  min = 0.0;
  if (m_pCompositeEyeMeasurement) {
    max = k;
    return true;
  }
  // The range that stands when the eye period cannot be found and the method reports failure.
  max = 1.0;
  double unitInterval = 0.0, startOffset = 0.0;
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  if (source == nullptr || !QueryEyePeriod(unitInterval, startOffset, *doc, *source))
    return KX_FAIL("The host knows no eye period for the curve");
  max = k * unitInterval;
  return true;
}

void EyeCurveGroupData::GetAggregateXRange(double& min, double& max) const {
  bool any = false;
  for (const auto& [id, det] : m_curveDetails) {
    double lo = 0.0, hi = 0.0;
    if (!det->m_valid || !GetXRangeOfCurve(*det->m_pDrawing, lo, hi)) continue;
    min = any ? std::min(min, lo) : lo;
    max = any ? std::max(max, hi) : hi;
    any = true;
  }
  // With no measured curve the range is 0 to 1, which keeps its width above zero.
  if (!any) min = 0.0, max = 1.0;
}

// Needs the axis details to be synchronised first, because the ranges are given in the units of
// the axes and not in SI.
bool EyeCurveGroupData::GetCurveDataRange(long drawingID, CartesianCurveAggregate& out) const {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Everything is reset before the look-up, so a failed call leaves NaN limits and not those of an
  // earlier curve. The smallest positive values stay NaN even on success.
  out.m_yAxis = AXIS_Y1;
  out.m_xUnit = out.m_yUnit = Units::knone;
  out.m_xMin = out.m_xMax = out.m_xSmallestPositive = kNaN;
  out.m_yMin = out.m_yMax = out.m_ySmallestPositive = kNaN;
  auto it = m_curveDetails.find(drawingID);
  if (it == m_curveDetails.end() || !it->second->m_pEyeData) return false;
  const EyeMeasurementData& data = *it->second->m_pEyeData;
  double xMin = kNaN, xMax = kNaN;
  GetXRangeOfCurve(*it->second->m_pDrawing, xMin, xMax);
  const CartesianAxisDetails* pXData = GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* pYData = GetAxisDetails(AXIS_Y1);
  if (!KX_ASSERT(pXData && pYData)) return false;
  out.m_xMin = ToUnit(xMin, pXData->m_dataFut);
  out.m_xMax = ToUnit(xMax, pXData->m_dataFut);
  out.m_xUnit = pXData->m_dataFut;
  out.m_yMin = ToUnit(data.GetYMin(), pYData->m_dataFut);
  out.m_yMax = ToUnit(data.GetYMax(), pYData->m_dataFut);
  out.m_yUnit = pYData->m_dataFut;
  return true;
}

bool EyeCurveGroupData::GetCurveDataRangeForSource(long dataSourceID,
                                                   CartesianCurveAggregate& out) const {
  const EyeCurveDetail* det = FindDetailForSource(dataSourceID);
  // An unknown source is passed on as the invalid ID, which lets GetCurveDataRange reset the
  // output and report the failure in one place.
  const long drawingID = det != nullptr ? det->m_pDrawing->GetDrawingID() : id::invalidID;
  return GetCurveDataRange(drawingID, out);
}

// --- Axis details

const LineAxisRenderAttribute* EyeCurveGroupData::GetAxisAttribute(CartesianAxisType axis) const {
  return m_pGroup != nullptr ? m_pGroup->GetAxisAttribute(axis) : nullptr;
}

// Three levels decide a unit: a manual unit in the axis attribute wins, then one set through
// SetAxisUnits, then the unit merged from the sources. Curves not yet measured count too, so units
// can be known before the first build.
std::array<Units::FullUnitType, 5> EyeCurveGroupData::ComputeAxisUnits() const {
  std::array<Units::FullUnitType, 5> units{};
  units.fill(Units::knone);
  bool first = true;
  for (const auto& [id, det] : m_curveDetails) {
    const ICurveDataSource* source = det->m_pDrawing->GetCurveDataSource();
    if (source == nullptr) continue;
    // The first source's unit is taken as it is; merging it with the initial knone would treat the
    // missing unit as a real one.
    units[AXIS_X] =
        first ? source->GetXUnits() : Util::MergeUnits(units[AXIS_X], source->GetXUnits());
    units[AXIS_Y1] =
        first ? source->GetYUnits() : Util::MergeUnits(units[AXIS_Y1], source->GetYUnits());
    first = false;
  }
  for (CartesianAxisType axis : {AXIS_X, AXIS_Y1}) {
    const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
    if (!KX_ASSERT(pLARA)) continue;
    Units::FullUnitType manual = Units::knone;
    if (pLARA->GetManualUnits(manual))
      units[axis] = manual;
    else if (m_axisOverrides[axis].m_hasUnit)
      units[axis] = m_axisOverrides[axis].m_unit;
  }
  return units;
}

// Rebuilds the axis details from nothing in a fixed order: merge names, units and data ranges,
// apply the overrides, then compute the scaling. Changing that order would let curve data replace
// an override or scale an outdated range.
void EyeCurveGroupData::SynchronizeAxisDetails() {
  m_axisDetailsMap.clear();
  const std::array<Units::FullUnitType, 5> units = ComputeAxisUnits();
  // Creates an axis on first use and reports that through created, which tells the merge helpers
  // whether they see the axis's first curve or have to combine with earlier ones.
  auto details = [this](CartesianAxisType axis, bool& created) -> CartesianAxisDetails& {
    auto [it, inserted] = m_axisDetailsMap.try_emplace(axis);
    created = inserted;
    if (inserted) Util::ResetAxisDetails(it->second, axis);
    return it->second;
  };
  bool anyValid = false;
  for (const auto& [id, det] : m_curveDetails) {
    // Both tests are needed, as a failed build leaves data behind with m_valid false.
    if (!det->m_valid || !det->m_pEyeData) continue;
    const ICurveDataSource* source = det->m_pDrawing->GetCurveDataSource();
    if (source == nullptr) continue;
    anyValid = true;
    bool created = false;
    CartesianAxisDetails& x = details(AXIS_X, created);
    // A fallback of 0 to 1 for when GetXRangeOfCurve returns without writing a range.
    double min = 0.0, max = 1.0;
    GetXRangeOfCurve(*det->m_pDrawing, min, max);
    Util::MergeAxisName(AXIS_X, x, source->GetXName(), created);
    Util::MergeAxisUnits(AXIS_X, x, units[AXIS_X], created);
    // Ranges are converted from SI to the final axis unit before merging, so curves whose sources
    // use different units can be compared.
    Util::MergeAxisDataRange(AXIS_X, x, ToUnit(min, units[AXIS_X]), ToUnit(max, units[AXIS_X]),
                             created);
    CartesianAxisDetails& y = details(AXIS_Y1, created);
    Util::MergeAxisName(AXIS_Y1, y, source->GetTraceName(), created);
    Util::MergeAxisUnits(AXIS_Y1, y, units[AXIS_Y1], created);
    Util::MergeAxisDataRange(AXIS_Y1, y, ToUnit(det->m_pEyeData->GetYMin(), units[AXIS_Y1]),
                             ToUnit(det->m_pEyeData->GetYMax(), units[AXIS_Y1]), created);
    y.m_curvesShown.insert(det->m_pDrawing);
  }
  // Before any eye is measured (none added, or none back yet) the axes still get their
  // overrides and a scaling, as an empty rectangular plot's do: the layout formats their labels.
  if (!anyValid) {
    bool created = false;
    details(AXIS_X, created);
    details(AXIS_Y1, created);
  }
  // A separate pass after all curves are merged, so the overrides act on the complete axis.
  for (auto& [axis, det] : m_axisDetailsMap)
    Util::ApplyAxisOverride(m_axisOverrides[axis], GetAxisAttribute(axis), det);
  for (auto& [axis, det] : m_axisDetailsMap) {
    const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
    if (!KX_ASSERT(pLARA)) continue;
    // Scaling comes last because it has to see the range and unit left by the overrides.
    Util::ComputeAxisScaling(det, *pLARA, m_pGroup->GetSubViewRenderController());
  }
  KX_ASSERT(m_axisDetailsMap.size() >= 2);
  KX_ASSERT(m_axisDetailsMap.find(AXIS_X) != m_axisDetailsMap.end());
}

// The override is stored even if the axis has no details yet, and ComputeAxisUnits picks it up at
// the next synchronisation. Existing details are converted in place and scaled again, without
// merging the curves anew.
void EyeCurveGroupData::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit) {
  m_axisOverrides[axis].m_unit = unit;
  m_axisOverrides[axis].m_hasUnit = true;
  auto it = m_axisDetailsMap.find(axis);
  if (it == m_axisDetailsMap.end()) return;
  it->second.ChangeDataUnit(unit);
  const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
  if (!KX_ASSERT(pLARA)) return;
  Util::ComputeAxisScaling(it->second, *pLARA, m_pGroup->GetSubViewRenderController());
}

void EyeCurveGroupData::SetAxisRange(CartesianAxisType axis, double min, double max) {
  m_axisOverrides[axis].m_rangeMin = min;
  m_axisOverrides[axis].m_rangeMax = max;
  m_axisOverrides[axis].m_hasRange = true;
  // A new range goes through the full rebuild, where ApplyAxisOverride brings it in before the
  // scaling.
  SynchronizeAxisDetails();
}

void EyeCurveGroupData::SetAxisName(CartesianAxisType axis, const AString& name) {
  // An empty name is ignored and does not clear an earlier override.
  if (name.empty()) return;
  auto it = m_axisDetailsMap.find(axis);
  if (it != m_axisDetailsMap.end()) it->second.m_name = name;
  // Stored as an override as well, because the details changed above are thrown away at the next
  // synchronisation.
  m_axisOverrides[axis].m_name = name;
  m_axisOverrides[axis].m_hasName = true;
}

// --- The mask-violation export

bool EyeCurveGroupData::BuildMeasurementDataWithMask(EyeMeasurementData& data,
                                                     long dataSourceId) const {
  const EyeCurveDetail* det = FindDetailForSource(dataSourceId);
  if (det == nullptr || m_pDoc == nullptr) return false;
  const ICurveDataSource* source = det->m_pDrawing->GetCurveDataSource();
  // The last argument is true here and false in SynchronizeTransient. The result goes into the
  // caller's object, so the curve's own measurement and its valid flag stay untouched.
  return EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, *m_pDoc, *source, true);
}
