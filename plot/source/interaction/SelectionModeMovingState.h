#pragma once
// The selection mode's state for a press on a note, legend, table, cell, column header or row
// number: a movable item follows a tracked rectangle held inside the view; a press that moves
// nothing is a click (select a cell's, entry's or row's drawings, select or sort a column).
#include "interaction/SelectionModeHitState.h"
#include "plot/PlotApi.h"
#include "probes/IgnoringProbeHitVisitor.h"

class ProbeRepositionHit;

class PLOT_API SelectionModeMovingState : public SelectionModeHitState<ProbeRepositionHit>,
                                          public IgnoringProbeHitVisitor {
 public:
  explicit SelectionModeMovingState(SelectionMode& mode);
  ~SelectionModeMovingState() override;

  // --- IUIInteractor: 8 (size-all) for a movable hit, else 4.
  int GetCursorCode() const override;
  // Tracks a movable hit (or performs its click at once), then returns to click-wait.
  void OnLButtonDown(int x, int y, UINT flags) override;

  // --- The click of a press that moved nothing
  using IgnoringProbeHitVisitor::Visit;
  void Visit(CProbeRowNumHit& hit) override;
  void Visit(CProbeCellHit& hit) override;
  void Visit(CProbeColumnHeaderHit& hit) override;
  void Visit(CProbeLegendMarkerHit& hit) override;
  void Visit(ProbeLegendCurveHit& hit) override;

 private:
  ProbeRepositionHit& Hit() const;
  // The rubber-band move of the item; the click when the press ends where it began.
  void MoveTrack(int x, int y, bool columnHeader);
  void ReturnToIdle();
};
