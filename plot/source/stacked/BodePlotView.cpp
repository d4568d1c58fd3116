#include "plot/BodePlotView.h"

#include "engine/ViewStateMachines.h"
#include "kxcore/diag/Assert.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "stacked/BodeLayoutManager.h"

IMPLEMENT_DYNAMIC(BodePlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(BodePlotView, BaseCartesianPlotView)
END_MESSAGE_MAP()

BodePlotView::BodePlotView(IPlotDoc& doc)
    : StateMachinePlotView(doc), m_pLayoutManager(std::make_unique<BodeLayoutManager>(doc, *this)) {
  auto make = ViewStateMachines::Installed().makeMachine;
  KX_ASSERT(make && "The interaction subsystem installs the views' state machine");
  if (make) m_pUIFSM = make(*this, doc.GetSelectionManager(), doc.GetDisplayTypeManager(), this);
}

BodePlotView::~BodePlotView() {
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

const BaseLayoutManager& BodePlotView::GetCommonLayoutManager() const {
  return m_pLayoutManager->GetBasicLayoutManager();
}

IPlotDrawingLayoutManager& BodePlotView::DoGetLayoutManager() { return *m_pLayoutManager; }

unsigned BodePlotView::GetSupportedMarkerFuncs() { return 15u; }
