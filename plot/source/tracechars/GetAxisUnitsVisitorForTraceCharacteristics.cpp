#include "tracechars/GetAxisUnitsVisitorForTraceCharacteristics.h"

#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDoc.h"
#include "stacked/BodeCurveGroup.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeDisplayTypeManager.h"
#include "stacked/StackedDisplayTypeManager.h"
#include "tracechars/TraceCharacteristicsVisitUtil.h"

namespace VisitUtil = TraceCharacteristicsVisitUtil;

GetAxisUnitsVisitorForTraceCharacteristics::GetAxisUnitsVisitorForTraceCharacteristics(
    long curveID, const IPlotDoc* doc)
    : TraceCharacteristicsUnitsVisitor(curveID, doc, Units::knone) {}

void GetAxisUnitsVisitorForTraceCharacteristics::VisitNyquist(NyquistDisplayTypeManager&) {
  // A Nyquist plot shows the curve's real and imaginary parts against each other, both in the
  // trace's unit: a characteristic of its values (their largest magnitude) reads in that unit,
  // as the axes and the marker table do.
  if (!m_pDoc) return;
  VisitUtil::GetTraceXUnit(*m_pDoc, m_curveID, m_xUnits);
  const ICurveManager* curves = m_pDoc->GetCurveManager();
  if (const ICurveDataSource* source = curves ? curves->GetCurveSource(m_curveID) : nullptr)
    m_yUnits = source->GetYUnits();
}

void GetAxisUnitsVisitorForTraceCharacteristics::VisitDigital(DigitalDisplayTypeManager&) {
  KX_FAIL("Digital rows show no trace characteristics");
}

void GetAxisUnitsVisitorForTraceCharacteristics::VisitStacked(StackedDisplayTypeManager& manager) {
  const ICartesianCurveGroup* group =
      VisitUtil::FindCurveGroupOf(manager.GetCurveMediator(), m_curveID);
  if (!KX_ASSERT_TEXT(group, "pStackedGrp")) return;
  if (!KX_ASSERT_TEXT(group->GetNumCurves() == 1, "pStackedGrp->GetNumManagedCurves() == 1"))
    return;
  // A row shows its curve on the axis the row puts every curve on, whatever the curve's own.
  int yAxis = VisitUtil::GetCurveYAxisIndex(manager.GetPlotDoc(), m_curveID);
  const auto* row = dynamic_cast<const CartesianCurveGroup*>(group);
  if (row != nullptr && row->GetStackRow() != nullptr) yAxis = row->OverrideYAxis(yAxis);
  VisitUtil::GetAxisUnit(*group, static_cast<CartesianAxisType>(yAxis), m_yUnits);
  VisitUtil::GetAxisUnit(*group, AXIS_X, m_xUnits);
}

void GetAxisUnitsVisitorForTraceCharacteristics::VisitBode(BodeDisplayTypeManager& manager) {
  // A curve's characteristics read its gain as the upper half shows it, over the one X axis
  // (the lower half's).
  const BodeCurveMediator* mediator = manager.GetBodeMediator();
  const BodeCurveGroup* gain = mediator ? mediator->GetMagnitudeGroup() : nullptr;
  const BodeCurveGroup* phase = mediator ? mediator->GetPhaseGroup() : nullptr;
  if (!KX_ASSERT(gain && phase && "A Bode plot has both halves")) return;
  VisitUtil::GetAxisUnit(*phase, AXIS_X, m_xUnits);
  // A gain in decibels is in dB whatever the trace's unit, a plain one in the trace's unit,
  // also before the gain half has taken the setting's unit (a legend rebuilt by the command
  // that switched it).
  if (BodeCurveGroup::IsGainInDB(m_pDoc)) {
    m_yUnits = Units::kDecibel;
    return;
  }
  VisitUtil::GetAxisUnit(*gain, AXIS_Y1, m_yUnits);
  const ICurveManager* curves = m_pDoc ? m_pDoc->GetCurveManager() : nullptr;
  const ICurveDataSource* source = curves ? curves->GetCurveSource(m_curveID) : nullptr;
  if (m_yUnits == Units::kDecibel && source) m_yUnits = source->GetYUnits();
}
