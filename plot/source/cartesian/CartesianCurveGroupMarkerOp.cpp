/*
 * Turns x-marker positions into placed value tags on the curves of a group. Both entry paths share
 * ComputeXMarkerIntersections, which fills a record with the marker's position and one tag per
 * crossed curve. The drawing path then writes the texts of all records, filters them, lays them
 * out and paints them; the text path handles a single marker and stops after filtering. The order
 * matters: differences need the reference marker's unfiltered tags, and placing needs the boxes
 * that are sized together with the texts. The records carry all state between the steps, and the
 * operation itself holds only a reference to the group.
 */
#include "cartesian/CartesianCurveGroupMarkerOp.h"

#include <algorithm>
#include <cmath>

#include "cartesian/CartesianCurveAggregate.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "engine/DataUtil.h"
#include "engine/ICurveVisualYScalingContext.h"
#include "engine/PlotSubViewContext.h"
#include "engine/PlotUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"

namespace {

// The plot-wide attributes are kept under this id.
constexpr long kPlotWideID = -1;
// Curves lie at 0.3 of the depth range 0 to 100.
constexpr float kCurveDepth = 0.0f + 100.0f * 0.3f;
// Depth of the tags in the device's pixel space.
constexpr float kTagDepth = 50.0f;
// Device width assumed when the device reports none.
constexpr double kFallbackDeviceWidth = 800.0;
constexpr double kTolerancePixels = 3.0;

// Null when the drawing has no document or data source, or when the server supplies no attribute,
// so callers test the result before using it.
const CartesianXMarkerRenderAttribute* MarkerAttributeOf(const CartesianXMarkerDrawing& drawing) {
  const IPlotDoc* doc = drawing.GetPlotDoc();
  const CartesianXMarkerDataSource* source = drawing.GetXMarkerDataSource();
  const CartesianXMarkerRenderAttribute* attribute = nullptr;
  if (doc != nullptr && source != nullptr)
    doc->GetDocAttribServer().GetAttribute(&attribute, source->GetID());
  return attribute;
}

// A device rectangle with y up and top the larger y, whatever order the mapping left.
RECT Normalised(const RECT& r) {
  // RECT is filled in the order left, top, right, bottom, so the larger y goes second: {10, 20, 5,
  // 80} becomes {5, 80, 10, 20}.
  return RECT{std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right),
              std::min(r.top, r.bottom)};
}

// One pixel up: the flipped vertical mode of the screen transform.
RECT Shifted(const RECT& r) { return RECT{r.left, r.top + 1, r.right, r.bottom + 1}; }

// Expects top to be the larger y, as Normalised leaves it; a rectangle with y down and any height
// would contain no point at all. Points on the edges count as inside.
bool Contains(const RECT& r, const POINT& p) {
  return r.left <= p.x && p.x <= r.right && r.bottom <= p.y && p.y <= r.top;
}

// Any value other than kLeft yields kLeft, so callers must rule out an unknown side first.
int OtherSide(int side) {
  return side == XMarkerIntersectionTag::kLeft ? XMarkerIntersectionTag::kRight
                                               : XMarkerIntersectionTag::kLeft;
}

}  // namespace

// --- The operation

double CartesianCurveGroupMarkerOp::ComputeTolerance(IDraw3DDevice* device,
                                                     IPlotRefreshContext* context) const {
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  if (context != nullptr) m_group.GetViewWindow(x0, x1, y0, y1, *context);
  long devWidth = 0, devHeight = 0;
  if (device != nullptr) device->GetDeviceSize(devWidth, devHeight);
  KX_ASSERT(devWidth > 0 && devHeight > 0);
  const double width = static_cast<double>(x1) - static_cast<double>(x0);
  if (devWidth < 1) return width / kFallbackDeviceWidth;
  // With the whole range 0 to 1 in view on a device 1200 pixels wide, the result is 1 / 1200 * 3 =
  // 0.0025. Zooming in makes the tolerance smaller in normalised X but leaves it the same in
  // pixels.
  return width / static_cast<double>(devWidth) * kTolerancePixels;
}

bool CartesianCurveGroupMarkerOp::GetDeviceRects(IDraw3DDevice* device,
                                                 IPlotRefreshContext* context, RECT& rect,
                                                 RECT& viewport, bool& hasViewport) const {
  // Set before any early return; viewport holds a meaningful rectangle only when this ends up
  // true.
  hasViewport = false;
  if (context == nullptr) return false;
  const CartesianScreenDataTransform transform(m_group, device, *context);
  if (!transform.IsInitialized()) return KX_FAIL("m_bInitialized");
  CRect deviceRect(transform.GetGroupDeviceRect());
  context->ScreenToDeviceRect(device, deviceRect);
  // Crossings are placed with the flipped vertical mode, which counts one pixel higher than
  // the flipped rectangle: shift the rectangle with them, or a crossing on the top of the Y
  // range (a curve's maximum on an autoscaled axis) would fall outside and lose its tag.
  rect = Shifted(Normalised(deviceRect));
  const IPlotSubViewRenderController* controller = m_group.GetSubViewRenderController(*context);
  RECT logical{};
  // A missing or empty clip rectangle means no viewport, and FilterTags then tests against the
  // group's area alone.
  if (controller != nullptr && controller->GetClipRect(logical) && !CRect(logical).IsRectEmpty()) {
    CRect clip(logical);
    // The clip rectangle starts in logical coordinates and needs this extra conversion, while the
    // group's rectangle goes straight from screen to device. Both must end in the same device
    // pixels as the tag points.
    context->LogicalToScreenRect(device, clip);
    context->ScreenToDeviceRect(device, clip);
    viewport = Shifted(Normalised(clip));
    hasViewport = true;
  }
  return true;
}

bool CartesianCurveGroupMarkerOp::ComputeXMarkerIntersections(
    XMarkerIntersection& record, IDraw3DDevice* device, const CartesianXMarkerDrawing* drawing,
    IPlotRefreshContext* context, bool forDrawing) {
  // The early returns here and below leave the record untouched, so a caller must not use it after
  // a false result.
  if (drawing == nullptr || context == nullptr) return false;
  const CartesianScreenDataTransform transform(m_group, device, *context);
  if (transform.HasNoRoom()) return false;
  const double x = drawing->GetDisplayedXValue().GetValue();
  double screenX = 0.0;
  if (!m_group.SIToDevice(x, AXIS_X, transform, screenX)) {
    KX_ASSERT(!"Error converting from SI to screen");
    return false;
  }
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  // The marker's position is kept in two forms: the normalised x is what the curves are probed
  // with, and the screen x decides the side when there is a single marker.
  const double normalized = transform.SIToNormalized(x, AXIS_X, err);
  KX_ASSERT(err == CartesianDataTransform::NO_TRANSFORM_ERROR);
  record.m_markerX = x;
  record.m_markerNormalizedX = normalized;
  record.m_markerScreenX = screenX;
  record.m_pDrawing = drawing;
  record.m_tags.clear();
  FindTags(record, device, context);
  // The drawing path stops here because its texts may be differences to the other marker, whose
  // tags have to be found first and must not be filtered yet.
  if (forDrawing) return true;
  RECT rect{}, viewport{};
  bool hasViewport = false;
  if (!GetDeviceRects(device, context, rect, viewport, hasViewport)) return true;
  // No reference is passed, so each text shows the plain value at the marker.
  MakeTagTexts(record, nullptr, device);
  FilterTags(record, rect, hasViewport ? &viewport : nullptr);
  return true;
}

void CartesianCurveGroupMarkerOp::FindTags(XMarkerIntersection& record, IDraw3DDevice* device,
                                           IPlotRefreshContext* context) const {
  const IPlotDoc* doc = m_group.GetPlotDoc();
  // The context is used below without a test; ComputeXMarkerIntersections has already refused a
  // null one.
  if (doc == nullptr || record.m_pDrawing == nullptr) return;
  const PlotRenderAttribute* plot = nullptr;
  doc->GetDocAttribServer().GetAttribute(&plot, kPlotWideID);
  const AString format =
      plot != nullptr ? DataUtil::MakeFloatFormat(plot->GetUseScientificNotation(),
                                                  plot->GetFieldWidth(), plot->GetPrecision())
                      : DataUtil::MakeFloatFormat(false, 3, 2);
  const CartesianXMarkerRenderAttribute* pCXMRA = MarkerAttributeOf(*record.m_pDrawing);
  if (!KX_ASSERT(pCXMRA)) return;

  CurveProbe* curveProbe = m_group.GetCurveProbeForEdit();
  if (curveProbe == nullptr) return;
  std::list<CurveProbe::Result> hits;
  // The probe can report several hits for the same curve within the tolerance, which the map below
  // reduces to one.
  curveProbe->ProbeVertical(hits, device, record.m_markerNormalizedX, kCurveDepth,
                            ComputeTolerance(device, context));
  // One crossing per curve: the nearest in x, the first on ties; in curve-id order.
  std::map<long, CurveProbe::Result> nearest;
  for (const CurveProbe::Result& hit : hits) {
    // With the marker at 0.500, a hit at 0.498 is replaced by one at 0.501, since 0.001 is less
    // than 0.002. The strict comparison lets the earlier hit win a tie.
    auto it = nearest.find(hit.m_curveID);
    if (it == nearest.end()) {
      nearest.emplace(hit.m_curveID, hit);
    } else if (std::fabs(hit.x - record.m_markerNormalizedX) <
               std::fabs(it->second.x - record.m_markerNormalizedX)) {
      it->second = hit;
    }
  }

  const CartesianScreenDataTransform transform(m_group, device, *context);
  const CartesianAxisDetails* xDetails = m_group.GetAxisDetails(AXIS_X);
  const ICurveVisualYScalingContext* scaling = m_group.GetVisualYScalingContext();
  for (const auto& [curveID, hit] : nearest) {
    const ICurveDrawing* curve = m_group.GetCurveDrawing(curveID);
    if (curve == nullptr) {
      KX_FAIL("A crossing's curve is a member of the group");
      continue;
    }
    // Curves hidden in this view get no tag, although the probe may report them.
    if (!context->IsDrawingVisibleInView(curve)) continue;
    CartesianCurveAggregate aggregate;
    if (!m_group.GetCurveData(curve->GetDrawingID(), aggregate)) {
      KX_FAIL("A crossed curve has its aggregate");
      continue;
    }
    const CartesianAxisType yAxis = aggregate.m_yAxis;
    int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
    // Each conversion runs only if the ones before it succeeded, so the first error is still in
    // err at the single check below. The zeros are placeholders that never reach a tag, as the
    // crossing is then skipped.
    const double fx = transform.NormalizedToViewNormalized(hit.x, false, err);
    const double px = err ? 0.0 : transform.ViewNormalizedToDevice(fx, false, err, 1);
    const double fy = err ? 0.0 : transform.NormalizedToViewNormalized(hit.y, true, err);
    const double py = err ? 0.0 : transform.ViewNormalizedToDevice(fy, true, err, 1);
    const double ySI = err ? 0.0 : transform.NormalizedToSI(hit.y, yAxis, err);
    if (!KX_ASSERT(err == CartesianScreenDataTransform::NO_TRANSFORM_ERROR)) continue;
    if (std::isnan(ySI)) {
      KX_FAIL("A crossing's Y converts to SI");
      continue;
    }
    const CartesianAxisDetails* yDetails = m_group.GetAxisDetails(yAxis);
    // The crossing lies on the drawn curve, whose points contain the visual factor. When no
    // sampled value is available, the fallback below divides it out again: a crossing at 10 with
    // factor 2.5 is reported as 4. A factor of zero is not divided by.
    const double factor = scaling != nullptr ? scaling->GetScale(curve->GetDrawingID()) : 1.0;
    XMarkerIntersectionTag tag;
    tag.m_bSelected = curve->IsSelected();
    // Rounded to the nearest whole pixel, because FilterTags and the callout drawing work with
    // integer device points.
    tag.m_point = POINT{static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    tag.m_format = format;
    tag.m_valueFormat = format;
    tag.m_xUnit = xDetails != nullptr ? xDetails->m_niceFut : Units::knone;
    tag.m_yUnit =
        yDetails != nullptr ? m_group.CurveValueUnit(*yDetails, *curve, true) : Units::knone;
    // The text names its unit where no axis beside the curve names it: an axis of unlike units,
    // or a row that draws no Y axis (a digital plot's analog row).
    const bool axisNamesUnit = yDetails != nullptr && yDetails->m_niceFut != Units::knone &&
                               m_group.ShouldDisplay(yAxis, true, true);
    // False also when the curve has no unit to write, whatever the axis shows.
    tag.m_writeYUnit = yDetails != nullptr && !axisNamesUnit && tag.m_yUnit != Units::knone;
    tag.m_markerX = record.m_markerX;
    // The value is read from the samples at the marker; the crossing found on the drawn curve
    // only places the tag.
    std::vector<Value> sampled;
    // The Y value is taken from the second entry, so a shorter result counts as no value and the
    // crossing on the drawn curve is used instead.
    if (m_group.GetCurveValuesAtSweepValue(sampled, Value(record.m_markerX, tag.m_xUnit),
                                           curve->GetDrawingID()) &&
        sampled.size() >= 2)
      tag.m_yValue = sampled[1].GetValue();
    else
      tag.m_yValue = factor != 0.0 ? ySI / factor : ySI;
    // The hit is kept because LayoutTags sorts the tags by its y.
    tag.m_hit = hit;
    tag.m_curveDrawingID = curve->GetDrawingID();
    record.m_tags.push_back(tag);
  }
}

void CartesianCurveGroupMarkerOp::MakeTagTexts(XMarkerIntersection& record,
                                               const XMarkerIntersection* reference,
                                               IDraw3DDevice* device) const {
  // Values of the reference marker by curve, so that a tag is only ever compared with the crossing
  // of the same curve.
  std::map<long, double> refCurvePtMap;
  if (reference != nullptr) {
    for (const XMarkerIntersectionTag& pt : reference->m_tags) {
      // A curve has one crossing per x-marker.
      if (!refCurvePtMap.emplace(pt.GetCurveID(), pt.m_yValue).second)
        KX_FAIL("refCurvePtMap.find(pt.m_hit.m_curveID) == refCurvePtMap.end()");
    }
  }
  const CartesianXMarkerRenderAttribute* pCXMRA =
      record.m_pDrawing != nullptr ? MarkerAttributeOf(*record.m_pDrawing) : nullptr;
  if (!KX_ASSERT(pCXMRA)) return;
  const IPlotDoc* doc = m_group.GetPlotDoc();
  const auto scale = static_cast<float>(doc != nullptr ? doc->GetGlobalPlotScaleFactor() : 1.0);
  const VKIFont font(pCXMRA->GetFont().GetLogFont(), device, true);
  const auto charHeight = static_cast<LONG>(font.GetCharHeight(scale));
  const ReadoutText::Style style = PlotUtils::GetReadoutStyle(doc);
  for (XMarkerIntersectionTag& tag : record.m_tags) {
    double value = tag.m_yValue;
    AString prefix;
    tag.m_bShown = true;
    if (reference != nullptr) {
      auto it = refCurvePtMap.find(tag.GetCurveID());
      if (it == refCurvePtMap.end()) {
        // The reference does not cross this curve, so there is no difference to show. The tag
        // stays in the record, but DrawTags skips it.
        tag.m_bShown = false;
      } else {
        value = tag.m_yValue - it->second;
        // A rise gets an explicit plus sign so that it reads as a difference: 7.5 against a
        // reference of 5 gives +2.5. A fall already has its minus sign, and zero gets none.
        if (value > 0) prefix = L"+";
      }
    }
    tag.m_text = prefix + ReadoutText::Text(value, tag.m_yUnit, style, tag.m_writeYUnit);
    const auto width = static_cast<LONG>(font.GetLength(tag.m_text, scale));
    // The box is sized at the origin with y up and is moved to its crossing only during layout.
    // The extra character height in width leaves half of it on each side of the centred text:
    // height 12 and text width 40 give a box 52 wide and 13 high.
    tag.m_box = RECT{0, charHeight + 1, width + charHeight, 0};
  }
}

void CartesianCurveGroupMarkerOp::FilterTags(XMarkerIntersection& record, const RECT& rect,
                                             const RECT* viewport) {
  // Normalised again because this step can be called directly with a rectangle in either vertical
  // order, and Contains depends on that order.
  const RECT area = Normalised(rect);
  // Without a viewport the area stands in for it, so the second test in the lambda changes
  // nothing.
  const RECT clip = viewport != nullptr ? Normalised(*viewport) : area;
  auto outside = [&](const XMarkerIntersectionTag& tag) {
    return !Contains(area, tag.m_point) || !Contains(clip, tag.m_point);
  };
  auto& tags = record.m_tags;
  // The remaining tags keep their relative order.
  tags.erase(std::remove_if(tags.begin(), tags.end(), outside), tags.end());
}

void CartesianCurveGroupMarkerOp::LayoutTags(std::vector<XMarkerIntersection>& records,
                                             const RECT& rect) {
  using Tag = XMarkerIntersectionTag;
  // With two markers, the one with the larger x gets the right side and the other the left, so
  // their tags start on opposite sides. At equal x the first record goes left and the second
  // right.
  if (records.size() == 2) {
    const bool firstRight = records[0].m_markerX > records[1].m_markerX;
    records[0].m_side = firstRight ? Tag::kRight : Tag::kLeft;
    records[1].m_side = firstRight ? Tag::kLeft : Tag::kRight;
  } else if (records.size() == 1) {
    const RECT area = Normalised(rect);
    // For an area from 100 to 500 the centre is 300: a marker at 350 gets the right side, one at
    // exactly 300 the left.
    const double centre = (area.left + area.right) / 2.0;
    records[0].m_side = records[0].m_markerScreenX > centre ? Tag::kRight : Tag::kLeft;
  }
  for (XMarkerIntersection& record : records) {
    // The overlap pass below depends on this order, lowest crossing first. Crossings of equal
    // height keep the curve-id order in which FindTags added them.
    std::stable_sort(record.m_tags.begin(), record.m_tags.end(),
                     [](const Tag& a, const Tag& b) { return a.m_hit.y < b.m_hit.y; });
    // The side has to be chosen before this, and the boxes need their final size from
    // MakeTagTexts.
    for (Tag& tag : record.m_tags) tag.PlaceOnSide(record.m_side);
  }
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::vector<Tag>& tags = records[r].m_tags;
    // With two records, 1 - r is the index of the other one.
    const std::vector<Tag>* other = records.size() == 2 ? &records[1 - r].m_tags : nullptr;
    if (tags.size() < 2 || (other != nullptr && other->size() < 2)) continue;
    // Only tags before i are compared, as their places are already settled; the later ones take
    // their turn and give way to them.
    auto overlapsEarlier = [&](std::size_t i) {
      for (std::size_t j = 0; j < i; ++j)
        if (tags[i].Overlaps(tags[j])) return true;
      return false;
    };
    // The first record is tested against the other marker's starting places, the second against
    // the places the first has already settled on.
    auto overlapsOther = [&](std::size_t i) {
      if (other == nullptr) return false;
      return std::any_of(other->begin(), other->end(),
                         [&](const Tag& o) { return tags[i].Overlaps(o); });
    };
    auto changeSide = [](Tag& tag) {
      if (tag.m_side != Tag::kLeft && tag.m_side != Tag::kRight) {
        KX_ASSERT(!"Unknown Left/Right layout of label! Skipping");
        return;
      }
      tag.PlaceOnSide(OtherSide(tag.m_side));
    };
    // The lowest tag never moves. If only neighbours overlap among three tags, tag 1 changes side,
    // and tag 2 then meets neither tag 0 nor tag 1 and stays, so the sides alternate.
    for (std::size_t i = 1; i < tags.size(); ++i) {
      if (!overlapsEarlier(i)) continue;
      changeSide(tags[i]);
      // When the other side is occupied as well, the tag returns to its first side and the overlap
      // is accepted; there is no third place to try.
      if (overlapsEarlier(i) || overlapsOther(i)) changeSide(tags[i]);
    }
  }
}

bool CartesianCurveGroupMarkerOp::LayoutXMarkerIntersections(
    std::vector<XMarkerIntersection>& records, IDraw3DDevice* device,
    const std::list<const IPlotDrawing*>& xMarkerDwgs, IPlotRefreshContext* context) {
  records.clear();
  static_assert(kMaxXMarkers == 2, "the checks below name the limit");
  // Counts all drawings passed in, including those the loop below would skip for their type or
  // their settings.
  if (!KX_ASSERT(xMarkerDwgs.size() <= 2)) return false;
  const IPlotDoc* doc = m_group.GetPlotDoc();
  if (device == nullptr || context == nullptr || doc == nullptr) return false;

  for (const IPlotDrawing* drawing : xMarkerDwgs) {
    const auto* xMarker = dynamic_cast<const CartesianXMarkerDrawing*>(drawing);
    if (xMarker == nullptr) continue;
    const CartesianXMarkerRenderAttribute* attribute = MarkerAttributeOf(*xMarker);
    // A marker whose tags are switched off gets no record, and so it cannot serve as the reference
    // for the other marker either.
    if (attribute == nullptr || !attribute->GetShowCurveIntersectionsOnScreen()) continue;
    XMarkerIntersection record;
    if (ComputeXMarkerIntersections(record, device, xMarker, context, true))
      records.push_back(std::move(record));
  }
  const std::vector<XMarkerIntersection>& xIntersectionsVec = records;
  KX_ASSERT(xIntersectionsVec.size() <= 2);

  RECT rect{}, viewport{};
  bool hasViewport = false;
  if (!GetDeviceRects(device, context, rect, viewport, hasViewport)) {
    // Emptied so that a false result never leaves half-prepared tags with the caller.
    records.clear();
    return false;
  }

  const IXMarkerMgr& manager = doc->GetDataModel().GetXMarkerMgr();
  for (std::size_t r = 0; r < records.size(); ++r) {
    const XMarkerIntersection* reference = nullptr;
    // Differences need both records. The reference marker itself keeps plain values as long as the
    // other marker is not a reference too.
    if (records.size() == 2) {
      const XMarkerIntersection& other = records[1 - r];
      const CartesianXMarkerDataSource* source = other.m_pDrawing->GetXMarkerDataSource();
      if (source != nullptr && manager.IsXMarkerReference(*source)) reference = &other;
    }
    MakeTagTexts(records[r], reference, device);
  }
  // A separate loop on purpose: the texts of both records must be finished first, or a reference
  // crossing outside the area would be removed and the other marker's tag on that curve would lose
  // its difference.
  for (XMarkerIntersection& record : records)
    FilterTags(record, rect, hasViewport ? &viewport : nullptr);
  LayoutTags(records, rect);
  return true;
}

void CartesianCurveGroupMarkerOp::DrawXMarkerIntersections(
    IDraw3DDevice* device, const std::list<const IPlotDrawing*>& xMarkerDwgs,
    IPlotRefreshContext* context, Plot2DProbe* probe) {
  std::vector<XMarkerIntersection> records;
  // Once the layout has succeeded, device and context are known to be non-null, which DrawTags
  // relies on when it uses the device.
  if (!LayoutXMarkerIntersections(records, device, xMarkerDwgs, context)) return;
  for (const XMarkerIntersection& record : records) DrawTags(device, record, probe);
}

void CartesianCurveGroupMarkerOp::DrawTags(IDraw3DDevice* device, const XMarkerIntersection& record,
                                           Plot2DProbe* probe) {
  vgl_DrawFun* df = device->GetDrawFun();
  const IPlotDoc* doc = m_group.GetPlotDoc();
  if (df == nullptr || doc == nullptr || record.m_pDrawing == nullptr) return;
  const CartesianXMarkerDataSource* source = record.m_pDrawing->GetXMarkerDataSource();
  const CartesianXMarkerRenderAttribute* pCXMRA = MarkerAttributeOf(*record.m_pDrawing);
  if (source == nullptr || !KX_ASSERT(pCXMRA)) return;
  if (!KX_ASSERT(pCXMRA->GetShowCurveIntersectionsOnScreen())) return;
  const bool reference =
      doc->GetDataModel().GetXMarkerMgr().GetXMarkerDrawMode(*source) == IXMarkerMgr::kIsReference;
  const bool markerSelected = record.m_pDrawing->IsSelected();
  const auto scale = static_cast<float>(doc->GetGlobalPlotScaleFactor());

  PlotSubViewContext pixelSpace(device, nullptr);
  int zBuffer = 0, zWrite = 0;
  // The current modes are saved here and restored at the end; there is no return in between, and a
  // new one would have to restore them too. With depth testing and writing off, the order of
  // drawing alone decides which tag covers which.
  df->GetMode(vgl_DrawFun::kModeZBuffer, &zBuffer);
  df->GetMode(vgl_DrawFun::kModeZBufferWrite, &zWrite);
  df->SetMode(vgl_DrawFun::kModeZBuffer, 0);
  df->SetMode(vgl_DrawFun::kModeZBufferWrite, 0);
  VKIRenderContext rc(df);
  // Unselected curves first, so that the tags of selected ones lie on top.
  for (const bool selectedPass : {false, true}) {
    LOGFONTA lf;
    // The font depends on the pass as well as on the marker's selection, so it is built once per
    // pass and not once per tag.
    VKIDrawUtil::MakeHighlightFont(lf, pCXMRA->GetFont().GetLogFont(),
                                   markerSelected || selectedPass, markerSelected, selectedPass);
    const VKIFont font(lf, device, true);
    for (const XMarkerIntersectionTag& tag : record.m_tags) {
      if (tag.m_bSelected != selectedPass || !tag.m_bShown) continue;
      COLORREF fill = pCXMRA->GetCursorBoxBg();
      COLORREF outline = pCXMRA->GetCursorOutline().GetColor();
      COLORREF text = pCXMRA->GetFont().GetColor();
      // Tags of the reference marker are drawn paler to set them apart. For a selected curve only
      // the fill is lightened, so its outline and text keep their full colour.
      if (reference) {
        fill = VKIDrawUtil::LightenColor(fill, 0.5);
        if (!tag.m_bSelected) {
          outline = VKIDrawUtil::LightenColor(outline, 0.5);
          text = VKIDrawUtil::LightenColor(text, 0.5);
        }
      }
      // The box is drawn before its text, which would otherwise be covered. The curve's drawing id
      // goes along with the probe, and a selected curve gets the thicker outline.
      VKIDrawUtil::DrawCalloutBox(df, tag.m_point, tag.m_box, kTagDepth, fill, outline,
                                  tag.m_bSelected ? 2 : 1, probe, tag.m_curveDrawingID, device,
                                  doc);
      rc.SetColor(text);
      font.Draw(tag.m_text, tag.m_box, kTagDepth, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter,
                df, scale);
    }
  }
  df->SetMode(vgl_DrawFun::kModeZBuffer, zBuffer);
  df->SetMode(vgl_DrawFun::kModeZBufferWrite, zWrite);
}

int CartesianCurveGroupMarkerOp::GetXMarkerIntersections(std::map<long, AString>& texts,
                                                         IDraw3DDevice* device,
                                                         const CartesianXMarkerDrawing* drawing,
                                                         IPlotRefreshContext* context) {
  if (drawing == nullptr) return 0;
  XMarkerIntersection record;
  // Passing false for forDrawing makes the shared step write the texts and filter the tags itself,
  // so no layout is needed here.
  if (!ComputeXMarkerIntersections(record, device, drawing, context, false)) return 0;
  for (const XMarkerIntersectionTag& tag : record.m_tags)
    texts.emplace(tag.m_curveDrawingID, tag.m_text);
  return static_cast<int>(texts.size());
}
