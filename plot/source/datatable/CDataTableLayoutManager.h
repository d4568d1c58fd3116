#pragma once
// The layout of a data table view: the plot header across the top and the table below it, inset
// from the working area on every side. Curves, legends and the rest take no place of their own.
#include "datatable/CDataTableDrawingVisitor.h"
#include "plot/BaseLayoutManager.h"
#include "plot/PlotApi.h"

class PLOT_API CDataTableLayoutManager : public BaseLayoutManager, public CDataTableDrawingVisitor {
 public:
  // The table's inset from the working area, logical units.
  static constexpr int kTableInset = 150;

  CDataTableLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~CDataTableLayoutManager() override;

  // --- IPlotDrawingLayoutManager
  void ResetKindLayout() override {}
  void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override {}

  // --- BaseLayoutManager
  bool LayoutOtherDrawings(IDraw3DDevice*, const DrawingList&, int, int, int, int,
                           IPlotRefreshContext*) override {
    return true;
  }
  // A change of curve drawings lays the view out again.
  bool NeedsRelayout(const DrawingList& drawings) override { return HasCurveDrawings(drawings); }
  void OnInvalidate() override {}
  bool IsKindLayoutValid() const override { return true; }
  void OnLayoutValid() override {}
  // The header row from the margin down by the header's height, the working area below it.
  bool ComputeLayout(PlotLayoutData& record, IDraw3DDevice* device, const DrawingList& drawings,
                     bool withMargins) override;

  bool HasCurveDrawings(const DrawingList& drawings) const;
  // The table's place: the working area once laid out (else the whole layout rectangle), inset
  // by kTableInset on every side.
  void PlaceDataTableDrawing(const CDataTableDrawing& drawing);

  // --- Drawing visits
  void VisitCurveDrawing(const ICurveDrawing&) override {}
  void VisitPrimarySweepDrawing(const CDataTablePrimarySweepDrawing&) override {}
  void VisitDataTableDrawing(const CDataTableDrawing& drawing) override {
    PlaceDataTableDrawing(drawing);
  }
};
