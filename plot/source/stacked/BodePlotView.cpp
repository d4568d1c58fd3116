/*
 * The window of a Bode plot: it owns the layout manager that arranges the two halves, and hands
 * the base view either that whole manager or just its common-items part.
 */
#include "plot/BodePlotView.h"

#include "kxcore/diag/Assert.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "stacked/BodeLayoutManager.h"

IMPLEMENT_DYNAMIC(BodePlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(BodePlotView, BaseCartesianPlotView)
END_MESSAGE_MAP()

BodePlotView::BodePlotView(IPlotDoc& doc)
    : BaseCartesianPlotView(doc),
      m_pLayoutManager(std::make_unique<BodeLayoutManager>(doc, *this)) {
  MakeStateMachine(doc);
}

BodePlotView::~BodePlotView() {
  // The state machine is released first, while the layout manager still exists.
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

const BaseLayoutManager& BodePlotView::GetCommonLayoutManager() const {
  return m_pLayoutManager->GetBasicLayoutManager();
}

IPlotDrawingLayoutManager& BodePlotView::DoGetLayoutManager() { return *m_pLayoutManager; }

unsigned BodePlotView::GetSupportedMarkerFuncs() { return 15u; }
