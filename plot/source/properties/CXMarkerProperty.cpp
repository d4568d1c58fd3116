#include "plot/CXMarkerProperty.h"

#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CXMarkerProperty::CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source,
                                   const IPlotDrawing* drawing)
    : m_pDoc(doc), m_pXMarkerSource(source), m_pDrawing(drawing) {}

CXMarkerProperty::~CXMarkerProperty() = default;

AString CXMarkerProperty::GetDisplayName() const {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetPlotOwner() : nullptr;
  AString name = owner != nullptr ? owner->GetOwnerName() : AString();
  name += L":";
  if (m_pXMarkerSource != nullptr) name += m_pXMarkerSource->GetName();
  return name;
}

int CXMarkerProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
