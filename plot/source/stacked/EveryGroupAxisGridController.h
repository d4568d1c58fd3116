#pragma once
// The host's axis settings of a plot whose groups share one X axis (the stacks of a stacked
// plot, the halves of a Bode plot): every setting goes to every group, without a refresh of its
// own, and the plot's curve data are synchronised once afterwards when the refresh flag is set.
// Titles, scales and units name the shared X axis only; divisions do nothing. Automatic and
// manual ranges are the kind's.
#include <vector>

#include "plot/ICartesianAxisGridController.h"
#include "plot/PlotApi.h"

class PLOT_API EveryGroupAxisGridController : public ICartesianAxisGridController {
 public:
  ~EveryGroupAxisGridController() override;

  void SetAxisTitle(CartesianAxisType axis, const AString& title, bool refresh) override;
  void SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale, bool refresh) override;
  void SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format, bool refresh) override;
  void SetAxisAutoUnits(CartesianAxisType axis, bool refresh) override;
  void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit, bool refresh) override;
  void SetAxisNumberFormatFields(CartesianAxisType axis, int width, int precision,
                                 bool refresh) override;
  void SetXAxisViewWindow(EViewWindowMode mode, double width) override;
  void SetAxisDivisions(CartesianAxisType axis, long first, long second) override;

 protected:
  EveryGroupAxisGridController() = default;

  // The groups a setting goes to, in the order they take it.
  virtual std::vector<ICartesianAxisGridController*> GetAxisGridGroups() const = 0;
  // The plot's curve data synchronised after a setting that asked for a refresh.
  virtual void RefreshAxisGrid() = 0;
  // The setting passed to every group, then the refresh when asked.
  template <class Setting>
  void ForEveryAxisGridGroup(Setting&& setting, bool refresh) {
    for (ICartesianAxisGridController* group : GetAxisGridGroups()) setting(*group);
    if (refresh) RefreshAxisGrid();
  }
};
