/*
 * Draws one folded eye trace as a density cloud, as polylines, or as both, and decides whether a
 * screen point may pick it. SynchronizeDLists records the cloud from the curve's measured bins,
 * and Draw then refreshes that cloud and, in the opaque pass, hands the measurement to DrawLines.
 * DrawLines cuts the source's samples into folds using the start indices and boundary values
 * stored in the measurement. GetZoomWindow is shared by line drawing and probing, so both work
 * from the same visible part of the full signal. The measurement must exist before either form can
 * appear; until then the drawing methods return without output.
 */
#include "eye/EyeCurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cartesian/IHorizontalScrollTarget.h"
#include "datamodel/PlotMessagePoster.h"
#include "engine/CurveRenderer.h"
#include "engine/VKIDrawUtil.h"
#include "eye/EyeCurveTransform.h"
#include "eye/EyeDataTransform.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/EyePropertyServers.h"
#include "eye/IEyeDrawingVisitor.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotProbeHit.h"
#include "plot/PlotAttributeServer.h"

namespace {

// Transparency within this distance of 1 counts as invisible: 0.9999995 is treated as fully
// transparent, while 0.99 still leaves the cloud pickable.
constexpr double kUnpickableCloudTolerance = 1e-6;

// Looks the settings up by the source's ID, not the drawing's. A null result covers a missing
// document, a missing source and a failed lookup alike, so callers need only one test.
const EyeCurveAttribute* EyeCurveAttributeOf(const IPlotDoc* doc, const ICurveDataSource* source) {
  const EyeCurveAttribute* pECA = nullptr;
  if (doc == nullptr || source == nullptr ||
      !doc->GetDocAttribServer().GetAttrib(&pECA, source->GetID()))
    return nullptr;
  return pECA;
}

// The unit-interval index of a time, kept inside 0..limit before it becomes an integer.
std::size_t UnitIntervalIndex(double t, double t0, double ui, std::size_t limit) {
  // Times before t0 go to interval 0. With t0 = 0 and ui = 2, t = 7 gives 3.5 and so index 3.
  const double index = std::max(0.0, (t - t0) / ui);
  // Written as a negated comparison and done before the cast, because converting a double too
  // large for size_t is undefined behaviour.
  if (!(index < static_cast<double>(limit))) return limit;
  return static_cast<std::size_t>(index);
}

}  // namespace

// The drawing ID also goes to the base class in two further places, and the probe comes from the
// group, or is null when there is no group.
EyeCurveDrawing::EyeCurveDrawing(long drawingID, ICurveMediator* mediator,
                                 EyeDiagramEyeCurveGroup* group, ICurveDataSource* source,
                                 float cloudDepth, float lineDepth, IPlotDoc* doc)
    : BaseEyeCurveDrawing(drawingID, mediator, group, source, cloudDepth, lineDepth, doc, drawingID,
                          group != nullptr ? group->GetCurveProbeForEdit() : nullptr, drawingID) {
  // The property server is optional: with no factory installed the drawing is simply left without
  // one.
  if (auto make = EyePropertyServers::Installed().makeEyeCurve)
    SetPropertyServer(make(doc, source, this));
}

EyeCurveDrawing::~EyeCurveDrawing() = default;

AString EyeCurveDrawing::GetName() const { return GetLabelWithSuffix(L":Eye"); }

void EyeCurveDrawing::AcceptEye(IEyeDrawingVisitor& visitor) { visitor.VisitEyeCurve(*this); }

void EyeCurveDrawing::SynchronizeDLists() {
  // A recorded cloud is kept as it is, so changed bins or cloud settings show only after the old
  // display list has gone. The early returns below record nothing, which lets a later call try
  // again.
  if (m_cloud.HasDList()) return;
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  const EyeCurveAttribute* pECA = EyeCurveAttributeOf(doc, GetCurveDataSource());
  if (pEDTA == nullptr || pECA == nullptr) return;
  const EyeMeasurementData* data = GetEyeData();
  if (data == nullptr || GetEyeGroup() == nullptr) return;
  const EyeCurveTransform transform(*GetEyeGroup(), *this);
  m_cloud.BuildCloud(transform, pECA->GetCloudRenderAttribute(), pEDTA->GetFrontPanelEye(),
                     data->GetBinData());
}

bool EyeCurveDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) {
  IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDataSource();
  const EyeCurveAttribute* pECA = EyeCurveAttributeOf(doc, source);
  const CurveRenderAttribute* pCRA = nullptr;
  if (doc != nullptr && source != nullptr)
    doc->GetDocAttribServer().GetAttrib(&pCRA, source->GetID());
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  if (pECA == nullptr || pCRA == nullptr || pEDTA == nullptr) {
    // Every eye curve has its settings through the attribute chain's defaults.
    KX_ASSERT_TEXT(false, "0");
    return true;
  }
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr) return true;
  // A vector device blends no transparency: the cloud stands in for the lines there.
  const bool vector = device->GetDeviceType() == IDraw3DDevice::kVectorDevice;
  const int viewType = pECA->GetViewType();
  // The cloud is refreshed in both passes and is told which one is running; the lines further down
  // belong to the opaque pass alone.
  if (viewType != EyeCurveAttribute::kLine || vector)
    m_cloud.Refresh3DVKI(device, context, pECA->GetCloudRenderAttribute(), opaquePass);
  if (vector) {
    PlotUtils::PostMessage(2, kNoLinesOnVectorDeviceMessage, -1, {GetName()}, nullptr);
    return true;
  }
  if (!opaquePass) return true;
  const bool fullRange = pEDTA->GetEffectiveEyeRangeMode() == EyeDisplayTypeAttribute::kFullRange;
  // Only the full range leaves the lines out for a cloud-only curve. In the other range mode they
  // are drawn whatever the view type says.
  if (fullRange && viewType == EyeCurveAttribute::kCloud) return true;
  const EyeMeasurementData* data = GetEyeData();
  if (data == nullptr) return true;
  VKIRenderContext rc(df);
  // Line settings are applied to the render context before DrawLines, which sends only geometry
  // and depth.
  VKIDrawUtil::ApplyLineAttribute(rc, device, doc, pCRA->GetLineRenderAttrib());
  DrawLines(df, *data, *pEDTA, context);
  return true;
}

void EyeCurveDrawing::DrawLines(vgl_DrawFun* df, const EyeMeasurementData& data,
                                const EyeDisplayTypeAttribute& eye,
                                IPlotRefreshContext* context) const {
  const std::vector<unsigned>& csSegStartIndices = data.GetLbIndices();
  const std::vector<double>& csEndYVals = data.GetSegmentYValues();
  // A fold needs a start and an end boundary, so fewer than two start indices describe no complete
  // fold.
  if (csSegStartIndices.size() < 2 || csEndYVals.empty()) return;
  // The two arrays run in parallel: entry i of one is the first sample of fold i, entry i of the
  // other the signal value at that fold's left edge. The loop indexes both with i and i + u.
  if (!KX_ASSERT_TEXT(csSegStartIndices.size() == csEndYVals.size(),
                      "csSegStartIndices.size() == csEndYVals.size()"))
    return;
  const IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDataSource();
  double ui = 0.0, startOffset = 0.0;
  QueryEyePeriod(ui, startOffset, *doc, *source);
  // Without an eye period every fold starts at t0: there is nothing to draw.
  if (!(ui > 0.0) || !std::isfinite(ui)) return;
  const EyeDataTransform transform(*GetEyeGroup());
  const DoubleColumn* xCol = source->GetXColumn();
  const auto* pYCol = dynamic_cast<const DoubleColumn*>(source->GetYColumn());
  if (!KX_ASSERT_TEXT(pYCol != nullptr && xCol != nullptr, "pYCol")) return;
  // Loading comes before the values are read, and this object stays in scope until the last
  // polyline is built from them.
  FileColumnManager::LoadAndOptionallyUnloadCtxt load(*xCol, *pYCol);
  const std::vector<double>& x = xCol->GetValues();
  const std::vector<double>& y = pYCol->GetValues();

  // Number of unit intervals one polyline spans. Polylines still start one interval apart, so on
  // the front panel neighbours overlap by one interval: five boundaries give four polylines for u
  // = 1 and three for u = 2.
  const std::size_t u = eye.GetFrontPanelEye() ? 2 : 1;
  const std::size_t folds = csSegStartIndices.size();
  if (folds <= u) return;
  const double t0 = data.GetXMin();
  // These defaults exclude no fold; they stay in force in full range and when the mediator offers
  // no full-signal curve group.
  std::size_t first = 0, last = folds;
  if (eye.GetEffectiveEyeRangeMode() == EyeDisplayTypeAttribute::kZoomRange) {
    const auto* target = dynamic_cast<const IHorizontalScrollTarget*>(GetMediator());
    const ICartesianCurveGroup* full = target != nullptr ? target->GetScrollCurveGroup() : nullptr;
    if (full != nullptr) {
      float x0 = 0.0f, x1 = 1.0f;
      GetZoomWindow(x0, x1, context);
      // The window is normalised to the full-signal plot, so its edges are turned into times there
      // and then into fold numbers. Edges at 2.5 and 4.5 intervals after t0 give first = 2 and
      // last = 4, and the loop draws folds 2, 3 and 4 because both ends are included.
      first = UnitIntervalIndex(full->NormalizedToSI(AXIS_X, x0), t0, ui, folds);
      last = UnitIntervalIndex(full->NormalizedToSI(AXIS_X, x1), t0, ui, folds);
    }
  }
  const auto nx = [&](double v) { return transform.Normalize(v, AXIS_X); };
  const auto ny = [&](double v) { return transform.Normalize(v, AXIS_Y1); };
  const CurveRenderer renderer;
  std::vector<double> xs, ys;
  for (std::size_t i = 0; i + u < folds; ++i) {
    if (i < first || i > last) continue;
    const double ti = t0 + static_cast<double>(i) * ui;
    const std::size_t a = csSegStartIndices[i];
    // The end index is one past the fold's last sample and is held to the column's length, so a
    // boundary beyond the samples cannot cause a read past the end.
    const std::size_t b = std::min<std::size_t>(csSegStartIndices[i + u], x.size());
    xs.clear();
    ys.clear();
    // Samples rarely fall exactly on a fold boundary, so the stored boundary values are added at
    // both ends. Without them each polyline would stop short of the eye's left and right edges.
    xs.push_back(nx(0.0));
    ys.push_back(ny(csEndYVals[i]));
    for (std::size_t k = a; k < b && k < y.size(); ++k) {
      // Subtracting the fold's own start time is what folds the signal: every polyline begins at 0
      // on the X axis.
      xs.push_back(nx(x[k] - ti));
      ys.push_back(ny(y[k]));
    }
    xs.push_back(nx(static_cast<double>(u) * ui));
    ys.push_back(ny(csEndYVals[i + u]));
    renderer.RenderPolyline(df, xs, ys, GetDepth());
  }
}

void EyeCurveDrawing::GetZoomWindow(float& x0, float& x1, const IPlotRefreshContext* view) const {
  x0 = 0.0f;
  x1 = 1.0f;
  const auto* target = dynamic_cast<const IHorizontalScrollTarget*>(GetMediator());
  // A failed query may already have written to x0 or x1, so the full window is set again.
  if (target == nullptr || view == nullptr || !target->GetScrollWindow(x0, x1, *view)) {
    x0 = 0.0f;
    x1 = 1.0f;
  }
}

std::unique_ptr<IPlotProbeHit> EyeCurveDrawing::ProbeForScreen(int x, int y,
                                                               CScreen3DDevice* device,
                                                               IPlotRefreshContext& view) {
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  const EyeCurveAttribute* pECA = EyeCurveAttributeOf(doc, GetCurveDataSource());
  // In a zoomed range only the window's width decides: 0.40 to 0.45 is too narrow to pick, 0.2 to
  // 0.5 is wide enough. Cloud transparency is not checked here, since Draw also shows lines in
  // this mode.
  if (pEDTA != nullptr &&
      pEDTA->GetEffectiveEyeRangeMode() != EyeDisplayTypeAttribute::kFullRange) {
    float x0 = 0.0f, x1 = 1.0f;
    GetZoomWindow(x0, x1, &view);
    if (x1 - x0 < kMinPickableZoomWidth) return nullptr;
  } else if (pECA != nullptr && pECA->GetViewType() != EyeCurveAttribute::kLine &&
             std::fabs(pECA->GetCloudRenderAttribute().GetCloudTransparency() - 1.0) <=
                 kUnpickableCloudTolerance) {
    return nullptr;
  }
  EyeDiagramEyeCurveGroup* group = GetEyeGroup();
  return group != nullptr ? group->ProbeForScreen(x, y, device, view) : nullptr;
}
