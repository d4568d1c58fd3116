/*
 * Offers the X window fit, the best vertical fit and the x-marker limit of a Cartesian view, and
 * builds the matching context-menu entries. Each command has an update handler that asks whether
 * it can act, and both go through the document's curve container, which is used only if it proves
 * to be a Cartesian mediator. The X fit works on the mediator's scroll group and moves this view's
 * camera, while the vertical fit is left to the mediator. Menu building first runs the base view's
 * update, then inserts this module's items around an item found by its ID.
 */
#include "plot/BaseCartesianPlotView.h"

#include <vector>

#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianViewWindowPolicy.h"
#include "kxcore/diag/Assert.h"
#include "kxface/menu/MenuFunctions.h"
#include "mfc/app/ModuleState.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/menu/CMenu.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeStore.h"
#include "plot/PlotType.h"

namespace {

// The plot's curve mediator when it is a Cartesian one.
BaseCartesianCurveMediator* CartesianMediatorOf(IPlotDoc& doc) {
  // Null when the document has no curve manager or its container is of another kind; callers treat
  // both alike and do nothing.
  ICurveManager* curves = doc.GetCurveManagerForEdit();
  return curves ? dynamic_cast<BaseCartesianCurveMediator*>(curves->GetCurveContainerForEdit())
                : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(BaseCartesianPlotView, BasePlotView)

void BaseCartesianPlotView::InsertModuleMenu(CMenu* target, UINT menuID, int& pos) {
  // The menu is only a source of items and is destroyed after the insertion. If it cannot be
  // loaded, target and pos stay as they were.
  CMenu loaded;
  if (!loaded.LoadMenu(menuID)) {
    KX_FAIL("The view's menus are module resources");
    return;
  }
  InsertMenuItemsIntoBaseMenu(target, &loaded, pos, true);
  loaded.DestroyMenu();
}

// kCmdBringXMarkerIntoView has an update handler but no command handler here: its item is a
// placeholder that BuildXMarkerSubmenu replaces with a popup. The move commands share one handler,
// which derives the list index from the command ID.
BEGIN_MESSAGE_MAP(BaseCartesianPlotView, BasePlotView)
ON_COMMAND(BaseCartesianPlotView::kCmdFitXWindow, OnFitXWindow)
ON_UPDATE_COMMAND_UI(BaseCartesianPlotView::kCmdFitXWindow, OnUpdateFitXWindow)
ON_COMMAND(BaseCartesianPlotView::kCmdBestVerticalFit, OnBestVerticalFit)
ON_UPDATE_COMMAND_UI(BaseCartesianPlotView::kCmdBestVerticalFit, OnUpdateBestVerticalFit)
ON_COMMAND(BaseCartesianPlotView::kCmdAddXMarker, OnAddXMarker)
ON_UPDATE_COMMAND_UI(BaseCartesianPlotView::kCmdAddXMarker, OnUpdateAddXMarker)
ON_UPDATE_COMMAND_UI(BaseCartesianPlotView::kCmdBringXMarkerIntoView, OnUpdateBringXMarkerIntoView)
ON_COMMAND_RANGE(BaseCartesianPlotView::kCmdMoveXMarkerFirst,
                 BaseCartesianPlotView::kCmdMoveXMarkerLast, OnMoveXMarker)
ON_UPDATE_COMMAND_UI_RANGE(BaseCartesianPlotView::kCmdMoveXMarkerFirst,
                           BaseCartesianPlotView::kCmdMoveXMarkerLast, OnUpdateMoveXMarker)
END_MESSAGE_MAP()

BaseCartesianPlotView::BaseCartesianPlotView(IPlotDoc& doc) : BasePlotView(doc) {}

BaseCartesianPlotView::~BaseCartesianPlotView() = default;

void BaseCartesianPlotView::ReadViewInfo(const io::CBlock* block) {
  BasePlotView::ReadViewInfo(block);
  // The x-markers' tag places are laid out anew once drawn. A saved one under an id no x-marker's
  // drawing may have was damaged, and is said as it goes.
  const IPlotDisplayDataManager& model = GetPlotDoc().GetDataModel();
  if (PlotAttributeStore* store =
          GetPlotDoc().GetAttributeManager().FindViewAttribStore(GetViewID()))
    store->RemoveAllAttribsOfType(typeid(CartesianXMarkerLayoutAttribute),
                                  [&model](long id) { return model.MayBeXMarkerDrawingID(id); });
}

bool BaseCartesianPlotView::CanFitXWindow() {
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc());
  ICartesianCurveGroup* group = mediator ? mediator->GetScrollCurveGroup() : nullptr;
  const LineAxisRenderAttribute* xAxis = group ? group->GetAxisAttribute(AXIS_X) : nullptr;
  // Covers a missing mediator and a missing group too, so the group can be dereferenced below.
  if (!xAxis) return false;
  return CartesianViewWindowPolicy::IsViewWindowApplicable(*xAxis, AXIS_X, *group) &&
         xAxis->GetViewWindowMode() != 0;
}

// One Y axis in any Cartesian group is enough, provided it shows curves and its attribute reports
// scale 0.
bool BaseCartesianPlotView::CanBestVerticalFit() {
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc());
  if (!mediator) return false;
  std::vector<ICurveGroup*> groups;
  mediator->GetMediatorBase().GetAllCurveGroups(groups);
  for (ICurveGroup* candidate : groups) {
    const auto* group = dynamic_cast<const CartesianCurveGroup*>(candidate);
    // The mediator may hold groups of other kinds, which have no Y axes to ask about.
    if (!group) continue;
    for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
      const auto type = static_cast<CartesianAxisType>(axis);
      const CartesianAxisDetails* details = group->GetAxisDetails(type);
      const LineAxisRenderAttribute* attribute = group->GetAxisAttribute(type);
      if (details && !details->m_curvesShown.empty() && attribute && attribute->GetAxisScale() == 0)
        return true;
    }
  }
  return false;
}

// True means that a limit applies. With 2, adding is enabled at none or one x-marker and disabled
// at two.
bool BaseCartesianPlotView::GetXMarkerLimit(int& limit) {
  limit = 2;
  return true;
}

void BaseCartesianPlotView::FitXInView() {
  BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc());
  ICartesianCurveGroup* group = mediator ? mediator->GetScrollCurveGroup() : nullptr;
  IPlotSubViewRenderController* controller =
      group ? group->GetSubViewRenderController(*this) : nullptr;
  // Null also when the mediator or the group is missing, so the code below may use the group
  // freely.
  if (!controller) return;
  float x0 = 0, x1 = 1;
  if (!CartesianViewWindowPolicy::ComputeViewWindow(x0, x1, *group, *this,
                                                    group->GetAxisDetails(AXIS_X)))
    return;
  // The window sets the X range only; y is fitted to what the window shows.
  SetSubViewCameraSettings(x0, x1, 0, 1, 0, 1, controller, true, true, 0, true, false, false);
}

void BaseCartesianPlotView::DoUpdatePlotContextMenu(CMenu* menu) {
  BasePlotView::DoUpdatePlotContextMenu(menu);
  // Switches to this module's resources for the rest of the method, because InsertModuleMenu loads
  // its menus from them. The base call above still runs under the caller's state.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!menu) return;
  if (CMenu* anchor = FindMenuContainingID(menu, kHostAnchorItem)) InsertFitMenus(anchor);
  if (CMenu* cursor = FindMenuContainingID(menu, kCmdAddXMarker)) BuildXMarkerSubmenu(cursor);
}

void BaseCartesianPlotView::InsertFitMenus(CMenu* anchor) {
  int pos = FindMenuPosWithID(anchor, kHostAnchorItem);
  InsertModuleMenu(anchor, kMenuFitWindow, pos);
  const IDisplayTypeManager* manager = GetPlotDoc().GetDisplayTypeManager();
  // Without a display type manager the plot counts as having no type and takes the silent branch
  // below.
  const long plotType = manager ? manager->GetPlotType() : long{kPTNoPlotType};
  switch (plotType) {
    case kPTCartesianPlot: {
      // Looked up again because the insertion above may have shifted the host's item; one further
      // puts the new items right after it.
      int after = FindMenuPosWithID(anchor, kHostAnchorItem) + 1;
      InsertModuleMenu(anchor, kMenuBestVisual, after);
      break;
    }
    // These kinds get the fit-window items only. A new plot type must be added to one of the
    // cases, or the default reports it.
    case kPTPolarPlot:
    case kPTRadiationPatternPlot:
    case kPTSmithChartPlot:
    case kEyeDiagramPlot:
    case kPTConstellationPlot:
    case kPTCartesianContourPlot:
    case kPTSmithContourPlot:
    case kPTBodePlot:
    case kPTStackedPlot:
    case kPTViewlessPlot:
    case kPTNyquistPlot:
    case kPTDigitalPlot:
    case kPTPMFEyeDiagramPlot:
    case kPTNoPlotType:
      break;
    default:
      KX_FAIL("A Cartesian view's plot type has its context-menu case");
      break;
  }
  // Runs last, once every insertion that can leave separators is done.
  CleanupSeparators(anchor);
}

void BaseCartesianPlotView::OnFitXWindow() { FitXInView(); }

void BaseCartesianPlotView::OnUpdateFitXWindow(CCmdUI* cmdUI) { cmdUI->Enable(CanFitXWindow()); }

void BaseCartesianPlotView::OnBestVerticalFit() {
  if (BaseCartesianCurveMediator* mediator = CartesianMediatorOf(GetPlotDoc()))
    mediator->ApplyBestVerticalFit(GetViewID());
  Invalidate(TRUE);
}

void BaseCartesianPlotView::OnUpdateBestVerticalFit(CCmdUI* cmdUI) {
  cmdUI->Enable(CanBestVerticalFit());
}
