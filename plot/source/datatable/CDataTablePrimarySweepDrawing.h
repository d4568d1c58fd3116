#pragma once
// The placeholder drawing of the primary sweep: it carries the column's property server and
// draws nothing (the table drawing shows the values).
#include "plot/BasePlotDrawing.h"
#include "plot/PlotApi.h"

class CDataTablePrimarySweepDataSource;

class PLOT_API CDataTablePrimarySweepDrawing : public BasePlotDrawing {
 public:
  static constexpr const wchar_t* kName = L"PrimarySweepDrawing";

  CDataTablePrimarySweepDrawing(long drawingID, IPlotDoc* doc,
                                CDataTablePrimarySweepDataSource* source);
  ~CDataTablePrimarySweepDrawing() override;

  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return kName; }
  AString GetTypeName() const override { return kName; }
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  // Nothing to lay out: the table drawing shows the values.
  bool LayoutForScreen(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  int GetDrawingCategory() const override { return kGraphDrawingsCategory; }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  // A data table visitor gets its primary sweep visit; any other the visit of other drawings.
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  void InvalidateProbeGeometry() override {}

  CDataTablePrimarySweepDataSource* GetPrimarySweepSource() const { return m_pSource; }

 private:
  CDataTablePrimarySweepDataSource* m_pSource;
};
