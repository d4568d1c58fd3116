#pragma once
// The link visitor of every Cartesian-family plot kind: curves at depth 30 and markers at 37 (of
// the range 30 to 100), and the Cartesian stock sources linked through the second dispatch: the
// scroller (scrolling the kind's Cartesian mediator), the axes and grid of the curve group that
// the kind answers for each source, and the x-markers of the mediator's x-marker face.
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

  // The scroller drawing, when the mediator is a Cartesian one (the scroller's target).
  virtual std::unique_ptr<IPlotDrawing> CreateHorizScrollerDrawing(
      BaseCartesianPlotDataSource& source, IPlotDoc& doc);
  // The X or Y axis drawing by the axis source's kind, in the source's curve group.
  virtual std::unique_ptr<IPlotDrawing> CreateAxisDrawing(BaseCartesianPlotDataSource& source,
                                                          IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateXMarkerDrawing(BaseCartesianPlotDataSource& source,
                                                             IPlotDoc& doc);
  // The grid drawing of the source's curve group.
  virtual std::unique_ptr<IPlotDrawing> CreateGridDrawing(BaseCartesianPlotDataSource& source,
                                                          IPlotDoc& doc);

  // ICartesianPlotDataSourceVisitor: the link step with the Cartesian factories.
  void VisitHorizScroller(BaseCartesianPlotDataSource& source) override;
  void VisitXMarker(BaseCartesianPlotDataSource& source) override;
  void VisitLineAxis(BaseCartesianPlotDataSource& source) override;
  void VisitGrid(BaseCartesianPlotDataSource& source) override;

  // IPlotPropServerFactory: the axis drawings' CCartesianAxisProperty, both switches on.
  std::unique_ptr<IPlotPropertyServer> CreateYAxisPropertyServer(
      IPlotDoc& doc, CartesianAxisType axis, const IPlotDrawing& groupDrawing) override;
  std::unique_ptr<IPlotPropertyServer> CreateXAxisPropertyServer(
      IPlotDoc& doc, CartesianAxisType axis, const IPlotDrawing& groupDrawing) override;

  BaseCartesianXMarkerMediator* GetXMarkerContext() const { return m_pXMarkerContext; }

 private:
  BaseCartesianXMarkerMediator* m_pXMarkerContext;
};
