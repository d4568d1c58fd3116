// The value cache of trace characteristics sits below the plot kinds; it asks them its
// questions through the answers installed here when the module loads.
#include <cmath>
#include <complex>
#include <vector>

#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotType.h"
#include "stacked/BodeCurveGroup.h"
#include "stacked/BodeDisplayTypeManager.h"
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

// A Bode plot shows a curve's gain above, in decibels (20 log10 |z|) or plain (|z|) as its
// setting says, and its characteristics are read there; a frequency whose gain has no finite
// value (|z| = 0 in decibels) is not drawn and not measured.
bool AnswerRealValues(const IPlotDoc& doc, const std::vector<double>& x,
                      const std::vector<std::complex<double>>& y, std::vector<double>& shownX,
                      std::vector<double>& shownY) {
  if (!dynamic_cast<const BodeDisplayTypeManager*>(doc.GetDisplayTypeManager())) return false;
  const bool inDB = BodeCurveGroup::IsGainInDB(&doc);
  shownX.clear();
  shownY.clear();
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    const double gain = inDB ? 20 * std::log10(std::abs(y[i])) : std::abs(y[i]);
    if (!std::isfinite(gain) || !std::isfinite(x[i])) continue;
    shownX.push_back(x[i]);
    shownY.push_back(gain);
  }
  return true;
}

long AnswerPlotType(const IPlotDoc& doc) {
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  return manager ? manager->GetPlotType() : static_cast<long>(kPTNoPlotType);
}

const bool kTraceCharacteristicAnswersInstalled = [] {
  TraceCharacteristicsPlotQueries::Install({.axisUnits = &AnswerAxisUnits,
                                            .xRange = &AnswerXRange,
                                            .curveSourceIDs = &AnswerCurveSourceIDs,
                                            .curveSource = &AnswerCurveSource,
                                            .realValues = &AnswerRealValues,
                                            .eyeRecord = nullptr,
                                            .plotType = &AnswerPlotType});
  return true;
}();

}  // namespace
