// The data table (plot type 25) installs its row into the table of plot kinds when the module
// loads.
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableView.h"
#include "engine/PlotKinds.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeDataTableDisplayTypeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new CDataTableDisplayTypeManager(doc);
}

CView* MakeDataTableView(IPlotDoc& doc) { return new CDataTableView(doc); }

const bool kDataTableKindInstalled = [] {
  const PlotKindMakers makers{&MakeDataTableDisplayTypeManager, &MakeDataTableView};
  InstallPlotKind(kPTDataTable, makers);
  return true;
}();

}  // namespace
