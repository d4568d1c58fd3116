/*
 * Finds the x range of a plot's data, with one visit for each plot kind, and leaves it in m_min
 * and m_max. Cartesian and Bode plots read it from an X axis, while data tables, Nyquist and polar
 * plots take it from the X columns of their data. A visit that finds no source leaves both members
 * as they were.
 */
#include "tracechars/GetDataRangeVisitorForTraceCharacteristics.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "kxcore/diag/Assert.h"
#include "plot/PlotType.h"
#include "polar/PolarDisplayTypeManager.h"
#include "stacked/BodeCurveGroup.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeDisplayTypeManager.h"
#include "tracechars/TraceCharacteristicsVisitUtil.h"

namespace VisitUtil = TraceCharacteristicsVisitUtil;

GetDataRangeVisitorForTraceCharacteristics::GetDataRangeVisitorForTraceCharacteristics(
    const IPlotDoc* doc)
    : m_pDoc(doc) {}

void GetDataRangeVisitorForTraceCharacteristics::VisitDataTable(
    CDataTableDisplayTypeManager& manager) {
  CDataTableCurveMediator* mediator = manager.GetDataTableMediator();
  const CDataTablePrimarySweepDataSource* sweep =
      mediator ? mediator->GetPrimarySweepSource() : nullptr;
  double first = 0.0, last = 0.0;
  // The sweep's own range comes first, and the trace columns are searched only when there is no
  // sweep or it gives no range. Reading into locals keeps a failed GetRange away from the members.
  if (sweep && sweep->GetRange(first, last)) {
    m_min = first;
    m_max = last;
    return;
  }
  VisitUtil::GetRangeOverTraceXColumns(manager.GetPlotDoc(), m_min, m_max);
}

void GetDataRangeVisitorForTraceCharacteristics::VisitNyquist(NyquistDisplayTypeManager&) {
  // The manager is not used here, so the document has to be given to the constructor; without one
  // the range is not set.
  if (m_pDoc) VisitUtil::GetRangeOverTraceXColumns(*m_pDoc, m_min, m_max);
}

void GetDataRangeVisitorForTraceCharacteristics::VisitDigital(DigitalDisplayTypeManager&) {
  KX_FAIL("Digital rows give no range for trace characteristics");
}

void GetDataRangeVisitorForTraceCharacteristics::VisitEyeDiagram(EyeDiagramDisplayTypeManager&) {
  // An eye plot sets no data range here.
}

// A stacked plot leaves the range untouched and reports nothing, unlike digital rows.
void GetDataRangeVisitorForTraceCharacteristics::VisitStacked(StackedDisplayTypeManager&) {}

void GetDataRangeVisitorForTraceCharacteristics::VisitBode(BodeDisplayTypeManager& manager) {
  // The range of the one X axis, which the lower half keeps.
  const BodeCurveMediator* mediator = manager.GetBodeMediator();
  const BodeCurveGroup* phase = mediator ? mediator->GetPhaseGroup() : nullptr;
  if (!KX_ASSERT(phase && "A Bode plot has both halves")) return;
  VisitUtil::GetXAxisRange(*phase, m_min, m_max);
}

void GetDataRangeVisitorForTraceCharacteristics::VisitPolar(PolarDisplayTypeManager& manager) {
  // A radiation pattern takes its range over the curves' X columns, other polar plots over the
  // traces'.
  if (manager.GetPlotType() == kPTRadiationPatternPlot)
    VisitUtil::GetRangeOverCurveXColumns(manager.GetPlotDoc(), m_min, m_max);
  else
    VisitUtil::GetRangeOverTraceXColumns(manager.GetPlotDoc(), m_min, m_max);
}

void GetDataRangeVisitorForTraceCharacteristics::VisitCartesian(
    CartesianDisplayTypeManager& manager) {
  const CartesianCurveMediator* mediator = manager.GetCartesianMediator();
  // Without a mediator or a curve group nothing is set and nothing is reported, whereas a Bode
  // plot asserts.
  if (const CartesianCurveGroup* group = mediator ? mediator->GetCurveGroup() : nullptr)
    VisitUtil::GetXAxisRange(*group, m_min, m_max);
}
