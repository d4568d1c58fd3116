/*
 * Sets up a Cartesian plot view that owns a stacked layout manager, through which the base view
 * reaches both the layout and its basic part. It also takes one command out of the context menu
 * that the base view fills.
 */
#include "plot/StackedView.h"

#include "kxcore/diag/Assert.h"
#include "kxface/menu/MenuFunctions.h"
#include "mfc/menu/CMenu.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "stacked/StackedLayoutManager.h"

namespace {
constexpr UINT kStackedAccumulateCmd = 45110;
}  // namespace

IMPLEMENT_DYNAMIC(StackedView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(StackedView, BaseCartesianPlotView)
END_MESSAGE_MAP()

StackedView::StackedView(IPlotDoc& doc)
    : BaseCartesianPlotView(doc),
      m_pLayoutManager(std::make_unique<StackedLayoutManager>(doc, *this)) {
  // Runs in the body, after the member initializers, so the layout manager already exists when the
  // state machine is made.
  MakeStateMachine(doc);
}

StackedView::~StackedView() {
  // The state machine goes first, while the layout manager still exists.
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

const BaseLayoutManager& StackedView::GetCommonLayoutManager() const {
  return m_pLayoutManager->GetBasicLayoutManager();
}

void StackedView::DoUpdatePlotContextMenu(CMenu* menu) {
  BaseCartesianPlotView::DoUpdatePlotContextMenu(menu);
  if (menu == nullptr) return;
  const int pos = FindMenuPosWithID(menu, kStackedAccumulateCmd);
  // A negative position means the base menu holds no such command, and there is nothing to remove.
  if (pos < 0) return;
  menu->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION);
  // Taking an entry out can leave its separators side by side or at an end of the menu.
  CleanupSeparators(menu);
}

IPlotDrawingLayoutManager& StackedView::DoGetLayoutManager() { return *m_pLayoutManager; }

unsigned StackedView::GetSupportedMarkerFuncs() { return 15u; }
