#pragma once
// Positions of the major and minor ticks of an axis (linear from an origin and a step, or
// logarithmic decade by decade) and the label texts of tick values. Stateless. Invalid
// arguments, and ranges that would ask for more than kMaxTicks positions, are reported and
// answered with false, the output vectors untouched.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

namespace TickSequenceHelper {

// The most positions (majors and minors together) one generation may produce.
inline constexpr double kMaxTicks = 1e6;

// The largest k with k * delta <= value; delta must be positive. A quotient beyond int is
// reported and clamped to int's range.
PLOT_API int FloorIndex(double value, double delta);
// Appends the value unless the vector's last element is nearly equal to it.
PLOT_API void AppendUnique(std::vector<double>& values, double value);

// Majors at origin + k * step inside [min, max] (with a slack of 1e-6) and, between two
// majors, positionsPerInterval - 2 evenly spaced minors. The first minor past the upper
// bound ends the generation.
PLOT_API bool GenerateLinearTicks(double origin, double step, int positionsPerInterval,
                                  std::vector<double>& minorTicks, std::vector<double>& majorTicks,
                                  double min, double max);
// Decade ends as majors (each once) and the positions of 2 .. 9 inside each decade as
// minors, in the axis's scaled coordinate: `decades` decades of equal width from logStart to
// logEnd, continued past logEnd up to max. A decade count below 1 is reported and taken as 1.
PLOT_API bool GenerateLogTicks(double logStart, double logEnd, int decades,
                               std::vector<double>& minorTicks, std::vector<double>& majorTicks,
                               double min, double max);

// One label per value in the given unit, through the core library's default number format
// ("%<width>.<precision>f", or "E" when scientific), default unit and units flag; the three
// process-wide defaults are put back afterwards.
PLOT_API void FormatTickLabels(std::vector<AString>& labels, const std::vector<double>& values,
                               Units::FullUnitType units, bool writeUnits, bool scientific,
                               int fieldWidth, int fieldPrecision);

}  // namespace TickSequenceHelper
