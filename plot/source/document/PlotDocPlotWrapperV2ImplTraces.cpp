/*
 * Turns the host's requests to add, update or delete traces into curve sources held in
 * m_idCurveSrcMap, which owns them by id. A host form packs its arguments into a TraceFill and
 * passes it to DoAddTrace or DoUpdateTrace. These first run the refusal checks, then find or make
 * the curve, let FillCurve load its columns, and link the filled source to the plot. In accumulate
 * mode an update can leave the present curve standing and fill a new one; the ids of the earlier
 * curves wait in m_accumulateHistory. DeleteTrace takes an id out of both the map and the history,
 * so the other deleting methods go through it.
 */
#include "plot/PlotDocPlotWrapperV2Impl.h"

// Traces and accumulation: the curve sources the wrapper makes for the host's sampled traces,
// their columns and attributes, and the earlier curves kept in accumulate mode.
#include <algorithm>
#include <deque>
#include <limits>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

#include "contour/CContourDataSource.h"
#include "document/PlotDocPlotWrapperV2ImplTraceFill.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/id/Ids.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"

namespace {

// Imaginary parts are dropped. The result owns its values, so a pointer into it lasts no longer
// than the vector. With a count of 0 the iterator is not dereferenced and the vector stays empty.
std::vector<double> RealParts(IPlotWrapperV2::ComplexIter x, unsigned count) {
  std::vector<double> out;
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i, ++x) out.push_back(x->Real());
  return out;
}

// A circle-family request brings three columns, and the trace type decides which one counts:
// TRACE_ARC_DATA gives kArcParam, while TRACE_BAR_ZERO gives kDoubleParam. The switch names its
// enumerators and has no default label, so a compiler that checks switches can point out a newly
// added type.
val::ParameterType CircleKind(TraceType type) {
  switch (type) {
    case TRACE_CIRC_DATA:
      return val::kCircleParam;
    case TRACE_CIRC_REG:
      return val::kRegionParam;
    case TRACE_ARC_DATA:
      return val::kArcParam;
    case TRACE_CONTINUOUS:
    case TRACE_DISCRETE:
    case TRACE_BAR_ZERO:
    case TRACE_BAR_INFINITY:
    case TRACE_STICK_ZERO:
    case TRACE_STICK_INFINITY:
    case TRACE_HISTOGRAM:
    case TRACE_STEP:
    case TRACE_STAIR:
    case TRACE_PHASE_PLANE:
    case TRACE_DIGITAL:
      return val::kDoubleParam;
  }
  return val::kDoubleParam;  // a value outside the enum
}

}  // namespace

// --- The curve source map

const ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForID(long sourceID) const {
  // An unknown id gives null, which callers use as the test for whether a curve exists. The map
  // keeps ownership, so the pointer holds until DeleteTrace removes the entry.
  auto it = m_idCurveSrcMap.find(sourceID);
  return it == m_idCurveSrcMap.end() ? nullptr : it->second.get();
}

ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForID(long sourceID) {
  auto it = m_idCurveSrcMap.find(sourceID);
  return it == m_idCurveSrcMap.end() ? nullptr : it->second.get();
}

// The ids go after whatever out already holds, and the result is the whole size of out: with 2
// entries in it beforehand and 3 curves in the map, it is 5.
int PlotDocPlotWrapperV2Impl::GetActiveCurveDataSourceIDs(std::vector<long>& out) const {
  for (const auto& entry : m_idCurveSrcMap) out.push_back(entry.first);
  return static_cast<int>(out.size());
}

// Clears out first, so the result is the number of curves in the map. The pointers are borrowed,
// and deleting a curve leaves its pointer in the list dangling.
unsigned PlotDocPlotWrapperV2Impl::GetAllCurveDataSources(
    std::list<const ICurveDataSource*>& out) const {
  out.clear();
  for (const auto& entry : m_idCurveSrcMap) out.push_back(entry.second.get());
  return static_cast<unsigned>(out.size());
}

// Makes a source, enters it in the map and gives it a render attribute unless an explicit one is
// already stored for the id. newAttribs reports whether that last step was taken. The id must not
// be in the map yet; if it is, the live curve comes back with newAttribs false.
ICurveDataSource* PlotDocPlotWrapperV2Impl::DoGetNewCurve(bool& newAttribs, long curveSrcID) {
  newAttribs = false;
  auto made = std::make_unique<CurveDataSource>(curveSrcID, &GetDisplayDataManager());
  // Never replace a live curve under the same id; the one just made goes again.
  if (!KX_ASSERT(m_idCurveSrcMap.find(curveSrcID) == m_idCurveSrcMap.end()))
    return GetCurveForID(curveSrcID);
  // Taken before the move, which leaves made empty.
  CurveDataSource* curve = made.get();
  // The entry has to be in the map before MakeNewCurveAttributes runs, because that method looks
  // the source up by id and returns without doing anything when it finds none.
  m_idCurveSrcMap[curveSrcID] = std::move(made);

  CurveRenderAttribute* explicitCra = nullptr;
  // An attribute already stored for this id, such as one that came with a loaded plot, is kept
  // instead of being replaced with defaults.
  if (m_document.GetDocAttribServer().GetExplicitAttrib(&explicitCra, curveSrcID, 1) && explicitCra)
    return curve;
  newAttribs = true;
  MakeNewCurveAttributes(curveSrcID);
  return curve;
}

// Gives a curve its default render attribute. An id without a curve, or one that already has an
// explicit attribute, is left alone, so a repeated call does not overwrite the user's settings.
void PlotDocPlotWrapperV2Impl::MakeNewCurveAttributes(long sourceID) {
  const ICurveDataSource* curve = GetCurveForID(sourceID);
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  CurveRenderAttribute* explicitCra = nullptr;
  if (!curve || (server.GetExplicitAttrib(&explicitCra, sourceID, 1) && explicitCra)) return;
  // An id keeps the index it was first given, and DeleteTrace itself does not remove it, so a
  // curve made again under the same id gets the same index. A new id takes the next number: with
  // m_nextCurveIndex at 4 it gets 4, and the counter moves to 5.
  const auto known = m_curveIndexOf.find(sourceID);
  const int index =
      known != m_curveIndexOf.end() ? known->second : m_curveIndexOf[sourceID] = m_nextCurveIndex++;
  // Contour sources get a render attribute of their own kind, so they must leave before the curve
  // attribute below is created.
  if (dynamic_cast<const CContourDataSource*>(curve)) {
    MakeContourRenderAttribute(sourceID, index);
    return;
  }
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  server.GetDocAttribForEditFromUserDefault(created, &cra, sourceID, index);
  // A width is set only on an attribute created just now, so an existing one keeps its own. The
  // source's class is tested before the plot type: an EyeDiagramPMFDataSource gets width 3 even in
  // an eye diagram plot, where other curves get 1.
  if (created && cra && dynamic_cast<const EyeDiagramPMFDataSource*>(curve))
    cra->GetLineRenderAttribForEdit().SetWidth(3);
  else if (created && cra && m_initedPlotType == kEyeDiagramPlot)
    cra->GetLineRenderAttribForEdit().SetWidth(1);
}

// --- Finding the curve of a host request

ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForAddTrace(bool& isNew, long traceID,
                                                                long curveID) {
  // Adding a trace whose id already has a curve reuses that curve, with isNew false, instead of
  // making a second one. newAttribs is not passed on, because DoAddTrace has looked for a saved
  // attribute before it calls this method.
  const long id = m_document.GetCurveDataSourceID(traceID, curveID, id::invalidID);
  isNew = false;
  if (ICurveDataSource* existing = GetCurveForID(id)) return existing;
  isNew = true;
  bool newAttribs = false;
  return DoGetNewCurve(newAttribs, id);
}

// Decides which id an update writes to. Without a curve for the trace, the looked-up id is
// returned with isNew true. With an in-place update, or with accumulate off, the present curve is
// to be refilled. Otherwise the present curve moves into the history and a new id is returned with
// isNew true; making the curve is left to GetCurveForUpdate.
void PlotDocPlotWrapperV2Impl::PrepareForCurveUpdate(bool& isNew, long& sourceID, long traceID,
                                                     long curveID, bool inPlace) {
  bool on = false;
  int depth = 0;
  GetDisplayDataManager().GetAccumulateOption(on, depth);
  isNew = false;
  sourceID = m_document.GetCurveDataSourceID(traceID, curveID);
  if (!GetCurveForID(sourceID)) {
    isNew = true;
    return;
  }
  if (inPlace || !on) return;

  // The new id first: when the data manager cannot give one (no document is managed yet),
  // the curve is refilled in place and nothing earlier is dropped.
  const long newID =
      GetDisplayDataManager().UpdateCurveDataSourceIDForAccumulate(traceID, curveID, sourceID);
  // An id that already has a curve is turned down like an invalid one, since DoGetNewCurve must
  // not be given a live id. sourceID still names the present curve here and isNew is still false.
  if (newID == id::invalidID || GetCurveForID(newID)) return;

  // The newest earlier curve is at the front and the oldest at the back.
  std::deque<long>& history = m_accumulateHistory[{traceID, curveID}];
  // Makes room for the present curve, which is about to join the history. With depth 3, present
  // curve C and history {B, A}, the size 2 reaches 3 - 1, so A goes; pushing C gives {C, B}, and
  // with the new curve three are on show. The loop can drop several at once after the depth was
  // lowered, and the empty test guards back().
  while (!history.empty() && history.size() >= static_cast<unsigned>(depth - 1)) {
    const long earliest = history.back();
    // Popped before the delete, because DeleteTrace also erases the id through
    // ForgetAccumulatedID; a pop after it would remove the id of a second curve that is still in
    // the plot.
    history.pop_back();
    VelDebug(0, 0, L"Deleting earliest accumulated curve for trcID(%d), curveID(%d)",
             static_cast<int>(traceID), static_cast<int>(curveID));
    // No refresh here, so the plot is not synchronized halfway through an update.
    DeleteTrace(earliest, false);
  }
  // The present curve keeps its id and its data and becomes the newest of the earlier ones; the
  // update goes on with newID.
  m_accumulateHistory[{traceID, curveID}].push_front(sourceID);
  isNew = true;
  sourceID = newID;
}

// Carries out what PrepareForCurveUpdate decided: a new source for a new id, otherwise the curve
// already in the map. The caller still has to test the result for null and for its class.
ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForUpdate(bool& isNew, long traceID,
                                                              long curveID, bool inPlace) {
  long sourceID = id::invalidID;
  PrepareForCurveUpdate(isNew, sourceID, traceID, curveID, inPlace);
  ICurveDataSource* pCurve = nullptr;
  if (isNew) {
    bool newAttribs = false;
    pCurve = DoGetNewCurve(newAttribs, sourceID);
  } else {
    pCurve = GetCurveForID(sourceID);
  }
  KX_ASSERT(pCurve);
  return pCurve;
}

// Loads the owner's per-point interpolation flags into the curve and returns how many there are. A
// result of 0 means there are none to use, which FillCurve accepts for any number of points.
unsigned PlotDocPlotWrapperV2Impl::LoadInterpolationData(CurveDataSource* source, long traceID,
                                                         long curveID) {
  if (!source) return 0;
  // In plots other than these four, flags left from an earlier fill are dropped as well.
  if (m_initedPlotType != kPTCartesianPlot && m_initedPlotType != kEyeDiagramPlot &&
      m_initedPlotType != kPTStackedPlot && m_initedPlotType != kPTDigitalPlot) {
    source->ClearInterpolationData();
    return 0;
  }
  IPlotOwner* owner = GetDisplayDataManager().GetIPlotOwner();
  if (!owner) return 0;
  // The flags belong to the points of one sweep, so they are taken only when that sweep is the
  // trace's primary one. The names are compared without regard to case.
  if (owner->GetInterpolationSweepName(traceID, 0)
          .CompareNoCase(owner->GetPrimarySweepName(traceID)) != 0)
    return 0;
  // Starts as an empty range, 0 to -1, so an owner that returns a column without setting the
  // bounds is caught by the test below.
  long first = 0;
  long inclusiveEndIdx = -1;
  Column* col = owner->GetInterpolationColumn(traceID, curveID, true, first, inclusiveEndIdx);
  if (!col || first < 0 || inclusiveEndIdx < first) return 0;
  // Stays open until the method returns, so the column's values are read within its load scope.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*col);
  std::vector<char> interpVec;
  // A character column hands over its flags directly. Any other column is read as doubles and
  // narrowed one by one, so 1.0 becomes the flag 1 and a fraction is cut off.
  if (auto* chars = dynamic_cast<const CharColumn*>(col)) {
    interpVec = chars->GetValues();
  } else {
    std::vector<double> values;
    col->GetDoubleValues(values);
    for (double v : values) interpVec.push_back(static_cast<char>(v));
  }
  // Both ends of the range count: first 2 and end 5 give 4 flags, at positions 2 to 5.
  const unsigned count = static_cast<unsigned>(inclusiveEndIdx - first + 1);
  // The flags are read from position first up to the end index, so the vector needs one element
  // more than that index: 6 for an end of 5.
  if (KX_ASSERT(interpVec.size() >= static_cast<std::size_t>(inclusiveEndIdx) + 1))
    source->SetInterpolationData(count, interpVec.data() + first);
  return count;
}

// --- Filling a curve

// Fills the columns of the kind the trace type asks for; false (nothing filled) for a circle
// request whose type is not of the circle family.
bool PlotDocPlotWrapperV2Impl::FillCurve(CurveDataSource& curve, const TraceFill& fill,
                                         TraceType type) {
  const unsigned nCount = fill.series.count;
  if (fill.loadInterpolation) {
    const unsigned interpCount = LoadInterpolationData(&curve, fill.traceID, fill.curveID);
    // Flags that do not match the points would be read against the wrong samples.
    if (!KX_ASSERT(interpCount == 0 || interpCount == nCount)) curve.ClearInterpolationData();
  }
  val::ParameterType yKind = fill.yColumns.kind;
  // kUnknownParam marks a circle-family request, whose kind is settled only here, from the
  // resolved trace type.
  if (yKind == val::kUnknownParam) {
    yKind = CircleKind(type);
    ColumnTypeModifier::EnsureColumn(curve, val::kDoubleParam, yKind);
    if (!IsFigureTraceType(type)) return false;
  } else {
    ColumnTypeModifier::EnsureColumn(curve, val::kDoubleParam, yKind);
  }

  // Opened after EnsureColumn, because it takes references to the curve's columns and these must
  // already be of the kind about to be filled. The scope covers the filling below.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve.GetXColumn(), *curve.GetYColumn(),
                                                       fill.series.monitor);
  const AString noName;
  // When the host shares both real columns, the curve receives the shared pointers themselves; any
  // other request goes through SetCurveData with plain pointers and a count.
  if (yKind == val::kDoubleParam && fill.xShared && fill.yShared) {
    curve.ShareCurveData(fill.xShared, noName, Units::knone, fill.yShared, *fill.series.yName,
                         fill.yUnit, *fill.series.text1, fill.series.tag, *fill.series.text2,
                         fill.series.monitor);
  } else {
    // A circle-family trace takes the column of the kind its trace type chose.
    CurveDataSource::YValues y = fill.yColumns.values;
    // For real and complex requests none of these three tests holds and y keeps the values of the
    // request. For TRACE_CIRC_REG the kind is kRegionParam, so y becomes the regions pointer and
    // the other two columns are not used.
    if (yKind == val::kCircleParam) y = fill.yColumns.circles;
    if (yKind == val::kRegionParam) y = fill.yColumns.regions;
    if (yKind == val::kArcParam) y = fill.yColumns.arcs;
    curve.SetCurveData(nCount, fill.series.x, noName, Units::knone, y, *fill.series.yName,
                       fill.yUnit, *fill.series.text1, fill.series.tag, *fill.series.text2,
                       fill.series.monitor);
  }
  // Takes the resolved type, which may be the one stored for the curve and not the one in the
  // request.
  UpdateCurveAttribs(curve, type, fill.yAxis, false);
  return true;
}

// Adds a trace, or refills the curve that already has its id, and returns the curve's id, or -1 on
// refusal or failure. The refusal checks come before GetCurveForAddTrace, so a refused request
// puts no curve into the map.
long PlotDocPlotWrapperV2Impl::DoAddTrace(const TraceFill& fill) {
  if (RefusesDataKind(fill.Kind(), fill.traceID, fill.curveID)) return -1;
  if (RefusesHeldKind(fill.Kind(), fill.traceID, fill.curveID)) return -1;
  // A curve of a loaded plot is new to the wrapper but has the render attribute saved with it:
  // as for a curve the plot has, the trace type stored there (the one the user gave it) wins
  // over the host's argument. The request's own type must fit its data all the same.
  TraceType saved = fill.type;
  // Must be read before the curve is made: DoGetNewCurve gives a new curve a default attribute,
  // and a later look could not tell that one from an attribute saved with the plot.
  const bool hasSaved = GetTraceTypeFromCurveRenderAttribute(saved, fill.traceID, fill.curveID);
  if (RefusesTraceType(fill.type, fill.Kind(), fill.traceID) ||
      (saved != fill.type && RefusesTraceType(saved, fill.Kind(), fill.traceID)))
    return -1;
  bool isNew = false;
  ICurveDataSource* found = GetCurveForAddTrace(isNew, fill.traceID, fill.curveID);
  // The id can belong to a source of another class, which has no columns to fill here; the cast
  // then gives null and the request ends with -1.
  auto* curve = dynamic_cast<CurveDataSource*>(found);
  TraceType type = fill.type;
  // A curve already in the plot is expected to have a stored type. If it has none, the assertion
  // reports it and the request's type is used.
  if (found && !isNew) {
    TraceType stored = type;
    const bool craExists = GetTraceTypeFromCurveRenderAttribute(stored, fill.traceID, fill.curveID);
    KX_ASSERT(craExists);
    if (craExists) type = stored;
  } else if (found && hasSaved) {
    type = saved;
  }
  if (!curve) return -1;
  // Kept aside because the failure path destroys the curve and the id is still needed.
  const long id = curve->GetID();
  if (!FillCurve(*curve, fill, type)) {
    // A curve that could not be filled is taken out of the plot again, along with its map entry.
    DeleteTrace(id, fill.series.refresh);
    KX_FAIL("The new curve could not take the trace type or its data");
    return -1;
  }
  // Linked only after the fill, so the plot is not given a source whose columns are still
  // unfilled.
  LinkFilledSource(curve, fill.series.refresh);
  return id;
}

// Updates the trace's curve, or makes one if there is none, and returns the id of the curve
// written. In accumulate mode that id can differ from hostSourceID, so the host has to go on with
// the returned one. hostSourceID does not choose the curve, which is found by trace and curve id;
// it matters only when the fill fails.
long PlotDocPlotWrapperV2Impl::DoUpdateTrace(long hostSourceID, const TraceFill& fill,
                                             bool inPlace) {
  if (RefusesDataKind(fill.Kind(), fill.traceID, fill.curveID)) return -1;
  if (RefusesHeldKind(fill.Kind(), fill.traceID, fill.curveID)) return -1;
  // The type stored for the curve wins over the request's; both must fit the data.
  TraceType type = fill.type;
  // The result is not needed: type starts as the request's type and is meant to stay so when
  // nothing is stored for the curve.
  GetTraceTypeFromCurveRenderAttribute(type, fill.traceID, fill.curveID);
  if (RefusesTraceType(fill.type, fill.Kind(), fill.traceID) ||
      (type != fill.type && RefusesTraceType(type, fill.Kind(), fill.traceID)))
    return -1;
  // Comes after the refusals because this step can already delete the oldest accumulated curve and
  // move the present one into the history.
  bool isNew = false;
  auto* curve =
      dynamic_cast<CurveDataSource*>(GetCurveForUpdate(isNew, fill.traceID, fill.curveID, inPlace));
  KX_ASSERT(curve);
  if (!curve) return -1;
  const long id = curve->GetID();
  if (!FillCurve(*curve, fill, type)) {
    KX_FAIL("The curve could not take the trace type or its data");
    // A different id means the curve is not the one the host named, for instance one just made for
    // accumulation, so it is removed. The curve the host holds by id stays in the plot.
    if (id != hostSourceID) {
      DeleteTrace(id, fill.series.refresh);
      return -1;
    }
  }
  LinkFilledSource(curve, fill.series.refresh);
  // An in-place refill leaves out this further synchronization, even when a refresh was asked for.
  if (!inPlace && fill.series.refresh) DoSynchronize(nullptr);
  return id;
}

// --- The host's trace forms: each fills its request by name

namespace {

// The X column of a host form as plain reals: complex X values reduced to their real parts,
// kept alive in xr.
const double* PlainX(std::vector<double>&, IPlotWrapperV2::RealIter x, unsigned count) {
  // Real X needs no conversion: the result points straight into the host's column, and the vector
  // is left untouched.
  return FirstOf(x, count);
}
// The values land in the caller's vector, and the returned pointer is good only while that vector
// lives and is not changed.
const double* PlainX(std::vector<double>& xr, IPlotWrapperV2::ComplexIter x, unsigned count) {
  xr = RealParts(x, count);
  return FirstOf(xr.cbegin(), count);
}

// This pair of overloads picks the Y kind from the iterator type, which lets one template serve
// the real and the complex forms.
TraceYColumns YColumnsOf(IPlotWrapperV2::RealIter y, unsigned count) {
  return TraceYColumns::Reals(y, count);
}
TraceYColumns YColumnsOf(IPlotWrapperV2::ComplexIter y, unsigned count) {
  return TraceYColumns::Complexes(y, count);
}

}  // namespace

// Reduces X and hands over to the real-X form. xr lives until that call returns, which covers the
// whole fill. The progress monitor is not passed on.
long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, ComplexIter x,
                                        CircleIter circles, RegionIter regions, ArcIter arcs,
                                        Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                                        long tag, bool flag, long traceID, long curveID,
                                        bool refresh, IProgressMonitor*) {
  const std::vector<double> xr = RealParts(x, count);
  return AddTrace(text1, yName, text2, count, xr.begin(), circles, regions, arcs, yUnit, yAxis,
                  type, tag, flag, traceID, curveID, refresh, nullptr);
}

// Packs all three figure columns, because the type that picks one may come from the stored
// attribute and is known only in DoAddTrace or DoUpdateTrace. The request holds pointers to the
// texts and columns, not copies, so it must not outlive the caller's arguments. loadInterpolation
// keeps its default of false.
PlotDocPlotWrapperV2Impl::TraceFill PlotDocPlotWrapperV2Impl::CircleTraceFill(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    CircleIter circles, RegionIter regions, ArcIter arcs, Units::FullUnitType yUnit,
    rep::YAxis yAxis, TraceType type, long tag, long traceID, long curveID, bool refresh,
    IProgressMonitor* monitor) {
  return {
      .series = SeriesFillOf(text1, yName, text2, count, FirstOf(x, count), tag, refresh, monitor),
      .yColumns = TraceYColumns::Circles(circles, regions, arcs, count),
      .yUnit = yUnit,
      .yAxis = yAxis,
      .type = type,
      .traceID = traceID,
      .curveID = curveID};
}

// The request is a temporary that lasts until DoAddTrace returns, as do the host's arguments it
// points to. The unnamed flag has no effect.
long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        CircleIter circles, RegionIter regions, ArcIter arcs,
                                        Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                                        long tag, bool, long traceID, long curveID, bool refresh,
                                        IProgressMonitor* monitor) {
  return DoAddTrace(CircleTraceFill(text1, yName, text2, count, x, circles, regions, arcs, yUnit,
                                    yAxis, type, tag, traceID, curveID, refresh, monitor));
}

// The update counterpart of the complex-X circle form: X is reduced once into xr, which outlives
// the forwarded call, and no monitor is passed on.
long PlotDocPlotWrapperV2Impl::UpdateTrace(
    long sourceID, const AString& text1, const AString& yName, const AString& text2, unsigned count,
    ComplexIter x, CircleIter circles, RegionIter regions, ArcIter arcs, Units::FullUnitType yUnit,
    rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace, long traceID, long curveID,
    bool refresh, IProgressMonitor*) {
  const std::vector<double> xr = RealParts(x, count);
  return UpdateTrace(sourceID, text1, yName, text2, count, xr.begin(), circles, regions, arcs,
                     yUnit, yAxis, type, tag, flag, inPlace, traceID, curveID, refresh, nullptr);
}

// sourceID travels beside the request, not in it, since only DoUpdateTrace has a use for it.
long PlotDocPlotWrapperV2Impl::UpdateTrace(
    long sourceID, const AString& text1, const AString& yName, const AString& text2, unsigned count,
    RealIter x, CircleIter circles, RegionIter regions, ArcIter arcs, Units::FullUnitType yUnit,
    rep::YAxis yAxis, TraceType type, long tag, bool, bool inPlace, long traceID, long curveID,
    bool refresh, IProgressMonitor* monitor) {
  return DoUpdateTrace(sourceID,
                       CircleTraceFill(text1, yName, text2, count, x, circles, regions, arcs, yUnit,
                                       yAxis, type, tag, traceID, curveID, refresh, monitor),
                       inPlace);
}

// The real and complex forms differ only in their column types: one request for all of them.
// Only the real-X, real-Y form loads the owner's interpolation flags.
template <class XIter, class YIter>
PlotDocPlotWrapperV2Impl::TraceFill PlotDocPlotWrapperV2Impl::SampledTraceFill(
    std::vector<double>& xr, const AString& text1, const AString& yName, const AString& text2,
    unsigned count, XIter x, YIter y, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
    long tag, long traceID, long curveID, bool refresh, IProgressMonitor* monitor) {
  // For complex X the request's X pointer leads into xr. That is why the caller supplies the
  // vector and must keep it unchanged until the request has been carried out.
  return {.series =
              SeriesFillOf(text1, yName, text2, count, PlainX(xr, x, count), tag, refresh, monitor),
          .yColumns = YColumnsOf(y, count),
          .yUnit = yUnit,
          .yAxis = yAxis,
          .type = type,
          .traceID = traceID,
          .curveID = curveID,
          .loadInterpolation = std::is_same_v<XIter, RealIter> && std::is_same_v<YIter, RealIter>};
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, ComplexIter x,
                                        ComplexIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  // Declared outside the call so that the real parts stay alive while DoAddTrace fills the curve.
  std::vector<double> xr;
  return DoAddTrace(SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type, tag,
                                     traceID, curveID, refresh, monitor));
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, ComplexIter x, ComplexIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  // Filled by SampledTraceFill with the real parts of X, and needed until DoUpdateTrace is done.
  std::vector<double> xr;
  return DoUpdateTrace(sourceID,
                       SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type,
                                        tag, traceID, curveID, refresh, monitor),
                       inPlace);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, ComplexIter x,
                                        RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  std::vector<double> xr;
  // X is reduced but Y stays real, so the curve gets a real Y column. Interpolation flags are not
  // loaded, because the X iterator is not a RealIter.
  return DoAddTrace(SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type, tag,
                                     traceID, curveID, refresh, monitor));
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, ComplexIter x, RealIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  std::vector<double> xr;
  return DoUpdateTrace(sourceID,
                       SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type,
                                        tag, traceID, curveID, refresh, monitor),
                       inPlace);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        ComplexIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  // Stays empty for real X; it is here because SampledTraceFill takes the vector for every pairing
  // of column types.
  std::vector<double> xr;
  return DoAddTrace(SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type, tag,
                                     traceID, curveID, refresh, monitor));
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, RealIter x, ComplexIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  std::vector<double> xr;
  return DoUpdateTrace(sourceID,
                       SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type,
                                        tag, traceID, curveID, refresh, monitor),
                       inPlace);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  std::vector<double> xr;
  // With both columns real, the request has loadInterpolation set, so FillCurve also asks the
  // owner for flags and checks their number against count.
  return DoAddTrace(SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type, tag,
                                     traceID, curveID, refresh, monitor));
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(
    long sourceID, const AString& text1, const AString& yName, const AString& text2, unsigned count,
    RealIter x, RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
    bool, bool inPlace, long traceID, long curveID, bool refresh, IProgressMonitor* monitor) {
  std::vector<double> xr;
  return DoUpdateTrace(sourceID,
                       SampledTraceFill(xr, text1, yName, text2, count, x, y, yUnit, yAxis, type,
                                        tag, traceID, curveID, refresh, monitor),
                       inPlace);
}

namespace {

// Shared real columns are filled only when both are there, of one size that a count can hold.
bool AreUsableShared(const IPlotWrapperV2::SharedReals& x, const IPlotWrapperV2::SharedReals& y) {
  // The null tests come first, so neither size is read through a null pointer. Columns of 100 and
  // 99 values are refused, while two empty ones pass with a count of 0.
  return x && y && x->size() == y->size() && x->size() <= std::numeric_limits<unsigned>::max();
}

}  // namespace

// Both pointers must be non-null and the sizes equal, which AreUsableShared has established for
// its callers. The request copies the shared pointers, and so keeps the data behind its plain
// pointers alive.
PlotDocPlotWrapperV2Impl::TraceFill PlotDocPlotWrapperV2Impl::SharedTraceFill(
    const AString& text1, const AString& yName, const AString& text2, const SharedReals& x,
    const SharedReals& y, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
    long traceID, long curveID, bool refresh, IProgressMonitor* monitor) {
  // Loses nothing, as AreUsableShared has turned away sizes beyond the range of unsigned.
  const auto count = static_cast<unsigned>(x->size());
  return {.series = SeriesFillOf(text1, yName, text2, count, FirstOf(x->begin(), count), tag,
                                 refresh, monitor),
          .yColumns = TraceYColumns::Reals(y->begin(), count),
          .xShared = x,
          .yShared = y,
          .yUnit = yUnit,
          .yAxis = yAxis,
          .type = type,
          .traceID = traceID,
          .curveID = curveID,
          .loadInterpolation = true};
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, SharedReals x, SharedReals y,
                                        Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                                        long tag, bool, long traceID, long curveID, bool refresh,
                                        IProgressMonitor* monitor) {
  // Has to come first, because SharedTraceFill dereferences both pointers. A refusal leaves the
  // plot unchanged.
  if (!AreUsableShared(x, y)) return -1;
  return DoAddTrace(SharedTraceFill(text1, yName, text2, x, y, yUnit, yAxis, type, tag, traceID,
                                    curveID, refresh, monitor));
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           SharedReals x, SharedReals y, Units::FullUnitType yUnit,
                                           rep::YAxis yAxis, TraceType type, long tag, bool,
                                           bool inPlace, long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  // Tested before DoUpdateTrace, so unusable columns do not cost an accumulated curve its place in
  // the history.
  if (!AreUsableShared(x, y)) return -1;
  return DoUpdateTrace(sourceID,
                       SharedTraceFill(text1, yName, text2, x, y, yUnit, yAxis, type, tag, traceID,
                                       curveID, refresh, monitor),
                       inPlace);
}

// --- Deleting traces

void PlotDocPlotWrapperV2Impl::ForgetAccumulatedID(long sourceID) {
  // Entries stay, even when emptied: the accumulate step holds its history while it deletes.
  for (auto& entry : m_accumulateHistory) std::erase(entry.second, sourceID);
}

// Removes one curve with its link, its digital child entry and its place in the history. An id
// without a curve is reported by KX_FAIL, yet the remaining steps run and the result is still
// true, so the return value does not tell whether a curve was found.
bool PlotDocPlotWrapperV2Impl::DeleteTrace(long curveid, bool refresh) {
  // Records are deleted with DeleteRecordAndChildren; a childless one goes here all the same.
  if (!KX_ASSERT(!m_pDigitalMgr->IsDigitalRecord(curveid))) DeleteDigitalRecordDetails(curveid);
  auto it = m_idCurveSrcMap.find(curveid);
  if (it != m_idCurveSrcMap.end()) {
    // Moved out so that the object outlives its map entry: it is unlinked while still alive and
    // destroyed only after the entry is gone. In between, GetCurveForID gives null for this id.
    std::unique_ptr<ICurveDataSource> source = std::move(it->second);
    UnlinkDataSource(source.get(), false);
    m_pDigitalMgr->RemoveChild(curveid);
    m_idCurveSrcMap.erase(it);
    source.reset();
  } else {
    KX_FAIL("No curve of this id to delete");
  }
  // A deleted curve no longer counts against the accumulate depth.
  ForgetAccumulatedID(curveid);
  // Callers that delete several curves can pass false and refresh once at the end, as
  // DeleteAllTraces does.
  if (refresh) {
    GetDisplayDataManager().CurvesLeftPlot({curveid});
    SynchronizeCurveData(true, nullptr);
  }
  return true;
}

// Empties the plot of curves, digital arrays and records. The data manager hears of all the
// deleted ids in one call and the plot is synchronized once, instead of once per curve.
void PlotDocPlotWrapperV2Impl::DeleteAllTraces(bool refresh) {
  std::vector<long> deleted;
  if (!m_idCurveSrcMap.empty()) {
    ISelectionManager& selection = m_document.GetSelectionManager();
    // The selection is emptied while the curves still exist, with a single change notice for all
    // of them.
    if (selection.IsAnyCurveSelected()) {
      selection.RemoveAllCurvesFromSelection();
      selection.OnSelectionChanged();
    }
    // Starts again from begin() each time, because DeleteTrace erases the entry and with it the
    // iterator. The id is copied into deleted before that happens.
    while (!m_idCurveSrcMap.empty()) {
      deleted.push_back(m_idCurveSrcMap.begin()->first);
      DeleteTrace(deleted.back(), false);
    }
  }
  // Runs even when there were no curves, as arrays and records may exist without them.
  DeleteAllDigitalArraysAndRecords();
  if (refresh) {
    GetDisplayDataManager().CurvesLeftPlot(deleted);
    SynchronizeCurveData(true, nullptr);
  }
  // DeleteTrace has already taken out the ids; this removes the emptied entries it leaves behind.
  m_accumulateHistory.clear();
  KX_ASSERT(m_idCurveSrcMap.size() == 0);
}

// --- Accumulation

void PlotDocPlotWrapperV2Impl::SetAccumulateOption(bool on, short depth) {
  // A depth of 0 or less is rejected as a whole: the on flag is ignored too, and the former
  // setting stays.
  if (depth <= 0) {
    KX_ASSERT(!ACHAR("Negative or zero depth make it a no-op"));
    return;
  }
  PlotDisplayDataManager& dataMgr = GetDisplayDataManager();
  // Leaving accumulate mode takes the earlier curves out of the plot and leaves each trace its
  // present one. Changing only the depth deletes nothing here; surplus curves go at the trace's
  // next accumulating update.
  if (dataMgr.GetAccumulateMode() && !on) {
    DeleteAllAccumulatedCurves();
    DoRefreshViews();
  }
  dataMgr.SetAccumulateOption(on, depth);
}

// The ids are copied first, because DeleteTrace erases them from the very deques that would
// otherwise be walked.
void PlotDocPlotWrapperV2Impl::DeleteAllAccumulatedCurves() {
  std::vector<long> ids;
  for (const auto& entry : m_accumulateHistory)
    ids.insert(ids.end(), entry.second.begin(), entry.second.end());
  for (long id : ids) DeleteTrace(id, true);
  m_accumulateHistory.clear();
}

// True for an earlier curve of this trace, not for its present one, whose id enters the history
// only when an update replaces it. With history {C, B} and present curve D, the answer is true for
// B and false for D.
bool PlotDocPlotWrapperV2Impl::IsAccumulatedCurve(long traceID, long curveID, long sourceID) const {
  // Uses find, since indexing would add an empty entry for a trace without history and is not
  // possible in a const method.
  auto it = m_accumulateHistory.find({traceID, curveID});
  if (it == m_accumulateHistory.end()) return false;
  return std::find(it->second.begin(), it->second.end(), sourceID) != it->second.end();
}

// --- Trace states

// Trace validity and special trace information change nothing the module shows.

void PlotDocPlotWrapperV2Impl::SetTraceValidity(long, long, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceValidity(long, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetSpecialTraceInfo(long, short, long, bool) {}
