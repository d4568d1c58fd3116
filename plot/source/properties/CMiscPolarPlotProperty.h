#pragma once
// The plot-wide property server of the polar family, made by the display-type manager with the
// document and owned by it. Its tab follows the plot type: "Polar" (2), "Radiation Pattern" (3)
// or "Smith" (4).
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class PLOT_API CMiscPolarPlotProperty : public CPlotPropertyServer {
 public:
  static constexpr int kPolarTab = 45114;
  static constexpr int kSmithTab = 45115;
  static constexpr int kRadiationPatternTab = 45116;

  CMiscPolarPlotProperty(IPlotDoc* doc, int plotType);
  ~CMiscPolarPlotProperty() override;

  using CPlotPropertyServer::GetProps;
  // Not yet: the rows of the polar tabs («polar contour servers»); the plot type's tab lists
  // none, another tab is reported.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // The owner name, a colon and "CMiscPolarPlotProperty".
  AString GetDisplayName() const override;
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  // The tab of the plot type.
  int GetTabType() const;

 private:
  int m_plotType;
};
