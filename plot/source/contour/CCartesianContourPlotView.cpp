/*
 * Sets up the Cartesian view for contours: a state machine, a layout manager for the graph
 * sub-view and one command that is kept disabled.
 */
#include "plot/CCartesianContourPlotView.h"

#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianViewLayout.h"
#include "contour/CCartesianContourDisplayTypeManager.h"
#include "kxcore/id/Ids.h"
#include "mfc/cmd/CCmdUI.h"
#include "plot/IPlotDoc.h"

IMPLEMENT_DYNAMIC(CCartesianContourPlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(CCartesianContourPlotView, BaseCartesianPlotView)
ON_UPDATE_COMMAND_UI(CCartesianContourPlotView::kCmdAddTraceCharacteristics,
                     OnUpdateAddTraceCharacteristics)
END_MESSAGE_MAP()

CCartesianContourPlotView::CCartesianContourPlotView(IPlotDoc& doc) : BaseCartesianPlotView(doc) {
  MakeStateMachine(doc);
  // The layout needs the graph sub-view's ID, which comes from the contour display-type manager;
  // with another manager no layout is made here.
  if (auto* manager =
          dynamic_cast<CCartesianContourDisplayTypeManager*>(doc.GetDisplayTypeManager()))
    CartesianViewLayout::Make(m_pLayoutManager, doc, *this, manager->GetGraphSubViewID(),
                              id::invalidID);
}

CCartesianContourPlotView::~CCartesianContourPlotView() {
  // The explicit resets fix the order of release, state machine before layout manager, whatever
  // order the members are declared in.
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

IPlotDrawingLayoutManager& CCartesianContourPlotView::DoGetLayoutManager() {
  return CartesianViewLayout::Of(m_pLayoutManager.get());
}

void CCartesianContourPlotView::OnUpdateAddTraceCharacteristics(CCmdUI* cmdUI) {
  // MFC searches this class's message map before the base's, so this answer wins over a base entry
  // for the same command.
  cmdUI->Enable(false);
}
