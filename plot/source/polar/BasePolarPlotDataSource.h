#pragma once
// Base of the polar chart's stock sources (grid, circle axis): the plot type they were made for
// (2 polar, 3 radiation pattern, 4 Smith), saved as "PlotType" after the base's id and name,
// and the attribute server through which the drawings find their attributes. Linking reaches
// them through VisitOther; the polar visitors dispatch them a second time.
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeServer.h"

class IPolarPlotDataSourceVisitor;

class PLOT_API BasePolarPlotDataSource : public BasePlotDataSource {
 public:
  BasePolarPlotDataSource(long id, const AString& name, PlotAttributeServer* server, int plotType);
  ~BasePolarPlotDataSource() override;

  void Accept(IPlotDataSourceVisitor& visitor) override;
  virtual void Accept(IPolarPlotDataSourceVisitor& visitor) = 0;
  // The base's fields, then "PlotType", in the given block.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

  int GetPlotType() const { return m_plotType; }
  PlotAttributeServer* GetAttributeServer() const { return m_pServer; }
  // The attribute of the type kept for this source, or null.
  template <class A>
  const A* FindAttribute() const {
    const A* attribute = nullptr;
    if (m_pServer != nullptr) m_pServer->GetAttrib(&attribute, GetID());
    return attribute;
  }

 private:
  int m_plotType;
  PlotAttributeServer* m_pServer;
};
