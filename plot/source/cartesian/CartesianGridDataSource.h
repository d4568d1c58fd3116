#pragma once
// The grid of a Cartesian curve group as a stock source named "Grid": its id keys the grid's
// description and render attributes. Saved as a named block "CartesianGridDataSource" holding
// the base's id and name.
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/PlotApi.h"

class PlotAttributeServer;

class PLOT_API CartesianGridDataSource : public BaseCartesianPlotDataSource {
 public:
  CartesianGridDataSource(long id, PlotAttributeServer* server);
  ~CartesianGridDataSource() override;

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  using BaseCartesianPlotDataSource::Accept;
  void Accept(ICartesianPlotDataSourceVisitor& visitor) override;

  // The five flags of the source's CartesianGridDescAttribute; left as they are (reported)
  // without the attribute.
  void GetGridVisibility(bool& xMinor, bool& yMinor, bool& xMajor, bool& yMajor,
                         bool& border) const;

 private:
  PlotAttributeServer* m_pServer;
};
