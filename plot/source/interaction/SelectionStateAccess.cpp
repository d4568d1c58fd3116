#include "interaction/SelectionStateAccess.h"

#include "interaction/SelectionMode.h"
#include "kxscene/view/CView3D.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/ISelectionManager.h"
#include "plot/ISourceDrawingMapper.h"

namespace selection_state {

IPlotRefreshContext* RefreshContextOf(IPlotView& view) {
  return dynamic_cast<IPlotRefreshContext*>(&view);
}

CScreen3DDevice* ScreenOf(IPlotView& view) {
  IPlotRefreshContext* context = RefreshContextOf(view);
  return context ? context->GetScreenDevice() : nullptr;
}

CWnd* WindowOf(IPlotView& view) {
  CView3D* window = view.GetView3D();
  return window && window->GetSafeHwnd() ? window : nullptr;
}

void RepaintView(IPlotView& view) {
  if (CWnd* window = WindowOf(view)) window->Invalidate(TRUE);
}

std::list<const IPlotDrawing*> DrawingsOf(const SelectionMode& mode, long sourceID) {
  std::list<const IPlotDrawing*> drawings;
  if (ISourceDrawingMapper* mapper = mode.GetMapper()) mapper->GetDrawings(sourceID, drawings);
  return drawings;
}

void SelectDrawings(const SelectionMode& mode, const std::list<const IPlotDrawing*>& drawings,
                    bool add, bool keepWhenEmpty) {
  ISelectionManager& selection = mode.GetSelectionManager();
  if (drawings.empty() && !keepWhenEmpty) {
    selection.ClearSelectionList();
    return;
  }
  selection.SetSelection(drawings, add);
}

}  // namespace selection_state
