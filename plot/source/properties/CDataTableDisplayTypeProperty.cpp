#include "properties/CDataTableDisplayTypeProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropList.h"

CDataTableDisplayTypeProperty::CDataTableDisplayTypeProperty(IPlotDoc* doc)
    : CPlotPropertyServer(doc, nullptr, nullptr) {}

CDataTableDisplayTypeProperty::~CDataTableDisplayTypeProperty() = default;

void CDataTableDisplayTypeProperty::GetProps(PropList& list, IDesignEditorInstance*, int, bool) {
  KX_ASSERT(list.size() == 0 && "the list of rows starts empty");
}

AString CDataTableDisplayTypeProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":DataTableDisplayTypeProperty";
  return name;
}

void CDataTableDisplayTypeProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}

bool CDataTableDisplayTypeProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand*,
                                                                     IPlotAttribute&, const Props&,
                                                                     CPlotVelmarCommandInfo*, long,
                                                                     int) {
  return false;
}

int CDataTableDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.assign(1, kDataTableTab);
  return 1;
}
