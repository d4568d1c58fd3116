/*
 * Reads the eye group of a plot for callers that hold only the document: the pixel size of its
 * grid, and a copied snapshot of its curves, composite, extremes and axes. Both entry points reach
 * the group through the display-type manager's curve container and return false when a step on
 * that path yields none. Measurements are taken as the group holds them; only the mask check is
 * built anew for the snapshot.
 */
#include "plot/EyePlotAccess.h"

#include "eye/EyeCurveGroupData.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/IEyeCurveDrawing.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "eyedata/EyeMeasurementData.h"
#include "eyedata/EyeMeasurementType.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"

namespace {

EyePlotGrid GridOf(const EyeMeasurementData& data) {
  const EyeDiagramBinData& grid = data.GetBinData();
  return {grid.GetNumXBins(), grid.GetNumYBins(), grid.IsBinDataForTwiceUI()};
}

EyePlotCurve CurveOf(const EyeCurveGroupData& group, long drawingID, const EyeCurveDetail& detail) {
  EyePlotCurve curve;
  curve.drawingID = drawingID;
  const ICurveDataSource* source =
      detail.m_pDrawing != nullptr ? detail.m_pDrawing->GetCurveDataSource() : nullptr;
  // 0 stands for a curve without a drawing or source; the mask check below is then skipped.
  curve.sourceID = source != nullptr ? source->GetID() : 0;
  curve.valid = detail.m_valid;
  if (const EyeMeasurementData* data = detail.m_pEyeData.get()) {
    curve.results = eye::GetNamedResults(data->GetMeasurements());
    curve.grid = GridOf(*data);
  }
  // The group measures without the mask; the check is a measurement of its own.
  EyeMeasurementData checked;
  // Statistical curves and a check that cannot be built leave the violation count as EyePlotCurve
  // initializes it.
  if (source != nullptr && dynamic_cast<const EyeDiagramPMFDataSource*>(source) == nullptr &&
      group.BuildMeasurementDataWithMask(checked, curve.sourceID))
    curve.maskViolations = checked.GetMaskViolations().size();
  return curve;
}

const EyeDiagramEyeCurveGroup* EyeGroupOf(IPlotDoc& doc) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  const auto* holder =
      manager != nullptr
          ? dynamic_cast<const IEyeCurveGroupHolder*>(manager->GetCurveContainerForEdit())
          : nullptr;
  return holder != nullptr ? holder->GetEyeCurveGroup() : nullptr;
}

}  // namespace

namespace EyePlotAccess {

bool GetEyeGridPixels(IPlotDoc& doc, const IPlotRefreshContext& view, int& width, int& height) {
  width = height = 0;
  const EyeDiagramEyeCurveGroup* group = EyeGroupOf(doc);
  if (group == nullptr) return false;
  CRect grid;
  if (group->GetPixelGridRect(grid, view) && !grid.IsRectEmpty()) {
    width = grid.right - grid.left;
    height = grid.bottom - grid.top;
  }
  // True with a size of 0 by 0 means that there is an eye group but no grid area to show.
  return true;
}

bool GetEyePlotData(IPlotDoc& doc, EyePlotData& out) {
  // Cleared first, so a reused object keeps no curves of an earlier call, even when the answer is
  // false.
  out = EyePlotData();
  const EyeDiagramEyeCurveGroup* group = EyeGroupOf(doc);
  if (group == nullptr) return false;
  const EyeCurveGroupData& data = group->GetGroupData();
  for (const auto& [drawingID, detail] : data.GetCurveDetails())
    if (detail) out.curves.push_back(CurveOf(data, drawingID, *detail));
  if (const EyeMeasurementData* composite = data.GetCompositeMeasurement())
    out.composite = GridOf(*composite);
  // An index outside the name table is listed as "?" instead of reading past the table.
  for (const auto& [condition, extremes] : data.GetTraceCharMinMax())
    for (const auto& [index, extreme] : extremes)
      out.extremes.push_back(
          {condition,
           index >= 0 && index < eye::EYE_MEAS_COUNT ? eye::kMeasurementNames[index] : L"?",
           extreme.first, extreme.second});
  if (const CartesianAxisDetails* x = data.GetAxisDetails(AXIS_X)) out.xAxis = *x;
  if (const CartesianAxisDetails* y1 = data.GetAxisDetails(AXIS_Y1)) out.y1Axis = *y1;
  return true;
}

}  // namespace EyePlotAccess
