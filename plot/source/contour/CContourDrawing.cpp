/*
 * Turns one contour trace's grid into recorded level lines, draws them and feeds the same lines to
 * the group's probe. Coordinates arrive through SetXYCoords; BuildDisplayList then refills the
 * single-precision grids if they are marked stale, records the contours with the trace's settings,
 * sets the line on the list and replays the list for the probe. Draw and DrawHighlighted choose
 * their steps by the chart. Contour and mask settings are looked up by trace ID, so building and
 * masking stop early when FindTraceID fails. Clearing or invalidating marks the grids stale but
 * leaves the last data range in place.
 */
#include "contour/CContourDrawing.h"

#include <cmath>

#include "contour/CContourMediator.h"
#include "contour/ContourPropertyServers.h"
#include "contour/ContourValueRange.h"
#include "contour/IContourDrawingVisitor.h"
#include "contour/ReportContourGenerator.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveProbe.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IContourDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "polar/PolarCurveSteps.h"

namespace {

static_assert(sizeof(long) >= 8, "probe part ids of large fields need 64 bits");

// Shared by all contour drawings and never reset: every probe piece gets an id of its own.
long& ContourProbePartCounter() {
  static long counter = 0;
  return counter;
}

}  // namespace

// The cast gives null for a source that is not a contour source, so the other methods test
// m_pContourSource before they use it.
CContourDrawing::CContourDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                                 ICurveDataSource* source, float depth, IPlotDoc* doc,
                                 std::unique_ptr<IPlotPropertyServer> server)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc, std::move(server)),
      m_pContourSource(dynamic_cast<const IContourDataSource*>(source)) {}

// Starts without a property server because the factory takes this drawing as an argument: the base
// has to be built and the chart set before the server can be made. With no factory installed, no
// server is set here.
CContourDrawing::CContourDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                                 ICurveDataSource* source, float depth, IPlotDoc* doc,
                                 ContourChart chart)
    : CContourDrawing(drawingID, mediator, group, source, depth, doc, nullptr) {
  m_chart = chart;
  if (auto make = ContourPropertyServers::Installed().makeContourCurve)
    SetPropertyServer(make(doc, source, this));
}

CContourDrawing::~CContourDrawing() = default;

long CContourDrawing::GetProbePartCounter() { return ContourProbePartCounter(); }

// Fails without a document or a data source. A true result therefore also tells the caller that
// GetPlotDoc() is not null, which OnUpdateCommand, BuildDisplayList and DrawMask rely on when they
// use the document unchecked.
bool CContourDrawing::FindTraceID(long& traceID) const {
  const IPlotDoc* doc = GetPlotDoc();
  const IPlotDataSource* source = GetDataSource();
  long curveID = 0;
  return doc != nullptr && source != nullptr &&
         doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source->GetID());
}

// --- Rebuilding

void CContourDrawing::SetNeedsRebuild() {
  // The levels of an automatic scale follow the data when drawn; the saved range is left as the
  // host and the user set it, so that an undo, a redo or a reload gives back the same settings.
  CurveDrawing::SetNeedsRebuild();
  // Only a flag: the old grids stay readable through the getters until the next BuildDisplayList
  // refills them.
  m_bRebuildGrids = true;
}

void CContourDrawing::Invalidate(bool notify) {
  CurveDrawing::Invalidate(notify);
  m_bRebuildGrids = true;
}

// Reacts only to a command whose record lists this trace as edited under this plot's owner; the
// same trace ID under another owner does not count. False means that nothing was marked.
bool CContourDrawing::OnUpdateCommand(IVelmarCommand* command) {
  long traceID = 0;
  if (!FindTraceID(traceID)) return false;
  IPlotOwner* owner = GetPlotDoc()->GetPlotOwner();
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (record == nullptr || owner == nullptr || !record->IsSourceEdited(traceID, owner->GetID()))
    return false;
  SetNeedsRebuild();
  return true;
}

// Drops the builder's coordinates as well as the grids, which is what makes NeedsRebuilding true
// again for a source with values. New coordinates must come through SetXYCoords before a build can
// show lines. The data range survives and serves until a refill finds a new one.
void CContourDrawing::ClearRenderData() {
  CurveDrawing::ClearRenderData();
  m_xGrid.clear();
  m_yGrid.clear();
  m_values.clear();
  m_xCoords.clear();
  m_yCoords.clear();
  m_bCloseRows = false;
  m_bRebuildGrids = true;
}

// Empty coordinates mean that the builder has not run since the last clear. A source without
// values is never reported, as there would be nothing to contour and the answer would stay true.
bool CContourDrawing::NeedsRebuilding() const {
  return m_xCoords.empty() && m_pContourSource != nullptr && m_pContourSource->GetNz() > 0;
}

// Stores the coordinates without marking the grids stale. They reach the contours only if the flag
// is already set, as it is on a new drawing and after ClearRenderData, Invalidate or
// SetNeedsRebuild.
void CContourDrawing::SetXYCoords(const std::vector<double>& x, const std::vector<double>& y,
                                  bool closeRows) {
  m_xCoords = x;
  m_yCoords = y;
  m_bCloseRows = closeRows;
}

// Works from the stored coordinates and the source's value column. If either is lacking, the three
// grids stay empty and the data range keeps its former numbers; the stale flag is cleared all the
// same, so the refill is not tried again until something sets it.
void CContourDrawing::RefillGrids() {
  m_xGrid.clear();
  m_yGrid.clear();
  m_values.clear();
  m_bGridsClosed = false;
  std::vector<double> xs, ys;
  GetAllPoints(xs, ys);
  const DoubleColumn* column = m_pContourSource ? m_pContourSource->GetValueColumn() : nullptr;
  if (!xs.empty() && !ys.empty() && column != nullptr) {
    // The column's values are used only while this scope object lives. They are copied into
    // m_values here, so later builds from unchanged grids do not touch the column.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*column);
    const std::vector<double>& values = column->GetValues();
    m_xGrid.assign(xs.begin(), xs.end());
    m_yGrid.assign(ys.begin(), ys.end());
    m_values.reserve(values.size());
    for (double v : values) m_values.push_back(static_cast<float>(v));
    // The first row once more after the last: its nodes are the same chart points, so the
    // cells between the last row and the first are contoured like any other.
    const std::size_t nx = m_pContourSource->GetNx();
    // Closing needs one coordinate pair per node, hence the equal sizes, and at least two rows.
    // With nx = 3 and 4 rows there are 12 nodes; the first 3 are appended and the arrays end with
    // 15, which is 5 rows. Separate axes of 3 X and 4 Y fail the size test and stay open.
    if (m_bCloseRows && nx > 0 && m_xGrid.size() == m_values.size() &&
        m_yGrid.size() == m_values.size() && m_values.size() >= 2 * nx) {
      // Appending leaves the first nx entries where they are, so the index reads the original
      // first row throughout. All three arrays must grow together, or coordinates and values would
      // no longer match node for node.
      for (std::vector<float>* grid : {&m_xGrid, &m_yGrid, &m_values}) {
        grid->reserve(grid->size() + nx);
        for (std::size_t i = 0; i < nx; ++i) grid->push_back((*grid)[i]);
      }
      // BuildDisplayList counts the extra row by this flag and not by m_bCloseRows, since closing
      // can be asked for and still be refused by the size test.
      m_bGridsClosed = true;
    }
    // Works on copies so that a column without a usable range leaves the previous minimum and
    // maximum untouched. The range is taken from the double values, before their rounding to
    // float.
    double min = m_dataMin, max = m_dataMax;
    if (KX_ASSERT_TEXT(!values.empty(), "data.size() > 0") && ContourValueRange(values, min, max)) {
      m_dataMin = min;
      m_dataMax = max;
    }
  }
  m_bRebuildGrids = false;
}

// All early returns come before vgl_DrawFunBegin, so a recording that is begun is also ended. The
// grids are refilled even when the trace or its settings cannot be found.
void CContourDrawing::BuildDisplayList(IDraw3DDevice*, IPlotRefreshContext* context) {
  if (m_bRebuildGrids) RefillGrids();
  long traceID = 0;
  if (!FindTraceID(traceID)) return;
  const CContourAttribute* attribute = nullptr;
  if (!GetPlotDoc()->GetDocAttribServer().GetAttrib(&attribute, traceID) || attribute == nullptr)
    return;
  // A copy: for an automatic scale the data range replaces the limits here alone, and the settings
  // held by the document do not change.
  CAxisScalingSettings scaling = attribute->GetScaling();
  if (scaling.GetScaleType() == CAxisScalingSettings::kAuto)
    scaling.SetMinMax(m_dataMin, m_dataMax);

  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  RecordDisplayList(recorder);
  ReportContourParams params;
  params.m_nx = m_pContourSource ? static_cast<int>(m_pContourSource->GetNx()) : 0;
  params.m_ny = m_pContourSource ? static_cast<int>(m_pContourSource->GetNy()) : 0;
  // The row count has to match the arrays: a closed grid of 4 source rows is passed on as 5.
  if (m_bGridsClosed) ++params.m_ny;
  params.m_scaling = scaling;
  params.m_colorMap = attribute->GetColorMap();
  ReportContourGenerator::GenerateContours(*recorder, params, m_xGrid, m_yGrid, m_values,
                                           GetDepth());
  // The recording is finished before the line is applied and the list is replayed, because both of
  // those steps work on the finished list.
  vgl_DrawFunEnd(recorder);
  // The first build of a list draws with the trace's line as well.
  ApplyLineToDisplayList(context, 0.0f, false, false);
  ReplayForProbe();
}

// --- Probing

void CContourDrawing::ReplayForProbe() {
  // The old pieces go first, even when there is no list to replay, so that the probe does not keep
  // lines of an earlier build.
  CurveProbe* probe = GetGroupProbe();
  if (probe != nullptr) probe->RemoveProbeDataForPart(GetDrawingID());
  vgl_DList* list = GetDisplayListForEdit();
  if (list == nullptr) return;
  // A draw table on the stack whose polyline entry is AddProbePolyline; the object set on it is
  // handed back to that static function as obj, which is how it finds this drawing.
  vgl_DrawFun local;
  vgl_DrawFunAPI(&local, 1);
  vgl_DrawFunSetObj(&local, this);
  vgl_DrawFunSet(&local, vgl_DrawFun::kFuncPolyLine, &CContourDrawing::AddProbePolyline);
  vgl_DListSetObject(list, vgl_DrawFun::kObjectDrawFun, &local);
  vgl_DListCall(list);
  // The list must let go of the local table before this function returns, or it would keep a
  // pointer to a dead stack object.
  vgl_DListSetObject(list, vgl_DrawFun::kObjectDrawFun, nullptr);
}

// Receives one recorded polyline during the replay. The assertion guards the read of the first
// vertex, whose z is used for the whole piece.
void CContourDrawing::AddProbePolyline(void* obj, int, int npts, const float x[][3]) {
  if (!KX_ASSERT_TEXT(npts > 0, "npts>0")) return;
  auto* self = static_cast<CContourDrawing*>(obj);
  const double z = x[0][2];
  std::vector<double> xs, ys;
  xs.reserve(static_cast<std::size_t>(npts));
  ys.reserve(static_cast<std::size_t>(npts));
  for (int i = 0; i < npts; ++i) {
    // Vertices with an undefined X or Y are skipped and the rest stay in one piece: 5 vertices
    // with one undefined register 4 points. A piece with fewer than 2 points left is dropped.
    if (std::isnan(x[i][0]) || std::isnan(x[i][1])) continue;
    xs.push_back(x[i][0]);
    ys.push_back(x[i][1]);
  }
  if (xs.size() < 2) return;
  CurveProbe* probe = self->GetGroupProbe();
  if (probe == nullptr) return;
  // The counter moves only here, after the checks, so a dropped polyline uses up no part ID.
  probe->AddCurve(self->GetDrawingID(), ContourProbePartCounter()++, 0, xs, ys, z);
}

// --- Drawing

void CContourDrawing::ApplyLineToDisplayList(const IPlotRefreshContext* context, float transparency,
                                             bool highlight, bool blend) {
  const IPlotDoc* doc = GetPlotDoc();
  const IPlotDataSource* source = GetDataSource();
  // Kept in the place of the curve render attribute it extends.
  const CurveRenderAttribute* curve = nullptr;
  if (doc != nullptr && source != nullptr)
    doc->GetDocAttribServer().GetAttrib(&curve, source->GetID());
  const auto* pCRA = dynamic_cast<const CContourCurveRenderAttribute*>(curve);
  // Without the contour kind of render attribute the list keeps the width and style it has.
  if (!KX_ASSERT_TEXT(pCRA, "pCRA")) return;
  // Adjusts a copy, so highlighting does not leak into the stored attribute. A selected drawing
  // gets the highlighted line even when the caller does not ask for it.
  LineRenderAttribute line = pCRA->GetLineRenderAttrib();
  VKIDrawUtil::AdjustLineAttributeForHighlight(line, context, transparency,
                                               highlight || IsSelected(), blend);
  if (vgl_DList* list = GetDisplayListForEdit()) {
    list->SetLineWidth(1, static_cast<float>(line.GetWidth()));
    list->SetLineStyle(1, static_cast<int>(line.GetStyle()));
  }
}

// The line is set on the display list rather than on the render context, so a change of highlight
// needs no new recording of the contours.
void CContourDrawing::SetupLineRendering(VKIRenderContext&, IDraw3DDevice*,
                                         IPlotRefreshContext* context, float transparency,
                                         bool highlight, bool emphasise) {
  ApplyLineToDisplayList(context, transparency, highlight, emphasise);
}

// The Smith chart path returns at once and so never reaches the mask. On a rectangular plot the
// mask comes first and the level lines are drawn after it.
bool CContourDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) {
  switch (m_chart) {
    case ContourChart::kSmith:
      return PolarCurveSteps::DrawOnChart(*this, device, context, opaquePass);
    case ContourChart::kRectangular:
      break;
  }
  DrawMask(device, context, opaquePass);
  return CurveDrawing::Draw(device, context, opaquePass);
}

bool CContourDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                      int unused) {
  switch (m_chart) {
    case ContourChart::kSmith:
      return PolarCurveSteps::DrawHighlightedOnChart(*this, device, context, unused);
    case ContourChart::kRectangular:
      break;
  }
  return CurveDrawing::DrawHighlighted(device, context, unused);
}

// Draws nothing unless the group is Cartesian, the owner has a mask for this trace and the
// settings show it. The vertices are fractions of the shown axis ranges, with the drawing's depth
// as z.
void CContourDrawing::DrawMask(IDraw3DDevice* device, IPlotRefreshContext*, bool opaquePass) {
  const auto* group = dynamic_cast<const ICartesianCurveGroup*>(GetCurveGroup());
  if (group == nullptr || device == nullptr || device->GetDrawFun() == nullptr) return;
  long traceID = 0;
  if (!FindTraceID(traceID)) return;
  const IPlotDoc* doc = GetPlotDoc();
  const IPlotOwner* owner = doc->GetPlotOwner();
  if (!KX_ASSERT_TEXT(owner, "plotowner") || !owner->HasMask(traceID)) return;
  const CContourAttribute* attribute = nullptr;
  if (!doc->GetDocAttribServer().GetAttrib(&attribute, traceID) || attribute == nullptr) return;
  const EyeMaskAttribute& mask = attribute->GetMask();
  if (!mask.GetShowMask()) return;
  const float t = mask.GetMaskTransparency();
  // Draw may come once for each pass, and the mask belongs to exactly one of them: transparency 0
  // is drawn in the opaque pass, and 0.3, for example, in the other.
  if (opaquePass != (t == 0.0f)) return;

  const EyeMaskDefinition& definition = mask.GetMaskDefinition();
  const auto& points = definition.GetMaskPoints();
  // Fewer than three points make no polygon.
  if (points.size() <= 2) return;
  const CartesianAxisDetails* xAxis = group->GetShownAxisDetails(AXIS_X);
  const CartesianAxisDetails* yAxis = group->GetShownAxisDetails(AXIS_Y1);
  if (xAxis == nullptr || yAxis == nullptr) return;
  // Axis limits and mask points may be given in different units, so both go to SI before they are
  // compared. On an axis from 0 to 2 ns, a mask point at 500 ps becomes 5e-10 / 2e-9 = 0.25. A
  // point beyond the axis falls outside 0 to 1 and is not clipped here.
  const double xMin = Units::ConvertToSI(xAxis->m_dataMinUN, xAxis->m_dataFut);
  const double xMax = Units::ConvertToSI(xAxis->m_dataMaxUN, xAxis->m_dataFut);
  const double yMin = Units::ConvertToSI(yAxis->m_dataMinUN, yAxis->m_dataFut);
  const double yMax = Units::ConvertToSI(yAxis->m_dataMaxUN, yAxis->m_dataFut);
  const double xSpan = xMax - xMin;
  const double ySpan = yMax - yMin;
  // A collapsed or undefined axis range would send infinite vertices to the device.
  if (!std::isfinite(xSpan) || !std::isfinite(ySpan) || xSpan == 0.0 || ySpan == 0.0) return;

  std::vector<float> vertices;
  vertices.reserve(points.size() * 3);
  const float depth = GetDepth();
  for (const auto& [x, y] : points) {
    const double xs = Units::ConvertToSI(x, definition.GetXUnits());
    const double ys = Units::ConvertToSI(y, definition.GetYUnits());
    vertices.push_back(static_cast<float>((xs - xMin) / xSpan));
    vertices.push_back(static_cast<float>((ys - yMin) / ySpan));
    vertices.push_back(depth);
  }
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  rc.SetTransparency(t);
  rc.SetLineWidth2(1.0, device, doc->GetGlobalPlotScaleFactor());
  rc.SetLineStyle(0);
  // Views the flat array as triples of X, Y and Z. This holds because the loop pushes exactly
  // three floats per point, and the vector must not grow while the pointer is in use.
  const auto* polygon = reinterpret_cast<const float(*)[3]>(vertices.data());
  const int count = static_cast<int>(points.size());
  rc.SetColor(mask.GetMaskFillColor());
  VKIDrawUtil::DrawPolygon(df, count, polygon, 0);
  rc.SetColor(mask.GetMaskOutlineColor());
  VKIDrawUtil::DrawPolygon(df, count, polygon, 1);
}

// --- Property servers

IPlotPropertyServer* CContourDrawing::GetPropertyServerByName(const AString& name) {
  const auto* mediator = dynamic_cast<const CContourMediator*>(GetMediator());
  const IPlotDataSource* source = GetDataSource();
  IPlotPropertyServer* property =
      mediator && source ? mediator->GetContourProperty(source->GetID()) : nullptr;
  if (KX_ASSERT_TEXT(property, "pProperty") && property->GetDisplayName().EqualsNoCase(name))
    return property;
  return CurveDrawing::GetPropertyServerByName(name);
}

int CContourDrawing::ForwardToPropertyServer(PropServerTabs& servers) {
  CurveDrawing::ForwardToPropertyServer(servers);
  const auto* mediator = dynamic_cast<const CContourMediator*>(GetMediator());
  const IPlotDataSource* source = GetDataSource();
  if (IPlotPropertyServer* property =
          mediator && source ? mediator->GetContourProperty(source->GetID()) : nullptr)
    property->AppendPropServerInfo(servers);
  // The size of the whole container, including entries that were in it before this call.
  return static_cast<int>(servers.size());
}

// --- Curve queries

// A contour drawing has no curve points: each of these queries is a fault of its caller.
bool CContourDrawing::GetSegmentRenderData(const CurveSegmentRenderData*&, unsigned) const {
  // The failed assertion supplies the false answer, and the output parameters are left as they
  // were.
  return KX_ASSERT_TEXT(false, "0");
}

bool CContourDrawing::GetSegmentAndVertex(unsigned&, unsigned&, long) const {
  return KX_ASSERT_TEXT(false, "0");
}

bool CContourDrawing::GetSegmentVertexRange(unsigned&, unsigned&, long, bool) const {
  return KX_ASSERT_TEXT(false, "0");
}

bool CContourDrawing::ResolvePrimarySweepIndex(PrimarySweepResolveInfo&, long) const {
  return KX_ASSERT_TEXT(false, "0");
}

// Replaces the contents of both vectors instead of appending to them. For separate axes of 3 X and
// 4 Y the answer is 12, the number of nodes.
unsigned CContourDrawing::GetAllPoints(std::vector<double>& xVals,
                                       std::vector<double>& yVals) const {
  xVals = m_xCoords;
  yVals = m_yCoords;
  return static_cast<unsigned>(m_xCoords.size() * m_yCoords.size());
}

TraceType CContourDrawing::GetCurveAttributeValue() const { return static_cast<TraceType>(0); }

void CContourDrawing::Accept(IContourDrawingVisitor& visitor) {
  visitor.VisitContourDrawing(*this);
}
