#pragma once
// Linking turns a data source into its drawing: the source picks the visit, the visit makes the
// drawing through one factory of the visitor and hands it to the display-type manager's
// registry. A source that already has a drawing is left alone; a factory that cannot make its
// drawing answers null and the source stays unlinked, so a later link tries again. Each plot
// kind derives its own visitor and replaces the factories whose drawings differ.
#include <memory>

#include "engine/ISourceVisitorManipulator.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDrawing.h"
#include "plot/PlotApi.h"

class ICurveGroup;
class ICurveMediator;
class IPlotDataSource;
class IPlotDoc;

class PLOT_API BaseDataSourceLinkVisitor : public virtual IPlotDataSourceVisitor {
 public:
  // Curves are drawn at depthMin, markers a tenth of the range above it.
  BaseDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                            ICurveMediator* mediator, float depthMin, float depthMax);
  ~BaseDataSourceLinkVisitor() override;

  // The maker of the curve legend, which the table subsystem above this one installs when the
  // module loads; without it a legend source gets no drawing.
  using LegendDrawingMaker = std::unique_ptr<IPlotDrawing> (*)(ILegendDataSource& source,
                                                               IPlotDoc& doc);
  static void SetLegendDrawingMaker(LegendDrawingMaker maker);
  // The maker of the marker tables, installed by the table subsystem in the same way: the
  // delta-marker table for a source that reports delta, else the marker table. Without it a
  // marker legend source gets no drawing.
  using MarkerLegendDrawingMaker =
      std::unique_ptr<IPlotDrawing> (*)(IMarkerLegendDataSource& source, IPlotDoc& doc);
  static void SetMarkerLegendDrawingMaker(MarkerLegendDrawingMaker maker);

  // Each kind: the link step with the kind's factory.
  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource& source) override;
  void VisitHeader(IPlotHeaderDataSource& source) override;
  void VisitMarkerLegend(IMarkerLegendDataSource& source) override;
  void VisitDeltaMarker(IDeltaMarkerDataSource& source) override;
  void VisitMarker(IMarkerDataSource& source) override;
  void VisitLegend(ILegendDataSource& source) override;
  void VisitCurve(ICurveDataSource& source) override;
  void VisitStage(IStageDataSource& source) override;
  void VisitNote(INoteDataSource& source) override;

  // The factories: each answers the new drawing, or null when it cannot be made.
  virtual std::unique_ptr<IPlotDrawing> CreateTraceCharacteristicsDrawing(
      ITraceCharacteristicsDataSource& source, IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateDeltaMarkerDrawing(IDeltaMarkerDataSource& source,
                                                                 IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateMarkerDrawing(IMarkerDataSource& source,
                                                            IPlotDoc& doc);
  // The delta-marker legend for a source that reports delta, else the marker legend.
  virtual std::unique_ptr<IPlotDrawing> CreateMarkerLegendDrawing(IMarkerLegendDataSource& source,
                                                                  IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateHeaderDrawing(IPlotHeaderDataSource& source,
                                                            IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateLegendDrawing(ILegendDataSource& source,
                                                            IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source, IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateStageDrawing(IStageDataSource& source, IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateNoteDrawing(INoteDataSource& source, IPlotDoc& doc);
  // The curve group a curve, axis or grid source belongs to, or null.
  virtual ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) = 0;
  // A legend docked where the plot kind disallows it moves to the kind's default dock mode.
  virtual void ValidateLegendBinding(IPlotDrawing& legend);
  virtual void OnMarkerLegendDrawingCreated(IPlotDrawing* drawing);
  virtual void OnDeltaMarkerLegendDrawingCreated(IPlotDrawing* drawing);

  float GetFirstDepth() const { return m_firstDepth; }
  float GetDepthMin() const { return m_depthMin; }
  float GetDepthMax() const { return m_depthMax; }

 protected:
  IPlotDoc& GetPlotDoc() const { return m_doc; }
  ICurveMediator* GetMediator() const { return m_pMediator; }
  ISourceVisitorManipulator& GetManipulator() const { return m_manipulator; }

  // The link step of every visit: nothing when the source has its drawing, else the factory's
  // drawing (when there is one) goes to the registry.
  template <class Factory>
  void Link(const IPlotDataSource& source, Factory&& factory) {
    if (m_manipulator.HasDrawingForSource(source)) return;
    if (std::unique_ptr<IPlotDrawing> drawing = factory())
      m_manipulator.AddDrawingForSource(std::move(drawing));
  }

 private:
  IPlotDoc& m_doc;
  ICurveMediator* m_pMediator;
  ISourceVisitorManipulator& m_manipulator;
  float m_firstDepth;
  float m_depthMin;
  float m_depthMax;
};
