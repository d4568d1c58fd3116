#pragma once
// The layout manager without kind drawings: header, legend and notes only. Kinds that combine
// several plot areas hold one, give it the rectangle it must fill and, once their areas are laid
// out, the area inside their axes where the floating legend and tables take their places.
#include <optional>

#include "plot/BaseLayoutManager.h"
#include "plot/PlotApi.h"

class PLOT_API BasicLayoutManager : public BaseLayoutManager {
 public:
  BasicLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context);
  ~BasicLayoutManager() override;

  void ResetKindLayout() override {}
  void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override {}
  bool LayoutOtherDrawings(IDraw3DDevice*, const DrawingList&, int, int, int, int,
                           IPlotRefreshContext*) override {
    return true;
  }
  bool NeedsRelayout(const DrawingList&) override { return false; }
  void OnInvalidate() override {}
  bool IsKindLayoutValid() const override { return true; }
  void OnLayoutValid() override {}
  void VisitCurveDrawing(const ICurveDrawing&) override {}
  void VisitDrawing(const IPlotDrawing&) override {}

  // The area the kind gives, when it gave one; else false, as the base.
  bool GetFloatingBoxArea(RECT& area) const override;
  // Null forgets the area.
  void SetFloatingBoxArea(const RECT* area);

 private:
  std::optional<RECT> m_floatingBoxArea;
};
