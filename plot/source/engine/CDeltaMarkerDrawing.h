#pragma once
// A delta marker as a drawing of the plot: it draws nothing and answers no probe (its values
// are shown in the delta-marker table), but it can be selected, deleted and visited like any
// other drawing.
#include "engine/UnpaintedPlotDrawing.h"
#include "plot/PlotApi.h"

class IDeltaMarkerDataSource;

class PLOT_API CDeltaMarkerDrawing : public UnpaintedPlotDrawing {
 public:
  CDeltaMarkerDrawing(const long& drawingID, IDeltaMarkerDataSource* source, IPlotDoc* doc);
  ~CDeltaMarkerDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  AString GetName() const override { return L"Marker"; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return kMarkersCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override;

  const IDeltaMarkerDataSource* GetDeltaMarkerSource() const { return m_pDeltaMarkerSource; }

 private:
  IDeltaMarkerDataSource* m_pDeltaMarkerSource;
};
