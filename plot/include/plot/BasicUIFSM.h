#pragma once
// A plot view's interaction state machine: it forwards every event of the view to its current
// mode (selection, marker or delta-marker placement). The view makes it and owns it.
//
// Not yet: the three modes come with interaction («pointing and hover»); until then every event is
// ignored, the cursor is the arrow, no context-menu item is added, the mode switches change nothing
// and the machine stands for its current mode.
#include "plot/IUIFSM.h"
#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"

class IPlotSnapEngine;
class IPlotView;
class ISelectionManager;
class ISourceDrawingMapper;

class PLOT_API BasicUIFSM : public IUIInteractor, public IUIFSM {
 public:
  // The mapper (the plot's display-type manager) may be null while the plot has none; the snap
  // engine is not kept.
  BasicUIFSM(IPlotView& view, ISelectionManager& selection, ISourceDrawingMapper* mapper,
             IPlotSnapEngine* snapEngine);
  ~BasicUIFSM() override;
  BasicUIFSM(const BasicUIFSM&) = delete;
  BasicUIFSM& operator=(const BasicUIFSM&) = delete;

  // --- IUIInteractor
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnMouseWheel(int x, int y, short delta, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnKeyDown(UINT ch, UINT flags) override;
  void AddContextMenuItems(CMenu* popup) override;

  // --- IUIFSM
  int GetCursorType(IPlotDoc& doc) const override;
  void MoveTo(int x, int y) override;
  void OnKey(UINT ch, UINT flags) override;
  void Reset() override;
  void SetSelectionMode() override;
  void SetMarkerMode() override;
  void SetDeltaMarkerMode() override;
  IUIInteractor* GetCurrentMode() override;

  IPlotView& GetView() const { return m_view; }

 private:
  IPlotView& m_view;
};
