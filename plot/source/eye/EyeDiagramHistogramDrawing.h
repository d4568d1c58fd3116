#pragma once
// Draws the horizontal histogram over the eye: the sampler line across the eye at the sampler
// level and, per curve (the filtered curve or the composite in a statistical plot), the profile
// of the grid row at that level, filled or as a line. Settings are read at draw time.
#include "eye/BaseEyeAreaDrawing.h"
#include "plot/PlotApi.h"

class EyeCurveTransform;
class EyeDiagramBinData;
class EyeDiagramEyeCurveGroup;
class EyeHistogramAttribute;
class EyeHistogramDataSource;
class vgl_DrawFun;

class PLOT_API EyeDiagramHistogramDrawing : public BaseEyeAreaDrawing {
 public:
  EyeDiagramHistogramDrawing(long drawingID, EyeDiagramEyeCurveGroup* group,
                             EyeHistogramDataSource* source, double depth, IPlotDoc* doc);
  ~EyeDiagramHistogramDrawing() override;

  AString GetName() const override { return L"EyeDiagramHistogramDrawing"; }
  AString GetTypeName() const override { return L"Eye Diagram Histogram"; }
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;

  void AcceptEye(IEyeDrawingVisitor& visitor) override;

  bool IsStatistical() const { return m_statistical; }

 private:
  // The row of the sampler level, filled or as a line through the cell edges.
  void DrawProfile(vgl_DrawFun* df, COLORREF color, const EyeCurveTransform& transform,
                   const EyeHistogramAttribute& histogram, const EyeDiagramBinData& grid) const;

  bool m_statistical;
};
