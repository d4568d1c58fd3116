#pragma once
// Stateless numeric helpers that the engine and the plot kinds share: number formats,
// components of real and complex data, ranges and normalisation, runs of defined values,
// peaks and troughs, tolerant searches in ascending data, arrow positions and drawing sorting.
// Ranges are inclusive [first, last]; a range outside its vector is a reported check, never a
// read past the end.
#include <cmath>
#include <cstddef>
#include <vector>

#include "kxcore/numeric/AComplex.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class ArcParam;
class CircleParam;
class IDrawing3D;
class INamedDrawing3D;
class IPlotDrawing;
class RegionParam;

namespace DataUtil {

using Complex = AComplex<double>;
using ConstIter = std::vector<double>::const_iterator;
using Iter = std::vector<double>::iterator;

// Field widths and precisions come from user settings and saved plots; outside these ranges
// they are clamped, so a negative or huge value never asks printf for a giant field.
constexpr int kMaxFieldWidth = 64;
constexpr int kMaxPrecision = 30;

// "%<width>.<precision>f", or "E" in place of "f" when scientific.
PLOT_API AString MakeFloatFormat(bool scientific, int width, int precision);
// True when the text of a number (its mantissa, before any exponent) has no digit but 0: a
// non-zero value written so in a fixed format would read as zero.
PLOT_API bool ShowsOnlyZeros(const AString& text);
// The value in `unit` through the core library's conversion under that format, default unit
// and units flag; the three process-wide settings are put back afterwards.
PLOT_API AString FloatToText(double value, Units::FullUnitType unit, bool mustWriteUnits,
                             bool scientific, int width, int precision);

// |re + i im|. The squares of parts beyond about 1e154 (or below 1e-162) leave the double
// range, so such magnitudes are taken without squaring; others as the plain form gives them.
inline double Magnitude(double re, double im) {
  const double m = std::sqrt(re * re + im * im);
  return m > 1e-150 && m < 1e150 ? m : std::hypot(re, im);
}

// Component codes: 0 real, 1 imaginary, 2 magnitude, 3 phase, 4 continuous angle, 5 dB.
PLOT_API void ExtractRealComponent(int code, const std::vector<double>& values, std::size_t first,
                                   std::size_t last, std::vector<double>& out);
PLOT_API void ExtractComplexComponent(int code, const std::vector<Complex>& values,
                                      std::size_t first, std::size_t last,
                                      std::vector<double>& out);
PLOT_API double ExtractRealComponent(int code, double value);
PLOT_API double ExtractComplexComponent(int code, const Complex& value);

// Non-finite values are left out; NaN where nothing is left.
PLOT_API void GetMinMaxRange(const std::vector<double>& values, std::size_t first, std::size_t last,
                             double& min, double& minPositive, double& max);
PLOT_API void GetMinMax(const std::vector<double>& values, double& min, double& max);
// The largest int as minPositive when no value is positive.
PLOT_API void GetMinMax(const std::vector<int>& values, int& min, int& minPositive, int& max);

// Spans of data near both ends of the double range overflow: these work on halves of the ends,
// which stay finite for any finite ends, and answer what the plain forms answer elsewhere.
// (value - min) / (max - min); NaN for a zero span.
PLOT_API double NormalizedBetween(double value, double min, double max);
// min + n (max - min).
PLOT_API double ValueBetween(double n, double min, double max);
// length / (max - min).
PLOT_API double FractionOfSpan(double length, double min, double max);
// (max - min) / divisions, divisions at least 1.
PLOT_API double SpanPer(double min, double max, double divisions);
// log10(hi / lo) for positive ends; also where the ratio of ends hundreds of decades apart
// leaves the double range.
PLOT_API double DecadesBetween(double lo, double hi);
// NormalizeRange over [min, max].
PLOT_API bool NormalizeRangeBetween(std::vector<double>& values, std::size_t first,
                                    std::size_t last, double min, double max);

PLOT_API bool NormalizeValue(double& value, double min, double range);
PLOT_API bool NormalizeRange(std::vector<double>& values, std::size_t first, std::size_t last,
                             double min, double range);
PLOT_API bool NormalizeAll(std::vector<double>& values, double min, double range);
// to[i] = (from[i] - min) / span for n values, bit for bit the quotients a division makes; false
// when a value is not finite (the values written are then of no use). Four at a time where the
// processor can, two at a time elsewhere.
PLOT_API bool NormalizeFinite(const double* from, double* to, std::size_t n, double min,
                              double span);
// Widens a single-precision range narrower than 5e-5 by the deficit at both ends.
PLOT_API void EnsureMinimumRange(bool& restricted, float& min, float& max);
// Why a camera's axis [lo, hi] cannot be shown, or nullptr when it can: a limit that is not
// finite, an inverted or empty range, a span that overflows single precision, or one narrower
// than single precision resolves at its centre.
PLOT_API const char* WhyCameraRangeUnusable(float lo, float hi);
// Why a camera's axis [lo, hi] read from a file cannot be its view, or nullptr: as above, or a
// span narrower than any zoom makes (a zoom widens to 5e-5), which only damage gives.
PLOT_API const char* WhySavedCameraRangeUnusable(float lo, float hi);
// The camera limit in single precision; a value beyond its range becomes an infinity of its sign
// (a plain conversion of such a value is undefined).
PLOT_API float ToCameraLimit(double value);
// Radius and centre are divided by the range (the callers pass no offset).
PLOT_API bool NormalizeArcParams(std::vector<ArcParam>& records, double range);
PLOT_API bool NormalizeCircleParams(std::vector<CircleParam>& records, double range);
PLOT_API bool NormalizeRegionParams(std::vector<RegionParam>& records, double range);

// Undefined values are NaN with onlyNaN, any non-finite value otherwise.
PLOT_API bool DoGetNextSegmentIndices(std::size_t first, std::size_t last,
                                      const std::vector<double>& values, bool onlyNaN,
                                      std::size_t& runFirst, std::size_t& runLast);
PLOT_API bool DoGetNextSegmentIndices(std::size_t first, std::size_t last,
                                      const std::vector<Complex>& values, bool onlyNaN,
                                      std::size_t& runFirst, std::size_t& runLast);
PLOT_API bool GetNextDefinedRun(std::size_t start, const std::vector<double>& x,
                                const std::vector<double>& y, bool onlyNaN, bool split,
                                std::size_t& runFirst, std::size_t& runLast);
PLOT_API bool GetNextDefinedRun(std::size_t start, const std::vector<double>& x,
                                const std::vector<Complex>& y, bool onlyNaN, bool split,
                                std::size_t& runFirst, std::size_t& runLast);
// The same within [start, end] only.
PLOT_API bool GetNextDefinedRun(std::size_t start, std::size_t end, const std::vector<double>& x,
                                const std::vector<double>& y, bool onlyNaN, bool split,
                                std::size_t& runFirst, std::size_t& runLast);
PLOT_API bool GetNextDefinedRun(std::size_t start, std::size_t end, const std::vector<double>& x,
                                const std::vector<Complex>& y, bool onlyNaN, bool split,
                                std::size_t& runFirst, std::size_t& runLast);
PLOT_API void RemoveNonFinite(std::vector<double>& values);
PLOT_API void RemoveNonFinite(std::vector<Complex>& values);

// Marker stepping: t is the tolerance a step must exceed to count as falling or rising.
PLOT_API bool FindNextMinimum(std::size_t start, const std::vector<double>& values, double t,
                              std::size_t& index, double& value);
PLOT_API bool FindNextMaximum(std::size_t start, const std::vector<double>& values, double t,
                              std::size_t& index, double& value);
PLOT_API bool FindPreviousMinimum(std::size_t start, const std::vector<double>& values, double t,
                                  std::size_t& index, double& value);
PLOT_API bool FindPreviousMaximum(std::size_t start, const std::vector<double>& values, double t,
                                  std::size_t& index, double& value);
PLOT_API bool FindAllMinimumIndices(std::vector<std::size_t>& out, double& min,
                                    const std::vector<double>& values, double t);
PLOT_API bool FindAllMaximumIndices(std::vector<std::size_t>& out, double& max,
                                    const std::vector<double>& values, double t);

// Search type codes for ascending data.
enum SearchType {
  kSearchEqual = 0,
  kSearchNextGreater = 1,
  kSearchLowerBound = 2,
  kSearchPreviousSmaller = 3,
  kSearchEqualOrPreviousSmaller = 4,
};

PLOT_API bool IsSortedAscending(const std::vector<double>& values);
PLOT_API ConstIter LowerBoundWithTolerance(ConstIter first, ConstIter last, double value,
                                           double scale);
// `last` when nothing is found.
PLOT_API ConstIter FindValueRange(ConstIter first, ConstIter last, double value, double scale,
                                  int searchType);
PLOT_API Iter UniqueWithTolerance(Iter first, Iter last, double scale);
PLOT_API void SortUnique(std::vector<double>& values);
PLOT_API void MergeSortedUnique(std::vector<double>& target, const std::vector<double>& source);
PLOT_API bool AreEqual(const std::vector<double>& a, const std::vector<double>& b, double scale);
PLOT_API bool AreEqual(const std::vector<Complex>& a, const std::vector<Complex>& b);
PLOT_API void RemoveDuplicates(std::vector<Complex>& values);

struct Vec2 {
  double x = 0.0;
  double y = 0.0;
};
// Arrows along the polyline [first, last]: at most one per segment, at its midpoint, pointing
// to the segment's end. Returns the number of arrows.
PLOT_API int ComputeArrowPositions(std::vector<Vec2>& positions, std::vector<Vec2>& directions,
                                   std::size_t first, std::size_t last,
                                   const std::vector<double>& x, const std::vector<double>& y);

// Hands the values, in order, to one output each: for the answers given through one reference
// parameter per value (bounds, cameras).
template <class Values, class... Outputs>
void CopyToOutputs(const Values& values, Outputs&... outputs) {
  static_assert(sizeof(Values) == sizeof...(Outputs) * sizeof(values[0]), "one output per value");
  std::size_t i = 0;
  ((outputs = values[i++]), ...);
}

PLOT_API void SplitPlotDrawings(const std::vector<IDrawing3D*>& drawings,
                                std::vector<IPlotDrawing*>& plotDrawings,
                                std::vector<IDrawing3D*>* others);
PLOT_API void SplitPlotDrawings(const std::vector<INamedDrawing3D*>& drawings,
                                std::vector<IPlotDrawing*>& plotDrawings,
                                std::vector<INamedDrawing3D*>* others);

}  // namespace DataUtil
