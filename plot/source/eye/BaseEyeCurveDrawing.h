#pragma once
// What the drawings of one eye curve (a folded waveform or a statistical eye) in the eye sub-view
// share: drawn in the sub-view's unit square at its line depth, listed in the legend, probed
// through itself, told to the curve mediator when it changes or goes. The curve build pipeline's
// segment face is not theirs: the eye data of the curve group replaces it. It answers the curve
// face beside the eye curve interface, not under it: a drawing derives from both, and the curve
// face, a virtual base of each, takes these answers.
#include "eye/EyeDiagramCloudDrawingPart.h"
#include "plot/BaseCurveGroupDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/ICurveDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class CurveProbe;
class EyeDiagramEyeCurveGroup;
class EyeMeasurementData;
class ICurveMediator;

class PLOT_API BaseEyeCurveDrawing : public BasePlotDrawing,
                                     public BaseCurveGroupDrawing,
                                     public virtual ICurveDrawing,
                                     public IProbeHitProvider {
 public:
  // Neither the mediator, the group nor the source is owned. The curve's density cloud lies at
  // cloudDepth, is dropped by the changes flagged for cloudChangeID and registers its pick
  // rectangles in cloudProbe (none when null) under cloudProbePartID.
  BaseEyeCurveDrawing(long drawingID, ICurveMediator* mediator, EyeDiagramEyeCurveGroup* group,
                      ICurveDataSource* source, float cloudDepth, float lineDepth, IPlotDoc* doc,
                      long cloudChangeID, CurveProbe* cloudProbe, long cloudProbePartID);
  // Removes the curve from the mediator.
  ~BaseEyeCurveDrawing() override;

  // --- IDrawing3D / INamedDrawing3D: (0, 0, line depth) to (1, 1, line depth).
  bool GetBoundingBox(double min[3], double max[3]) const override;
  bool HasLegendFlag() const override { return true; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  // The eye group's controller: the curve is drawn in the eye sub-view.
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return kTracesCategory; }
  void SetNeedsRebuild() override {}
  // Reports the curve as changed to the mediator when notified.
  void Invalidate(bool notify) override;
  using BasePlotDrawing::Draw;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  bool OnUpdateCommand(IVelmarCommand*) override { return true; }
  // Drops the cloud when the command flags its change id, then rebuilds the lists.
  bool NeedsUpdateForCommand(IVelmarCommand* command) override;
  // Drops the cloud and its pick rectangles.
  void ClearRenderData() override;

  // --- ICurveDrawing: the segment operations are not supported (reported).
  ICurveDataSource* GetCurveDataSource() const override { return m_pDataSource; }
  void AddReducedSegment(CurveBuildContext*, const ReducedIndexMap&, unsigned, unsigned,
                         const std::vector<double>&, const std::vector<double>&) override;
  void AddSegment(CurveBuildContext*, long, unsigned, unsigned, const std::vector<double>&,
                  const std::vector<double>&) override;
  unsigned GetNumSegments() const override { return 0; }
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned) const override;
  bool GetSegmentAndVertex(unsigned&, unsigned&, long) const override;
  bool GetSegmentVertexRange(unsigned&, unsigned&, long, bool) const override { return false; }
  unsigned GetAllPoints(std::vector<double>&, std::vector<double>&) const override { return 0; }
  float GetDepth() const override { return m_lineDepth; }
  TraceType GetCurveAttributeValue() const override { return static_cast<TraceType>(0); }
  AString GetCurveName() const override;
  void GetTooltipText(std::vector<AString>& lines) const override;
  bool IsBuilt() const override { return false; }
  bool SetSecondaryFlag(bool flag) override;
  bool GetTraceStateFlag() const override { return m_traceState; }
  bool SetTraceStateFlag(bool flag) override { return m_traceState = flag; }

  EyeDiagramEyeCurveGroup* GetEyeGroup() const { return m_pGroup; }
  ICurveMediator* GetMediator() const { return m_pMediator; }
  const EyeDiagramCloudDrawingPart& GetCloudPart() const { return m_cloud; }

  // Builds the cloud's display list when there is none (the eye curve interface's step too).
  virtual void SynchronizeDLists() = 0;

 protected:
  // The curve's label followed by the suffix.
  AString GetLabelWithSuffix(const wchar_t* suffix) const;
  // The measurement the group keeps for this drawing; null without one.
  const EyeMeasurementData* GetEyeData() const;

  EyeDiagramCloudDrawingPart m_cloud;

 private:
  ICurveMediator* m_pMediator;
  EyeDiagramEyeCurveGroup* m_pGroup;
  ICurveDataSource* m_pDataSource;
  float m_lineDepth;
  bool m_traceState = false;
};
