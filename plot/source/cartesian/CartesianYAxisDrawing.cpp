#include "cartesian/CartesianYAxisDrawing.h"

#include <algorithm>
#include <cmath>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "engine/PlotSubViewContext.h"
#include "engine/PlotUtils.h"
#include "engine/TextUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/CCartesianAxisProperty.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICartesianDrawingVisitor.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotPropServerFactory.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/Plot2DProbe.h"
#include "plot/PlotAttributeServer.h"
#include "plot/ProbeDrawingHit.h"

namespace util = CartesianAxisDrawUtil;

namespace {

// The clip rectangle of the group's sub-view in the view (logical); false when not clipped.
bool GetClip(const ICartesianCurveGroup* group, const IPlotRefreshContext& context, RECT& clip) {
  IPlotSubViewRenderController* controller =
      group != nullptr ? group->GetSubViewRenderController(context) : nullptr;
  clip = RECT{};
  if (controller == nullptr || !controller->GetClipRect(clip)) return false;
  return clip.right > clip.left && clip.bottom > clip.top;
}

}  // namespace

CartesianYAxisDrawing::CartesianYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                             float depth, IPlotDoc* doc,
                                             ICartesianCurveGroup* group,
                                             IPlotPropServerFactory& factory)
    : BaseCartesianCurveGroupDrawing(drawingID, doc, group, nullptr),
      m_pAxisDataSource(source),
      m_depth(depth) {
  if (doc != nullptr)
    SetPropertyServer(factory.CreateYAxisPropertyServer(*doc, GetAxisType(), *this));
}

CartesianYAxisDrawing::CartesianYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                             float depth, IPlotDoc* doc,
                                             ICartesianCurveGroup* group)
    : BaseCartesianCurveGroupDrawing(drawingID, doc, group, nullptr),
      m_pAxisDataSource(source),
      m_depth(depth) {
  SetPropertyServer(std::make_unique<CCartesianAxisProperty>(doc, source, this));
}

CartesianYAxisDrawing::~CartesianYAxisDrawing() = default;

bool CartesianYAxisDrawing::GetBoundingBox(double min[3], double max[3]) const {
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

AString CartesianYAxisDrawing::GetName() const {
  AString title;
  if (m_pAxisDataSource != nullptr) m_pAxisDataSource->GetAxisTitle(title, true);
  return title;
}

const IPlotDataSource* CartesianYAxisDrawing::GetDataSource() const { return m_pAxisDataSource; }

ISubViewRenderController* CartesianYAxisDrawing::GetSubViewController(IPlotRefreshContext*) const {
  return nullptr;
}

void CartesianYAxisDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

void CartesianYAxisDrawing::Accept(ICartesianDrawingVisitor& visitor) const {
  visitor.VisitYAxisDrawing(*this);
}

bool CartesianYAxisDrawing::IsAttributeValid(const IPlotAttribute* attribute) const {
  const auto* lara = dynamic_cast<const LineAxisRenderAttribute*>(attribute);
  const IPlotDoc* doc = GetPlotDoc();
  if (lara == nullptr || doc == nullptr || GetCartesianCurveGroup() == nullptr) return false;
  return PlotUtils::CheckAxisSettings(*GetCartesianCurveGroup(), GetAxisType(), *lara, *doc);
}

CartesianAxisType CartesianYAxisDrawing::GetAxisType() const {
  return m_pAxisDataSource != nullptr ? m_pAxisDataSource->GetAxisType() : AXIS_Y1;
}

const ICartesianAxisValueService* CartesianYAxisDrawing::GetAxisValueService() const {
  return GetCartesianCurveGroup();
}

bool CartesianYAxisDrawing::IsRightAxis() const {
  switch (GetAxisType()) {
    case AXIS_Y1:
    case AXIS_Y3:
      return false;
    case AXIS_Y2:
    case AXIS_Y4:
      return true;
    default:
      KX_FAIL("a Y axis drawing shows one of the axes Y1 to Y4");
      return false;
  }
}

float CartesianYAxisDrawing::GetAxisPosition(IPlotRefreshContext* context) const {
  const CartesianAxisLayoutAttribute* pCALA = nullptr;
  if (context != nullptr && context->GetViewAttrServer() != nullptr)
    context->GetViewAttrServer()->GetAttrib(&pCALA, GetDrawingID());
  if (!KX_ASSERT(pCALA)) return 0.0f;
  const RECT& axisRect = pCALA->GetAxisRect();
  float x = static_cast<float>(IsRightAxis() ? axisRect.left : axisRect.right);
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (group != nullptr && util::IsConstellationPlot(GetPlotDoc())) {
    const ConstellationAxisPositioner positioner(group, group->GetSubViewRenderController(*context),
                                                 pCALA->GetGridRect());
    positioner.GetYAxisX(x);
  }
  return x;
}

void CartesianYAxisDrawing::AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels,
                                         double y0, double y1,
                                         const std::vector<AString>& endLabels, double extent,
                                         double charHeight) {
  if (endLabels.size() != 2) {
    KX_FAIL("endLabels.size() == 2");
    return;
  }
  bool addStart = false;
  bool addEnd = false;
  const double e = 1e-6 * std::fabs(y1);
  const double needed = 3.0 * charHeight;
  if (!majors.empty()) {
    const double perValue = extent / (y1 - y0);
    auto first = std::find_if(majors.begin(), majors.end(), [&](double v) { return v > y0 - e; });
    if (first != majors.end()) addStart = needed < (*first - y0) * perValue;
    auto last = std::find_if(majors.rbegin(), majors.rend(), [&](double v) { return v < y1 + e; });
    if (last != majors.rend()) addEnd = needed < (y1 - *last) * perValue;
  } else {
    addEnd = !(needed > extent);
    addStart = !(extent < charHeight);
  }
  if (addStart) {
    majors.insert(majors.begin(), y0);
    labels.insert(labels.begin(), endLabels[0]);
  }
  if (addEnd) {
    majors.push_back(y1);
    labels.push_back(endLabels[1]);
  }
}

bool CartesianYAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                 bool opaquePass) {
  if (!opaquePass || device == nullptr || context == nullptr) return true;
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  PlotAttributeServer* server = context->GetViewAttrServer();
  vgl_DrawFun* df = device->GetDrawFun();
  if (group == nullptr || server == nullptr || df == nullptr || m_pAxisDataSource == nullptr)
    return true;
  const LineAxisRenderAttribute* lara = nullptr;
  const CartesianAxisLayoutAttribute* cala = nullptr;
  server->GetLineAxisRenderAttribute(&lara, m_pAxisDataSource->GetID());
  server->GetAttrib(&cala, GetDrawingID());
  if (lara == nullptr || cala == nullptr) return true;

  CRect axisPixels(cala->GetAxisRect());
  context->LogicalToScreenRect(device, axisPixels);
  if (axisPixels.Width() < 6 || axisPixels.Height() < 5) return true;

  Plot2DProbe* probe = GetViewProbeData(context);
  probe->Clear();
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  group->GetViewWindow(x0, x1, y0, y1, *context);
  RECT clip{};
  const bool clipped = GetClip(group, *context, clip);
  const bool selected = IsSelected();
  const bool right = IsRightAxis();
  const util::DeviceMap map = util::GetDeviceMap(*context, device);
  const RECT axisRect = cala->GetAxisRect();
  const RECT gridRect = cala->GetGridRect();

  const float d = right ? 1.0f : -1.0f;
  const auto edge = static_cast<float>(right ? axisRect.left : axisRect.right);
  const float x = GetAxisPosition(context);
  const float labelOffset = x - edge;
  const float bottom = 10000.0f - static_cast<float>(gridRect.bottom);
  const float top = 10000.0f - static_cast<float>(gridRect.top);

  util::AxisTicks ticks;
  util::ReadTicks(*m_pAxisDataSource, *group, *context, ticks);
  const auto scale = static_cast<float>(GetGlobalPlotScaleFactor());
  {
    std::vector<AString> endLabels;
    m_pAxisDataSource->GetTickLabels({y0, y1}, endLabels, ticks.format, ticks.width,
                                     ticks.precision);
    CRect gridPixels(gridRect);
    context->LogicalToScreenRect(device, gridPixels);
    const VKIFont plainFont(lara->GetFontAttribute().GetLogFont(), device, true);
    AddEndLabels(ticks.majors, ticks.labels, y0, y1, endLabels,
                 static_cast<double>(gridPixels.bottom - gridPixels.top),
                 static_cast<double>(plainFont.GetCharHeight(scale)));
  }

  {
    PlotSubViewContext drawingSpace(device, 0.0, 10000.0, 0.0, 10000.0, clipped ? &clip : nullptr);
    VKIRenderContext rc(df);
    LineRenderAttribute line;
    line.SetColor(lara->GetColor());
    line.SetWidth(1);
    line.SetStyle(LINESTYLE_SOLID);
    VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), context, line, selected,
                                               selected);
    std::vector<VKIDrawUtil::PickSegment> picks;
    VKIDrawUtil::DrawTickMarks(df, ticks.minors, x, bottom, x, top, d * kMinorTickLength, 0.0f,
                               m_depth, y0, y1, &picks);
    util::AddPicks(*probe, map, kLinePart, picks);
    VKIDrawUtil::DrawLine(df, x, bottom, x, top, m_depth, false);
    util::AddLine(*probe, map, kLinePart, x, bottom, x, top);
    VKIDrawUtil::DrawTickMarks(df, ticks.majors, x, bottom, x, top, d * kMajorTickLength, 0.0f,
                               m_depth, y0, y1, &picks);
    util::AddPicks(*probe, map, kLinePart, picks);
  }

  // Labels and title, in the device's pixels, without the clip.
  PlotSubViewContext pixelSpace(device, nullptr);
  RECT labelAxisRect = axisRect;
  if (right)
    labelAxisRect.left += 200;
  else
    labelAxisRect.right -= 200;
  int offsetPixels = static_cast<int>(labelOffset);
  context->LogicalToScreenX(device, offsetPixels);
  const CRect axisDevice = util::LogicalToDeviceRect(*context, device, labelAxisRect);
  const CRect gridDevice = util::LogicalToDeviceRect(*context, device, gridRect);
  const CRect band(axisDevice.left, gridDevice.top, axisDevice.right, gridDevice.bottom);

  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, lara->GetFontAttribute().GetLogFont(), selected, true, false);
  const VKIFont font(lf, device, true);
  VKIDrawUtil::SetDrawFunColor(df, lara->GetFontAttribute().GetColor());

  int widest = 0;
  if (y1 <= y0) {
    KX_FAIL("normalizedYEnd > normalizedYStart");
  } else {
    const double e = 1e-6 * std::max(std::fabs(y0), std::fabs(y1));
    CRect clipDevice;
    if (clipped) clipDevice = util::LogicalToDeviceRect(*context, device, clip);
    for (std::size_t i = 0; i < ticks.majors.size() && i < ticks.labels.size(); ++i) {
      const double t = (ticks.majors[i] - y0) / (y1 - y0);
      if (t < -e || t > 1.0 + e) continue;
      const int py = static_cast<int>(t * (band.top - band.bottom) + band.bottom);
      if (clipped && (py < clipDevice.bottom || py > clipDevice.top)) continue;
      int w = 0, h = 0;
      TextUtils::MeasureText(w, h, ticks.labels[i], font, scale);
      widest = std::max(widest, w);
      const int half = static_cast<int>(h / 1.9);
      const CRect rect(band.left + offsetPixels, py + half, band.right + offsetPixels, py - half);
      RECT drawn{};
      font.Draw(ticks.labels[i], rect, m_depth, VKIFont::kAlignVCenter,
                right ? VKIFont::kAlignLeft : VKIFont::kAlignRight, df, scale, &drawn);
      probe->AddRectReturnID(kTextPart, CRect(drawn));
    }
  }

  const int gap = util::GetTitleGap(*context, device, scale, true);
  CRect titleBand(band);
  titleBand.left += gap;
  titleBand.right -= gap;
  if (right)
    titleBand.left += widest;
  else
    titleBand.right -= widest;
  if (lara->GetShowAxisTitle()) {
    AString title;
    m_pAxisDataSource->GetAxisTitle(title, true);
    if (!title.IsEmpty()) {
      const long tx =
          right ? titleBand.right
                : titleBand.left + static_cast<long>(scale * font.GetCharHeight(1.0f) + 0.5f);
      const long length = static_cast<long>(font.GetLength(title, 1.0f) * scale + 0.5f);
      const long ty = (titleBand.bottom + titleBand.top - length) / 2;
      const RECT drawn = font.Draw(title, tx, ty, m_depth, VKIFont::kDirUp, df, scale);
      probe->AddRectReturnID(kTextPart, CRect(drawn));
    }
  }
  return true;
}

bool CartesianYAxisDrawing::GetRequiredLayoutSize(IDraw3DDevice* device,
                                                  const IPlotRefreshContext& view, int& size,
                                                  int& labelWidth, int& overhang) {
  size = 0;
  labelWidth = 0;
  overhang = 0;
  const LineAxisRenderAttribute* pLARA = nullptr;
  if (view.GetViewAttrServer() != nullptr && m_pAxisDataSource != nullptr)
    view.GetViewAttrServer()->GetLineAxisRenderAttribute(&pLARA, m_pAxisDataSource->GetID());
  KX_ASSERT(pLARA);
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  const bool showTitle = pLARA == nullptr || pLARA->GetShowAxisTitle();
  if (pLARA != nullptr && group != nullptr) {
    const VKIFont font(pLARA->GetFontAttribute().GetLogFont(), device, true);
    const double scale = GetGlobalPlotScaleFactor();
    util::AxisTicks ticks;
    util::ReadTicks(*m_pAxisDataSource, *group, view, ticks);
    double hf = 0.0, hl = 0.0;
    for (std::size_t i = 0; i < ticks.labels.size(); ++i) {
      int w = 0, h = 0;
      TextUtils::MeasureText(w, h, ticks.labels[i], font, scale);
      labelWidth = std::max(labelWidth, w);
      if (i == 0) hf = h;
      hl = h;
    }
    overhang = std::max(static_cast<int>(hl + 0.5), static_cast<int>(hf + 0.5)) / 2;
    size = labelWidth;
    if (showTitle) size += static_cast<int>(font.GetCharHeight(static_cast<float>(scale)));
  }
  CPoint extent(size, overhang);
  view.ScreenToLogicalPoint(device, extent);
  size = static_cast<int>(extent.x);
  overhang = static_cast<int>(extent.y);
  view.ScreenToLogicalX(device, labelWidth);
  size += 200;
  if (showTitle) size += 50;
  return showTitle;
}

std::unique_ptr<IPlotProbeHit> CartesianYAxisDrawing::ProbeForScreen(int x, int y,
                                                                     CScreen3DDevice* device,
                                                                     IPlotRefreshContext& context) {
  RECT clip{};
  if (GetClip(GetCartesianCurveGroup(), context, clip) &&
      util::IsOutsideClip(context, device, x, y, clip))
    return nullptr;
  Plot2DProbe* probe = GetViewProbeData(&context);
  const std::vector<long> parts = util::ProbeParts(*probe, context, device, x, y, 3);
  const bool hit = std::find(parts.begin(), parts.end(), kTextPart) != parts.end() ||
                   std::find(parts.begin(), parts.end(), kLinePart) != parts.end();
  if (!hit) return nullptr;
  return std::make_unique<ProbeDrawingHit>(GetDrawingID());
}
