#pragma once
// What the marker and delta-marker modes share: the pointer snaps to curves and markers, with
// a caret box and the snapped point's tooltip, or shows the marker-mode cursor where nothing can
// be placed; a press places a marker (or an end), or else may scroll a table; Escape returns to
// the selection mode.
#include <memory>
#include <vector>

#include "interaction/PlotTooltip.h"
#include "kxcore/string/AString.h"
#include "mfc/gdi/CBitmap.h"
#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"
#include "probes/IgnoringProbeHitVisitor.h"

class CBaseMarkerModeClickScrollBar;
class IPlotDoc;
class IPlotRefreshContext;
class IPlotView;
class IUIFSM;

class PLOT_API CBaseMarkerMode : public IUIInteractor, public IgnoringProbeHitVisitor {
 public:
  CBaseMarkerMode(IUIFSM& machine, IPlotView& view);
  ~CBaseMarkerMode() override;
  CBaseMarkerMode(const CBaseMarkerMode&) = delete;
  CBaseMarkerMode& operator=(const CBaseMarkerMode&) = delete;

  // --- IUIInteractor
  int GetCursorCode() const override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;
  // Escape forgets a placement in progress, hides caret and tooltip and returns to the selection
  // mode; other keys do nothing.
  void OnKeyDown(UINT ch, UINT flags) override;
  // "&End Marker Mode\tESC" first.
  void AddContextMenuItems(CMenu* popup) override;

  // Forgets a placement in progress.
  virtual void Reset() {}
  // Snaps the point in place; true when a marker could be placed there.
  virtual bool Snap(int& x, int& y) = 0;
  // Places a marker (or a delta marker's end) for a press; true when the press was used.
  virtual bool PlaceMarker(int x, int y, UINT flags) = 0;

  // Shows the snapped point's lines at (x, y) once the point is more than 4 pixels from where a
  // snap tooltip was last shown (by any marker mode of any view); no lines hide it.
  void ShowSnapTooltip(int x, int y, const std::vector<AString>& lines);
  // The scroll-bar state is done: the mode takes the next events itself.
  void ReturnToIdle();
  // Ends a table scroll-bar click still in progress as its release would (its table may be
  // leaving the document).
  void EndScrollBarClick();
  bool IsIdle() const { return m_pSubState == this; }
  const PlotTooltip& GetSnapTooltip() const { return m_snapTooltip; }
  // The point where a snap tooltip was last shown; (-100, -100) at start.
  static CPoint GetLastSnapTooltipPoint();
  static void ResetLastSnapTooltipPoint();

  // --- IPlotProbeHitVisitor: only a table scroll bar reacts to a press that placed nothing.
  void Visit(CProbeTableScrollBarHit& hit) override;
  using IgnoringProbeHitVisitor::Visit;

 protected:
  IPlotDoc& GetDoc() const;
  IPlotRefreshContext* GetRefreshContext() const;
  // The view's snap mode at the point (bits: 1 free, 2 curves, 4 markers).
  int GetSnapModeAt(int x, int y) const;
  // Presses place only in the document's active view, and only with a plot owner to run the
  // command.
  bool CanPlace() const;

  IPlotView* m_pView;
  IUIFSM* m_pMachine;

 private:
  void HideCaret();

  std::unique_ptr<CBaseMarkerModeClickScrollBar> m_pScrollBar;
  IUIInteractor* m_pSubState;
  int m_x = 0;
  int m_y = 0;
  UINT m_flags = 0;
  CBitmap m_caretBitmap;
  PlotTooltip m_snapTooltip;
};
