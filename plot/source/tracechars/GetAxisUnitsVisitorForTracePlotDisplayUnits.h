#pragma once
// The units in which the plot shows a curve's x and y values, for the host's export of its
// trace: 843 (unit not found) where the plot kind gives none.
#include "tracechars/TraceCharacteristicsUnitsVisitor.h"

class PLOT_API GetAxisUnitsVisitorForTracePlotDisplayUnits
    : public TraceCharacteristicsUnitsVisitor {
 public:
  explicit GetAxisUnitsVisitorForTracePlotDisplayUnits(long curveID, const IPlotDoc* doc = nullptr);

  void VisitNyquist(NyquistDisplayTypeManager& manager) override;
  void VisitDigital(DigitalDisplayTypeManager& manager) override;
  void VisitStacked(StackedDisplayTypeManager& manager) override;
  void VisitBode(BodeDisplayTypeManager& manager) override;
};
