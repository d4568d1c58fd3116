/*
 * Maps a cursor kind to a Windows cursor and makes it current. SetCursorForType gets the handle
 * from CursorOf, which loads a system cursor, loads one of the module's own, or takes a coloured
 * one from a cache keyed by colour.
 */
#include "plot/CursorManager.h"

#include <map>

#include "kxcore/diag/Assert.h"
#include "mfc/app/ModuleState.h"
#include "plot/CursorUtil.h"
#include "plot/PlotRenderAttribute.h"
#include "win32/WinInput.h"
#include "win32/WinResource.h"

namespace {

// Coloured cursors by colour; they live as long as the process.
std::map<COLORREF, HCURSOR>& ColorCursors() {
  static std::map<COLORREF, HCURSOR> g_colorCursorMap;
  return g_colorCursorMap;
}

HCURSOR ColoredCursor(COLORREF color) {
  auto& cursors = ColorCursors();
  const auto it = cursors.find(color);
  if (it != cursors.end()) return it->second;
  HCURSOR cursor = CursorUtil::CreateColoredCursor(color);
  // A failed creation is not stored, so the next request for that colour tries again.
  if (cursor) cursors.emplace(color, cursor);
  return cursor;
}

HCURSOR ModuleCursor(int id) {
  // Must precede AfxGetResourceHandle, which would otherwise name the resources of the calling
  // module.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Not yet: the module's marker cursors are not among its resources («pointing and hover»); until
  // they are, these kinds show the arrow.
  HCURSOR cursor = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
  return cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
}

}  // namespace

CursorManager& CursorManager::Instance() {
  static CursorManager manager;
  return manager;
}

CursorManager::CursorManager() = default;

HCURSOR CursorManager::CursorOf(int kind) {
  switch (kind) {
    case 1:
      return LoadCursor(nullptr, IDC_CROSS);
    case 2:
      // The highlight colour is read on each call and serves as the cache key, so a repeated
      // colour reuses its cursor.
      return ColoredCursor(PlotRenderAttribute().GetHighlightColor());
    case 3:
      // Kind 3 looks like kind 2 as long as no curve-hit cursor is held.
      return m_hCurveHitCursor ? m_hCurveHitCursor : CursorOf(2);
    case 5:
      return ModuleCursor(45412);
    case 6:
      return ModuleCursor(45414);
    case 7:
      return ModuleCursor(45413);
    case 8:
      return LoadCursor(nullptr, IDC_SIZEALL);
    case 9:
      return LoadCursor(nullptr, IDC_SIZENS);
    case 10:
      return LoadCursor(nullptr, IDC_SIZEWE);
    case 11:
      return LoadCursor(nullptr, IDC_SIZENWSE);
    case 12:
      return LoadCursor(nullptr, IDC_SIZENESW);
    // Kind 4 lands here, as does every number without a case, such as 0.
    default:
      return LoadCursor(nullptr, IDC_ARROW);
  }
}

HCURSOR CursorManager::SetCursorForType(int kind, const IPlotDoc*) {
  HCURSOR previous = SetCursor(CursorOf(kind));
  ShowCursor(TRUE);
  return previous;
}
