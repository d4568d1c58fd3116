#pragma once
// The view of a digital waveform plot (plot type 24): a Cartesian-family view that lays the
// rows out under the shared time axis, moves the current x-marker from value change to value
// change of the selected signals (or from sample to sample without a selection) and scrolls to
// keep a moved x-marker in sight. It offers no accumulate mode, no trace characteristics and
// no legend export, and "Add X Marker" is always enabled.
#include <memory>
#include <vector>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class BaseLayoutManager;
class CCmdUI;
class IPlotDrawingLayoutManager;
class DigitalLayoutManager;

class PLOT_API DigitalView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(DigitalView)

 public:
  // The marker functions of digital plots: moving along the curves only.
  static constexpr unsigned kDigitalMarkerFuncs = 4;

  explicit DigitalView(IPlotDoc& doc);
  ~DigitalView() override;

  // The current x-marker to the next (previous) value change of the selected curves, or to the
  // next (previous) sample time of any curve without a selection; to the first (last) change
  // time. Each move is one undoable x-marker edit; without a current x-marker nothing happens.
  void MoveXMarkerToNextTransition();
  void MoveXMarkerToPreviousTransition();
  void MoveXMarkerToFirstTransition();
  void MoveXMarkerToLastTransition();
  // Enables a move towards the end (next, end) or towards the start (previous, start): not
  // without a current x-marker, nor when it stands at that end, nor without curve points.
  void UpdateTransitionItem(CCmdUI* cmdUI, bool towardsEnd);
  // The curve-source ids of the selected curves, in the order of the selection.
  int GetSelectedCurveIDs(std::vector<long>& ids) const;

  // The base's update; then, when the command moved the current x-marker outside the visible
  // X range, the range is centred on it with its width kept.
  void UpdateForCommand(IVelmarCommand* command) override;
  bool GetXMarkerLimit(int& limit) override;
  // The manager of the plot's common items (header, legends, notes, tables).
  const BaseLayoutManager& GetCommonLayoutManager() const;
  using BasePlotView::DoGetLayoutManager;
  using BasePlotView::GetSupportedMarkerFuncs;
  unsigned GetSupportedMarkerFuncs() override;

 protected:
  DECLARE_MESSAGE_MAP()
  bool SupportsAccumulateMode() const override { return false; }
  bool SupportsTraceCharacteristics() const override { return false; }
  bool SupportsLegendExport() const override { return false; }

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  // The current x-marker's new X through the x-marker edit; nothing when x is not finite.
  void ApplyXMarkerX(double x);
  void ScrollToCurrentXMarker();

  std::unique_ptr<DigitalLayoutManager> m_pLayoutManager;
};
