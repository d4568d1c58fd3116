/*
 * Draws the overlay in the full-waveform view from two curve groups found through the source's
 * mediator: the eye group supplies the mask and the fold start, the full-signal group the mapping
 * from time to normalized position. Draw first asks GetCommonTiming for one unit interval and
 * start that fit every curve, then stipples the lead-in, counts the periods in the scroll window,
 * and draws a separator and the mask for each. Whatever is missing ends the drawing quietly, with
 * true as the answer.
 */
#include "eye/FullSignalOverlayDrawing.h"

#include <cmath>
#include <memory>

#include "cartesian/IHorizontalScrollTarget.h"
#include "engine/VKIDrawUtil.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramMaskDrawing.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/FullSignalOverlayDataSource.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_Bitmap.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"

namespace {

constexpr double kTimingTolerance = 1e-14;
constexpr double kOverlayTransparency = 0.5;
constexpr float kMaskHighlight = 0.5f;

}  // namespace

FullSignalOverlayDrawing::FullSignalOverlayDrawing(long drawingID,
                                                   FullSignalOverlayDataSource* source,
                                                   IPlotDoc* doc)
    : BaseStageDrawing(drawingID, source, doc), m_pSource(source) {}

FullSignalOverlayDrawing::~FullSignalOverlayDrawing() = default;

// Null without a source, or when its mediator does not hold eye groups; callers check for it.
EyeDiagramEyeCurveGroup* FullSignalOverlayDrawing::GetEyeGroup() const {
  const auto* holder = m_pSource != nullptr
                           ? dynamic_cast<const IEyeCurveGroupHolder*>(m_pSource->GetMediator())
                           : nullptr;
  return holder != nullptr ? holder->GetEyeCurveGroup() : nullptr;
}

ICartesianCurveGroup* FullSignalOverlayDrawing::GetFullSignalGroup() const {
  const auto* target = m_pSource != nullptr
                           ? dynamic_cast<const IHorizontalScrollTarget*>(m_pSource->GetMediator())
                           : nullptr;
  return target != nullptr ? target->GetScrollCurveGroup() : nullptr;
}

ISubViewRenderController* FullSignalOverlayDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  const ICartesianCurveGroup* full = GetFullSignalGroup();
  return full != nullptr && context != nullptr ? full->GetSubViewRenderController(*context)
                                               : nullptr;
}

// The first curve sets both values and each later one must match them within the tolerance. The
// outputs can be written even when the answer is false: curves of 100 ps and 125 ps leave 100 ps
// in unitInterval. Use them only on true.
bool FullSignalOverlayDrawing::GetCommonTiming(double& unitInterval, double& t0) const {
  const EyeDiagramEyeCurveGroup* group = GetEyeGroup();
  IPlotDoc* doc = GetPlotDoc();
  if (m_pSource == nullptr || group == nullptr || doc == nullptr) return false;
  bool first = true;
  for (const ICurveDataSource* source : m_pSource->GetCurves()) {
    const EyeMeasurementData* data = group->GetGroupData().GetEyeDataForSource(source->GetID());
    if (data == nullptr) return false;
    double ui = 0.0, startOffset = 0.0;
    QueryEyePeriod(ui, startOffset, *doc, *source);
    if (first) {
      unitInterval = ui;
      t0 = data->GetXMin();
      first = false;
    } else if (!core::IsEqual(ui, unitInterval, kTimingTolerance, 0.0) ||
               !core::IsEqual(data->GetXMin(), t0, kTimingTolerance, 0.0)) {
      return false;
    }
  }
  // Still set when the source has no curve, and then there is no timing to share.
  return !first;
}

bool FullSignalOverlayDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    bool opaquePass) {
  if (opaquePass) return true;
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  if (pEDTA == nullptr) {
    // Every eye plot keeps its eye settings.
    KX_ASSERT_TEXT(false, "0");
    return true;
  }
  if (!pEDTA->GetShowFullWave()) return true;
  double ui = 0.0, t0 = 0.0;
  // Curves of differing timing have no common set of separators, so nothing is drawn.
  if (!GetCommonTiming(ui, t0)) return true;
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  const ICartesianCurveGroup* full = GetFullSignalGroup();
  EyeDiagramEyeCurveGroup* eyeGroup = GetEyeGroup();
  if (df == nullptr || full == nullptr || eyeGroup == nullptr) return true;

  // A front-panel eye folds two unit intervals into one period: with 100 ps each, separators stand
  // 200 ps apart.
  const int k = pEDTA->GetFrontPanelEye() ? 2 : 1;
  const double period = k * ui;
  float x0 = 0.0f, x1 = 1.0f;
  const auto* target = dynamic_cast<const IHorizontalScrollTarget*>(m_pSource->GetMediator());
  // Without a scroll window the whole normalized width, 0 to 1, counts as visible.
  if (target == nullptr || context == nullptr || !target->GetScrollWindow(x0, x1, *context)) {
    x0 = 0.0f;
    x1 = 1.0f;
  }
  const auto n = [&](double si) { return full->SIToNormalized(AXIS_X, si); };
  // s is a position, but w and u serve as widths; this relies on the axis being linear and mapping
  // time 0 to 0.
  const double w = n(period), u = n(ui), s = n(t0);

  if (!core::IsEqual(s, 0.0, kTimingTolerance, 0.0)) {
    vgl_Bitmap* bitmap = vgl_BitmapBegin();
    vgl_BitmapLoad(bitmap, vgl_Bitmap::kPatternHatch);
    df->BitmapDefine(kStippleBitmap, bitmap);
    df->BitmapSelect(kStippleBitmap);
    VKIDrawUtil::DrawRect(df, 0.0f, 0.0f, static_cast<float>(s), 1.0f, kOverlayDepth, 0, false);
    // Back to no bitmap, or the lines and masks drawn later would be stippled too.
    df->BitmapSelect(0);
    vgl_BitmapEnd(bitmap);
  }

  // The window's unit-interval range is counted in floating point: a window of many periods
  // (or a unit interval of nothing) would overflow an integer conversion.
  const double first = std::floor((x0 - s) / w), last = std::ceil((x1 - s) / w);
  // With x0 = 0, x1 = 1, s = 0.05 and w = 0.1, first is -1, last is 10 and count is 12, so the
  // range is rounded outward at both ends.
  const double count = last - first + 1;
  // The comparisons are negated so that a NaN also ends the drawing. The limit is in unit
  // intervals and is divided by k to compare periods: a limit of 20 with k = 2 admits counts below
  // 10. The stipple is already drawn by then.
  if (!(ui > 0.0) || !std::isfinite(first) || !std::isfinite(count) ||
      !(count < static_cast<double>(pEDTA->GetOverlayUICount() / k)))
    return true;

  const bool showMask =
      pEDTA->GetMaskAttribute().GetShowMask() && eyeGroup->GetMaskSource() != nullptr;
  // The mask is recorded once and replayed for each unit interval; the list stays empty, and is
  // not called, when no mask is shown.
  std::unique_ptr<vgl_DList> maskList(vgl_DListBegin());
  if (showMask) {
    vgl_DrawFun* recorder = vgl_DrawFunBegin();
    vgl_DListDrawFun(maskList.get(), recorder);
    RenderEyeMask(*doc, recorder, device, *eyeGroup, kOverlayDepth, kMaskHighlight);
    vgl_DrawFunEnd(recorder);
    // Recording went to a separate draw object, so the list is pointed at the real one before it
    // is replayed.
    vgl_DListSetObject(maskList.get(), vgl_DrawFun::kObjectDrawFun, df);
  }
  // The width of one period in the eye view. The mask is recorded in that view's coordinates, so w
  // / e scales it to the full-signal view: e = 1 and w = 0.1 shrink it to a tenth.
  const double e = eyeGroup->SIToNormalized(AXIS_X, period);
  VKIRenderContext rc(df);
  rc.Set_LinePtTextTransMode(true);
  rc.SetTransparency(kOverlayTransparency);
  const auto replayAt = [&](double x) {
    VKIModelViewContext modelView(df, false);
    modelView.MultTranslate(x, 0.0, 0.0);
    modelView.MultScale(w / e, 1.0, 1.0);
    vgl_DListCall(maskList.get());
  };
  // Starts at 0 even when first is negative, as no period begins before t0.
  for (auto j = static_cast<long long>(std::max(first, 0.0)); j <= static_cast<long long>(last);
       ++j) {
    // Computed from j each time rather than by adding up widths, so rounding errors do not
    // accumulate along the waveform.
    const auto x = static_cast<float>(n(static_cast<double>(j) * period + t0));
    rc.SetColor(pEDTA->GetUISepLineColor());
    VKIDrawUtil::DrawLine(df, x, 0.0f, x, 1.0f, kOverlayDepth, false);
    if (!showMask) continue;
    replayAt(x);
    // The second unit interval of a front-panel period gets its own mask, one interval further
    // right.
    if (pEDTA->GetFrontPanelEye()) replayAt(x + u);
  }
  return true;
}
