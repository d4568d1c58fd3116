// The value cache of trace characteristics sits below the plot kinds; it asks them its
// questions through the answers installed here when the module loads.
#include <vector>

#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "tracechardata/TraceCharacteristicsPlotQueries.h"
#include "tracechars/GetAxisUnitsVisitorForTraceCharacteristics.h"
#include "tracechars/GetDataRangeVisitorForTraceCharacteristics.h"

namespace {

// A document without a display-type manager leaves the outputs as they were.
void AnswerAxisUnits(IPlotDoc& doc, long curveID, Units::FullUnitType& x, Units::FullUnitType& y) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (!manager) return;
  GetAxisUnitsVisitorForTraceCharacteristics visitor(curveID, &doc);
  manager->Accept(visitor);
  x = visitor.GetXUnits();
  y = visitor.GetYUnits();
}

void AnswerXRange(IPlotDoc& doc, double& min, double& max) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (!manager) return;
  GetDataRangeVisitorForTraceCharacteristics visitor(&doc);
  manager->Accept(visitor);
  min = visitor.GetMin();
  max = visitor.GetMax();
}

void AnswerCurveSourceIDs(const IPlotDoc& doc, std::vector<long>& ids) {
  if (const ICurveManager* curves = doc.GetCurveManager()) curves->GetAllCurveSourceIDs(ids);
}

const ICurveDataSource* AnswerCurveSource(const IPlotDoc& doc, long curveID) {
  const ICurveManager* curves = doc.GetCurveManager();
  return curves ? curves->GetCurveSource(curveID) : nullptr;
}

const bool kTraceCharacteristicAnswersInstalled = [] {
  TraceCharacteristicsPlotQueries::Install({.axisUnits = &AnswerAxisUnits,
                                            .xRange = &AnswerXRange,
                                            .curveSourceIDs = &AnswerCurveSourceIDs,
                                            .curveSource = &AnswerCurveSource,
                                            .eyeRecord = nullptr});
  return true;
}();

}  // namespace
