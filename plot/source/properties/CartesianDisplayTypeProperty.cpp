#include "plot/CartesianDisplayTypeProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropList.h"

CartesianDisplayTypeProperty::CartesianDisplayTypeProperty(IPlotDoc* doc,
                                                           CartesianCurveMediator* mediator)
    : CPlotPropertyServer(doc, nullptr, nullptr), m_pMediator(mediator) {}

CartesianDisplayTypeProperty::~CartesianDisplayTypeProperty() = default;

void CartesianDisplayTypeProperty::GetProps(PropList& propList, IDesignEditorInstance* context,
                                            int tabType, bool listAll) {
  KX_ASSERT(propList.size() == 0);
  if (tabType != kCartesianTab) {
    KX_FAIL("The Cartesian server lists the Cartesian tab only");
    return;
  }
  ListProps(propList, context, listAll);
}

AString CartesianDisplayTypeProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":CartesianDisplayTypeProperty";
  return name;
}

void CartesianDisplayTypeProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}

bool CartesianDisplayTypeProperty::OmitsTabFlag(int tabType) { return tabType == kCartesianTab; }

int CartesianDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kCartesianTab);
  return static_cast<int>(tabTypes.size());
}
