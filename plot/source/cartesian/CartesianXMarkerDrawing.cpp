#include "cartesian/CartesianXMarkerDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "cartesian/ICartesianCursorMediator.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "cartesian/IXMarkerTransitionWindow.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Units.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IXMarkerMgr.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PlotType.h"
#include "plot/ProbeXMarkerHit.h"
#include "probes/Plot2DProbe.h"

namespace util = CartesianAxisDrawUtil;

namespace {

const wchar_t kName[] = L"Cartesian X Cursor";
// The plot-wide attributes are kept under this id.
constexpr long kPlotWideID = -1;
// Depth of everything the x-marker draws in the device's pixel space.
constexpr float kDepth = 50.0f;
constexpr int kFontWeightBold = 900;

// A logical y (0..10000, down) as a bottom-up device pixel.
int LogicalYToDevice(const IPlotRefreshContext& context, const IDraw3DDevice* device, int y) {
  int x = 0;
  context.LogicalToScreen(device, x, y);
  context.ScreenToDevice(device, x, y);
  return y;
}

// The room between a tag's text and its outline, in pixels at the plot scale s.
int TagPadding(double s) { return static_cast<int>(std::trunc(2 * s + 0.5)); }

// A tag's height in pixels: its text with a padding above and below. The layout keeps this
// room for each tag under the X axis, the tags stacked one under another, and a tag is drawn
// to fill its room and no more.
int TagHeight(const VKIFont& font, double s) {
  return static_cast<int>(font.GetCharHeight(static_cast<float>(s))) + 2 * TagPadding(s);
}

// Draws with exclusive-or while it lives, as asked.
class XorScope {
 public:
  XorScope(vgl_DrawFun* df, bool on) : m_df(df) {
    if (!m_df) return;
    m_df->GetMode(vgl_DrawFun::kModeXOR, &m_previous);
    m_df->SetMode(vgl_DrawFun::kModeXOR, on ? 1 : 0);
  }
  ~XorScope() {
    if (m_df) m_df->SetMode(vgl_DrawFun::kModeXOR, m_previous);
  }
  XorScope(const XorScope&) = delete;
  XorScope& operator=(const XorScope&) = delete;

 private:
  vgl_DrawFun* m_df;
  int m_previous = 0;
};

}  // namespace

CartesianXMarkerDrawing::CartesianXMarkerDrawing(long drawingID, CartesianXMarkerDataSource* source,
                                                 ICartesianCursorMediator* mediator, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr),
      m_pXMarkerSource(source),
      m_xMarkerMediator(mediator),
      m_dragValue(0.0, Units::knone) {
  if (auto make = CartesianPropertyServers::Installed().makeXMarker)
    SetPropertyServer(make(doc, source, this));
}

CartesianXMarkerDrawing::~CartesianXMarkerDrawing() = default;

bool CartesianXMarkerDrawing::IsInDigitalPlot() const {
  const IPlotDoc* doc = GetPlotDoc();
  const IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  return manager != nullptr && manager->GetPlotType() == kPTDigitalPlot;
}

bool CartesianXMarkerDrawing::GetBoundingBox(double min[3], double max[3]) const {
  if (!IsInDigitalPlot() || m_pXMarkerSource == nullptr) return false;
  const auto* window = dynamic_cast<const IXMarkerTransitionWindow*>(m_xMarkerMediator);
  const ICartesianCurveGroup* group = GetCurveGroup();
  double left = 0.0;
  double right = 0.0;
  if (window == nullptr || group == nullptr ||
      !window->GetTransitionWindow(m_pXMarkerSource->GetXValue(), {}, left, right))
    return false;
  min[0] = group->SIToNormalized(AXIS_X, left);
  max[0] = group->SIToNormalized(AXIS_X, right);
  min[1] = 0.0;
  max[1] = 1.0;
  min[2] = max[2] = 0.0;
  return true;
}

AString CartesianXMarkerDrawing::GetName() const { return kName; }

AString CartesianXMarkerDrawing::GetTypeName() const { return kName; }

const IPlotDataSource* CartesianXMarkerDrawing::GetDataSource() const { return m_pXMarkerSource; }

ISubViewRenderController* CartesianXMarkerDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  if (context == nullptr || !IsInDigitalPlot()) return nullptr;
  ICartesianCurveGroup* group = GetCurveGroup();
  return group != nullptr ? group->GetSubViewRenderController(*context) : nullptr;
}

void CartesianXMarkerDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

void CartesianXMarkerDrawing::Accept(ICartesianDrawingVisitor& visitor) const {
  visitor.VisitXMarkerDrawing(*this);
}

bool CartesianXMarkerDrawing::CanDelete() const {
  const IPlotDoc* doc = GetPlotDoc();
  if (doc == nullptr || m_pXMarkerSource == nullptr) return false;
  return doc->GetDataModel().GetXMarkerMgr().CanDeleteXMarker(*m_pXMarkerSource);
}

ICartesianCurveGroup* CartesianXMarkerDrawing::GetCurveGroup() const {
  return m_xMarkerMediator != nullptr ? m_xMarkerMediator->GetCurveGroupForXMarker(this) : nullptr;
}

const CartesianXMarkerRenderAttribute* CartesianXMarkerDrawing::GetRenderAttribute() const {
  const CartesianXMarkerRenderAttribute* attribute = nullptr;
  if (GetPlotDoc() == nullptr || m_pXMarkerSource == nullptr) return nullptr;
  GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_pXMarkerSource->GetID());
  return attribute;
}

const CartesianXMarkerLayoutAttribute* CartesianXMarkerDrawing::GetLayoutAttribute(
    IPlotRefreshContext* context) const {
  const CartesianXMarkerLayoutAttribute* attribute = nullptr;
  if (context != nullptr && context->GetViewAttrServer() != nullptr)
    context->GetViewAttrServer()->GetAttrib(&attribute, GetDrawingID());
  return attribute;
}

// --- Position

namespace {

// The X axis's current minimum and maximum, taken from the axis unit to SI: the current range,
// not the normalised ends, which on a logarithmic axis are the whole decades around it. Null
// without the axis's details.
const CartesianAxisDetails* ShownXRange(const ICartesianCurveGroup* group, double& lo, double& hi) {
  const CartesianAxisDetails* details = group ? group->GetAxisDetails(AXIS_X) : nullptr;
  if (details == nullptr) return nullptr;
  lo = details->m_dataMinUN;
  hi = details->m_dataMaxUN;
  // A logarithmic axis shows its decade ends only: an end of the current range outside them
  // (a linear minimum of 0, say) has no place on it, so x is kept within both.
  const LineAxisRenderAttribute* axis = group->GetAxisAttribute(AXIS_X);
  if (axis != nullptr && axis->GetAxisScale() != AXIS_LINEAR) {
    lo = std::max(lo, details->m_logMin);
    hi = std::min(hi, details->m_logMax);
  }
  lo = Units::ConvertToSI(lo, details->m_dataFut);
  hi = Units::ConvertToSI(hi, details->m_dataFut);
  return details;
}

// x raised to the X axis's current minimum and lowered to its maximum, in the axis's display
// unit.
Value ClampToXRange(const ICartesianCurveGroup* group, double x) {
  double lo = 0.0, hi = 0.0;
  const CartesianAxisDetails* details = ShownXRange(group, lo, hi);
  if (details == nullptr) {
    KX_ASSERT(!ACHAR("No axis service found!. Can't adjust"));
    return Value(x, Units::knone);
  }
  // A NaN end leaves x as it is on that side.
  if (x < lo) x = lo;
  if (x > hi) x = hi;
  return Value(x, details->m_niceFut);
}

}  // namespace

bool CartesianXMarkerDrawing::GetShownXRange(double& lo, double& hi) const {
  return ShownXRange(GetCurveGroup(), lo, hi) != nullptr;
}

Value CartesianXMarkerDrawing::GetDisplayedXValue() const {
  return ClampToXRange(GetCurveGroup(), m_pXMarkerSource ? m_pXMarkerSource->GetXValue() : 0.0);
}

double CartesianXMarkerDrawing::GetNormalizedX() const {
  const ICartesianCurveGroup* group = GetCurveGroup();
  const double x = GetDisplayedXValue().GetValue();
  if (group == nullptr) return x;
  return group->SIToNormalized(AXIS_X, x);
}

double CartesianXMarkerDrawing::GetCurrentX() const {
  return m_bInDragMode ? m_dragValue.GetValue() : GetDisplayedXValue().GetValue();
}

void CartesianXMarkerDrawing::BeginDragMode() {
  m_dragValue = Value(m_pXMarkerSource ? m_pXMarkerSource->GetXValue() : 0.0, Units::knone);
  m_bInDragMode = true;
}

AString CartesianXMarkerDrawing::MakeLabel(double x) const {
  AString text;
  if (const ICartesianCurveGroup* group = GetCurveGroup())
    group->FormatAxisValue(text, AXIS_X, x, true);
  const AString name = m_pXMarkerSource ? m_pXMarkerSource->GetName() : AString();
  return AString::Format(L"%s: %s", name, text);
}

// --- Drawing

bool CartesianXMarkerDrawing::Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) { return true; }

bool CartesianXMarkerDrawing::DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) {
  DrawXMarker(device, context, m_bInDragMode);
  return true;
}

void CartesianXMarkerDrawing::DrawDraggedXMarker(IDraw3DDevice* device,
                                                 IPlotRefreshContext* context) {
  if (!KX_ASSERT(m_bInDragMode)) return;
  DrawXMarker(device, context, true);
}

void CartesianXMarkerDrawing::DrawXMarker(IDraw3DDevice* device, IPlotRefreshContext* context,
                                          bool useDragValue) {
  IPlotDoc* doc = GetPlotDoc();
  if (device == nullptr || context == nullptr || doc == nullptr || m_pXMarkerSource == nullptr)
    return;
  vgl_DrawFun* df = device->GetDrawFun();
  if (df == nullptr) return;
  // The probe parts go before anything can stop the drawing: an x-marker that is not drawn
  // (zoomed out of the plot rectangle, or missing its attributes) must not be grabbed where it
  // was drawn last. They are registered again at the end.
  Plot2DProbe* probe = useDragValue ? nullptr : GetViewProbeData(context);
  if (probe != nullptr) probe->Clear();

  // 1. Where.
  const double rawX = useDragValue ? m_dragValue.GetValue() : m_pXMarkerSource->GetXValue();
  ICartesianCurveGroup* group = GetCurveGroup();
  const double x = ClampToXRange(group, rawX).GetValue();

  // 2. What it looks like.
  const PlotRenderAttribute* plot = nullptr;
  doc->GetDocAttribServer().GetAttribute(&plot, kPlotWideID);
  const CartesianXMarkerLayoutAttribute* layout = GetLayoutAttribute(context);
  const CartesianXMarkerRenderAttribute* render = GetRenderAttribute();
  if (layout == nullptr || render == nullptr) return;
  if (useDragValue && plot == nullptr) return;

  // 3. On the screen.
  if (group == nullptr) {
    KX_ASSERT(!ACHAR("No axis service found"));
    return;
  }
  const CartesianScreenDataTransform transform(*group, device, *context);
  if (transform.HasNoRoom()) return;
  double screenX = 0.0;
  // No place on the screen: the group is hidden in this view (its grid drawing hidden).
  if (!group->SIToScreen(x, AXIS_X, device, *context, screenX)) return;

  // 4. Only inside the plot rectangle.
  if (!transform.IsInitialized()) return;
  const CRect& plotRect = transform.GetGroupDeviceRect();
  if (screenX < plotRect.left || screenX > plotRect.right) return;

  // 5. The label.
  const AString label = MakeLabel(x);

  // 6. Pixel space.
  PlotSubViewContext pixelSpace(device, nullptr);

  // 7. The font.
  const IXMarkerMgr& manager = doc->GetDataModel().GetXMarkerMgr();
  const bool current = manager.IsXMarkerCurrent(*m_pXMarkerSource);
  LOGFONTA lf = render->GetFont().GetLogFont();
  if (IsSelected()) lf.lfUnderline = 1;
  if (current) lf.lfWeight = kFontWeightBold;
  const VKIFont font(lf, device, true);
  const double s = GetGlobalPlotScaleFactor();

  // 8. Vertical positions in device pixels.
  const int lineTop = LogicalYToDevice(*context, device, layout->GetLineMaxYXInGrid());
  const int boxTop = LogicalYToDevice(*context, device, layout->GetTextBoxMaxY());
  // The next tag's room starts where this one's ends: the end is mapped as a place, as the
  // start is, so that rounding leaves no row between two tags nor lays one over the other.
  const int roomBottom =
      LogicalYToDevice(*context, device, layout->GetTextBoxMaxY() + layout->GetTextBoxHeight());

  // 9. The box.
  const int pad = TagPadding(s);
  const int half = static_cast<int>(font.GetLength(label, static_cast<float>(s))) / 2;
  const double X = screenX;
  int left = static_cast<int>(std::trunc(X + 0.5 - half - pad));
  int right = static_cast<int>(std::trunc(X + 0.5 + half + pad));
  // The current marker's outline, two pixels wide, reaches one further out on every side.
  const int reach = current ? 1 : 0;
  // A marker near an end of the graph keeps its whole label beside the graph, rather than
  // cut at the window's edge or over a legend docked there; the line stays at the marker. A
  // label wider than the graph (a small window) keeps inside the window where it fits.
  const auto keepWithin = [&](long from, long to) {
    const int shift = left < from  ? static_cast<int>(from - left)
                      : right > to ? static_cast<int>(to - right)
                                   : 0;
    left += shift;
    right += shift;
  };
  const long windowWidth = context->GetViewClientRect().Width();
  if (right - left <= plotRect.Width())
    keepWithin(plotRect.left, plotRect.right);
  else if (right - left + 2 * reach < windowWidth)
    keepWithin(reach, windowWidth - 1 - reach);
  // The tag fills the rows the layout keeps for it, its outline included: a line along device
  // row r lies on the pixel row above r, and the current marker's outline reaches a row further
  // out, so its lines lie one further in.
  const int top = boxTop - reach;
  const int bottom = roomBottom + 1 + reach;

  // 10. Colours.
  COLORREF lineColor = render->GetCursorOutline().GetColor();
  COLORREF boxColor = render->GetCursorBoxBg();
  COLORREF textColor = render->GetFont().GetColor();
  if (manager.GetXMarkerDrawMode(*m_pXMarkerSource) == IXMarkerMgr::kIsReference) {
    lineColor = VKIDrawUtil::LightenColor(lineColor, 0.5);
    boxColor = VKIDrawUtil::LightenColor(boxColor, 0.5);
    textColor = VKIDrawUtil::LightenColor(textColor, 0.5);
  }
  if (useDragValue) {
    const COLORREF background = plot->GetBackgroundColor();
    textColor ^= boxColor;
    lineColor ^= background;
    boxColor ^= background;
  }

  // 11. Shapes.
  const XorScope xorMode(df, useDragValue);
  VKIRenderContext rc(df);
  LineRenderAttribute pen = render->GetCursorOutline();
  pen.SetColor(lineColor);
  VKIDrawUtil::ApplyLineAttribute(rc, device, doc, pen);
  const auto fx = [](double v) { return static_cast<float>(v); };
  VKIDrawUtil::DrawLine(df, fx(X), fx(top + 1), fx(X), fx(lineTop), kDepth, false);

  rc.SetColor(boxColor);
  VKIDrawUtil::DrawRect(df, fx(left + 1), fx(bottom + 1), fx(right), fx(top), kDepth, 0, false);

  rc.SetColor(lineColor);
  rc.SetLineStyle(0);
  rc.SetLineWidth2(current ? 2 : 1, device, 1.0);
  VKIDrawUtil::DrawRect(df, fx(left), fx(bottom), fx(right), fx(top), kDepth, 1, false);

  if (render->GetMarkerIsLocked()) {
    const double h = top - bottom;
    const double d = h / 4;
    const double mid = (top + bottom) / 2.0;
    const double barL = left - d;
    const double barR = right + d;
    VKIDrawUtil::DrawLine(df, fx(barL), fx(bottom), fx(barL), fx(top), kDepth, false);
    VKIDrawUtil::DrawLine(df, fx(barR), fx(bottom), fx(barR), fx(top), kDepth, false);
    VKIDrawUtil::DrawLine(df, fx(barL), fx(mid), fx(barL - 1.5 * d), fx(mid), kDepth, false);
    VKIDrawUtil::DrawLine(df, fx(barR), fx(mid), fx(barR + 1.5 * d), fx(mid), kDepth, false);
  }

  rc.SetColor(textColor);
  const RECT box{left, top, right, bottom};
  font.Draw(label, box, kDepth, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter, df,
            static_cast<float>(s));

  // 12. Probe parts.
  if (probe != nullptr) {
    probe->AddLineSegment(kLinePart, X, boxTop, X, lineTop);
    // An outline along device row r lies on the pixel row whose lower edge r is, which a press
    // there names as r + 1: the box answers from bottom + 1 to top + 1. The current marker's
    // outline, two pixels wide, reaches one further out on every side: the box's whole border
    // is the tag's, and not one pixel around it.
    probe->AddRectReturnID(kBoxPart,
                           CRect(left - reach, bottom + 1 - reach, right + reach, top + 1 + reach));
  }
}

// --- Probing and snapping

std::unique_ptr<IPlotProbeHit> CartesianXMarkerDrawing::ProbeForScreen(
    int x, int y, CScreen3DDevice* device, IPlotRefreshContext& context) {
  Plot2DProbe* probe = GetViewProbeData(&context);
  // The tag answers on its drawn pixels only; the thin line keeps a pixel's reach either side.
  const auto holds = [&](long part, int tolerance) {
    const std::vector<long> parts = util::ProbeParts(*probe, context, device, x, y, tolerance);
    return std::find(parts.begin(), parts.end(), part) != parts.end();
  };
  const bool hit = holds(kBoxPart, 0) || holds(kLinePart, 1);
  if (!hit) return nullptr;
  const CartesianXMarkerRenderAttribute* render = GetRenderAttribute();
  const bool locked = render != nullptr && render->GetMarkerIsLocked();
  return std::make_unique<ProbeXMarkerHit>(
      this, dynamic_cast<BaseCartesianXMarkerMediator*>(m_xMarkerMediator), locked);
}

CPlotSnappedData CartesianXMarkerDrawing::Snap(int, int, IPlotRefreshContext&) { return {}; }

// --- Layout

int CartesianXMarkerDrawing::GetTextBoxHeight(IDraw3DDevice* device,
                                              const ICoordinateMapper& mapper) {
  const CartesianXMarkerRenderAttribute* render = GetRenderAttribute();
  if (render == nullptr) return 0;
  const double s = GetGlobalPlotScaleFactor();
  const VKIFont font(render->GetFont().GetLogFont(), device, true);
  int height = TagHeight(font, s);
  mapper.ScreenToLogicalY(device, height);
  return height;
}

bool CartesianXMarkerDrawing::GetLabelBoxExtent(IDraw3DDevice* device, IPlotRefreshContext* context,
                                                float& y, float& height, float& width) const {
  const CartesianXMarkerLayoutAttribute* layout = GetLayoutAttribute(context);
  const CartesianXMarkerRenderAttribute* render = GetRenderAttribute();
  if (layout == nullptr || render == nullptr || context == nullptr) return false;
  const double s = GetGlobalPlotScaleFactor();
  y = static_cast<float>(layout->GetTextBoxMaxY());
  height = static_cast<float>(layout->GetTextBoxHeight());
  const VKIFont font(render->GetFont().GetLogFont(), device, true);
  int pixels =
      static_cast<int>(font.GetLength(MakeLabel(GetCurrentX()), static_cast<float>(s)) + 4 * s);
  context->ScreenToLogicalX(device, pixels);
  width = static_cast<float>(pixels);
  // The lock sign needs room on both sides.
  if (render->GetMarkerIsLocked()) width += 2.0f * 2.5f * (height / 4.0f);
  return true;
}

// --- Delta-x display

void CartesianXMarkerDrawing::DrawDeltaX(IDraw3DDevice* device, IPlotRefreshContext* context,
                                         const CartesianXMarkerDrawing& to, bool dragging) const {
  const IPlotDoc* doc = GetPlotDoc();
  if (device == nullptr || context == nullptr || doc == nullptr) return;
  vgl_DrawFun* df = device->GetDrawFun();
  if (df == nullptr) return;

  // 1. Shown, and both on one group.
  const CartesianXMarkerGlobalRenderAttribute* pDeltaXRA = nullptr;
  doc->GetDocAttribServer().GetAttribute(&pDeltaXRA, kPlotWideID);
  if (!KX_ASSERT(pDeltaXRA)) return;
  // Both checks report the conditions in the terms of the x-marker settings and the mediator.
  if (!pDeltaXRA->GetShow()) {
    KX_FAIL("pDeltaXRA->GetDisplayDeltaX()");
    return;
  }
  ICartesianCurveGroup* pXMrkGrp = GetCurveGroup();
  if (pXMrkGrp == nullptr || to.GetCurveGroup() != pXMrkGrp) {
    KX_FAIL("m_xMarkerMediator.GetCurveGroupForXMarker(toX) == pXMrkGrp");
    return;
  }

  // 2. Both lines inside the plot rectangle.
  const double xA = GetCurrentX();
  const double xB = to.GetCurrentX();
  const CartesianScreenDataTransform transform(*pXMrkGrp, device, *context);
  if (transform.HasNoRoom()) return;
  double screenA = 0.0, screenB = 0.0;
  if (!pXMrkGrp->SIToScreen(xA, AXIS_X, device, *context, screenA) ||
      !pXMrkGrp->SIToScreen(xB, AXIS_X, device, *context, screenB)) {
    KX_FAIL("Both x-markers' x convert to the screen");
    return;
  }
  if (!transform.IsInitialized()) return;
  const CRect& rect = transform.GetGroupDeviceRect();
  const double midY = (rect.top + rect.bottom) / 2.0;
  const auto inside = [&](double px) {
    return rect.left <= px && px < rect.right && rect.top <= midY && midY < rect.bottom;
  };
  if (!inside(screenA) || !inside(screenB)) return;

  // 3. Text and font.
  const PlotRenderAttribute* pPRA = nullptr;
  doc->GetDocAttribServer().GetAttribute(&pPRA, kPlotWideID);
  if (!KX_ASSERT(pPRA)) return;
  AString text;
  pXMrkGrp->FormatAxisValue(text, AXIS_X, std::fabs(xB - xA), true);
  const double s = GetGlobalPlotScaleFactor();
  const VKIFont font(pDeltaXRA->GetFont().GetLogFont(), device, true);
  const int cursorLineFromX_GL = static_cast<int>(screenA);
  const int cursorLineToX_GL = static_cast<int>(screenB);
  if (!KX_ASSERT(cursorLineFromX_GL <= cursorLineToX_GL)) return;

  // 4. The label boxes, in pixels.
  float yA = 0, hA = 0, wA = 0, yB = 0, hB = 0, wB = 0;
  if (!GetLabelBoxExtent(device, context, yA, hA, wA) ||
      !to.GetLabelBoxExtent(device, context, yB, hB, wB))
    return;
  const int pyA = LogicalYToDevice(*context, device, static_cast<int>(yA));
  const int pyB = LogicalYToDevice(*context, device, static_cast<int>(yB));
  const auto pixelsY = [&](float v) {
    int p = static_cast<int>(v);
    context->LogicalToScreenY(device, p);
    return p;
  };
  const auto pixelsX = [&](float v) {
    int p = static_cast<int>(v);
    context->LogicalToScreenX(device, p);
    return p;
  };
  const int w = static_cast<int>(font.GetLength(text, static_cast<float>(s)));
  const int c = static_cast<int>(font.GetCharWidthA(static_cast<float>(s)));

  // 5. Placement.
  int y = 0, x0 = 0, x1 = 0, fallback = 0;
  bool hasLine = true;
  if (pyB < pyA) {
    y = pyA - pixelsY(hA) / 2;
    x0 = cursorLineFromX_GL + pixelsX(wA) / 2;
    x1 = cursorLineToX_GL;
    fallback = cursorLineToX_GL + c / 2;
    if (x1 < x0) {
      hasLine = false;
      fallback += x0 - x1;
    }
  } else {
    y = pyB - pixelsY(hB) / 2;
    x0 = cursorLineFromX_GL;
    x1 = cursorLineToX_GL - pixelsX(wB) / 2;
    fallback = cursorLineFromX_GL - w - c / 2;
    if (x1 < x0) {
      hasLine = false;
      fallback -= x0 - x1;
    }
  }

  // 6. Pen.
  PlotSubViewContext pixelSpace(device, nullptr);
  const XorScope xorMode(df, dragging);
  VKIRenderContext rc(df);
  LineRenderAttribute pen = pDeltaXRA->GetLine();
  const COLORREF background = pPRA->GetBackgroundColor();
  if (dragging) pen.SetColor(pen.GetColor() ^ background);
  VKIDrawUtil::ApplyLineAttribute(rc, device, doc, pen);
  COLORREF textColor = pDeltaXRA->GetFont().GetColor();
  if (dragging) textColor ^= background;

  // 7. Line, text, line; or the whole line with the text beside it.
  const int textY = y - static_cast<int>(font.GetCharHeight(static_cast<float>(s))) / 2;
  const auto fx = [](int v) { return static_cast<float>(v); };
  const auto drawText = [&](int textX) {
    rc.SetColor(textColor);
    font.Draw(text, textX, textY, kDepth, VKIFont::kDirRight, df, static_cast<float>(s));
  };
  if (hasLine && w + c < x1 - x0) {
    const int g = (x1 - x0 - w - c) / 2;
    VKIDrawUtil::DrawLine(df, fx(x0), fx(y), fx(x0 + g), fx(y), kDepth, false);
    drawText(x0 + g + c / 2);
    rc.SetColor(pen.GetColor());
    VKIDrawUtil::DrawLine(df, fx(x1 - g), fx(y), fx(x1), fx(y), kDepth, false);
    return;
  }
  if (hasLine) VKIDrawUtil::DrawLine(df, fx(x0), fx(y), fx(x1), fx(y), kDepth, false);
  drawText(fallback);
}
