/*
 * Passes the start, moves and end of a drag on to the mediator with the marker, the mouse x and
 * the view. Nothing is stored here between calls.
 */
#include "cartesian/CartesianXMarkerDraggableAdapter.h"

#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "kxcore/diag/Assert.h"

CartesianXMarkerDraggableAdapter::~CartesianXMarkerDraggableAdapter() = default;

void CartesianXMarkerDraggableAdapter::BeginDrag(int x, int /*y*/, IPlotRefreshContext* context) {
  // The text in the condition is always true and serves the report; a null mediator or view ends
  // the call.
  if (!KX_ASSERT(m_pMediator && context && "An x-marker drag needs its mediator and view")) return;
  m_pMediator->BeginXMarkerDrag(m_pXMarker, x, *context);
}

void CartesianXMarkerDraggableAdapter::Drag(int x, int /*y*/, IPlotRefreshContext* context,
                                            IPlotSnapEngine* /*snapEngine*/) {
  if (!KX_ASSERT(m_pMediator && context && "An x-marker drag needs its mediator and view")) return;
  m_pMediator->DragXMarker(m_pXMarker, x, *context);
}

void CartesianXMarkerDraggableAdapter::EndDrag(int x, int /*y*/, IPlotRefreshContext* context,
                                               bool cancel) {
  if (!KX_ASSERT(m_pMediator && context && "An x-marker drag needs its mediator and view")) return;
  // The cancel flag goes on unchanged, leaving its handling to the mediator.
  m_pMediator->EndXMarkerDrag(m_pXMarker, x, *context, cancel);
}
