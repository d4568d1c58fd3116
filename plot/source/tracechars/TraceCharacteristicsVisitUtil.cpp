/*
 * Resolves units and x ranges by following a curve ID to whatever holds the answer: its trace's
 * sweep column, its curve group, the axis record or a display attribute. The unit functions write
 * an output only where they reach a source, so the caller passes in its own default and may see
 * just one of x and y change. The two column range functions instead reset both ends first and
 * then widen them column by column.
 */
#include "tracechars/TraceCharacteristicsVisitUtil.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDisplayTypeManager.h"

namespace TraceCharacteristicsVisitUtil {

namespace {
// The cast gives null for a missing sweep and also for one that is not a column of doubles, so
// callers treat both as no sweep.
const DoubleColumn* TraceXColumn(const IPlotDoc& doc, long traceID) {
  const IPlotOwner* owner = doc.GetDataModel().GetIPlotOwner();
  return dynamic_cast<const DoubleColumn*>(owner ? owner->GetPrimarySweepColumn(traceID) : nullptr);
}

// The trace's sweep; a trace the owner keeps no sweep for (an eye waveform's) has the curve's
// own x values.
const DoubleColumn* CurveXColumn(const IPlotDoc& doc, long traceID, long curveID) {
  if (const DoubleColumn* sweep = TraceXColumn(doc, traceID)) return sweep;
  const ICurveManager* curves = doc.GetCurveManager();
  const ICurveDataSource* curve = curves ? curves->GetCurveSource(curveID) : nullptr;
  return curve ? curve->GetXColumn() : nullptr;
}

void WidenByColumn(const DoubleColumn& column, double& min, double& max) {
  // Has to live until the loop ends, since the values are read under this load context.
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(column);
  for (double value : column.GetValues()) {
    // The running end is the first argument on purpose: every comparison with NaN is false, so a
    // NaN leaves both ends alone. With the arguments swapped it would replace them.
    min = std::min(min, value);
    max = std::max(max, value);
  }
}

// The inverted range lets the first finite value set both ends: after a single 5, min and max are
// both 5. If no value follows, min stays above max, which tells the caller that the range is
// empty.
void StartEmptyRange(double& min, double& max) {
  min = std::numeric_limits<double>::max();
  max = -std::numeric_limits<double>::max();
}
}  // namespace

bool GetTraceXUnit(const IPlotDoc& doc, long curveID, Units::FullUnitType& unit) {
  long traceID = 0, traceCurveID = 0;
  if (!doc.GetDataModel().GetTraceAndCurveIDFromCurveDataSourceID(traceID, traceCurveID, curveID))
    return KX_FAIL("A curve asked about belongs to a trace");
  const DoubleColumn* column = CurveXColumn(doc, traceID, curveID);
  if (!column) return KX_FAIL("A trace has its x column");
  // The unit is written only on this path, so GetPolarUnits can ignore the result and still keep
  // the caller's x on failure.
  unit = column->GetUnits();
  return true;
}

int GetCurveYAxisIndex(const IPlotDoc& doc, long curveID) {
  const CurveCartesianAttribute* attribute = nullptr;
  // GetCartesianUnits casts the result straight to CartesianAxisType, so the fallback 1 has to be
  // a Y axis in that enumeration.
  if (!doc.GetDocAttribServer().GetAttrib(&attribute, curveID) || !attribute) return 1;
  return static_cast<int>(attribute->GetYAxis());
}

bool GetAxisUnit(const ICartesianCurveGroup& group, CartesianAxisType axis,
                 Units::FullUnitType& unit) {
  const CartesianAxisDetails* details = group.GetShownAxisDetails(axis);
  if (!details)
    return axis == AXIS_X ? KX_ASSERT_TEXT(false, "pXDet") : KX_ASSERT_TEXT(false, "pYDet");
  // The result can still be knone with true returned, when the data unit is knone as well;
  // GetCartesianUnits then asks the curve itself.
  unit = details->m_niceFut != Units::knone ? details->m_niceFut : details->m_dataFut;
  return true;
}

const ICartesianCurveGroup* FindCurveGroupOf(const ICurveMediator* mediator, long curveID) {
  const auto* base = dynamic_cast<const BaseCurveMediator*>(mediator);
  if (!base) return nullptr;
  std::vector<ICurveGroup*> groups;
  base->GetAllCurveGroups(groups);
  for (ICurveGroup* group : groups) {
    const auto* cartesian = dynamic_cast<const ICartesianCurveGroup*>(group);
    // Groups that are not Cartesian are passed over, and the first group with a drawing for the
    // curve wins, in the order the mediator lists them.
    if (cartesian && cartesian->GetCurveDrawingForSource(curveID)) return cartesian;
  }
  return nullptr;
}

void GetDataTableUnits(CDataTableDisplayTypeManager& manager, long curveID, Units::FullUnitType& x,
                       Units::FullUnitType& y) {
  const PlotAttributeServer& attributes = manager.GetPlotDoc().GetDocAttribServer();
  CDataTableCurveMediator* mediator = manager.GetDataTableMediator();
  if (!mediator) return;
  if (const CDataTablePrimarySweepDataSource* sweep = mediator->GetPrimarySweepSource()) {
    const CDataTableDataAttribute* attribute = nullptr;
    if (attributes.GetAttrib(&attribute, sweep->GetID()) && attribute) x = attribute->m_units;
    // An x that is knone at this point, whether from the attribute or from the caller, falls
    // through to the mediator's sweep unit; any other unit is kept.
    if (x == Units::knone) x = mediator->GetPrimarySweepUnits();
  }
  const CDataTableDataAttribute* attribute = nullptr;
  if (attributes.GetAttrib(&attribute, curveID) && attribute) y = attribute->m_units;
  // The same order for the curve's column: the attribute's unit, then the display unit of its
  // drawing. Without a drawing y stays knone.
  if (y == Units::knone)
    if (const CDataTableCurveDrawing* column = mediator->FindCurveDrawingBySource(curveID))
      y = column->GetDisplayUnits();
}

void GetPolarUnits(PolarDisplayTypeManager& manager, long curveID, Units::FullUnitType& x,
                   Units::FullUnitType& y) {
  const auto* mediator = dynamic_cast<const PolarCurveMediator*>(manager.GetCurveMediator());
  const PolarCurveGroup* group = mediator ? mediator->GetPolarCurveGroup() : nullptr;
  if (!group) return;
  // The magnitude in the unit its marker reads it in.
  const ICurveManager* curves = manager.GetPlotDoc().GetCurveManager();
  y = group->GetCurveMagnitudeUnit(curves ? curves->GetCurveSource(curveID) : nullptr);
  // What x means depends on the plot type: a radiation pattern reads it on its angle axis, which
  // has a fixed unit, while the other types take the unit of the trace's x column.
  if (manager.GetPlotType() != kPTRadiationPatternPlot) {
    GetTraceXUnit(manager.GetPlotDoc(), curveID, x);
  } else if (group->GetCircleAxisAttribute()) {
    x = PolarCircleAxisAttribute::kAxisUnits;
  } else {
    KX_FAIL("A radiation pattern has its angle axis");
  }
}

void GetCartesianUnits(const IPlotDoc& doc, const ICartesianCurveGroup* group, long curveID,
                       Units::FullUnitType& x, Units::FullUnitType& y) {
  if (!group) return;
  // The two lookups are independent: an axis without a record leaves its output at the caller's
  // value, and the other one is still answered.
  GetAxisUnit(*group, static_cast<CartesianAxisType>(GetCurveYAxisIndex(doc, curveID)), y);
  GetAxisUnit(*group, AXIS_X, x);
  // An axis that holds unlike units has none: the curve's values read in its own, as its
  // markers read them.
  const ICurveManager* curves = doc.GetCurveManager();
  const ICurveDataSource* source = curves ? curves->GetCurveSource(curveID) : nullptr;
  if (!source) return;
  if (y == Units::knone) y = source->GetYUnits();
  if (x == Units::knone) x = source->GetXUnits();
}

void GetRangeOverTraceXColumns(const IPlotDoc& doc, double& min, double& max) {
  StartEmptyRange(min, max);
  const ICurveManager* curves = doc.GetCurveManager();
  if (!curves) return;
  std::vector<long> curveIDs;
  curves->GetAllCurveSourceIDs(curveIDs);
  // Holds only traces that have a sweep. For two curves of trace 7, the first inserts 7 and widens
  // the range, and the second finds it there and is skipped. A trace without a sweep is never
  // inserted, so the x columns of all its curves are read.
  std::set<long> traceIDs;
  for (long curveID : curveIDs) {
    long traceID = 0, traceCurveID = 0;
    if (!doc.GetDataModel().GetTraceAndCurveIDFromCurveDataSourceID(traceID, traceCurveID,
                                                                    curveID)) {
      KX_FAIL("A curve of the plot belongs to a trace");
      continue;
    }
    // A trace's sweep once; each curve's own x values where the owner keeps no sweep.
    if (TraceXColumn(doc, traceID) && !traceIDs.insert(traceID).second) continue;
    if (const DoubleColumn* column = CurveXColumn(doc, traceID, curveID))
      WidenByColumn(*column, min, max);
    else
      KX_FAIL("A trace has its x column");
  }
}

void GetRangeOverCurveXColumns(const IPlotDoc& doc, double& min, double& max) {
  StartEmptyRange(min, max);
  const ICurveManager* curves = doc.GetCurveManager();
  if (!curves) return;
  std::vector<long> curveIDs;
  curves->GetAllCurveSourceIDs(curveIDs);
  // No record of traces already seen is needed: curves with equal x values widen the range by the
  // same numbers again, which changes nothing.
  for (long curveID : curveIDs) {
    const ICurveDataSource* curve = curves->GetCurveSource(curveID);
    if (!curve || !curve->GetXColumn()) {
      KX_FAIL("A curve of the plot has its x column");
      continue;
    }
    WidenByColumn(*curve->GetXColumn(), min, max);
  }
}

void GetXAxisRange(const ICartesianCurveGroup& group, double& min, double& max) {
  const LineAxisRenderAttribute* attribute = group.GetAxisAttribute(AXIS_X);
  const CartesianAxisDetails* details = group.GetShownAxisDetails(AXIS_X);
  if (!attribute || !details) {
    KX_FAIL("A Cartesian plot has its x axis and its settings");
    return;
  }
  double storedMin = 0.0, storedMax = 0.0;
  bool autoMin = false, autoMax = false;
  attribute->GetManualDataRange(storedMin, autoMin, storedMax, autoMax);
  // Each end is decided separately, so an automatic minimum can go with a manual maximum. The
  // record's ends are in its data unit and need converting: 2 in kHz becomes 2000. The stored ends
  // are handed on as they are.
  min = autoMin ? Units::ConvertToSI(details->m_dataMinUN, details->m_dataFut) : storedMin;
  max = autoMax ? Units::ConvertToSI(details->m_dataMaxUN, details->m_dataFut) : storedMax;
}

}  // namespace TraceCharacteristicsVisitUtil
