#include "tracechars/GetAxisUnitsVisitorForTracePlotDisplayUnits.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "tracechars/TraceCharacteristicsVisitUtil.h"

GetAxisUnitsVisitorForTracePlotDisplayUnits::GetAxisUnitsVisitorForTracePlotDisplayUnits(
    long curveID, const IPlotDoc* doc)
    : m_curveID(curveID), m_pDoc(doc) {}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitDataTable(
    CDataTableDisplayTypeManager& manager) {
  TraceCharacteristicsVisitUtil::GetDataTableUnits(manager, m_curveID, m_xUnits, m_yUnits);
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitNyquist(NyquistDisplayTypeManager&) {
  KX_FAIL("A Nyquist plot gives no display units of a trace");
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitDigital(DigitalDisplayTypeManager&) {
  // Not yet: the digital group's time axis comes with the digital plot's manager
  // («digital waveform plots»).
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitEyeDiagram(EyeDiagramDisplayTypeManager&) {
  // Not yet: the full waveform's curve group comes with the eye plot's manager
  // («eye diagram plots»).
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitStacked(StackedDisplayTypeManager&) {
  KX_FAIL("A stacked plot gives no display units of a trace");
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitBode(BodeDisplayTypeManager&) {
  KX_FAIL("A Bode plot gives no display units of a trace");
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitPolar(PolarDisplayTypeManager& manager) {
  TraceCharacteristicsVisitUtil::GetPolarUnits(manager, m_curveID, m_xUnits, m_yUnits);
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitCartesian(
    CartesianDisplayTypeManager& manager) {
  const CartesianCurveMediator* mediator = manager.GetCartesianMediator();
  TraceCharacteristicsVisitUtil::GetCartesianUnits(manager.GetPlotDoc(),
                                                   mediator ? mediator->GetCurveGroup() : nullptr,
                                                   m_curveID, m_xUnits, m_yUnits);
}
