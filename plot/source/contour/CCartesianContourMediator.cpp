/*
 * Creates the contour group at construction and reaches it afterwards through a checked cast of
 * the base's group face. Unit queries and curve synchronisation are passed on to that group, and
 * both cope with its absence.
 */
#include "contour/CCartesianContourMediator.h"

#include "cartesian/CartesianGroupSyncData.h"
#include "contour/CCartesianContourCurveBuilder.h"
#include "contour/CCartesianContourGroup.h"
#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotType.h"

CCartesianContourMediator::CCartesianContourMediator(BaseDisplayTypeManager* manager,
                                                     IViewSubViewProvider* subViews, IPlotDoc* doc)
    : CContourMediator(manager, subViews, doc, kPTCartesianContourPlot,
                       kCartesianContourCurveDefinition) {
  // The group is made here and not in the base constructor, where a virtual call would not yet
  // reach this class's override. For the same reason a further derived class's override is not
  // called from here.
  CreateContourGroup();
}

CCartesianContourMediator::~CCartesianContourMediator() = default;

void CCartesianContourMediator::CreateContourGroup() {
  auto builder = std::make_unique<CCartesianContourCurveBuilder>(GetPlotDocForEdit());
  auto* manager = dynamic_cast<BaseDisplayTypeManager*>(GetDisplayTypeManager());
  SetContourGroup(std::make_unique<CCartesianContourGroup>(
      manager, GetPlotDocForEdit(), std::move(builder), GetSubViewProvider(), GetGraphSubViewID()));
}

CCartesianContourGroup* CCartesianContourMediator::GetCartesianContourGroup() const {
  return dynamic_cast<CCartesianContourGroup*>(GetContourGroupFace());
}

Units::FullUnitType CCartesianContourMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  const CCartesianContourGroup* group = GetCartesianContourGroup();
  return group ? group->GetCurveUnits(curve) : Units::knone;
}

void CCartesianContourMediator::DoSynchronizeCurveData(IProgressMonitor*) {
  CCartesianContourGroup* group = GetCartesianContourGroup();
  if (group == nullptr) return;
  CartesianGroupSyncData syncData;
  // The data is gathered in full before it is applied, and both calls take the same arguments so
  // that they cover the same scope.
  group->GetSyncData(syncData, true, 0);
  group->ApplySyncData(syncData, true, 0);
}
