#pragma once
// Highlights what relates to the item under the mouse, chiefly markers: the markers on a
// hovered curve or legend entry, the curve of a hovered marker-table row, and the matching rows
// of the marker and delta-marker tables. The highlight lives in the document until the next
// hover that finds something to highlight, or until it is cleared.
#include <memory>
#include <vector>

#include "plot/PlotApi.h"
#include "probes/IgnoringProbeHitVisitor.h"

class CDrawingHighlightContext;
class IMarkerDataSource;
class IMarkerLegendDataSource;
class IUIFSM;

class PLOT_API SelectionModeHoverHighlighter : public IgnoringProbeHitVisitor {
 public:
  explicit SelectionModeHoverHighlighter(IUIFSM& machine);
  ~SelectionModeHoverHighlighter() override;

  // Highlights what the hit names; a hit that names nothing leaves the highlight as it is.
  void HighlightHit(IPlotProbeHit& hit);
  // Leaves no drawing highlighted.
  void ClearHighlight();

  // The stored legend default "HighlightCurveOnHover"; the stored-defaults loader installs the
  // reader (true without one).
  using CurveOnHoverReader = bool (*)();
  static void SetHighlightCurveOnHoverReader(CurveOnHoverReader reader);

  using IgnoringProbeHitVisitor::Visit;
  void Visit(CProbeColumnHeaderHit& hit) override;
  void Visit(CProbeLegendMarkerHit& hit) override;
  void Visit(ProbeLegendCurveHit& hit) override;
  void Visit(ProbeVertexHit& hit) override;
  void Visit(ProbeCurveHit& hit) override;

 private:
  // The marker's drawings, and its curve's when asked and the marker sits on one.
  void HighlightMarker(const IMarkerDataSource& marker, bool withCurve);
  void HighlightMarkerByID(long id, bool withCurve);
  // The markers, then the one drawing of each marker table with the ids riding along.
  void HighlightMarkersOnCurve(const std::vector<long>& ids, bool withCurve);
  void HighlightTableRows(const IMarkerLegendDataSource* table, const std::vector<long>& ids);
  void HighlightSourceDrawings(long sourceID);
  void HighlightCurveMarkers(long curveID, bool withCurve);

  IUIFSM* m_pMachine;
  std::unique_ptr<CDrawingHighlightContext> m_pContext;
};
