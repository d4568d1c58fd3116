#pragma once
// The stage source that darkens the parts of a Cartesian group's plot area beyond its axis
// ranges (when a view is zoomed or panned out); its drawing draws the bands.
#include <memory>

#include "engine/IStageDataSource.h"
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"

class ICartesianCurveGroup;
class IPlotDoc;

class PLOT_API CartesianRangeMaskDataSource : public IStageDataSource, public BasePlotDataSource {
 public:
  CartesianRangeMaskDataSource(long id, IPlotDoc* doc, ICartesianCurveGroup* group);
  ~CartesianRangeMaskDataSource() override;

  // Drawn above the curves.
  int GetStageKind() const override { return 1; }
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc& doc) override;
  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;

  ICartesianCurveGroup* GetCurveGroup() const { return m_pGroup; }

  bool m_maskAbove = true;
  bool m_maskBelow = true;
  bool m_maskRight = true;
  bool m_maskLeft = true;

 private:
  IPlotDoc* m_pDoc;
  ICartesianCurveGroup* m_pGroup;
};
