#pragma once
// The units in which the plot shows a curve's x and y values, for showing its trace
// characteristics: 90 (no unit) where the plot kind gives none.
#include "tracechars/TraceCharacteristicsUnitsVisitor.h"

class PLOT_API GetAxisUnitsVisitorForTraceCharacteristics
    : public TraceCharacteristicsUnitsVisitor {
 public:
  explicit GetAxisUnitsVisitorForTraceCharacteristics(long curveID, const IPlotDoc* doc = nullptr);

  void VisitNyquist(NyquistDisplayTypeManager& manager) override;
  void VisitDigital(DigitalDisplayTypeManager& manager) override;
  void VisitStacked(StackedDisplayTypeManager& manager) override;
  void VisitBode(BodeDisplayTypeManager& manager) override;
};
