/*
 * Answers an eye plot view's questions about points, menus and layout. A point is resolved to a
 * sub-view through the eye mediator, which is reached from the document's display type manager,
 * and the snap mode follows from that answer. The constructor makes the eye layout manager that
 * the view owns. ReadViewInfo then stores the default eye layout settings and makes the input
 * state machine if there is none yet.
 */
#include "plot/EyeDiagramPlotView.h"

#include <memory>

#include "attributes/EyeDiagramLayoutAttribute.h"
#include "datamodel/SavedNumberExchange.h"
#include "engine/BasicLayoutManager.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "eye/EyeDiagramDisplayTypeManager.h"
#include "eye/EyeDiagramLayoutManager.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxface/menu/MenuFunctions.h"
#include "mfc/app/ModuleState.h"
#include "mfc/menu/CMenu.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"

namespace {

// Null when the document's display type manager is missing or is not the eye one, so callers must
// test the result.
EyeDiagramCurveMediator* EyeMediatorOf(IPlotDoc& doc) {
  auto* manager = dynamic_cast<EyeDiagramDisplayTypeManager*>(doc.GetDisplayTypeManager());
  return manager != nullptr ? manager->GetEyeMediator() : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(EyeDiagramPlotView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(EyeDiagramPlotView, BaseCartesianPlotView)
END_MESSAGE_MAP()

EyeDiagramPlotView::EyeDiagramPlotView(IPlotDoc& doc)
    : BaseCartesianPlotView(doc),
      m_pLayoutManager(std::make_unique<EyeDiagramLayoutManager>(doc, *this)) {}

// Both members are released here, the state machine first, while the base part of the view still
// exists.
EyeDiagramPlotView::~EyeDiagramPlotView() {
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

void EyeDiagramPlotView::ReadViewInfo(const io::CBlock* block) {
  BaseCartesianPlotView::ReadViewInfo(block);
  // The eye layout is fixed (both plots shown, at fixed shares): the view's eye layout settings
  // start from their defaults, and a saved plot's that hold another value are said.
  if (PlotAttributeServer* server = GetViewAttrServer()) {
    // The saved settings must be looked up before SetAttrib stores the defaults under the same
    // view id. Without a block nothing is compared and the defaults simply go in.
    auto fixed = std::make_unique<EyeDiagramLayoutAttribute>();
    const EyeDiagramLayoutAttribute* saved = nullptr;
    bool fromView = false;
    if (block != nullptr &&
        GetPlotDoc().GetAttributeManager().GetViewAttrib(GetViewID(), &saved, GetViewID(),
                                                         fromView) &&
        fromView)
      PostSavedObjectReplaced(*saved, *fixed);
    server->SetAttrib(fixed.release(), GetViewID());
  }
  // The state machine input goes through is made once, whatever calls follow.
  if (!m_pUIFSM) {
    MakeStateMachine(GetPlotDoc());
  }
}

// Without an eye mediator the answer is false, and GetSnapMode then gives 0.
bool EyeDiagramPlotView::IsEyePlot(CPoint point) {
  const EyeDiagramCurveMediator* mediator = EyeMediatorOf(GetPlotDoc());
  return mediator != nullptr &&
         mediator->GetSubViewIDAtScreen(point.x, point.y, *this) == mediator->GetEyeSubViewID();
}

int EyeDiagramPlotView::GetSnapMode(CPoint point) { return IsEyePlot(point) ? kEyeSnapMode : 0; }

unsigned EyeDiagramPlotView::GetSupportedMarkerFuncs(CPoint) { return GetSupportedMarkerFuncs(); }

unsigned EyeDiagramPlotView::GetSupportedMarkerFuncs() { return kMarkerFuncPoint; }

void EyeDiagramPlotView::DoUpdatePlotContextMenu(CMenu* menu) {
  BaseCartesianPlotView::DoUpdatePlotContextMenu(menu);
  // Makes this module's MFC state current until the function returns, so that menu resources are
  // found here. The base class call above still runs under the caller's state.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!menu) return;
  // Each menu goes where its anchor item is; without the anchor it is left out.
  for (const auto& [menuID, anchorID] :
       {std::pair{kMenuEyeMaskViolation, kCmdAccumulate},
        std::pair{kMenuEyeMeasurements, kCmdAddTraceCharacteristic}}) {
    // The anchor may sit in a nested menu, so its position is looked up in the menu that holds it
    // and not in the top one.
    CMenu* target = FindMenuContainingID(menu, anchorID);
    if (target == nullptr) continue;
    int pos = FindMenuPosWithID(target, anchorID);
    if (pos >= 0) InsertModuleMenu(target, menuID, pos);
  }
}

// Hands out the basic manager held inside the eye layout manager, whereas DoGetLayoutManager gives
// the eye layout manager itself.
const BaseLayoutManager& EyeDiagramPlotView::GetCommonLayoutManager() const {
  return m_pLayoutManager->GetBasicLayoutManager();
}

IPlotDrawingLayoutManager& EyeDiagramPlotView::DoGetLayoutManager() { return *m_pLayoutManager; }
