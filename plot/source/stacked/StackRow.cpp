/*
 * Decides what one row of a stack-type plot shows and marks its sources with the row's stack id.
 * The source hooks run when the group's grid or axis source is set up; they write the stack id
 * and, for a row other than the X-axis stack, replace the X axis settings with a copy of that
 * stack's. The display answers compare the row's own id with the mediator's X-axis stack id and
 * depend on how many stacks exist, so they change as stacks come and go.
 */
#include "stacked/StackRow.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/BaseStackedCurveMediator.h"
#include "stacked/StackedUtil.h"

// Keeps the reference without calling the group, because a group makes this part while it is
// itself still being constructed.
StackRow::StackRow(CartesianCurveGroup& group, long stackID, BaseStackedCurveMediator* mediator)
    : m_group(group), m_stackID(stackID), m_pMediator(mediator) {}

AString StackRow::GetStackName(long stackID) {
  return AString::Format(L"Stack%d", static_cast<int>(stackID));
}

bool StackRow::GetStackIDOfStockName(const AString& stockName, long& stackID) {
  // GetStackName(0) is "Stack0", six characters, so first is 5, the length of the prefix.
  const std::size_t first = GetStackName(0).size() - 1;  // where the id starts
  const long part = stockName.Find(L'_');
  // At least one character must stand between prefix and underscore. In "Stack12_Grid" the
  // underscore is at 7, the name is "Stack12" and the id 12; "Stack_Grid" has it at 5 and is
  // refused. "Stack07_Grid" passes here but fails below, since 7 gives back "Stack7".
  if (part <= static_cast<long>(first)) return false;
  const AString stackName = stockName.Mid(0, static_cast<std::size_t>(part));
  long number = 0;
  if (!stackName.Mid(first).IsNumber(number) || number < 0) return false;
  // Only the name the id gives back is a stack's (the prefix, no sign, no leading zero).
  if (GetStackName(number) != stackName) return false;
  stackID = number;
  return true;
}

long StackRow::StackIDOf(const CartesianCurveGroup& row) {
  const StackRow* part = row.GetStackRow();
  if (!KX_ASSERT_TEXT(part, "A stack's group is a row")) return id::invalidID;
  return part->GetStackID();
}

bool StackRow::IsXAxisStack() const {
  return m_pMediator != nullptr && m_pMediator->IsXAxisStackGroup(m_group);
}

void StackRow::OnGridSourceCreated(CartesianGridDataSource* source,
                                   CartesianGridDescAttribute* attribute, IPlotDoc* doc,
                                   bool created) const {
  if (source == nullptr || doc == nullptr) return;
  StackedUtil::SetStackID(doc->GetDocAttribServer(), source->GetID(), m_stackID);
  // A grid that already existed keeps its own minor line settings.
  if (created && attribute != nullptr) {
    attribute->SetShowXMinor(false);
    attribute->SetShowYMinor(false);
  }
}

void StackRow::OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                                   LineAxisRenderAttribute* attribute, bool created) const {
  if (source == nullptr || doc == nullptr) return;
  StackedUtil::SetStackID(doc->GetDocAttribServer(), source->GetID(), m_stackID);
  const CartesianAxisType axis = source->GetAxisType();
  // Without a mediator the row counts as its own X-axis stack, so nothing is copied below.
  const long xAxisStackID =
      m_pMediator != nullptr ? m_pMediator->GetXAxisGroupStackID() : m_stackID;
  if (axis == AXIS_X && m_stackID != xAxisStackID && m_pMediator != nullptr) {
    const CartesianCurveGroup* xStack = m_pMediator->GetXAxisStackGroup();
    const LineAxisRenderAttribute* pAxisGrpXLARA =
        xStack != nullptr ? xStack->GetAxisAttribute(AXIS_X) : nullptr;
    if (KX_ASSERT_TEXT(pAxisGrpXLARA,
                       "The X-axis row has its X axis settings for the other rows to share")) {
      // A row's X axis is the X axis row's: a saved one that differs is damage, and is said.
      if (!created && attribute != nullptr) PostSavedObjectReplaced(*attribute, *pAxisGrpXLARA);
      // The clone gives this source an attribute object of its own. It is set after the comparison
      // above, which still needs the saved settings, and the code below uses the old attribute for
      // the other axes only.
      doc->GetDocAttribServer().SetAttrib(pAxisGrpXLARA->CloneAttribute(), source->GetID());
    }
  }
  if (created && axis != AXIS_X && attribute != nullptr) attribute->SetShowAxisTitle(false);
  // A row hides its Y title to save room; its axis still names the unit of its numbers.
  if (axis != AXIS_X) source->SetNamesUnitWithoutTitle(true);
}

bool StackRow::ShowsGrid() const {
  if (m_pMediator == nullptr || m_stackID != m_pMediator->GetXAxisGroupStackID()) return true;
  return m_pMediator->GetStackGroupManager().GetNumStacks() <= 1;
}

long StackRow::GetAxisLayoutSubViewID(CartesianAxisType axis) const {
  // Stays null for a Y axis or without a mediator, and the row then uses its own sub-view.
  const CartesianCurveGroup* xStack =
      axis == AXIS_X && m_pMediator != nullptr ? m_pMediator->GetXAxisStackGroup() : nullptr;
  // The group's own display policy: a kind of row may show fewer axes than a stack.
  if (xStack == nullptr || xStack == &m_group || m_group.ShouldDisplay(AXIS_X, true, true))
    return m_group.GetSubViewID();
  return xStack->GetSubViewID();
}

bool StackRow::ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const {
  // The qualified call bypasses virtual dispatch: a plain ShouldDisplay would come back here
  // through the group's override and never end.
  if (m_pMediator == nullptr || m_pMediator->GetStackGroupManager().GetNumStacks() <= 1)
    return m_group.CartesianCurveGroup::ShouldDisplay(axis, axisHasCurves, groupHasCurves);
  if (m_stackID == m_pMediator->GetXAxisGroupStackID()) return axis == AXIS_X;
  return axis != AXIS_X && axisHasCurves;
}

// Zero passes through unchanged; every other axis number becomes AXIS_Y2.
int StackRow::OverrideYAxis(int axis) { return axis != 0 ? AXIS_Y2 : 0; }
