#include "plot/CCartesianContourPlotView.h"

#include "contour/CCartesianContourDisplayTypeManager.h"
#include "kxcore/id/Ids.h"
#include "mfc/cmd/CCmdUI.h"
#include "plot/IPlotDoc.h"

IMPLEMENT_DYNAMIC(CCartesianContourPlotView, CartesianPlotView)

BEGIN_MESSAGE_MAP(CCartesianContourPlotView, CartesianPlotView)
ON_UPDATE_COMMAND_UI(CCartesianContourPlotView::kCmdAddTraceCharacteristics,
                     OnUpdateAddTraceCharacteristics)
END_MESSAGE_MAP()

CCartesianContourPlotView::CCartesianContourPlotView(IPlotDoc& doc) : CartesianPlotView(doc) {
  if (auto* manager =
          dynamic_cast<CCartesianContourDisplayTypeManager*>(doc.GetDisplayTypeManager()))
    CreateLayoutManager(doc, *this, manager->GetGraphSubViewID(), id::invalidID);
}

CCartesianContourPlotView::~CCartesianContourPlotView() = default;

void CCartesianContourPlotView::OnUpdateAddTraceCharacteristics(CCmdUI* cmdUI) {
  cmdUI->Enable(false);
}
