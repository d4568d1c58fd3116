#pragma once
// The plot-wide property server of the polar family, made by the display-type manager with the
// document and owned by it: which grids and angle lines the chart shows, held in the plot-wide
// PolarPlotRenderAttribute (owner -1). Its tab and title follow the plot type the manager
// answers: "Polar" (2), "Radiation Pattern" (3) or "Smith" (4), whose tab adds the impedance and
// admittance grid switches.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PLOT_API CMiscPolarPlotProperty : public CSingleTabPlotPropertyServer {
 public:
  explicit CMiscPolarPlotProperty(IPlotDoc* doc);
  ~CMiscPolarPlotProperty() override;

  // The owner's name followed by ":Polar", ":Rad Pat" or ":Smith".
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  // The tab of the plot type; another plot type is reported and served as a polar plot's.
  int GetTabType() const override;

 private:
  // The plot type the document's display-type manager answers; 0 without one.
  long GetPolarPlotType() const;
};
