#pragma once
// The one stage source of a Cartesian-family plot that stands for all its x-markers together
// ("CartesianMarkerIntersectionDS", stage kind 2: drawn above everything): its drawing shows
// where x-markers cross curves and the distances between neighbouring x-markers. Its block is
// the base's ("SourceID", "SourceName").
#include <memory>

#include "datamodel/PlotItemNames.h"
#include "engine/IStageDataSource.h"
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"

class ICartesianCursorMediator;
class IPlotDoc;

class PLOT_API CartesianXMarkerPlotAnnotationDataSource : public IStageDataSource,
                                                          public BasePlotDataSource {
 public:
  static constexpr int kStageKind = 2;
  // Its name, and the name its id is kept under with the plot's stock ids.
  static constexpr const wchar_t* kStockName = kXMarkerIntersectionItemName;

  // Neither the document nor the mediator is owned; the mediator may be null.
  CartesianXMarkerPlotAnnotationDataSource(long id, IPlotDoc* doc,
                                           ICartesianCursorMediator* mediator);
  ~CartesianXMarkerPlotAnnotationDataSource() override;

  // --- IStageDataSource
  int GetStageKind() const override { return kStageKind; }
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc& doc) override;

  // --- IPlotDataSource
  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  ICartesianCursorMediator* GetXMarkerMediator() const { return m_pXMarkerMediator; }

 private:
  IPlotDoc* m_pDoc;
  ICartesianCursorMediator* m_pXMarkerMediator;
};
