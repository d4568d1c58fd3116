#pragma once
// A probe on a drawing as a whole (an axis, a grid): the hit only selects it. Its tooltip is
// the lines it was made with.
#include <vector>

#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class PLOT_API ProbeDrawingHit : public IPlotProbeHit {
 public:
  explicit ProbeDrawingHit(long drawingID);
  ProbeDrawingHit(long drawingID, std::vector<AString> lines);
  ProbeDrawingHit(long drawingID, const AString& line);
  ~ProbeDrawingHit() override;

  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  long GetDrawingID() const { return m_drawingID; }

 private:
  std::vector<AString> m_lines;
  long m_drawingID;
};
