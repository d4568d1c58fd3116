/*
 * Sets up the window of a Nyquist plot: the constructor makes the state machine and then the
 * Cartesian layout, whose sub-view and scroller IDs come from the display-type manager's mediator.
 */
#include "plot/NyquistPlotView.h"

#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianViewLayout.h"
#include "nyquist/NyquistDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"

IMPLEMENT_DYNAMIC(NyquistPlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(NyquistPlotView, BaseCartesianPlotView)
END_MESSAGE_MAP()

NyquistPlotView::NyquistPlotView(IPlotDoc& doc) : BaseCartesianPlotView(doc) {
  MakeStateMachine(doc);
  // With a manager of another type, or one without a mediator, no layout is made here.
  if (auto* manager = dynamic_cast<NyquistDisplayTypeManager*>(doc.GetDisplayTypeManager())) {
    if (const CartesianCurveMediator* mediator = manager->GetCartesianMediator())
      CartesianViewLayout::Make(m_pLayoutManager, doc, *this, mediator->GetGraphSubViewID(),
                                mediator->GetScrollerLayoutID());
  }
}

NyquistPlotView::~NyquistPlotView() {
  // Releases the state machine before the layout manager, and both before the base class's
  // destructor runs.
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

IPlotDrawingLayoutManager& NyquistPlotView::DoGetLayoutManager() {
  return CartesianViewLayout::Of(m_pLayoutManager.get());
}

unsigned NyquistPlotView::GetSupportedMarkerFuncs() {
  return CartesianViewLayout::MarkerFuncs(GetPlotDoc(), false);
}
