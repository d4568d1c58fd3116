#include "plot/CLegendProperty.h"

#include "plot/ILegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CLegendProperty::CLegendProperty(IPlotDoc* doc, ILegendDataSource* legendSource,
                                 IPlotDrawing* legendDrawing)
    : m_pDoc(doc), m_pLegendSource(legendSource), m_pDrawing(legendDrawing) {}

CLegendProperty::~CLegendProperty() = default;

AString CLegendProperty::GetDisplayName() const {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetPlotOwner() : nullptr;
  AString name = owner != nullptr ? owner->GetOwnerName() : AString();
  name += L":";
  if (m_pLegendSource != nullptr) name += m_pLegendSource->GetName();
  return name;
}

int CLegendProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
