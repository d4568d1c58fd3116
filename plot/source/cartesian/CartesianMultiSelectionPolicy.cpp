/*
 * Decides whether a drawing may join a selection by counting the selection per kind and then
 * visiting the candidate. CanSelectTogether stores the size and the counts first; the Visit method
 * reached through Accept compares them and leaves its verdict in m_bAnswer. The Visit methods
 * therefore depend on that call having prepared the state.
 */
#include "cartesian/CartesianMultiSelectionPolicy.h"

#include "cartesian/CartesianDrawingStats.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotDrawing.h"

CartesianMultiSelectionPolicy::CartesianMultiSelectionPolicy()
    : m_stats(std::make_unique<CartesianDrawingStats>()) {}

CartesianMultiSelectionPolicy::~CartesianMultiSelectionPolicy() = default;

bool CartesianMultiSelectionPolicy::CanSelectTogether(
    const std::list<const IPlotDrawing*>& selection, const IPlotDrawing& candidate) const {
  // The answer and the counts live for one check only; the candidate's visit sets the answer.
  auto& self = const_cast<CartesianMultiSelectionPolicy&>(*this);
  // This stands if the candidate's visit sets no answer. The const call writes shared members, so
  // two checks on one policy must not overlap.
  self.m_bAnswer = true;
  self.m_selectionSize = selection.size();
  self.m_stats->CollectStats(selection);
  candidate.Accept(self);
  return m_bAnswer;
}

void CartesianMultiSelectionPolicy::AllowWhenAllAre(std::size_t count) {
  // With three drawings selected, a count of 3 allows the candidate; two of its kind plus one
  // other give 2 against 3 and refuse it. An empty selection compares 0 with 0 and allows it.
  m_bAnswer = count == m_selectionSize;
}

void CartesianMultiSelectionPolicy::VisitTraceCharacteristicsDrawing(const IPlotDrawing&) {
  AllowWhenAllAre(m_stats->m_traceCharacteristics.size());
}

void CartesianMultiSelectionPolicy::VisitDeltaMarkerDrawing(const IPlotDrawing&) {
  AllowWhenAllAre(m_stats->m_deltaMarkers.size());
}

void CartesianMultiSelectionPolicy::VisitMarkerDrawing(const IPlotDrawing&) {
  AllowWhenAllAre(m_stats->m_markers.size());
}

void CartesianMultiSelectionPolicy::VisitPlotHeaderDrawing(const IPlotDrawing&) {
  m_bAnswer = m_selectionSize == 0;
}

void CartesianMultiSelectionPolicy::VisitDeltaMarkerLegendDrawing(const IPlotDrawing&) {
  m_bAnswer = m_selectionSize == 0;
}

void CartesianMultiSelectionPolicy::VisitMarkerLegendDrawing(const IPlotDrawing&) {
  m_bAnswer = m_selectionSize == 0;
}

void CartesianMultiSelectionPolicy::VisitStageDrawing(const IPlotDrawing&) {
  m_bAnswer = KX_FAIL("A stage drawing is never selected");
}

void CartesianMultiSelectionPolicy::VisitLegendDrawing(const IPlotDrawing&) {
  m_bAnswer = m_selectionSize == 0;
}

void CartesianMultiSelectionPolicy::VisitCurveDrawing(const ICurveDrawing&) {
  AllowWhenAllAre(m_stats->m_curves.size());
}

void CartesianMultiSelectionPolicy::VisitNoteDrawing(const IPlotDrawing&) {
  AllowWhenAllAre(m_stats->m_notes.size());
}

void CartesianMultiSelectionPolicy::VisitHorizScrollerDrawing(const IPlotDrawing&) {
  // Only a scroller already in the counts refuses the candidate; the selection size is not
  // compared.
  m_bAnswer = m_stats->GetHorizScrollerDrawing() == nullptr;
}

void CartesianMultiSelectionPolicy::VisitXMarkerDrawing(const IPlotDrawing&) {
  AllowWhenAllAre(static_cast<std::size_t>(m_stats->GetNumXMarkerDrawings()));
}

void CartesianMultiSelectionPolicy::VisitYAxisDrawing(const IPlotDrawing&) {
  // Both axis counts are added so that X and Y axes can be selected together: one X entry and two
  // Y axes match a selection of three.
  AllowWhenAllAre(m_stats->GetGroupXAxisMap().size() +
                  static_cast<std::size_t>(m_stats->GetNumYAxisDrawings()));
}

void CartesianMultiSelectionPolicy::VisitXAxisDrawing(const IPlotDrawing& drawing) {
  VisitYAxisDrawing(drawing);
}

void CartesianMultiSelectionPolicy::VisitGridDrawing(const IPlotDrawing&) {
  AllowWhenAllAre(m_stats->GetGroupGridMap().size());
}
