/*
 * Gives the mode's states their common steps around a tracked rectangle and a selection. ReadRect
 * brings an item's logical rectangle into client pixels, RoomToManipulate decides whether tracking
 * may start, and StoreRect takes the tracked pixels back to logical units. DrawingsOf and
 * SelectDrawings go from a source id to the document's selection. The functions keep no state of
 * their own; everything comes from the view, mode or manipulator passed in.
 */
#include "interaction/SelectionStateAccess.h"

#include "datamodel/PlotMessagePoster.h"
#include "engine/PlotUtils.h"
#include "engine/RectManipulatorMixin.h"
#include "interaction/SelectionMode.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/view/CView3D.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/ISelectionManager.h"
#include "plot/ISourceDrawingMapper.h"
#include "probes/IRectDrawingManipulator.h"
#include "probes/ProbeHitUtil.h"

namespace {

// A box moved where a colour key, drawn over everything, hides it whole is refused; argument:
// the box's name.
constexpr int kHiddenByColorKey = 45186;

// Whether one colour key covers every pixel of a box drawn on the tracked rectangle.
bool HiddenByColorKey(IPlotView& view, const CRect& tracked) {
  const CView3D* window = view.GetView3D();
  if (window == nullptr) return false;
  const RECT drawn = ProbeHitUtil::OutlinePixelRect(tracked);
  const IColorKey* key = window->GetColorKeyHit(CPoint(drawn.left, drawn.top));
  // Two opposite corners stand for the whole box, which holds for a rectangular key. Right and
  // bottom lie one past the box, so a box from (10, 10) to (50, 30) is tested at (10, 10) and (49,
  // 29). Corners under two different keys do not count as hidden.
  return key != nullptr && key == window->GetColorKeyHit(CPoint(drawn.right - 1, drawn.bottom - 1));
}

}  // namespace

namespace selection_state {

// Null when the view does not also implement the refresh context, so callers test the result.
IPlotRefreshContext* RefreshContextOf(IPlotView& view) {
  return dynamic_cast<IPlotRefreshContext*>(&view);
}

CScreen3DDevice* ScreenOf(IPlotView& view) {
  IPlotRefreshContext* context = RefreshContextOf(view);
  return context ? context->GetScreenDevice() : nullptr;
}

// A window object whose handle is not there counts as no window, which keeps callers from drawing
// on or measuring it.
CWnd* WindowOf(IPlotView& view) {
  CView3D* window = view.GetView3D();
  return window && window->GetSafeHwnd() ? window : nullptr;
}

void RepaintView(IPlotView& view) {
  if (CWnd* window = WindowOf(view)) window->Invalidate(TRUE);
}

// Without a mapper the list is empty, and SelectDrawings may then clear the selection.
std::list<const IPlotDrawing*> DrawingsOf(const SelectionMode& mode, long sourceID) {
  std::list<const IPlotDrawing*> drawings;
  if (ISourceDrawingMapper* mapper = mode.GetMapper()) mapper->GetDrawings(sourceID, drawings);
  return drawings;
}

void SelectDrawings(const SelectionMode& mode, const std::list<const IPlotDrawing*>& drawings,
                    bool add, bool keepWhenEmpty) {
  ISelectionManager& selection = mode.GetSelectionManager();
  // This test comes before `add` is looked at: an empty list clears the selection even when
  // adding, unless keepWhenEmpty is set.
  if (drawings.empty() && !keepWhenEmpty) {
    selection.ClearSelectionList();
    return;
  }
  selection.SetSelection(drawings, add);
}

ManipulatedRect ReadRect(IRectDrawingManipulator& manipulator, IPlotRefreshContext& context,
                         CScreen3DDevice* device) {
  ManipulatedRect item;
  RECT logical{};
  // The rectangle arrives in logical units and the limits in the manipulator's own; the rectangle
  // and the position limits are then converted, the size limits are not.
  manipulator.GetRect(logical, item.position, item.size, device, &context);
  item.pixels = CRect(logical);
  context.LogicalToScreenRect(device, item.pixels);
  item.position.ToPixels(context, device);
  return item;
}

bool RoomToManipulate(const RectPositionConstraints& position, CWnd* window) {
  // Without a window the client area stays 0 by 0, so any positive limit means no room. With 30
  // pixels to keep visible on the left and 30 on the right, a client 60 wide passes and one 59
  // wide fails.
  CRect client(0, 0, 0, 0);
  if (window && window->GetSafeHwnd()) window->GetClientRect(&client);
  return client.Width() >= position.m_minVisibleLeft + position.m_minVisibleRight &&
         client.Height() >= position.m_minVisibleTop + position.m_minVisibleBottom;
}

bool HiddenWhole(IRectDrawingManipulator& manipulator, IPlotView& view) {
  IPlotRefreshContext* context = RefreshContextOf(view);
  return context && HiddenByColorKey(view, ReadRect(manipulator, *context, ScreenOf(view)).pixels);
}

// Takes the rectangle by value because it is normalized and converted in place; the caller's
// tracker keeps its own.
void StoreRect(IRectDrawingManipulator& manipulator, IPlotView& view, CScreen3DDevice* device,
               CRect tracked, bool sizeChanged) {
  IPlotRefreshContext* context = RefreshContextOf(view);
  if (!context) return;
  // A handle dragged past the opposite side can leave the edges swapped: left 80 and right 50
  // become 50 and 80.
  tracked.NormalizeRect();
  // Must come before the conversion below, as the colour key test works in client pixels.
  if (HiddenByColorKey(view, tracked)) {
    // The name is only for the message; a manipulator that is no such mixin, or has no drawing,
    // gives an empty one.
    const auto* mixin = dynamic_cast<const RectManipulatorMixin*>(&manipulator);
    const BasePlotDrawing* drawing = mixin ? mixin->GetManipulatedDrawing() : nullptr;
    PlotUtils::PostMessage(1, kHiddenByColorKey, -1, {drawing ? drawing->GetName() : AString()},
                           view.GetPlotDoc().GetPlotOwner());
    // The item keeps its old place, and the repaint shows it there again.
    RepaintView(view);
    return;
  }
  PlotUtils::ScreenToLogicalRectExact(device, *context, tracked);
  manipulator.SetRect(context, device, tracked, true, sizeChanged);
  RepaintView(view);
}

}  // namespace selection_state
