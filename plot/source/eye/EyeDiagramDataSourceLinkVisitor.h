#pragma once
// The link visitor of eye plots: the Cartesian link visitor plus the eye sources. A transient
// eye trace gets two drawings, its eye in the eye sub-view and its full waveform in the
// Cartesian one; statistical traces, the composite, the histogram and the mask get theirs in the
// eye sub-view. Every drawing is tagged with its sub-view kind as soon as it exists, and a
// stock source's group is the one its tag names.
#include <memory>

#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "eyedata/IEyeDiagramDataSourceVisitor.h"
#include "plot/PlotApi.h"

class EyeDiagramEyeCurveGroup;
class IEyeCurveGroupHolder;

class PLOT_API EyeDiagramDataSourceLinkVisitor : public BaseCartesianDataSourceLinkVisitor,
                                                 public IEyeDiagramDataSourceVisitor {
 public:
  // Depths of the eye drawings on the drawing-depth scale 0 to 100.
  static constexpr float kCloudDepth = 25.0f;
  static constexpr float kLineDepth = 30.0f;
  static constexpr float kMaskDepth = 35.0f;
  static constexpr float kHistogramDepth = 40.0f;

  // The mediator holds the eye plot's groups (IEyeCurveGroupHolder).
  EyeDiagramDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                  ICurveMediator* mediator);
  ~EyeDiagramDataSourceLinkVisitor() override;

  // The eye curve and the full-waveform curve of a transient eye trace.
  void VisitCurve(ICurveDataSource& source) override;
  // Eye sources to the eye face, Cartesian stock sources to the Cartesian face.
  void VisitOther(IPlotDataSource& source) override;
  // The group the source's sub-view tag names: 0 the eye group, 1 the Cartesian group.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  // The legend highlights the curve under the mouse in statistical eye plots only.
  void ValidateLegendBinding(IPlotDrawing& legend) override;
  void OnMarkerLegendDrawingCreated(IPlotDrawing* drawing) override;
  void OnDeltaMarkerLegendDrawingCreated(IPlotDrawing* drawing) override;
  // The base's scroller, tagged for the Cartesian sub-view.
  std::unique_ptr<IPlotDrawing> CreateHorizScrollerDrawing(BaseCartesianPlotDataSource& source,
                                                           IPlotDoc& doc) override;

  // --- IEyeDiagramDataSourceVisitor
  void VisitCompositePMF(EyeDiagramCompositePMFDataSource& source) override;
  void VisitPMF(EyeDiagramPMFDataSource& source) override;
  void VisitHistogram(EyeHistogramDataSource& source) override;
  void VisitMask(EyeMaskDataSource& source) override;

 private:
  EyeDiagramEyeCurveGroup* GetEyeGroup() const;
  bool IsStatisticalPlot() const;
  // Tags the drawing, registers it, and hands it to the mediator as a curve when asked.
  void Register(std::unique_ptr<IPlotDrawing> drawing, int subPlot, bool asCurve);

  IEyeCurveGroupHolder* m_pGroups;
};
