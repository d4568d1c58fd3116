#pragma once
// The curve legend of a curve mediator: its curves in the order they first joined, or in the
// order the mediator gives them.
#include <list>
#include <map>

#include "datamodel/ILegendDataSource.h"
#include "plot/BasePlotDataSource.h"

class PLOT_API LegendDataSource : public ILegendDataSource, public BasePlotDataSource {
 public:
  explicit LegendDataSource(long id);
  ~LegendDataSource() override;

  int GetCurveIDs(std::vector<long>& ids) const override;
  int GetCurveCount() const override;
  // Each add of an id is balanced by one remove; the id stays listed, at the place of its
  // first add, until its last remove.
  void AddCurve(long curveSourceID);
  void RemoveCurve(long curveSourceID);
  void ClearCurves();
  // Puts the listed curves first, in the order given; the others follow as they were.
  void OrderCurves(const std::vector<long>& curveSourceIDs);

  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  std::map<long, int> m_curveUseMap;
  std::list<long> m_curveOrder;
};
