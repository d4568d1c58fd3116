#pragma once
// The selection mode's state for a press on a table grid line: the border is tracked and a
// column border gives its column the new width.
#include <memory>

#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"

class CProbeGridLineHit;
class SelectionMode;

class PLOT_API CSelectionModeDragGridLineState : public IUIInteractor {
 public:
  explicit CSelectionModeDragGridLineState(SelectionMode& mode);
  ~CSelectionModeDragGridLineState() override;
  CSelectionModeDragGridLineState(const CSelectionModeDragGridLineState&) = delete;
  CSelectionModeDragGridLineState& operator=(const CSelectionModeDragGridLineState&) = delete;

  // Holds a copy of the hit; a second set-up while one is held reports "0" and keeps it.
  void SetHit(const CProbeGridLineHit& hit);
  bool IsIdle() const { return m_pHit == nullptr; }

  // --- IUIInteractor: 10 for a column border, 9 for a row or header border, 4 when idle.
  int GetCursorCode() const override;
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}
  // Tracks the border, then returns to click-wait (also for a hit without table).
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int, int) override {}
  void OnKeyDown(UINT, UINT) override {}
  void AddContextMenuItems(CMenu*) override {}

 private:
  void TrackLine(int x, int y);

  SelectionMode* m_pMode;
  std::unique_ptr<CProbeGridLineHit> m_pHit;
};
