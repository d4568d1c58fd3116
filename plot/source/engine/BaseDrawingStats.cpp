/*
 * Picks drawings out of a mixed collection by double dispatch: each drawing accepts the object,
 * which calls back the visit for its kind, and that visit files the drawing's address. Results
 * stay until the next clear or collection, and are usable only while the drawings live. A null
 * single slot means that none was met.
 */
#include "engine/BaseDrawingStats.h"

#include "kxcore/diag/Assert.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDrawing.h"

// The virtual OnClear called from here runs this class's empty version, so a derived class must
// initialise its own collections itself.
BaseDrawingStats::BaseDrawingStats() { Clear(); }

BaseDrawingStats::~BaseDrawingStats() = default;

void BaseDrawingStats::Clear() {
  m_pLegend = nullptr;
  m_pPlotHeader = nullptr;
  m_pMarkerLegend = nullptr;
  m_pDeltaMarkerLegend = nullptr;
  m_notes.clear();
  m_curves.clear();
  m_markers.clear();
  m_deltaMarkers.clear();
  m_traceCharacteristics.clear();
  OnClear();
}

void BaseDrawingStats::CollectStats(const DrawingList& drawings) {
  // Without this, a second collection would append to the first one's lists and trip the
  // single-drawing checks.
  Clear();
  for (const IPlotDrawing* drawing : drawings) drawing->Accept(*this);
}

void BaseDrawingStats::CollectStatsFromMap(const ISourceDrawingMapper::DrawingMap& map) {
  Clear();
  for (const auto& [id, drawings] : map)
    for (const IPlotDrawing* drawing : drawings) drawing->Accept(*this);
}

void BaseDrawingStats::VisitTraceCharacteristicsDrawing(const IPlotDrawing& drawing) {
  m_traceCharacteristics.push_back(&drawing);
}

void BaseDrawingStats::VisitDeltaMarkerDrawing(const IPlotDrawing& drawing) {
  m_deltaMarkers.push_back(&drawing);
}

void BaseDrawingStats::VisitMarkerDrawing(const IPlotDrawing& drawing) {
  m_markers.push_back(&drawing);
}

// A single drawing met twice is reported; the later one wins.
void BaseDrawingStats::VisitPlotHeaderDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_pPlotHeader == 0);
  m_pPlotHeader = &drawing;
}

void BaseDrawingStats::VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_pDeltaMarkerLegend == 0);
  m_pDeltaMarkerLegend = &drawing;
}

void BaseDrawingStats::VisitMarkerLegendDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_pMarkerLegend == 0);
  m_pMarkerLegend = &drawing;
}

// Stage drawings are left out, so the collected counts can total less than the input.
void BaseDrawingStats::VisitStageDrawing(const IPlotDrawing&) {}

void BaseDrawingStats::VisitLegendDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_pLegend == 0);
  m_pLegend = &drawing;
}

void BaseDrawingStats::VisitCurveDrawing(const ICurveDrawing& drawing) {
  m_curves.push_back(&drawing);
}

void BaseDrawingStats::VisitNoteDrawing(const IPlotDrawing& drawing) {
  m_notes.push_back(&drawing);
}
