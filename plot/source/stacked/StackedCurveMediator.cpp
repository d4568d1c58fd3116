/*
 * Makes the groups that StackedGroupManager asks for through the stack owner interface and then
 * owns. Each group gets this mediator, which its StackRow asks for the X-axis stack, so the
 * mediator must outlive its groups.
 */
#include "stacked/StackedCurveMediator.h"

#include "stacked/StackedCurveGroup.h"

StackedCurveMediator::StackedCurveMediator(BaseDisplayTypeManager* manager,
                                           IViewSubViewProvider* subViews, IPlotDoc* doc)
    : BaseStackedCurveMediator(manager, subViews, doc), m_pManager(manager) {}

StackedCurveMediator::~StackedCurveMediator() = default;

std::unique_ptr<CartesianCurveGroup> StackedCurveMediator::CreateStackGroup(long stackID,
                                                                            long subViewID) {
  return std::make_unique<StackedCurveGroup>(m_pManager, GetPlotDocForEdit(), stackID,
                                             GetViewSubViewProvider(), this, subViewID);
}
