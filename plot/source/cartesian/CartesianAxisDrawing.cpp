/*
 * Draws one axis of a Cartesian plot, lays it out and answers probes on it. The orientation given
 * at construction decides whether the X or the Y axis part does the drawing and measuring, while
 * the steps common to both are methods here. BeginDraw must succeed first: it fills the DrawSetup
 * that DrawLineAndTicks and MakeLabelFont read without further checks. Lines and texts are
 * registered in the view's probe record as they are drawn, and ProbeForScreen later searches that
 * record, so a press is answered from the last drawing.
 */
#include "cartesian/CartesianAxisDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianAxisParts.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "engine/IPlotPropServerFactory.h"
#include "engine/PlotSubViewContext.h"
#include "engine/PlotUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeDrawingHit.h"

CartesianAxisDrawing::CartesianAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                           float depth, IPlotDoc* doc, ICartesianCurveGroup* group,
                                           bool horizontal, IPlotPropServerFactory* factory)
    : BasePlotDrawing(drawingID, doc, nullptr),
      BaseCartesianGraphDrawing(depth, group),
      m_pAxisDataSource(source),
      m_horizontal(horizontal) {
  // A factory passed in takes precedence over the installed maker functions, and without a
  // document it makes nothing. GetAxisType reads the data source and the orientation, so this has
  // to stay in the body, after both members are set.
  if (factory != nullptr) {
    if (doc != nullptr)
      SetPropertyServer(horizontal
                            ? factory->CreateXAxisPropertyServer(*doc, GetAxisType(), *this)
                            : factory->CreateYAxisPropertyServer(*doc, GetAxisType(), *this));
  } else if (auto make = horizontal ? CartesianPropertyServers::Installed().makeXAxis
                                    : CartesianPropertyServers::Installed().makeYAxis) {
    SetPropertyServer(make(doc, source, this));
  }
}

CartesianAxisDrawing::~CartesianAxisDrawing() = default;

// Reports the group's default window, not the range a view is currently showing. Without a group
// the box is the unit square in x and y; the depth range is fixed at 0 to 100.
bool CartesianAxisDrawing::GetBoundingBox(double min[3], double max[3]) const {
  double x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;
  if (GetCartesianCurveGroup() != nullptr)
    GetCartesianCurveGroup()->GetDefaultViewWindow(x0, x1, y0, y1);
  min[0] = x0;
  max[0] = x1;
  min[1] = y0;
  max[1] = y1;
  min[2] = 0.0;
  max[2] = 100.0;
  return true;
}

AString CartesianAxisDrawing::GetName() const {
  AString title;
  // Without a data source the name stays empty.
  if (m_pAxisDataSource != nullptr) m_pAxisDataSource->GetAxisTitle(title, true);
  return title;
}

AString CartesianAxisDrawing::GetTypeName() const { return m_horizontal ? L"X Axis" : L"Y Axis"; }

const IPlotDataSource* CartesianAxisDrawing::GetDataSource() const { return m_pAxisDataSource; }

ISubViewRenderController* CartesianAxisDrawing::GetSubViewController(IPlotRefreshContext*) const {
  return nullptr;
}

bool CartesianAxisDrawing::IsAttributeValid(const IPlotAttribute* attribute) const {
  const auto* lara = dynamic_cast<const LineAxisRenderAttribute*>(attribute);
  const IPlotDoc* doc = GetPlotDoc();
  // The settings are checked against the group and the document, so an attribute of another kind,
  // or one missing either of these, is refused.
  if (lara == nullptr || doc == nullptr || GetCartesianCurveGroup() == nullptr) return false;
  return PlotUtils::CheckAxisSettings(*GetCartesianCurveGroup(), GetAxisType(), *lara, *doc);
}

bool CartesianAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                bool opaquePass) {
  return m_horizontal ? CartesianXAxisPart::Draw(*this, device, context, opaquePass)
                      : CartesianYAxisPart::Draw(*this, device, context, opaquePass);
}

void CartesianAxisDrawing::Accept(ICartesianDrawingVisitor& visitor) const {
  if (m_horizontal)
    visitor.VisitXAxisDrawing(*this);
  else
    visitor.VisitYAxisDrawing(*this);
}

CartesianAxisType CartesianAxisDrawing::GetAxisType() const {
  // The source decides the axis type; the orientation only supplies the fallback when there is no
  // source.
  return GetSourceAxisType(m_horizontal ? AXIS_X : AXIS_Y1);
}

bool CartesianAxisDrawing::GetRequiredLayoutSize(IDraw3DDevice* device,
                                                 const IPlotRefreshContext& view, int& size,
                                                 int& labelWidth, int& overhang) {
  return m_horizontal ? CartesianXAxisPart::GetRequiredLayoutSize(*this, device, view, size,
                                                                  labelWidth, overhang)
                      : CartesianYAxisPart::GetRequiredLayoutSize(*this, device, view, size,
                                                                  labelWidth, overhang);
}

bool CartesianAxisDrawing::GetLabelsInGrid(IPlotRefreshContext& view, const RECT& grid,
                                           const RECT& strip, RECT& labels) const {
  return m_horizontal ? CartesianXAxisPart::GetLabelsInGrid(*this, view, grid, strip, labels)
                      : CartesianYAxisPart::GetLabelsInGrid(*this, view, grid, strip, labels);
}

bool CartesianAxisDrawing::CrossesXAxisAtOrigin() const {
  return CartesianAxisDrawUtil::IsConstellationPlot(GetPlotDoc());
}

const ICartesianAxisValueService* CartesianAxisDrawing::GetAxisValueService() const {
  return GetCartesianCurveGroup();
}

CartesianAxisType CartesianAxisDrawing::GetSourceAxisType(CartesianAxisType fallback) const {
  return m_pAxisDataSource != nullptr ? m_pAxisDataSource->GetAxisType() : fallback;
}

// Looked up by the id of the data source, whereas GetLayoutAttribute uses the id of the drawing.
// The result is null without an attribute server or a data source, and callers have to test for
// it.
const LineAxisRenderAttribute* CartesianAxisDrawing::GetRenderAttribute(
    const IPlotRefreshContext& context) const {
  const LineAxisRenderAttribute* lara = nullptr;
  if (context.GetViewAttrServer() != nullptr && m_pAxisDataSource != nullptr)
    context.GetViewAttrServer()->GetLineAxisRenderAttribute(&lara, m_pAxisDataSource->GetID());
  return lara;
}

std::optional<CartesianAxisDrawing::LayoutTicks> CartesianAxisDrawing::BeginLayoutSize(
    IDraw3DDevice* device, const IPlotRefreshContext& view,
    const LineAxisRenderAttribute* attribute, int& size, int& labelWidth, int& overhang) const {
  // The sizes are zeroed before any test, so a caller that gets no ticks back still has defined
  // values.
  size = 0;
  labelWidth = 0;
  overhang = 0;
  const ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (attribute == nullptr || group == nullptr) return std::nullopt;
  LayoutTicks layout{VKIFont(attribute->GetFontAttribute().GetLogFont(), device, true),
                     GetGlobalPlotScaleFactor(),
                     {}};
  // ReadTicks needs the data source. An attribute obtained from GetRenderAttribute implies one,
  // since that method gives null without it.
  CartesianAxisDrawUtil::ReadTicks(*m_pAxisDataSource, *group, view, layout.ticks);
  return layout;
}

const CartesianAxisLayoutAttribute* CartesianAxisDrawing::GetLayoutAttribute(
    const IPlotRefreshContext* context) const {
  const CartesianAxisLayoutAttribute* cala = nullptr;
  if (context != nullptr && context->GetViewAttrServer() != nullptr)
    context->GetViewAttrServer()->GetAttrib(&cala, GetDrawingID());
  return cala;
}

std::unique_ptr<IPlotProbeHit> CartesianAxisDrawing::ProbeForScreen(int x, int y,
                                                                    CScreen3DDevice* device,
                                                                    IPlotRefreshContext& context) {
  // Only the vertical axis is tested against the group's clip; a horizontal one goes straight to
  // the probe record.
  if (!m_horizontal && IsOutsideGroupClip(x, y, device, context)) return nullptr;
  Plot2DProbe* probe = GetViewProbeData(&context);
  // The texts answer on their boxes only; the thin line and ticks keep a pixel's reach either
  // side.
  const auto holds = [&](long part, int tolerance) {
    // ProbeParts takes the point by value and converts its own copy, so both calls of this lambda
    // start from the same screen position.
    const std::vector<long> parts =
        CartesianAxisDrawUtil::ProbeParts(*probe, context, device, x, y, tolerance);
    return std::find(parts.begin(), parts.end(), part) != parts.end();
  };
  // The text is tried first, and the line is probed only if that misses. Either one gives the same
  // hit, which names the whole drawing and not the part.
  if (!holds(kTextPart, 0) && !holds(kLinePart, 1)) return nullptr;
  return std::make_unique<ProbeDrawingHit>(GetDrawingID());
}

bool CartesianAxisDrawing::BeginDraw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                     bool opaquePass, bool horizontal, DrawSetup& setup) {
  // The axis is drawn in the opaque pass alone. Leaving before the erase below keeps the texts
  // recorded in that pass when the other pass comes round.
  if (!opaquePass || device == nullptr || context == nullptr) return false;
  // Erased before the remaining checks, so a view in which the axis can no longer be drawn reports
  // no texts.
  m_drawnTexts.erase(context->GetViewID());
  setup.group = GetCartesianCurveGroup();
  setup.source = GetAxisDataSource();
  setup.df = device->GetDrawFun();
  if (setup.group == nullptr || context->GetViewAttrServer() == nullptr || setup.df == nullptr ||
      setup.source == nullptr)
    return false;
  setup.lara = GetRenderAttribute(*context);
  setup.cala = GetLayoutAttribute(context);
  if (setup.lara == nullptr || setup.cala == nullptr) return false;
  setup.axisPixels = CRect(setup.cala->GetAxisRect());
  context->LogicalToScreenRect(device, setup.axisPixels);
  const long across = horizontal ? setup.axisPixels.Height() : setup.axisPixels.Width();
  const long along = horizontal ? setup.axisPixels.Width() : setup.axisPixels.Height();
  // A strip too small to be legible is skipped. A horizontal axis 300 pixels wide and 5 high is
  // refused, while one 6 high is drawn; for a vertical axis the two measures swap roles.
  if (across < 6 || along < 5) return false;
  setup.probe = GetViewProbeData(context);
  // Cleared before anything is registered, because the drawing steps only add to the record and
  // old segments would go on answering presses.
  setup.probe->Clear();
  // The range comes from the view's own window, so it follows zooming and scrolling, unlike the
  // default window in GetBoundingBox.
  setup.group->GetViewWindow(setup.x0, setup.x1, setup.y0, setup.y1, *context);
  return true;
}

// Draws minor ticks, then the axis line, then major ticks, and registers each of them under
// kLinePart, so a press on a tick counts as a press on the line. The axis runs from (ax, ay) to
// (bx, by) in drawing units, with v0 and v1 as the values of its range. The ticks point along (dx,
// dy), scaled by the tick length: a direction of (0, -1) gives minor ticks of (0,
// -kMinorTickLength).
void CartesianAxisDrawing::DrawLineAndTicks(IDraw3DDevice* device, IPlotRefreshContext* context,
                                            const DrawSetup& setup,
                                            const std::vector<double>& minors,
                                            const std::vector<double>& majors, const AxisLine& axis,
                                            const RECT* clip) {
  namespace util = CartesianAxisDrawUtil;
  // Drawing takes logical units but the probe record holds device pixels, so each registration
  // below goes through this map.
  const util::DeviceMap map = util::GetDeviceMap(*context, device);
  const float depth = GetDepth();
  const bool selected = IsSelected();
  vgl_DrawFun* df = setup.df;
  // Not read again but held for its lifetime, so it must remain a named local that spans the
  // drawing calls below.
  auto drawingSpace = PlotSubViewContext::LogicalSpace(device, clip);
  VKIRenderContext rc(df);
  LineRenderAttribute line;
  line.SetColor(setup.lara->GetColor());
  line.SetWidth(1);
  line.SetStyle(LINESTYLE_SOLID);
  VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), context, line, selected,
                                             selected);
  std::vector<VKIDrawUtil::PickSegment> picks;
  VKIDrawUtil::DrawTickMarks(df, minors, axis.ax, axis.ay, axis.bx, axis.by,
                             axis.dx * kMinorTickLength, axis.dy * kMinorTickLength, depth, axis.v0,
                             axis.v1, &picks);
  util::AddPicks(*setup.probe, map, kLinePart, picks);
  VKIDrawUtil::DrawLine(df, axis.ax, axis.ay, axis.bx, axis.by, depth, false);
  util::AddLine(*setup.probe, map, kLinePart, axis.ax, axis.ay, axis.bx, axis.by);
  VKIDrawUtil::DrawTickMarks(df, majors, axis.ax, axis.ay, axis.bx, axis.by,
                             axis.dx * kMajorTickLength, axis.dy * kMajorTickLength, depth, axis.v0,
                             axis.v1, &picks);
  util::AddPicks(*setup.probe, map, kLinePart, picks);
}

float CartesianAxisDrawing::GetAxisPosition(IPlotRefreshContext* context) const {
  const CartesianAxisLayoutAttribute* pCALA = GetLayoutAttribute(context);
  // GetLayoutAttribute gives null for a null context, so that case raises the assertion too; both
  // end at position 0.
  if (!KX_ASSERT(pCALA) || context == nullptr) return 0.0f;
  return GetAxisPositionIn(*context, pCALA->GetGridRect(), pCALA->GetAxisRect());
}

// Returns a copy, which stays usable after the next BeginDraw erases the view's entry. A view
// without an entry gives an empty list.
std::vector<CartesianAxisDrawing::DrawnText> CartesianAxisDrawing::GetDrawnTexts(
    long viewID) const {
  const auto it = m_drawnTexts.find(viewID);
  return it == m_drawnTexts.end() ? std::vector<DrawnText>{} : it->second;
}

// Records a text for GetDrawnTexts and makes its ink answer to probes. Boxes are bottom-up, with
// top the larger y: ink with left 10, right 20, bottom 30 and top 40 is registered as columns 10
// to 19 and rows 31 to 40.
void CartesianAxisDrawing::AddDrawnText(const IPlotRefreshContext& context, Plot2DProbe& probe,
                                        const AString& text, const RECT& box, const RECT& ink,
                                        bool title) {
  // The ink's box covers the pixel columns from its left to the one before its right, and the
  // pixel rows whose lower edges run from its bottom to the one below its top, which presses
  // there name one higher.
  if (ink.right > ink.left && ink.top > ink.bottom)
    probe.AddRectReturnID(kTextPart, CRect(ink.left, ink.bottom + 1, ink.right - 1, ink.top));
  // Recorded even when the ink is empty; such a text is listed but cannot be hit.
  m_drawnTexts[context.GetViewID()].push_back({text, box, title});
}

// Adds labels for the ends of the range where the neighbouring major tick leaves room. The majors
// must ascend and run parallel to the labels. With a range of 0 to 10, an extent of 5000, 600
// needed and majors 2, 4, 6, 8, 9, one value unit spans 500: the gap at the start is 1000, so 0 is
// added, while the gap at the end is 500, so 10 is not.
void CartesianAxisDrawing::AddRangeEndLabels(std::vector<double>& majors,
                                             std::vector<AString>& labels, double v0, double v1,
                                             const std::vector<AString>& endLabels, double extent,
                                             double needed, double startNeeded) {
  // The two entries are the label of the start and that of the end, in this order.
  if (endLabels.size() != 2) {
    KX_FAIL("endLabels.size() == 2");
    return;
  }
  bool addStart = false;
  bool addEnd = false;
  // A small allowance for rounding, 0.00001 for an end value of 10. A major that falls just short
  // of the start still counts as sitting on it, which leaves no gap and so no second label there.
  const double e = 1e-6 * std::fabs(v1);
  if (!majors.empty()) {
    const double perValue = extent / (v1 - v0);
    // Majors outside the range are passed over, so the gap is measured from the first one inside.
    // If none is inside, no label is added at this end.
    auto first = std::find_if(majors.begin(), majors.end(), [&](double v) { return v > v0 - e; });
    if (first != majors.end()) addStart = needed < (*first - v0) * perValue;
    auto last = std::find_if(majors.rbegin(), majors.rend(), [&](double v) { return v < v1 + e; });
    if (last != majors.rend()) addEnd = needed < (v1 - *last) * perValue;
  } else {
    // With no majors there is no gap to measure, so the whole extent is compared. An extent of 500
    // with 400 needed and a startNeeded of 900 gets the end label only.
    addEnd = !(needed > extent);
    addStart = !(extent < startNeeded);
  }
  // The start goes in at the front and the end at the back, in both lists alike, which keeps the
  // values ascending and each label at the index of its value.
  if (addStart) {
    majors.insert(majors.begin(), v0);
    labels.insert(labels.begin(), endLabels[0]);
  }
  if (addEnd) {
    majors.push_back(v1);
    labels.push_back(endLabels[1]);
  }
}

// Makes the label font, highlighted while the axis is selected. It also sets the label colour on
// the draw function, an effect that outlasts the call, so a colour set in between would replace it
// before the labels are drawn.
VKIFont CartesianAxisDrawing::MakeLabelFont(IDraw3DDevice* device, const DrawSetup& setup) const {
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, setup.lara->GetFontAttribute().GetLogFont(), IsSelected(),
                                 true, false);
  VKIDrawUtil::SetDrawFunColor(setup.df, setup.lara->GetFontAttribute().GetColor());
  return VKIFont(lf, device, true);
}

// Lets a constellation plot move the axis to the data origin. The caller picks the positioner
// method for its direction through the member pointer, and that method adjusts the position in
// place. In other plots, or without a group, the position comes back unchanged.
float CartesianAxisDrawing::FollowConstellationOrigin(
    IPlotRefreshContext& context, const RECT& grid, float position,
    bool (ConstellationAxisPositioner::*place)(float&) const) const {
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (group != nullptr && CartesianAxisDrawUtil::IsConstellationPlot(GetPlotDoc())) {
    const ConstellationAxisPositioner positioner(group, group->GetSubViewRenderController(context),
                                                 grid);
    (positioner.*place)(position);
  }
  return position;
}
