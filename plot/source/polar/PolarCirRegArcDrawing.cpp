/*
 * Draws circles, regions and arcs on a polar chart as one curve drawing. The Set and Add methods
 * store copies of the records; RebuildCurve then turns them into a display list and, along the
 * way, registers the figures with the group's probe for picking. Storing new records does not
 * start a rebuild, so they show after the next one. Placing the result on the chart is left to
 * PolarCurveSteps.
 */
#include "polar/PolarCirRegArcDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SymbolDrawUtil.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotNameTables.h"
#include "plot/TraceType.h"
#include "polar/PolarCurveSteps.h"

namespace {

// The centre as the chart keeps it: rebuilt from its magnitude and angle.
AComplex<double> ChartCentre(const AComplex<double>& centre) {
  // A centre of 3 + 4i goes through magnitude 5 and angle 0.927 and comes back as 3 + 4i up to
  // rounding, so a stored centre may differ from the given one in its last digits.
  return AComplex<double>::FromPolar(centre.Abs(), centre.Arg());
}

// Replaces the list with copies of the records, their centres rebuilt, and answers how many were
// given. The caller's records stay unchanged.
template <class Record>
int CopyFigures(std::vector<Record>& list, const std::vector<Record>& records) {
  list.clear();
  for (const Record& r : records) {
    Record copy = r;
    copy.SetCenter(ChartCentre(r.GetCenter()));
    list.push_back(copy);
  }
  return static_cast<int>(records.size());
}

}  // namespace

PolarCirRegArcDrawing::PolarCirRegArcDrawing(long drawingID, ICurveMediator* mediator,
                                             ICurveGroup* group, ICurveDataSource* source,
                                             float depth, IPlotDoc* doc, int plotType)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc), m_plotType(plotType) {}

PolarCirRegArcDrawing::~PolarCirRegArcDrawing() = default;

bool PolarCirRegArcDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                 bool opaquePass) {
  return PolarCurveSteps::DrawOnChart(*this, device, context, opaquePass);
}

bool PolarCirRegArcDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                            int unused) {
  return PolarCurveSteps::DrawHighlightedOnChart(*this, device, context, unused);
}

void PolarCirRegArcDrawing::RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) {
  CurveDrawing::RenderCurve(device, context);
  if (context != nullptr) PolarCurveSteps::DrawDot(*this, device);
}

void PolarCirRegArcDrawing::GetAllowedTraceTypeNames(std::vector<AString>& names) const {
  // Continuous is the one trace type offered; the name is appended and the caller's list is not
  // cleared.
  names.push_back(PlotNameTables::TraceTypeNames()[TRACE_CONTINUOUS]);
}

int PolarCirRegArcDrawing::SetCircleData(const std::vector<CircleParam>& records) {
  return CopyFigures(m_circles, records);
}

int PolarCirRegArcDrawing::SetRegionData(const std::vector<RegionParam>& records) {
  return CopyFigures(m_regions, records);
}

int PolarCirRegArcDrawing::SetArcData(const std::vector<ArcParam>& records) {
  return CopyFigures(m_arcs, records);
}

// Earlier regions are replaced, not added to, since SetRegionData clears the list; the build
// context is not used. The circle and arc versions work alike.
void PolarCirRegArcDrawing::AddRegionData(CurveBuildContext*,
                                          const std::vector<RegionParam>& records) {
  SetRegionData(records);
}

void PolarCirRegArcDrawing::AddCircleData(CurveBuildContext*,
                                          const std::vector<CircleParam>& records) {
  SetCircleData(records);
}

void PolarCirRegArcDrawing::AddArcData(CurveBuildContext*, const std::vector<ArcParam>& records) {
  SetArcData(records);
}

int PolarCirRegArcDrawing::RegionTickCount(double radius) {
  const double ticks = std::trunc(kTicksPerUnit * radius);
  // A radius that is not a number gets the fewest ticks.
  if (!(ticks >= kMinRegionTicks)) return kMinRegionTicks;
  // The upper limit is tested before the cast, since converting an infinite or too large double to
  // int is undefined.
  return ticks >= kMaxRegionTicks ? kMaxRegionTicks : static_cast<int>(ticks);
}

void PolarCirRegArcDrawing::BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext*) {
  RebuildCurve(device);
}

void PolarCirRegArcDrawing::RebuildCurve(IDraw3DDevice* device) {
  const CurveRenderAttribute* cra = GetCurveRenderAttribute();
  // Leaves before recording starts, so the existing display list and probe data stay as they are
  // and no vgl_DrawFunBegin is left without its end.
  if (cra == nullptr) return;
  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  RecordDisplayList(recorder);
  // The figures share the drawing's ID in the probe, so the old data is removed once here; doing
  // it inside the loops would drop the figures just added.
  if (CurveProbe* probe = GetGroupProbe()) probe->RemoveProbeDataForPart(GetDrawingID());
  const ECurveSymbol symbol = cra->GetShowcurveSymbols() ? cra->GetCurveSymbol() : SYMBOL_NONE;
  const COLORREF symbolColor = cra->GetSymbolColor();
  const float z = GetDepth();
  for (const CircleParam& c : m_circles) {
    std::vector<VKIDrawUtil::PickSegment> picks;
    VKIDrawUtil::DrawCircle(recorder, static_cast<float>(c.GetCenter().re),
                            static_cast<float>(c.GetCenter().im), z,
                            static_cast<float>(c.GetRadius()), kCircleSegments, picks);
    FinishFigure(device, recorder, c.GetCenter(), symbol, symbolColor, picks);
  }
  for (const RegionParam& r : m_regions) {
    const auto cx = static_cast<float>(r.GetCenter().re);
    const auto cy = static_cast<float>(r.GetCenter().im);
    const auto radius = static_cast<float>(r.GetRadius());
    std::vector<VKIDrawUtil::PickSegment> picks;
    VKIDrawUtil::DrawCircle(recorder, cx, cy, z, radius, kCircleSegments, picks);
    FinishFigure(device, recorder, r.GetCenter(), symbol, symbolColor, picks);
    std::vector<VKIDrawUtil::PickSegment> ticks;
    VKIDrawUtil::DrawCircleTicks(recorder, cx, cy, z, radius, RegionTickCount(r.GetRadius()),
                                 static_cast<float>(kTickLength), r.IsInside(), ticks);
    if (CurveProbe* probe = GetGroupProbe()) {
      // A segment holds x, y, z of its two ends, so t[0] and t[3] are the x values and t[1] and
      // t[4] the y values. Ticks are added one by one, as a joint polyline would also connect the
      // gaps between them.
      for (const VKIDrawUtil::PickSegment& t : ticks)
        probe->AddCurveSegments(GetDrawingID(), {t[0], t[3]}, {t[1], t[4]}, z, true);
    }
  }
  for (const ArcParam& a : m_arcs) {
    std::vector<VKIDrawUtil::PickSegment> picks;
    VKIDrawUtil::DrawArc(recorder, static_cast<float>(a.GetCenter().re),
                         static_cast<float>(a.GetCenter().im), z, static_cast<float>(a.GetRadius()),
                         kArcSegments, static_cast<float>(a.GetStartAngle()),
                         static_cast<float>(a.GetStopAngle()), picks);
    FinishFigure(device, recorder, a.GetCenter(), symbol, symbolColor, picks);
  }
  // Recording has to stay open until here, because the three loops and FinishFigure write into the
  // same recorder.
  vgl_DrawFunEnd(recorder);
}

// Completes a figure whose outline is already drawn: puts the curve's symbol at its centre, if one
// is shown, and registers the outline for picking.
void PolarCirRegArcDrawing::FinishFigure(IDraw3DDevice* device, vgl_DrawFun* df,
                                         const AComplex<double>& centre, ECurveSymbol symbol,
                                         COLORREF symbolColor,
                                         const std::vector<VKIDrawUtil::PickSegment>& picks) const {
  const auto cx = static_cast<float>(centre.re), cy = static_cast<float>(centre.im);
  if (symbol != SYMBOL_NONE) {
    VKIRenderContext rc(df);
    // DrawSymbolInCurrentColor is given no colour, so the symbol colour is applied through this
    // line attribute first.
    LineRenderAttribute line;
    line.SetStyle(static_cast<ELineStyle>(0));
    line.SetWidth(1);
    line.SetColor(symbolColor);
    VKIDrawUtil::ApplyLineAttribute(rc, device, GetPlotDoc(), line);
    SymbolDrawUtil::Instance().DrawSymbolInCurrentColor(device, df, cx, cy, GetDepth(), symbol,
                                                        0.0f, GetGlobalPlotScaleFactor());
  }
  CurveProbe* probe = GetGroupProbe();
  // The symbol is drawn even when there is no probe or no segment; just the picking data is
  // skipped.
  if (probe == nullptr || picks.empty()) return;
  // The polyline through the first point of every drawn segment.
  std::vector<double> xs, ys;
  for (const VKIDrawUtil::PickSegment& p : picks) {
    xs.push_back(p[0]);
    ys.push_back(p[1]);
  }
  probe->AddCurveSegments(GetDrawingID(), xs, ys, GetDepth(), true);
}
