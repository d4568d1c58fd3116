#include "plot/CMarkerTableProperty.h"

#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CMarkerTableProperty::CMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                                           IPlotDrawing* tableDrawing)
    : m_pDoc(doc), m_pLegendSource(legendSource), m_pDrawing(tableDrawing) {}

CMarkerTableProperty::~CMarkerTableProperty() = default;

AString CMarkerTableProperty::GetDisplayName() const {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetPlotOwner() : nullptr;
  AString name = owner != nullptr ? owner->GetOwnerName() : AString();
  name += L":";
  if (m_pLegendSource != nullptr) name += m_pLegendSource->GetName();
  return name;
}

int CMarkerTableProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
