#pragma once
// What both unit visitors share: the curve asked about, the units found (starting at the
// visitor's "no answer" unit) and the answers of the data table, polar and Cartesian plots,
// which both give alike, and the eye plot, which gives none.
#include "kxcore/units/Units.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API TraceCharacteristicsUnitsVisitor : public IDisplayTypeManagerVisitor {
 public:
  void VisitDataTable(CDataTableDisplayTypeManager& manager) override;
  void VisitPolar(PolarDisplayTypeManager& manager) override;
  void VisitCartesian(CartesianDisplayTypeManager& manager) override;
  // An eye plot gives no units of a trace here: the "no answer" unit stays.
  void VisitEyeDiagram(EyeDiagramDisplayTypeManager&) override {}

  Units::FullUnitType GetXUnits() const { return m_xUnits; }
  Units::FullUnitType GetYUnits() const { return m_yUnits; }

 protected:
  // The document answers for kinds whose manager does not give it (Nyquist); the other kinds
  // use their manager's own.
  TraceCharacteristicsUnitsVisitor(long curveID, const IPlotDoc* doc, Units::FullUnitType start);

  long m_curveID;
  Units::FullUnitType m_xUnits;
  Units::FullUnitType m_yUnits;
  const IPlotDoc* m_pDoc;
};
