/*
 * Connects a plot document to the Cartesian layout and interaction code for one view. The
 * constructor reads the graph sub-view and scroller ids from the display type manager's mediator,
 * makes the layout manager with them and then the state machine. Layout and marker queries are
 * passed on to CartesianViewLayout, which also answers when no layout manager was made.
 */
#include "plot/CartesianPlotView.h"

#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianViewLayout.h"
#include "kxcore/diag/Assert.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "plot/PlotType.h"

IMPLEMENT_DYNAMIC(CartesianPlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(CartesianPlotView, BaseCartesianPlotView)
END_MESSAGE_MAP()

CartesianPlotView::CartesianPlotView(IPlotDoc& doc) : BaseCartesianPlotView(doc) {
  if (auto* manager = dynamic_cast<CartesianDisplayTypeManager*>(doc.GetDisplayTypeManager())) {
    if (const CartesianCurveMediator* mediator = manager->GetCartesianMediator())
      CartesianViewLayout::Make(m_pLayoutManager, doc, *this, mediator->GetGraphSubViewID(),
                                mediator->GetScrollerLayoutID());
  }
  MakeStateMachine(doc);
}

CartesianPlotView::~CartesianPlotView() {
  // Released in the reverse of the order they were made, before the base destructor runs.
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

bool CartesianPlotView::SupportXMarker() {
  const IDisplayTypeManager* manager = GetPlotDoc().GetDisplayTypeManager();
  // A document without a manager counts as supporting x-markers. The answer picks the marker
  // functions below: 15 when true, 11 for a constellation plot.
  return !manager || manager->GetPlotType() != kPTConstellationPlot;
}

IPlotDrawingLayoutManager& CartesianPlotView::DoGetLayoutManager() {
  return CartesianViewLayout::Of(m_pLayoutManager.get());
}

unsigned CartesianPlotView::GetSupportedMarkerFuncs() {
  return CartesianViewLayout::MarkerFuncs(GetPlotDoc(), SupportXMarker());
}
