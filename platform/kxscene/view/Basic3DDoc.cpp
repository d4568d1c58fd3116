/*
 * Keeps a document's background colour and colour keys, picks the 3D view to act on, and hides
 * selected drawings in one view or in all of the document's 3D views. Both command handlers go
 * through HideSelectionIn, which gathers the drawings afresh for each view and hands the hideable
 * selection to that view.
 */
#include "kxscene/view/Basic3DDoc.h"

#include <algorithm>
#include <cmath>

#include "kxscene/drawing/INamedDrawing3D.h"
#include "kxscene/drawing/INamedDrawing3DVisibilityHelper.h"
#include "kxscene/view/BasicDocBased3DView.h"
#include "kxscene/view/View3DCommands.h"
#include "mfc/wnd/CFrameWnd.h"

IMPLEMENT_DYNAMIC(Basic3DDoc, CDocument)

BEGIN_MESSAGE_MAP(Basic3DDoc, CDocument)
ON_COMMAND(view3d::kCmdHideSelectionActiveView, OnHideSelectionActiveView)
ON_COMMAND(view3d::kCmdHideSelectionAllViews, OnHideSelectionAllViews)
END_MESSAGE_MAP()

Basic3DDoc::Basic3DDoc() = default;
Basic3DDoc::~Basic3DDoc() = default;

void Basic3DDoc::GetPlainBakColor(float rgb[3]) { std::copy(m_bakColor, m_bakColor + 3, rgb); }

void Basic3DDoc::SetPlainBakColor(float rgb[3]) {
  // clamp would let NaN through, so non-finite channels become 0 first; 1.5 becomes 1.
  for (int i = 0; i < 3; ++i)
    m_bakColor[i] = std::isfinite(rgb[i]) ? std::clamp(rgb[i], 0.0f, 1.0f) : 0.0f;
}

CView3D* Basic3DDoc::Get3DViewFromActiveView(CView* view) { return dynamic_cast<CView3D*>(view); }

CView3D* Basic3DDoc::GetActive3DView() {
  // A frame's active view counts only if it is in m_views, since the frame may be showing a view
  // from elsewhere. Failing that, the first 3D view in list order is taken, so null means the
  // document has none.
  for (CView* v : m_views) {
    CFrameWnd* frame = v ? v->GetParentFrame() : nullptr;
    CView* active = frame ? frame->GetActiveView() : nullptr;
    if (active && std::find(m_views.begin(), m_views.end(), active) != m_views.end())
      if (CView3D* v3 = Get3DViewFromActiveView(active)) return v3;
  }
  for (CView* v : m_views)
    if (CView3D* v3 = Get3DViewFromActiveView(v)) return v3;
  return nullptr;
}

bool Basic3DDoc::IsAnythingHideableSelected() {
  std::vector<INamedDrawing3D*> all;
  GetAllDrawings(all);
  // The same test as in HideSelectionIn; keep the two in step, or this answer will not match what
  // hiding does.
  return std::any_of(all.begin(), all.end(), [](const INamedDrawing3D* d) {
    return d && d->IsSelected() && d->IsHideable();
  });
}

bool Basic3DDoc::AddColorKey(IColorKey* key) {
  // Refusing duplicates here is what lets RemoveColorKey stop after erasing a single match.
  if (!key || std::find(m_colorKeys.begin(), m_colorKeys.end(), key) != m_colorKeys.end())
    return false;
  m_colorKeys.push_back(key);
  return true;
}

bool Basic3DDoc::RemoveColorKey(IColorKey* key) {
  auto it = std::find(m_colorKeys.begin(), m_colorKeys.end(), key);
  if (it == m_colorKeys.end()) return false;
  m_colorKeys.erase(it);
  return true;
}

void Basic3DDoc::InvalidateAllViews(bool erase) {
  // Views without a window are skipped, as they have nothing to repaint.
  for (CView* v : m_views)
    if (v && v->GetSafeHwnd()) v->Invalidate(erase ? TRUE : FALSE);
}

void Basic3DDoc::HideSelectionIn(CView3D* view) {
  if (!view) return;
  std::vector<INamedDrawing3D*> all, selected;
  GetAllDrawings(all);
  for (INamedDrawing3D* d : all)
    if (d && d->IsSelected() && d->IsHideable()) selected.push_back(d);
  // With nothing to hide the view is not called at all. A view of neither type below is left as it
  // is.
  if (selected.empty()) return;
  // A view with a visibility face hides through it, so its own bookkeeping runs.
  if (auto* helper = dynamic_cast<INamedDrawing3DVisibilityHelper*>(view))
    helper->HideDrawings(selected);
  else if (auto* based = dynamic_cast<BasicDocBased3DView*>(view))
    based->HideDrawing(selected);
}

void Basic3DDoc::OnHideSelectionActiveView() { HideSelectionIn(GetActive3DView()); }

void Basic3DDoc::OnHideSelectionAllViews() {
  // Walks a copy, so a change to m_views while drawings are being hidden cannot invalidate the
  // loop. Views that are not 3D turn into null, which HideSelectionIn ignores.
  std::vector<CView*> views = m_views;
  for (CView* v : views) HideSelectionIn(Get3DViewFromActiveView(v));
}
