// Coordinates and read-out of a Cartesian curve group: visibility in a view, screen
// conversions, the coordinate bar's values, names and formats, axis value texts and ticks.
#include <cfloat>
#include <cmath>
#include <list>

#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "engine/TickSequenceHelper.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Units.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"

namespace {

// Both ends count. GetTickLabels and GetTickLabelFormat ask this before they look up a source, so
// another value ends in their plain false instead of in a lookup.
bool IsAxisIndex(int axis) { return axis >= AXIS_X && axis <= AXIS_Y4; }

}  // namespace

// The group counts as visible when its grid's drawing is: the axes and curves are not asked.
// Whatever keeps that from being settled (no grid source, no document, no display type manager, no
// drawing) is answered with hidden, and the conversions and read-outs that ask here first then
// return false.
bool CartesianCurveGroup::IsHiddenInView(const IPlotRefreshContext& view) const {
  if (!m_pGridDS || m_pDoc == nullptr) return true;
  std::list<const IPlotDrawing*> drList;
  if (const IDisplayTypeManager* manager = m_pDoc->GetDisplayTypeManager())
    manager->GetDrawings(m_pGridDS->GetID(), drList);
  KX_ASSERT(drList.size() <= 1 && "drList.size() <= 1");
  // Also the case when the document has no display type manager, since the list then was never
  // filled. It must come before front(), which is undefined on an empty list.
  if (drList.empty()) return true;
  return !view.IsDrawingVisibleInView(drList.front());
}

// The coordinates are pixels of the given device. Visibility is settled first, so no transform is
// set up for a hidden group; a transform that could not initialise counts as a miss.
bool CartesianCurveGroup::IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                                         const IDraw3DDevice* device) const {
  if (IsHiddenInView(view)) return false;
  const CartesianScreenDataTransform transform(*this, device, view);
  if (!transform.IsInitialized()) return false;
  return transform.IsPointInGroupRect(POINT{x, y});
}

// Hit-tests on the view's screen device. A miss, a hidden group and a failed transform all come
// back as id::invalidID, so the caller cannot tell them apart.
long CartesianCurveGroup::GetSubViewIDAtScreen(int x, int y,
                                               const IPlotRefreshContext& view) const {
  return IsPointInGroup(x, y, view, view.GetScreenDevice()) ? m_subViewID : id::invalidID;
}

// There is no return value to report a failure: without a layout for the sub view, rect keeps what
// the caller put in it. Initialise it before the call.
void CartesianCurveGroup::GetGroupLayoutRect(CRect& rect, const IPlotRefreshContext& view) const {
  const PlotAttributeServer* server = view.GetViewAttrServer();
  const BasicLayoutAttribute* layout = nullptr;
  if (server == nullptr || !server->GetAttrib(&layout, m_subViewID) || layout == nullptr) {
    KX_ASSERT(!"No layout information for group yet!");
    return;
  }
  rect = CRect(layout->GetLayoutRect());
}

// Sets up a transform for one conversion and leaves the steps to DeviceToSI. The axis aggregates
// must be valid beforehand, and si is written only when true is returned.
bool CartesianCurveGroup::ScreenToSI(int pixel, CartesianAxisType axis, const IDraw3DDevice* device,
                                     const IPlotRefreshContext& view, double& si) const {
  if (IsHiddenInView(view)) return false;
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  const CartesianScreenDataTransform transform(*this, device, view);
  return DeviceToSI(pixel, axis, transform, si);
}

bool CartesianCurveGroup::SIToScreen(double si, CartesianAxisType axis, const IDraw3DDevice* device,
                                     const IPlotRefreshContext& view, double& pixel) const {
  if (IsHiddenInView(view)) return false;
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  const CartesianScreenDataTransform transform(*this, device, view);
  return SIToDevice(si, axis, transform, pixel);
}

// Goes from pixel to fraction of the view, then to fraction of the axis, then to SI value. Zoom
// enters in the middle step, the axis's own range in the last. Each step is checked before the
// next uses its result, and the value is held in a local so that si stays untouched on failure.
bool CartesianCurveGroup::DeviceToSI(int pixel, CartesianAxisType axis,
                                     const CartesianScreenDataTransform& transform,
                                     double& si) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  if (!transform.IsInitialized()) return false;
  const bool vertical = axis != AXIS_X;
  // A pixel outside the group is refused. SIToDevice has no counterpart to this test, so a pixel
  // it returns for a value beyond the view need not convert back.
  if (!transform.IsInGroupRange(pixel, vertical)) return false;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  const double f = transform.DeviceToViewNormalized(pixel, vertical, err, 0);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR) return false;
  const double n = transform.ViewNormalizedToNormalized(f, vertical, err);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR) return false;
  const double v = transform.NormalizedToSI(n, axis, err);
  // NaN is tested apart from the error code, so that a result that is no number fails the call
  // even when no error was reported.
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR || std::isnan(v)) return false;
  si = v;
  return true;
}

// Runs the steps of DeviceToSI backwards: SI value, fraction of the axis, fraction of the view,
// pixel. It also refuses a transform that has no room. The pixel stays a double, so rounding is
// left to the caller.
bool CartesianCurveGroup::SIToDevice(double si, CartesianAxisType axis,
                                     const CartesianScreenDataTransform& transform,
                                     double& pixel) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  if (!transform.IsInitialized() || transform.HasNoRoom()) return false;
  const bool vertical = axis != AXIS_X;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  const double n = transform.SIToNormalized(si, axis, err);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR || std::isnan(n)) return false;
  const double f = transform.NormalizedToViewNormalized(n, vertical, err);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR) return false;
  const double p = transform.ViewNormalizedToDevice(f, vertical, err, 0);
  // Infinity is refused as well as NaN: GetScreenCoordinateByPlot casts the pixel to int, which
  // C++ leaves undefined for either.
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR || !std::isfinite(p)) return false;
  pixel = p;
  return true;
}

// Puts the X value first, then one value for each Y axis that the transform marks valid, in axis
// order. Axes without a value leave no gap: with Y1 and Y3 valid, out holds X, Y1, Y3 at 0, 1, 2,
// so a position is not an axis number. out is emptied even when false is returned.
bool CartesianCurveGroup::ReadOut(std::vector<Value>& out, int x, int y,
                                  const IPlotRefreshContext& view, bool allowOutside) const {
  out.clear();
  if (IsHiddenInView(view)) return false;
  KX_ASSERT(m_validity.IsValid() && "m_validity.IsValid()");
  const CartesianScreenDataTransform transform(*this, view.GetScreenDevice(), view);
  if (!transform.IsInitialized()) return false;
  // allowOutside lifts just this rectangle test; a point outside can still fail in the conversions
  // below.
  if (!allowOutside && !transform.IsPointInGroupRect(POINT{x, y})) return false;
  // px and py are converted in place: first pixels, then fractions of the view, then fractions of
  // the axes.
  double px = x, py = y;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  if (!transform.DevicePointToViewNormalized(px, py, err, 0)) return false;
  if (!transform.ViewNormalizedPointToNormalized(px, py, err)) return false;
  double sx = 0, sy[4] = {};
  bool valid[4] = {};
  // One height gives up to four Y values, as each Y axis has its own range. Halfway up, a linear
  // Y1 from 0 to 10 reads 5 while a linear Y2 from 0 to 200 reads 100.
  transform.NormalizedToSIAllAxes(sx, sy, valid, px, py, err);
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR) return false;
  const CartesianAxisDetails* pAxisDet = m_data.GetAxisDetails(AXIS_X);
  if (!KX_ASSERT(pAxisDet)) return false;
  // The number stays in SI, and the axis's display unit travels with it for the text to be written
  // later, the same pairing as in FormatAxisValue.
  out.emplace_back(sx, pAxisDet->m_niceFut);
  for (int i = 0; i < 4; ++i) {
    // sy and valid start at Y1, so entry i belongs to axis i + 1.
    if (!valid[i]) continue;
    const CartesianAxisDetails* pYDet =
        m_data.GetAxisDetails(static_cast<CartesianAxisType>(i + 1));
    if (!KX_ASSERT(pYDet)) continue;
    out.emplace_back(sy[i], pYDet->m_niceFut);
  }
  return true;
}

bool CartesianCurveGroup::GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                                    const IPlotRefreshContext& view) const {
  return ReadOut(out, x, y, view, false);
}

// Texts are appended: out is not emptied here, unlike in ReadOut, and stays as passed in when the
// read-out fails.
bool CartesianCurveGroup::GetPlotCoordinateText(std::vector<AString>& out, int x, int y,
                                                const IPlotRefreshContext& view,
                                                bool allowOutside) const {
  std::vector<Value> values;
  if (!ReadOut(values, x, y, view, allowOutside)) return false;
  // In the plot's number format, as the axes write their labels. The parts of a complex value
  // (a constellation's symbol) name their unit, as its marker's row does: the read-out's panes
  // name the axes alone.
  const bool named = ShowsComplexParts();
  for (const Value& v : values) out.push_back(PlotUtils::ReadoutValueText(v, m_pDoc, named));
  return true;
}

// Takes exactly one X and one Y value in SI. The drawing decides which Y axis the second value is
// measured on, so the same value can land at different heights for two curves. Rely on the return
// value alone: x and y are left alone by the first two refusals but zeroed by a failed conversion.
bool CartesianCurveGroup::GetScreenCoordinateByPlot(int& x, int& y,
                                                    const std::vector<Value>& values,
                                                    long drawingID,
                                                    const IPlotRefreshContext& view) const {
  if (IsHiddenInView(view)) return false;
  KX_ASSERT(m_validity.IsValid() && "m_validity.IsValid()");
  if (values.size() != 2) return false;
  x = 0;
  y = 0;
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  // An ID that is no curve of this group is read on Y1 instead of being refused.
  const CartesianAxisType yAxis = curve != nullptr ? m_data.GetCurveYAxis(*curve) : AXIS_Y1;
  const CartesianScreenDataTransform transform(*this, view.GetScreenDevice(), view);
  double px = 0, py = 0;
  // A failed conversion has no pixel: snapping and markers must not use (0, 0).
  if (!SIToDevice(values[0].GetValue(), AXIS_X, transform, px)) return false;
  if (!SIToDevice(values[1].GetValue(), yAxis, transform, py)) return false;
  // The cast cuts towards zero: 99.9 becomes pixel 99.
  x = static_cast<int>(px);
  y = static_cast<int>(py);
  return true;
}

// Names carry the axis's own number, not its place in the list: curves shown on Y1 and Y3 give X,
// Y1, Y3. A group that shows no curve still gets Y1, so there are at least two names.
int CartesianCurveGroup::GetCoordinateNames(std::vector<AString>& out) const {
  out.clear();
  out.emplace_back(L"X");
  bool any = false;
  for (int i = AXIS_Y1; i <= AXIS_Y4; ++i) {
    if (m_data.GetNumCurvesShown(static_cast<CartesianAxisType>(i)) == 0) continue;
    out.push_back(AString::Format(L"Y%d", i));
    any = true;
  }
  if (!any) out.emplace_back(L"Y1");
  return static_cast<int>(out.size());
}

// Gives positions in the list of GetCoordinateNames: 0 for X, then the place of the curve's Y axis
// among the axes that show curves. With curves shown on Y1 and Y3, a curve on Y3 gets 2, because
// Y2 is skipped without counting. For an unknown curve the X entry stands alone, so check the
// returned size before reading a second one.
int CartesianCurveGroup::GetCoordinateIndicesForCurve(std::vector<int>& out, long drawingID) const {
  out.clear();
  out.push_back(0);
  const ICurveDrawing* curve = m_data.GetCurve(drawingID);
  if (curve == nullptr) {
    KX_FAIL("The curve is a member of the group");
    return static_cast<int>(out.size());
  }
  // The axis the curve is placed on, not its measured aggregate: a curve added or given new
  // data since the group last measured its curves has none yet, and a marker table of a plot
  // sharing its report is rebuilt before this plot is brought up to date.
  const CartesianAxisType yAxis = m_data.GetCurveYAxis(*curve);
  KX_ASSERT(yAxis != AXIS_X && "A curve stands on a Y axis");
  int number = 0, index = 0;
  for (int i = AXIS_Y1; i <= AXIS_Y4; ++i) {
    if (m_data.GetNumCurvesShown(static_cast<CartesianAxisType>(i)) == 0) continue;
    ++number;
    if (i == yAxis) index = number;
  }
  out.push_back(index);
  return static_cast<int>(out.size());
}

// Gives one format for each axis that ShouldDisplay accepts, in the order X, Y1 to Y4. In a group
// without curves these are X and the primary Y axis. Another sub view's ID is no error: the list
// comes back empty and the count is 0.
int CartesianCurveGroup::GetCoordinateFormats(std::vector<AString>& out, long subViewID) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  out.clear();
  if (subViewID != m_subViewID) return 0;
  const bool groupHasCurves = m_data.GetNumCurves() > 0;
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    const auto type = static_cast<CartesianAxisType>(axis);
    const bool axisHasCurves = axis == AXIS_X || m_data.GetNumCurvesShown(type) > 0;
    if (!ShouldDisplay(axis, axisHasCurves, groupHasCurves)) continue;
    const CartesianLineAxisDataSource* source = GetAxisSource(type);
    if (!KX_ASSERT(source)) continue;
    ENumberFormat format{};
    int width = 0, precision = 0;
    // No view is known here, so the format is asked for without a view's attributes;
    // GetTickLabelFormat passes them, and the two can therefore differ.
    source->GetNumberFormat(format, width, precision, nullptr);
    out.push_back(DataUtil::MakeFloatFormat(static_cast<int>(format) == 2, width, precision));
  }
  return static_cast<int>(out.size());
}

void CartesianCurveGroup::FormatAxisValue(AString& out, CartesianAxisType axis, double si,
                                          bool withUnits) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  out.clear();
  if (GetAxisSource(axis) == nullptr) {
    KX_FAIL("Only an axis with a source formats values");
    return;
  }
  const CartesianAxisDetails* det = m_data.GetAxisDetails(axis);
  // An axis with a source but no details yet still gets its value written, with Units::knone in
  // place of a unit.
  const Units::FullUnitType unit = det != nullptr ? det->m_niceFut : Units::knone;
  // A value written with its unit takes the prefix that suits the value itself: the axis unit
  // suits the axis's largest value, and its few decimals lose a small one (0.0048MHz).
  out = PlotUtils::ReadoutValueText(Value(si, unit), m_pDoc, withUnits);
}

// Gives the major ticks alone, as ReadTicks finds them for this view. Their positions arrive as
// fractions of the axis and are turned into SI here, while the label texts are passed on as they
// are. Both lists are emptied even when false is returned.
bool CartesianCurveGroup::GetTickLabels(CartesianAxisType axis, const IPlotRefreshContext& view,
                                        std::vector<double>& valuesSI,
                                        std::vector<AString>& labels) const {
  valuesSI.clear();
  labels.clear();
  const CartesianLineAxisDataSource* source = IsAxisIndex(axis) ? GetAxisSource(axis) : nullptr;
  if (source == nullptr) return false;
  CartesianAxisDrawUtil::AxisTicks ticks;
  CartesianAxisDrawUtil::ReadTicks(*source, *this, view, ticks);
  for (double n : ticks.majors) valuesSI.push_back(NormalizedToSI(axis, n));
  labels = ticks.labels;
  return true;
}

bool CartesianCurveGroup::GetTickLabelFormat(CartesianAxisType axis,
                                             const IPlotRefreshContext& view,
                                             TickLabelFormat& out) const {
  const CartesianLineAxisDataSource* source = IsAxisIndex(axis) ? GetAxisSource(axis) : nullptr;
  if (source == nullptr) return false;
  // As the labels are drawn (CartesianAxisDrawUtil::ReadTicks).
  source->GetNumberFormat(out.format, out.width, out.precision, view.GetViewAttrServer());
  out.decades = source->IsLogarithmic();
  out.decadeUnits = source->HasDecadeUnits();
  return true;
}

// Positions are fractions of the axis, not values; GetTickLabels shows how such fractions are
// turned into SI. True with two empty lists is a valid answer, for a window that holds none of the
// axis's values. False means that no usable ticks could be worked out.
bool CartesianCurveGroup::GetTickValues(CartesianAxisType axis, const IPlotRefreshContext& view,
                                        std::vector<double>& minors,
                                        std::vector<double>& majors) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid() && "m_validity.AreAxisAggregatesValid()");
  // The window is in fractions of the axis, with 0 to 1 as its whole range; a zoomed view has
  // other ends.
  double w0 = 0.0, w1 = 1.0;
  const bool holdsValues = CartesianCurveGroupUtil::GetAxisViewWindow(*this, axis, view, w0, w1);
  minors.clear();
  majors.clear();
  if (!IsAxisIndex(axis)) return KX_FAIL("Ticks are given for axes X to Y4");
  const CartesianAxisDetails* det = m_data.GetAxisDetails(axis);
  if (det == nullptr) return KX_FAIL("The axis has details");
  const LineAxisRenderAttribute* attr = GetAxisAttribute(axis);
  if (attr == nullptr) return KX_FAIL("!\"Internal error\"");
  KX_ASSERT(GetAxisSource(axis) != nullptr && "pDs != 0");
  // A window past every value the axis holds shows no tick.
  if (!holdsValues) return true;

  if (attr->GetAxisScale() == AXIS_LINEAR) {
    double spacingSI = 0;
    int divisions = 1;
    if (m_pDoc != nullptr)
      CartesianCurveGroupUtil::GetTickSpacingForView(spacingSI, divisions, *m_pDoc, axis, *this,
                                                     view);
    // The spacing comes in SI, but the ends of the axis are held in its data unit, so it is
    // converted before the two are compared. On an axis from 0 to 10 MHz, a spacing of 1000000 Hz
    // becomes 1 and the step 0.1 of the span.
    const double spacingUN = Units::ConvertFromSI(spacingSI, det->m_dataFut);
    double step = DataUtil::FractionOfSpan(spacingUN, det->m_dataMinUN, det->m_dataMaxUN);
    // Written as a negation so that NaN is caught too, which step <= 0 would let through. Without
    // a document the spacing stays 0 and the call ends here.
    if (!(step > 0) || !std::isfinite(step)) return false;
    // Major ticks sit on whole multiples of the spacing, also where the axis starts between
    // two of them (a range the host set, a zoomed view's finer spacing).
    const double firstUN = CartesianCurveGroupUtil::FirstTickAtOrAbove(det->m_dataMinUN, spacingUN);
    // An axis from 3 to 23 with spacing 5 has its first tick at 5, so the origin is (5 - 3) / 20 =
    // 0.1 and the step 0.25. The majors then fall on 0.1, 0.35, 0.6 and 0.85, which are 5, 10, 15
    // and 20.
    const double origin = SIToNormalized(axis, Units::ConvertToSI(firstUN, det->m_dataFut));
    // Positions count both ends of a major interval: 5 divisions have 6.
    const int positions = divisions + 1;
    if (!TickSequenceHelper::GenerateLinearTicks(origin, step, positions, minors, majors, w0, w1))
      return false;
    // The ends come in pairs, of which the first is used for X and the second for all Y axes; the
    // third is not read here.
    float r[6] = {0, 1, 0, 1, 0, 1};
    const IPlotSubViewRenderController* controller = GetSubViewRenderController(view);
    if (controller != nullptr &&
        controller->GetReferenceWindow(r[0], r[1], r[2], r[3], r[4], r[5])) {
      const double r0 = axis == AXIS_X ? r[0] : r[2];
      const double r1 = axis == AXIS_X ? r[1] : r[3];
      std::vector<double> refMinors, refMajors;
      TickSequenceHelper::GenerateLinearTicks(origin, step, positions, refMinors, refMajors, r0,
                                              r1);
      // Zoomed out past the reference window: keep the majors as dense as there.
      while (majors.size() > refMajors.size() + 2) {
        // Doubling roughly halves the majors. With a step of 0.1, a window from 0 to 4 has 41 and
        // a reference from 0 to 1 has 11, so the limit is 13 and the count goes 41, 21, 11. The
        // origin stays, so the remaining ticks are still whole multiples of the first spacing.
        step *= 2;
        minors.clear();
        majors.clear();
        if (!TickSequenceHelper::GenerateLinearTicks(origin, step, positions, minors, majors, w0,
                                                     w1))
          return false;
      }
    }
    return true;
  }

  // A logarithmic axis takes its ticks from the values at the window's ends, not from a spacing.
  // The ends are adjusted before the logarithm is taken, and ends that cannot be adjusted give no
  // ticks.
  double lo = NormalizedToAxis(axis, w0);
  double hi = NormalizedToAxis(axis, w1);
  if (!AxisDisplayPolicy::AdjustLogAxisEndValues2(lo, true, hi, true)) return false;
  // Adding 0.5 before the cast rounds to the nearest whole number, so a small error in log10 loses
  // no decade: 1 to 1000 gives 3.5 and thus 3, and 2.9999999 also ends as 3 rather than 2.
  const int decades = static_cast<int>(std::log10(hi) + 0.5 - std::log10(lo));
  // The adjusted ends go back to fractions of the axis, the scale that w0 and w1 are in.
  return TickSequenceHelper::GenerateLogTicks(
      AxisToNormalized(axis, lo), AxisToNormalized(axis, hi), decades, minors, majors, w0, w1);
}
