#pragma once
// The base of the drawings that cover the whole eye area (histogram, mask): drawn in the eye
// sub-view's unit square at one depth, no legend, graph-drawing category, visited as other
// drawings, probed through the eye curve group, never deleted by the user.
#include "eye/IEyeDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/PlotApi.h"

class EyeDiagramEyeCurveGroup;

class PLOT_API BaseEyeAreaDrawing : public BasePlotDrawing, public IEyeDrawing {
 public:
  BaseEyeAreaDrawing(long drawingID, EyeDiagramEyeCurveGroup* group, const IPlotDataSource* source,
                     double depth, IPlotDoc* doc);
  ~BaseEyeAreaDrawing() override;

  // (0, 0, 0) to (1, 1, 100).
  bool GetBoundingBox(double min[3], double max[3]) const override;
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override { return m_pSource; }
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return kGraphDrawingsCategory; }
  void SetNeedsRebuild() override {}
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override;
  bool CanDelete() const override { return false; }

  double GetDepth() const { return m_depth; }

 protected:
  EyeDiagramEyeCurveGroup* GetGroup() const { return m_pGroup; }

 private:
  EyeDiagramEyeCurveGroup* m_pGroup;
  const IPlotDataSource* m_pSource;
  double m_depth;
};
