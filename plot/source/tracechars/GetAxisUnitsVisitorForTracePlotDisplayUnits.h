#pragma once
// The units in which the plot shows a curve's x and y values, for the host's export of its
// trace: 843 (unit not found) where the plot kind gives none.
#include "kxcore/units/Units.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API GetAxisUnitsVisitorForTracePlotDisplayUnits : public IDisplayTypeManagerVisitor {
 public:
  // The document answers for kinds whose manager does not give it (Nyquist); the other kinds
  // use their manager's own.
  explicit GetAxisUnitsVisitorForTracePlotDisplayUnits(long curveID, const IPlotDoc* doc = nullptr);

  void VisitDataTable(CDataTableDisplayTypeManager& manager) override;
  void VisitNyquist(NyquistDisplayTypeManager& manager) override;
  void VisitDigital(DigitalDisplayTypeManager& manager) override;
  void VisitEyeDiagram(EyeDiagramDisplayTypeManager& manager) override;
  void VisitStacked(StackedDisplayTypeManager& manager) override;
  void VisitBode(BodeDisplayTypeManager& manager) override;
  void VisitPolar(PolarDisplayTypeManager& manager) override;
  void VisitCartesian(CartesianDisplayTypeManager& manager) override;

  Units::FullUnitType GetXUnits() const { return m_xUnits; }
  Units::FullUnitType GetYUnits() const { return m_yUnits; }

 private:
  long m_curveID;
  Units::FullUnitType m_xUnits = Units::kUnitNotFound;
  Units::FullUnitType m_yUnits = Units::kUnitNotFound;
  const IPlotDoc* m_pDoc;
};
