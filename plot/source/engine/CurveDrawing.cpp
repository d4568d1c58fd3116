/*
 * Keeps one curve's points as segments, tracks their bounds and draws them with the curve's render
 * attribute. The segment calls copy points in and widen the bounds; clearing drops segments,
 * bounds and display list together. Both draw entries lead to one render routine, which picks the
 * pass, sets up the line, records the display list again when it is stale, replays it, and then
 * draws symbols and arrows directly. Recording also hands the renderers the curve group's shared
 * probe, so old probe data has to be invalidated before a rebuild. Sweep index lookups search the
 * same segments.
 */
#include "plot/CurveDrawing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "datamodel/PrimarySweepResolveInfo.h"
#include "engine/CurveRenderer.h"
#include "engine/CurveUtil.h"
#include "engine/DataUtil.h"
#include "engine/DrawingPropertyServers.h"
#include "engine/SymbolDrawUtil.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/geom/coordinate_transf.h"
#include "kxpost/column/Column.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/glyph/vis_Glyph.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveGroup.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IProbeHitProvider.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotNameTables.h"
#include "plot/PlotType.h"

namespace {

// The plot type of Nyquist plots, which offer only three trace types.
// More segments than this and a curve shows no segment markers and no lone points.
constexpr std::size_t kFewSegments = 10;

// DBL_MIN is the smallest normal double, so this holds only for zero and subnormal values. Applied
// to a difference it is in effect a test for equality, not a tolerance.
bool IsZero(double value) { return std::fabs(value) < DBL_MIN; }

}  // namespace

// The delegated constructor has finished when the factory runs, so the factory receives a drawing
// whose mediator, source and depth are already set. With no factory installed, the property server
// stays null.
CurveDrawing::CurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                           ICurveDataSource* source, float depth, IPlotDoc* doc)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc, nullptr) {
  if (auto make = DrawingPropertyServers::Installed().makeCurve)
    SetPropertyServer(make(doc, source, this));
}

// Takes a ready property server and does not consult the installed factory. Mediator, group and
// source are kept as plain pointers that this class does not delete.
CurveDrawing::CurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                           ICurveDataSource* source, float depth, IPlotDoc* doc,
                           std::unique_ptr<IPlotPropertyServer> server)
    : BasePlotDrawing(drawingID, doc, std::move(server)),
      BaseCurveGroupDrawing(group),
      m_pMediator(mediator),
      m_pDataSource(source),
      m_depth(depth) {}

// Takes the drawing off the mediator, which would otherwise be left with a pointer to a destroyed
// object. By now any derived part is already gone, so the mediator can rely only on this class's
// own overrides.
CurveDrawing::~CurveDrawing() {
  if (m_pMediator) m_pMediator->RemoveCurveDrawing(*this);
}

// --- IDrawing3D / INamedDrawing3D

bool CurveDrawing::GetBoundingBox(double min[3], double max[3]) const {
  // A curve of one x (or one y) gets a box 10% wide around it, except at 0.
  auto axis = [](double lo, double hi, double& outLo, double& outHi) {
    // Only limits that are equal for practical purposes are widened; a narrow but real range is
    // kept as it is. A curve with the single value 2 gets 1.9 to 2.1.
    if (std::fabs(lo - hi) < DBL_MIN) {
      outLo = lo * 0.95;
      outHi = hi * 1.05;
    } else {
      outLo = lo;
      outHi = hi;
    }
  };
  axis(m_xMin, m_xMax, min[0], max[0]);
  axis(m_yMin, m_yMax, min[1], max[1]);
  // The box has no thickness in z, because the whole curve lies at one depth.
  min[2] = max[2] = m_depth;
  return true;
}

AString CurveDrawing::GetName() const {
  return m_pDataSource ? CurveUtil::GetCurveLabel(GetPlotDoc(), *m_pDataSource) : AString();
}

// --- IPlotDrawing

const IPlotDataSource* CurveDrawing::GetDataSource() const { return m_pDataSource; }

// Gives null without a group or a context, so callers have to check the result, as
// ViewLimitsChanged does.
ISubViewRenderController* CurveDrawing::GetSubViewController(IPlotRefreshContext* context) const {
  const ICurveGroup* group = GetCurveGroup();
  return group && context ? group->GetSubViewRenderController(*context) : nullptr;
}

// The rebuild mark is set whether or not the mediator is told. The segments stay, so a redraw can
// record the list again from the points already held.
void CurveDrawing::Invalidate(bool notify) {
  if (notify && m_pMediator) m_pMediator->UpdateCurveDrawing(*this);
  SetNeedsRebuild();
}

bool CurveDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) {
  return Render(device, context, opaquePass, false);
}

// Passes true for the opaque pass together with the highlight flag. Render treats a highlighted
// curve as not transparent, so this combination is never skipped by its pass test.
bool CurveDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int) {
  return Render(device, context, true, true);
}

void CurveDrawing::Accept(IPlotDrawingVisitor& visitor) const { visitor.VisitCurveDrawing(*this); }

// The mediator's faces; a kind whose mediator has none gives none.
// The curve's mediator probes and snaps among the curves of its groups.
IProbeHitProvider* CurveDrawing::GetProbeHitProvider() { return m_pMediator; }

IPlotSnapEngine* CurveDrawing::GetSnapEngine() { return m_pMediator; }

// The probe belongs to the group and holds data of other curves too, so only the entries under
// this drawing's ID are removed.
void CurveDrawing::InvalidateProbeGeometry() {
  if (CurveProbe* probe = GetGroupProbe()) probe->RemoveProbeDataForPart(GetDrawingID());
}

// The const_cast lets const callers reach the group's editable probe. The result is null when the
// curve has no group.
CurveProbe* CurveDrawing::GetGroupProbe() const {
  ICurveGroup* group = const_cast<CurveDrawing*>(this)->GetCurveGroupForEdit();
  return group ? group->GetCurveProbeForEdit() : nullptr;
}

// --- ICurveDrawing

void CurveDrawing::ClearRenderData() {
  // The hook runs first, while the segments and the display list still exist for an override to
  // look at.
  OnClearRenderData();
  InvalidateProbeData();
  m_pDList.reset();
  m_segments.clear();
  m_splitByReduction = false;
  m_needsRebuild = true;
  // Placeholder bounds of 0 to 1 for a curve without points. The first segment added replaces them
  // instead of merging with them.
  m_xMin = 0.0;
  m_xMax = 1.0;
  m_yMin = 0.0;
  m_yMax = 1.0;
}

// Asks whether the points are missing, unlike m_needsRebuild, which concerns the display list. A
// source with no Y column or an empty one answers false, so a curve that can't yield points isn't
// built over and over.
bool CurveDrawing::NeedsRebuilding() const {
  if (!m_segments.empty() || !m_pDataSource) return false;
  const Column* column = m_pDataSource->GetYColumn();
  return column != nullptr && column->GetCount() > 0;
}

// The reduced points no longer match the sweep one to one, so the index map replaces the offset,
// which is passed as 0.
void CurveDrawing::AddReducedSegment(CurveBuildContext*, const ReducedIndexMap& indexMap,
                                     unsigned first, unsigned last,
                                     const std::vector<double>& xVals,
                                     const std::vector<double>& yVals) {
  AddSegmentData(first, last, xVals, yVals, 0, &indexMap);
}

void CurveDrawing::AddSegment(CurveBuildContext*, long offset, unsigned first, unsigned last,
                              const std::vector<double>& xVals, const std::vector<double>& yVals) {
  AddSegmentData(first, last, xVals, yVals, static_cast<int>(offset), nullptr);
}

// Copies the points first to last, both included, into a new segment and widens the curve's
// bounds. Arrays of unequal length or a range outside them are refused before anything is changed.
void CurveDrawing::AddSegmentData(unsigned first, unsigned last, const std::vector<double>& xVals,
                                  const std::vector<double>& yVals, int offset,
                                  const ReducedIndexMap* indexMap) {
  if (!KX_ASSERT(xVals.size() == yVals.size())) return;
  if (!KX_ASSERT(first <= last && last < xVals.size() && "a segment lies within the points"))
    return;
  // The end iterators are one past last: first 5 and last 7 give three points. As first is not
  // above last, the range is never empty and the minmax results below can be dereferenced.
  const auto xb = xVals.begin() + first, xe = xVals.begin() + last + 1;
  const auto yb = yVals.begin() + first, ye = yVals.begin() + last + 1;
  const auto [xLo, xHi] = std::minmax_element(xb, xe);
  const auto [yLo, yHi] = std::minmax_element(yb, ye);
  // This has to be tested before the new segment is appended. Merging the first segment into the
  // placeholder bounds would turn data from 5 to 6 into a range of 0 to 6.
  if (m_segments.empty()) {
    m_xMin = *xLo;
    m_xMax = *xHi;
    m_yMin = *yLo;
    m_yMax = *yHi;
  } else {
    m_xMin = std::min(m_xMin, *xLo);
    m_xMax = std::max(m_xMax, *xHi);
    m_yMin = std::min(m_yMin, *yLo);
    m_yMax = std::max(m_yMax, *yHi);
  }
  CurveSegmentRenderData& segment = m_segments.emplace_back();
  segment.m_xVec.assign(xb, xe);
  segment.m_yVec.assign(yb, ye);
  std::vector<DataUtil::Vec2> positions, directions;
  // A segment of one point (a curve of one point, or a point between two gaps) has no
  // direction to show.
  if (first < last)
    DataUtil::ComputeArrowPositions(positions, directions, first, last, xVals, yVals);
  segment.m_arrowPositions.reserve(positions.size());
  for (const DataUtil::Vec2& p : positions) segment.m_arrowPositions.emplace_back(p.x, p.y);
  segment.m_arrowDirections.reserve(directions.size());
  for (const DataUtil::Vec2& d : directions) segment.m_arrowDirections.emplace_back(d.x, d.y);
  // Unreduced points need only one number to find their place in the sweep. A piece that starts at
  // vertex 5 of arrays with offset 100 records 105 for its first point.
  if (!indexMap) {
    segment.m_primarySweepOffset = static_cast<int>(first) + offset;
    return;
  }
  // The whole map is copied, not just the entries between first and last, with the sweep indices
  // narrowed to int.
  CurveSegmentRenderData::IndexMap map;
  for (const auto& [vertex, sweep] : *indexMap) map.emplace(vertex, static_cast<int>(sweep));
  segment.SetIndexMap(map);
}

// An index past the end sets the pointer to null and returns false. The pointer leads into
// m_segments, so it must not be kept across adding or clearing segments.
bool CurveDrawing::GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const {
  out = index < m_segments.size() ? &m_segments[index] : nullptr;
  return out != nullptr;
}

bool CurveDrawing::GetSegmentAndVertex(unsigned& vertex, unsigned& segment, long sweepIndex) const {
  return GetSegmentVertexRange(vertex, segment, sweepIndex, false);
}

// The segment answers with a pair of vertices. With exact set, a pair of two different vertices is
// refused; otherwise the second one is taken. The outputs are left untouched when the result is
// false.
bool CurveDrawing::GetSegmentVertexRange(unsigned& vertex, unsigned& segment, long sweepIndex,
                                         bool exact) const {
  PrimarySweepResolveInfo info;
  if (!ResolvePrimarySweepIndex(info, sweepIndex)) return false;
  if (exact && info.m_segmentVertexIndex[0] != info.m_segmentVertexIndex[1]) return false;
  vertex = info.m_segmentVertexIndex[1];
  segment = info.m_segmentIndex;
  return true;
}

// Segments are tried in the order they were added and the first that resolves the index wins. The
// segment index is filled in here, since a segment does not know its own position in the list.
bool CurveDrawing::ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info, long sweepIndex) const {
  for (unsigned s = 0; s < m_segments.size(); ++s) {
    if (m_segments[s].Resolve(info, sweepIndex)) {
      info.m_segmentIndex = s;
      return true;
    }
  }
  return false;
}

// Appends to the vectors without clearing them and returns the number of points added, not the
// total. With 10 values already there and segments of 3 and 4 points, the result is 7 and the x
// vector ends with 17.
unsigned CurveDrawing::GetAllPoints(std::vector<double>& xVals, std::vector<double>& yVals) const {
  const std::size_t before = xVals.size();
  for (const CurveSegmentRenderData& segment : m_segments) {
    xVals.insert(xVals.end(), segment.m_xVec.begin(), segment.m_xVec.end());
    yVals.insert(yVals.end(), segment.m_yVec.begin(), segment.m_yVec.end());
  }
  return static_cast<unsigned>(xVals.size() - before);
}

// A curve whose attribute can't be found counts as continuous, so DependsOnViewLimits also works
// without an attribute.
TraceType CurveDrawing::GetCurveAttributeValue() const {
  const CurveRenderAttribute* cra = GetCurveRenderAttribute();
  return cra ? cra->GetTraceType() : TRACE_CONTINUOUS;
}

AString CurveDrawing::GetCurveName() const {
  return m_pDataSource ? CurveUtil::GetCurveName(GetPlotDoc(), *m_pDataSource) : AString();
}

void CurveDrawing::GetTooltipText(std::vector<AString>& lines) const {
  CurveUtil::GetCurveTooltipText(GetPlotDoc(), *this, lines);
}

// --- Own operations

void CurveDrawing::GetAllowedTraceTypeNames(std::vector<AString>& names) const {
  const IPlotOwner* owner = GetPlotDoc() ? GetPlotDoc()->GetPlotOwner() : nullptr;
  // The table is indexed by the trace type's value, so its order has to follow the enum.
  const AString* all = PlotNameTables::TraceTypeNames();
  if (owner && owner->GetPlotType() == kPTNyquistPlot) {
    names.clear();
    for (TraceType type : {TRACE_CONTINUOUS, TRACE_DISCRETE, TRACE_STICK_ZERO})
      names.push_back(all[type]);
    return;
  }
  // The types the property pages offer, in their order.
  for (TraceType type :
       {TRACE_CONTINUOUS, TRACE_DISCRETE, TRACE_STICK_ZERO, TRACE_STICK_INFINITY, TRACE_BAR_ZERO,
        TRACE_BAR_INFINITY, TRACE_HISTOGRAM, TRACE_STEP, TRACE_STAIR, TRACE_DIGITAL})
    names.push_back(all[type]);
}

// These are the traces that BuildDisplayList starts from the bottom of the view, so their recorded
// geometry goes stale when the view moves. A trace newly drawn from GetViewBottom has to be added
// here too.
bool CurveDrawing::DependsOnViewLimits() const {
  const TraceType type = GetCurveAttributeValue();
  return type == TRACE_BAR_INFINITY || type == TRACE_STICK_INFINITY || type == TRACE_HISTOGRAM;
}

void CurveDrawing::RenderCurve(IDraw3DDevice* device, IPlotRefreshContext*) {
  if (!m_pDList) return;
  // The list is bound to the draw function of the device at hand before each replay, since it was
  // recorded through a separate recorder.
  m_pDList->SetObject(vgl_DrawFun::kObjectDrawFun, device->GetDrawFun());
  m_pDList->Call();
}

// Has no drawing of its own. A derived drawing whose UseDLIstForCurve returns false has to
// override it, because Render then calls this in place of the display list.
void CurveDrawing::RenderCurve2(IDraw3DDevice*, vgl_DrawFun*, IPlotRefreshContext*, bool, bool,
                                bool, float) {
  KX_FAIL("a curve drawn without a display list draws itself");
}

// An existing list is emptied and used again. Connecting the recorder to the list must come before
// the renderer's calls, so that they end up in the list.
void CurveDrawing::RecordDisplayList(vgl_DrawFun* recorder) {
  if (m_pDList)
    m_pDList->Erase();
  else
    m_pDList = std::make_unique<vgl_DList>();
  vgl_DListDrawFun(m_pDList.get(), recorder);
}

std::size_t CurveDrawing::GetNumPoints() const {
  std::size_t n = 0;
  for (const CurveSegmentRenderData& segment : m_segments) n += segment.m_xVec.size();
  return n;
}

// Records the curve for its trace type into the display list. The attribute is checked before the
// recorder is opened, so the early return leaves no recorder without its matching end call.
void CurveDrawing::BuildDisplayList(IDraw3DDevice*, IPlotRefreshContext* context) {
  const CurveRenderAttribute* cra = GetCurveRenderAttribute();
  if (!cra) return;
  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  // Render invalidates the probe data just before calling this; another caller has to do the same,
  // or data of the previous geometry could remain in the probe.
  KX_ASSERT(DoesProbeDataNeedRefreshing());
  RecordDisplayList(recorder);
  const CurveRenderer renderer;
  CurveProbe* probe = GetGroupProbe();
  const long id = GetDrawingID();
  const double depth = m_depth;
  const std::size_t numPoints = GetNumPoints();
  // Bars get narrower as points are added, counted over all segments: one point gives 0.4, eight
  // give 0.05.
  const double barWidth = numPoints == 1 ? 0.4 : 0.4 / static_cast<double>(numPoints);
  switch (cra->GetTraceType()) {
    case TRACE_CONTINUOUS:
      renderer.RenderContinuous(recorder, probe, id, m_segments, depth, true);
      break;
    case TRACE_DISCRETE:
      renderer.RenderDiscrete(recorder, probe, id, m_segments, depth, true);
      break;
    // The zero traces start from the screen position of y = 0, the infinity traces and the
    // histogram from the lower edge of the view.
    case TRACE_BAR_ZERO:
      renderer.RenderBars(recorder, probe, id, GetScreenYOfZero(), barWidth, true, m_segments,
                          depth, true);
      break;
    case TRACE_BAR_INFINITY:
      renderer.RenderBars(recorder, probe, id, GetViewBottom(context), barWidth, true, m_segments,
                          depth, true);
      break;
    case TRACE_STICK_ZERO:
      renderer.RenderSticksFrom(recorder, probe, id, GetScreenYOfZero(), false, m_segments, depth,
                                true);
      break;
    case TRACE_STICK_INFINITY:
      renderer.RenderSticks(recorder, probe, id, GetViewBottom(context), m_segments, depth, true);
      break;
    case TRACE_HISTOGRAM:
      renderer.RenderHistogram(recorder, probe, id, GetViewBottom(context), m_segments, depth,
                               true);
      break;
    case TRACE_STEP:
      renderer.RenderSteps(recorder, probe, id, m_segments, depth, true);
      break;
    case TRACE_STAIR:
      renderer.RenderStairs(recorder, probe, id, m_segments, depth, true);
      break;
    case TRACE_DIGITAL:
      renderer.RenderDigital(recorder, probe, id, m_segments, depth, true);
      break;
    case TRACE_PHASE_PLANE:
    case TRACE_CIRC_DATA:
    case TRACE_CIRC_REG:
    case TRACE_ARC_DATA:
      break;  // the drawings of these traces record their own geometry
  }
  vgl_DrawFunEnd(recorder);
}

void CurveDrawing::SetupLineRendering(VKIRenderContext& rc, IDraw3DDevice* device,
                                      IPlotRefreshContext* context, float transparency,
                                      bool highlight, bool emphasise) {
  const CurveRenderAttribute* pCRA = GetCurveRenderAttribute();
  if (!KX_ASSERT(pCRA)) return;
  ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), context, pCRA->GetLineRenderAttrib(),
                                transparency, emphasise, highlight);
}

// Looks the attribute up under the data source's ID, not the drawing's. Gives null without a
// document, a source or a stored attribute, and callers have to handle that.
const CurveRenderAttribute* CurveDrawing::GetCurveRenderAttribute() const {
  const IPlotDoc* doc = GetPlotDoc();
  if (!doc || !m_pDataSource) return nullptr;
  const CurveRenderAttribute* cra = nullptr;
  if (!doc->GetDocAttribServer().GetAttrib(&cra, m_pDataSource->GetID())) return nullptr;
  return cra;
}

double CurveDrawing::GetScreenYOfZero() const {
  // The mediator's coordinate face answers for the plot; a kind whose mediator has none lets
  // the curve group (a coordinate face of its own sub-view) answer.
  double y = 0.0;
  // The cast also gives null when there is no mediator, so that case falls through to the group.
  // If there is no group either, the result is the initial 0.
  const auto* coordinate = dynamic_cast<const IPlotCoordinate*>(m_pMediator);
  if (coordinate && coordinate->GetScreenYOfZero(y, GetDrawingID())) return y;
  if (const ICurveGroup* group = GetCurveGroup()) group->GetScreenYOfZero(y, GetDrawingID());
  return y;
}

// Without a group or a context the bottom is taken as 0.
double CurveDrawing::GetViewBottom(IPlotRefreshContext* context) const {
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  if (const ICurveGroup* group = GetCurveGroup(); group && context)
    group->GetViewWindow(x0, x1, y0, y1, *context);
  return y0;
}

// Compares the view's y limits with those last seen for the same sub-view and stores the new ones,
// so asking twice in a row gives true and then false. A sub-view met for the first time counts as
// changed. The x limits are not compared, as the recorded baselines depend only on y.
bool CurveDrawing::ViewLimitsChanged(IPlotRefreshContext* context) {
  ISubViewRenderController* svrc = GetSubViewController(context);
  if (!svrc) return false;
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f, z0 = 0.0f, z1 = 1.0f;
  svrc->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  const long id = svrc->GetSubViewID();
  auto it = m_viewLimitCache.find(id);
  if (it != m_viewLimitCache.end() && IsZero(it->second.first - y0) &&
      IsZero(it->second.second - y1))
    return false;
  m_viewLimitCache[id] = {y0, y1};
  return true;
}

// Draws the curve in the pass it belongs to. The result is true even when nothing is drawn, be it
// for want of a device, the wrong pass or a missing attribute.
bool CurveDrawing::Render(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass,
                          bool highlight) {
  if (!device || !device->GetDrawFun()) return true;
  float transparency = 0.0f;
  bool emphasise = false;
  // The curve's own Y axis, as its Cartesian group places it; a curve of another group counts as
  // one of the first.
  const auto* cartesian = dynamic_cast<const ICartesianCurveGroup*>(GetCurveGroup());
  const auto yAxis =
      cartesian ? static_cast<CartesianAxisType>(cartesian->GetCurveYAxis(*this)) : AXIS_Y1;
  CurveUtil::GetCurveTransparencyParams(transparency, emphasise, 0, GetPlotDoc(), yAxis, *this);
  // Highlighting overrides transparency, so a highlighted curve is drawn as an opaque one.
  const bool transparent = !highlight && std::fabs(transparency) >= DBL_MIN;
  const bool bothPasses = device->GetDeviceType() == IDraw3DDevice::kVectorDevice;
  // An opaque curve is left out when opaquePass is false and a transparent one when it is true,
  // which is when the two flags are equal. A vector device skips neither pass.
  if (!bothPasses && transparent == opaquePass) return true;

  const CurveRenderAttribute* cra = GetCurveRenderAttribute();
  if (!cra) {
    KX_FAIL("a curve is drawn with its curve render attribute");
    return true;
  }
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  if (transparent) {
    rc.SetTransparency(transparency);
    rc.Set_LinePtTextTransMode(true);
  }
  SetupLineRendering(rc, device, context, transparency, highlight, emphasise);
  const TraceType type = cra->GetTraceType();
  const bool filled =
      type == TRACE_BAR_ZERO || type == TRACE_BAR_INFINITY || type == TRACE_HISTOGRAM;
  rc.SetPolygonMode(filled ? 0 : 1);

  if (UseDLIstForCurve()) {
    // The view check stands apart from this expression on purpose: joined to it with ||, it would
    // be skipped whenever a rebuild is already due, the cache would stay old and the next draw
    // would rebuild again.
    bool rebuild = m_needsRebuild || !m_pDList;
    // The camera cache is kept current on every draw of a view-dependent curve.
    if (DependsOnViewLimits() && ViewLimitsChanged(context)) rebuild = true;
    if (rebuild) {
      // The order matters: BuildDisplayList asserts that the probe data is marked as stale, and
      // the marks may be cleared only once the new list and probe data are in place.
      InvalidateProbeData();
      BuildDisplayList(device, context);
      m_needsRebuild = false;
      ClearProbeDataNeedsRefreshing();
    }
    RenderCurve(device, context);
  } else {
    RenderCurve2(device, df, context, highlight, emphasise, transparent, transparency);
    ClearProbeDataNeedsRefreshing();
  }
  // Symbols and arrows are not part of the display list. They are drawn afresh each time, so a
  // change of symbol settings or zoom shows without recording the curve again.
  DrawSymbols(*cra, df, device, context);
  if (cra->ShowArrows() && type == TRACE_CONTINUOUS) DrawArrows(device, context);
  return true;
}

// --- Symbols and arrows

void CurveDrawing::DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                               IDraw3DDevice* device, IPlotRefreshContext*) {
  const TraceType type = cra.GetTraceType();
  // Other trace types carry no symbols, and this also leaves out their segment markers and lone
  // points.
  if (type != TRACE_CONTINUOUS && type != TRACE_DISCRETE && type != TRACE_DIGITAL) return;
  if (!KX_ASSERT(cra.GetCurveSymbol() != SYMBOL_NONE)) return;
  const ECurveSymbol sym = cra.GetCurveSymbol();
  const float yOffset = static_cast<float>(VKIDrawUtil::GetDrawFunDepthOffset(device) / 10000);
  LineRenderAttribute line;
  line.SetColor(cra.GetSymbolColor());
  line.SetWidth(1);
  line.SetStyle(static_cast<ELineStyle>(0));
  VKIRenderContext rc(df);
  VKIDrawUtil::ApplyLineAttribute(rc, device, GetPlotDoc(), line);

  KX_ASSERT(sym != SYMBOL_NONE);
  KX_ASSERT(sym != SYMBOL_LAST);
  KX_ASSERT(sym != SYMBOL_SOLID_HOLLOW_SEP);
  const SymbolDrawUtil& painter = SymbolDrawUtil::Instance();
  // Symbols are moved one unit off the curve's depth, so that they don't share a plane with the
  // line.
  const float z = m_depth + 1.0f;
  const double scale = GetGlobalPlotScaleFactor();
  const bool show = cra.GetShowcurveSymbols();
  // A frequency below 1 is raised to 1, since it is used as a divisor below.
  const int f = std::max(1, cra.GetCurveSymbolFrequency());
  const std::size_t numSegments = m_segments.size();
  const bool several = numSegments > 1;
  const bool few = numSegments <= kFewSegments;
  // Markers show where a curve is interrupted. Segments that exist only because reduction split
  // the data are no real interruptions and get none.
  const bool markers = several && few && !m_splitByReduction;
  auto symbolAt = [&](const CurveSegmentRenderData& s, std::size_t k) {
    painter.DrawSymbolInCurrentColor(device, df, static_cast<float>(s.m_xVec[k]),
                                     static_cast<float>(s.m_yVec[k]), z, sym, yOffset, scale);
  };
  auto markerAt = [&](const CurveSegmentRenderData& s, std::size_t k) {
    painter.DrawCircleWithCross(device, df, static_cast<float>(s.m_xVec[k]),
                                static_cast<float>(s.m_yVec[k]), z, yOffset, scale);
  };
  for (const CurveSegmentRenderData& s : m_segments) {
    const std::size_t n = std::min(s.m_xVec.size(), s.m_yVec.size());
    if (n == 0) continue;
    if (n == 1) {
      if (few) symbolAt(s, 0);  // a lone point shows whether or not symbols are on
      continue;
    }
    if (markers) markerAt(s, 0);
    if (show) {
      // Draws every f-th point. With 10 points and f = 3 the loop runs three times and reaches 0,
      // 3 and 6. With f larger than n it does not run at all.
      for (std::size_t i = 0; i < n / static_cast<std::size_t>(f); ++i) {
        const std::size_t k = i * static_cast<std::size_t>(f);
        // In a curve of several segments the end points are left to the markers, so no symbol is
        // drawn there even when the markers are off.
        if (several && (i == 0 || k == n - 1)) continue;
        symbolAt(s, k);
      }
    }
    if (several) {
      if (markers) markerAt(s, n - 1);
      continue;
    }
    // Adds the last point of a single segment when the loop did not divide evenly: point 9 in the
    // case of 10 points and f = 3. With 9 points the remainder is 0 and the loop's 0, 3 and 6 are
    // all. For f = 1 the loop has already drawn the last point, and the remainder of 0 prevents a
    // second symbol.
    if (show && n % static_cast<std::size_t>(f) != 0) symbolAt(s, n - 1);
  }
}

void CurveDrawing::DrawArrows(IDraw3DDevice* device, IPlotRefreshContext* context) {
  VKIRenderContext rc(device->GetDrawFun());
  // Arrows are black whatever the colour of the curve.
  rc.SetColor(static_cast<COLORREF>(0));
  for (const CurveSegmentRenderData& s : m_segments) {
    // Taking the shorter length keeps the index valid in both lists. Segments of one point have no
    // arrows, so nothing is drawn for them.
    const std::size_t n = std::min(s.m_arrowPositions.size(), s.m_arrowDirections.size());
    for (std::size_t i = 0; i < n; ++i)
      DrawArrowGlyph(device, context, s.m_arrowPositions[i].x, s.m_arrowPositions[i].y,
                     s.m_arrowDirections[i].x, s.m_arrowDirections[i].y);
  }
}

void CurveDrawing::DrawArrowGlyph(IDraw3DDevice* device, IPlotRefreshContext*, double x, double y,
                                  double dx, double dy) {
  vis_Glyph* glyph = vis_GlyphBegin();
  // The frame only turns the arrow along the curve's direction within the plot plane. Its origin
  // stays at zero because the position is given to the arrow call separately.
  const coordinate_transf frame(CPos3D_T<double>(0.0, 0.0, 0.0),
                                CUnitVector3D_T<double>(dx, dy, 0.0),
                                CUnitVector3D_T<double>(0.0, 0.0, 1.0));
  float triad[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) triad[r][c] = static_cast<float>(frame.GetMatrix().Element(r, c));
  vis_GlyphSetOrientTriad(glyph, triad);
  vis_GlyphSetObject(glyph, vgl_DrawFun::kObjectDrawFun, device->GetDrawFun());
  const double at[3] = {x, y, m_depth};
  // The size is based on the extent of one pixel at this place, so the arrow keeps its size on
  // screen while zooming. With a pixel of 0.01 and a plot scale of 2, s is 0.02 and the first size
  // passed below is 0.05.
  const float s = static_cast<float>(device->GetPixelWorldSize(at) * GetGlobalPlotScaleFactor());
  const float position[3] = {static_cast<float>(x), static_cast<float>(y), m_depth + 1.0f};
  vis_GlyphArrow2D(glyph, position, 2.5f * s, 0.2f * s, 0.4f * s, 0.0f, 1, 0, 1, 0, 1);
  vis_GlyphEnd(glyph);
}
