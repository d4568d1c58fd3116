#include "properties/CMiscPolarPlotProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropList.h"
#include "properties/UnservedCheck.h"

CMiscPolarPlotProperty::CMiscPolarPlotProperty(IPlotDoc* doc, int plotType)
    : CPlotPropertyServer(doc, nullptr, nullptr), m_plotType(plotType) {}

CMiscPolarPlotProperty::~CMiscPolarPlotProperty() = default;

int CMiscPolarPlotProperty::GetTabType() const {
  switch (m_plotType) {
    case 3:
      return kRadiationPatternTab;
    case 4:
      return kSmithTab;
    default:
      return kPolarTab;
  }
}

void CMiscPolarPlotProperty::GetProps(PropList& list, IDesignEditorInstance*, int tabType, bool) {
  KX_ASSERT(list.size() == 0);
  if (tabType != GetTabType()) PLOT_REPORT_UNSERVED();
}

AString CMiscPolarPlotProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":CMiscPolarPlotProperty";
  return name;
}

int CMiscPolarPlotProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(GetTabType());
  return static_cast<int>(tabTypes.size());
}
