#pragma once
// Draws the horizontal histogram over the eye: the sampler line across the eye at the sampler
// level and, per curve (the filtered curve or the composite in a statistical plot), the profile
// of the grid row at that level, filled or as a line. Settings are read at draw time.
#include "eye/IEyeDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/PlotApi.h"

class EyeCurveTransform;
class EyeDiagramBinData;
class EyeDiagramEyeCurveGroup;
class EyeHistogramAttribute;
class EyeHistogramDataSource;
class vgl_DrawFun;

class PLOT_API EyeDiagramHistogramDrawing : public BasePlotDrawing, public IEyeDrawing {
 public:
  EyeDiagramHistogramDrawing(long drawingID, EyeDiagramEyeCurveGroup* group,
                             EyeHistogramDataSource* source, double depth, IPlotDoc* doc);
  ~EyeDiagramHistogramDrawing() override;

  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override { return L"EyeDiagramHistogramDrawing"; }
  AString GetTypeName() const override { return L"Eye Diagram Histogram"; }
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return 4; }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override;
  bool CanDelete() const override { return false; }

  void AcceptEye(IEyeDrawingVisitor& visitor) override;

  bool IsStatistical() const { return m_statistical; }

 private:
  // The row of the sampler level, filled or as a line through the cell edges.
  void DrawProfile(vgl_DrawFun* df, COLORREF color, const EyeCurveTransform& transform,
                   const EyeHistogramAttribute& histogram, const EyeDiagramBinData& grid) const;

  EyeDiagramEyeCurveGroup* m_pGroup;
  EyeHistogramDataSource* m_pHistSource;
  double m_depth;
  bool m_statistical;
};
