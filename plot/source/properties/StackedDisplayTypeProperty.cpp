/*
 * Joins the scroll bar rows and the stack layout rows into one property tab for stacked plots. It
 * keeps no state of its own here and passes the tab's mediator to the two helper groups. The
 * attributes collected for edit are of two types, and each clone that comes back is offered to
 * both helpers, which recognise their own by type.
 */
#include "properties/StackedDisplayTypeProperty.h"

#include "plot/StackedLayoutModeAttribute.h"
#include "properties/ScrollerProps.h"
#include "properties/StackLayoutPropUtil.h"
#include "stacked/StackedCurveMediator.h"

StackedDisplayTypeProperty::StackedDisplayTypeProperty(IPlotDoc* doc,
                                                       StackedCurveMediator* mediator)
    : MediatorTabProperty(doc, mediator, kStackedTab, L"StackedDisplayTypeProperty") {}

StackedDisplayTypeProperty::~StackedDisplayTypeProperty() = default;

void StackedDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance* context,
                                           bool listAll) {
  ScrollerProps::AddScrollerProps(list, GetMediator(), context, listAll, true);
  StackLayoutPropUtil::AddStackLayoutProps(list, GetMediator(), context, listAll, true);
}

int StackedDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  // The list is rebuilt from empty, so the count returned covers just what is added here.
  attributes.clear();
  // A null mediator leads to a null document, and a layout attribute that cannot be had is left
  // out rather than added as null.
  if (StackedLayoutModeAttribute* layout =
          StackLayoutPropUtil::GetStackedLayoutModeAttributeForEdit(
              GetMediator() != nullptr ? GetMediator()->GetPlotDocForEdit() : nullptr))
    attributes.push_back(layout);
  ScrollerProps::AppendScrollerAttributeForEdit(GetMediator(), attributes);
  return static_cast<int>(attributes.size());
}

bool StackedDisplayTypeProperty::ApplyToAttributeWithCommand(IVelmarCommand* command,
                                                             IPlotAttribute& clone,
                                                             const Props& props,
                                                             CPlotVelmarCommandInfo* record,
                                                             long ownerID) {
  // Both helpers run before the results are combined. Calling them inside the || would skip the
  // scroll bar rows whenever a stack row had applied.
  const bool stacks =
      StackLayoutPropUtil::ApplyStackLayoutProps(clone, props, record, ownerID, GetMediator());
  const bool scroller =
      ScrollerProps::ApplyScrollerProps(command, GetMediator(), clone, props, record, ownerID);
  return stacks || scroller;
}
