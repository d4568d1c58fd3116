// Eye measurements as trace characteristics read the measurement record of the eye curve: the
// eye kinds answer the value cache's question when the module loads.
#include "eye/EyeCurveGroupData.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/IEyeCurveDrawing.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "tracechardata/TraceCharacteristicsPlotQueries.h"

namespace {

const EyeCurveDetail* DetailOfSource(const EyeCurveGroupData& data, long sourceID) {
  for (const auto& [drawingID, detail] : data.GetCurveDetails()) {
    const ICurveDataSource* source =
        detail && detail->m_pDrawing ? detail->m_pDrawing->GetCurveDataSource() : nullptr;
    if (source && source->GetID() == sourceID) return detail.get();
  }
  return nullptr;
}

// The record of an eye curve of the plot, measured first when it is out of date (the plot
// measures when it is drawn, and values may be asked before that); a curve that cannot be
// measured has a record without values. False for a curve that is no eye curve of the plot.
bool AnswerEyeRecord(IPlotDoc& doc, long curveID, EyeMeasurements& out) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  const auto* holder =
      manager ? dynamic_cast<const IEyeCurveGroupHolder*>(manager->GetCurveContainerForEdit())
              : nullptr;
  EyeDiagramEyeCurveGroup* group = holder ? holder->GetEyeCurveGroup() : nullptr;
  if (!group) return false;
  EyeCurveGroupData& data = group->GetGroupDataForEdit();
  const EyeCurveDetail* detail = DetailOfSource(data, curveID);
  if (!detail) return false;
  if (!detail->m_valid || !detail->m_pEyeData) {
    data.SynchronizeCurveAggregates(nullptr, nullptr, nullptr);
    detail = DetailOfSource(data, curveID);
    if (!detail) return false;
  }
  out = detail->m_pEyeData ? detail->m_pEyeData->GetMeasurements() : EyeMeasurements();
  return true;
}

// The units the eye's time and value axes show their values in; unchanged on a plot without an
// eye group.
void AnswerEyeAxisUnits(IPlotDoc& doc, long, Units::FullUnitType& x, Units::FullUnitType& y) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  const auto* holder =
      manager ? dynamic_cast<const IEyeCurveGroupHolder*>(manager->GetCurveContainerForEdit())
              : nullptr;
  EyeDiagramEyeCurveGroup* group = holder ? holder->GetEyeCurveGroup() : nullptr;
  if (!group) return;
  const EyeCurveGroupData& data = group->GetGroupDataForEdit();
  x = data.GetMeasurementUnit(AXIS_X);
  if (data.GetAxisDetails(AXIS_Y1) != nullptr) y = data.GetMeasurementUnit(AXIS_Y1);
}

const bool kEyeRecordAnswerInstalled = [] {
  TraceCharacteristicsPlotQueries::SetEyeRecord(&AnswerEyeRecord);
  TraceCharacteristicsPlotQueries::SetEyeAxisUnits(&AnswerEyeAxisUnits);
  return true;
}();

}  // namespace
