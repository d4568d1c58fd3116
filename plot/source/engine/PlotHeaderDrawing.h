#pragma once
// The plot header: the company name at the left, the plot title in the middle and, when
// enabled, the design name at the right of the header row that the layout manager assigns.
// Texts that would overlap the title are hidden; a probe on a shown text answers a header hit.
#include "engine/BasePlotDrawing2.h"
#include "engine/HeaderViewLayoutData.h"
#include "plot/PlotApi.h"

class IPlotHeaderDataSource;

class PLOT_API PlotHeaderDrawing : public BasePlotDrawing2<HeaderViewLayoutData> {
 public:
  PlotHeaderDrawing(long drawingID, IPlotHeaderDataSource* source, IPlotDoc* doc);
  ~PlotHeaderDrawing() override;

  // --- BasePlotDrawing2
  bool ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                     HeaderViewLayoutData& layout) override;
  void ApplyLayout(const HeaderViewLayoutData& layout, Plot2DProbe* probe) override;
  std::unique_ptr<IPlotProbeHit> MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                              const std::list<ProbeInfo>& hits,
                                              IPlotRefreshContext* context) override;
  bool DrawOverlayWithLayout(IDraw3DDevice* device, const HeaderViewLayoutData& layout,
                             IPlotRefreshContext* context) override;
  // The layout manager's row for the header (its layout attribute in the view).
  bool HasPlaceInView(IPlotRefreshContext* context) const override;

  // --- The drawing's face
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return L"Header"; }
  AString GetTypeName() const override { return L"Plot Header"; }
  bool HasLegendFlag() const override { return true; }
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return kLegendsCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override;

  // The height of the header row in logical units.
  int GetHeaderHeight(IDraw3DDevice* device, IPlotRefreshContext* context) const;

  // The texts as shown: the title and design name come from the plot's owner.
  AString GetCompanyName() const;
  AString GetTitle() const;
  AString GetDesignName() const;

  // Overlapping texts hidden: the title wins over the company and design name; without a
  // title, the company wins over the design name.
  static HeaderViewLayoutData ResolveOverlaps(const HeaderViewLayoutData& layout);

 private:
  IPlotHeaderDataSource* m_pHeaderSource;
};
