#pragma once
// The default mode of a plot view's state machine: it selects plot items, and moves, resizes
// and drags them through states of its own. One state is current; the pointer events go to it,
// the arrow keys and Delete act on the document whatever the state, the wheel goes to the view.
#include <memory>

#include "mfc/core/CRect.h"
#include "plot/BasicUIFSM.h"
#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"

class BaseProbeReflectionHit;
class CProbeGridLineHit;
class CSelectionModeClickScrollBar;
class CSelectionModeDragGridLineState;
class CProbeTableScrollBarHit;
class IDraggable;
class IPlotView;
class ISelectionManager;
class ISourceDrawingMapper;
class IUIFSM;
class ProbeRepositionHit;
class ProbeResizeHit;
class SelectionModeClickWaitState;
class SelectionModeDragState;
class SelectionModeHoverHighlighter;
class SelectionModeMovingState;
class SelectionModeReflectState;
class SelectionModeResizingState;

class PLOT_API SelectionMode : public IUIInteractor {
 public:
  SelectionMode(IUIFSM& machine, ISelectionManager& selection, ISourceDrawingMapper* mapper,
                IPlotView& view);
  ~SelectionMode() override;
  SelectionMode(const SelectionMode&) = delete;
  SelectionMode& operator=(const SelectionMode&) = delete;

  // --- IUIInteractor
  int GetCursorCode() const override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  // The view's wheel hook; the states never see the wheel.
  void OnMouseWheel(int x, int y, short delta, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;
  // Left, Up, Right, Down and Delete act on the document; other keys go to the state. Delete
  // first ends a running drag as Escape does, and is ignored while an item or a grid line is
  // tracked (the track still holds what Delete would destroy).
  void OnKeyDown(UINT ch, UINT flags) override;
  void AddContextMenuItems(CMenu*) override {}

  // --- States: each setter hands its argument to the state and makes it current.
  void SetClickWaitState();
  void SetMovingState(const ProbeRepositionHit& hit);
  void SetResizingState(const ProbeResizeHit& hit);
  void SetReflectState(const BaseProbeReflectionHit& hit);
  void SetDragState(std::unique_ptr<IDraggable> draggable);
  void SetDragGridLineState(const CProbeGridLineHit& hit);
  void SetClickScrollBarState(const CProbeTableScrollBarHit& hit);

  IUIFSM& GetMachine() const { return *m_pMachine; }
  IPlotView& GetView() const { return *m_pView; }
  ISelectionManager& GetSelectionManager() const { return *m_pSelection; }
  ISourceDrawingMapper* GetMapper() const { return m_pMapper; }
  IUIInteractor& GetCurrentState() const { return *m_pCurrentState; }
  SelectionModeHoverHighlighter& GetHoverHighlighter() const { return *m_pHighlighter; }
  SelectionModeClickWaitState& GetClickWaitState() const { return *m_pClickWait; }
  // "click-wait", "moving", "resizing", "reflect", "drag", "grid-line" or "scroll-bar" (the
  // host's report of the current state).
  const char* GetCurrentStateName() const;
  // A state other than click-wait is current: a press is still being handled.
  bool IsBusy() const;

  // What the host reports of the last press: the state a setter made current (the one it
  // stayed in when no state took the press over), and the tracker's final rectangle (client pixels)
  // with its cancelled flag when the state tracked one (the grid-line tracker has no such flag).
  using TrackRecord = BasicUIFSM::DragReport;
  const TrackRecord& GetLastTrack() const { return m_lastTrack; }
  void RecordTrack(const CRect& rect, bool hasCancelFlag, bool cancelled);

 private:
  // Makes the state current and starts the report of the press it takes over.
  void Enter(IUIInteractor* state);

  IUIFSM* m_pMachine;
  IPlotView* m_pView;
  ISelectionManager* m_pSelection;
  ISourceDrawingMapper* m_pMapper;
  IUIInteractor* m_pCurrentState = nullptr;
  TrackRecord m_lastTrack;
  std::unique_ptr<SelectionModeHoverHighlighter> m_pHighlighter;
  std::unique_ptr<SelectionModeClickWaitState> m_pClickWait;
  std::unique_ptr<SelectionModeMovingState> m_pMoving;
  std::unique_ptr<SelectionModeResizingState> m_pResizing;
  std::unique_ptr<SelectionModeReflectState> m_pReflect;
  std::unique_ptr<SelectionModeDragState> m_pDrag;
  std::unique_ptr<CSelectionModeDragGridLineState> m_pGridLine;
  std::unique_ptr<CSelectionModeClickScrollBar> m_pScrollBar;
};
