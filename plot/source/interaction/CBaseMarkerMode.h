#pragma once
// What the marker and delta-marker modes share: Escape leaves them for the selection mode.
//
// Not yet: placing markers with the mouse, the snap caret and tooltip, and table scroll bars in
// these modes come with «marker placement modes»; until then the modes answer only Escape and
// show the arrow.
#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"

class IPlotView;
class IUIFSM;

class PLOT_API CBaseMarkerMode : public IUIInteractor {
 public:
  CBaseMarkerMode(IUIFSM& machine, IPlotView& view) : m_pView(&view), m_pMachine(&machine) {}
  CBaseMarkerMode(const CBaseMarkerMode&) = delete;
  CBaseMarkerMode& operator=(const CBaseMarkerMode&) = delete;

  int GetCursorCode() const override;
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}
  void OnLButtonDown(int, int, UINT) override {}
  void OnLButtonDblClk(int, int) override {}
  // Escape forgets a placement in progress and returns to the selection mode.
  void OnKeyDown(UINT ch, UINT flags) override;
  void AddContextMenuItems(CMenu*) override {}

  // Forgets a placement in progress.
  virtual void Reset() {}

 protected:
  IPlotView* m_pView;
  IUIFSM* m_pMachine;
};
