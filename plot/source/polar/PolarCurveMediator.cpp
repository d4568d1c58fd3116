/*
 * Connects a polar-type plot to the one curve group it owns. Curves that are added or removed are
 * passed to the legend's data source first and then to the group, while coordinate and unit
 * queries are forwarded to the group. The forwarding methods test for a missing group and then
 * answer with false, zero or an invalid ID. The sub-view ID found at construction is shared with
 * the group and decides which sub-view a render controller is made for.
 */
#include "polar/PolarCurveMediator.h"

#include "datamodel/LegendDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/PlotType.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarPlotSubViewController.h"

namespace {

// A curve without a data source yields the invalid ID, which callers pass on to the legend
// unchecked.
long PolarSourceIDOf(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source != nullptr ? source->GetID() : id::invalidID;
}

}  // namespace

// The sub-view ID is looked up in the initializer list because the group built in the body needs
// it. With a null document it stays invalid.
PolarCurveMediator::PolarCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc, int plotType,
                                       IViewSubViewProvider* subViews)
    : BaseCurveMediator(manager, doc),
      m_graphSubViewID(doc != nullptr ? doc->GetDataModel().GetSubViewID(
                                            static_cast<PlotType>(plotType), id::invalidID)
                                      : id::invalidID) {
  m_pCurveGrp =
      std::make_unique<PolarCurveGroup>(manager, doc, plotType, subViews, m_graphSubViewID);
}

// Resetting in the body destroys the group while the other members and the base class are still
// alive.
PolarCurveMediator::~PolarCurveMediator() { m_pCurveGrp.reset(); }

// A null curve, or one without a source, gets the unit common to the group's curves, unless the
// rho axis or a Smith chart sets it.
Units::FullUnitType PolarCurveMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  if (!m_pCurveGrp) return Units::knone;
  return m_pCurveGrp->GetCurveMagnitudeUnit(curve ? curve->GetCurveDataSource() : nullptr);
}

// The legend knows the curve by its source ID, the group by its drawing. A plot without an
// editable legend still adds the curve to the group.
void PolarCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->AddCurve(PolarSourceIDOf(curve));
  if (m_pCurveGrp) m_pCurveGrp->AddCurve(&curve);
}

// Mirrors AddCurveDrawing, so both places have to be kept in step when one of them changes.
void PolarCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->RemoveCurve(PolarSourceIDOf(curve));
  if (m_pCurveGrp) m_pCurveGrp->RemoveCurve(&curve);
}

// Only the group's data is refreshed. The legend entry goes by source ID and is not touched.
void PolarCurveMediator::UpdateCurveDrawing(ICurveDrawing& curve) {
  if (m_pCurveGrp) m_pCurveGrp->AddCurveToData(&curve);
}

// The base class does its part first, then the group adds its stock sources.
void PolarCurveMediator::CreateLegendDataSource() {
  BaseCurveMediator::CreateLegendDataSource();
  if (m_pCurveGrp) m_pCurveGrp->CreateStockSources();
}

// Appends without clearing the list. The mediator keeps ownership, so the pointer must not be used
// after it is destroyed.
void PolarCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  if (m_pCurveGrp) out.push_back(m_pCurveGrp.get());
}

// The group's probing and read-out methods assert that no rebuild is pending, so this belongs
// before them. The progress monitor is not used.
void PolarCurveMediator::DoSynchronizeCurveData(IProgressMonitor*) {
  if (m_pCurveGrp) m_pCurveGrp->EnsureValid(0);
}

// With a single group there is nothing to link, so the outputs are reset and the argument is only
// checked to be that group.
void PolarCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY,
                                         ICurveGroup& group, const IPlotRefreshContext&) {
  out.clear();
  linkX = false;
  linkY = false;
  KX_ASSERT(static_cast<ICurveGroup*>(m_pCurveGrp.get()) == &group &&
            "static_cast<ICurveGroup*>(m_pCurveGrp) == &toThis");
}

// Lists one definition, number 1, whatever ID is asked for; CheckCurve answers with the same
// number.
unsigned PolarCurveMediator::GetCurveDefinitions(std::vector<long>& out, long) const {
  out.clear();
  out.push_back(1);
  return 1;
}

long PolarCurveMediator::CheckCurve(long) const { return 1; }

// Goes from a data source's ID to the ID of the drawing that shows it in this group, or the
// invalid ID if none does.
long PolarCurveMediator::GetCurveDrawingID(long curveSourceID, long) const {
  const ICurveDrawing* curve =
      m_pCurveGrp ? m_pCurveGrp->GetCurveDrawingForSource(curveSourceID) : nullptr;
  return curve != nullptr ? curve->GetDrawingID() : id::invalidID;
}

// Serves only the graph's own sub-view. The view must also be a refresh context, which the cast
// finds out at run time; otherwise the caller gets null.
std::unique_ptr<IPlotSubViewRenderController> PolarCurveMediator::CreateSubViewRenderController(
    long subViewID, IPlotView& view) {
  if (!KX_ASSERT(subViewID == m_graphSubViewID)) return nullptr;
  auto* context = dynamic_cast<IPlotRefreshContext*>(&view);
  if (context == nullptr) return nullptr;
  auto controller = std::make_unique<PolarPlotSubViewController>(context, subViewID,
                                                                 context->GetViewAttrServer());
  // The saved camera is applied before the controller is handed over, so the caller receives it
  // already set.
  ApplySavedCamera(*controller, view, subViewID);
  return controller;
}

// --- IPlotCoordinate

bool PolarCurveMediator::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                          long curveDrawingID) const {
  // Without a group the call stops at the first test and values keeps its old content.
  return m_pCurveGrp && m_pCurveGrp->GetValuesAtSweep(values, sweep, curveDrawingID);
}

// The list is cleared here so that it is empty even without a group; component is then left unset.
bool PolarCurveMediator::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                            unsigned& component, long curveDrawingID) const {
  points.clear();
  return m_pCurveGrp && m_pCurveGrp->GetCurveDataPoints(points, component, curveDrawingID);
}

bool PolarCurveMediator::GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                                   long curveDrawingID,
                                                   const IPlotRefreshContext& view) const {
  return m_pCurveGrp && m_pCurveGrp->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}

int PolarCurveMediator::GetCoordinateKind() const {
  return m_pCurveGrp ? m_pCurveGrp->GetCoordinateKind() : 0;
}

// No curve count is tested here, because the group itself refuses when it has no curves.
bool PolarCurveMediator::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                               const IPlotRefreshContext& view,
                                               bool allowOutside) const {
  return m_pCurveGrp && m_pCurveGrp->GetPlotCoordinateText(texts, x, y, view, allowOutside);
}

// Clearing first makes the list agree with the 0 returned when there is no group.
int PolarCurveMediator::GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
  names.clear();
  return m_pCurveGrp ? m_pCurveGrp->GetCoordinateNames(names) : 0;
}

int PolarCurveMediator::GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                                     long curveDrawingID) const {
  indices.clear();
  return m_pCurveGrp ? m_pCurveGrp->GetCoordinateIndicesForCurve(indices, curveDrawingID) : 0;
}

// The count is tested before the call because the group's method asserts that it has curves. When
// the test fails, values is left as it was.
bool PolarCurveMediator::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                   const IPlotRefreshContext& view) const {
  // The values of a point are asked of a chart that has curves (a marker placed on an empty
  // chart gets none).
  return m_pCurveGrp && m_pCurveGrp->GetNumCurves() > 0 &&
         m_pCurveGrp->GetPlotCoordinateByScreen(values, x, y, view);
}
