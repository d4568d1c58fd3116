#pragma once
// What the selection mode's states reach through the view: its refresh context, screen device
// and window, a repaint of the whole window, and the drawings that show a data source.
#include <list>
#include <memory>

#include "mfc/core/CRect.h"
#include "plot/IPlotProbeHit.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"
#include "probes/ZeroCheck.h"

class CScreen3DDevice;
class IRectDrawingManipulator;
class CWnd;
class IPlotDrawing;
class IPlotRefreshContext;
class IPlotView;
class SelectionMode;

// The cursor kinds the states and the hit cursor show (the cursor manager's numbering).
namespace state_cursor {
constexpr int kHighlight = 2;
constexpr int kCurve = 3;
constexpr int kArrow = 4;
constexpr int kMarker = 6;
constexpr int kSizeAll = 8;
constexpr int kSizeNS = 9;
constexpr int kSizeWE = 10;
constexpr int kSizeNWSE = 11;
constexpr int kSizeNESW = 12;
}  // namespace state_cursor

namespace selection_state {

IPlotRefreshContext* RefreshContextOf(IPlotView& view);
CScreen3DDevice* ScreenOf(IPlotView& view);
// The view's window, or null when it has none.
CWnd* WindowOf(IPlotView& view);
void RepaintView(IPlotView& view);
// The drawings of the document that show the source with that id.
std::list<const IPlotDrawing*> DrawingsOf(const SelectionMode& mode, long sourceID);
// An empty list clears the selection unless `keepWhenEmpty`; otherwise the list becomes the
// selection, or is added to it.
void SelectDrawings(const SelectionMode& mode, const std::list<const IPlotDrawing*>& drawings,
                    bool add, bool keepWhenEmpty);

// A state's set-up: it holds a copy of the hit, unless it holds one already (reported with
// "0"; the held hit stays).
template <class Hit>
void HoldCopy(std::unique_ptr<Hit>& held, const Hit& hit) {
  if (held) {
    PLOT_CHECK_ZERO();
    return;
  }
  std::unique_ptr<IPlotProbeHit> copy = hit.Clone();
  held.reset(static_cast<Hit*>(copy.release()));
}

// An item's rectangle in client pixels with its limits, the position margins in pixels.
struct ManipulatedRect {
  CRect pixels;
  RectPositionConstraints position;
  RectSizeConstraints size;
};
ManipulatedRect ReadRect(IRectDrawingManipulator& manipulator, IPlotRefreshContext& context,
                         CScreen3DDevice* device);
// Whether the view's window has room for the part of the item its limits keep in view (pixels,
// margins included). A window shrunk to a few pixels has none: there an item is neither moved
// nor resized, as each of its pixels spans thousands of the logical units an item's place is
// kept in, and a drag would store a place no window of ordinary size shows.
bool RoomToManipulate(const RectPositionConstraints& position, CWnd* window);
// Whether one colour key, drawn over everything, covers every pixel of the item as the view
// lays it out: there it could be neither seen nor pressed.
bool HiddenWhole(IRectDrawingManipulator& manipulator, IPlotView& view);
// The tracked rectangle (client pixels) stored as the item's, then the view repainted; refused
// with message 45186 where a colour key would hide it whole.
void StoreRect(IRectDrawingManipulator& manipulator, IPlotView& view, CScreen3DDevice* device,
               CRect tracked, bool sizeChanged);

}  // namespace selection_state
