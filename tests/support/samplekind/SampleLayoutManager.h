#pragma once
// The sample kind's layout manager: the shared layout of header, legend and notes, and the
// one sub-view filling the plot area that remains.
#include "plot/BaseLayoutManager.h"
#include "win32/WinTypes.h"

class SampleLayoutManager : public BaseLayoutManager {
 public:
  SampleLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context);
  ~SampleLayoutManager() override;

  void ResetKindLayout() override {}
  void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override {}
  // The sub-view's viewport becomes the working rectangle.
  bool LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings, int left, int top,
                           int right, int bottom, IPlotRefreshContext* context) override;
  bool NeedsRelayout(const DrawingList&) override { return false; }
  void OnInvalidate() override {}
  bool IsKindLayoutValid() const override { return true; }
  void OnLayoutValid() override {}
  void VisitCurveDrawing(const ICurveDrawing&) override {}
  void VisitDrawing(const IPlotDrawing&) override {}
};
