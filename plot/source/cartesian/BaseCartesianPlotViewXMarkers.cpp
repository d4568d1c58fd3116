// The view's x-marker commands: adding one at the left edge of the visible X window, and the
// submenu of x-markers outside that window with the commands that centre them.
#include <iterator>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/string/AString.h"
#include "kxface/menu/MenuFunctions.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CString.h"
#include "mfc/menu/CMenu.h"
#include "plot/BaseCartesianPlotView.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IXMarkerMgr.h"

namespace {

// Both ends of the command range count, hence the added one. It caps the submenu, since an entry
// past it would have no move command.
constexpr unsigned kMaxListed =
    BaseCartesianPlotView::kCmdMoveXMarkerLast - BaseCartesianPlotView::kCmdMoveXMarkerFirst + 1;

BaseCartesianCurveMediator* CartesianMediatorOf(IPlotDoc& doc) {
  ICurveManager* curves = doc.GetCurveManagerForEdit();
  return curves ? dynamic_cast<BaseCartesianCurveMediator*>(curves->GetCurveContainerForEdit())
                : nullptr;
}

// The visible X window (normalised) of the group in the view. A view that has not laid the
// group out yet (its menu built before the first paint) has no camera and shows the whole range,
// as the group's own view window reads it.
bool GetVisibleXWindow(ICartesianCurveGroup& group, const IPlotRefreshContext& view, float& x0,
                       float& x1) {
  // The helper fills in a Y window as well, which is dropped here.
  float y0 = 0, y1 = 1;
  CartesianCurveGroupUtil::GetViewWindow(group.GetSubViewRenderController(view), x0, x1, y0, y1);
  return true;
}

}  // namespace

// The menu builder and OnMoveXMarker each call this anew, and the command carries only a position.
// The order must therefore come out the same both times: the current x-marker first, the others by
// name without regard to case.
std::list<const CartesianXMarkerDataSource*> BaseCartesianPlotView::GetXMarkersOutOfView() {
  std::list<const CartesianXMarkerDataSource*> outside;
  const IXMarkerMgr& manager = GetPlotDoc().GetDataModel().GetXMarkerMgr();
  IXMarkerMgr::XMarkerList all;
  manager.GetAllXMarkers(all);
  if (all.empty()) return outside;
  // A list sort is stable, so names that compare equal keep the manager's order.
  all.sort([](const CartesianXMarkerDataSource* a, const CartesianXMarkerDataSource* b) {
    return a->GetName().CompareNoCase(b->GetName()) < 0;
  });
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc());
  ICartesianCurveGroup* group = mediator ? mediator->GetScrollCurveGroup() : nullptr;
  float x0 = 0, x1 = 1;
  if (!group || !GetVisibleXWindow(*group, *this, x0, x1)) return outside;
  const CartesianXMarkerDataSource* current = manager.GetCurrentXMarkerDataSource();
  for (const CartesianXMarkerDataSource* xMarker : all) {
    const double x = group->SIToNormalized(AXIS_X, xMarker->GetXValue());
    // The edges count as visible: with a window from 0.2 to 0.6, an x-marker at 0.6 is left out
    // and one at 0.7 is listed.
    if (!(x < x0 || x > x1)) continue;
    if (xMarker == current)
      outside.push_front(xMarker);
    else
      outside.push_back(xMarker);
  }
  return outside;
}

// Turns the placeholder item into a popup of the x-markers outside the window. With none outside,
// the item stays as it was, and its update handler greys it.
void BaseCartesianPlotView::BuildXMarkerSubmenu(CMenu* submenu) {
  const int replaceMenuPos = FindMenuPosWithID(submenu, kCmdBringXMarkerIntoView);
  if (!KX_ASSERT(replaceMenuPos != -1)) return;
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc());
  ICartesianCurveGroup* group = mediator ? mediator->GetScrollCurveGroup() : nullptr;
  if (!group) return;
  const std::list<const CartesianXMarkerDataSource*> outside = GetXMarkersOutOfView();
  if (outside.empty()) return;
  KX_ASSERT(outside.size() <= kMaxListed && "At most 20 x-markers are listed");
  const CartesianXMarkerDataSource* current =
      GetPlotDoc().GetDataModel().GetXMarkerMgr().GetCurrentXMarkerDataSource();
  CMenu popup;
  popup.CreatePopupMenu();
  unsigned index = 0;
  for (const CartesianXMarkerDataSource* xMarker : outside) {
    if (index == kMaxListed) break;
    AString x;
    group->FormatAxisValue(x, AXIS_X, xMarker->GetXValue(), true);
    AString text = xMarker->GetName();
    if (xMarker == current) text += L" [Current] ";
    text += L" @ ";
    text += x;
    // The ID encodes the position in the list: the third entry gets kCmdMoveXMarkerFirst + 2, and
    // OnMoveXMarker subtracts the base again.
    popup.AppendMenu(MF_STRING, kCmdMoveXMarkerFirst + index, text.ToUtf8().c_str());
    ++index;
  }
  CString title;
  // Read before the item is modified, so that the popup keeps the placeholder's caption.
  submenu->GetMenuString(static_cast<UINT>(replaceMenuPos), title, MF_BYPOSITION);
  // Detach hands the menu handle over to the submenu; otherwise the local CMenu would destroy the
  // popup on leaving this method.
  submenu->ModifyMenu(static_cast<UINT>(replaceMenuPos), MF_BYPOSITION | MF_POPUP,
                      reinterpret_cast<UINT_PTR>(popup.Detach()), title.GetString());
}

void BaseCartesianPlotView::OnAddXMarker() {
  IPlotDoc& doc = GetPlotDoc();
  if (!doc.GetPlotOwner()) return;
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(doc);
  if (!mediator) return;
  ICartesianCurveGroup* pGrp = mediator->GetScrollCurveGroup();
  if (!KX_ASSERT(pGrp)) return;
  // Only x0 is used below: in a window from 0.25 to 0.75 the new x-marker lands on the X value at
  // 0.25.
  float x0 = 0, x1 = 1;
  if (!GetVisibleXWindow(*pGrp, *this, x0, x1)) return;
  AString error;
  doc.GetDataModel().GetXMarkerMgrForEdit().AddCartesianXMarker(error,
                                                                pGrp->NormalizedToSI(AXIS_X, x0));
}

void BaseCartesianPlotView::OnUpdateAddXMarker(CCmdUI* cmdUI) {
  int limit = 0;
  if (!GetXMarkerLimit(limit)) {
    cmdUI->Enable(TRUE);
    return;
  }
  IXMarkerMgr::XMarkerList all;
  GetPlotDoc().GetDataModel().GetXMarkerMgr().GetAllXMarkers(all);
  // Counts every x-marker of the plot, whether or not it lies in the visible window.
  cmdUI->Enable(static_cast<int>(all.size()) < limit);
}

// The bare placeholder does nothing by itself, so it is greyed wherever it has not become a popup.
void BaseCartesianPlotView::OnUpdateBringXMarkerIntoView(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }

// Moves the chosen x-marker to the middle of the visible window; the window itself does not
// scroll.
void BaseCartesianPlotView::OnMoveXMarker(UINT id) {
  if (id < kCmdMoveXMarkerFirst) KX_FAIL("nID >= ID_MOVEXMARKER_MOVEMARKER1");
  if (id > kCmdMoveXMarkerLast) KX_FAIL("nID <= ID_MOVEXMARKER_MOVEMARKER20");
  const std::list<const CartesianXMarkerDataSource*> outside = GetXMarkersOutOfView();
  // The subtraction is unsigned and wraps to a huge number for an ID below the range, so the check
  // below tests the ID as well as the index. The index can also be too large if the list has
  // shrunk since the menu was built.
  const unsigned index = id - kCmdMoveXMarkerFirst;
  if (id < kCmdMoveXMarkerFirst || index >= outside.size()) {
    KX_ASSERT(!"OOV Marker index out of range!!!");
    return;
  }
  // The edit command takes the x-marker by name, not by its data source.
  const AString name = (*std::next(outside.begin(), index))->GetName();
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc());
  ICartesianCurveGroup* group = mediator ? mediator->GetScrollCurveGroup() : nullptr;
  float x0 = 0, x1 = 1;
  if (!group || !GetVisibleXWindow(*group, *this, x0, x1)) return;
  AString error;
  // The middle is taken in normalised units and converted afterwards: a window from 0.2 to 0.6
  // gives 0.4, which then becomes an X value on the axis.
  const VelmarCommandError errStatus =
      GetPlotDoc().GetDataModel().GetXMarkerMgrForEdit().EditCartesianXMarker(
          error, name, group->NormalizedToSI(AXIS_X, (x0 + x1) / 2.0));
  if (errStatus != velmar_cmd::kSuccess) KX_FAIL("errStatus == kNormalExecution");
}

// Move items are made only for x-markers found outside the window, so each one listed can be
// chosen.
void BaseCartesianPlotView::OnUpdateMoveXMarker(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }
