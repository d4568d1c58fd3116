/*
 * Paints from the current settings and layout on each opaque draw and keeps no geometry between
 * draws. Draw reads the line and border settings from the document's attribute server by source
 * id, while GetGridArea reads rectangles from the view's server by drawing id, so the view needs
 * its layout before anything shows. Only with an area in hand are the window and ticks of the X
 * axis row fetched and mapped across it. Draw returns true on every path, so having nothing to
 * paint does not look like a failure to the caller.
 */
#include "digital/DigitalGridDrawing.h"

#include <list>
#include <vector>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalGridDataSource.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"

namespace {

// The one drawing of the source; null (reported) with none or several.
const IPlotDrawing* OnlyDrawingOf(const IPlotDoc& doc, const IPlotDataSource& source) {
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  std::list<const IPlotDrawing*> srcDwgs;
  // Without a manager the list stays empty, so that case is reported by the same check as a source
  // with no drawing.
  if (manager != nullptr) manager->GetDrawings(source.GetID(), srcDwgs);
  if (!KX_ASSERT_TEXT(srcDwgs.size() == 1,
                      "A grid or axis source of a digital plot has exactly one drawing"))
    return nullptr;
  return srcDwgs.front();
}

}  // namespace

DigitalGridDrawing::DigitalGridDrawing(long drawingID, DigitalGridDataSource* source, IPlotDoc* doc)
    : BaseStageDrawing(drawingID, source, doc), m_pGridSource(source) {}

DigitalGridDrawing::~DigitalGridDrawing() = default;

bool DigitalGridDrawing::GetGridArea(RECT& area, const IPlotRefreshContext& view) const {
  const IPlotDoc* doc = GetPlotDoc();
  const DigitalCurveMediator* mediator = m_pGridSource->GetMediator();
  PlotAttributeServer* server = view.GetViewAttrServer();
  if (doc == nullptr || mediator == nullptr || server == nullptr) return false;
  const StackedGroupManager& stacks = mediator->GetStackGroupManager();
  // A plot without rows is an ordinary state, so it leaves before the checks below can report it.
  if (stacks.GetNumStacks() == 0) return false;

  CartesianCurveGroup* pTopMostGrp = nullptr;
  stacks.FindStackByStackID(StackedUtil::GetTopStackID(*mediator), pTopMostGrp);
  if (!KX_ASSERT_TEXT(pTopMostGrp, "The top row of a digital plot is found by its stack id"))
    return false;
  const CartesianGridDataSource* pTopGridDs = pTopMostGrp->GetGridSource();
  if (!KX_ASSERT_TEXT(pTopGridDs, "The top row of a digital plot has its grid source"))
    return false;
  const IPlotDrawing* gridDrawing = OnlyDrawingOf(*doc, *pTopGridDs);
  const BasicLayoutAttribute* gridLayout = nullptr;
  // Layout rectangles are stored per drawing, not per source, which is why the single drawing has
  // to be found first.
  if (gridDrawing == nullptr || !server->GetAttrib(&gridLayout, gridDrawing->GetDrawingID()) ||
      gridLayout == nullptr)
    return false;
  const RECT logicalLayoutRect = gridLayout->GetLayoutRect();

  const CartesianCurveGroup* xAxisGroup = mediator->GetXAxisStackGroup();
  const CartesianLineAxisDataSource* pXAxisDS =
      xAxisGroup != nullptr ? xAxisGroup->GetAxisSource(AXIS_X) : nullptr;
  if (!KX_ASSERT_TEXT(pXAxisDS, "A digital plot's X-axis row has its X axis source")) return false;
  const IPlotDrawing* axisDrawing = OnlyDrawingOf(*doc, *pXAxisDS);
  const CartesianAxisLayoutAttribute* axisLayout = nullptr;
  if (axisDrawing == nullptr || !server->GetAttrib(&axisLayout, axisDrawing->GetDrawingID()) ||
      axisLayout == nullptr)
    return false;
  // Coordinates grow downwards here. With the top row at 20 to 60 and the axis starting at 300,
  // the area runs from 20 to 300; with the axis starting at 50 it would cut into the top row, and
  // the result is false.
  const RECT& botAxisRect = axisLayout->GetAxisRect();
  // A window too low for the rows above the X axis band leaves no grid area.
  if (botAxisRect.top < logicalLayoutRect.bottom) return false;
  area = logicalLayoutRect;
  area.bottom = botAxisRect.top;
  return true;
}

bool DigitalGridDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                              bool opaquePass) {
  if (!opaquePass || device == nullptr || context == nullptr) return true;
  vgl_DrawFun* df = device->GetDrawFun();
  IPlotDoc* doc = GetPlotDoc();
  if (df == nullptr || doc == nullptr) return true;
  const CartesianGridRenderAttribute* pCGRA = nullptr;
  const CartesianGridDescAttribute* pCGDA = nullptr;
  const PlotAttributeServer& server = doc->GetDocAttribServer();
  server.GetAttrib(&pCGRA, m_pGridSource->GetID());
  server.GetAttrib(&pCGDA, m_pGridSource->GetID());
  if (!KX_ASSERT_TEXT(pCGRA != nullptr && pCGDA != nullptr,
                      "A digital plot's grid has its render and description attributes"))
    return true;
  const bool lines = pCGDA->GetShowXMajor();
  const bool border = pCGDA->GetShowBorder();
  if (!lines && !border) return true;

  RECT area{};
  // No grid area (a window too small for it): nothing to draw.
  if (!GetGridArea(area, *context)) return true;
  bool bOk = false;
  // Needs no null check: GetGridArea has already returned false for a null mediator.
  const DigitalCurveMediator* mediator = m_pGridSource->GetMediator();
  const CartesianCurveGroup* xAxisGroup = mediator->GetXAxisStackGroup();
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  std::vector<double> minors, majors;
  bOk = xAxisGroup != nullptr;
  if (bOk) {
    // Only x0 and x1 are used afterwards; the Y window and the minor ticks are fetched because the
    // calls deliver them together.
    xAxisGroup->GetViewWindow(x0, x1, y0, y1, *context);
    bOk = xAxisGroup->GetTickValues(AXIS_X, *context, minors, majors);
  }
  if (!KX_ASSERT_TEXT(bOk, "bOk")) return true;

  auto drawingSpace = PlotSubViewContext::LogicalSpace(device, nullptr);
  const auto left = static_cast<float>(area.left);
  const auto right = static_cast<float>(area.right);
  // The area is measured from the top but drawing goes upwards, so both edges are flipped before
  // use.
  const float bottom = viewport_math::UpFromBottom(area.bottom);
  const float top = viewport_math::UpFromBottom(area.top);
  if (lines) {
    VKIRenderContext rc(df);
    VKIDrawUtil::ApplyLineAttribute(rc, device, doc, pCGRA->GetMajorGrid());
    for (double tick : majors) {
      // Position of the tick as a fraction of the window: with a window of 0 to 10 and an area
      // from 100 to 500, tick 2.5 gives h = 0.25 and x = 200. The subtraction is done in double,
      // and a window of zero width gives an infinity or NaN that the next test drops.
      const double h = (tick - x0) / (static_cast<double>(x1) - x0);
      // A NaN fails both comparisons.
      if (!(h >= 0.0 && h <= 1.0)) continue;
      const auto x = static_cast<float>(left + h * (right - left));
      VKIDrawUtil::DrawLine(df, x, bottom, x, top, kLineDepth, false);
    }
  }
  if (border) {
    VKIRenderContext rc(df);
    // Works on a copy, so the border takes the line settings of the major grid with its own colour
    // and the stored attribute stays unchanged.
    LineRenderAttribute line(pCGRA->GetMajorGrid());
    line.SetColor(pCGRA->GetBorderColor());
    const bool selected = IsSelected();
    VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, doc, context, line, selected, selected);
    VKIDrawUtil::DrawRect(df, left, bottom, right, top, kBorderDepth, 1, false);
  }
  return true;
}
