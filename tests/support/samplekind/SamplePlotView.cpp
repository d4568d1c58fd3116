/*
 * Connects a view to a recording layout manager. Invalidate clears the valid flag, the next Layout
 * sets it again, and ApplyLayout logs the drawings and passes them back to the view to place its
 * notes.
 */
#include "support/samplekind/SamplePlotView.h"

#include <memory>

#include "datamodel/INoteDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"

void SamplePlotView::SampleLayout::Invalidate() {
  m_bValid = false;
  ++m_invalidations;
}

void SamplePlotView::SampleLayout::OnDrawingsChanged(const DrawingList& drawings) {
  m_changed.insert(m_changed.end(), drawings.begin(), drawings.end());
}

bool SamplePlotView::SampleLayout::Layout(IDraw3DDevice*, const DrawingList&) {
  // True is returned just for the pass that restores validity; repeated calls are not counted.
  if (m_bValid) return false;
  m_bValid = true;
  ++m_layouts;
  return true;
}

void SamplePlotView::SampleLayout::ApplyLayout(IDraw3DDevice*, const DrawingList& drawings) {
  m_applied.insert(m_applied.end(), drawings.begin(), drawings.end());
  if (m_view) m_view->PlaceNotes(drawings);
}

SamplePlotView::SamplePlotView(IPlotDoc& doc) : BasePlotView(doc), m_ui(*this) {
  m_layout.m_view = this;
}

void SamplePlotView::PlaceNotes(const std::list<IPlotDrawing*>& drawings) {
  PlotAttributeServer* server = GetViewAttrServer();
  if (!server) return;
  for (IPlotDrawing* drawing : drawings) {
    auto* note = dynamic_cast<const INoteDataSource*>(drawing->GetDataSource());
    const OverlayLayoutAttribute* place = nullptr;
    // Skips drawings whose source is not a note, and notes already placed, so an existing position
    // survives repeated layouts.
    if (!note || (server->GetAttrib(&place, drawing->GetDrawingID()) && place)) continue;
    int x = 0, y = 0;
    note->GetDefaultPosition(x, y);
    auto rect = std::make_unique<OverlayLayoutAttribute>();
    // A default position of (100, 200) gives the rectangle 100, 200, 5100, 2700.
    rect->SetLayout(RECT{x, y, x + 5000, y + 2500}, false, false);
    server->SetAttrib(rect.release(), drawing->GetDrawingID());
  }
}

SamplePlotView::~SamplePlotView() = default;
