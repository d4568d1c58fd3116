/*
 * Builds the menu of commands offered for hot keys by merging several menu resources into the
 * first popup of a base menu. Only the edit and plot kinds are accepted. Item texts get a prefix
 * naming their origin, since an appended item no longer stands under its own menu's heading.
 */
#include "plot/PlotHotkeyUtil.h"

#include <initializer_list>

#include "engine/PlotMenuCommandIds.h"
#include "kxface/menu/MenuFunctions.h"
#include "mfc/app/ModuleState.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotView.h"

namespace {

constexpr int kEditCommands = 1;
constexpr int kPlotCommands = 5;
constexpr unsigned kAllMarkerGroups = 15;

// Appends the items of a menu resource to the end of the base popup, the named commands
// prefixed first.
void AppendMenu(CMenu& base, UINT resource, std::initializer_list<UINT> prefixed,
                const wchar_t* prefix) {
  CMenu source;
  if (!source.LoadMenu(resource)) return;
  // The texts are changed in the temporary source menu before the items are copied, so items
  // already in the base popup keep theirs.
  for (const UINT id : prefixed) kxface::ModifyMenuText(&source, id, AString(prefix));
  int pos = base.GetMenuItemCount();
  InsertMenuItemsIntoBaseMenu(&base, &source, pos, true);
}

}  // namespace

bool PlotHotkeyUtil::GetMenuForHotKey(MenuType type, CMenu& menu) {
  const int kind = static_cast<int>(type);
  if (kind != kEditCommands && kind != kPlotCommands) return false;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!menu.LoadMenu(kind == kEditCommands ? plotmenu::kEdit : plotmenu::kPlotMain)) return false;
  CMenu* base = menu.GetSubMenu(0);
  // A base menu without a first popup still counts as success and is returned as loaded, with
  // nothing appended.
  if (!base) return true;
  if (kind == kEditCommands) {
    AppendMenu(*base, plotmenu::kDataTable, {45599, 45601}, L"DataTable ");
    AppendMenu(*base, plotmenu::kCopy, {}, L"");
    return true;
  }
  // The marker items are inserted before the loop, which goes by position and so prefixes both the
  // new items and those the popup already had.
  if (CMenu* marker = FindMenuContainingID(base, plotmenu::kMarkerPlaceHolder)) {
    BasePlotView::InsertMarkerMenu(marker, kAllMarkerGroups);
    for (int pos = 0; pos < marker->GetMenuItemCount(); ++pos)
      kxface::ModifyMenuTextByPos(marker, pos, AString(L"Marker "));
  }
  AppendMenu(*base, plotmenu::kEndMarker, {plotcmd::kEndMarkerMode}, L"Marker ");
  AppendMenu(*base, plotmenu::kTraceCharacteristics, {45512, 45513}, L"Trace Characteristics ");
  AppendMenu(*base, plotmenu::kDataTableColumn, {45603}, L"DataTable Column ");
  return true;
}
