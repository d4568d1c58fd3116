/*
 * Builds a row's Cartesian group under the name its stack id gives, together with the StackRow
 * part that answers its hooks. The base class is constructed before the part, so virtual calls
 * made during base construction do not reach the overrides that use it.
 */
#include "stacked/StackedCurveGroup.h"

StackedCurveGroup::StackedCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, long stackID,
                                     IViewSubViewProvider* subViewOwner,
                                     BaseStackedCurveMediator* mediator, long subViewID)
    : CartesianCurveGroup(manager, doc, subViewOwner, subViewID, 0,
                          StackRow::GetStackName(stackID)),
      m_stackRow(*this, stackID, mediator) {}

// Differs only in passing the caller's builder to the base.
StackedCurveGroup::StackedCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                     BaseCurveBuilder& builder, long stackID,
                                     IViewSubViewProvider* subViewOwner,
                                     BaseStackedCurveMediator* mediator, long subViewID)
    : CartesianCurveGroup(manager, doc, builder, subViewOwner, subViewID, 0,
                          StackRow::GetStackName(stackID)),
      m_stackRow(*this, stackID, mediator) {}

StackedCurveGroup::~StackedCurveGroup() = default;
