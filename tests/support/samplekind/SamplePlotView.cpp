#include "support/samplekind/SamplePlotView.h"

#include "plot/IPlotDrawing.h"

void SamplePlotView::SampleLayout::Invalidate() {
  m_bValid = false;
  ++m_invalidations;
}

void SamplePlotView::SampleLayout::OnDrawingsChanged(const DrawingList& drawings) {
  m_changed.insert(m_changed.end(), drawings.begin(), drawings.end());
}

bool SamplePlotView::SampleLayout::Layout(IDraw3DDevice*, const DrawingList&) {
  if (m_bValid) return false;
  m_bValid = true;
  ++m_layouts;
  return true;
}

void SamplePlotView::SampleLayout::ApplyLayout(IDraw3DDevice*, const DrawingList& drawings) {
  m_applied.insert(m_applied.end(), drawings.begin(), drawings.end());
}

SamplePlotView::SamplePlotView(IPlotDoc& doc) : BasePlotView(doc) {}

SamplePlotView::~SamplePlotView() = default;
