#pragma once
// A probe on one of the plot header's texts. It has no tooltip.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API ProbeHeaderHit : public IPlotProbeHit {
 public:
  explicit ProbeHeaderHit(IPlotDrawing* header) : m_pHeader(header) {}
  ~ProbeHeaderHit() override;

  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  IPlotDrawing* GetHeaderDrawing() const { return m_pHeader; }

 private:
  IPlotDrawing* m_pHeader;
};
