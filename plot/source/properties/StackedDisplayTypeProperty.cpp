#include "properties/StackedDisplayTypeProperty.h"

StackedDisplayTypeProperty::StackedDisplayTypeProperty(IPlotDoc* doc,
                                                       StackedCurveMediator* mediator)
    : CPlotPropertyServer(doc, nullptr, nullptr), m_pMediator(mediator) {}

StackedDisplayTypeProperty::~StackedDisplayTypeProperty() = default;

AString StackedDisplayTypeProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":StackedDisplayTypeProperty";
  return name;
}

// Not yet: the stack layout rows ("Auto Fit Stacks", "Stack Height") and the scroll-bar rows
// come with «stacked Bode digital servers»; until then the server lists no rows and offers no
// tab.
void StackedDisplayTypeProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}

int StackedDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  return 0;
}
