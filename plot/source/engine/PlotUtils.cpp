/*
 * Shared helpers of the plot engine that keep no state of their own: key and screen queries, pixel
 * to logical conversions, length scaling, readout text and the checks on axis settings. Displayed
 * values take their scale factor from the Y-axis overrider reached through the document's
 * display-type manager, and their number style from the document's attribute server.
 * CheckAxisSettings runs its checks in order, stops at the first refusal, and posts its messages
 * to the document's plot owner.
 */
#include "engine/PlotUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/DataUtil.h"
#include "engine/ICartesianYAxisOverrider.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxscene/camera/ViewportMath.h"
#include "mfc/core/CRect.h"
#include "mfc/gdi/GdiFunctions.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICoordinateMapper.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/SettingRanges.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"
#include "win32/WinSystem.h"

namespace {

constexpr int kMaxMinorDivisions = SettingRanges::kMinorTickDivisions.Highest();

// The down state is the top bit of the result; the lowest bit tells of an earlier press and must
// not count. 0x8000 is held, 0x0001 is not.
bool IsHeld(SHORT state) { return (static_cast<unsigned short>(state) & 0xFF00u) != 0; }

}  // namespace

bool PlotUtils::IsControlKeyDown() { return IsHeld(GetAsyncKeyState(VK_CONTROL)); }

bool PlotUtils::IsKeyDown(int virtualKey) { return IsHeld(GetAsyncKeyState(virtualKey)); }

// Order does not matter but repeats do: after sorting, {a, a, b} and {a, b, b} still differ.
// Drawings are compared by address.
bool PlotUtils::IsSameDrawingSet(const std::list<const IPlotDrawing*>& a,
                                 const std::list<const IPlotDrawing*>& b) {
  if (a.size() != b.size()) return false;
  std::vector<const IPlotDrawing*> left(a.begin(), a.end());
  std::vector<const IPlotDrawing*> right(b.begin(), b.end());
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  return left == right;
}

// Returns 0 when no screen context is available, so a caller dividing by the width must test it.
int PlotUtils::GetScreenWidthInPixels() {
  HDC screen = GetDC(GetDesktopWindow());
  if (!KX_ASSERT(screen != nullptr && "hDCScreen != 0")) return 0;
  const int width = GetDeviceCaps(screen, HORZRES);
  ReleaseDC(GetDesktopWindow(), screen);
  return width;
}

// Goes through whole pixels, so the result is the logical position of a pixel and even an offset
// of 0 may not give back logicalY exactly.
int PlotUtils::OffsetLogicalYByPixels(int pixels, int logicalY, const IDraw3DDevice* device,
                                      const ICoordinateMapper& mapper) {
  int y = logicalY;
  mapper.LogicalToScreenY(device, y);
  y += pixels;
  mapper.ScreenToLogicalY(device, y);
  return y;
}

int PlotUtils::OffsetLogicalXByPixels(int pixels, int logicalX, const IDraw3DDevice* device,
                                      const ICoordinateMapper& mapper) {
  int x = logicalX;
  mapper.LogicalToScreenX(device, x);
  x += pixels;
  mapper.ScreenToLogicalX(device, x);
  return x;
}

namespace {

using OneCoordinate = void (ICoordinateMapper::*)(const IDraw3DDevice*, int&) const;

// The logical coordinate nearest the truncated one that maps back onto `pixel`; the truncated
// one where none does.
long ExactLogical(long pixel, OneCoordinate toLogical, OneCoordinate toScreen,
                  const IDraw3DDevice* device, const ICoordinateMapper& mapper) {
  int truncated = static_cast<int>(pixel);
  (mapper.*toLogical)(device, truncated);
  // Takes its argument by value, so the mapper overwrites a copy and the candidate stays intact.
  const auto back = [&](int value) {
    (mapper.*toScreen)(device, value);
    return static_cast<long>(value);
  };
  // A pixel spans fewer logical units than the whole extent.
  int logical = truncated;
  // Where no logical value lands on the pixel, the steps can swing back and forth; the count ends
  // the loop and the truncated value is returned.
  for (long step = 0; step < viewport_math::kLogicalExtent && back(logical) != pixel; ++step)
    logical += back(logical) < pixel ? 1 : -1;
  return back(logical) == pixel ? logical : truncated;
}

}  // namespace

void PlotUtils::ScreenToLogicalRectExact(const IDraw3DDevice* device,
                                         const ICoordinateMapper& mapper, CRect& rect) {
  const auto x = [&](long pixel) {
    return ExactLogical(pixel, &ICoordinateMapper::ScreenToLogicalX,
                        &ICoordinateMapper::LogicalToScreenX, device, mapper);
  };
  const auto y = [&](long pixel) {
    return ExactLogical(pixel, &ICoordinateMapper::ScreenToLogicalY,
                        &ICoordinateMapper::LogicalToScreenY, device, mapper);
  };
  rect = CRect(x(rect.left), y(rect.top), x(rect.right), y(rect.bottom));
}

// Shrinks but never enlarges: 10 with factor 0.5 gives 5, with factor 2 it stays 10. A factor of
// practically zero is reported and replaced by 0.001.
double PlotUtils::ScaleByFactor(double x, double factor) {
  if (std::fabs(factor) < DBL_MIN) {
    KX_FAIL("the plot scale factor is not zero");
    return x * 0.001;
  }
  if (factor > 1.0) return x;
  return x * factor;
}

int PlotUtils::ScaleLength(double x, double factor, int mode) {
  // Replacing the factor here keeps ScaleByFactor from reporting the same zero a second time.
  if (std::fabs(factor) < DBL_MIN) {
    KX_FAIL("the length scale factor is not zero");
    factor = 0.001;
  }
  const double r = ScaleByFactor(x, factor);
  switch (mode) {
    case 0:
      // Slightly more than a half, so that a product falling just short of a tie still rounds up:
      // 2.4999995 becomes 3. The cast truncates towards zero, so this rounding suits lengths that
      // are not negative.
      return static_cast<int>(r + 0.500001);
    case 1:
      return static_cast<int>(r);
    default:
      KX_FAIL("length scaling mode is 0 (round) or 1 (truncate)");
      return static_cast<int>(r);
  }
}

int PlotUtils::ScaleLengthForDevice(double x, const IPlotDoc& doc, int mode) {
  return ScaleLength(x, doc.GetGlobalPlotScaleFactor(), mode);
}

double PlotUtils::GetAxisScaleFactor(const IPlotDoc& doc, int axis) {
  // The Y-axis overrider of the plot's Cartesian group (behind the axis and grid controller the
  // host reaches) scales the displayed values of a Y axis; X, and every axis of a plot without
  // such a group, have the factor 1.
  if (axis == AXIS_X) return 1.0;
  // Asking the manager for an interface changes nothing in it.
  auto* manager = const_cast<IDisplayTypeManager*>(doc.GetDisplayTypeManager());
  auto* controller = manager ? static_cast<ICartesianAxisGridController*>(
                                   manager->GetInterface(typeid(ICartesianAxisGridController*)))
                             : nullptr;
  // A missing manager or controller arrives here as null, and the cast passes null on, so such
  // cases end at factor 1.
  const auto* group = dynamic_cast<const ICartesianCurveGroup*>(controller);
  const ICartesianYAxisOverrider* overrider = group ? group->GetYAxisOverrider() : nullptr;
  if (!overrider) return 1.0;
  const double factor = overrider->GetAxisScaleFactor(axis);
  // A factor that cannot divide leaves the values as they are.
  return std::isfinite(factor) && factor != 0.0 ? factor : 1.0;
}

void PlotUtils::ScaleValue(Value& out, const Value& in, int axis, const IPlotDoc& doc) {
  const double factor = GetAxisScaleFactor(doc, axis);
  // Factor 1 copies the value whole, whatever its kind. Another factor needs a FloatValue; a
  // different kind is asserted and passed on unscaled. A value of 50 with factor 10 becomes 5 in
  // the same units.
  if (factor == 1.0) {
    out = in;
    return;
  }
  if (!KX_ASSERT(dynamic_cast<const FloatValue*>(&in.GetValueBase()))) {
    out = in;
    return;
  }
  out = Value(in.GetValue() / factor, in.GetUnits());
}

// Falls back to the default style when there is no document or no plot render attribute, so
// readouts can be formatted without either.
ReadoutText::Style PlotUtils::GetReadoutStyle(const IPlotDoc* doc) {
  ReadoutText::Style style;
  const PlotRenderAttribute* pPRA = nullptr;
  if (doc == nullptr || !doc->GetDocAttribServer().GetAttrib(&pPRA, id::invalidID) || !pPRA)
    return style;
  style.precision = pPRA->GetPrecision();
  style.scientific = pPRA->GetUseScientificNotation();
  return style;
}

AString PlotUtils::ReadoutValueText(const Value& value, const IPlotDoc* doc, bool withUnit) {
  return ReadoutText::Text(value, GetReadoutStyle(doc), withUnit);
}

void PlotUtils::FormatAxisValue(AString& out, const Value& value, const IPlotDoc& doc) {
  out = ReadoutValueText(value, &doc, false);
}

// Replaces the contents of out; the texts match the values index by index, and the returned count
// is also the size of out.
int PlotUtils::FormatAxisValues(std::vector<AString>& out, const std::vector<Value>& values,
                                const IPlotDoc& doc) {
  out.clear();
  for (const Value& v : values) {
    AString text;
    FormatAxisValue(text, v, doc);
    out.push_back(text);
  }
  return static_cast<int>(values.size());
}

void PlotUtils::RefuseHostAxisRange(const IPlotDoc& doc, int axis) {
  const AString axisName = axis == 0 ? AString(L"X") : AString::Format(L"Y%d", axis);
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  // A document without a manager is reported with plot type -1.
  const long plotType = manager ? manager->GetPlotType() : -1;
  PostMessage(1, kAxisRangeNotTaken, -1, {axisName, AString::Format(L"%ld", plotType)},
              doc.GetPlotOwner());
}

double PlotUtils::LargestSIValueIn(Units::FullUnitType unit) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // A few units in the last place below the end: a prefix's factor rounds.
  constexpr double kRoundingRoom = 1 - 1e-12;
  // The minimum covers units whose conversion would overflow: a prefix of 1000 turns the largest
  // double into infinity and the limit stays at that double, while a prefix of 0.001 lowers the
  // limit a thousandfold.
  return std::min(kLargest, std::fabs(Units::ConvertToSI(kLargest, unit))) * kRoundingRoom;
}

// Returns 0 for a usable range, otherwise the message id: 45140 blames the minimum, 45141 the
// maximum, 45139 both. Automatic ends skip the first check, but their values still take part in
// the comparison, so they must hold meaningful numbers.
int PlotUtils::AxisRangeProblem(double min, bool autoMin, double max, bool autoMax, bool log) {
  auto usable = [log](double v) {
    return std::isfinite(v) && std::fpclassify(v) != FP_SUBNORMAL &&
           (!log || (v >= kLowestLogAxisEnd && v <= kHighestLogAxisEnd));
  };
  const bool badMin = !autoMin && !usable(min), badMax = !autoMax && !usable(max);
  if (badMin || badMax) return badMin && badMax ? 45139 : (badMin ? 45140 : 45141);
  if (autoMin && autoMax) return 0;
  // Every comparison with NaN is false, so the ends are checked for being finite first.
  const auto lo = static_cast<float>(min), hi = static_cast<float>(max);
  // The range must survive single precision: 1 and 1.000000001 differ as doubles but become the
  // same float, and -3e38 to 3e38 has a width that overflows it.
  const bool badRange = max <= min || !std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi) ||
                        !std::isfinite(hi - lo);
  // The blame goes to the end the user typed: minimum 5 against an automatic maximum of 3 gives
  // 45140, while 5 and 3 both typed give 45139.
  if (badRange) return autoMin ? 45141 : (autoMax ? 45140 : 45139);
  return 0;
}

void PlotUtils::RefuseAxisRange(const IPlotDoc& doc, int axis, int problem) {
  const AString axisName = axis == 0 ? AString(L"X") : AString::Format(L"Y%d", axis);
  PostMessage(1, problem, -1, {axisName}, doc.GetPlotOwner());
}

// False means that the settings are refused and a message was posted, except for missing axis
// details, which just assert. True may still come with posted messages about the infinity value or
// the logarithmic data.
bool PlotUtils::CheckAxisSettings(const ICartesianAxisValueService& group, int axis,
                                  const LineAxisRenderAttribute& attribute, const IPlotDoc& doc) {
  const CartesianAxisDetails* pAxisDet = group.GetAxisDetails(static_cast<CartesianAxisType>(axis));
  if (!KX_ASSERT(pAxisDet)) return false;
  const IPlotOwner* owner = doc.GetPlotOwner();
  // Each message ends with the axis it is about.
  const AString axisName = axis == 0 ? AString(L"X") : AString::Format(L"Y%d", axis);
  auto post = [&](int severity, int id, std::vector<AString> args) {
    // The arguments come by value so that the axis name can be appended; a message with its own
    // arguments gets them first.
    args.push_back(axisName);
    PostMessage(severity, id, -1, args, owner);
  };
  // Returns false so that a failed check can post and leave in one statement.
  auto refuse = [&](int id, std::vector<AString> args = {}) {
    post(1, id, std::move(args));
    return false;
  };

  const int divisions = attribute.GetNumMinorDivisions();
  if (divisions <= 0) return refuse(45135);
  if (divisions > kMaxMinorDivisions) {
    return refuse(45142, {AString::Format(L"%d", kMaxMinorDivisions)});
  }

  double min = 0, max = 0;
  bool autoMin = true, autoMax = true;
  attribute.GetManualDataRange(min, autoMin, max, autoMax);
  if (const int problem =
          AxisRangeProblem(min, autoMin, max, autoMax, attribute.GetAxisScale() == AXIS_LOGARTHMIC))
    return refuse(problem);

  double spacing = 0;
  attribute.GetManualTickSpacing(spacing);
  if (!attribute.GetAutoTickSpacingMode() && !(std::isfinite(spacing) && spacing > 0)) {
    return refuse(45136);
  }
  // The nice range may reach a tick further at each end than the range given.
  if (!attribute.GetAutoTickSpacingMode() && attribute.GetAxisScale() == AXIS_LINEAR &&
      std::isfinite(max - min) && !(std::fabs(max - min) / spacing + 3 < kMaxLabelledTicks)) {
    return refuse(45136);
  }

  if (attribute.GetInfinityMappingMode()) {
    const double mapValue = attribute.GetInfinityMapValue();
    // Quoted in the unit it is typed in, as its row shows it: the conversion to SI may add
    // digits the user never typed.
    Units::FullUnitType unit = Units::knone;
    attribute.GetManualUnits(unit);
    const AString mapText = MessageNumber(Units::ConvertFromSIAsShown(mapValue, unit));
    // Infinities are drawn at the value, so it must be an end single precision holds.
    if (!(std::isfinite(mapValue) && mapValue >= 0 && std::isfinite(static_cast<float>(mapValue))))
      return refuse(45137, {mapText});
    // A value below the data's maximum would draw infinities among ordinary points; that is posted
    // with severity 0 and accepted.
    if (mapValue < pAxisDet->m_dataMaxUN) post(0, 45138, {mapText});
  }

  // Judges the data's extremes rather than the typed range. The message does not refuse the
  // settings.
  if (attribute.GetAxisScale() == AXIS_LOGARTHMIC &&
      !AxisDisplayPolicy::WillEndValuesResultInPopulatedLogCurve(pAxisDet->m_dataMinUN,
                                                                 pAxisDet->m_dataMaxUN)) {
    post(1, 45131, {});
  }
  return true;
}

// True when the interpolation sweep name of the curve's trace for this component equals the
// trace's primary sweep name, ignoring case. Without a plot owner there are no names to compare
// and the answer is false.
bool PlotUtils::CompareTraceTexts(long curveSourceID, int component, const IPlotDoc& doc) {
  long traceID = 0;
  long curveID = 0;
  if (!doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curveSourceID))
    return KX_FAIL("A curve source of the plot belongs to a trace");
  const IPlotOwner* owner = doc.GetPlotOwner();
  if (!owner) return false;
  return owner->GetInterpolationSweepName(traceID, component)
             .CompareNoCase(owner->GetPrimarySweepName(traceID)) == 0;
}
