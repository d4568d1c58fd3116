/*
 * Answers visibility and colour key requests by finding the view that the same object also is and
 * passing the request on to it. An object that is no such view gets neutral results: not visible,
 * empty lists, and no effect from showing or hiding.
 */
#include "kxscene/drawing/INamedDrawing3DVisibilityHelper.h"

#include "kxscene/drawing/INamedDrawing3D.h"
#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/BasicDocBased3DView.h"

namespace {
// A cast sideways between two bases of one object, decided by its run-time type; null when the
// view base is absent.
BasicDocBased3DView* ViewOf(INamedDrawing3DVisibilityHelper* helper) {
  return dynamic_cast<BasicDocBased3DView*>(helper);
}
}  // namespace

bool INamedDrawing3DVisibilityHelper::IsDrawingVisible(const INamedDrawing3D* drawing) {
  BasicDocBased3DView* view = ViewOf(this);
  return view && view->IsDrawingShown(drawing);
}

void INamedDrawing3DVisibilityHelper::GetAllColorKeys(std::vector<IColorKey*>& out) {
  out.clear();
  if (BasicDocBased3DView* view = ViewOf(this)) out = view->GetColorKeys();
}

void INamedDrawing3DVisibilityHelper::GetVisibleColorKeys(std::vector<IColorKey*>& out) {
  out.clear();
  if (BasicDocBased3DView* view = ViewOf(this))
    for (IColorKey* key : view->GetColorKeys())
      if (view->IsColorKeyShown(key)) out.push_back(key);
}

void INamedDrawing3DVisibilityHelper::ShowColorKey(IColorKey* key) {
  if (BasicDocBased3DView* view = ViewOf(this)) view->SetColorKeyShown(key, true);
}

void INamedDrawing3DVisibilityHelper::HideColorKey(IColorKey* key) {
  if (BasicDocBased3DView* view = ViewOf(this)) view->SetColorKeyShown(key, false);
}
