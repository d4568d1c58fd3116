#pragma once
// The horizontal scroller as a stock source ("XYHorizScroller") with no data of its own: its
// id keys the scroller's render attribute, and linking it makes the scroller drawing. Saved as
// a named block "CartesianHorizScrollerDataSource" holding the base's id and name.
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/PlotApi.h"

class PLOT_API CartesianHorizScrollerDataSource : public BaseCartesianPlotDataSource {
 public:
  explicit CartesianHorizScrollerDataSource(long id);
  ~CartesianHorizScrollerDataSource() override;

  AString GetItemName() const override;
  // A missing block reads as io::ReadError 2.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  using BaseCartesianPlotDataSource::Accept;
  void Accept(ICartesianPlotDataSourceVisitor& visitor) override;
};
