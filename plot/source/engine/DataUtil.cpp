/*
 * Does the numeric groundwork for drawing curves: it finds runs of defined values, scales values
 * into normalised coordinates, searches and merges sorted vectors with a tolerance, finds peaks
 * and troughs, and picks components of complex values. Index ranges include their last index.
 * Templates in the unnamed namespaces do the shared work, and the public overloads choose the
 * value type or the direction. The functions work on what the caller passes in, but FloatToText
 * also changes the shared Units defaults for the length of its call.
 */
#include "engine/DataUtil.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/numeric/Cang.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "plot/IPlotDrawing.h"

namespace DataUtil {

namespace {

// Serves as the relative tolerance and, multiplied by a caller's scale, as the absolute one: a
// scale of 1000 gives an absolute tolerance of 1e-11.
constexpr double kRelTol = 1e-14;
// EnsureMinimumRange widens narrower camera ranges and WhySavedCameraRangeUnusable refuses them,
// so both must go by this one value.
constexpr float kMinimumSpan = 5e-5f;

// With onlyNaN an infinity counts as a value and stays in a run; without it an infinity ends the
// run as a NaN does.
bool IsUndefined(double v, bool onlyNaN) { return onlyNaN ? std::isnan(v) : !std::isfinite(v); }
bool IsUndefined(const Complex& v, bool onlyNaN) {
  return IsUndefined(v.re, onlyNaN) || IsUndefined(v.im, onlyNaN);
}

// The limit is the smallest normal double, so very narrow ranges can still be normalised.
bool IsRangeZero(double range) { return core::IsZero(range, DBL_MIN); }

// a < b, except when the two are equal within the absolute tolerance 1e-14 * |scale| and the
// relative tolerance 1e-14.
bool LessWithTolerance(double a, double b, double scale) {
  return a < b && !core::IsEqual(a, b, kRelTol, kRelTol * std::fabs(scale));
}
bool EqualWithTolerance(double a, double b, double scale) {
  return core::IsEqual(a, b, kRelTol, kRelTol * std::fabs(scale));
}

// A magnitude of zero gives minus infinity, which the run search takes as undefined unless onlyNaN
// is set.
double DecibelOf(double magnitude) { return 20.0 * std::log10(magnitude); }

template <class T>
bool RangeInside(const std::vector<T>& values, std::size_t first, std::size_t last) {
  return first <= last && last < values.size();
}

// Finds the first unbroken run of defined values in [first, last]. For NaN, 1, 2, infinity, 3
// searched from 0 to 4 the run is 1 to 2, or 1 to 4 with onlyNaN. The outputs are set only when a
// run is found.
template <class T>
bool NextSegment(std::size_t first, std::size_t last, const std::vector<T>& values, bool onlyNaN,
                 std::size_t& runFirst, std::size_t& runLast) {
  if (first > last) {
    VelDebug(0, 0, L"in DataUtil@DoGetNextSegmentIndices: srcStartIdx > srcInclusiveEndIdx!!!\n");
    return false;
  }
  if (!KX_ASSERT(last < values.size() && "the run search stays inside the vector")) return false;
  std::size_t i = first;
  while (i <= last && IsUndefined(values[i], onlyNaN)) ++i;
  if (i > last) return false;
  runFirst = i;
  while (i + 1 <= last && !IsUndefined(values[i + 1], onlyNaN)) ++i;
  runLast = i;
  return true;
}

// Runs inside [start, end]; an end past the vector stops at its last value.
template <class T>
bool NextDefinedRun(std::size_t start, std::size_t end, const std::vector<double>& x,
                    const std::vector<T>& y, bool onlyNaN, bool split, std::size_t& runFirst,
                    std::size_t& runLast) {
  if (y.empty()) return false;
  // Overloads without an end pass SIZE_MAX, which becomes the last index here. The empty vector
  // has to be turned away first, or size() - 1 would wrap around.
  end = std::min(end, y.size() - 1);
  // Without splitting, the whole stretch is one run, undefined values included.
  if (!split) {
    if (start > end) return false;
    runFirst = start;
    runLast = end;
    return true;
  }
  // The X search below uses index ranges found in Y, so a shorter X would be read past its end.
  if (!KX_ASSERT(x.size() == y.size() && "X and Y of a split run have the same length")) {
    return false;
  }
  std::size_t from = start;
  // A run needs both X and Y defined, so each Y run is searched again in X. With Y defined from 2
  // to 9 and X undefined at 2, 3 and 6, the first call gives 4 to 5, and a call starting at 6
  // gives 7 to 9. A Y run without a defined X is skipped whole.
  while (from <= end) {
    std::size_t yFirst = 0, yLast = 0;
    if (!NextSegment(from, end, y, onlyNaN, yFirst, yLast)) return false;
    if (NextSegment(yFirst, yLast, x, onlyNaN, runFirst, runLast)) return true;
    from = yLast + 1;
  }
  return false;
}

// The steps of the walks: from the previous to the current value, a fall (toward a minimum) or
// a rise (toward a maximum) by more than the tolerance t.
auto FallsBy(double t) {
  return [t](double prev, double cur) { return prev - cur > t; };
}
auto RisesBy(double t) {
  return [t](double prev, double cur) { return cur - prev > t; };
}

// The forward walk of the peak and trough searches; `steps` tells whether a step from the
// previous to the current value continues the stretch (falls for a minimum, rises for a
// maximum).
template <class Steps>
bool WalkForward(std::size_t start, const std::vector<double>& values, Steps steps,
                 std::size_t& index, double& value) {
  // For 5, 3, 2, 4 with falling steps and a tolerance of 0.5, the steps to 3 and 2 open and
  // continue the stretch, and the step to 4 ends it, so index 2 is returned. At least one value
  // must follow the start.
  if (start + 1 >= values.size()) return false;
  std::size_t prev = start;
  while (prev < values.size() && !std::isfinite(values[prev])) ++prev;
  bool inStretch = false;
  // Leading non-finite values were skipped above, but a later one ends the walk: no extreme is
  // looked for across a gap.
  for (std::size_t i = prev + 1; i < values.size() && std::isfinite(values[i]); ++i) {
    if (steps(values[prev], values[i])) {
      inStretch = true;
    } else if (inStretch) {
      break;
    }
    // Steps before the stretch move `prev` along too, so the comparison is between neighbours and
    // not with the starting value. A slow drift below the tolerance at each step therefore opens
    // no stretch.
    prev = i;
  }
  // A stretch that is still running at the end of the data counts, and its last value is the
  // extreme.
  if (!inStretch || prev >= values.size()) return false;
  index = prev;
  value = values[prev];
  return true;
}

// The mirror of WalkForward. The start itself is excluded, so the vector's size may be passed to
// search from its last value. For 4, 2, 3, 5 with start 4 and falling steps, the walk goes from 5
// over 3 to 2 and returns index 1.
template <class Steps>
bool WalkBackward(std::size_t start, const std::vector<double>& values, Steps steps,
                  std::size_t& index, double& value) {
  if (start == 0 || start > values.size()) return false;
  std::size_t prev = start - 1;
  while (prev > 0 && !std::isfinite(values[prev])) --prev;
  if (!std::isfinite(values[prev])) return false;
  bool inStretch = false;
  while (prev > 0 && std::isfinite(values[prev - 1])) {
    const std::size_t i = prev - 1;
    if (steps(values[prev], values[i])) {
      inStretch = true;
    } else if (inStretch) {
      break;
    }
    prev = i;
  }
  if (!inStretch) return false;
  index = prev;
  value = values[prev];
  return true;
}

// Takes two passes: the first finds the extreme, the second collects the values within t of it.
// For the minimum of 3, 1, 1.05, 1 with t = 0.1, indices 1, 2 and 3 qualify and come out as 1, 3,
// 2. Without a finite value, `extreme` is left as it was.
template <class Better>
bool FindAllExtremeIndices(std::vector<std::size_t>& out, double& extreme,
                           const std::vector<double>& values, double t, Better better) {
  out.clear();
  bool found = false;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    if (!found || better(v, extreme)) extreme = v;
    found = true;
  }
  if (!found) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (std::isfinite(values[i]) && std::fabs(values[i] - extreme) <= t) out.push_back(i);
  }
  // Best values come first; the stable sort keeps equal ones in index order.
  std::stable_sort(out.begin(), out.end(),
                   [&](std::size_t a, std::size_t b) { return better(values[a], values[b]); });
  return true;
}

// Centre and radius are divided by the same range with no offset, so the shapes keep their
// proportions around the origin. A zero range changes nothing and returns false.
template <class Record>
bool NormalizeRecords(std::vector<Record>& records, double range) {
  if (IsRangeZero(range)) return false;
  for (Record& r : records) {
    const Complex& c = r.GetCenter();
    // A record with a non-finite centre or radius is left as it is, while the others are still
    // scaled.
    if (!c.IsFinite() || !std::isfinite(r.GetRadius())) continue;
    r.SetCenter(Complex(c.re / range, c.im / range));
    r.SetRadius(r.GetRadius() / range);
  }
  return true;
}

// Keeps the input order in both outputs. A null entry fails the cast and goes to `others`; when
// `others` is null, whatever is not a plot drawing is dropped.
template <class Drawing>
void Split(const std::vector<Drawing*>& drawings, std::vector<IPlotDrawing*>& plotDrawings,
           std::vector<Drawing*>* others) {
  plotDrawings.clear();
  if (others != nullptr) others->clear();
  for (Drawing* d : drawings) {
    if (auto* plot = dynamic_cast<IPlotDrawing*>(d)) {
      plotDrawings.push_back(plot);
    } else if (others != nullptr) {
      others->push_back(d);
    }
  }
}

}  // namespace

// Width 8 and precision 3 give "%8.3f", or "%8.3E" when scientific. Clamping keeps negative or
// huge requests out of the format string.
AString MakeFloatFormat(bool scientific, int width, int precision) {
  const int w = std::clamp(width, 0, kMaxFieldWidth);
  const int p = std::clamp(precision, 0, kMaxPrecision);
  return AString::Format(L"%%%u.%u", static_cast<unsigned>(w), static_cast<unsigned>(p)) +
         AString(scientific ? L"E" : L"f");
}

// Looks at the digits before an exponent only: "-0.00E+05" shows only zeros, "0.01" does not. A
// text without digits, even an empty one, also returns true.
bool ShowsOnlyZeros(const AString& text) {
  for (const wchar_t c : text.str()) {
    if (c == L'e' || c == L'E') break;
    if (c >= L'1' && c <= L'9') return false;
  }
  return true;
}

AString FloatToText(double value, Units::FullUnitType unit, bool mustWriteUnits, bool scientific,
                    int width, int precision) {
  // The Units defaults are shared settings. Each setter hands back the previous value, and all
  // three are restored after the conversion so that later formatting elsewhere is unaffected.
  const AString oldFormat =
      Units::SetDefaultDoubleFormat(MakeFloatFormat(scientific, width, precision));
  const Units::FullUnitType oldUnits = Units::SetDefaultUnits(unit);
  const bool oldMustWrite = Units::SetMustWriteUnits(mustWriteUnits);
  AString text;
  Units::FloatToText(value, unit, text);
  Units::SetDefaultDoubleFormat(oldFormat);
  Units::SetDefaultUnits(oldUnits);
  Units::SetMustWriteUnits(oldMustWrite);
  return text;
}

// Treats the real value as a complex number on the real axis. For -10, code 2 gives 10, codes 3
// and 4 give pi radians, and code 5 gives 20 dB.
double ExtractRealComponent(int code, double x) {
  switch (code) {
    case 0:
      return x;
    case 1:
      return 0.0;
    case 2:
      return std::fabs(x);
    case 3:
    case 4:  // one value has no neighbours to unwrap against
      return x < 0 ? std::numbers::pi : 0.0;
    case 5:
      return DecibelOf(std::fabs(x));
    default:
      KX_FAIL("component code is one of 0 to 5");
      return 0.0;
  }
}

// For 3 + 4i, code 2 gives 5, code 3 about 0.927 radians and code 5 about 13.98 dB. For a single
// value, code 4 is the same as code 3.
double ExtractComplexComponent(int code, const Complex& v) {
  switch (code) {
    case 0:
      return v.re;
    case 1:
      return v.im;
    case 2:
      return Magnitude(v.re, v.im);
    case 3:
    case 4:
      return std::atan2(v.im, v.re);
    case 5:
      return DecibelOf(Magnitude(v.re, v.im));
    default:
      KX_FAIL("component code is one of 0 to 5");
      return 0.0;
  }
}

namespace {

// The component of each value in [first, last]; the unwrapped phase (code 4) across the range.
template <class T, class PerValue>
void ExtractComponentRange(int code, const std::vector<T>& values, std::size_t first,
                           std::size_t last, std::vector<double>& out, PerValue perValue) {
  out.clear();
  if (!KX_ASSERT(RangeInside(values, first, last) && "component range inside the values")) return;
  // Unwrapping depends on neighbouring phases, so the range goes to Cang as a whole instead of
  // value by value.
  if (code == 4) {
    core::Cang(values, first, last, out);
    return;
  }
  out.reserve(last - first + 1);
  for (std::size_t i = first; i <= last; ++i) out.push_back(perValue(code, values[i]));
}

}  // namespace

void ExtractRealComponent(int code, const std::vector<double>& values, std::size_t first,
                          std::size_t last, std::vector<double>& out) {
  ExtractComponentRange(code, values, first, last, out,
                        [](int c, double v) { return ExtractRealComponent(c, v); });
}

void ExtractComplexComponent(int code, const std::vector<Complex>& values, std::size_t first,
                             std::size_t last, std::vector<double>& out) {
  ExtractComponentRange(code, values, first, last, out,
                        [](int c, const Complex& v) { return ExtractComplexComponent(c, v); });
}

// NaN marks a result not found yet, which works because non-finite values are skipped. The values
// -2, NaN, 0, 0.5, 3 give min -2, minPositive 0.5 and max 3. Without a positive value minPositive
// stays NaN, and without a finite one all three do.
void GetMinMaxRange(const std::vector<double>& values, std::size_t first, std::size_t last,
                    double& min, double& minPositive, double& max) {
  min = minPositive = max = std::nan("");
  if (values.empty()) return;
  if (!KX_ASSERT(first < values.size() && "range start inside the values")) return;
  if (!KX_ASSERT(last < values.size() && "range end inside the values")) return;
  for (std::size_t i = first; i <= last; ++i) {
    const double v = values[i];
    if (!std::isfinite(v)) continue;
    if (std::isnan(min) || v < min) min = v;
    if (std::isnan(max) || v > max) max = v;
    if (v > 0 && (std::isnan(minPositive) || v < minPositive)) minPositive = v;
  }
}

// An empty vector leaves the outputs untouched, whereas a vector without finite values sets both
// to NaN.
void GetMinMax(const std::vector<double>& values, double& min, double& max) {
  if (!KX_ASSERT(!values.empty() && "min and max of an empty vector")) return;
  double minPositive = 0;
  GetMinMaxRange(values, 0, values.size() - 1, min, minPositive, max);
}

// Integers have no NaN to mark a missing result, so minPositive stays INT_MAX when no value is
// above zero.
void GetMinMax(const std::vector<int>& values, int& min, int& minPositive, int& max) {
  if (!KX_ASSERT(!values.empty() && "min and max of an empty vector")) return;
  min = INT_MAX;
  max = INT_MIN;
  minPositive = INT_MAX;
  for (int v : values) {
    min = std::min(min, v);
    max = std::max(max, v);
    if (v > 0) minPositive = std::min(minPositive, v);
  }
}

// With limits -1e308 and 1.5e308 the span overflows to infinity, so all terms are halved first:
// 0.25e308 becomes 0.625e308 / 1.25e308 = 0.5. Equal limits give NaN instead of a division by
// zero.
double NormalizedBetween(double value, double min, double max) {
  const double span = max - min;
  if (std::isfinite(span))
    return IsRangeZero(span) ? std::numeric_limits<double>::quiet_NaN() : (value - min) / span;
  return (value / 2 - min / 2) / (max / 2 - min / 2);
}

// The inverse of NormalizedBetween: 0.5 between -1e308 and 1.5e308 gives 0.25e308 again.
double ValueBetween(double n, double min, double max) {
  const double span = max - min;
  double value = 0;
  if (std::isfinite(span)) {
    value = min + n * span;
  } else {
    const double half = n * (max / 2 - min / 2);
    // The half step is added twice because the doubled step could itself overflow before `min`
    // brings it back into range.
    value = min + half + half;
  }
  // A place past the ends of values that reach the ends of the double range (a window with a
  // margin around them) lies beyond it: it is taken at the range's end.
  if (std::isinf(value) && std::isfinite(n) && std::isfinite(min) && std::isfinite(max))
    return std::copysign(std::numeric_limits<double>::max(), value);
  return value;
}

// Length and span are both halved when the span overflows, which leaves their quotient unchanged.
double FractionOfSpan(double length, double min, double max) {
  const double span = max - min;
  if (std::isfinite(span)) return length / span;
  return (length / 2) / (max / 2 - min / 2);
}

// The division comes before the doubling: from -1e308 to 1e308 in 10 divisions, 1e308 / 10 * 2
// gives 2e307, while the full span would overflow.
double SpanPer(double min, double max, double divisions) {
  const double span = max - min;
  if (std::isfinite(span)) return span / divisions;
  return (max / 2 - min / 2) / divisions * 2;
}

// Both values must be positive. One logarithm of the ratio avoids subtracting two nearly equal
// logarithms. Only when the ratio overflows or underflows are they taken apart: 1e-200 to 1e200
// gives 200 + 200 = 400 decades.
double DecadesBetween(double lo, double hi) {
  const double ratio = hi / lo;
  return std::isinf(ratio) || ratio == 0 ? std::log10(hi) - std::log10(lo) : std::log10(ratio);
}

bool NormalizeRangeBetween(std::vector<double>& values, std::size_t first, std::size_t last,
                           double min, double max) {
  const double span = max - min;
  // The halved form below is only for finite limits whose difference overflows; other cases go
  // through the plain formula and its zero check.
  if (std::isfinite(span) || !std::isfinite(min) || !std::isfinite(max))
    return NormalizeRange(values, first, last, min, span);
  if (last >= values.size()) return false;
  const double halfSpan = max / 2 - min / 2;
  for (std::size_t i = first; i <= last; ++i) values[i] = (values[i] / 2 - min / 2) / halfSpan;
  return true;
}

// On false the value is unchanged, so the caller must look at the result before taking it as
// normalised.
bool NormalizeValue(double& value, double min, double range) {
  if (IsRangeZero(range) || !std::isfinite(value)) return false;
  value = (value - min) / range;
  return true;
}

// Works in place and checks before the first write, so false means nothing was changed. Non-finite
// values are not filtered out, and a `first` above `last` changes nothing but returns true.
bool NormalizeRange(std::vector<double>& values, std::size_t first, std::size_t last, double min,
                    double range) {
  if (IsRangeZero(range) || last >= values.size()) return false;
  for (std::size_t i = first; i <= last; ++i) values[i] = (values[i] - min) / range;
  return true;
}

bool NormalizeAll(std::vector<double>& values, double min, double range) {
  if (!KX_ASSERT(!values.empty() && "normalising an empty vector")) return true;
  return NormalizeRange(values, 0, values.size() - 1, min, range);
}

namespace {

// The quotients by division, two at a time where the processor can.
bool DividedFinite(const double* from, double* to, std::size_t n, double min, double span) {
  std::size_t i = 0;
  bool finite = true;
#if defined(__SSE2__)
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
  const __m128d largest = _mm_set1_pd(std::numeric_limits<double>::max());
  const __m128d low = _mm_set1_pd(min), divisor = _mm_set1_pd(span);
  __m128d notFinite = _mm_setzero_pd();
  for (; i + 2 <= n; i += 2) {
    const __m128d v = _mm_loadu_pd(from + i);
    // Clearing the sign bit lets one comparison catch both infinities. "Not less or equal" is used
    // because it is also true for NaN, which a plain "greater than" would miss.
    notFinite = _mm_or_pd(notFinite, _mm_cmpnle_pd(_mm_and_pd(v, magnitude), largest));
    _mm_storeu_pd(to + i, _mm_div_pd(_mm_sub_pd(v, low), divisor));
  }
  finite = _mm_movemask_pd(notFinite) == 0;
#endif
  // Takes the odd value left over from the pairs, or all values when the processor has no SSE2.
  for (; i < n; ++i) {
    const double v = from[i];
    finite &= std::isfinite(v);
    to[i] = (v - min) / span;
  }
  return finite;
}

#if defined(__x86_64__) && defined(__GNUC__)
// A pass over millions of values waits for its divisions two at a time: four at a time it runs
// at the speed of reading them. The same quotients, each correctly rounded. The first `done`
// values are written.
__attribute__((target("avx"))) bool DividedFiniteByFour(const double* from, double* to,
                                                        std::size_t n, double min, double span,
                                                        std::size_t& done) {
  // The target attribute allows AVX instructions in this function alone, so it may be called only
  // after HasWideVectors has returned true; another processor would stop on an illegal
  // instruction.
  const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
  const __m256d largest = _mm256_set1_pd(std::numeric_limits<double>::max());
  const __m256d low = _mm256_set1_pd(min), divisor = _mm256_set1_pd(span);
  __m256d notFinite = _mm256_setzero_pd();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256d v = _mm256_loadu_pd(from + i);
    notFinite =
        _mm256_or_pd(notFinite, _mm256_cmp_pd(_mm256_and_pd(v, magnitude), largest, _CMP_NLE_UQ));
    _mm256_storeu_pd(to + i, _mm256_div_pd(_mm256_sub_pd(v, low), divisor));
  }
  // Up to three values are left for the caller to finish: for n = 11, `done` is 8.
  done = i;
  return _mm256_movemask_pd(notFinite) == 0;
}

bool HasWideVectors() {
  // The processor is asked once; the static keeps the answer for later calls.
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
  }();
  return has;
}
#endif

}  // namespace

// Each value is written even when some are not finite. The result speaks of the inputs, not of the
// quotients, and a zero span is not turned away here. `from` and `to` may be the same array, since
// each block is loaded before it is stored.
bool NormalizeFinite(const double* from, double* to, std::size_t n, double min, double span) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (HasWideVectors()) {
    std::size_t done = 0;
    const bool finite = DividedFiniteByFour(from, to, n, min, span, done);
    // The tail is divided before `finite` is looked at; the other way round, a non-finite value in
    // the first part would leave the tail unwritten.
    return DividedFinite(from + done, to + done, n - done, min, span) && finite;
  }
#endif
  return DividedFinite(from, to, n, min, span);
}

void EnsureMinimumRange(bool& restricted, float& min, float& max) {
  restricted = false;
  if (!KX_ASSERT(min <= max && "range minimum not above its maximum")) return;
  const float span = max - min;
  if (span < kMinimumSpan) {
    // The whole shortfall is added on each side, so the centre stays and the new span is at least
    // the minimum before rounding. A span of 1e-5 has a shortfall of 4e-5 and grows to 9e-5.
    const float d = kMinimumSpan - span;
    min -= d;
    max += d;
    restricted = true;
  }
}

// Returns null for a usable range, otherwise a fixed text giving the reason. The order matters:
// the later steps count on finite, ordered limits.
const char* WhyCameraRangeUnusable(float lo, float hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return "camera limits are not finite";
  if (!(lo < hi)) return "camera limits are inverted or empty";
  const float span = hi - lo;
  if (!std::isfinite(span)) return "camera span overflows single precision";
  // Halves first, so that the centre of two huge limits does not overflow.
  const float centre = std::fabs(lo / 2 + hi / 2);
  const float resolution = std::nextafter(centre, std::numeric_limits<float>::infinity()) - centre;
  // Takes the step to the next float at the centre as the finest usable span. With `hi` at 1024
  // and `lo` one float below, the span is 2^-14, but the centre rounds to 1024, where the next
  // step is 2^-13, so the range is refused.
  if (span < resolution) return "camera span is narrower than single precision at its centre";
  return nullptr;
}

const char* WhySavedCameraRangeUnusable(float lo, float hi) {
  if (const char* why = WhyCameraRangeUnusable(lo, hi)) return why;
  // The subtraction cannot overflow here, because the first check has already refused an infinite
  // span.
  if (hi - lo < kMinimumSpan) return "camera span is narrower than any zoom makes";
  return nullptr;
}

float ToCameraLimit(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Converting a double beyond the float range is undefined behaviour, so 1e39 is turned into
  // infinity explicitly. WhyCameraRangeUnusable then refuses it as not finite.
  if (std::fabs(value) > std::numeric_limits<float>::max()) return value > 0 ? kInf : -kInf;
  return static_cast<float>(value);
}

bool NormalizeArcParams(std::vector<ArcParam>& records, double range) {
  return NormalizeRecords(records, range);
}
bool NormalizeCircleParams(std::vector<CircleParam>& records, double range) {
  return NormalizeRecords(records, range);
}
bool NormalizeRegionParams(std::vector<RegionParam>& records, double range) {
  return NormalizeRecords(records, range);
}

bool DoGetNextSegmentIndices(std::size_t first, std::size_t last, const std::vector<double>& values,
                             bool onlyNaN, std::size_t& runFirst, std::size_t& runLast) {
  return NextSegment(first, last, values, onlyNaN, runFirst, runLast);
}
bool DoGetNextSegmentIndices(std::size_t first, std::size_t last,
                             const std::vector<Complex>& values, bool onlyNaN,
                             std::size_t& runFirst, std::size_t& runLast) {
  return NextSegment(first, last, values, onlyNaN, runFirst, runLast);
}

// To visit the runs one after another, call again with a start one past runLast until the result
// is false.
bool GetNextDefinedRun(std::size_t start, const std::vector<double>& x,
                       const std::vector<double>& y, bool onlyNaN, bool split,
                       std::size_t& runFirst, std::size_t& runLast) {
  return NextDefinedRun(start, SIZE_MAX, x, y, onlyNaN, split, runFirst, runLast);
}
bool GetNextDefinedRun(std::size_t start, const std::vector<double>& x,
                       const std::vector<Complex>& y, bool onlyNaN, bool split,
                       std::size_t& runFirst, std::size_t& runLast) {
  return NextDefinedRun(start, SIZE_MAX, x, y, onlyNaN, split, runFirst, runLast);
}
bool GetNextDefinedRun(std::size_t start, std::size_t end, const std::vector<double>& x,
                       const std::vector<double>& y, bool onlyNaN, bool split,
                       std::size_t& runFirst, std::size_t& runLast) {
  return NextDefinedRun(start, end, x, y, onlyNaN, split, runFirst, runLast);
}
bool GetNextDefinedRun(std::size_t start, std::size_t end, const std::vector<double>& x,
                       const std::vector<Complex>& y, bool onlyNaN, bool split,
                       std::size_t& runFirst, std::size_t& runLast) {
  return NextDefinedRun(start, end, x, y, onlyNaN, split, runFirst, runLast);
}

// Later values move up, so indices into the old vector, or into a parallel one, no longer match.
void RemoveNonFinite(std::vector<double>& values) {
  std::erase_if(values, [](double v) { return !std::isfinite(v); });
}
void RemoveNonFinite(std::vector<Complex>& values) {
  std::erase_if(values, [](const Complex& v) { return !v.IsFinite(); });
}

bool FindNextMinimum(std::size_t start, const std::vector<double>& values, double t,
                     std::size_t& index, double& value) {
  return WalkForward(start, values, FallsBy(t), index, value);
}
bool FindNextMaximum(std::size_t start, const std::vector<double>& values, double t,
                     std::size_t& index, double& value) {
  return WalkForward(start, values, RisesBy(t), index, value);
}
bool FindPreviousMinimum(std::size_t start, const std::vector<double>& values, double t,
                         std::size_t& index, double& value) {
  return WalkBackward(start, values, FallsBy(t), index, value);
}
bool FindPreviousMaximum(std::size_t start, const std::vector<double>& values, double t,
                         std::size_t& index, double& value) {
  return WalkBackward(start, values, RisesBy(t), index, value);
}

bool FindAllMinimumIndices(std::vector<std::size_t>& out, double& min,
                           const std::vector<double>& values, double t) {
  return FindAllExtremeIndices(out, min, values, t, [](double a, double b) { return a < b; });
}
bool FindAllMaximumIndices(std::vector<std::size_t>& out, double& max,
                           const std::vector<double>& values, double t) {
  return FindAllExtremeIndices(out, max, values, t, [](double a, double b) { return a > b; });
}

// Equal neighbours are allowed, and empty or one-value vectors count as sorted. A NaN compares
// false with both neighbours and so does not make the answer false.
bool IsSortedAscending(const std::vector<double>& values) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] < values[i - 1]) return false;
  }
  return true;
}

// Gives the first element not below `value` by more than the tolerance, so an element a rounding
// error too small is still found. The range must be sorted ascending.
ConstIter LowerBoundWithTolerance(ConstIter first, ConstIter last, double value, double scale) {
  KX_ASSERT(first != last && "searching an empty range");
  return std::lower_bound(first, last, value, [scale](double element, double v) {
    return LessWithTolerance(element, v, scale);
  });
}

// Returns `last` when nothing fits, so the caller must compare before reading. In 1, 2, 3 a search
// for 2.5 gives 3 for next greater and lower bound, 2 for both previous-smaller types, and `last`
// for equal. A search for 2 gives 3 for next greater, 1 for previous smaller and 2 for the rest.
ConstIter FindValueRange(ConstIter first, ConstIter last, double value, double scale,
                         int searchType) {
  if (first == last) return last;
  if (searchType < kSearchEqual || searchType > kSearchEqualOrPreviousSmaller) {
    KX_FAIL("search type is one of 0 to 4");
    return last;
  }
  const ConstIter p = LowerBoundWithTolerance(first, last, value, scale);
  // Elements equal to the value within the tolerance are passed over, so 2 in 1, 2, 2, 3 leads to
  // 3.
  auto firstGreater = [&](ConstIter from) {
    return std::find_if(from, last, [&](double e) { return LessWithTolerance(value, e, scale); });
  };
  auto previousSmaller = [&]() -> ConstIter {
    for (ConstIter it = p; it != first;) {
      --it;
      if (LessWithTolerance(*it, value, scale)) return it;
    }
    return last;
  };
  // All elements lie below the value, so only the searches for a smaller one succeed, with the
  // last element. It exists because the empty range was turned away above.
  if (p == last) {
    return searchType == kSearchPreviousSmaller || searchType == kSearchEqualOrPreviousSmaller
               ? last - 1
               : last;
  }
  // Nothing precedes the first element: previous smaller has no answer, and its combined form can
  // succeed only by equality.
  if (p == first) {
    switch (searchType) {
      case kSearchEqual:
      case kSearchEqualOrPreviousSmaller:
        return core::IsEqualWithinTolerance(*first, value, 0.0, 0.0, kRelTol * std::fabs(scale))
                   ? first
                   : last;
      case kSearchNextGreater:
        return firstGreater(first);
      case kSearchLowerBound:
        return first;
      default:
        return last;
    }
  }
  switch (searchType) {
    case kSearchEqual:
      return EqualWithTolerance(*p, value, scale) ? p : last;
    case kSearchNextGreater:
      return firstGreater(p);
    case kSearchLowerBound:
      return p;
    case kSearchEqualOrPreviousSmaller:
      return EqualWithTolerance(*p, value, scale) ? p : previousSmaller();
    default:
      return previousSmaller();
  }
}

// Only neighbours are compared, so the range has to be sorted for all duplicates to go. The
// elements stay in the vector; the caller erases from the returned end, as SortUnique does.
Iter UniqueWithTolerance(Iter first, Iter last, double scale) {
  return std::unique(first, last,
                     [scale](double a, double b) { return EqualWithTolerance(a, b, scale); });
}

void SortUnique(std::vector<double>& values) {
  if (values.size() < 2) return;
  // NaN must be removed beforehand, as it breaks the ordering std::sort requires. After sorting,
  // the greatest value is last and its magnitude sets the tolerance scale.
  std::sort(values.begin(), values.end());
  values.erase(UniqueWithTolerance(values.begin(), values.end(), std::fabs(values.back())),
               values.end());
}

// Both inputs must be sorted ascending. Merging 1, 3 with 1, 2 gives 1, 2, 3: an equal pair is
// taken once, with the target's copy kept. Duplicates within one input are not removed.
void MergeSortedUnique(std::vector<double>& target, const std::vector<double>& source) {
  std::vector<double> merged;
  merged.reserve(target.size() + source.size());
  std::size_t i = 0, j = 0;
  while (i < target.size() && j < source.size()) {
    const double a = target[i];
    const double b = source[j];
    if (core::IsEqual(a, b, kRelTol, 0.0)) {
      merged.push_back(a);
      ++i;
      ++j;
    } else if (a < b) {
      merged.push_back(a);
      ++i;
    } else {
      merged.push_back(b);
      ++j;
    }
  }
  // At most one of the two vectors still has values here, so the order of the two inserts does not
  // matter.
  merged.insert(merged.end(), target.begin() + static_cast<std::ptrdiff_t>(i), target.end());
  merged.insert(merged.end(), source.begin() + static_cast<std::ptrdiff_t>(j), source.end());
  target = std::move(merged);
}

// Compares position by position, so the same values in another order are not equal; two empty
// vectors are.
bool AreEqual(const std::vector<double>& a, const std::vector<double>& b, double scale) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!core::IsEqualWithinTolerance(a[i], b[i], std::fabs(scale), kRelTol, 0.0)) return false;
  }
  return true;
}

namespace {
// Each part is compared on its own with no absolute tolerance, so a tiny imaginary part is not
// hidden by a large real one.
bool SameComplex(const Complex& a, const Complex& b) {
  return core::IsEqual(a.re, b.re, kRelTol, 0.0) && core::IsEqual(a.im, b.im, kRelTol, 0.0);
}
}  // namespace

bool AreEqual(const std::vector<Complex>& a, const std::vector<Complex>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameComplex(a[i], b[i])) return false;
  }
  return true;
}

// Keeps the first of each group of equal values and the original order. Each value is compared
// with those kept so far, so the time grows with the square of the number of distinct values.
void RemoveDuplicates(std::vector<Complex>& values) {
  std::vector<Complex> kept;
  kept.reserve(values.size());
  for (const Complex& v : values) {
    if (std::none_of(kept.begin(), kept.end(),
                     [&](const Complex& k) { return SameComplex(k, v); })) {
      kept.push_back(v);
    }
  }
  values = std::move(kept);
}

// For the points (0,0), (1,0), (2,0) the length is 2, the count 1 + trunc(6) = 7 and the spacing
// about 0.286. Each segment passes the next mark, so arrows are placed at (0.5,0) and (1.5,0). A
// polyline of length 0.2 has a count of 1 and gets none, as its only mark lies at its very end.
int ComputeArrowPositions(std::vector<Vec2>& positions, std::vector<Vec2>& directions,
                          std::size_t first, std::size_t last, const std::vector<double>& x,
                          const std::vector<double>& y) {
  positions.clear();
  directions.clear();
  if (!KX_ASSERT(x.size() >= 2 && y.size() >= 2 && "arrows need at least two points")) return 0;
  if (!KX_ASSERT(first < last && last < x.size() && last < y.size() &&
                 "arrow range inside the points")) {
    return 0;
  }
  auto segmentLength = [&](std::size_t i) { return std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]); };
  double length = 0.0;
  for (std::size_t i = first; i < last; ++i) length += segmentLength(i);
  // In double: a long polyline would overflow an int mark count. Marks are at most one per
  // segment whatever the count, so the count only sets the spacing.
  const double count = 1.0 + std::trunc(3.0 * length);
  const double spacing = length / count;
  double mark = spacing;
  double walked = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    walked += segmentLength(i);
    // Written as a negation so that a NaN length, which makes the comparison false, skips the
    // segment instead of placing an arrow.
    if (!(walked > mark)) continue;
    const Vec2 mid{(x[i] + x[i + 1]) / 2.0, (y[i] + y[i + 1]) / 2.0};
    positions.push_back(mid);
    // The direction runs from the midpoint to the segment's end, so its length is half the segment
    // and not 1.
    directions.push_back(Vec2{x[i + 1] - mid.x, y[i + 1] - mid.y});
    mark += spacing;
  }
  return static_cast<int>(positions.size());
}

void SplitPlotDrawings(const std::vector<IDrawing3D*>& drawings,
                       std::vector<IPlotDrawing*>& plotDrawings, std::vector<IDrawing3D*>* others) {
  Split(drawings, plotDrawings, others);
}
void SplitPlotDrawings(const std::vector<INamedDrawing3D*>& drawings,
                       std::vector<IPlotDrawing*>& plotDrawings,
                       std::vector<INamedDrawing3D*>* others) {
  Split(drawings, plotDrawings, others);
}

}  // namespace DataUtil
