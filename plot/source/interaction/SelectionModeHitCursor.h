#pragma once
// Chooses the cursor kind for the item under the mouse and shows it. The kind it keeps is what
// the click-wait state answers on every set-cursor message.
#include "plot/PlotApi.h"
#include "probes/IPlotProbeHitVisitor.h"

class IUIFSM;

class PLOT_API SelectionModeHitCursor : public IPlotProbeHitVisitor {
 public:
  // Shows the arrow until told otherwise.
  explicit SelectionModeHitCursor(IUIFSM& machine);

  // Stores the kind and shows it at once.
  void SetCursorCode(int kind);
  int GetCursorCode() const { return m_cursorCode; }

  PLOT_PROBE_HIT_VISITOR_OVERRIDES;

 private:
  // A curve shows the pointer in its colour once built, else the highlight pointer.
  void ApplyCurveRule(const class ICurveDrawing* curve);

  IUIFSM* m_pMachine;
  int m_cursorCode;
};
