/*
 * Creates the plot's curve group together with its builder, hands both to the base class, and
 * looks the group up again by cast whenever drawings, views or synchronization need it. Nothing is
 * cached here, so a group replaced in the base is picked up on the next call. Synchronizing curve
 * data goes through the group's own validity check.
 */
#include "contour/CSmithContourMediator.h"

#include "contour/CSmithContourCurveBuilder.h"
#include "contour/CSmithContourGroup.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/PlotType.h"
#include "polar/PolarPlotSubViewController.h"

CSmithContourMediator::CSmithContourMediator(BaseDisplayTypeManager* manager,
                                             IViewSubViewProvider* subViews, IPlotDoc* doc)
    : CContourMediator(manager, subViews, doc, kPTSmithContourPlot, kSmithContourCurveDefinition) {
  // Called here because virtual dispatch in the base constructor could not yet reach this class's
  // override. For the same reason, an override in a further subclass would not run from here.
  CreateContourGroup();
}

CSmithContourMediator::~CSmithContourMediator() = default;

void CSmithContourMediator::CreateContourGroup() {
  auto builder = std::make_unique<CSmithContourCurveBuilder>(GetPlotDocForEdit());
  SetContourGroup(std::make_unique<CSmithContourGroup>(GetDisplayTypeManager(), GetPlotDocForEdit(),
                                                       std::move(builder), GetSubViewProvider(),
                                                       GetGraphSubViewID()));
}

CSmithContourGroup* CSmithContourMediator::GetSmithContourGroup() const {
  // The cast gives null for a null face as well as for a group of another type, so callers must
  // test the result.
  return dynamic_cast<CSmithContourGroup*>(GetContourGroupFace());
}

PolarCurveGroup* CSmithContourMediator::GetPolarCurveGroup() const {
  return GetSmithContourGroup();
}

Units::FullUnitType CSmithContourMediator::GetCurveUnits(const ICurveDrawing*) const {
  return Units::knone;
}

void CSmithContourMediator::DoSynchronizeCurveData(IProgressMonitor*) {
  if (CSmithContourGroup* group = GetSmithContourGroup()) group->EnsureValid(0);
}

std::unique_ptr<IPlotSubViewRenderController> CSmithContourMediator::CreateSubViewController(
    long subViewID, const IPlotRefreshContext& viewContext) {
  if (!KX_ASSERT_TEXT(subViewID == GetGraphSubViewID(), "subViewID == GetGraphSubViewID()"))
    return nullptr;
  auto* context = const_cast<IPlotRefreshContext*>(&viewContext);
  auto controller = std::make_unique<PolarPlotSubViewController>(context, subViewID,
                                                                 context->GetViewAttrServer());
  // The saved camera is applied only when the context is also a plot view; otherwise the
  // controller keeps the camera it was built with.
  if (auto* view = dynamic_cast<const IPlotView*>(&viewContext))
    ApplySavedCamera(*controller, *view, subViewID);
  return controller;
}
