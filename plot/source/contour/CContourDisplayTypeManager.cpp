/*
 * Carries what the contour plots share, whatever their geometry. The derived constructor supplies
 * the parts; from then on sub-view IDs, screen coordinates, stock sources and sub-view controllers
 * are all obtained from the contour mediator among them. These forwarding methods check for a
 * missing mediator and then answer with an invalid ID, false, null or no action.
 */
#include "contour/CContourDisplayTypeManager.h"

#include "contour/CContourMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotType.h"

namespace {

constexpr int kCartesianCoordinates = 0;
constexpr int kSmithCoordinates = 2;

}  // namespace

CContourDisplayTypeManager::CContourDisplayTypeManager(IPlotDoc& doc, int plotType)
    : BaseDisplayTypeManager(doc), m_nPlotType(plotType) {}

// Makes no visit, so a visitor keeps the state it came with.
void CContourDisplayTypeManager::Accept(IDisplayTypeManagerVisitor&) {}

bool CContourDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  long traceID = 0, curveID = 0;
  // Only the success of the lookup matters; the two IDs are not used. A source unknown to the
  // document is reported and counts as not reducible.
  if (!KX_ASSERT_TEXT(
          GetPlotDoc().GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curveSourceID),
          "0"))
    return false;
  return BaseDisplayTypeManager::IsCurveReducible(curveSourceID);
}

const ICurveMediator* CContourDisplayTypeManager::GetCurveContainer() const {
  return GetPartsMediator();
}

const CContourMediator* CContourDisplayTypeManager::GetMediator() const {
  // The cast is unchecked, so a derived class must put a CContourMediator, and no other mediator,
  // into its parts.
  return static_cast<const CContourMediator*>(GetPartsMediator());
}

CContourMediator* CContourDisplayTypeManager::GetMediatorForEdit() {
  return static_cast<CContourMediator*>(GetPartsMediator());
}

long CContourDisplayTypeManager::GetGraphSubViewID() const {
  const CContourMediator* mediator = GetMediator();
  return mediator ? mediator->GetGraphSubViewID() : id::invalidID;
}

// --- IPlotCoordinate

int CContourDisplayTypeManager::GetCoordinateKind() const {
  // Any plot type other than the Cartesian contour plot counts as Smith, so a new geometry needs
  // its own case here.
  return m_nPlotType == kPTCartesianContourPlot ? kCartesianCoordinates : kSmithCoordinates;
}

bool CContourDisplayTypeManager::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                           const IPlotRefreshContext& view) const {
  const IPlotCoordinate* source = GetCoordinateSource();
  return source != nullptr && source->GetPlotCoordinateByScreen(values, x, y, view);
}

// --- Stock sources and sub-views

void CContourDisplayTypeManager::DoCreateStockSources() {
  if (CContourMediator* mediator = GetMediatorForEdit()) mediator->CreateStockSources();
}

std::unique_ptr<IPlotSubViewRenderController> CContourDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  // The mediator needs the view as a refresh context, which is a separate interface; a view that
  // does not implement it gets no controller.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  CContourMediator* mediator = GetMediatorForEdit();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewController(subViewID, *context);
}

const IPlotCoordinate* CContourDisplayTypeManager::GetCoordinateSource() const {
  // The mediator itself serves as the coordinate source, so the result is null when there is no
  // mediator.
  return GetMediator();
}
