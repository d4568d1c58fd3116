#include "properties/CMiscPlotProperty.h"

#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CMiscPlotProperty::CMiscPlotProperty(IPlotDoc* doc, int a, int b) : m_pDoc(doc), m_a(a), m_b(b) {}

CMiscPlotProperty::~CMiscPlotProperty() = default;

AString CMiscPlotProperty::GetDisplayName() const {
  const IPlotOwner* owner = m_pDoc ? m_pDoc->GetPlotOwner() : nullptr;
  AString name = owner ? owner->GetOwnerName() : AString();
  name += L":General";
  return name;
}

int CMiscPlotProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
