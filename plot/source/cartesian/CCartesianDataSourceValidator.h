#pragma once
// Checks a new x-marker before the add command runs: a name already used by any named object
// of the data manager is refused (message 45112 naming it). Made with the name check off for
// an edit, which is then never refused here. Let the x-marker accept it, then read IsValid.
#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "plot/PlotApi.h"

class VelmarNameServer;

class PLOT_API CCartesianDataSourceValidator : public ICartesianPlotDataSourceVisitor {
 public:
  // The name server is not owned; without one names are not checked.
  CCartesianDataSourceValidator(VelmarNameServer* nameServer, bool checkNames);
  ~CCartesianDataSourceValidator() override;

  bool IsValid() const { return m_bValid; }

  void VisitHorizScroller(BaseCartesianPlotDataSource&) override {}
  void VisitXMarker(BaseCartesianPlotDataSource& source) override;
  void VisitLineAxis(BaseCartesianPlotDataSource&) override {}
  void VisitGrid(BaseCartesianPlotDataSource&) override {}
  void VisitCartesianSource(BaseCartesianPlotDataSource&) override {}

 private:
  bool m_bValid = true;
  bool m_bCheckNames;
  VelmarNameServer* m_pNameServer;
};
