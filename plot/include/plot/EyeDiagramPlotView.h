#pragma once
// The view of eye-diagram plots (types 5 and 26): a Cartesian-family view with the eye layout,
// a state machine made when its view info is read, snapping and marker functions limited to
// what the eye sub-view supports, and the eye commands in its context menu.
#include <memory>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class BaseLayoutManager;
class EyeDiagramLayoutManager;
class IPlotDrawingLayoutManager;

class PLOT_API EyeDiagramPlotView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(EyeDiagramPlotView)

 public:
  // The snap mode in the eye sub-view.
  static constexpr int kEyeSnapMode = 5;
  // The module's menus the context menu takes in: the mask-violation export (at "Accum&ulate")
  // and "Add All Eye Measurements" (at the trace characteristics' "&Add...").
  static constexpr UINT kMenuEyeMaskViolation = 45560;
  static constexpr UINT kMenuEyeMeasurements = 45539;
  static constexpr UINT kCmdAccumulate = 45110;
  static constexpr UINT kCmdAddTraceCharacteristic = 45512;

  explicit EyeDiagramPlotView(IPlotDoc& doc);
  ~EyeDiagramPlotView() override;

  // The base's view info, then the state machine (made once) and the view's eye layout setting
  // back to its defaults.
  void ReadViewInfo(const io::CBlock* block) override;
  // Whether the point lies in the eye sub-view (not the full waveform, not outside both).
  bool IsEyePlot(CPoint point);
  // 5 in the eye sub-view, else 0.
  int GetSnapMode(CPoint point) override;
  unsigned GetSupportedMarkerFuncs(CPoint point) override;
  // Null until the view info was read.
  IUIFSM* GetStateMachine() const { return m_pUIFSM.get(); }
  // The manager of the plot's common items (header, legends, notes, tables), which lays out the
  // view's plot area before the sub-views share it.
  const BaseLayoutManager& GetCommonLayoutManager() const;
  using BasePlotView::DoGetLayoutManager;

 protected:
  void DoUpdatePlotContextMenu(CMenu* menu) override;

  DECLARE_MESSAGE_MAP()

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  // Placing markers and delta markers only.
  unsigned GetSupportedMarkerFuncs() override;

  std::unique_ptr<EyeDiagramLayoutManager> m_pLayoutManager;
};
