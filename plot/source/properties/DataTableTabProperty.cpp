/*
 * Guards the row listing of a one-tab server: a request reaches the derived server's ListProps
 * only when it names the tab fixed at construction.
 */
#include "properties/DataTableTabProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropList.h"
#include "properties/UnservedCheck.h"

DataTableTabProperty::DataTableTabProperty(IPlotDoc* doc, IPlotDataSource* source,
                                           BasePlotDrawing* drawing, int tabType)
    : FixedTabPlotPropertyServer(doc, source, drawing, tabType) {}

DataTableTabProperty::~DataTableTabProperty() = default;

void DataTableTabProperty::GetProps(PropList& list, IDesignEditorInstance* context, int tabType,
                                    bool listAll) {
  // The check's result is not used: no branch here depends on it.
  KX_ASSERT_TEXT(list.size() == 0, "theList.size() == 0");
  if (tabType != GetTabType()) {
    PLOT_REPORT_UNSERVED();
    return;
  }
  ListProps(list, context, listAll);
}
