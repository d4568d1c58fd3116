#pragma once
// The property server of one contour trace, made by the contour mediator with the trace's first
// contour drawing and owned by it: the "Contour" tab and, when the host's plot owner says the
// trace has one, the "Mask" tab.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class PLOT_API CContourProperty : public CPlotPropertyServer {
 public:
  static constexpr int kContourTab = 45123;
  static constexpr int kMaskTab = 45125;

  CContourProperty(IPlotDoc* doc, IPlotDataSource* source, long traceID);
  ~CContourProperty() override;

  // The owner name, a colon and "CContourProperty".
  AString GetDisplayName() const override;
  // Not yet: the colour-map, level and mask rows come with «polar contour servers»; until then
  // the tabs list none.
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  long GetTraceID() const { return m_traceID; }

 private:
  long m_traceID;
};
