// Coordinates of the polar curve group: data to chart and back, chart to screen, the read-out
// values and formats, the values of curves, probing and snapping.
#include <cmath>
#include <complex>
#include <list>
#include <numbers>

#include "attributes/PolarLayoutAttribute.h"
#include "engine/DataUtil.h"
#include "engine/NearestVertexSnap.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/view/IVelContext.h"
#include "mfc/core/CRect.h"
#include "plot/CurveProbe.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarGridDataSource.h"
#include "polar/PolarPlotSubViewContext.h"
#include "polar/SmithMath.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeVertexHit.h"

namespace {

// Degrees per radian to twelve decimals, used by ChartToData. GetSampleValues converts with
// std::numbers::pi instead, because it needs the last bits.
constexpr double kRadiansToDegrees = 57.295779513082;
// The box (pixels) a snap looks in.
constexpr int kPolarSnapBox = 40;

Value Plain(double v) { return Value(v, Units::knone); }

}  // namespace

// The rho axis attribute supplies the range. Without one this returns false and leaves min and max
// as the caller set them, so the result has to be tested first.
bool PolarCurveGroup::GetRhoRangeInForce(double& min, double& max) const {
  const PolarRhoAxisAttribute* rho = GetRhoAxisAttribute();
  if (!KX_ASSERT_TEXT(rho != nullptr, "pLARA")) return false;
  rho->GetRhoRange(min, max);
  return true;
}

// Maps an angle in degrees and a magnitude to chart coordinates, where the full range ends on the
// unit circle. A polar plot divides by max alone: magnitude 1 with max 2 gives rho 0.5. The other
// types measure from min: -10 in a range of -40 to 0 gives 30 / 40 = 0.75. Rho is not clamped, so
// a magnitude above max lands outside the circle.
bool PolarCurveGroup::DataToChart(double angle, double magnitude, double& x, double& y) const {
  double min = 0.0, max = 1.0;
  if (!GetRhoRangeInForce(min, max)) return false;
  // A range with equal or non-finite ends maps nothing: no screen position rather than NaN.
  const double span = m_plotType == kPTPolarPlot ? max : max - min;
  // For a polar plot span is max itself, so equal ends are accepted there as long as max is not
  // zero. Min must be finite even though that plot's rho does not use it.
  if (!std::isfinite(min) || !std::isfinite(max) || span == 0.0) return false;
  const double rho = m_plotType == kPTPolarPlot ? magnitude / max : (magnitude - min) / (max - min);
  double phi = angle;
  switch (m_plotType) {
    case kPTPolarPlot:
      break;
    case kPTRadiationPatternPlot:
      // A radiation pattern has zero at the top and grows clockwise: angle 0 becomes phi 90
      // (straight up), angle 90 becomes phi 0 (to the right).
      phi = 90.0 - angle;
      break;
    case kPTSmithChartPlot:
      // Adding a full turn keeps the direction, so -90 and 270 give the same point.
      if (angle < 0.0) phi = angle + 360.0;
      break;
    default:
      KX_ASSERT_TEXT(!"a polar plot type", "0");
  }
  x = rho * std::cos(phi * SmithMath::kDegreesToRadians);
  y = rho * std::sin(phi * SmithMath::kDegreesToRadians);
  // A non-finite angle or magnitude is caught here. By then x and y have been written, so they
  // mean nothing when the result is false.
  return std::isfinite(x) && std::isfinite(y);
}

// The inverse of DataToChart. Angles come back in degrees, measured from 0 up through a full turn
// on a polar plot and between -180 and 180 on the other two types. If there is no rho range, angle
// and magnitude are left untouched.
bool PolarCurveGroup::ChartToData(double x, double y, double& angle, double& magnitude) const {
  double min = 0.0, max = 1.0;
  if (!GetRhoRangeInForce(min, max)) return false;
  const double f = std::sqrt(x * x + y * y);
  // The centre has no direction, and the division by f below would be 0 / 0, so it is answered
  // here with angle 0.
  if (f == 0.0) {
    angle = 0.0;
    magnitude = 0.0;
    return true;
  }
  // The acute angle to the x axis, 0 to 90. Taking the absolute value of x loses the side, and the
  // quadrant below restores it. For (-0.3, 0.4), f is 0.5 and a is acos(0.6), about 53.13;
  // quadrant 2 of a polar plot then gives 126.87.
  const double a = std::acos(std::fabs(x) / f) * kRadiansToDegrees;
  magnitude = m_plotType == kPTPolarPlot ? max * f : min + (max - min) * f;
  // Points on an axis need a fixed home: x of zero counts as right, y of zero as upper. The
  // positive x axis therefore reads 0 on a polar plot rather than 360, and the negative one 180.
  const int quadrant = x >= 0.0 ? (y >= 0.0 ? 1 : 4) : (y >= 0.0 ? 2 : 3);
  angle = 0.0;
  switch (m_plotType) {
    case kPTPolarPlot:
      angle = quadrant == 1 ? a : quadrant == 2 ? 180.0 - a : quadrant == 3 ? 180.0 + a : 360.0 - a;
      break;
    case kPTRadiationPatternPlot:
      // Undoes phi = 90 - angle while staying between -180 and 180. With a = 30 the four quadrants
      // give 60, -60, -120 and 120. Straight down is quadrant 4 with a = 90, which reads 180.
      angle = quadrant == 1   ? 90.0 - a
              : quadrant == 2 ? a - 90.0
              : quadrant == 3 ? -90.0 - a
                              : 90.0 + a;
      break;
    case kPTSmithChartPlot:
      // The lower half reads negative: a = 30 in quadrant 3 gives -150, which DataToChart turns
      // back into 210.
      angle = quadrant == 1 ? a : quadrant == 2 ? 180.0 - a : quadrant == 3 ? a - 180.0 : -a;
      break;
    default:
      KX_ASSERT_TEXT(!"a polar plot type", "0");
  }
  return true;
}

// Says which of the two optional Smith entries a row carries. DataPointValues, GetCoordinateNames
// and GetCoordinateFormats all ask here, which keeps their lists equal in length and order.
// Without a document or a render attribute both flags are false.
void PolarCurveGroup::GetSmithReadouts(bool& impedance, bool& admittance) const {
  impedance = admittance = false;
  const PolarPlotRenderAttribute* pPPRA = nullptr;
  if (m_pDoc != nullptr) m_pDoc->GetDocAttribServer().GetAttrib(&pPPRA, -1);
  if (!KX_ASSERT(pPPRA)) return;
  impedance = pPPRA->GetShowImpedanceGrid();
  admittance = pPPRA->GetShowAdmittanceGrid();
}

// Turns a chart position into a row of values by way of ChartToData. With a null curve the
// magnitude takes the unit the group's curves share. If the conversion fails, the row is built
// from the zeros set here.
void PolarCurveGroup::ChartPointValues(std::vector<Value>& values, double x, double y,
                                       const ICurveDataSource* curve) const {
  double angle = 0.0, magnitude = 0.0;
  ChartToData(x, y, angle, magnitude);
  DataPointValues(values, angle, magnitude, GetCurveMagnitudeUnit(curve));
}

// Picks the magnitude's unit by priority: the one chosen on the rho axis, then the group's own for
// a Smith chart, then the given curve's, and last the one shared by the curves. With no curves the
// axis is not consulted.
Units::FullUnitType PolarCurveGroup::GetCurveMagnitudeUnit(const ICurveDataSource* curve) const {
  Units::FullUnitType chosen = Units::knone;
  const PolarRhoAxisAttribute* rho = m_curveDetails.empty() ? nullptr : GetRhoAxisAttribute();
  if (rho != nullptr && rho->GetDisplayUnits(chosen) && chosen != Units::knone) return chosen;
  // A reflection is a ratio whatever unit its trace was given.
  if (m_plotType == kPTSmithChartPlot) return GetMagnitudeUnit();
  if (curve != nullptr) return curve->GetYUnits();
  Units::FullUnitType shared = Units::knone;
  bool first = true;
  for (const auto& [id, details] : m_curveDetails) {
    const ICurveDataSource* source =
        details.m_pCurveDrawing ? details.m_pCurveDrawing->GetCurveDataSource() : nullptr;
    const Units::FullUnitType own = source ? source->GetYUnits() : Units::knone;
    // Once two curves disagree the result stays at none: for units A, B, B the second step gives
    // none, and the third B does not equal none. A curve without a data source counts as having no
    // unit.
    shared = first || own == shared ? own : Units::knone;
    first = false;
  }
  return shared;
}

// Builds the row in the order GetCoordinateNames lists it: angle, magnitude, then for a Smith
// chart impedance and admittance if shown, Q and VSWR. Changing the order here means changing the
// names and formats too.
void PolarCurveGroup::DataPointValues(std::vector<Value>& values, double angle, double magnitude,
                                      Units::FullUnitType magnitudeUnit) const {
  values.clear();
  values.push_back(Plain(angle));
  // The magnitude is held in SI: its unit (a trace's mV, a radiation pattern's dB) is the one
  // it reads in, named, as every other place that shows the value names it.
  values.emplace_back(magnitude, magnitudeUnit);
  if (m_plotType != kPTSmithChartPlot) return;
  bool impedance = false, admittance = false;
  GetSmithReadouts(impedance, admittance);
  // An unbounded quantity (the open point's impedance, the rim's VSWR) has no value to show.
  if (impedance) values.emplace_back(SmithMath::ImpedanceReadout(angle, magnitude), Units::knone);
  if (admittance) values.emplace_back(SmithMath::AdmittanceReadout(angle, magnitude), Units::knone);
  values.push_back(Plain(SmithMath::QReadout(angle, magnitude)));
  values.push_back(Plain(SmithMath::VSWRReadout(magnitude)));
}

// ChartToWindow is handed only the device, so the sub-view context has to be created before it and
// kept alive across the call. The y value is converted afterwards, since the window result is in
// device rows.
bool PolarCurveGroup::ChartToScreen(double x, double y, int& sx, int& sy,
                                    const IPlotRefreshContext& view) const {
  CScreen3DDevice* device = view.GetScreenDevice();
  std::unique_ptr<IVelContext> context = CreateSubViewContext(device, view, true);
  if (!context || !PolarPlotSubViewContext::ChartToWindow(device, x, y, sx, sy)) return false;
  view.ScreenToDeviceY(device, sy);
  return true;
}

// Runs the steps of ChartToScreen backwards, so y is converted before the projection is undone.
// The same ScreenToDeviceY call serves both directions, which works only while it is its own
// inverse.
bool PolarCurveGroup::ScreenToChart(int sx, int sy, double& x, double& y,
                                    const IPlotRefreshContext& view) const {
  CScreen3DDevice* device = view.GetScreenDevice();
  std::unique_ptr<IVelContext> context = CreateSubViewContext(device, view, true);
  if (!context) return false;
  view.ScreenToDeviceY(device, sy);
  return PolarPlotSubViewContext::WindowToChart(device, sx, sy, x, y);
}

// Tests the pixel square around the circle, not the circle itself, so its corners count as inside.
// The grid must have a drawing in the document, because the layout attribute is looked up under
// that drawing's ID.
bool PolarCurveGroup::IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                                     const IDraw3DDevice* device) const {
  if (m_pDoc == nullptr || !m_pGridDS || device == nullptr) return false;
  const long gridID = m_pDoc->GetDrawingIDForSource(*m_pGridDS, id::invalidID);
  if (gridID == id::invalidID || m_pDoc->GetDrawingByID(gridID) == nullptr) return false;
  const PolarLayoutAttribute* pPLA = nullptr;
  if (PlotAttributeServer* server = view.GetViewAttrServer()) server->GetAttrib(&pPLA, gridID);
  if (!KX_ASSERT(pPLA)) return false;
  long width = 0, height = 0;
  if (!device->GetDeviceSize(width, height)) return false;
  // The pixel square the circle is drawn in (a docked legend puts it off the window's middle).
  const RECT r =
      PolarPlotSubViewContext::SquareViewport(width, height, pPLA->GetPolarCircleRect(false));
  // The square is in device rows while the point is in screen rows. Converting both edges can put
  // top below bottom, so the rectangle is normalized before the comparison.
  int top = static_cast<int>(r.top), bottom = static_cast<int>(r.bottom);
  view.ScreenToDeviceY(device, top);
  view.ScreenToDeviceY(device, bottom);
  CRect screen(r.left, top, r.right, bottom);
  screen.NormalizeRect();
  // Its right column and bottom row are inside, as its left and top ones are: a point drawn on
  // the circle's rightmost or lowest pixel (a marker there) belongs to the chart.
  return screen.left <= x && x <= screen.right && screen.top <= y && y <= screen.bottom;
}

// Reads the chart at a screen position, whether or not a curve passes there. The first curve is
// fetched only for the check.
bool PolarCurveGroup::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                const IPlotRefreshContext& view) const {
  KX_ASSERT(!m_bNeedsCurveRebuild);
  KX_ASSERT_TEXT(!m_curveDetails.empty(), "m_curveDetailsMap.empty() == false");
  const ICurveDrawing* iDrawing =
      m_curveDetails.empty() ? nullptr : m_curveDetails.begin()->second.m_pCurveDrawing;
  KX_ASSERT(iDrawing);
  double cx = 0.0, cy = 0.0;
  if (!ScreenToChart(x, y, cx, cy, view)) return false;
  // No curve is passed, so the magnitude gets the axis unit or the one the curves have in common.
  ChartPointValues(values, cx, cy);
  return true;
}

// Texts are appended to what the caller already has in the list; nothing is cleared here.
bool PolarCurveGroup::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                            const IPlotRefreshContext& view,
                                            bool allowOutside) const {
  // The flag is reported but changes nothing further: the point is read in the same way with or
  // without it.
  if (allowOutside) KX_ASSERT(!"PolarCurveGroup does not support Out of grid coord query");
  // A chart without curves reads nothing out: the values of a point are asked of a chart that
  // has curves.
  if (m_curveDetails.empty()) return false;
  std::vector<Value> values;
  if (!GetPlotCoordinateByScreen(values, x, y, view)) return false;
  // The magnitude names its unit (the one its curves share), as a marker's row does; the angle
  // and the Smith read-outs have none.
  for (const Value& v : values) texts.push_back(PlotUtils::ReadoutValueText(v, m_pDoc, true));
  return true;
}

// Uses the first two entries, angle and magnitude, and ignores the rest, so a whole row from
// DataPointValues can be passed in. The curve ID has no effect, because the curves share one
// chart.
bool PolarCurveGroup::GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                                long, const IPlotRefreshContext& view) const {
  KX_ASSERT(!m_bNeedsCurveRebuild);
  if (values.size() < 2) return false;
  double cx = 0.0, cy = 0.0;
  if (!DataToChart(values[0].GetValue(), values[1].GetValue(), cx, cy)) return false;
  return ChartToScreen(cx, cy, x, y, view);
}

// Reads a point from the curve's built geometry, which is in chart coordinates, so the magnitude
// is recovered through the rho range now in force. On failure values is left empty.
bool PolarCurveGroup::GetBuiltPointValues(std::vector<Value>& values, const ICurveDrawing& curve,
                                          unsigned segmentIndex, unsigned pointIndex) const {
  values.clear();
  const CurveSegmentRenderData* segment = nullptr;
  if (segmentIndex >= curve.GetNumSegments() ||
      !curve.GetSegmentRenderData(segment, segmentIndex) || segment == nullptr)
    return KX_FAIL("!\"Segment not found!!\"");
  // Both vectors are checked because nothing here guarantees that they have the same length.
  if (pointIndex >= segment->m_xVec.size() || pointIndex >= segment->m_yVec.size())
    return KX_FAIL("!\"inSegment index out of bounds!!\"");
  ChartPointValues(values, segment->m_xVec[pointIndex], segment->m_yVec[pointIndex],
                   curve.GetCurveDataSource());
  return true;
}

// Appends one row for each built point, segment after segment. The count returned is the size of
// the whole list, including rows the caller had in it, so GetCurveDataPoints clears the list
// first.
int PolarCurveGroup::GetCurveDataValues(std::vector<std::vector<Value>>& out,
                                        long curveDrawingID) const {
  const ICurveDrawing* curve = GetCurveDrawing(curveDrawingID);
  if (curve == nullptr) return 0;
  for (unsigned s = 0; s < curve->GetNumSegments(); ++s) {
    const CurveSegmentRenderData* segment = nullptr;
    // A segment without render data is skipped and the later ones still contribute, so a row's
    // index need not equal its sample index.
    if (!curve->GetSegmentRenderData(segment, s) || segment == nullptr) continue;
    const std::size_t n = std::min(segment->m_xVec.size(), segment->m_yVec.size());
    for (std::size_t j = 0; j < n; ++j) {
      out.emplace_back();
      ChartPointValues(out.back(), segment->m_xVec[j], segment->m_yVec[j],
                       curve->GetCurveDataSource());
    }
  }
  return static_cast<int>(out.size());
}

// Succeeds only when at least one row was produced; component is set either way.
bool PolarCurveGroup::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                         unsigned& component, long curveDrawingID) const {
  points.clear();
  component = 1;
  return GetCurveDataValues(points, curveDrawingID) > 0;
}

// Reads angle and magnitude straight from the data source instead of from the built points. The
// result does not depend on the rho range and carries no rounding from a trip through chart
// coordinates.
bool PolarCurveGroup::GetSampleValues(std::vector<Value>& values, const ICurveDrawing& curve,
                                      const CurveSampleReader::Place& place) const {
  values.clear();
  const ICurveDataSource* source = curve.GetCurveDataSource();
  if (source == nullptr || !m_curveBuilder) return false;
  const CurveSampleReader reader(*source);
  // The builder's X component is the angle (radians), its Y component the magnitude.
  double radians = 0.0, magnitude = 0.0;
  // Both components must be readable at the place. If either is not, the caller gets false and the
  // list cleared above.
  if (!reader.ComponentAt(radians, m_curveBuilder->GetXSource(), place) ||
      !reader.ComponentAt(magnitude, m_curveBuilder->GetYSource(), place))
    return false;
  // In the range the chart reads its angles: 0 to 360 on a polar chart, else -180 to 180.
  // Converted exactly, so that the Smith read-outs recover the sample's reflection to its last
  // bits: near a pole they divide by its small distance from it.
  double angle = radians / AngleScaleOf(*source) * (180.0 / std::numbers::pi);
  if (m_plotType == kPTPolarPlot) {
    // fmod keeps the sign of its first argument, so a negative angle needs a turn added: 725
    // becomes 5, while -30 stays -30 and then becomes 330.
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0) angle += 360.0;
  } else {
    // The remainder lies between -180 and 180: 270 becomes -90. An odd half turn such as 540 can
    // come out as -180, which is rewritten as 180 so that this direction has one reading, the one
    // ChartToData gives.
    angle = std::remainder(angle, 360.0);
    if (angle == -180.0) angle = 180.0;
  }
  DataPointValues(values, angle, magnitude, GetCurveMagnitudeUnit(source));
  return true;
}

bool PolarCurveGroup::GetCurveValuesAtSweepIndex(std::vector<Value>& values, long sweepIndex,
                                                 long curveDrawingID) const {
  values.clear();
  const ICurveDrawing* curve = GetCurveDrawing(curveDrawingID);
  // A negative index is refused before the cast below, which would turn it into a huge unsigned
  // one.
  if (curve == nullptr || sweepIndex < 0) return false;
  return GetSampleValues(values, *curve,
                         CurveSampleReader::AtSample(static_cast<std::size_t>(sweepIndex)));
}

// Finds where the sweep value lies in the curve's source and reads the values there. Only the
// number of the sweep is used, not its unit.
bool PolarCurveGroup::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                       long curveDrawingID) const {
  values.clear();
  const ICurveDrawing* curve = GetCurveDrawing(curveDrawingID);
  const ICurveDataSource* source = curve != nullptr ? curve->GetCurveDataSource() : nullptr;
  CurveSampleReader::Place place;
  if (source == nullptr || m_pDoc == nullptr ||
      !CurveSampleReader::FindPlace(place, *m_pDoc, source->GetID(), sweep.GetValue()))
    return false;
  // A value that falls on a sample goes by its index, the route Snap uses too, so both give the
  // same row for that sample.
  if (place.IsOnSample())
    return GetCurveValuesAtSweepIndex(values, static_cast<long>(place.m_index), curveDrawingID);
  return GetSampleValues(values, *curve, place);
}

// Names the entries of a DataPointValues row in the same order. A Smith chart has 4 to 6 of them
// depending on the grids shown, the other types 2.
int PolarCurveGroup::GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
  names.clear();
  names.push_back({L"Ang", 1});
  names.push_back({L"Mag", 1});
  if (m_plotType == kPTSmithChartPlot) {
    bool impedance = false, admittance = false;
    GetSmithReadouts(impedance, admittance);
    if (impedance) names.push_back({L"RX", 2});
    if (admittance) names.push_back({L"GB", 2});
    names.push_back({L"Q", 1});
    names.push_back({L"VSWR", 1});
  }
  return static_cast<int>(names.size());
}

// Each coordinate applies to the curve, so the indices simply run from 0 to n - 1. The names are
// fetched only for their count.
int PolarCurveGroup::GetCoordinateIndicesForCurve(std::vector<int>& indices, long) const {
  indices.clear();
  std::vector<CartesianCoordinateName> names;
  const int n = m_plotType == kPTSmithChartPlot ? GetCoordinateNames(names) : 2;
  for (int i = 0; i < n; ++i) indices.push_back(i);
  return n;
}

// Gives one number format per entry of a row. A sub-view other than the group's own gets an empty
// list and 0. The fallback fields are width 3 and precision 2.
int PolarCurveGroup::GetCoordinateFormats(std::vector<AString>& formats, long subViewID) const {
  formats.clear();
  if (subViewID != m_subViewID) return 0;
  int width = 3, precision = 2;
  if (const PolarCircleAxisAttribute* circle = GetCircleAxisAttribute())
    circle->GetDecimalFieldParams(width, precision);
  // The angle format is made before width and precision are reused for the magnitude. Without a
  // rho axis attribute the magnitude keeps the angle's fields.
  const AString angle = DataUtil::MakeFloatFormat(false, width, precision);
  formats.push_back(angle);
  if (const PolarRhoAxisAttribute* rho = GetRhoAxisAttribute())
    rho->GetManualNumberFormatFields(width, precision);
  formats.push_back(DataUtil::MakeFloatFormat(false, width, precision));
  if (m_plotType == kPTSmithChartPlot) {
    bool impedance = false, admittance = false;
    GetSmithReadouts(impedance, admittance);
    // Q and VSWR are always there and each shown grid adds one: with one grid, 2 + 1 = 3 formats
    // follow the first two, 5 in total. They borrow the angle's format.
    const int smith = 2 + (impedance ? 1 : 0) + (admittance ? 1 : 0);
    for (int i = 0; i < smith; ++i) formats.push_back(angle);
  }
  return static_cast<int>(formats.size());
}

// The group's curves live in one sub-view, so this amounts to asking whether the curve belongs to
// the group.
long PolarCurveGroup::GetSubViewIDOfCurve(long curveDrawingID) const {
  return GetCurveDrawing(curveDrawingID) != nullptr ? m_subViewID : id::invalidID;
}

// Returns the first probe record whose curve belongs to the group and is visible in this view, so
// the order of the records decides between overlapping curves. Null means nothing was hit.
std::unique_ptr<IPlotProbeHit> PolarCurveGroup::ProbeForScreen(int x, int y,
                                                               CScreen3DDevice* device,
                                                               IPlotRefreshContext& view) {
  if (m_curveDetails.empty() || view.GetScreenDevice() == nullptr) return nullptr;
  KX_ASSERT(!m_bNeedsCurveRebuild);
  std::unique_ptr<IVelContext> context = CreateSubViewContext(device, view, true);
  if (!context) return nullptr;
  std::list<CurveProbe::Result> records;
  m_pProbe->ProbeScreenPoint(records, device, x, y, CurveProbe::kPickReach);
  for (const CurveProbe::Result& r : records) {
    ICurveDrawing* curve = GetCurveDrawing(r.m_curveID);
    if (curve == nullptr || !view.IsDrawingVisibleInView(curve)) continue;
    // A hit on the line between points names only the curve; a hit on a point also carries its
    // segment and indices.
    if (r.isCurve) return std::make_unique<ProbeCurveHit>(curve);
    return std::make_unique<ProbeVertexHit>(curve, r.indexInSegment, r.segmentTag, r.pointIndex);
  }
  return nullptr;
}

// Finds the vertex nearest to the cursor within the snap box and returns it with its values and
// texts. An empty result means there was nothing to snap to.
CPlotSnappedData PolarCurveGroup::Snap(int x, int y, IPlotRefreshContext& view) {
  CScreen3DDevice* device = view.GetScreenDevice();
  if (m_curveDetails.empty() || device == nullptr) return CPlotSnappedData();
  KX_ASSERT(!m_bNeedsCurveRebuild);
  std::list<CurveProbe::Result> records;
  {
    // The context is confined to this block so that it is gone before the search below, where
    // ChartToScreen creates one of its own for each candidate.
    std::unique_ptr<IVelContext> context = CreateSubViewContext(device, view, true);
    if (!context) return CPlotSnappedData();
    m_pProbe->ProbeScreenPoint(records, device, x, y, kPolarSnapBox);
  }
  // The callback fills in a candidate's curve, values and screen position; returning false drops
  // that record.
  CPlotSnappedData result = NearestVertexSnap::Find(
      records, x, y, false, [&](const CurveProbe::Result& r, NearestVertexSnap::Vertex& vertex) {
        vertex.curve = GetCurveDrawing(r.m_curveID);
        if (vertex.curve == nullptr || !view.IsDrawingVisibleInView(vertex.curve)) return false;
        // The values of the point's sample; the built point's where it has none. A drawing
        // probed by lines it did not build as segments (a contour's level lines) has neither:
        // no marker stands on it.
        const bool sampled = r.pointIndex >= 0 &&
                             GetCurveValuesAtSweepIndex(vertex.values, r.pointIndex, r.m_curveID);
        // The segment tag is tested for a negative value and against the segment count before it
        // is cast to unsigned and used as an index.
        const bool built =
            !sampled && r.segmentTag >= 0 &&
            static_cast<unsigned long>(r.segmentTag) < vertex.curve->GetNumSegments() &&
            GetBuiltPointValues(vertex.values, *vertex.curve, static_cast<unsigned>(r.segmentTag),
                                static_cast<unsigned>(r.indexInSegment));
        if (!sampled && !built) return false;
        // The position is worked out from the values, not taken from the probe record, so the
        // marker stands where its read-out says. A point that cannot be mapped is dropped.
        return GetScreenCoordinateByPlot(vertex.x, vertex.y, vertex.values, r.m_curveID, view);
      });
  const ICurveDataSource* source =
      result.m_pCurveDrawing != nullptr ? result.m_pCurveDrawing->GetCurveDataSource() : nullptr;
  Value sweep;
  // The sweep value is added after the texts the search produced. Without a snapped curve the
  // source is null and the result goes back as it is.
  if (source != nullptr && m_pDoc != nullptr &&
      m_pDoc->GetPrimarySweepValueFromDataIndex(sweep, static_cast<unsigned>(result.m_index3),
                                                source->GetID()))
    result.m_texts.push_back(PlotUtils::ReadoutValueText(sweep, m_pDoc, true));
  return result;
}
