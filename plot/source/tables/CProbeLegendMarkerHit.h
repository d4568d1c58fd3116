#pragma once
// A probe on a marker (or delta-marker) row of a marker table. The table moves by it; it has
// no tooltip.
#include "plot/PlotApi.h"
#include "probes/ProbeRepositionHit.h"

class CBaseLegendDrawing;
class IPlotDataSource;

class PLOT_API CProbeLegendMarkerHit : public ProbeRepositionHit {
 public:
  CProbeLegendMarkerHit(IRectDrawingManipulator* manipulator, CBaseLegendDrawing* legend,
                        const IPlotDataSource* marker);
  ~CProbeLegendMarkerHit() override;

  // Empties the lines; false.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  CBaseLegendDrawing* GetLegend() const { return m_pLegend; }
  const IPlotDataSource* GetMarker() const { return m_pMarker; }
  // The legend's hover flag: hovering the row highlights the marker's curve too.
  bool IsHighlightOnHover() const;

 private:
  CBaseLegendDrawing* m_pLegend;
  const IPlotDataSource* m_pMarker;
};
