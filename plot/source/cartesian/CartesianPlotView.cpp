#include "plot/CartesianPlotView.h"

#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "cartesian/CartesianLayoutManager.h"
#include "engine/ViewStateMachines.h"
#include "kxcore/diag/Assert.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "plot/PlotType.h"

namespace {

// What a view without layout manager lays out: nothing, and never valid.
class NoLayoutManager : public IPlotDrawingLayoutManager {
 public:
  void Invalidate() override {}
  void ResetKindLayout() override {}
  void OnDrawingsChanged(const DrawingList&) override {}
  bool IsSynchronized() const override { return false; }
  bool Layout(IDraw3DDevice*, const DrawingList&) override { return false; }
  void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override {}
  void ApplyLayout(IDraw3DDevice*, const DrawingList&) override {}
};

}  // namespace

IMPLEMENT_DYNAMIC(CartesianPlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(CartesianPlotView, BaseCartesianPlotView)
END_MESSAGE_MAP()

CartesianPlotView::CartesianPlotView(IPlotDoc& doc) : StateMachinePlotView(doc) {
  if (auto* manager = dynamic_cast<CartesianDisplayTypeManager*>(doc.GetDisplayTypeManager())) {
    if (const CartesianCurveMediator* mediator = manager->GetCartesianMediator())
      CreateLayoutManager(doc, *this, mediator->GetGraphSubViewID(),
                          mediator->GetScrollerLayoutID());
  }
  auto make = ViewStateMachines::Installed().makeMachine;
  KX_ASSERT(make && "The interaction subsystem installs the views' state machine");
  if (make) m_pUIFSM = make(*this, doc.GetSelectionManager(), doc.GetDisplayTypeManager(), this);
}

CartesianPlotView::~CartesianPlotView() {
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

void CartesianPlotView::CreateLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context,
                                            long groupID, long thumbAreaID) {
  if (m_pLayoutManager) return;
  m_pLayoutManager = std::make_unique<CartesianLayoutManager>(doc, context, groupID, thumbAreaID);
}

bool CartesianPlotView::SupportXMarker() {
  const IDisplayTypeManager* manager = GetPlotDoc().GetDisplayTypeManager();
  return !manager || manager->GetPlotType() != kPTConstellationPlot;
}

IPlotDrawingLayoutManager& CartesianPlotView::DoGetLayoutManager() {
  if (KX_ASSERT(m_pLayoutManager)) return *m_pLayoutManager;
  static NoLayoutManager none;
  return none;
}

unsigned CartesianPlotView::GetSupportedMarkerFuncs() {
  const IDisplayTypeManager* disMgr = GetPlotDoc().GetDisplayTypeManager();
  KX_ASSERT(disMgr);
  return SupportXMarker() ? 15u : 11u;
}
