#pragma once
// The link visitor of the Cartesian plot kinds: curves at depth 30 and markers at 37 (of the
// range 30 to 100), and the Cartesian stock sources (scroller, x-markers, axes, grid) linked
// through the second dispatch with their own factories.
#include "datamodel/BaseCartesianDataSourceVisitor.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "engine/IPlotPropServerFactory.h"
#include "plot/PlotApi.h"

class BaseCartesianXMarkerMediator;

class PLOT_API BaseCartesianDataSourceLinkVisitor : public BaseDataSourceLinkVisitor,
                                                    public BaseCartesianDataSourceVisitor,
                                                    public IPlotPropServerFactory {
 public:
  // The x-marker context is the mediator's x-marker face; without one x-markers get no drawing.
  BaseCartesianDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                     ICurveMediator* mediator,
                                     BaseCartesianXMarkerMediator* xMarkerContext);
  ~BaseCartesianDataSourceLinkVisitor() override;

  virtual std::unique_ptr<IPlotDrawing> CreateHorizScrollerDrawing(
      BaseCartesianPlotDataSource& source, IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateAxisDrawing(BaseCartesianPlotDataSource& source,
                                                          IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateXMarkerDrawing(BaseCartesianPlotDataSource& source,
                                                             IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateGridDrawing(BaseCartesianPlotDataSource& source,
                                                          IPlotDoc& doc);

  // ICartesianPlotDataSourceVisitor: the link step with the Cartesian factories.
  void VisitHorizScroller(BaseCartesianPlotDataSource& source) override;
  void VisitXMarker(BaseCartesianPlotDataSource& source) override;
  void VisitLineAxis(BaseCartesianPlotDataSource& source) override;
  void VisitGrid(BaseCartesianPlotDataSource& source) override;

  // IPlotPropServerFactory
  std::unique_ptr<IPlotPropertyServer> CreateYAxisPropertyServer(
      IPlotDoc& doc, CartesianAxisType axis, const IPlotDrawing& groupDrawing) override;
  std::unique_ptr<IPlotPropertyServer> CreateXAxisPropertyServer(
      IPlotDoc& doc, CartesianAxisType axis, const IPlotDrawing& groupDrawing) override;

  BaseCartesianXMarkerMediator* GetXMarkerContext() const { return m_pXMarkerContext; }

 private:
  BaseCartesianXMarkerMediator* m_pXMarkerContext;
};
