/*
 * Gives the stacked layout of the base class its row heights and final row positions.
 * GetRowHeights yields one logical height per stack, either an equal share of the area or one
 * looked up by trace kind, and FitRows later works on rectangles that are already laid out.
 * Settings and the minimum height are in pixels while rectangles and returned heights are logical,
 * so values are converted through the view at each crossing. The mediator found in the constructor
 * is shared by these steps and may be null, whereas the display-type manager is looked up in the
 * document on each request.
 */
#include "digital/DigitalLayoutManager.h"

#include <algorithm>
#include <limits>
#include <list>

#include "digital/DigitalCurveGroup.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/IDigitalCurveDrawing.h"
#include "digital/IDigitalDisplayTypeManager.h"
#include "engine/BasicLayoutManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "stacked/BaseStackedDisplayTypeManager.h"

DigitalLayoutManager::DigitalLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context)
    : BaseStackedLayoutManager(doc, context) {
  auto* pDigiMgr = dynamic_cast<IDigitalDisplayTypeManager*>(doc.GetDisplayTypeManager());
  auto* manager = dynamic_cast<BaseStackedDisplayTypeManager*>(doc.GetDisplayTypeManager());
  // On failure the mediator stays null; the row height code then falls back to the analog height
  // and to the first id as the X axis row.
  if (!KX_ASSERT_TEXT(pDigiMgr != nullptr && manager != nullptr,
                      "A digital plot's layout is made for a digital display-type manager"))
    return;
  m_pCurveMediator = dynamic_cast<DigitalCurveMediator*>(manager->GetCurveMediatorForEdit());
  KX_ASSERT_TEXT(m_pCurveMediator, "A digital plot's layout has the plot's digital mediator");
}

DigitalLayoutManager::~DigitalLayoutManager() = default;

const BaseStackedCurveMediator* DigitalLayoutManager::GetMediator() const {
  return m_pCurveMediator;
}

BaseStackedCurveMediator* DigitalLayoutManager::GetMediatorForEdit() { return m_pCurveMediator; }

BaseStackedDisplayTypeManager* DigitalLayoutManager::GetDisplayTypeManagerForEdit() {
  auto* pMgr = dynamic_cast<BaseStackedDisplayTypeManager*>(GetPlotDoc().GetDisplayTypeManager());
  KX_ASSERT_TEXT(pMgr, "A digital plot's layout has the plot's stacked display-type manager");
  return pMgr;
}

const BaseStackedDisplayTypeManager* DigitalLayoutManager::GetDisplayTypeManager() const {
  const IPlotDoc& doc = GetPlotDoc();
  auto* pMgr = dynamic_cast<const BaseStackedDisplayTypeManager*>(doc.GetDisplayTypeManager());
  KX_ASSERT_TEXT(pMgr, "A digital plot's layout has the plot's stacked display-type manager");
  return pMgr;
}

void DigitalLayoutManager::PreLayout(BasicLayoutManager& basic,
                                     std::map<long, std::unique_ptr<CartesianLayoutManager>>&,
                                     const DrawingList&, const StackDrawings&) {
  basic.SetKeepMarginsBesideDockedLegend(false);
}

// The view converts the by-value parameter in place, so the caller's own number is untouched.
int DigitalLayoutManager::PixelsToLogical(int pixels, IPlotRefreshContext& view) const {
  view.ScreenToLogicalY(GetLayoutDevice(), pixels);
  return pixels;
}

int DigitalLayoutManager::LogicalToPixels(int logical, IPlotRefreshContext& view) const {
  view.LogicalToScreenY(GetLayoutDevice(), logical);
  return logical;
}

// A row has a trace kind only if its stack is a digital group with exactly one curve, that curve
// is a digital drawing and its source has a digital attribute. Each missing link leaves a null or
// an empty list that falls through to the analog height, so an unknown stack id or a row of two
// curves is not an error here.
int DigitalLayoutManager::GetFixedRowPixels(long stackID,
                                            const CDigitalLayoutModeAttribute& mode) const {
  CartesianCurveGroup* group = nullptr;
  if (m_pCurveMediator != nullptr)
    m_pCurveMediator->GetStackGroupManager().FindStackByStackID(stackID, group);
  std::list<const ICurveDrawing*> curves;
  if (dynamic_cast<const DigitalCurveGroup*>(group) != nullptr) group->GetCurveDrawings(curves);
  const auto* digital =
      curves.size() == 1 ? dynamic_cast<const IDigitalCurveDrawing*>(curves.front()) : nullptr;
  const ICurveDataSource* source = digital != nullptr ? digital->GetCurveDataSource() : nullptr;
  const CurveDigitalAttribute* cda = nullptr;
  if (source == nullptr || !GetPlotDoc().GetDocAttribServer().GetAttrib(&cda, source->GetID()) ||
      cda == nullptr)
    return mode.GetAnalogStackHeight();
  return mode.GetStackHeight(cda->GetDigitalTraceType(*digital));
}

void DigitalLayoutManager::GetRowHeights(bool& fixed, std::map<long, int>& heights,
                                         const std::vector<long>& sortedIDs, const RECT& area,
                                         int minHeight, IPlotRefreshContext& view) const {
  // The base step can settle the heights by itself, and then nothing more is done. Code past this
  // point needs at least one id, because auto-fit divides by the row count and the fixed branch
  // may read the first id.
  if (!StartRowHeights(fixed, heights, sortedIDs)) return;
  const int n = static_cast<int>(sortedIDs.size());
  IPlotDoc& doc = GetPlotDoc();
  // Declared outside the test because mode may point to it for the rest of the method, when no
  // layout mode is stored under id -1.
  const CDigitalLayoutModeAttribute defaults;
  const CDigitalLayoutModeAttribute* mode = nullptr;
  if (!doc.GetDocAttribServer().GetAttrib(&mode, -1) || mode == nullptr) mode = &defaults;
  const int minPixels = PlotUtils::ScaleLengthForDevice(kMinRowPixels, doc, 1);

  if (mode->GetAutoFitMode()) {
    // Eight rows in an area 400 high get 50 each; a minHeight of 60 raises that to 60, and the
    // rows together then exceed the area.
    int h = (area.bottom - area.top) / n;
    if (minHeight > 0 && minHeight > h) h = minHeight;
    int pixels = LogicalToPixels(h, view);
    // The pixel minimum is tested after conversion, and h is recomputed from it so that the
    // logical height and the pixel height stored below agree.
    if (pixels < minPixels) {
      pixels = minPixels;
      h = PixelsToLogical(minPixels, view);
    }
    for (long stackID : sortedIDs) heights[stackID] = h;
    // The fitted height becomes every fixed height, so that leaving auto-fit keeps the rows (as
    // near as the setting's range lets a fixed height be).
    const SettingRange& range = SettingRanges::kStackHeight;
    // This local hides the output flag of the same name, which in auto-fit keeps the value
    // StartRowHeights gave it.
    const int fixed = std::clamp(pixels, range.Lowest(), range.Highest());
    bool created = false;
    CDigitalLayoutModeAttribute* edit = nullptr;
    // Although the method is const, auto-fit writes to the document's attributes here.
    if (doc.GetDocAttribServer().GetAttribForEdit(created, &edit, -1) && edit != nullptr) {
      edit->SetAnalogStackHeight(fixed);
      // Walks the trace kinds by number, so kinds that need a height must lie between kDTT_DIGITAL
      // and kDTT_ENUM.
      for (int kind = kDTT_DIGITAL; kind <= kDTT_ENUM; ++kind) edit->SetStackHeight(kind, fixed);
    }
    return;
  }

  const long xAxisStackID =
      m_pCurveMediator != nullptr ? m_pCurveMediator->GetXAxisGroupStackID() : sortedIDs.front();
  for (long stackID : sortedIDs) {
    // The X axis row carries no trace height of its own and gets just the minimum.
    if (stackID == xAxisStackID) {
      heights[stackID] = PixelsToLogical(minPixels, view);
      continue;
    }
    const int pixels = PlotUtils::ScaleLengthForDevice(GetFixedRowPixels(stackID, *mode), doc, 1);
    heights[stackID] = PixelsToLogical(pixels, view);
  }
  fixed = true;
}

// Ids are sorted from the bottom up: the front one is the X axis row, and the reverse walk starts
// at the top of the view. With fixed rows only the cursor line top and the X axis row change.
void DigitalLayoutManager::FitRows(LayoutDataMap& idDataMap, const std::vector<long>& sortedIDs,
                                   int plotBottom, int xBandHeight, bool fixed,
                                   int rowHeight) const {
  const int n = static_cast<int>(sortedIDs.size());
  // The X axis row does not share the space, so the height is divided by n - 1, which must not be
  // zero.
  if (n < 2) return;
  int commonTop = std::numeric_limits<int>::max();
  for (long stackID : sortedIDs) {
    auto iter = idDataMap.find(stackID);
    if (iter != idDataMap.end())
      commonTop = std::min(commonTop, static_cast<int>(iter->second.m_plotRect.top));
  }
  // With plotBottom 500, commonTop 20, an X band of 30 and four rows, d is 450 / 3 = 150, giving
  // rows at 20 to 170, 170 to 320 and 320 to 470. If rowHeight is 200 the rows keep 200 and run on
  // past plotBottom.
  int d = (plotBottom - commonTop - xBandHeight) / (n - 1);
  if (!fixed) d = std::max(d, rowHeight);
  int offset = 0;
  for (auto iter = sortedIDs.rbegin(); iter != sortedIDs.rend(); ++iter) {
    auto layoutDataIter = idDataMap.find(*iter);
    // A row without a layout does not advance the offset, so the next row takes its place and no
    // gap opens.
    if (!KX_ASSERT_TEXT(layoutDataIter != idDataMap.end(),
                        "Every row of a digital plot fitted to the view has a layout"))
      continue;
    CartesianLayoutData& lData = layoutDataIter->second;
    lData.m_cursorLineTopY = commonTop;
    // The X axis row collapses to zero height at its own bottom edge, which leaves its axis
    // without a plot area above it.
    if (*iter == sortedIDs.front()) {
      lData.m_plotRect.top = lData.m_plotRect.bottom;
      continue;
    }
    if (fixed) continue;
    lData.m_plotRect.top = commonTop + offset;
    lData.m_plotRect.bottom = commonTop + offset + d;
    // The Y axes must follow their row's new top and bottom, or their scales would no longer line
    // up with the traces. Empty rectangles belong to axes that take no room and stay as they are.
    for (int axis = AXIS_Y1; axis < CartesianLayoutData::kNumAxes; ++axis) {
      if (lData.m_axisRects[axis].IsRectEmpty()) continue;
      lData.m_axisRects[axis].top = lData.m_plotRect.top;
      lData.m_axisRects[axis].bottom = lData.m_plotRect.bottom;
    }
    offset += d;
  }
}
