#pragma once
// Draws the composite cloud of a statistical eye plot: the probability grid of all its traces,
// shown when the composite is on and no filter picks one trace, receding behind the traces'
// own lines when there are several. It answers no press itself: its cells are the traces'
// clouds, which answer as their traces.
#include "eye/EyeDiagramCloudDrawingPart.h"
#include "eye/IEyeDrawing.h"
#include "plot/BaseCurveGroupDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class EyeDiagramCompositePMFDataSource;
class EyeDiagramEyeCurveGroup;
class ICurveMediator;

class PLOT_API EyeDiagramCompositePMFCurveDrawing : public BasePlotDrawing,
                                                    public BaseCurveGroupDrawing,
                                                    public IEyeDrawing,
                                                    public IProbeHitProvider {
 public:
  // Neither the mediator, the group nor the source is owned.
  EyeDiagramCompositePMFCurveDrawing(long drawingID, ICurveMediator* mediator,
                                     EyeDiagramEyeCurveGroup* group,
                                     EyeDiagramCompositePMFDataSource* source, float depth,
                                     IPlotDoc* doc);
  ~EyeDiagramCompositePMFCurveDrawing() override;

  // --- IDrawing3D / INamedDrawing3D: (0, 0, depth) to (1, 1, depth).
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override { return L"EyeDiagramPMFComposite"; }
  AString GetTypeName() const override { return L"PMF Eye Diagram Curve Composite cloud"; }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return kTracesCategory; }
  void SetNeedsRebuild() override {}
  void Invalidate(bool) override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  bool OnUpdateCommand(IVelmarCommand*) override { return true; }
  // Drops the cloud when the command flags the plot's settings, then rebuilds it.
  bool NeedsUpdateForCommand(IVelmarCommand* command) override;

  // --- IProbeHitProvider: no hit.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int, int, CScreen3DDevice*,
                                                IPlotRefreshContext&) override;

  void AcceptEye(IEyeDrawingVisitor& visitor) override;

  // Called by the eye group: drops the cloud when the group is invalidated, and records it
  // from the composite grid when the group synchronises its curves.
  void Reset();
  void Rebuild();

  EyeDiagramCompositePMFDataSource* GetCompositeSource() const { return m_pSource; }
  ICurveMediator* GetMediator() const { return m_pMediator; }
  const EyeDiagramCloudDrawingPart& GetCloudPart() const { return m_cloud; }

 private:
  ICurveMediator* m_pMediator;
  EyeDiagramEyeCurveGroup* m_pGroup;
  EyeDiagramCompositePMFDataSource* m_pSource;
  EyeDiagramCloudDrawingPart m_cloud;
};
