/*
 * Reads a digital curve's units from the curve group that holds it, and reports a failure when
 * asked of a Nyquist, stacked or Bode plot.
 */
#include "tracechars/GetAxisUnitsVisitorForTracePlotDisplayUnits.h"

#include "digital/DigitalDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICartesianCurveGroup.h"
#include "tracechars/TraceCharacteristicsVisitUtil.h"

namespace VisitUtil = TraceCharacteristicsVisitUtil;

GetAxisUnitsVisitorForTracePlotDisplayUnits::GetAxisUnitsVisitorForTracePlotDisplayUnits(
    long curveID, const IPlotDoc* doc)
    : TraceCharacteristicsUnitsVisitor(curveID, doc, Units::kUnitNotFound) {}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitNyquist(NyquistDisplayTypeManager&) {
  KX_FAIL("A Nyquist plot gives no display units of a trace");
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitDigital(DigitalDisplayTypeManager& manager) {
  // A digital row shows its values without a Y axis: only the shared time axis has a unit.
  const ICartesianCurveGroup* group =
      VisitUtil::FindCurveGroupOf(manager.GetCurveMediator(), m_curveID);
  // A curve found in no group leaves both units as they were.
  if (group == nullptr) return;
  const auto yAxis = static_cast<CartesianAxisType>(
      m_pDoc ? VisitUtil::GetCurveYAxisIndex(*m_pDoc, m_curveID) : AXIS_Y1);
  // The Y axis index is worked out only for this check that the row shows no such axis; the units
  // do not depend on it.
  KX_ASSERT_TEXT(group->GetShownAxisDetails(yAxis) == nullptr, "!pYDet");
  m_yUnits = Units::knone;
  // A time axis that gives no unit reads as "no unit", which differs from the "not found" value
  // the constructor passes on.
  if (!VisitUtil::GetAxisUnit(*group, AXIS_X, m_xUnits)) m_xUnits = Units::knone;
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitStacked(StackedDisplayTypeManager&) {
  KX_FAIL("A stacked plot gives no display units of a trace");
}

void GetAxisUnitsVisitorForTracePlotDisplayUnits::VisitBode(BodeDisplayTypeManager&) {
  KX_FAIL("A Bode plot gives no display units of a trace");
}
