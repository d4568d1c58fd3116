#pragma once
// What an axis shows for a range of values: a display unit, nice end values on multiples of a
// nice step, the number of divisions and the tick spacing, the label format, logarithmic
// decade ends and the choice between a linear and a logarithmic scale. Only static functions,
// exported so that the host's other modules use the same rules. Non-finite ends are refused
// (reported, the answer left as it stands); a zero or tiny range is opened before the search.
#include <cstdint>
#include <vector>

#include "kxcore/records/EnumSet_T.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisType.h"
#include "plot/ECartesianAxisScale.h"
#include "plot/ENumberFormat.h"
#include "plot/PlotApi.h"

class IPlotRefreshContext;

class PLOT_API AxisDisplayPolicy {
 public:
  // The linear nice values of an axis; the ends and the spacing are SI values.
  struct NiceValues {
    Units::FullUnitType unit;
    double min;
    double max;
    double tickSpacing;
  };

  // What GetLinearNiceAxisValues2 keeps as given.
  enum EFlags : std::uint32_t {
    MANUAL_UNITS = 1,
    MANUAL_TICK_SPACING = 2,
    MANUAL_MIN = 4,
    MANUAL_MAX = 8,
  };
  using Flags = base::EnumSet_T<EFlags>;

  static constexpr int kDefaultFieldWidth = 4;
  static constexpr int kDefaultFieldPrecision = 2;

  AxisDisplayPolicy& operator=(const AxisDisplayPolicy&) = default;

  // The nice unit, ends and tick spacing of [minSI, maxSI], keeping what the flags mark as
  // manual. A manual end keeps its value; the spacing still comes from the nice fit of the
  // given range. The spacing is positive for finite input.
  static void GetLinearNiceAxisValues2(NiceValues& out, Units::FullUnitType unit, double minSI,
                                       double maxSI, double tickSI, const Flags& flags);

  // Widens min and max to nice multiples and answers the number of major divisions. Without
  // maxDivisions the fewest divisions below 10 that do not widen the range beyond the best so
  // far; with it, at most that many (one more when not strict).
  // `step`, when given, receives the spacing of the divisions: (max - min) / count, or, for ends
  // whose span overflows (data near both ends of the double range), the nice step whose
  // multiples the ends are rounded to where that stays finite (the ends are kept otherwise).
  static int Ver6RecomputeAxisLimits(double& min, double& max, int* maxDivisions, bool strict,
                                     double* step = nullptr);

  // The SI tick spacing of the part of an axis a view shows, with labels at least
  // minTickSpacingPixels apart (half an inch of the screen when that is not a positive number).
  // Always answers a spacing, also when no tick falls in view (reported; a range narrower than
  // the nice values tell apart is judged as the search opens it).
  static double GetNiceTickSpacingForViewProjection(CartesianAxisType axis, double minSI,
                                                    double maxSI, Units::FullUnitType unit,
                                                    const IPlotRefreshContext& context,
                                                    int logicalLength, double minTickSpacingPixels,
                                                    bool strict);

  // Label format, field width and precision that show every value distinctly. An automatic
  // format becomes decimal or scientific, whichever is narrower.
  static void CalculateNiceFormatAndFieldParams(ENumberFormat& format, int& width, int& precision,
                                                const std::vector<double>& values);
  // The same for count ticks spread linearly or logarithmically from min to max.
  static void CalculateNiceFormatAndFieldParams(ENumberFormat& format, int& width, int& precision,
                                                double min, double max, int count, bool linear);

  // The display unit for a range: the unit of the family in which the larger end reads best.
  static Units::FullUnitType GetNiceUnits(double minSI, double maxSI, Units::FullUnitType unit);

  // Older one-call form: the nice unit, the ends converted to it, then GetNiceAxisEndValues.
  static void GetAxisDisplayProps(CartesianAxisType axis, double minSI, double maxSI,
                                  Units::FullUnitType unit, double& min, double& max,
                                  Units::FullUnitType& niceUnit, int& numMajorTicks,
                                  int& numMinorTicks);
  // Older end-value method (values in the display unit); leaves at least two major ticks.
  static void GetNiceAxisEndValues(CartesianAxisType axis, double& min, double& max,
                                   int& numMajorTicks, int& numMinorTicks);

  // Linear or logarithmic, from how 50 to 20,000,000 positive values spread; linear otherwise.
  static void FindNiceAxisScale(ECartesianAxisScale& scale, const std::vector<double>& values);

  // Both finite, min <= max and max > 0.
  static bool WillEndValuesResultInPopulatedLogCurve(double min, double max);
  // Logarithmic ends rounded out to whole decades (at least one). False, with 0.1 and 1, when
  // the ends would show no logarithmic curve.
  static bool AdjustLogAxisEndValues2(double& minVal, bool adjustMin, double& maxVal,
                                      bool adjustMax);

 private:
  // Ver6RecomputeAxisLimits for ends whose span is finite.
  static int RecomputeAxisLimits(double& min, double& max, int* maxDivisions, bool strict);
  // Opens a zero or tiny range before nice values are computed.
  static void AdjustRangeForNiceAxisEndValues(double& min, double& max);
};
