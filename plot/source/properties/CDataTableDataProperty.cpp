#include "properties/CDataTableDataProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropList.h"

CDataTableDataProperty::CDataTableDataProperty(IPlotDoc* doc, IPlotDataSource* source,
                                               const IPlotDrawing* drawing)
    : CPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CDataTableDataProperty::~CDataTableDataProperty() = default;

void CDataTableDataProperty::GetProps(PropList& list, IDesignEditorInstance*, int, bool) {
  KX_ASSERT(list.size() == 0 && "the list of rows starts empty");
}

AString CDataTableDataProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":";
  name += GetDrawingName();
  return name;
}

void CDataTableDataProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}

bool CDataTableDataProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand*, IPlotAttribute&,
                                                              const Props&, CPlotVelmarCommandInfo*,
                                                              long, int) {
  return false;
}

int CDataTableDataProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.assign(1, kDataFilterTab);
  return 1;
}
