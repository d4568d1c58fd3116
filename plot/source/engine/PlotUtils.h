#pragma once
// Free functions shared by the plot kinds and the interaction code: key state, the screen
// width, pixel offsets in logical space, the plot's global scale factor, axis value scaling and
// formatting, the checks on axis settings before they are applied, and the comparison of a
// curve's trace texts. Host messages go through PostMessage, which lives with the data model.
#include <list>
#include <set>
#include <vector>

#include "datamodel/PlotMessagePoster.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class CRect;
class ICartesianAxisValueService;
class ICoordinateMapper;
class IDraw3DDevice;
class IPlotDoc;
class IPlotDrawing;
class IPlotOwner;
class LineAxisRenderAttribute;
class Value;

namespace PlotUtils {

// A key counts as held when any bit of the upper byte of its async state is set.
PLOT_API bool IsControlKeyDown();
PLOT_API bool IsKeyDown(int virtualKey);
// The same drawings in both lists, in any order.
PLOT_API bool IsSameDrawingSet(const std::list<const IPlotDrawing*>& a,
                               const std::list<const IPlotDrawing*>& b);

// The screen's width in pixels; 0 (reported) when the screen has no device context.
PLOT_API int GetScreenWidthInPixels();

// A logical coordinate moved by a number of screen pixels on the device.
PLOT_API int OffsetLogicalYByPixels(int pixels, int logicalY, const IDraw3DDevice* device,
                                    const ICoordinateMapper& mapper);
PLOT_API int OffsetLogicalXByPixels(int pixels, int logicalX, const IDraw3DDevice* device,
                                    const ICoordinateMapper& mapper);

// The logical rectangle that the view maps back onto the screen rectangle exactly. Both
// conversions truncate, so a pixel taken to logical units and back can land on the one before
// it; each side takes the nearest logical value that comes back to its own pixel. A box read
// so (to move it) is tracked on its own pixels, and one stored so is drawn where it was let go.
PLOT_API void ScreenToLogicalRectExact(const IDraw3DDevice* device, const ICoordinateMapper& mapper,
                                       CRect& rect);

// Lengths under the plot's global scale factor, which only ever shrinks them. A factor of zero
// is reported and taken as 0.001.
PLOT_API double ScaleByFactor(double x, double factor);
// Mode 0 rounds half up, mode 1 truncates; another mode is reported and truncates.
PLOT_API int ScaleLength(double x, double factor, int mode);
PLOT_API int ScaleLengthForDevice(double x, const IPlotDoc& doc, int mode);

// The visual scale factor of an axis, by which displayed values are divided.
PLOT_API double GetAxisScaleFactor(const IPlotDoc& doc, int axis);
// `in` divided by the axis's scale factor, in `in`'s unit.
PLOT_API void ScaleValue(Value& out, const Value& in, int axis, const IPlotDoc& doc);
// The plot's number format as read-outs use it (precision and scientific flag); the defaults
// without a document or its render attribute.
PLOT_API ReadoutText::Style GetReadoutStyle(const IPlotDoc* doc);
// The read-out text of the value in the plot's number format (ReadoutText), with or without its
// unit.
PLOT_API AString ReadoutValueText(const Value& value, const IPlotDoc* doc, bool withUnit);
// The value's read-out text without units, in its own unit (coordinates, the read-out bar).
PLOT_API void FormatAxisValue(AString& out, const Value& value, const IPlotDoc& doc);
// Replaces `out` with the texts of every value; returns their number.
PLOT_API int FormatAxisValues(std::vector<AString>& out, const std::vector<Value>& values,
                              const IPlotDoc& doc);

// The most ticks a linear axis labels.
inline constexpr int kMaxLabelledTicks = 1000;

// Checks edited settings of an axis of a Cartesian group before they are applied and posts the
// message of the first refused step to the host; false keeps the old settings. A non-finite
// manual end, tick spacing or infinity value is refused like an out-of-order one; so are ends
// and infinity values that single precision (in which the axes draw) cannot hold or span, and a
// manual spacing that gives a linear range more than kMaxLabelledTicks ticks.
PLOT_API bool CheckAxisSettings(const ICartesianAxisValueService& group, int axis,
                                const LineAxisRenderAttribute& attribute, const IPlotDoc& doc);

// The ends a logarithmic axis takes: its whole decades around them stay normal and finite.
inline constexpr double kLowestLogAxisEnd = 1e-307;
inline constexpr double kHighestLogAxisEnd = 1e308;
// The largest SI magnitude whose value in the unit is a finite double too, a little inside the
// double range so that a conversion's rounding either way stays finite: where an axis zoomed
// out past the values a double holds ends.
PLOT_API double LargestSIValueIn(Units::FullUnitType unit);

// Why manual ends of an axis cannot be drawn, as the message that refuses them (45139 both
// ends, 45140 the minimum, 45141 the maximum), or 0 when they can. An end given (not auto) must
// be a finite number that is not subnormal (no computation keeps such a value apart from 0), on
// a logarithmic axis from 1e-307 to 1e308 (its whole decades stay finite and normal); given
// ends must be in order, and single precision (in which the axes draw) must hold them apart.
PLOT_API int AxisRangeProblem(double min, bool autoMin, double max, bool autoMax, bool log);
// Refuses a manual range of the axis with the message AxisRangeProblem named.
PLOT_API void RefuseAxisRange(const IPlotDoc& doc, int axis, int problem);

// Posted when the host sets a manual range on an axis of a plot kind whose axes take none
// (ICartesianAxisGridController::TakesAxisRange); arguments: the axis ("X", "Y1" ...), the
// plot type.
inline constexpr int kAxisRangeNotTaken = 45194;
// Posted when the host gives an axis a unit of a family the axis cannot show (a digital
// plot's X axis shows time only); arguments: the unit, the axis, the family it shows.
inline constexpr int kAxisUnitNotTaken = 45189;
// Refuses the host's manual range on the axis with kAxisRangeNotTaken.
PLOT_API void RefuseHostAxisRange(const IPlotDoc& doc, int axis);

// Whether the two texts the plot owner gives for the curve's trace agree, ignoring case: the
// trace's text for the component and its own. False, reported, when the curve's trace is not
// found; false without an owner. The plot kinds ask it before they thin a curve.
PLOT_API bool CompareTraceTexts(long curveSourceID, int component, const IPlotDoc& doc);

// Whether the two containers hold the same set of ids (duplicates collapse).
template <class A, class B>
bool HaveSameIDs(const A& a, const B& b) {
  const std::set<long> first(a.begin(), a.end());
  std::set<long> second(b.begin(), b.end());
  if (first.size() != second.size()) return false;
  bool missing = false;
  for (long id : first) {
    if (second.erase(id) == 0) missing = true;
  }
  return !missing && second.empty();
}

}  // namespace PlotUtils
