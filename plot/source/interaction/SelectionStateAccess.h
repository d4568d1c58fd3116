#pragma once
// What the selection mode's states reach through the view: its refresh context, screen device
// and window, a repaint of the whole window, and the drawings that show a data source.
#include <list>

class CScreen3DDevice;
class CWnd;
class IPlotDrawing;
class IPlotRefreshContext;
class IPlotView;
class SelectionMode;

// The cursor kinds the states show (the cursor manager's numbering).
namespace state_cursor {
constexpr int kArrow = 4;
constexpr int kSizeAll = 8;
constexpr int kSizeNS = 9;
constexpr int kSizeWE = 10;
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

}  // namespace selection_state
