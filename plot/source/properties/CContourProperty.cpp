#include "properties/CContourProperty.h"

#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CContourProperty::CContourProperty(IPlotDoc* doc, IPlotDataSource* source, long traceID)
    : CPlotPropertyServer(doc, source, nullptr), m_traceID(traceID) {}

CContourProperty::~CContourProperty() = default;

AString CContourProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":CContourProperty";
  return name;
}

int CContourProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kContourTab);
  const IPlotOwner* owner = GetPlotDoc() != nullptr ? GetPlotDoc()->GetPlotOwner() : nullptr;
  if (owner != nullptr && owner->HasMask(m_traceID)) tabTypes.push_back(kMaskTab);
  return static_cast<int>(tabTypes.size());
}
