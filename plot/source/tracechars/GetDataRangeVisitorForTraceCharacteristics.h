#pragma once
// The x range the plot covers, in SI units, as the default range of a trace characteristic.
// (0, 0) where the plot kind gives none.
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API GetDataRangeVisitorForTraceCharacteristics : public IDisplayTypeManagerVisitor {
 public:
  // The document answers for kinds whose manager does not give it (Nyquist).
  explicit GetDataRangeVisitorForTraceCharacteristics(const IPlotDoc* doc = nullptr);

  void VisitDataTable(CDataTableDisplayTypeManager& manager) override;
  void VisitNyquist(NyquistDisplayTypeManager& manager) override;
  void VisitDigital(DigitalDisplayTypeManager& manager) override;
  void VisitEyeDiagram(EyeDiagramDisplayTypeManager& manager) override;
  void VisitStacked(StackedDisplayTypeManager& manager) override;
  void VisitBode(BodeDisplayTypeManager& manager) override;
  void VisitPolar(PolarDisplayTypeManager& manager) override;
  void VisitCartesian(CartesianDisplayTypeManager& manager) override;

  double GetMin() const { return m_min; }
  double GetMax() const { return m_max; }

 private:
  double m_min = 0.0;
  double m_max = 0.0;
  const IPlotDoc* m_pDoc;
};
