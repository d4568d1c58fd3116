#include "properties/StackedDisplayTypeProperty.h"

#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/StackedLayoutModeAttribute.h"
#include "properties/ScrollerProps.h"
#include "properties/StackLayoutPropUtil.h"
#include "stacked/StackedCurveMediator.h"

StackedDisplayTypeProperty::StackedDisplayTypeProperty(IPlotDoc* doc,
                                                       StackedCurveMediator* mediator)
    : CSingleTabPlotPropertyServer(doc, nullptr, nullptr), m_pMediator(mediator) {}

StackedDisplayTypeProperty::~StackedDisplayTypeProperty() = default;

AString StackedDisplayTypeProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":StackedDisplayTypeProperty";
  return name;
}

void StackedDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance* context,
                                           bool listAll) {
  ScrollerProps::AddScrollerProps(list, m_pMediator, context, listAll, true);
  StackLayoutPropUtil::AddStackLayoutProps(list, m_pMediator, context, listAll, true);
}

int StackedDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  attributes.clear();
  if (StackedLayoutModeAttribute* layout =
          StackLayoutPropUtil::GetStackedLayoutModeAttributeForEdit(
              m_pMediator != nullptr ? m_pMediator->GetPlotDocForEdit() : nullptr))
    attributes.push_back(layout);
  if (CartesianHorizScrollerRenderAttribute* scroller =
          ScrollerProps::GetScrollerAttributeForEdit(m_pMediator))
    attributes.push_back(scroller);
  return static_cast<int>(attributes.size());
}

bool StackedDisplayTypeProperty::ApplyToAttributeWithCommand(IVelmarCommand* command,
                                                             IPlotAttribute& clone,
                                                             const Props& props,
                                                             CPlotVelmarCommandInfo* record,
                                                             long ownerID) {
  const bool stacks =
      StackLayoutPropUtil::ApplyStackLayoutProps(clone, props, record, ownerID, m_pMediator);
  const bool scroller =
      ScrollerProps::ApplyScrollerProps(command, m_pMediator, clone, props, record, ownerID);
  return stacks || scroller;
}
