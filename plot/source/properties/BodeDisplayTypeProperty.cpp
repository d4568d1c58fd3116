#include "properties/BodeDisplayTypeProperty.h"

BodeDisplayTypeProperty::BodeDisplayTypeProperty(IPlotDoc* doc, BodeCurveMediator* mediator)
    : CPlotPropertyServer(doc, nullptr, nullptr), m_pMediator(mediator) {}

BodeDisplayTypeProperty::~BodeDisplayTypeProperty() = default;

AString BodeDisplayTypeProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":BodeDisplayTypeProperty";
  return name;
}

// Not yet: the Bode tab's rows (the gain in decibels among them) come with «stacked Bode digital
// servers»; until then the server lists no rows and offers no tab.
void BodeDisplayTypeProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}

int BodeDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  return 0;
}
