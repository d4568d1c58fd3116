#pragma once
// The temporary curve drawing a contour builder builds one coordinate list into: a curve drawing
// with no id, mediator, group, depth or document, never registered anywhere. It has no render
// data to clear, and clearing must not reach a curve group it does not have.
#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API CTmpCurveDrawingForContourBuild : public CurveDrawing {
 public:
  explicit CTmpCurveDrawingForContourBuild(ICurveDataSource* source);
  ~CTmpCurveDrawingForContourBuild() override;

  void ClearRenderData() override {}
};
