/*
 * Chooses and sets the mouse cursor for the plot. A cursor kind is mapped to a handle loaded when
 * the manager is built, or to a coloured cursor made on demand and cached by colour.
 * SetCurveHitCursor stores the cursor of the curve under the mouse, which kind 3 then returns
 * until another curve replaces it. The handles and the colour cache are kept outside the manager
 * object, so ResetForTests has to clear all three together.
 */
#include "plot/CursorManager.h"

#include <map>
#include <memory>

#include "kxcore/diag/Assert.h"
#include "mfc/app/ModuleState.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/CursorUtil.h"
#include "win32/WinInput.h"
#include "win32/WinResource.h"

namespace {

// The module's marker cursors.
constexpr int kMarkerModeCursor = 45412;
constexpr int kMarkerPlacedCursor = 45413;
constexpr int kMarkerCursor = 45414;

// Coloured cursors by colour; they live as long as the process.
std::map<COLORREF, HCURSOR>& ColorCursorMap() {
  static std::map<COLORREF, HCURSOR> g_colorCursorMap;
  return g_colorCursorMap;
}

// Returns one shared handle for each colour, so callers must not destroy it. A failed creation is
// not cached: it gives null, and the next request for that colour tries again.
HCURSOR ColoredCursor(COLORREF clr) {
  auto& g_colorCursorMap = ColorCursorMap();
  const auto it = g_colorCursorMap.find(clr);
  if (it != g_colorCursorMap.end()) return it->second;
  HCURSOR cursor = CursorUtil::CreateColoredCursor(clr);
  if (!cursor) return nullptr;
  KX_ASSERT(g_colorCursorMap.find(clr) == g_colorCursorMap.end());
  g_colorCursorMap.emplace(clr, cursor);
  return cursor;
}

// The module's cursors and the system cursors, loaded once with the manager.
struct CursorHandles {
  HCURSOR markerMode = nullptr;
  HCURSOR markerPlaced = nullptr;
  HCURSOR marker = nullptr;
  HCURSOR cross = nullptr;
  HCURSOR arrow = nullptr;
  HCURSOR sizeAll = nullptr;
  HCURSOR sizeNS = nullptr;
  HCURSOR sizeWE = nullptr;
  HCURSOR sizeNWSE = nullptr;
  HCURSOR sizeNESW = nullptr;
};

CursorHandles& Handles() {
  static CursorHandles handles;
  return handles;
}

std::unique_ptr<CursorManager>& TheManager() {
  static std::unique_ptr<CursorManager> manager;
  return manager;
}

}  // namespace

CursorManager& CursorManager::Instance() {
  auto& manager = TheManager();
  // Built on first use rather than at start-up, because the constructor needs the MFC module state
  // and application object.
  if (!manager) manager.reset(new CursorManager);
  return *manager;
}

CursorManager::CursorManager() {
  // Switches MFC to this module's state until the constructor returns. It must come first:
  // AfxGetResourceHandle below would otherwise give the handle of whichever module called in, and
  // the marker cursors would be looked up there.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CWinApp* pApp = AfxGetApp();
  KX_ASSERT(pApp);
  const HINSTANCE module = AfxGetResourceHandle();
  CursorHandles& h = Handles();
  h.markerMode = LoadCursor(module, MAKEINTRESOURCE(kMarkerModeCursor));
  h.marker = LoadCursor(module, MAKEINTRESOURCE(kMarkerCursor));
  h.markerPlaced = LoadCursor(module, MAKEINTRESOURCE(kMarkerPlacedCursor));
  // A null module asks Windows for its predefined cursors. Cursors from LoadCursor are shared, so
  // they are never destroyed here.
  h.cross = LoadCursor(nullptr, IDC_CROSS);
  h.arrow = LoadCursor(nullptr, IDC_ARROW);
  h.sizeAll = LoadCursor(nullptr, IDC_SIZEALL);
  h.sizeNS = LoadCursor(nullptr, IDC_SIZENS);
  h.sizeWE = LoadCursor(nullptr, IDC_SIZEWE);
  h.sizeNWSE = LoadCursor(nullptr, IDC_SIZENWSE);
  h.sizeNESW = LoadCursor(nullptr, IDC_SIZENESW);
  m_hCurveHitCursor = nullptr;
}

HCURSOR CursorManager::CursorOf(int kind) {
  const CursorHandles& h = Handles();
  switch (kind) {
    case 1:
      return h.cross;
    case 2:
      return ColoredCursor(PlotRenderAttribute().GetHighlightColor());
    case 3:
      // Until a curve has been hit, or when its coloured cursor could not be made, the highlight
      // colour's cursor stands in.
      return m_hCurveHitCursor ? m_hCurveHitCursor : CursorOf(2);
    case 5:
      return h.markerMode;
    case 6:
      return h.marker;
    case 7:
      return h.markerPlaced;
    case 8:
      return h.sizeAll;
    case 9:
      return h.sizeNS;
    case 10:
      return h.sizeWE;
    case 11:
      return h.sizeNWSE;
    case 12:
      return h.sizeNESW;
    // Kinds without a case of their own, such as 0, 4 or 13, show the arrow.
    default:
      return h.arrow;
  }
}

HCURSOR CursorManager::SetCursorForType(int kind, const IPlotDoc*) {
  HCURSOR previous = SetCursor(CursorOf(kind));
  ShowCursor(TRUE);
  return previous;
}

HCURSOR CursorManager::SetCurveHitCursor(const IPlotDoc& doc, long curveID) {
  const CurveRenderAttribute* curve = nullptr;
  COLORREF clr = 0;
  // A curve without its own attribute leaves clr at 0, which gives a black cursor.
  if (doc.GetDocAttribServer().GetAttrib(&curve, curveID) && curve)
    clr = curve->GetLineRenderAttrib().GetColor();
  m_hCurveHitCursor = ColoredCursor(clr);
  KX_ASSERT(m_hCurveHitCursor != 0);
  // The handle is stored before this call, so kind 3 resolves to the new curve's colour at once.
  HCURSOR previous = SetCursor(CursorOf(3));
  ShowCursor(TRUE);
  return previous;
}

// Only looks in the cache: a colour not yet asked for gives null and no cursor is made.
HCURSOR CursorManager::FindColorCursor(COLORREF color) {
  const auto& map = ColorCursorMap();
  const auto it = map.find(color);
  return it == map.end() ? nullptr : it->second;
}

// The map is keyed by colour, so the reverse lookup walks it. On failure color is left as it was.
bool CursorManager::FindColorOfCursor(HCURSOR cursor, COLORREF& color) {
  for (const auto& [clr, made] : ColorCursorMap()) {
    if (made != cursor) continue;
    color = clr;
    return true;
  }
  return false;
}

int CursorManager::GetColorCursorCount() { return static_cast<int>(ColorCursorMap().size()); }

void CursorManager::ResetForTests() {
  auto& map = ColorCursorMap();
  // Only the coloured cursors are owned here, so only they are destroyed. Handles given out
  // earlier become invalid, and the manager that may still store one is dropped below.
  for (const auto& [color, cursor] : map) DestroyCursor(cursor);
  map.clear();
  TheManager().reset();
  Handles() = CursorHandles{};
}
