// The plot view's context and main menus, the copy of the plot to the clipboard as a picture,
// and the showing and hiding of drawings through the 3D view library's visibility face.
#include <algorithm>

#include "engine/BasicDrawingStats.h"
#include "engine/GdiUtil.h"
#include "engine/PlotMenuCommandIds.h"
#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/WindowTitle.h"
#include "kxface/menu/MenuFunctions.h"
#include "kxscene/device/CGDI3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/Basic3DDoc.h"
#include "mfc/app/CWinApp.h"
#include "mfc/app/ModuleState.h"
#include "mfc/gdi/CClientDC.h"
#include "mfc/gdi/CMetaFileDC.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotDrawing.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/IPlotInPlaceEditing.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"
#include "plot/IUIInteractor.h"
#include "plot/PlotType.h"
#include "probes/IRectDrawingManipulator.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"
#include "win32/WinClipboard.h"
#include "win32/WinMenu.h"

namespace {

// Menu resources of the module, and the 3D view library's view menus.
constexpr UINT kMenuPlotContext = 45100;
constexpr UINT kMenuMarker = 45158;
constexpr UINT kMenuCursor = 45159;
constexpr UINT kMenuMinMax = 45528;
constexpr UINT kMenuMinMaxOp = 45572;
constexpr UINT kMenuMarkerOp = 45559;
constexpr UINT kMenuMarkerCurveOp = 45571;
constexpr UINT kMenuClearMarker = 45562;
constexpr UINT kMenuDelete = 45541;
constexpr UINT kMenuProperty = 45533;
constexpr UINT kMenuExportLegend = 45576;
constexpr UINT kMenuViewDragModes = 4039;
constexpr UINT kMenuViewInPlaceDragModes = 4041;

// Both hooks are shared by every plot view, not held per view, and stay null until their setters
// run, so each use below tests for null first.
BasePlotView::ClipboardBackgroundReader s_backgroundReader = nullptr;
BasePlotView::TableDrawingTest s_tableDrawingTest = nullptr;

// Inserts the items of a loaded menu resource's popup into target at pos, moving pos on;
// false when the resource does not load or inserts nothing.
bool InsertResource(CMenu* target, UINT id, int& pos) {
  CMenu menu;
  if (!target || !menu.LoadMenu(id)) return false;
  return InsertMenuItemsIntoBaseMenu(target, &menu, pos, true);
}

void AppendResource(CMenu* target, UINT id) {
  if (!target) return;
  // The item count is the position just past the last item: with five items at 0 to 4, the
  // insertion starts at 5.
  int pos = target->GetMenuItemCount();
  InsertResource(target, id, pos);
}

// What the kind supports, in both plot menus: the trace-characteristics items second, and no
// accumulate item (nor the separators it leaves) where the kind cannot accumulate.
void AddKindSupportItems(const BasePlotView& view, CMenu* popup) {
  if (view.SupportsTraceCharacteristics()) {
    int pos = 1;
    InsertResource(popup, plotmenu::kTraceCharacteristics, pos);
  }
  if (!view.SupportsAccumulateMode()) {
    // The item is found by command id, not by position, so the insertion at position 1 above
    // cannot make this delete the wrong item.
    popup->DeleteMenu(plotcmd::kAccumulate, MF_BYCOMMAND);
    CleanupSeparators(popup);
  }
}

}  // namespace

// The last reader set serves all views. Setting null brings back the fixed "White" answer in
// OnCopyImage.
void BasePlotView::SetClipboardBackgroundReader(ClipboardBackgroundReader reader) {
  s_backgroundReader = reader;
}

void BasePlotView::SetTableDrawingTest(TableDrawingTest test) { s_tableDrawingTest = test; }

// Until a test has been set, no drawing counts as a table drawing.
bool BasePlotView::IsTableDrawing(const IPlotDrawing& drawing) {
  return s_tableDrawingTest != nullptr && s_tableDrawingTest(drawing);
}

// --- Menus

void BasePlotView::InsertMarkerMenu(CMenu* submenu, unsigned funcs) {
  if (!submenu) return;
  // The submenu must hold the place holder, because the last step removes the item it stands for
  // by position. Both menu builders meet this by finding the submenu through that very id.
  int pos = std::max(FindMenuPosWithID(submenu, plotmenu::kMarkerPlaceHolder), 0);
  bool any = false;
  // The insertion stands to the left of the || on purpose. The other way round, the first success
  // would short-circuit every later call and those items would be missing.
  const auto insert = [&](UINT id) { any = InsertResource(submenu, id, pos) || any; };
  if (funcs & kMarkerFuncPoint) insert(kMenuMarker);
  if (funcs & kMarkerFuncMinMax) insert(kMenuMinMax);
  if (funcs & kMarkerFuncXMarker) insert(kMenuCursor);
  // Groups go in at the running position, each later one led by a separator. For point and X
  // marker support the order is marker items, cursor items, separator, marker operations,
  // separator, clear marker.
  if (funcs & kMarkerFuncMinMax) {
    insert(plotmenu::kSeparator);
    insert(kMenuMinMaxOp);
  }
  if (funcs & (kMarkerFuncMoveAlong | kMarkerFuncXMarker)) {
    insert(plotmenu::kSeparator);
    insert(kMenuMarkerOp);
  }
  // With only move-along support nothing precedes the first separator, so the submenu would open
  // with one. The callers run CleanupSeparators after this method for such cases.
  if (funcs & kMarkerFuncMoveAlong) {
    insert(plotmenu::kSeparator);
    insert(kMenuMarkerCurveOp);
    insert(plotmenu::kSeparator);
  } else if (any) {
    // With no supported functions any stays false, so the clear-marker items stand alone without a
    // separator above them.
    insert(plotmenu::kSeparator);
  }
  insert(kMenuClearMarker);
  // The insertions pushed the place holder down to the running position.
  submenu->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION);
}

// Fills target for both InsertContextMenu and OnContextMenu. While the owner is editing in place
// the menu is just the drag modes and copy; otherwise the whole menu is put together in a local
// popup first and inserted into target in one step at the end.
void BasePlotView::BuildPlotContextMenu(CMenu* target, int position, CPoint point) {
  IPlotOwner* owner = m_doc.GetPlotOwner();
  IPlotInPlaceEditing* editing = owner ? owner->GetInPlaceEditing() : nullptr;
  if (editing && editing->IsEditingInPlace()) {
    int pos = 0;
    // The separator depends on the drag modes having gone in, so that copy is not left with a
    // separator above it and nothing before that.
    if (InsertResource(target, kMenuViewInPlaceDragModes, pos))
      InsertResource(target, plotmenu::kSeparator, pos);
    InsertResource(target, plotmenu::kCopy, pos);
    // The drag mode is itself a command id, the same value OnLButtonDown compares with the zoom
    // and pan commands, so it can name the item to check.
    target->CheckMenuItem(GetDragMode(), MF_BYCOMMAND | MF_CHECKED);
    return;
  }

  // The popup obtained from this menu belongs to it and lasts only as long as it does, so all the
  // work on the popup must be finished before this method returns.
  CMenu context;
  if (!context.LoadMenu(kMenuPlotContext)) {
    KX_FAIL("the plot context menu resource does not load");
    return;
  }
  CMenu* pPopup = context.GetSubMenu(0);
  if (!KX_ASSERT(pPopup)) return;
  AddKindSupportItems(*this, pPopup);
  if (CMenu* marker = FindMenuContainingID(pPopup, plotmenu::kMarkerPlaceHolder)) {
    InsertMarkerMenu(marker, GetSupportedMarkerFuncs(point));
    CleanupSeparators(marker);
  }
  {
    // This position is counted after AddKindSupportItems has run. Items it added at position 1
    // have already pushed the later ones down, so moving this block above that call would change
    // where the drag modes land.
    int pos = 4;
    InsertResource(pPopup, kMenuViewDragModes, pos);
  }
  // This is null when no menu holds the edit place holder. AppendResource then does nothing, and
  // the removal further down is guarded as well.
  CMenu* edit = FindMenuContainingID(pPopup, plotmenu::kEditPlaceHolder);
  if (owner) owner->AddEditMenuItems(pPopup, edit);
  AppendResource(edit, kMenuDelete);
  AppendResource(edit, kMenuProperty);
  GetUIController().AddContextMenuItems(pPopup);
  AppendResource(pPopup, plotmenu::kSeparator);
  AppendResource(pPopup, plotmenu::kCopy);
  if (SupportsLegendExport()) AppendResource(pPopup, kMenuExportLegend);
  // The kind's items come last: what it appends closes the menu.
  DoUpdatePlotContextMenu(pPopup);
  if (edit) {
    // The place holder's position is looked up only now, because the owner, the controller and the
    // kind have all had a chance to add items and move it.
    const int holder = FindMenuPosWithID(edit, plotmenu::kEditPlaceHolder);
    if (holder >= 0) edit->RemoveMenu(static_cast<UINT>(holder), MF_BYPOSITION);
  }
  // The check mark has to wait until the drag-mode items are in the popup, since it is set by
  // command id on an existing item.
  pPopup->CheckMenuItem(GetDragMode(), MF_BYCOMMAND | MF_CHECKED);
  int pos = position;
  InsertMenuItemsIntoBaseMenu(target, pPopup, pos, false);
}

bool BasePlotView::InsertContextMenu(CMenu* menu, std::vector<CCmdTarget*>& targets, int position,
                                     CPoint point) {
  // Makes this module's resources current until the method returns. The menus are loaded by
  // number, and without this the lookup could go to the host program's resources.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  BuildPlotContextMenu(menu, position, point);
  m_doc.GetDataModel().GetCmdTarget(targets);
  return true;
}

// The loaded resource stays in the caller's menu. False means that it did not load; a resource
// without a first popup asserts but still returns true.
bool BasePlotView::BuildMainMenu(CMenu& menu) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!menu.LoadMenu(plotmenu::kPlotMain)) return false;
  CMenu* pPopup = menu.GetSubMenu(0);
  if (!KX_ASSERT(pPopup)) return true;
  if (CMenu* marker = FindMenuContainingID(pPopup, plotmenu::kMarkerPlaceHolder)) {
    // No mouse position exists for the main menu, so the marker functions are asked for without a
    // point, unlike in the context menu.
    InsertMarkerMenu(marker, GetSupportedMarkerFuncs());
    CleanupSeparators(marker);
  }
  GetUIController().AddContextMenuItems(pPopup);
  DoUpdatePlotContextMenu(pPopup);
  AddKindSupportItems(*this, pPopup);
  if (SupportsLegendExport()) AppendResource(pPopup, kMenuExportLegend);
  return true;
}

void BasePlotView::OnContextMenu(CWnd*, CPoint screenPoint) {
  KX_ASSERT(m_bCacheCurveDataIsValid);
  IDraw3DDevice* device = GetSafeHwnd() ? CView3D::GetScreenDevice() : nullptr;
  if (!device) {
    KX_FAIL("a plot context menu needs the view's screen device");
    return;
  }
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CPoint client = screenPoint;
  ScreenToClient(&client);
  // The colour key gets the library's own menu. This returns before m_lastRightClick is set, so a
  // click on the key does not move the place for the next note. The library's handler is given the
  // screen point, not the client one.
  if (GetColorKeyHit(client)) {
    BasicDocBased3DView::OnContextMenu(this, screenPoint);
    return;
  }
  int x = client.x, y = client.y;
  ScreenToLogicalX(device, x);
  ScreenToLogicalY(device, y);
  // Kept in logical units for OnAddNote, which places the note here and then resets the point to
  // the origin.
  m_lastRightClick = CPoint(x, y);

  CWinApp* app = AfxGetApp();
  // The owner window receives the popup's menu messages; without a main window the view takes them
  // itself.
  CWnd* owner = app && app->m_pMainWnd ? app->m_pMainWnd : this;
  CMenu popup;
  popup.CreatePopupMenu();
  BuildPlotContextMenu(&popup, 0, client);
  popup.TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, owner);
  popup.DestroyMenu();
}

// --- Copy Image

void BasePlotView::OnCopyImage() {
  const IDisplayTypeManager* kind = m_doc.GetDisplayTypeManager();
  // The eye-diagram plot copies itself through the library.
  if (kind && kind->GetPlotType() == kEyeDiagramPlot) {
    BasicDocBased3DView::OnCopyToClipboard();
    return;
  }
  CClientDC reference(this);
  CMetaFileDC dc;
  if (!dc.CreateEnhanced(&reference, nullptr, nullptr, "Copy")) {
    KX_FAIL("the picture's device context could not be made");
    return;
  }
  {
    CGDI3DDevice device(&dc, this);
    if (device.GetDrawFun()) {
      InitializeDeviceAttributesFromScreen(&device);
      // The background is drawn only for "As Shown", compared without regard to case. Any other
      // text, including the default used when no reader is set, leaves it out.
      const AString background = s_backgroundReader ? s_backgroundReader() : AString(L"White");
      if (background.CompareNoCase(L"As Shown") == 0) DrawBackground(&device);
      VKIRenderContext context(device.GetDrawFun());
      // Without depth buffering, what is drawn later covers what was drawn earlier, so the sorting
      // has to come before the refresh.
      context.Set_ZBuffering(false);
      context.Set_AlphaBlendedTransparency(false);
      context.Set_LineDrawing(true);
      TriggerDrawingSorting(nullptr);
      // Laid out as a paint lays it out (a copy may come before the first paint), then the
      // library's drawing, not this view's: a copy carries no highlights.
      UpdateLayout(false);
      CView3D::RefreshTo(&device);
    }
    // The output is taken while the device still exists, and only if it finished successfully. The
    // block then ends the device before the context it draws on is closed.
    if (device.Finish()) dc.SetPicture(device.GetOutput());
  }
  const std::string picture = dc.CloseEnhanced();
  // The user's clipboard is emptied only for a picture that exists, and every refusal shows.
  if (picture.empty()) {
    KX_FAIL("the plot picture could not be drawn");
    return;
  }
  if (!OpenClipboard(GetSafeHwnd())) {
    KX_FAIL("the clipboard could not be opened");
    return;
  }
  EmptyClipboard();
  // A failure here does not return early, because the clipboard must still be closed; left open,
  // it would be locked to other programs.
  if (!SetClipboardBytes(CF_ENHMETAFILE, picture.data(), picture.size()))
    KX_FAIL("the picture could not be put on the clipboard");
  CloseClipboard();
}

// --- Visibility of drawings

AString BasePlotView::GetWindowTitle(const AString& baseText) {
  // With an owner, a base text of "Plot 1" and an owner title of "Top" give "Plot 1[Top]" before
  // formatting. Without one, the design name follows a colon. The instance may be null, and then
  // the formatter gets null for the project, design and editor.
  if (IPlotOwner* owner = m_doc.GetPlotOwner()) {
    const AString text = baseText + L"[" + owner->GetWindowTitleText() + L"]";
    IDesignEditorInstance* instance = owner->GetDesignEditorInstance();
    return GetFormattedWindowTitle(text, instance ? instance->GetProject() : nullptr,
                                   instance ? instance->GetIDesign() : nullptr,
                                   instance ? instance->GetEditor() : nullptr, this);
  }
  return baseText + L":" + m_doc.GetDataModel().GetDesignName();
}

void BasePlotView::GetCategories(AString& defaultCategory, std::vector<AString>& categories) {
  // The default is also the first category in the list. The categories are appended, so whatever
  // the caller's vector already holds stays.
  defaultCategory = GetDrawingCategoryName(kTracesCategory);
  categories.push_back(GetDrawingCategoryName(kTracesCategory));
  categories.push_back(GetDrawingCategoryName(kNotesCategory));
  categories.push_back(GetDrawingCategoryName(kLegendsCategory));
}

void BasePlotView::GetAllNamedDrawings(std::vector<INamedDrawing3D*>& out) {
  out.clear();
  // A document that is not a Basic3DDoc yields an empty list, not an error.
  if (auto* doc = dynamic_cast<Basic3DDoc*>(&m_doc)) doc->GetAllDrawings(out);
}

void BasePlotView::CollectForVisibility(const std::vector<INamedDrawing3D*>& drawings, bool showing,
                                        std::vector<INamedDrawing3D*>& all,
                                        std::list<IPlotDrawing*>& plot) {
  std::vector<INamedDrawing3D*> named;
  GetAllNamedDrawings(named);
  std::list<IPlotDrawing*> allPlot;
  for (INamedDrawing3D* d : named)
    if (auto* p = dynamic_cast<IPlotDrawing*>(d)) allPlot.push_back(p);
  for (INamedDrawing3D* d : drawings)
    if (auto* p = dynamic_cast<IPlotDrawing*>(d)) plot.push_back(p);
  std::list<IPlotDrawing*> dependents;
  // Dependents are worked out from the requested plot drawings alone, before being added to them.
  // For a trace A, a non-plot drawing B and a dependent L, all becomes A, B, L and plot becomes A,
  // L. The caller's plot list must start empty, since it is appended to while all is overwritten.
  GetDependentDrawings(dependents, plot, allPlot, showing);
  all = drawings;
  for (IPlotDrawing* d : dependents) {
    all.push_back(d);
    plot.push_back(d);
  }
  // The layout manager hears of the full set, dependents included, before the library shows or
  // hides anything.
  DoGetLayoutManager().OnDrawingsChanged(plot);
}

// Must run before the library hides the drawings, because a legend no longer visible in the view
// is skipped.
void BasePlotView::AnimateHiddenLegends(const std::list<IPlotDrawing*>& hidden) {
  BasicDrawingStats stats;
  stats.CollectStats({hidden.begin(), hidden.end()});
  for (const IPlotDrawing* legend :
       {stats.m_pDeltaMarkerLegend, stats.m_pMarkerLegend, stats.m_pLegend}) {
    if (!legend) continue;
    CScreen3DDevice* device = GetSafeHwnd() ? GetScreen3DDevice() : nullptr;
    CDC* pDc = device ? device->GetDC() : nullptr;
    // Without a device context no legend can be animated, so this ends the whole method, whereas
    // the tests below skip a single legend.
    if (!KX_ASSERT(pDc)) return;
    // The legend's rectangle on the screen (it is a rectangle drawing: logical units, top-down)
    // shrinks to its centre. A legend the view gave no place has none and just disappears.
    auto* rectangle = dynamic_cast<IRectDrawingManipulator*>(const_cast<IPlotDrawing*>(legend));
    if (!rectangle || !IsDrawingVisibleInView(legend)) continue;
    RECT logical{};
    RectPositionConstraints position;
    RectSizeConstraints size;
    rectangle->GetRect(logical, position, size, device, this);
    CRect from(logical);
    // Tested before the conversion, while the rectangle is still top-down: a flipped rectangle
    // would count as empty too. Normalizing afterwards puts the sides back in order for the
    // animation.
    if (from.IsRectEmpty()) continue;
    LogicalToScreenRect(device, from);
    from.NormalizeRect();
    const CPoint centre = from.CenterPoint();
    // The target is one pixel in size: a legend from (100, 50) to (300, 150) shrinks to (200,
    // 100)-(201, 101).
    AnimateZoomRect(pDc, from, CRect(centre.x, centre.y, centre.x + 1, centre.y + 1));
  }
}

void BasePlotView::HideDrawings(const std::vector<INamedDrawing3D*>& drawings) {
  ISelectionManager& selection = m_doc.GetSelectionManager();
  std::list<const IPlotDrawing*> selected;
  // With a selection present, the traces are deselected before the change and selected again from
  // the selected curve drawings after it. This happens even for an empty list.
  const bool bracket = selection.GetCurrentSelection(selected) > 0;
  if (bracket) m_doc.DeselectTraces();
  if (!drawings.empty()) {
    std::vector<INamedDrawing3D*> all;
    std::list<IPlotDrawing*> plot;
    CollectForVisibility(drawings, false, all, plot);
    AnimateHiddenLegends(plot);
    BasicDocBased3DView::HideDrawing(all);
    // Rebuilt only after the library has hidden the drawings, so that the lists reflect what is
    // still visible. Only then is the curve cache marked valid, which OnContextMenu asserts.
    RebuildProviderLists(VisiblePlotDrawings());
    m_bCacheCurveDataIsValid = true;
  }
  if (bracket) m_doc.SelectTracesOfSelectedCurveDrawings();
}

void BasePlotView::HideDrawing(INamedDrawing3D* drawing) {
  if (drawing) HideDrawings({drawing});
}

void BasePlotView::ShowDrawings(const std::vector<INamedDrawing3D*>& drawings) {
  if (drawings.empty()) return;
  std::vector<INamedDrawing3D*> all;
  std::list<IPlotDrawing*> plot;
  // Follows the same order as hiding, with the dependents chosen for showing, but with no
  // animation and no change to the selection.
  CollectForVisibility(drawings, true, all, plot);
  BasicDocBased3DView::ShowDrawing(all);
  RebuildProviderLists(VisiblePlotDrawings());
  m_bCacheCurveDataIsValid = true;
}

void BasePlotView::ShowDrawing(INamedDrawing3D* drawing) {
  if (drawing) ShowDrawings({drawing});
}
