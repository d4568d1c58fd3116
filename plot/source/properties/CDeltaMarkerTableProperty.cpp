#include "plot/CDeltaMarkerTableProperty.h"

#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CDeltaMarkerTableProperty::CDeltaMarkerTableProperty(IPlotDoc* doc,
                                                     IMarkerLegendDataSource* legendSource,
                                                     IPlotDrawing* tableDrawing)
    : m_pDoc(doc), m_pLegendSource(legendSource), m_pDrawing(tableDrawing) {}

CDeltaMarkerTableProperty::~CDeltaMarkerTableProperty() = default;

AString CDeltaMarkerTableProperty::GetDisplayName() const {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetPlotOwner() : nullptr;
  AString name = owner != nullptr ? owner->GetOwnerName() : AString();
  name += L":";
  if (m_pLegendSource != nullptr) name += m_pLegendSource->GetName();
  return name;
}

int CDeltaMarkerTableProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
