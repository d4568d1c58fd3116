/*
 * Draws a sampler line and the profile of the bin-grid row it crosses, in the eye's normalised
 * plot coordinates. Draw reads the settings afresh, puts the line in the opaque pass and the
 * profiles in the pass their transparency asks for. A statistical plot gives one profile, from the
 * filtered or the composite measurement; other plots give one for each visible curve, in that
 * curve's colour. DrawProfile takes a grid together with a cell transform made for it, and the two
 * must match, since the row index and the cell edges come from the transform.
 */
#include "eye/EyeDiagramHistogramDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/CurveRenderer.h"
#include "engine/VKIDrawUtil.h"
#include "eye/EyeCurveTransform.h"
#include "eye/EyeDataTransform.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/IEyeCurveDrawing.h"
#include "eye/IEyeDrawingVisitor.h"
#include "eyedata/EyeHistogramDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"

// The plot type is read once, here; a missing document or owner counts as not statistical.
EyeDiagramHistogramDrawing::EyeDiagramHistogramDrawing(long drawingID,
                                                       EyeDiagramEyeCurveGroup* group,
                                                       EyeHistogramDataSource* source, double depth,
                                                       IPlotDoc* doc)
    : BaseEyeAreaDrawing(drawingID, group, source, depth, doc),
      m_statistical(doc != nullptr && doc->GetPlotOwner() != nullptr &&
                    doc->GetPlotOwner()->GetPlotType() == kPTPMFEyeDiagramPlot) {}

EyeDiagramHistogramDrawing::~EyeDiagramHistogramDrawing() = default;

void EyeDiagramHistogramDrawing::AcceptEye(IEyeDrawingVisitor& visitor) {
  visitor.VisitHistogram(*this);
}

// Every exit returns true: absent settings, a hidden histogram or a missing draw function mean
// there is nothing to draw, not that drawing failed.
bool EyeDiagramHistogramDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                      bool opaquePass) {
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  if (!KX_ASSERT(pEDTA)) return true;
  const EyeHistogramAttribute& histogram = pEDTA->GetHistogramAttribute();
  EyeDiagramEyeCurveGroup* group = GetGroup();
  if (!histogram.GetShowHistogram() || group == nullptr) return true;
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr) return true;
  if (group->GetAxisDetails(AXIS_Y1) == nullptr) {
    KX_FAIL("The eye has a Y1 axis to draw the histogram on");
    return true;
  }
  const EyeDataTransform transform(*group);
  VKIRenderContext rc(df);

  // The sampler line ignores the transparency setting and belongs to the opaque pass, even when
  // the profiles wait for the other one.
  if (opaquePass) {
    VKIDrawUtil::ApplyLineAttribute(rc, device, doc, histogram.GetSamplerLine());
    double xMin = 0.0, xMax = 1.0;
    group->GetGroupData().GetAggregateXRange(xMin, xMax);
    const auto y = static_cast<float>(transform.Normalize(histogram.GetSamplerYValue(), AXIS_Y1));
    VKIDrawUtil::DrawLine(df, static_cast<float>(transform.Normalize(xMin, AXIS_X)), y,
                          static_cast<float>(transform.Normalize(xMax, AXIS_X)), y,
                          static_cast<float>(GetDepth()), false);
  }

  const double t = histogram.GetTransparency();
  const bool opaqueProfiles = core::IsEqual(t, 1.0, 1e-14, 0.0);
  // Vector devices blend no transparency: the profiles are drawn in both passes there.
  const bool bothPasses = device->GetDeviceType() == IDraw3DDevice::kVectorDevice;
  // Transparency 1 means opaque. At 0.4 opaqueProfiles is false, so the opaque pass stops here and
  // the transparent pass draws; comparing the two flags gives the profiles exactly one pass.
  if (!bothPasses && opaqueProfiles != opaquePass) return true;
  if (!opaquePass) rc.SetTransparency(t);
  rc.Set_ZBuffering(false);
  rc.Set_ZBufferWriting(true);

  if (m_statistical) {
    const EyeCurveGroupData& data = group->GetGroupData();
    // The filtered trace is tried first when a filter is set. If it yields no measurement, or a
    // grid without cells (200 by 0 has the product 0), the composite takes its place.
    const EyeMeasurementData* pMeasureData = nullptr;
    if (pEDTA->GetFilterFunction() != 0)
      pMeasureData = data.GetEyeData(
          data.GetFilteredCurveDrawingID(pEDTA->GetFilterCondition(), pEDTA->GetFilterFunction()));
    if (pMeasureData == nullptr ||
        pMeasureData->GetBinData().GetNumXBins() * pMeasureData->GetBinData().GetNumYBins() == 0)
      pMeasureData = data.GetCompositeMeasurement();
    if (!KX_ASSERT(pMeasureData)) return true;
    const EyeDiagramBinData& grid = pMeasureData->GetBinData();
    const EyeCurveTransform cells(*group, grid.GetNumXBins(), grid.GetNumYBins(), AXIS_Y1,
                                  EyeCurveTransform::CSRT_ORIGINAL);
    DrawProfile(df, histogram.GetHistogramColor(), cells, histogram, grid);
    return true;
  }
  // A curve without eye data or attributes is skipped on its own, so the others still get their
  // profiles. Without a refresh context visibility cannot be asked and no curve is drawn.
  for (const auto& [id, det] : group->GetGroupData().GetCurveDetails()) {
    const IEyeCurveDrawing* drawing = det->m_pDrawing;
    if (context == nullptr || !context->IsDrawingVisibleInView(drawing)) continue;
    if (!KX_ASSERT(det->m_pEyeData)) continue;
    const ICurveDataSource* source = drawing->GetCurveDataSource();
    const EyeCurveAttribute* pECA = nullptr;
    if (source == nullptr || !doc->GetDocAttribServer().GetAttribute(&pECA, source->GetID()))
      pECA = nullptr;
    if (!KX_ASSERT(pECA)) continue;
    const EyeCurveTransform cells(*group, *drawing);
    DrawProfile(df, pECA->GetHistogramColor(), cells, histogram, det->m_pEyeData->GetBinData());
  }
  return true;
}

void EyeDiagramHistogramDrawing::DrawProfile(vgl_DrawFun* df, COLORREF color,
                                             const EyeCurveTransform& transform,
                                             const EyeHistogramAttribute& histogram,
                                             const EyeDiagramBinData& grid) const {
  const int numX = grid.GetNumXBins();
  const int numY = grid.GetNumYBins();
  if (numX <= 0) return;
  // A sampler level outside the grid gives an index below 0 or above numY - 1 and draws nothing;
  // this also covers a grid without rows.
  const int row = transform.CellIndex(histogram.GetSamplerYValue(), AXIS_Y1);
  if (row < 0 || row > numY - 1) return;
  double f = 1.0;
  // The scale comes from this row's largest value, not the whole grid's: a row of 2, 8, 4 gives f
  // = 0.125 and the heights 0.25, 1, 0.5. Without normalisation the raw values are the heights.
  if (histogram.GetLineNormalization()) {
    double largest = 0.0;
    for (int i = 0; i < numX; ++i) largest = std::max(largest, grid.GetValue(i, row));
    // A row of zeros has no scale: nothing is drawn.
    if (!(largest > 0.0)) return;
    f = 1.0 / largest;
  }
  CurveSegmentRenderData profile;
  // There is one more edge than there are cells, so the last value is used twice: the heights
  // 0.25, 1, 0.5 become four points ending in 0.5, 0.5. The min keeps the index inside the row at
  // i = numX.
  for (int i = 0; i <= numX; ++i) {
    profile.m_xVec.push_back(transform.NormalizedCellEdge(i, AXIS_X));
    profile.m_yVec.push_back(grid.GetValue(std::min(i, numX - 1), row) * f);
  }
  VKIRenderContext rc(df);
  rc.SetColor(color);
  const CurveRenderer renderer;
  if (histogram.GetFillHistogram())
    renderer.RenderHistogram(df, nullptr, GetDrawingID(), 0.0, {profile}, GetDepth(), false);
  else
    renderer.RenderPolyline(df, profile.m_xVec, profile.m_yVec, GetDepth());
}
