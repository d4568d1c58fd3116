/*
 * Turns the plot's mask settings into filled and outlined polygons in the eye's normalised
 * coordinates. EyeDiagramMaskDrawing decides whether and in which pass to draw, then hands over to
 * RenderEyeMask, a free function that takes its own depth and highlight fraction and looks the
 * settings up again. RenderEyeMask does not test the show flag, so that check rests with its
 * caller. The curve group supplies the axis transform, the sub-view controller and the probe hits.
 */
#include "eye/EyeDiagramMaskDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/VKIDrawUtil.h"
#include "eye/EyeDataTransform.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/IEyeDrawingVisitor.h"
#include "eyedata/EyeMaskDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotAttributeServer.h"

namespace {

// The eye settings are stored at plot level under the id -1; the result is null when they are
// absent.
const EyeDisplayTypeAttribute* MaskSettingsOf(const IPlotDoc& doc) {
  const EyeDisplayTypeAttribute* eye = nullptr;
  return doc.GetDocAttribServer().GetAttribute(&eye, -1) ? eye : nullptr;
}

// Filled in the fill colour, then outlined in the outline colour.
void FillAndOutline(VKIRenderContext& rc, const std::vector<std::array<float, 3>>& vertices,
                    COLORREF fill, COLORREF outline) {
  const int n = static_cast<int>(vertices.size());
  // The cast relies on std::array<float, 3> being three consecutive floats, so the vector reads as
  // rows of x, y, z. The pointer is valid only while the vector is neither resized nor destroyed.
  const auto* points = reinterpret_cast<const float(*)[3]>(vertices.data());
  rc.SetColor(fill);
  VKIDrawUtil::DrawPolygon(rc.GetDrawFun(), n, points, 0);
  rc.SetColor(outline);
  VKIDrawUtil::DrawPolygon(rc.GetDrawFun(), n, points, 1);
}

}  // namespace

EyeDiagramMaskDrawing::EyeDiagramMaskDrawing(long drawingID, EyeDiagramEyeCurveGroup* group,
                                             EyeMaskDataSource* source, double depth, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr),
      m_pGroup(group),
      m_pMaskSource(source),
      m_depth(depth) {}

EyeDiagramMaskDrawing::~EyeDiagramMaskDrawing() = default;

// The box is the whole normalised sub-view with a fixed depth range, whatever the mask's points
// are, so it needs no settings and cannot fail.
bool EyeDiagramMaskDrawing::GetBoundingBox(double min[3], double max[3]) const {
  min[0] = min[1] = min[2] = 0.0;
  max[0] = max[1] = 1.0;
  max[2] = 100.0;
  return true;
}

const IPlotDataSource* EyeDiagramMaskDrawing::GetDataSource() const { return m_pMaskSource; }

ISubViewRenderController* EyeDiagramMaskDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  if (context == nullptr || m_pGroup == nullptr) return nullptr;
  return m_pGroup->GetSubViewRenderController(*context);
}

bool EyeDiagramMaskDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext*, bool opaquePass) {
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* eye = doc != nullptr ? MaskSettingsOf(*doc) : nullptr;
  if (eye == nullptr) {
    KX_FAIL("The plot has eye settings");
    return true;
  }
  const EyeMaskAttribute& mask = eye->GetMaskAttribute();
  if (!mask.GetShowMask()) return true;
  // The tolerance is tight: a transparency of 0.999 already counts as not opaque and moves the
  // mask to the transparent pass.
  const bool opaque = core::IsEqual(mask.GetMaskTransparency(), 1.0, 1e-14, 0.0);
  if (opaque != opaquePass) return true;
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr || m_pGroup == nullptr) return true;
  RenderEyeMask(*doc, df, device, *m_pGroup, static_cast<float>(m_depth), 0.0f);
  return true;
}

void EyeDiagramMaskDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

IProbeHitProvider* EyeDiagramMaskDrawing::GetProbeHitProvider() { return m_pGroup; }

void EyeDiagramMaskDrawing::AcceptEye(IEyeDrawingVisitor& visitor) { visitor.VisitMask(*this); }

void RenderEyeMask(const IPlotDoc& doc, vgl_DrawFun* df, IDraw3DDevice* device,
                   const EyeDiagramEyeCurveGroup& group, float z, float h) {
  const EyeDisplayTypeAttribute* eye = MaskSettingsOf(doc);
  if (eye == nullptr) {
    KX_FAIL("The plot has eye settings");
    return;
  }
  const EyeMaskAttribute& mask = eye->GetMaskAttribute();
  const EyeMaskDefinition& definition = mask.GetMaskDefinition();
  const EyeDataTransform transform(group);
  double t = mask.GetMaskTransparency();
  // Highlighting moves t towards 1, the opaque end: t = 0.4 with h = 0.5 gives 0.4 + 0.5 * 0.6 =
  // 0.7. The clamp matters for a negative h: t = 0.2 with h = -0.5 would give -0.2 and becomes 0.
  // When |h| is 1 or more, t is used as it is.
  if (std::fabs(h) < 1.0) t = std::clamp(t + h * (1.0 - t), 0.0, 1.0);
  VKIRenderContext rc(df);
  rc.SetTransparency(t);
  rc.SetLineWidth2(1.0, device, doc.GetGlobalPlotScaleFactor());
  rc.SetLineStyle(0);
  const double xo = mask.GetXOffset().GetValue();
  const double yo = mask.GetYOffset().GetValue();
  const COLORREF fill = mask.GetMaskFillColor();
  const COLORREF outline = mask.GetMaskOutlineColor();

  const auto& points = definition.GetMaskPoints();
  // Fewer than three points enclose no area, but the limits below are still drawn. The offsets are
  // added in axis units, before normalising, and move this polygon only, not the limit bands.
  if (points.size() >= 3) {
    std::vector<std::array<float, 3>> polygon;
    for (const auto& [x, y] : points)
      polygon.push_back({static_cast<float>(transform.Normalize(x + xo, AXIS_X)),
                         static_cast<float>(transform.Normalize(y + yo, AXIS_Y1)), z});
    FillAndOutline(rc, polygon, fill, outline);
  }
  if (!definition.GetShowLimits()) return;
  const auto a = static_cast<float>(transform.Normalize(group.UnitIntervalToX(0.0), AXIS_X));
  const auto b = static_cast<float>(transform.Normalize(group.UnitIntervalToX(1.0), AXIS_X));
  const auto upper = static_cast<float>(transform.Normalize(definition.GetUpperLimit(), AXIS_Y1));
  const auto lower = static_cast<float>(transform.Normalize(definition.GetLowerLimit(), AXIS_Y1));
  // Normalised 0 and 1 are the ends of the axis range. A lower limit at 0.2 fills -0.1 to 0.2 and
  // an upper limit at 0.8 fills 0.8 to 1.1, so the outer edges lie past the range. A limit on or
  // beyond its own end of the range leaves no band to draw.
  if (lower > 0.0f)
    FillAndOutline(rc, {{a, -0.1f, z}, {b, -0.1f, z}, {b, lower, z}, {a, lower, z}}, fill, outline);
  if (upper < 1.0f)
    FillAndOutline(rc, {{a, upper, z}, {b, upper, z}, {b, 1.1f, z}, {a, 1.1f, z}}, fill, outline);
}
