#pragma once
// Small functions on data columns that the data table's mediator, column drawings, primary
// sweep and row filter share: the display unit that suits a column's values, equality of two
// primary-sweep values, values out of SI, whether a column's limits cut into its data, and the
// nearest-value searches of the find dialog.
#include <vector>

#include "kxcore/numeric/AComplex.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class CDataTableCurveDrawing;
class Column;
class IPlotDoc;

namespace DataTableColumnUtil {

// The relative tolerance of every comparison of sweep values.
inline constexpr double kSweepTolerance = 1e-14;

// The nice unit of the column's range (real: its minimum and maximum, complex: its magnitudes)
// for a unit with metric qualifiers; the column's own unit otherwise, and for other kinds.
PLOT_API Units::FullUnitType GetNiceUnitsForColumn(const Column& column);
// The smallest and largest magnitude that is a number; with none, min stays above max.
PLOT_API void GetMagnitudeRange(const std::vector<AComplex<double>>& values, double& min,
                                double& max);
// Whether B[b] and A[a] are the same sweep value: reals within 1e-14 of A's last value's
// magnitude, complex numbers part by part; false for mixed kinds or an index out of range.
PLOT_API bool IsSameSweepValue(std::size_t b, std::size_t a, const Column& columnA,
                               const Column& columnB);
PLOT_API std::vector<double> ConvertValuesFromSI(const std::vector<double>& values,
                                                 Units::FullUnitType unit);
PLOT_API double GetAngleInDegrees(const AComplex<double>& value);
// Whether the column's switched-on limits lie inside its data (or its range is unknown): only
// then do they hide rows.
PLOT_API bool HasLimitInsideData(const CDataTableCurveDrawing& drawing, const IPlotDoc& doc);

// The searches of the find dialog over one range of values. A value equal to the target
// within 1e-14 is found at once; a target strictly between two neighbours finds the nearer of
// them (the first on a tie) and leaves bestDistance alone; otherwise the nearest value is found
// when it is no farther than bestDistance, which then becomes its distance. position is the
// place in the range.
PLOT_API bool FindNearestRealValue(int& position, double& bestDistance,
                                   const std::vector<double>& values, double target);
// Complex values compare by real and imaginary parts (rectangular) or by magnitude and angle in
// degrees; the exact test compares both components, the brackets and distances only the used
// ones, and distances always measure real and imaginary parts.
PLOT_API bool FindNearestComplexValue(int& position, double& bestDistance,
                                      const std::vector<AComplex<double>>& values,
                                      const AComplex<double>& target, bool useFirst, bool useSecond,
                                      bool rectangular);

}  // namespace DataTableColumnUtil
