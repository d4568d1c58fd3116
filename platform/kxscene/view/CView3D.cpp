#include "kxscene/view/CView3D.h"

#include <algorithm>

#include "kxscene/camera/Matrix4.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/device/CGDI3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/IColorKey.h"
#include "kxscene/drawing/IDrawing3D.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "kxscene/view/IVelContext.h"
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
constexpr long kKeyWidth = 80;
constexpr long kKeyMargin = 10;
constexpr long kKeyMaxHeight = 300;
}  // namespace

CView3D::CView3D() : m_context(this), m_dragMode(view3d::kCmdDragSelect) {}

CView3D::~CView3D() = default;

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
  std::list<const IDrawing3D*> removed;
  for (const IDrawing3D* d : drawings) {
    auto it = std::find(m_drawings.begin(), m_drawings.end(), d);
    if (it == m_drawings.end()) continue;
    m_drawings.erase(it);
    if (!m_hidden.erase(d)) removed.push_back(d);
  }
  if (!removed.empty()) OnDrawingListChanged({}, removed);
  if (refresh) Repaint();
  return true;
}

bool CView3D::RemoveAllDrawings(bool refresh) {
  return RemoveDrawings(std::list<const IDrawing3D*>(m_drawings), refresh);
}

bool CView3D::SetDrawingsShown(const std::list<const IDrawing3D*>& drawings, bool shown,
                               bool refresh) {
  std::list<const IDrawing3D*> changed;
  for (const IDrawing3D* d : drawings) {
    if (std::find(m_drawings.begin(), m_drawings.end(), d) == m_drawings.end()) continue;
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

CScreen3DDevice* CView3D::GetScreen3DDevice() {
  long w, h;
  if (!ClientSize(w, h)) return m_pScreen.get();
  if (!m_pScreen)
    m_pScreen = std::make_unique<CScreen3DDevice>(w, h);
  else
    m_pScreen->Resize(w, h);
  if (!m_pScreen->GetDrawFun()) m_pScreen.reset();
  return m_pScreen.get();
}

void CView3D::InitializeDeviceAttributesFromScreen(IDraw3DDevice* device) {
  IDraw3DDevice* screen = GetScreenDevice();
  vgl_DrawFun* to = device ? device->GetDrawFun() : nullptr;
  vgl_DrawFun* from = screen ? screen->GetDrawFun() : nullptr;
  if (!to || !from || to == from) return;
  for (int m = 1; m < vgl_DrawFun::kNumModes; ++m)
    if (to->Mode(m) != from->Mode(m)) to->SetMode(m, from->Mode(m));
  to->PointSize(from->CurrentPointSize());
  to->LineWidth(from->CurrentLineWidth());
}

void CView3D::DrawBackground(IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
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
}

bool CView3D::RefreshTo(IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return false;
  long w = 0, h = 0;
  if (!device->GetDeviceSize(w, h) || w <= 0 || h <= 0) ClientSize(w, h);
  // The view's default transforms: device pixels, looked at from the view's eye.
  VKIViewportContext viewport(df, 0, 0, static_cast<int>(w), static_cast<int>(h));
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
  if (m_pPressedKey == key) {
    m_pPressedKey = nullptr;
    m_state = State::Normal;
  }
  Repaint();
  return true;
}

void CView3D::SetColorKeyShown(IColorKey* key, bool shown) {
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

bool CView3D::GetColorKeyRect(const IColorKey* key, RECT& out) const {
  long w, h;
  if (!ClientSize(w, h) || !IsColorKeyShown(key)) return false;
  long shownCount = 0, index = -1;
  for (const IColorKey* k : m_colorKeys) {
    if (m_hiddenKeys.count(k)) continue;
    if (k == key) index = shownCount;
    ++shownCount;
  }
  const long height = std::min(kKeyMaxHeight, (h - kKeyMargin) / shownCount - kKeyMargin);
  if (height <= 0 || w <= kKeyWidth + 2 * kKeyMargin) return false;
  out.left = w - kKeyWidth - kKeyMargin;
  out.right = w - kKeyMargin;
  out.top = kKeyMargin + index * (height + kKeyMargin);
  out.bottom = out.top + height;
  return true;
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
  // Keys are laid out in client pixels (y down) and scaled to the device.
  VKIViewportContext viewport(df, 0, 0, static_cast<int>(dw), static_cast<int>(dh));
  VKIOrthoTransformationContext ortho(df, 0, static_cast<double>(w), 0, static_cast<double>(h),
                                      -100, 100);
  VKIModelViewContext modelView(df, true);
  VKIRenderContext rc(df);
  rc.SetPolygonMode(1);
  rc.SetColor(RGB(0, 0, 0));
  for (IColorKey* key : m_colorKeys) {
    RECT r;
    if (!GetColorKeyRect(key, r)) continue;
    const float x0 = static_cast<float>(r.left), x1 = static_cast<float>(r.right);
    const float y0 = static_cast<float>(h - r.bottom), y1 = static_cast<float>(h - r.top);
    const float box[4][3] = {{x0, y0, 99}, {x1, y0, 99}, {x1, y1, 99}, {x0, y1, 99}};
    df->Polygon(0, 4, box, 0, nullptr);
    AString title;
    key->GetTitle(title);
    if (!title.empty()) {
      vgl_TextStyle style;
      style.size = 11;
      const float at[3] = {x0 + 4, y1 - 14, 99};
      df->Text(at, title.ToUtf8().c_str(), style);
    }
  }
}

// Input ------------------------------------------------------------------------------------

void CView3D::OnLButtonDown(UINT, CPoint point) {
  if (IColorKey* key = GetColorKeyHit(point)) {
    m_pPressedKey = key;
    m_state = State::KeyPressed;
    return;
  }
  if (m_dragMode == view3d::kCmdDragZoom || m_dragMode == view3d::kCmdDragPan)
    m_state = State::Dragging;
}

void CView3D::OnLButtonUp(UINT, CPoint point) {
  if (m_state == State::KeyPressed) {
    IColorKey* key = m_pPressedKey;
    m_pPressedKey = nullptr;
    m_state = State::Normal;
    if (key && GetColorKeyHit(point) == key) key->OnClick();
    return;
  }
  m_state = State::Normal;
}

void CView3D::OnMouseMove2(UINT, CPoint, bool) {}

bool CView3D::OnButtonDblClick(UINT, CPoint point) {
  if (IColorKey* key = GetColorKeyHit(point)) {
    key->OnDoubleClick();
    return true;
  }
  return false;
}

void CView3D::OnKeyDown(UINT ch, UINT repeat, UINT flags) { ProcessKey(ch, repeat, flags); }

bool CView3D::ProcessKey(UINT ch, UINT, UINT) {
  if (ch == 27 && m_state != State::Normal) {
    m_state = State::Normal;
    m_pPressedKey = nullptr;
    return true;
  }
  return false;
}

BOOL CView3D::OnMouseWheel(UINT, short, CPoint) { return FALSE; }

void CView3D::OnSize(UINT, int, int) {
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
  if (m_printedPages++ > 0) m_pPrinter->NextPage();
  const float white[3] = {1, 1, 1};
  m_pPrinter->GetDrawFun()->Clear(white);
  RefreshTo(m_pPrinter.get());
}

void CView3D::OnEndPrinting(CDC*, CPrintInfo*) {
  if (m_pPrinter) m_pPrinter->Finish();
  m_pPrinter.reset();
  m_printedPages = 0;
}

int CView3D::GetNumPagesForPrinting() { return 1; }

IDraw3DDevice* CView3D::GetPrinterDevice() const { return m_pPrinter.get(); }
