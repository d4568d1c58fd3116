#pragma once
// Draws the eye mask over the eye sub-view: the central polygon moved by the mask offsets and,
// when limits are on, the bands beyond the upper and lower limits over one unit interval, filled
// and outlined at the mask transparency. Every setting is read from the plot's eye settings at
// draw time, so edits need no rebuild.
#include "eye/IEyeDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/PlotApi.h"

class EyeDiagramEyeCurveGroup;
class EyeMaskDataSource;
class IDraw3DDevice;
class vgl_DrawFun;

class PLOT_API EyeDiagramMaskDrawing : public BasePlotDrawing, public IEyeDrawing {
 public:
  EyeDiagramMaskDrawing(long drawingID, EyeDiagramEyeCurveGroup* group, EyeMaskDataSource* source,
                        double depth, IPlotDoc* doc);
  ~EyeDiagramMaskDrawing() override;

  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override { return L"EyeDiagramMaskDrawing"; }
  AString GetTypeName() const override { return L"Eye Diagram Mask"; }
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return 4; }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  // Transparency 1 draws in the opaque pass only, any other in the transparent pass only.
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override;
  bool CanDelete() const override { return false; }

  void AcceptEye(IEyeDrawingVisitor& visitor) override;

  double GetDepth() const { return m_depth; }

 private:
  EyeDiagramEyeCurveGroup* m_pGroup;
  EyeMaskDataSource* m_pMaskSource;
  double m_depth;
};

// The mask at depth z with the highlight fraction h (0 for the mask drawing, 0.5 for the
// full-signal overlay): with |h| < 1 the transparency t becomes t + h (1 - t).
PLOT_API void RenderEyeMask(const IPlotDoc& doc, vgl_DrawFun* df, IDraw3DDevice* device,
                            const EyeDiagramEyeCurveGroup& group, float z, float h);
