/*
 * Passes the document's add, remove, show and hide requests on to the drawing and colour key lists
 * kept by CView3D, and carries out the commands of the context menu. The single-drawing forms wrap
 * their argument in a list, so the base class does the work and reports the change. Menu choices
 * come back through the message map: the command id of a drag mode is handed on unchanged as the
 * mode, and fitting goes to the view's render controller if it has one. Copying draws the view
 * again into off-screen devices rather than reading the window.
 */
#include "kxscene/view/BasicDocBased3DView.h"

#include <cstdio>
#include <string>

#include "kxscene/app/KxsceneResources.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/device/CGDI3DDevice.h"
#include "kxscene/device/TempFile.h"
#include "kxscene/drawing/INamedDrawing3D.h"
#include "kxscene/view/IViewRenderController.h"
#include "kxscene/view/View3DCommands.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/gdi/CDC.h"
#include "mfc/menu/CMenu.h"
#include "win32/WinClipboard.h"
#include "win32/WinMenu.h"

IMPLEMENT_DYNAMIC(BasicDocBased3DView, CView3D)

BEGIN_MESSAGE_MAP(BasicDocBased3DView, CView3D)
ON_WM_CONTEXTMENU()
ON_COMMAND(view3d::kCmdCopyToClipboard, OnCopyToClipboard)
ON_COMMAND_RANGE(view3d::kCmdDragSelect, view3d::kCmdDragPan, OnDragMode)
ON_COMMAND(view3d::kCmdFitAll, OnFitAll)
END_MESSAGE_MAP()

BasicDocBased3DView::BasicDocBased3DView() = default;
BasicDocBased3DView::~BasicDocBased3DView() = default;

// Only null gives false. A drawing the view already holds is skipped by AddDrawings, and the
// result is still true.
bool BasicDocBased3DView::AddDrawObject(const IDrawing3D* drawing, bool refresh) {
  if (!drawing) return false;
  return AddDrawings({drawing}, refresh);
}

bool BasicDocBased3DView::AddDrawObject(const std::list<const IDrawing3D*>& drawings,
                                        bool refresh) {
  return AddDrawings(drawings, refresh);
}

bool BasicDocBased3DView::RemoveDrawObject(const IDrawing3D* drawing, bool refresh) {
  if (!drawing) return false;
  return RemoveDrawings({drawing}, refresh);
}

bool BasicDocBased3DView::RemoveAllDrawObjects(bool refresh) { return RemoveAllDrawings(refresh); }

// Takes the old drawing out without a repaint, so that a swap asks for one repaint at most. The
// new drawing goes to the end of the list, not to the old one's place, until the list is sorted.
// Equal pointers, two nulls included, change nothing and request no repaint.
bool BasicDocBased3DView::ReplaceDrawObject(const IDrawing3D* oldDrawing,
                                            const IDrawing3D* newDrawing, bool refresh) {
  if (oldDrawing == newDrawing) return true;
  if (oldDrawing) RemoveDrawings({oldDrawing}, false);
  if (newDrawing) return AddDrawings({newDrawing}, refresh);
  if (refresh) Repaint();
  return true;
}

bool BasicDocBased3DView::AddColorKey(IColorKey* key) { return AddColorKeyToView(key); }

bool BasicDocBased3DView::RemoveColorKey(IColorKey* key) { return RemoveColorKeyFromView(key); }

void* BasicDocBased3DView::GetInterface(const std::type_info&) { return nullptr; }

// DrawPass skips a drawing whose controller returns null here, so a drawing that names this view
// as its sub-view is drawn only if a derived class supplies a context.
IVelContext* BasicDocBased3DView::SetupDrawFun(IDraw3DDevice*) { return nullptr; }

void BasicDocBased3DView::GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1,
                                                  float& z0, float& z1) const {
  GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
}

void BasicDocBased3DView::GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1,
                                                   float& z0, float& z1) const {
  x0 = y0 = z0 = 0.0f;
  x1 = y1 = z1 = 1.0f;
}

bool BasicDocBased3DView::GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const {
  long w = 0, h = 0;
  if (!device || !device->GetDeviceSize(w, h)) return false;
  // Rows count from the bottom, so top is the larger value: an 800 by 600 device gives left 0, top
  // 600, right 800, bottom 0. SubViewViewport puts the sides in order before they are used.
  out = CRect(0, static_cast<int>(h), static_cast<int>(w), 0);
  return true;
}

void BasicDocBased3DView::GetVisibleDrawingList(std::list<const IDrawing3D*>& out) const {
  GetVisibleDrawings(out);
}

namespace {
std::list<const IDrawing3D*> AsList(const std::vector<INamedDrawing3D*>& drawings) {
  std::list<const IDrawing3D*> out;
  for (INamedDrawing3D* d : drawings)
    if (d) out.push_back(d);
  return out;
}
}  // namespace

void BasicDocBased3DView::HideDrawing(const std::vector<INamedDrawing3D*>& drawings) {
  SetDrawingsShown(AsList(drawings), false, true);
}

void BasicDocBased3DView::ShowDrawing(const std::vector<INamedDrawing3D*>& drawings) {
  SetDrawingsShown(AsList(drawings), true, true);
}

// Invalidate only marks the window. UpdateWindow then has it painted before this returns, whereas
// Repaint leaves the painting for later.
void BasicDocBased3DView::RefreshView() {
  if (!GetSafeHwnd()) return;
  Invalidate(FALSE);
  UpdateWindow();
}

void BasicDocBased3DView::OnContextMenu(CWnd*, CPoint screenPoint) {
  // The library's view menu, then its copy command.
  KxsceneResources::Install();
  // The popup below belongs to this menu, so it has to live until TrackPopupMenu has returned.
  CMenu bar;
  if (!bar.LoadMenu(KxsceneResources::kMenuDragModes)) return;
  CMenu* menu = bar.GetSubMenu(0);
  if (!menu) return;
  const unsigned modes = GetSupportedDragModes();
  if (!(modes & view3d::kDragZoomBit)) menu->DeleteMenu(view3d::kCmdDragZoom, MF_BYCOMMAND);
  if (!(modes & view3d::kDragPanBit)) menu->DeleteMenu(view3d::kCmdDragPan, MF_BYCOMMAND);
  menu->CheckMenuItem(GetDragMode(), MF_BYCOMMAND | MF_CHECKED);
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, view3d::kCmdCopyToClipboard, "&Copy Image");
  // Comes after the library's own items are in place, so a derived view can change those as well
  // as add its own.
  UpdateContextMenu(menu);
  menu->TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

void BasicDocBased3DView::OnDragMode(UINT commandId) { SetDragMode(commandId); }

void BasicDocBased3DView::OnFitAll() {
  if (auto* rc = dynamic_cast<IViewRenderController*>(this)) rc->FitAllSubViews();
  Repaint();
}

void BasicDocBased3DView::OnCopyToClipboard() {
  IDraw3DDevice* screen = GetScreenDevice();
  long w = 0, h = 0;
  if (!screen || !screen->GetDeviceSize(w, h)) return;
  // Both pictures are drawn from the same list, so it is put in priority order once, before either
  // of them.
  TriggerDrawingSorting(nullptr);

  // The picture: a vector device over a metafile-like DC of the view.
  std::string svg;
  {
    CDC dc;
    CGDI3DDevice device(&dc, this);
    if (device.GetDrawFun()) {
      InitializeDeviceAttributesFromScreen(&device);
      DrawBackground(&device);
      CView3D::RefreshTo(&device);
      svg = device.GetOutput();
    }
  }
  // The image: what the screen shows, without feedback drawn on it since.
  std::string png;
  {
    vgl_CairoDrawFun image(static_cast<int>(w), static_cast<int>(h));
    // The PNG is written to a path and read back as bytes, hence the temporary file. If none can
    // be made, png stays empty and the vector picture can still be copied.
    const std::string path = image.IsOk() ? kxscene_temp::MakeTempFile(".png") : std::string();
    if (!path.empty()) {
      CDrawFun3DDevice device(&image, IDraw3DDevice::kScreenDevice, w, h);
      InitializeDeviceAttributesFromScreen(&device);
      DrawBackground(&device);
      CView3D::RefreshTo(&device);
      if (image.WritePNG(path)) png = kxscene_temp::ReadFileBytes(path);
      std::remove(path.c_str());
    }
  }
  // Both pictures are finished before the clipboard is opened, so its present contents stay when
  // neither could be made.
  if (svg.empty() && png.empty()) return;
  if (!OpenClipboard(GetSafeHwnd())) return;
  EmptyClipboard();
  if (!svg.empty()) SetClipboardBytes(CF_ENHMETAFILE, svg.data(), svg.size());
  if (!png.empty()) SetClipboardBytes(RegisterClipboardFormat("PNG"), png.data(), png.size());
  CloseClipboard();
}
