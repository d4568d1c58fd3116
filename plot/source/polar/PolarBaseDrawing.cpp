/*
 * Gives the polar chart's own drawings their common drawing and picking steps. In the transparent
 * pass a drawing can get its emptied probe from BeginTransparentDraw, draw, and register lines
 * through AddPicksToProbe and labels through DrawLabelAt. ProbeForScreen later searches the view's
 * probe, so a hit test answers from what was last recorded there. Labels are recorded in pixels
 * and lines in the chart's logical units, and for this reason the two parts are searched under
 * different contexts.
 */
#include "polar/PolarBaseDrawing.h"

#include <list>

#include "attributes/PolarLayoutAttribute.h"
#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarPlotSubViewContext.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeDrawingHit.h"
#include "probes/ProbeEdge.h"
#include "probes/ProbeUtil.h"
#include "win32/WinTypes.h"

namespace {

// Whether the probe holds a hit at the screen point whose first id is the part.
bool ProbeHitsPart(Plot2DProbe& probe, IDraw3DDevice* device, const IPlotRefreshContext& context,
                   int x, int y, long part) {
  // x and y are this function's own copies, so the conversion does not spoil the point for the
  // second call from ProbeForScreen.
  context.ScreenToDevice(device, x, y);
  std::list<ProbeInfo> hits;
  if (!probe.ProbeScreenCoordinates(device, x, y, PolarBaseDrawing::kProbeTolerance, hits))
    return false;
  // The list may hold hits on the other part too. These must not count, because the other part's
  // coordinates are in different units from the context now in force.
  for (const ProbeInfo& hit : hits)
    if (!hit.ids.empty() && hit.ids.front() == part) return true;
  return false;
}

}  // namespace

PolarBaseDrawing::PolarBaseDrawing(long drawingID, float depth, IPlotDoc* doc,
                                   PolarCurveGroup* group,
                                   std::unique_ptr<IPlotPropertyServer> server)
    : BasePlotDrawing(drawingID, doc, std::move(server)),
      BaseCurveGroupDrawing(group),
      m_depth(depth) {}

PolarBaseDrawing::~PolarBaseDrawing() = default;

PolarBaseDrawing::ChartRects PolarBaseDrawing::GetChartRects(IDraw3DDevice* device,
                                                             const PolarLayoutAttribute& layout) {
  const RECT chart = layout.GetPolarCircleRect(false);
  long width = 0, height = 0;
  device->GetDeviceSize(width, height);
  return {chart, PolarPlotSubViewContext::SquareViewport(width, height, chart), chart};
}

Plot2DProbe* PolarBaseDrawing::BeginTransparentDraw(IDraw3DDevice* device,
                                                    IPlotRefreshContext* context, bool opaquePass) {
  // The chart's own drawings draw in the transparent pass only.
  if (opaquePass || device == nullptr || context == nullptr) return nullptr;
  Plot2DProbe* probe = GetViewProbeData(context);
  if (device->GetDrawFun() == nullptr || probe == nullptr) return nullptr;
  // Emptied after the last check, so a pass that draws nothing keeps the earlier picks.
  probe->Clear();
  return probe;
}

bool PolarBaseDrawing::GetBoundingBox(double min[3], double max[3]) const {
  // The box is fixed and does not depend on the data.
  min[0] = min[1] = -1.0;
  max[0] = max[1] = 1.0;
  min[2] = 0.0;
  max[2] = 100.0;
  return true;
}

ISubViewRenderController* PolarBaseDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  if (context == nullptr || group == nullptr) return nullptr;
  return group->GetSubViewRenderController(*context);
}

void PolarBaseDrawing::Accept(IPlotDrawingVisitor& visitor) const { visitor.VisitDrawing(*this); }

// The const_cast is needed because the group comes from a getter meant for editing; nothing is
// changed here. The result is null both without a group and when the group is not a polar one.
PolarCurveGroup* PolarBaseDrawing::GetPolarCurveGroup() const {
  return dynamic_cast<PolarCurveGroup*>(
      const_cast<PolarBaseDrawing*>(this)->GetCurveGroupForEdit());
}

std::unique_ptr<IVelContext> PolarBaseDrawing::CreateRenderContext(
    IDraw3DDevice* device, IPlotRefreshContext& context) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  if (group == nullptr) return nullptr;
  return group->CreateSubViewContext(device, context, false);
}

std::unique_ptr<IPlotProbeHit> PolarBaseDrawing::ProbeForScreen(int x, int y,
                                                                CScreen3DDevice* device,
                                                                IPlotRefreshContext& context) {
  Plot2DProbe* probe = GetViewProbeData(&context);
  if (probe == nullptr) return nullptr;
  bool hit = false;
  {
    // The pixel context lives just for this block, so it is gone before the chart's own context is
    // made below.
    PlotSubViewContext pixels(device, nullptr);
    hit = ProbeHitsPart(*probe, device, context, x, y, kLabelPart);
  }
  if (!hit) {
    const PolarLayoutAttribute* pPLA = nullptr;
    if (PlotAttributeServer* server = context.GetViewAttrServer())
      server->GetAttrib(&pPLA, GetDrawingID());
    KX_ASSERT(pPLA);
    // The context object must outlive the line search, as its logical units are the ones the lines
    // were recorded in. Without one, the lines are not searched and the probe ends without a hit.
    std::unique_ptr<IVelContext> chart = CreateRenderContext(device, context);
    if (chart) hit = ProbeHitsPart(*probe, device, context, x, y, kLinePart);
  }
  if (!hit) return nullptr;
  // The hit is built from the drawing's ID alone, whether a label or a line was met.
  return std::make_unique<ProbeDrawingHit>(GetDrawingID());
}

// With left, top, right, bottom, the rectangles (0, 10, 10, 0) and (10, 10, 20, 0) share the edge
// x = 10 and overlap, as 10 >= 10 holds; with a left of 11 the second would not.
bool PolarBaseDrawing::RectsOverlap(const RECT& a, const RECT& b) {
  return a.right >= b.left && b.right >= a.left && a.top >= b.bottom && b.top >= a.bottom;
}

void PolarBaseDrawing::AddPicksToProbe(Plot2DProbe& probe, long partID,
                                       const std::vector<VKIDrawUtil::PickSegment>& picks) {
  std::list<ProbeEdge> edges;
  // A pick segment is two points: x, y, z of the start, then of the end.
  for (const VKIDrawUtil::PickSegment& s : picks)
    edges.emplace_back().AssignFromPoints(s[0], s[1], s[2], s[3], s[4], s[5]);
  ProbeUtil::AddLineSegmentsToProbe(probe, partID, edges);
}

RECT PolarBaseDrawing::DrawLabel(IDraw3DDevice* device, const PolarLabel& label,
                                 const VKIFont& font, Plot2DProbe& probe) const {
  // A drawing at depth 10 gets its text at 10.1, a little off its own lines and still short of a
  // circle axis at 20.
  return DrawLabelAt(device, label, font, GetDepth() * 1.01f,
                     static_cast<float>(GetGlobalPlotScaleFactor()), probe);
}

RECT PolarBaseDrawing::DrawLabelAt(IDraw3DDevice* device, const PolarLabel& label,
                                   const VKIFont& font, float textDepth, float scale,
                                   Plot2DProbe& probe) {
  RECT drawn{};
  font.Draw(label.text, ToRect(label.rect), textDepth, label.vertAlign, label.horizAlign,
            device->GetDrawFun(), scale, &drawn);
  // The probe takes the rectangle reported by the font, not the label's box, so picking follows
  // the text as drawn.
  probe.AddRectReturnID(kLabelPart, CRect(drawn.left, drawn.top, drawn.right, drawn.bottom));
  return drawn;
}

void PolarBaseDrawing::DrawLabelsInArea(IDraw3DDevice* device,
                                        const std::vector<PolarLabel>& labels, const VKIFont& font,
                                        COLORREF color, const RECT& area,
                                        Plot2DProbe& probe) const {
  DrawLabelsInArea(device, labels, font, color, area, GetDepth() * 1.01f,
                   static_cast<float>(GetGlobalPlotScaleFactor()), probe);
}

void PolarBaseDrawing::DrawLabelsInArea(IDraw3DDevice* device,
                                        const std::vector<PolarLabel>& labels, const VKIFont& font,
                                        COLORREF color, const RECT& area, float textDepth,
                                        float scale, Plot2DProbe& probe) {
  VKIRenderContext rc(device->GetDrawFun());
  rc.SetColor(color);
  for (const PolarLabel& label : labels) {
    // The test uses the label's box, before the text is measured, and a label that passes is
    // handed on whole, not cut to the area.
    if (RectsOverlap(ToRect(label.rect), area))
      DrawLabelAt(device, label, font, textDepth, scale, probe);
  }
}

PolarLabel::Box PolarBaseDrawing::ToLabelBox(const RECT& rect) {
  return PolarLabel::Box{static_cast<int>(rect.left), static_cast<int>(rect.top),
                         static_cast<int>(rect.right), static_cast<int>(rect.bottom)};
}

RECT PolarBaseDrawing::ToRect(const PolarLabel::Box& box) {
  return RECT{box.left, box.top, box.right, box.bottom};
}
