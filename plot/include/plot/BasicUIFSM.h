#pragma once
// A plot view's interaction state machine: it forwards every event of the view, unchanged, to
// its current mode (selection, marker or delta-marker placement). The view makes it and owns
// it; the selection mode is current after construction.
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "mfc/core/CRect.h"
#include "plot/IUIFSM.h"
#include "plot/PlotApi.h"

class CDeltaMarkerMode;
class CMarkerMode;
class IPlotSnapEngine;
class IPlotView;
class ISelectionManager;
class ISourceDrawingMapper;
class SelectionMode;

class PLOT_API BasicUIFSM : public IUIFSM {
 public:
  // The mapper (the plot's display-type manager) may be null while the plot has none; the snap
  // engine is not kept.
  BasicUIFSM(IPlotView& view, ISelectionManager& selection, ISourceDrawingMapper* mapper,
             IPlotSnapEngine* snapEngine);
  ~BasicUIFSM() override;
  BasicUIFSM(const BasicUIFSM&) = delete;
  BasicUIFSM& operator=(const BasicUIFSM&) = delete;

  // --- IUIInteractor: forwarded to the current mode
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnMouseWheel(int x, int y, short delta, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnKeyDown(UINT ch, UINT flags) override;
  void AddContextMenuItems(CMenu* popup) override;

  // --- IUIFSM
  IPlotView& GetView() override { return m_view; }
  // The mode that stops being current is not told.
  void SetSelectionMode() override;
  void SetMarkerMode() override;
  void SetDeltaMarkerMode() override;
  const IUIInteractor* GetCurrentMode() const override;
  IUIInteractor* GetCurrentMode() override;

  // The selection mode, current or not.
  SelectionMode& GetSelectionMode() { return *m_pSelectionMode; }

  // What the host reports: the current mode ("selection", "marker", "delta-marker"), the
  // selection mode's state, and the current mode's tooltip window (the selection mode's, or a
  // marker mode's snap tooltip: its rectangle in the view's client pixels, its lines and font
  // height).
  struct TooltipWindow {
    bool shown = false;
    std::vector<AString> lines;
    CRect rect;
    int fontHeight = -1;
  };
  const char* GetCurrentModeName() const;
  // A state of the current mode is still handling a press (a drag, a thumb drag, a track).
  bool IsBusy() const;
  // Drawings are leaving the document: the marker modes forget their snaps, which may name
  // them, and a half-placed delta marker, and end a table scroll-bar click; the next move snaps
  // again.
  void ForgetSnappedDrawings();
  const char* GetSelectionStateName() const;
  TooltipWindow GetTooltipWindow() const;
  // The last press of the selection mode: the state entered (or kept), and the
  // tracker's final rectangle (client pixels) and cancelled flag when it tracked one.
  struct DragReport {
    const char* state = "click-wait";
    bool tracked = false;
    CRect rect;
    bool hasCancelFlag = false;
    bool cancelled = false;
  };
  DragReport GetDragReport() const;

 private:
  IPlotView& m_view;
  IUIInteractor* m_pCurrentMode = nullptr;
  std::unique_ptr<SelectionMode> m_pSelectionMode;
  std::unique_ptr<CMarkerMode> m_pMarkerMode;
  std::unique_ptr<CDeltaMarkerMode> m_pDeltaMarkerMode;
};
