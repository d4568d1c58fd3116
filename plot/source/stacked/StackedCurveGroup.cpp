#include "stacked/StackedCurveGroup.h"

#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "kxcore/diag/Assert.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/BaseStackedCurveMediator.h"
#include "stacked/StackedUtil.h"

StackedCurveGroup::StackedCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, long stackID,
                                     IViewSubViewProvider* subViewOwner,
                                     BaseStackedCurveMediator* mediator, long subViewID)
    : CartesianCurveGroup(manager, doc, subViewOwner, subViewID, 0, GetStackName(stackID)),
      m_stackID(stackID),
      m_pMediator(mediator) {}

StackedCurveGroup::StackedCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                     BaseCurveBuilder& builder, long stackID,
                                     IViewSubViewProvider* subViewOwner,
                                     BaseStackedCurveMediator* mediator, long subViewID)
    : CartesianCurveGroup(manager, doc, builder, subViewOwner, subViewID, 0, GetStackName(stackID)),
      m_stackID(stackID),
      m_pMediator(mediator) {}

StackedCurveGroup::~StackedCurveGroup() = default;

AString StackedCurveGroup::GetStackName(long stackID) {
  return AString::Format(L"Stack%d", static_cast<int>(stackID));
}

bool StackedCurveGroup::GetStackIDOfStockName(const AString& stockName, long& stackID) {
  const std::size_t first = GetStackName(0).size() - 1;  // where the id starts
  const long part = stockName.Find(L'_');
  if (part <= static_cast<long>(first)) return false;
  const AString stackName = stockName.Mid(0, static_cast<std::size_t>(part));
  long number = 0;
  if (!stackName.Mid(first).IsNumber(number) || number < 0) return false;
  // Only the name the id gives back is a stack's (the prefix, no sign, no leading zero).
  if (GetStackName(number) != stackName) return false;
  stackID = number;
  return true;
}

bool StackedCurveGroup::IsXAxisStack() const {
  return m_pMediator != nullptr && m_pMediator->IsXAxisStackGroup(*this);
}

void StackedCurveGroup::OnGridSourceCreated(CartesianGridDataSource* source,
                                            CartesianGridDescAttribute* attribute, IPlotDoc* doc,
                                            bool created) {
  if (source == nullptr || doc == nullptr) return;
  StackedUtil::SetStackID(doc->GetDocAttribServer(), source->GetID(), m_stackID);
  if (created && attribute != nullptr) {
    attribute->SetShowXMinor(false);
    attribute->SetShowYMinor(false);
  }
}

void StackedCurveGroup::OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                                            LineAxisRenderAttribute* attribute, bool created) {
  if (source == nullptr || doc == nullptr) return;
  StackedUtil::SetStackID(doc->GetDocAttribServer(), source->GetID(), m_stackID);
  const CartesianAxisType axis = source->GetAxisType();
  const long xAxisStackID =
      m_pMediator != nullptr ? m_pMediator->GetXAxisGroupStackID() : m_stackID;
  if (axis == AXIS_X && m_stackID != xAxisStackID && m_pMediator != nullptr) {
    const StackedCurveGroup* xStack = m_pMediator->GetXAxisStackGroup();
    const LineAxisRenderAttribute* pAxisGrpXLARA =
        xStack != nullptr ? xStack->GetAxisAttribute(AXIS_X) : nullptr;
    if (KX_ASSERT_TEXT(pAxisGrpXLARA, "pAxisGrpXLARA"))
      doc->GetDocAttribServer().SetAttrib(pAxisGrpXLARA->CloneAttribute(), source->GetID());
  }
  if (created && axis != AXIS_X && attribute != nullptr) attribute->SetShowAxisTitle(false);
  // A row hides its Y title to save room; its axis still names the unit of its numbers.
  if (axis != AXIS_X) source->SetNamesUnitWithoutTitle(true);
}

bool StackedCurveGroup::ShowsGrid() const {
  if (m_pMediator == nullptr || m_stackID != m_pMediator->GetXAxisGroupStackID()) return true;
  return m_pMediator->GetStackGroupManager().GetNumStacks() <= 1;
}

long StackedCurveGroup::GetAxisLayoutSubViewID(CartesianAxisType axis) const {
  const StackedCurveGroup* xStack =
      axis == AXIS_X && m_pMediator != nullptr ? m_pMediator->GetXAxisStackGroup() : nullptr;
  if (xStack == nullptr || xStack == this || ShouldDisplay(AXIS_X, true, true))
    return GetSubViewID();
  return xStack->GetSubViewID();
}

bool StackedCurveGroup::ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const {
  if (m_pMediator == nullptr || m_pMediator->GetStackGroupManager().GetNumStacks() <= 1)
    return CartesianCurveGroup::ShouldDisplay(axis, axisHasCurves, groupHasCurves);
  if (m_stackID == m_pMediator->GetXAxisGroupStackID()) return axis == AXIS_X;
  return axis != AXIS_X && axisHasCurves;
}
