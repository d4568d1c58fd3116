#pragma once
// Clicks on a table's scroll bars: the arrows and troughs scroll at the press (twice with a
// double click on an arrow), the thumbs follow the mouse, with the view holding the capture,
// until the release. Where control goes when the click is done is the owner's.
#include <memory>

#include "interaction/UIModeState.h"
#include "plot/PlotApi.h"

class CProbeTableScrollBarHit;
class IPlotView;

class PLOT_API CUIClickScrollBar : public UIModeState {
 public:
  explicit CUIClickScrollBar(IPlotView& view);
  ~CUIClickScrollBar() override;

  // Holds a copy of the hit; a second set-up while one is held reports "0" and keeps it.
  void SetHit(const CProbeTableScrollBarHit& hit);
  bool IsIdle() const { return m_pHit == nullptr; }
  bool IsThumbDragging() const { return m_bThumbDrag; }

  // --- IUIInteractor: always the arrow.
  int GetCursorCode() const override { return 4; }
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;

  virtual void ReturnToIdle() = 0;

 private:
  // The press action of an arrow or trough part (0 to 7).
  void ScrollByPart();
  void DropHit();

  IPlotView* m_pView;
  std::unique_ptr<CProbeTableScrollBarHit> m_pHit;
  int m_lastX = 0;
  int m_lastY = 0;
  bool m_bThumbDrag = false;
};
