#include "tracechars/GetAxisUnitsVisitorForTracePlotDisplayUnits.h"

#include "kxcore/diag/Assert.h"
#include "tracechars/TraceCharacteristicsVisitUtil.h"

GetAxisUnitsVisitorForTracePlotDisplayUnits::GetAxisUnitsVisitorForTracePlotDisplayUnits(
    long curveID, const IPlotDoc* doc)
    : TraceCharacteristicsUnitsVisitor(curveID, doc, Units::kUnitNotFound) {}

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
