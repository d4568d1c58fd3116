/*
 * Stands between a contour plot's display-type manager and its single contour group, forwarding
 * curve, probe, snap and coordinate requests to that group. The group has to be set before curves
 * are added; without one, requests give empty, null or false answers. On top of the group it adds
 * the field values under the cursor to the read-out texts and names. It also keeps one contour
 * property per trace, made when a curve of the trace is added and dropped with the trace's last
 * curve, and asks the document for a colour key alongside.
 */
#include "contour/CContourMediator.h"

#include <cmath>
#include <list>

#include "cartesian/CartesianCurveGroup.h"
#include "contour/ContourGridColumns.h"
#include "contour/ContourPropertyServers.h"
#include "contour/IContourGroup.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CReportColorKey.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveGroup.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/PlotSubViewController.h"

namespace {

// A curve without a source gives the invalid ID, which is then passed to the trace lookup like any
// other ID.
long ContourSourceIDOf(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source != nullptr ? source->GetID() : id::invalidID;
}

}  // namespace

// The graph's sub-view is looked up once, from the plot type, and kept. Without a document it
// stays the invalid ID.
CContourMediator::CContourMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                                   IPlotDoc* doc, int plotType, long curveDefinition)
    : BaseCurveMediator(manager, doc),
      m_nGraphSubViewID(doc != nullptr ? doc->GetDataModel().GetSubViewID(
                                             static_cast<PlotType>(plotType), id::invalidID)
                                       : id::invalidID),
      m_curveDefinition(curveDefinition),
      m_pSubViewProvider(subViews) {}

// Fixes the order of release: the properties first, then the group. While reset destroys the group
// the member is already null, so a call that comes back to this mediator in that time finds no
// group and does nothing.
CContourMediator::~CContourMediator() {
  m_contourProperties.clear();
  m_pContourGroup.reset();
}

void CContourMediator::SetContourGroup(std::unique_ptr<IContourGroup> group) {
  m_pContourGroup = std::move(group);
}

// A group may be a curve group itself or hand one out through GetInterface. The second way is an
// unchecked cast, so what GetInterface returns for this type must really be a pointer to
// ICurveGroup.
ICurveGroup* CContourMediator::GetContourGroup() const {
  if (!m_pContourGroup) return nullptr;
  if (auto* group = dynamic_cast<ICurveGroup*>(m_pContourGroup.get())) return group;
  return static_cast<ICurveGroup*>(m_pContourGroup->GetInterface(typeid(ICurveGroup*)));
}

bool CContourMediator::FindTraceID(long& traceID, long curveSourceID) const {
  const IPlotDoc* doc = GetPlotDoc();
  long curveID = 0;
  return doc != nullptr &&
         doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curveSourceID);
}

// The lookup goes from curve source to trace, so all curves of one trace share one property. Null
// stands for an unknown trace as well as for a trace without a property.
IPlotPropertyServer* CContourMediator::GetContourProperty(long curveSourceID) const {
  long traceID = 0;
  if (!FindTraceID(traceID, curveSourceID)) return nullptr;
  auto it = m_contourProperties.find(traceID);
  return it != m_contourProperties.end() ? it->second.get() : nullptr;
}

// --- Coordinates: the group's face

namespace {

// A cast across to another interface of the same object; it gives null for a null group and for a
// group that offers no coordinates.
const IPlotCoordinate* CoordinatesOf(const ICurveGroup* group) {
  return dynamic_cast<const IPlotCoordinate*>(group);
}

}  // namespace

const IPlotCoordinate* CContourMediator::GetCoordinateSource() const {
  return CoordinatesOf(GetContourGroup());
}

// Brings the group's read-out into the order of the grid, so that AppendFieldValues need not care
// which chart it came from. Fewer than two values count as no position.
bool CContourMediator::GroupCoordinates(std::vector<Value>& values, double& gridX, double& gridY,
                                        int x, int y, const IPlotRefreshContext& view) const {
  const IPlotCoordinate* source = GetCoordinateSource();
  if (source == nullptr || !source->GetPlotCoordinateByScreen(values, x, y, view) ||
      values.size() < 2)
    return false;
  // A Cartesian contour plot reads out X and Y; a Smith contour plot the angle and the
  // magnitude first, its grid's Y and X.
  const bool smith = dynamic_cast<const CartesianCurveGroup*>(GetContourGroup()) == nullptr;
  // On a Smith plot a read-out of angle -90 and magnitude 0.5 gives gridX = 0.5 and gridY = -90; a
  // Cartesian read-out keeps its order.
  gridX = values[smith ? 1 : 0].GetValue();
  gridY = values[smith ? 0 : 1].GetValue();
  return true;
}

// Adds one value for each curve with a contour source, in the group's order. An undefined field is
// added too, because leaving it out would shift the later values against the names from
// GetReadoutNames.
void CContourMediator::AppendFieldValues(std::vector<Value>& values, double gridX,
                                         double gridY) const {
  const ICurveGroup* group = GetContourGroup();
  std::list<const ICurveDrawing*> curves;
  if (group != nullptr) group->GetCurveDrawings(curves);
  const bool smith = dynamic_cast<const CartesianCurveGroup*>(group) == nullptr;
  for (const ICurveDrawing* curve : curves) {
    const auto* source =
        curve ? dynamic_cast<const IContourDataSource*>(curve->GetCurveDataSource()) : nullptr;
    if (source == nullptr) continue;
    const ContourGridColumns grid(*curve, nullptr);
    double field = grid.ValueAt(gridX, gridY);
    // The chart reads angles from -180 to 180; a grid may give them from 0 to 360.
    if (smith && std::isnan(field) && std::isfinite(gridY))
      field = grid.ValueAt(gridX, gridY < 0.0 ? gridY + 360.0 : gridY - 360.0);
    values.emplace_back(field, source->GetValueUnits());
  }
}

// Gives the group's coordinates alone; the field values are added only for the texts.
bool CContourMediator::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                 const IPlotRefreshContext& view) const {
  const IPlotCoordinate* source = GetCoordinateSource();
  return source != nullptr && source->GetPlotCoordinateByScreen(values, x, y, view);
}

bool CContourMediator::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                             const IPlotRefreshContext& view,
                                             bool allowOutside) const {
  const IPlotCoordinate* source = GetCoordinateSource();
  std::vector<Value> values;
  double gridX = 0.0, gridY = 0.0;
  // The group writes its texts before the position is checked, so texts may hold entries even when
  // the answer is false.
  if (source == nullptr || !source->GetPlotCoordinateText(texts, x, y, view, allowOutside) ||
      !GroupCoordinates(values, gridX, gridY, x, y, view))
    return false;
  std::vector<Value> fields;
  AppendFieldValues(fields, gridX, gridY);
  // A field has no axis that names its unit: its text does.
  for (const Value& field : fields)
    texts.push_back(PlotUtils::ReadoutValueText(field, GetPlotDoc(), true));
  return true;
}

// Starts from an empty list, with the axis names first and the field names after them. The curve
// loop skips the same curves as the one in AppendFieldValues, and the two must stay alike for a
// field's name to match its text.
int CContourMediator::GetReadoutNames(std::vector<CartesianCoordinateName>& names) const {
  names.clear();
  const ICurveGroup* group = GetContourGroup();
  if (const auto* cartesian = dynamic_cast<const CartesianCurveGroup*>(group)) {
    std::vector<AString> axes;
    cartesian->GetCoordinateNames(axes);
    // A Cartesian group gives plain names, which are wrapped here; another group fills the list
    // through the coordinate interface itself.
    for (AString& axis : axes) names.push_back({std::move(axis), 1});
  } else if (const IPlotCoordinate* source = GetCoordinateSource()) {
    source->GetCoordinateNames(names);
  }
  std::list<const ICurveDrawing*> curves;
  if (group != nullptr) group->GetCurveDrawings(curves);
  for (const ICurveDrawing* curve : curves) {
    const auto* source =
        curve ? dynamic_cast<const IContourDataSource*>(curve->GetCurveDataSource()) : nullptr;
    if (source == nullptr) continue;
    // The field by its own name (the host's value column), else by its trace's.
    const AString& field = source->GetValueName();
    names.push_back({field.empty() ? source->GetTraceName() : field, 1});
  }
  return static_cast<int>(names.size());
}

// --- Probing and snapping

std::unique_ptr<IPlotProbeHit> CContourMediator::ProbeForScreen(int x, int y,
                                                                CScreen3DDevice* device,
                                                                IPlotRefreshContext& context) {
  // As with the two snap methods below, a missing group is an ordinary case and gives an empty
  // result.
  ICurveGroup* group = GetContourGroup();
  return group ? group->ProbeForScreen(x, y, device, context) : nullptr;
}

CPlotSnappedData CContourMediator::Snap(int x, int y, IPlotRefreshContext& context) {
  ICurveGroup* group = GetContourGroup();
  return group ? group->Snap(x, y, context) : CPlotSnappedData();
}

CPlotSnappedData CContourMediator::SnapToXInScreenCoords(int x, int y,
                                                         IPlotRefreshContext& context) {
  ICurveGroup* group = GetContourGroup();
  return group ? group->SnapToXInScreenCoords(x, y, context) : CPlotSnappedData();
}

// --- ICurveMediator

bool CContourMediator::IsCurveValid(const ICurveDrawing& curve) const {
  const ICurveGroup* group = GetContourGroup();
  return group && group->IsCurveValid(curve);
}

void CContourMediator::UpdateCurveDrawing(ICurveDrawing& curve) {
  if (ICurveGroup* group = GetContourGroup()) group->AddCurveToData(&curve);
}

bool CContourMediator::SynchronizeForCommand(IVelmarCommand* command) {
  ICurveGroup* group = GetContourGroup();
  return group && group->UpdateForDisplayType(command);
}

// Only markers can be valid items here; a data source of another kind is refused without asking
// the group.
bool CContourMediator::IsItemValid(const IPlotDataSource& item) const {
  const ICurveGroup* group = GetContourGroup();
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(&item);
  return group && marker && group->IsMarkerValid(*marker);
}

// The curve joins the group first, even if its trace cannot be found; in that case it gets neither
// a property nor a colour key.
void CContourMediator::AddCurveDrawing(ICurveDrawing& curve) {
  if (ICurveGroup* group = GetContourGroup()) group->AddCurve(&curve);
  long traceID = 0;
  if (!FindTraceID(traceID, ContourSourceIDOf(curve))) return;
  // The first curve of a trace makes the property and later ones find it there. With no factory
  // installed no entry is made, so the next curve of the trace tries again.
  if (m_contourProperties.count(traceID) == 0) {
    if (auto make = ContourPropertyServers::Installed().makeContour)
      m_contourProperties[traceID] = make(GetPlotDocForEdit(), curve.GetCurveDataSource(), traceID);
  }
  // The document keeps one key per trace and refuses a second.
  IPlotDoc* doc = GetPlotDocForEdit();
  auto key = std::make_unique<CReportColorKey>(doc, traceID);
  // The document owns the key only once it has accepted it, and release then gives up the local
  // ownership. A refused key is deleted at the end of this function.
  if (doc->AddColorKeyToPlotDoc(key.get())) key.release();
}

void CContourMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  // A drawing leaves once: the manager tells about it before it goes, and the drawing again
  // from its destructor.
  ICurveGroup* group = GetContourGroup();
  // Compares the object and not just its ID, so a repeated call, or a different drawing under the
  // same ID, removes nothing.
  if (group == nullptr || group->GetCurveDrawing(curve.GetDrawingID()) != &curve) return;
  group->RemoveCurve(&curve);
  long traceID = 0;
  if (!FindTraceID(traceID, ContourSourceIDOf(curve))) return;
  IPlotDoc* doc = GetPlotDocForEdit();
  // The property serves the whole trace: while the data model counts two or more curves for it the
  // property stays, and at one or none it is erased.
  if (doc->GetDataModel().GetNumCurvesForTrace(traceID) < 2) m_contourProperties.erase(traceID);
  doc->RemoveColorKeyForCurveDrawing(curve);
}

// --- ICurveDrawingMapper

unsigned CContourMediator::GetCurveDefinitions(std::vector<long>& out, long) const {
  out.push_back(m_curveDefinition);
  return static_cast<unsigned>(out.size());
}

// One definition serves all curves, so the argument plays no part.
long CContourMediator::CheckCurve(long) const { return m_curveDefinition; }

// Answers the invalid ID when there is no group or the group has no drawing for the source.
long CContourMediator::GetCurveDrawingID(long curveSourceID, long) const {
  const ICurveGroup* group = GetContourGroup();
  const ICurveDrawing* curve = group ? group->GetCurveDrawingForSource(curveSourceID) : nullptr;
  return curve ? curve->GetDrawingID() : id::invalidID;
}

// --- BaseCurveMediator

void CContourMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  if (ICurveGroup* group = GetContourGroup()) out.push_back(group);
}

// This plot has a single group and nothing to link it with, so the list is emptied and both links
// are off. The assertion only checks that the caller passed that group.
void CContourMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY,
                                       ICurveGroup& group, const IPlotRefreshContext&) {
  out.clear();
  linkX = false;
  linkY = false;
  KX_ASSERT_TEXT(GetContourGroup() == &group, "GetCurveGroup() == &toThis");
}

void CContourMediator::CreateStockSources() {
  if (m_pContourGroup) m_pContourGroup->CreateStockSources();
}

// Makes a controller for the graph's sub-view alone; another ID trips the assertion and gets null.
std::unique_ptr<IPlotSubViewRenderController> CContourMediator::CreateSubViewController(
    long subViewID, const IPlotRefreshContext& viewContext) {
  if (!KX_ASSERT_TEXT(subViewID == m_nGraphSubViewID, "subViewID == m_nGraphSubViewID"))
    return nullptr;
  // The controller needs a view it can change, while the caller passes a constant context. If the
  // context is not a view the pointer is null, and the saved camera is then not tried.
  auto* view = dynamic_cast<IPlotView*>(const_cast<IPlotRefreshContext*>(&viewContext));
  auto controller = std::make_unique<PlotSubViewController>(
      subViewID, viewContext.GetViewAttrServer(), GetContourGroup(), view, false);
  // Without a saved camera the view fits 0 to 1 in both directions, the same unit range to which
  // the drawing's mask scales the shown axes.
  if (view == nullptr || !ApplySavedCamera(*controller, *view, subViewID))
    controller->SetFitAllCameraSettings(0.0f, 1.0f, 0.0f, 1.0f, false);
  return controller;
}
