/*
 * Each visit passes the curve and the two unit fields to a shared helper, which writes a unit only
 * where it reaches a source for it. The getters then return what was found, or the constructor's
 * start value where nothing was.
 */
#include "tracechars/TraceCharacteristicsUnitsVisitor.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "tracechars/TraceCharacteristicsVisitUtil.h"

TraceCharacteristicsUnitsVisitor::TraceCharacteristicsUnitsVisitor(long curveID,
                                                                   const IPlotDoc* doc,
                                                                   Units::FullUnitType start)
    : m_curveID(curveID), m_xUnits(start), m_yUnits(start), m_pDoc(doc) {}

void TraceCharacteristicsUnitsVisitor::VisitDataTable(CDataTableDisplayTypeManager& manager) {
  TraceCharacteristicsVisitUtil::GetDataTableUnits(manager, m_curveID, m_xUnits, m_yUnits);
}

void TraceCharacteristicsUnitsVisitor::VisitPolar(PolarDisplayTypeManager& manager) {
  TraceCharacteristicsVisitUtil::GetPolarUnits(manager, m_curveID, m_xUnits, m_yUnits);
}

void TraceCharacteristicsUnitsVisitor::VisitCartesian(CartesianDisplayTypeManager& manager) {
  const CartesianCurveMediator* mediator = manager.GetCartesianMediator();
  // A missing mediator is passed on as a null group, on which the helper returns at once, so both
  // units keep their start value.
  TraceCharacteristicsVisitUtil::GetCartesianUnits(manager.GetPlotDoc(),
                                                   mediator ? mediator->GetCurveGroup() : nullptr,
                                                   m_curveID, m_xUnits, m_yUnits);
}
