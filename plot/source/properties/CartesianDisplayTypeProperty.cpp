#include "plot/CartesianDisplayTypeProperty.h"

#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CartesianDisplayTypeProperty::CartesianDisplayTypeProperty(IPlotDoc* doc,
                                                           CartesianCurveMediator* mediator)
    : m_pDoc(doc), m_pMediator(mediator) {}

CartesianDisplayTypeProperty::~CartesianDisplayTypeProperty() = default;

AString CartesianDisplayTypeProperty::GetDisplayName() const {
  const IPlotOwner* owner = m_pDoc ? m_pDoc->GetPlotOwner() : nullptr;
  AString name = owner ? owner->GetOwnerName() : AString();
  name += L":CartesianDisplayTypeProperty";
  return name;
}

int CartesianDisplayTypeProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
