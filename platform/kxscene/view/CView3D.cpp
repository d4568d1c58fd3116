/*
 * Keeps a view's drawings and colour keys, paints them in passes, and turns mouse and key input
 * into clicks, zooms and pans. The same path, RefreshTo and then Refresh2D, serves the screen, the
 * printer and other devices, with each caller clearing the background first. Input runs through
 * one state, Normal, KeyPressed or Dragging, and a drag keeps its data in m_drag until EndDrag
 * clears it. Cameras are not held here: the view asks the sub-view's controller for the current
 * one and sets a new one through IViewRenderController, which a derived view must implement for
 * drags to start.
 */
#include "kxscene/view/CView3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kxscene/camera/Matrix4.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/device/CGDI3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/ColorKeyPainter.h"
#include "kxscene/drawing/IColorKey.h"
#include "kxscene/drawing/IDrawing3D.h"
#include "kxscene/render/RubberBand.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "kxscene/view/IVelContext.h"
#include "kxscene/view/IViewRenderController.h"
#include "kxscene/view/View3DCommands.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "mfc/gdi/CPrintInfo.h"

IMPLEMENT_DYNAMIC(CView3D, CView)

BEGIN_MESSAGE_MAP(CView3D, CView)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {
// Colour keys: a column down the right edge of the view.
constexpr long kKeyWidth = 110;
constexpr long kKeyMargin = 10;
constexpr long kKeyMaxHeight = 300;
// A zoom band with a side of at most this many pixels zooms nothing along that side.
constexpr int kMinZoomPixels = 3;
constexpr UINT kEscape = 27;

// Tells whether one of the drawings lies in the given sub-view. Callers end a drag on a match even
// if other drawings still use that sub-view.
bool UsesSubView(const std::list<const IDrawing3D*>& drawings, ISubViewRenderController* svrc,
                 IView3DContext* context) {
  for (const IDrawing3D* d : drawings)
    if (d && d->GetSubViewController(context) == svrc) return true;
  return false;
}
}  // namespace

// The select mode starts no drag in OnLButtonDown, so a new view answers only colour key clicks
// until a zoom or pan mode is set.
CView3D::CView3D() : m_context(this), m_dragMode(view3d::kCmdDragSelect) {}

CView3D::~CView3D() = default;

// Null when the view has no document, or one that is not a Basic3DDoc.
Basic3DDoc* CView3D::GetDocument3D() const { return dynamic_cast<Basic3DDoc*>(m_pDocument); }

int CView3D::GetVisibleDrawings(std::list<const IDrawing3D*>& out) const {
  out.clear();
  for (const IDrawing3D* d : m_drawings)
    if (!m_hidden.count(d)) out.push_back(d);
  return static_cast<int>(out.size());
}

int CView3D::GetAllDrawings(std::list<const IDrawing3D*>& out) const {
  out = m_drawings;
  return static_cast<int>(out.size());
}

bool CView3D::IsDrawingShown(const IDrawing3D* drawing) const {
  return drawing && !m_hidden.count(drawing) &&
         std::find(m_drawings.begin(), m_drawings.end(), drawing) != m_drawings.end();
}

// Nulls and drawings already held, duplicates within the argument included, are skipped and not
// reported. New ones go to the end without sorting, so their priority counts only after
// TriggerDrawingSorting.
bool CView3D::AddDrawings(const std::list<const IDrawing3D*>& drawings, bool refresh) {
  std::list<const IDrawing3D*> added;
  for (const IDrawing3D* d : drawings) {
    if (!d || std::find(m_drawings.begin(), m_drawings.end(), d) != m_drawings.end()) continue;
    m_drawings.push_back(d);
    m_hidden.erase(d);
    added.push_back(d);
  }
  if (!added.empty()) OnDrawingListChanged(added, {});
  if (refresh) Repaint();
  return true;
}

bool CView3D::RemoveDrawings(const std::list<const IDrawing3D*>& drawings, bool refresh) {
  // A drag over a sub-view that goes away ends while its controller is still there.
  if (m_state == State::Dragging && UsesSubView(drawings, m_drag.svrc, GetView3DContext()))
    EndDrag(false);
  std::list<const IDrawing3D*> removed;
  for (const IDrawing3D* d : drawings) {
    auto it = std::find(m_drawings.begin(), m_drawings.end(), d);
    if (it == m_drawings.end()) continue;
    m_drawings.erase(it);
    // A hidden drawing was already reported as removed when it was hidden, so only shown ones are
    // reported now. Erasing it from m_hidden as well keeps that set within m_drawings.
    if (!m_hidden.erase(d)) removed.push_back(d);
  }
  if (!removed.empty()) OnDrawingListChanged({}, removed);
  if (refresh) Repaint();
  return true;
}

bool CView3D::RemoveAllDrawings(bool refresh) {
  // Works on a copy, because RemoveDrawings erases from m_drawings while it walks its argument.
  return RemoveDrawings(std::list<const IDrawing3D*>(m_drawings), refresh);
}

// To OnDrawingListChanged, showing looks like adding and hiding like removing, though m_drawings
// keeps the drawing and its place. Drawings the view does not hold are ignored.
bool CView3D::SetDrawingsShown(const std::list<const IDrawing3D*>& drawings, bool shown,
                               bool refresh) {
  if (!shown && m_state == State::Dragging &&
      UsesSubView(drawings, m_drag.svrc, GetView3DContext()))
    EndDrag(false);
  std::list<const IDrawing3D*> changed;
  for (const IDrawing3D* d : drawings) {
    if (std::find(m_drawings.begin(), m_drawings.end(), d) == m_drawings.end()) continue;
    // Both set operations tell whether the set changed, so a drawing already in the wanted state,
    // or listed twice, is not reported again.
    if (shown ? m_hidden.erase(d) > 0 : m_hidden.insert(d).second) changed.push_back(d);
  }
  if (!changed.empty()) {
    if (shown)
      OnDrawingListChanged(changed, {});
    else
      OnDrawingListChanged({}, changed);
  }
  if (refresh) Repaint();
  return true;
}

// Only marks the window, so several calls in a row can end in one paint. The old picture is not
// erased first, as OnDraw fills the background itself.
void CView3D::Repaint() {
  if (m_hWnd) Invalidate(FALSE);
}

void CView3D::TriggerDrawingSorting(const IDrawing3D* drawing) {
  SortDrawingList(m_drawings, drawing);
}

unsigned CView3D::GetSupportedDragModes() const {
  return view3d::kDragRotateBit | view3d::kDragSpinBit | view3d::kDragZoomBit | view3d::kDragPanBit;
}

void CView3D::SortDrawingList(std::list<const IDrawing3D*>& drawings, const IDrawing3D*) {
  // Lower priorities come first and are drawn beneath later ones in the same pass. The list sort
  // is stable, so drawings of equal priority keep the order they were added in.
  drawings.sort([](const IDrawing3D* a, const IDrawing3D* b) {
    return a->GetDrawPriority() < b->GetDrawPriority();
  });
}

void CView3D::OnDrawingListChanged(const std::list<const IDrawing3D*>&,
                                   const std::list<const IDrawing3D*>&) {}

void CView3D::UpdateContextMenu(CMenu*) {}

IView3DContext* CView3D::GetView3DContext() { return &m_context; }

void CView3D::SetLookAt(const double eye[3], const double target[3], const double up[3]) {
  std::copy(eye, eye + 3, m_eye);
  std::copy(target, target + 3, m_target);
  std::copy(up, up + 3, m_up);
}

void CView3D::GetLookAt(double eye[3], double target[3], double up[3]) const {
  std::copy(m_eye, m_eye + 3, eye);
  std::copy(m_target, m_target + 3, target);
  std::copy(m_up, m_up + 3, up);
}

// False without a window or when either side is zero, as for a minimised window. Callers that
// divide by the size depend on this check.
bool CView3D::ClientSize(long& width, long& height) const {
  width = height = 0;
  if (!m_hWnd) return false;
  RECT r{};
  GetClientRect(&r);
  width = r.right - r.left;
  height = r.bottom - r.top;
  return width > 0 && height > 0;
}

IDraw3DDevice* CView3D::GetScreenDevice() { return GetScreen3DDevice(); }

// Creates the screen device on first use and fits it to the client area on each later call. While
// there is no area it returns the last device, which may be null. The view owns the device, and a
// later call may drop it, so fetch it again rather than keep the pointer.
CScreen3DDevice* CView3D::GetScreen3DDevice() {
  long w, h;
  if (!ClientSize(w, h)) return m_pScreen.get();
  if (!m_pScreen)
    m_pScreen = std::make_unique<CScreen3DDevice>(w, h);
  else
    m_pScreen->Resize(w, h);
  // A device that cannot draw is dropped, so the next call tries to create a new one.
  if (!m_pScreen->GetDrawFun()) m_pScreen.reset();
  return m_pScreen.get();
}

void CView3D::InitializeDeviceAttributesFromScreen(IDraw3DDevice* device) {
  IDraw3DDevice* screen = GetScreenDevice();
  vgl_DrawFun* to = device ? device->GetDrawFun() : nullptr;
  vgl_DrawFun* from = screen ? screen->GetDrawFun() : nullptr;
  if (!to || !from || to == from) return;
  // Sets only the modes that differ, so the other device draws with the screen's current settings
  // without needless changes.
  for (int m = 1; m < vgl_DrawFun::kNumModes; ++m)
    if (to->Mode(m) != from->Mode(m)) to->SetMode(m, from->Mode(m));
  to->PointSize(from->CurrentPointSize());
  to->LineWidth(from->CurrentLineWidth());
}

void CView3D::DrawBackground(IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  // White stands when the view has no 3D document to ask.
  float rgb[3] = {1, 1, 1};
  if (Basic3DDoc* doc = GetDocument3D()) doc->GetPlainBakColor(rgb);
  df->Clear(rgb);
}

void CView3D::OnDraw(CDC*) {
  IDraw3DDevice* screen = GetScreenDevice();
  if (!screen) return;
  screen->MakeCurrent();
  DrawBackground(screen);
  RefreshTo(screen);
  // A zoom band in progress stays on the new picture, so that the next move erases it.
  if (m_drag.bandShown) XorBand(m_drag.last);
}

// Sets up whole-device transforms and hands over to Refresh2D. It does not clear the device, so
// the caller does that first. A device without a usable size of its own is drawn at the client
// size.
bool CView3D::RefreshTo(IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return false;
  long w = 0, h = 0;
  if (!device->GetDeviceSize(w, h) || w <= 0 || h <= 0) ClientSize(w, h);
  // The view's default transforms: device pixels, looked at from the view's eye.
  VKIViewportContext viewport(df, 0, 0, static_cast<int>(w), static_cast<int>(h));
  // The depth range runs from 0 to twice this distance, which puts the target halfway for a view
  // along z: eye at z 100 and target at 0 give a range of 0 to 200. The minimum of 1 keeps the
  // range from collapsing when both have the same z.
  const double dist = std::max(1.0, std::abs(m_eye[2] - m_target[2]));
  VKIOrthoTransformationContext ortho(df, 0, static_cast<double>(w), 0, static_cast<double>(h), 0,
                                      2 * dist);
  VKIModelViewContext modelView(df, true);
  float f[16];
  Matrix4::LookAt(m_eye, m_target, m_up).ToFloats(f);
  df->SetFloat(vgl_DrawFun::kFloatModelView, f);
  return Refresh2D(device);
}

bool CView3D::Refresh2D(IDraw3DDevice* device) {
  if (!device || !device->GetDrawFun()) return false;
  IView3DContext* context = GetView3DContext();
  // Each pass goes over all shown drawings before the next starts. Transparent parts then blend
  // over every opaque one, overlays lie above both, and the colour keys come last.
  DrawPass(device, context, IDrawing3D::kOpaquePass);
  DrawPass(device, context, IDrawing3D::kTransparentPass);
  DrawPass(device, context, IDrawing3D::kOverlayPass);
  DrawColorKeys(device);
  return true;
}

void CView3D::DrawPass(IDraw3DDevice* device, IView3DContext* context, int pass) {
  std::list<const IDrawing3D*> shown;
  GetVisibleDrawings(shown);
  for (const IDrawing3D* cd : shown) {
    // The view is given drawings as const; drawing them may update their caches.
    IDrawing3D* d = const_cast<IDrawing3D*>(cd);
    // Declared before the render context below, so it is destroyed after it: the drawing's
    // settings are undone while the sub-view's setup still stands.
    std::unique_ptr<IVelContext> sub;
    if (ISubViewRenderController* svrc = d->GetSubViewController(context)) {
      sub.reset(svrc->SetupDrawFun(device));
      if (!sub) continue;  // the sub-view cannot be drawn now
    }
    // Settings a drawing makes do not leak into the next one.
    VKIRenderContext keep(device->GetDrawFun());
    if (pass == IDrawing3D::kOverlayPass)
      d->DrawPass(device, 0, context, IDrawing3D::kOverlayPass);
    else
      d->Draw(device, context, pass == IDrawing3D::kOpaquePass);
  }
}

// Colour keys ------------------------------------------------------------------------------

bool CView3D::AddColorKeyToView(IColorKey* key) {
  // The view keeps the bare pointer and uses it when painting and on clicks, so a key must be
  // removed before it is destroyed.
  if (!key || std::find(m_colorKeys.begin(), m_colorKeys.end(), key) != m_colorKeys.end())
    return false;
  m_colorKeys.push_back(key);
  if (!key->IsShownByDefault()) m_hiddenKeys.insert(key);
  Repaint();
  return true;
}

bool CView3D::RemoveColorKeyFromView(IColorKey* key) {
  auto it = std::find(m_colorKeys.begin(), m_colorKeys.end(), key);
  if (it == m_colorKeys.end()) return false;
  m_colorKeys.erase(it);
  m_hiddenKeys.erase(key);
  // A key removed while pressed gets no click.
  if (m_pPressedKey == key) {
    m_pPressedKey = nullptr;
    m_state = State::Normal;
  }
  Repaint();
  return true;
}

void CView3D::SetColorKeyShown(IColorKey* key, bool shown) {
  // Unknown keys are ignored, so m_hiddenKeys holds only keys that are in the view.
  if (std::find(m_colorKeys.begin(), m_colorKeys.end(), key) == m_colorKeys.end()) return;
  if (shown)
    m_hiddenKeys.erase(key);
  else
    m_hiddenKeys.insert(key);
  Repaint();
}

bool CView3D::IsColorKeyShown(const IColorKey* key) const {
  return std::find(m_colorKeys.begin(), m_colorKeys.end(), key) != m_colorKeys.end() &&
         !m_hiddenKeys.count(key);
}

// Gives the key's place in client pixels, the one source for both drawing and hit tests. False
// means the key is hidden or unknown, or the view is too small for it.
bool CView3D::GetColorKeyRect(const IColorKey* key, RECT& out) const {
  long w, h;
  if (!ClientSize(w, h) || !IsColorKeyShown(key)) return false;
  long shownCount = 0, index = -1;
  for (const IColorKey* k : m_colorKeys) {
    if (m_hiddenKeys.count(k)) continue;
    if (k == key) index = shownCount;
    ++shownCount;
  }
  // The shown keys share the height evenly, with a margin above and below each. At height 400, two
  // keys get (400 - 10) / 2 - 10 = 185 each, at 10 to 195 and 205 to 390, while a single key would
  // get 380 and is held to 300. The count is at least 1 here, because the key itself is shown.
  const long height = std::min(kKeyMaxHeight, (h - kKeyMargin) / shownCount - kKeyMargin);
  if (height <= 0 || w <= kKeyWidth + 2 * kKeyMargin) return false;
  out.left = w - kKeyWidth - kKeyMargin;
  out.right = w - kKeyMargin;
  out.top = kKeyMargin + index * (height + kKeyMargin);
  out.bottom = out.top + height;
  return true;
}

// One key with room is enough to reserve the strip, 110 + 2 * 10 = 130 pixels. It is 0 when no key
// can be drawn.
long CView3D::GetColorKeyStripWidth() const {
  for (const IColorKey* key : m_colorKeys) {
    RECT r;
    if (GetColorKeyRect(key, r)) return kKeyWidth + 2 * kKeyMargin;
  }
  return 0;
}

IColorKey* CView3D::GetColorKeyHit(CPoint pt) const {
  for (IColorKey* key : m_colorKeys) {
    RECT r;
    if (GetColorKeyRect(key, r) && pt.x >= r.left && pt.x < r.right && pt.y >= r.top &&
        pt.y < r.bottom)
      return key;
  }
  return nullptr;
}

void CView3D::DrawColorKeys(IDraw3DDevice* device) {
  if (m_colorKeys.empty()) return;
  vgl_DrawFun* df = device->GetDrawFun();
  long w, h, dw, dh;
  if (!ClientSize(w, h)) return;
  if (!device->GetDeviceSize(dw, dh) || dw <= 0 || dh <= 0) {
    dw = w;
    dh = h;
  }
  // Keys are laid out in client pixels (y down) and drawn in device pixels (y up).
  VKIViewportContext viewport(df, 0, 0, static_cast<int>(dw), static_cast<int>(dh));
  VKIOrthoTransformationContext ortho(df, 0, static_cast<double>(dw), 0, static_cast<double>(dh),
                                      -100, 100);
  VKIModelViewContext modelView(df, true);
  const double sx = static_cast<double>(dw) / static_cast<double>(w);
  const double sy = static_cast<double>(dh) / static_cast<double>(h);
  for (IColorKey* key : m_colorKeys) {
    RECT r;
    if (!GetColorKeyRect(key, r)) continue;
    // Scales to the device and turns y over, so top becomes the larger value. With a 400 pixel
    // high client and an 800 pixel high device, a top of 10 becomes (400 - 10) * 2 = 780.
    const RECT onDevice{static_cast<long>(std::lround(r.left * sx)),
                        static_cast<long>(std::lround((h - r.top) * sy)),
                        static_cast<long>(std::lround(r.right * sx)),
                        static_cast<long>(std::lround((h - r.bottom) * sy))};
    ColorKeyPainter::Draw(*key, onDevice, device);
  }
}

// Input ------------------------------------------------------------------------------------

void CView3D::OnLButtonDown(UINT, CPoint point) {
  if (m_state != State::Normal) return;
  // Keys are tested before the drag mode, so a press on a key does not start a zoom or pan in the
  // sub-view beneath it.
  if (IColorKey* key = GetColorKeyHit(point)) {
    m_pPressedKey = key;
    m_state = State::KeyPressed;
    return;
  }
  if (m_dragMode == view3d::kCmdDragZoom || m_dragMode == view3d::kCmdDragPan) BeginDrag(point);
}

void CView3D::OnLButtonUp(UINT, CPoint point) {
  if (m_state == State::KeyPressed) {
    IColorKey* key = m_pPressedKey;
    // The press is cleared before OnClick runs, so the view is back in its normal state whatever
    // the handler does. The click counts only if the button is released over the key it went down
    // on.
    m_pPressedKey = nullptr;
    m_state = State::Normal;
    if (key && GetColorKeyHit(point) == key) key->OnClick();
    return;
  }
  if (m_state != State::Dragging) return;
  if (m_drag.mode == view3d::kCmdDragZoom)
    FinishZoom(point);
  else
    PanTo(point);
  EndDrag(false);
}

void CView3D::OnMouseMove2(UINT, CPoint point, bool) {
  if (m_state != State::Dragging || point == m_drag.last) return;
  if (m_drag.mode == view3d::kCmdDragPan) {
    PanTo(point);
    return;
  }
  if (m_drag.bandShown) XorBand(m_drag.last);  // erases the previous band
  m_drag.last = point;
  XorBand(point);
  m_drag.bandShown = true;
}

bool CView3D::OnButtonDblClick(UINT, CPoint point) {
  if (m_state == State::Dragging) return false;
  if (IColorKey* key = GetColorKeyHit(point)) {
    // With the state back to Normal, the button release that follows does not count as a click
    // too.
    m_pPressedKey = nullptr;
    m_state = State::Normal;
    key->OnDoubleClick();
    return true;
  }
  return false;
}

void CView3D::OnKeyDown(UINT ch, UINT repeat, UINT flags) { ProcessKey(ch, repeat, flags); }

bool CView3D::ProcessKey(UINT ch, UINT, UINT) {
  // Escape is used up only while something is in progress: it cancels a drag, or drops a pressed
  // key without a click.
  if (ch != kEscape || m_state == State::Normal) return false;
  if (m_state == State::Dragging) {
    EndDrag(true);
    return true;
  }
  m_state = State::Normal;
  m_pPressedKey = nullptr;
  return true;
}

// Zoom and pan ----------------------------------------------------------------------------

bool CView3D::SubViewViewport(ISubViewRenderController* svrc, double viewport[4]) {
  IDraw3DDevice* screen = GetScreenDevice();
  CRect r;
  if (!svrc || !screen || !svrc->GetViewportOfSubView(r, screen)) return false;
  viewport[0] = std::min(r.left, r.right);
  viewport[1] = std::min(r.top, r.bottom);
  viewport[2] = std::max(r.left, r.right);
  viewport[3] = std::max(r.top, r.bottom);
  return viewport[2] > viewport[0] && viewport[3] > viewport[1];
}

// On success, viewport holds the area of the sub-view found. Controllers that refuse interaction
// are passed over, and a sub-view further down may then take the point.
ISubViewRenderController* CView3D::SubViewAt(CPoint point, double viewport[4]) {
  long w, h;
  if (!ClientSize(w, h)) return nullptr;
  const double x = point.x, y = static_cast<double>(h - point.y);  // bottom-up
  std::list<const IDrawing3D*> shown;
  GetVisibleDrawings(shown);
  // The drawing drawn last is on top.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    ISubViewRenderController* svrc = (*it)->GetSubViewController(GetView3DContext());
    if (!svrc || !svrc->IsInteractionEnabled() || !SubViewViewport(svrc, viewport)) continue;
    if (x >= viewport[0] && x < viewport[2] && y >= viewport[1] && y < viewport[3]) return svrc;
  }
  return nullptr;
}

bool CView3D::BeginDrag(CPoint point) {
  auto* rc = dynamic_cast<IViewRenderController*>(this);
  double viewport[4];
  ISubViewRenderController* svrc = rc ? SubViewAt(point, viewport) : nullptr;
  if (!svrc) return false;
  // The mode is copied, so changing the view's drag mode during a drag does not affect the one in
  // progress. Start and last are both the press point, which the first pan step is measured from.
  m_drag = Drag{m_dragMode, svrc, point, point, false};
  m_state = State::Dragging;
  rc->BeginInteractiveDrag(svrc);
  return true;
}

void CView3D::PanTo(CPoint point) {
  auto* rc = dynamic_cast<IViewRenderController*>(this);
  double vp[4];
  if (!rc || point == m_drag.last || !SubViewViewport(m_drag.svrc, vp)) return;
  float x0, x1, y0, y1, z0, z1;
  m_drag.svrc->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  // The picture follows the pointer: the camera moves against it (client y grows down).
  const double dx = -(point.x - m_drag.last.x) / (vp[2] - vp[0]) * (x1 - x0);
  const double dy = (point.y - m_drag.last.y) / (vp[3] - vp[1]) * (y1 - y0);
  // Each step is measured from the previous point, because the camera read above already contains
  // the earlier steps.
  m_drag.last = point;
  rc->SetSubViewCamera(static_cast<float>(x0 + dx), static_cast<float>(x1 + dx),
                       static_cast<float>(y0 + dy), static_cast<float>(y1 + dy), z0, z1,
                       m_drag.svrc, true, true, false);
  Repaint();
}

// Works out the new camera from the band but leaves the drag open, as OnLButtonUp calls EndDrag
// next.
void CView3D::FinishZoom(CPoint point) {
  if (m_drag.bandShown) XorBand(m_drag.last);
  m_drag.bandShown = false;
  auto* rc = dynamic_cast<IViewRenderController*>(this);
  long w, h;
  double vp[4];
  if (!rc || !ClientSize(w, h) || !SubViewViewport(m_drag.svrc, vp)) return;
  // Each side is judged alone: a band from (50, 80) to (150, 82) is 100 pixels wide but only 2
  // high, so it zooms x and leaves y as it was. If both sides are too small, the camera is not
  // touched.
  const bool applyX = std::abs(point.x - m_drag.start.x) > kMinZoomPixels;
  const bool applyY = std::abs(point.y - m_drag.start.y) > kMinZoomPixels;
  if (!applyX && !applyY) return;
  float x0, x1, y0, y1, z0, z1;
  m_drag.svrc->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  // The band's corners through the sub-view's camera (bottom-up pixels to camera units).
  auto camX = [&](double px) { return x0 + (px - vp[0]) / (vp[2] - vp[0]) * (x1 - x0); };
  auto camY = [&](double py) {
    return y0 + (static_cast<double>(h) - py - vp[1]) / (vp[3] - vp[1]) * (y1 - y0);
  };
  const double ax = camX(m_drag.start.x), bx = camX(point.x);
  const double ay = camY(m_drag.start.y), by = camY(point.y);
  float nx0 = x0, nx1 = x1, ny0 = y0, ny1 = y1;
  if (applyX) {
    // Ordering the ends makes the direction of the drag irrelevant. In a viewport 200 pixels wide
    // showing 0 to 1, pixels 50 and 150 give 0.25 to 0.75 either way.
    nx0 = static_cast<float>(std::min(ax, bx));
    nx1 = static_cast<float>(std::max(ax, bx));
  }
  if (applyY) {
    ny0 = static_cast<float>(std::min(ay, by));
    ny1 = static_cast<float>(std::max(ay, by));
  }
  rc->SetSubViewCamera(nx0, nx1, ny0, ny1, z0, z1, m_drag.svrc, applyX, applyY, false);
}

// Closes the drag for a release, for Escape, and when the sub-view's drawings are removed or
// hidden. Without a drag in progress it does nothing.
void CView3D::EndDrag(bool restore) {
  if (m_state != State::Dragging) return;
  if (m_drag.bandShown) XorBand(m_drag.last);
  // These are copied because m_drag is cleared before the controller is called. A call back into
  // EndDrag from there finds no drag and returns at once.
  ISubViewRenderController* svrc = m_drag.svrc;
  const UINT mode = m_drag.mode;
  m_drag = Drag{};
  m_state = State::Normal;
  auto* rc = dynamic_cast<IViewRenderController*>(this);
  if (!rc) return;
  // Only a pan needs its camera put back, as a zoom leaves the camera alone until the button is
  // released. The camera is fetched before EndInteractiveDrag closes the controller's drag.
  if (restore && mode == view3d::kCmdDragPan) {
    float x0, x1, y0, y1, z0, z1;
    rc->GetInteractiveDragCamera(x0, x1, y0, y1, z0, z1, svrc);
    rc->SetSubViewCamera(x0, x1, y0, y1, z0, z1, svrc, true, true, false);
  }
  rc->EndInteractiveDrag(svrc);
  Repaint();
}

// Draws the band from the drag's start to the given point. Drawing it a second time with the same
// point erases it, so bandShown and m_drag.last must match what is on the screen.
void CView3D::XorBand(CPoint to) {
  IDraw3DDevice* screen = GetScreenDevice();
  vgl_DrawFun* df = screen ? screen->GetDrawFun() : nullptr;
  long w, h;
  if (!df || !ClientSize(w, h)) return;
  screen->MakeCurrent();
  screen->BeginFrontBufferDrawing();
  {
    VKIViewportContext viewport(df, 0, 0, static_cast<int>(w), static_cast<int>(h));
    VKIOrthoTransformationContext ortho(df, 0, static_cast<double>(w), 0, static_cast<double>(h),
                                        -100, 100);
    VKIModelViewContext modelView(df, true);
    // Pixel centres, so the one-pixel lines cover whole pixels.
    RubberBand::Draw(df, static_cast<float>(m_drag.start.x) + 0.5f,
                     static_cast<float>(h - m_drag.start.y) - 0.5f, static_cast<float>(to.x) + 0.5f,
                     static_cast<float>(h - to.y) - 0.5f, 99.0f);
  }
  screen->EndFrontBufferDrawing();
}

BOOL CView3D::OnMouseWheel(UINT, short, CPoint) { return FALSE; }

void CView3D::OnSize(UINT, int, int) {
  // A new screen image holds no band to erase.
  m_drag.bandShown = false;
  // Only resizes a device that already exists. A first one is left to be made when it is needed.
  if (m_pScreen) GetScreen3DDevice();
}

// Printing ---------------------------------------------------------------------------------

void CView3D::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  m_pPrinter = std::make_unique<CGDI3DDevice>(dc, this);
  m_printedPages = 0;
  if (info) info->SetMaxPage(static_cast<UINT>(std::max(1, GetNumPagesForPrinting())));
}

void CView3D::OnPrint(CDC*, CPrintInfo*) {
  if (!m_pPrinter || !m_pPrinter->GetDrawFun()) return;
  // Moves on before every page but the first, so three pages give two moves and no empty page at
  // the end.
  if (m_printedPages++ > 0) m_pPrinter->NextPage();
  // Paper is cleared to white, not to the document's background colour.
  const float white[3] = {1, 1, 1};
  m_pPrinter->GetDrawFun()->Clear(white);
  RefreshTo(m_pPrinter.get());
}

void CView3D::OnEndPrinting(CDC*, CPrintInfo*) {
  // The output is finished before the device is destroyed, and GetPrinterDevice returns null from
  // then on.
  if (m_pPrinter) m_pPrinter->Finish();
  m_pPrinter.reset();
  m_printedPages = 0;
}

int CView3D::GetNumPagesForPrinting() { return 1; }

IDraw3DDevice* CView3D::GetPrinterDevice() const { return m_pPrinter.get(); }
