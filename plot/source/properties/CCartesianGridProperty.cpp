#include "plot/CCartesianGridProperty.h"

#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"

CCartesianGridProperty::CCartesianGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                                               const IPlotDrawing* drawing)
    : m_pDoc(doc), m_pGridDataSource(source), m_pDrawing(drawing) {}

CCartesianGridProperty::~CCartesianGridProperty() = default;

AString CCartesianGridProperty::GetDisplayName() const {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetPlotOwner() : nullptr;
  const IPlotDataSource* source = m_pDrawing != nullptr ? m_pDrawing->GetDataSource() : nullptr;
  AString name = owner != nullptr ? owner->GetOwnerName() : AString();
  name += L":";
  if (source != nullptr) name += source->GetName();
  return name;
}

int CCartesianGridProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
