/*
 * Turns a hit on the scroller's thumb or on one of its edges into a drag. The hit remembers which
 * of the two it is and makes the matching dragger, which passes the begin, drag and end calls on
 * to the scroller. The scroller itself holds the drag mode, so a begun drag has to be ended before
 * its dragger is destroyed.
 */
#include "plot/CartesianHScrollerThumbHit.h"

#include "kxcore/diag/Assert.h"
#include "plot/ICartesianHorizScrollerImpl.h"

// --- Draggers: only x counts; every call asks for a refresh.

CartesianHScrollerThumbHit::ThumbDragger::~ThumbDragger() {
  // The scroller must have left thumb drag mode by now; a drag still running at this point is
  // reported.
  if (m_scrollerImpl.IsInThumbDragMode()) KX_FAIL("m_scrollerImpl.GetThumbDragMode() == false");
}

void CartesianHScrollerThumbHit::ThumbDragger::BeginDrag(int x, int, IPlotRefreshContext* context) {
  // The context is tested before it is dereferenced; KX_FAIL runs only when it is null.
  if (context != nullptr || KX_FAIL("a drag runs in a view"))
    m_scrollerImpl.BeginThumbDrag(x, *context, true);
}

void CartesianHScrollerThumbHit::ThumbDragger::Drag(int x, int, IPlotRefreshContext* context,
                                                    IPlotSnapEngine*) {
  if (context != nullptr || KX_FAIL("a drag runs in a view"))
    m_scrollerImpl.DragThumb(x, *context, true);
}

// The end position is ignored, so the scroller finishes from what the earlier calls gave it;
// cancel is passed through for it to act on.
void CartesianHScrollerThumbHit::ThumbDragger::EndDrag(int, int, IPlotRefreshContext* context,
                                                       bool cancel) {
  if (context != nullptr || KX_FAIL("a drag runs in a view"))
    m_scrollerImpl.EndThumbDrag(cancel, *context, true);
}

CartesianHScrollerThumbHit::EdgeDragger::~EdgeDragger() {
  if (m_scrollerImpl.IsInEdgeDragMode()) KX_FAIL("m_scrollerImpl.GetEdgeDragMode() == false");
}

// Unlike the thumb calls, the edge calls also name the edge, since one dragger class serves
// whichever edge was hit.
void CartesianHScrollerThumbHit::EdgeDragger::BeginDrag(int x, int, IPlotRefreshContext* context) {
  if (context != nullptr || KX_FAIL("a drag runs in a view"))
    m_scrollerImpl.BeginEdgeDrag(m_edge, x, *context, true);
}

void CartesianHScrollerThumbHit::EdgeDragger::Drag(int x, int, IPlotRefreshContext* context,
                                                   IPlotSnapEngine*) {
  if (context != nullptr || KX_FAIL("a drag runs in a view"))
    m_scrollerImpl.DragEdge(m_edge, x, *context, true);
}

void CartesianHScrollerThumbHit::EdgeDragger::EndDrag(int, int, IPlotRefreshContext* context,
                                                      bool cancel) {
  if (context != nullptr || KX_FAIL("a drag runs in a view"))
    m_scrollerImpl.EndEdgeDrag(m_edge, cancel, *context, true);
}

// --- The hit

CartesianHScrollerThumbHit::CartesianHScrollerThumbHit(ICartesianHorizScrollerImpl* scroller)
    : m_bThumb(true), m_pScroller(scroller), m_edge(ICartesianHorizScrollerImpl::kLeftEdge) {}

// The edge number is stored unchecked and goes to the scroller as given. In a thumb hit m_edge is
// only a filler, because CreateDraggable does not read it there.
CartesianHScrollerThumbHit::CartesianHScrollerThumbHit(ICartesianHorizScrollerImpl* scroller,
                                                       int edge)
    : m_bThumb(false), m_pScroller(scroller), m_edge(edge) {}

CartesianHScrollerThumbHit::~CartesianHScrollerThumbHit() = default;

std::unique_ptr<IPlotProbeHit> CartesianHScrollerThumbHit::Clone() const {
  return std::make_unique<CartesianHScrollerThumbHit>(*this);
}

std::unique_ptr<IDraggable> CartesianHScrollerThumbHit::CreateDraggable() {
  // A hit may be built with a null scroller, but both draggers take a reference, so the pointer is
  // checked before either is made.
  if (m_pScroller == nullptr) {
    KX_FAIL("a scroller hit drags its scroller");
    return nullptr;
  }
  if (m_bThumb) return std::make_unique<ThumbDragger>(*m_pScroller);
  return std::make_unique<EdgeDragger>(*m_pScroller, m_edge);
}

bool CartesianHScrollerThumbHit::GetCursorCode(int& cursor) const {
  cursor = m_bThumb ? kThumbCursor : kEdgeCursor;
  return true;
}
