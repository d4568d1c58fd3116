/*
 * Serves the Cartesian tab by passing its work on to ScrollerProps, which lists the scroller's
 * rows, applies them and collects the attribute for edit, each time through the curve mediator.
 * What this class adds is the tab check: GetProps and ApplyToAttributeOfTabWithCommand report
 * another tab type and go no further. ListProps takes no tab type and lists the same rows
 * unchecked.
 */
#include "properties/CartesianDisplayTypeProperty.h"

#include "cartesian/CartesianCurveMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropList.h"
#include "properties/ScrollerProps.h"
#include "properties/UnservedCheck.h"

CartesianDisplayTypeProperty::CartesianDisplayTypeProperty(IPlotDoc* doc,
                                                           CartesianCurveMediator* mediator)
    : MediatorProperty(doc, mediator, L"CartesianDisplayTypeProperty") {}

CartesianDisplayTypeProperty::~CartesianDisplayTypeProperty() = default;

void CartesianDisplayTypeProperty::GetProps(PropList& propList, IDesignEditorInstance* context,
                                            int tabType, bool listAll) {
  // The list has to arrive empty; ListProps makes no such demand.
  KX_ASSERT(propList.size() == 0);
  if (tabType != kCartesianTab) {
    PLOT_REPORT_UNSERVED();
    return;
  }
  ScrollerProps::AddScrollerProps(propList, GetMediator(), context, listAll, true);
}

void CartesianDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance* context,
                                             bool listAll) {
  ScrollerProps::AddScrollerProps(list, GetMediator(), context, listAll, true);
}

bool CartesianDisplayTypeProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand* command,
                                                                    IPlotAttribute& clone,
                                                                    const Props& props,
                                                                    CPlotVelmarCommandInfo* record,
                                                                    long ownerID, int tabType) {
  if (tabType != kCartesianTab) return PLOT_REPORT_UNSERVED();
  return ScrollerProps::ApplyScrollerProps(command, GetMediator(), clone, props, record, ownerID);
}

// The vector is cleared first, so the count covers this server's attribute alone and is 0 when
// there is no scroller.
int CartesianDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  attributes.clear();
  ScrollerProps::AppendScrollerAttributeForEdit(GetMediator(), attributes);
  return static_cast<int>(attributes.size());
}

// Another tab type simply gets false here, without a report.
bool CartesianDisplayTypeProperty::OmitsTabFlag(int tabType) { return tabType == kCartesianTab; }

int CartesianDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kCartesianTab);
  return static_cast<int>(tabTypes.size());
}
