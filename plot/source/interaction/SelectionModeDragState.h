#pragma once
// The selection mode's state for a press on an x-marker or a scroller thumb or edge: the
// draggable follows the mouse, with the view holding the mouse capture, until the release;
// Escape, or any other key that reaches it, ends the drag cancelled where it stood.
#include <memory>

#include "interaction/UIModeState.h"
#include "plot/PlotApi.h"

class IDraggable;
class SelectionMode;

class PLOT_API SelectionModeDragState : public UIModeState {
 public:
  explicit SelectionModeDragState(SelectionMode& mode);
  ~SelectionModeDragState() override;

  // Takes the draggable; while one is held a second is refused ("0") and deleted.
  void SetDraggable(std::unique_ptr<IDraggable> draggable);
  bool IsIdle() const { return m_pDraggable == nullptr; }
  bool IsDragging() const { return m_bDragging; }
  // Ends a running drag as Escape does: cancelled at the last position, capture released.
  void CancelDrag();

  // --- IUIInteractor: the draggable's cursor, else 4.
  int GetCursorCode() const override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int, int) override {}
  void OnKeyDown(UINT ch, UINT flags) override;

 private:
  void ReturnToIdle();

  bool m_bDragging = false;
  SelectionMode* m_pMode;
  std::unique_ptr<IDraggable> m_pDraggable;
  int m_x = 0;
  int m_y = 0;
};
